/*
 * Moves one value per call between a dialog field and the control with the given id, in the
 * direction the CDataExchange object carries. A dialog's DoDataExchange makes these calls one
 * after another, and UpdateData looks at the failure flag once they are all done. Edits have two
 * routes: a CConditionEdit goes through its typed getters and setters, other widgets through their
 * window text.
 */
#include "widgets/DataExchange.h"

#include "common/ConditionRecord.h"
#include "common/NumberText.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DialogEx.h"
#include "widgets/WindowText.h"

#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <limits>

// Only sets the flag and moves the focus; the exchanges after it still run. If two of them fail,
// the later one ends up choosing the control.
void CDataExchange::Fail(int id)
{
    m_failed = true;
    m_dialog.GotoDlgCtrl(id);
}

void DDX_Text(CDataExchange &dx, int id, std::string &value)
{
    QWidget *w = dx.dialog().GetDlgItem(id);
    if (w == nullptr)
        return;
    // The validating box keeps a record beside its visible text, and SetText and GetText keep the
    // two in step, so it is not handled as a plain window.
    auto *box = qobject_cast<CConditionEdit *>(w);
    if (dx.saving())
        value = box != nullptr ? box->GetText() : GetWindowTextString(w);
    else if (box != nullptr)
        box->SetText(value);
    else
        SetWindowTextFromString(w, value);
}

void DDX_Text(CDataExchange &dx, int id, int &value)
{
    QWidget *w = dx.dialog().GetDlgItem(id);
    if (w == nullptr)
        return;
    auto *box = qobject_cast<CConditionEdit *>(w);
    if (dx.saving()) {
        if (box != nullptr) {
            value = box->GetInt();
        } else {
            // Read in 64 bits and then clamped, so a number too large for an int sticks at the
            // limit instead of wrapping: 3000000000 is stored as 2147483647.
            const std::int64_t v = ReadInt64Text(GetWindowTextString(w));
            value = static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
        }
    } else if (box != nullptr) {
        // SetInt also switches the box to integer mode and clamps to its range. With a range of 1
        // to 10 a field of 25 shows 10, and the next save stores 10.
        box->SetInt(value);
    } else {
        SetWindowTextFromString(w, std::to_string(value));
    }
}

void DDX_Text(CDataExchange &dx, int id, double &value)
{
    QWidget *w = dx.dialog().GetDlgItem(id);
    if (w == nullptr)
        return;
    auto *box = qobject_cast<CConditionEdit *>(w);
    if (dx.saving())
        value = box != nullptr ? box->GetDouble() : TextToNumber(GetWindowTextString(w));
    else if (box != nullptr)
        box->SetDouble(value);
    else
        SetWindowTextFromString(w, FormatNumber(value, -1));
}

void DDX_Check(CDataExchange &dx, int id, int &value)
{
    if (dx.dialog().GetDlgItem(id) == nullptr)
        return;
    if (dx.saving())
        value = dx.dialog().IsDlgButtonChecked(id);
    else
        dx.dialog().CheckDlgButton(id, value);
}

void DDX_Radio(CDataExchange &dx, int firstId, int &value)
{
    CDialogEx &dialog = dx.dialog();
    std::vector<int> group;
    bool inGroup = false;
    for (const int id : dialog.GetControlIds()) {
        QWidget *w = dialog.GetDlgItem(id);
        auto *radio = qobject_cast<QRadioButton *>(w);
        if (!inGroup) {
            if (id == firstId && radio != nullptr && w == dialog.GetDlgItem(firstId)) {
                inGroup = true;
                group.push_back(id);
            }
            // Controls ahead of the first radio are skipped. That first radio is not tested for
            // the "group" property, so it may carry the mark itself.
            continue;
        }
        if (radio == nullptr || radio->property("group").toBool())
            break;
        group.push_back(id);
    }
    if (group.empty())
        return;
    if (dx.saving()) {
        // Stays -1 when no radio is checked.
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (dialog.IsDlgButtonChecked(group[i]))
                value = static_cast<int>(i);
        }
        return;
    }
    // Clears the others before checking the chosen one. With three radios and value 1, the first
    // and third are cleared, then the second is checked; a value outside 0 to 2 clears all three.
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (static_cast<int>(i) != value)
            dialog.CheckDlgButton(group[i], 0);
    }
    if (value >= 0 && value < static_cast<int>(group.size()))
        dialog.CheckDlgButton(group[static_cast<std::size_t>(value)], 1);
}

void DDX_CBIndex(CDataExchange &dx, int id, int &value)
{
    if (qobject_cast<QComboBox *>(dx.dialog().GetDlgItem(id)) == nullptr)
        return;
    if (dx.saving())
        value = dx.dialog().ComboGetCurSel(id);
    else
        dx.dialog().ComboSetCurSel(id, value);
}

void DDX_CBString(CDataExchange &dx, int id, std::string &value)
{
    auto *combo = qobject_cast<QComboBox *>(dx.dialog().GetDlgItem(id));
    if (combo == nullptr)
        return;
    if (dx.saving()) {
        value = GetWindowTextString(combo);
        return;
    }
    if (combo->isEditable()) {
        SetWindowTextFromString(combo, value);
        return;
    }
    // A drop-down list shows the first entry that starts with the text, as Win32 selects it.
    const int n = dx.dialog().ComboGetCount(id);
    for (int i = 0; i < n; ++i) {
        // "Tok" selects "Tokyo", but an entry shorter than the text never matches. Without a match
        // the selection stays as it was.
        if (dx.dialog().ComboGetLBText(id, i).compare(0, value.size(), value) == 0) {
            dx.dialog().ComboSetCurSel(id, i);
            return;
        }
    }
}

void DDX_LBIndex(CDataExchange &dx, int id, int &value)
{
    if (dx.dialog().GetDlgItem(id) == nullptr)
        return;
    if (dx.saving())
        value = dx.dialog().ListGetCurSel(id);
    else
        dx.dialog().ListSetCurSel(id, value);
}
