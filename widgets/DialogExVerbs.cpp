// The verbs by control id of CDialogEx.
#include "widgets/DialogEx.h"

#include "common/AppServices.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "widgets/ConditionEdit.h"
#include "widgets/WindowText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

// Marks the dialog's own list and tab changes, which Win32 does not notify.
class CDialogEx::ProgramChange
{
public:
    // A counter and not a flag, so guards can nest: two guards take it from 0 to 2, and the mark
    // holds until the outer one has brought it back to 0.
    explicit ProgramChange(CDialogEx &dialog)
        : m_dialog(dialog)
    {
        ++m_dialog.m_programChange;
    }
    ~ProgramChange() { --m_dialog.m_programChange; }
    // A copy would count down twice for one count up and drive the counter below 0.
    ProgramChange(const ProgramChange &) = delete;
    ProgramChange &operator=(const ProgramChange &) = delete;

private:
    // Held by reference, so a guard must end before its dialog does; the verbs keep theirs on the
    // stack.
    CDialogEx &m_dialog;
};

// The verbs look their control up through logged, passing their own name for the log. A null
// result means there is nothing to act on, so a wrong id ends here without effect.
void CDialogEx::EnableDlgItem(int id, bool enable)
{
    if (QWidget *w = logged(id, "EnableDlgItem"))
        w->setEnabled(enable);
}

bool CDialogEx::IsDlgItemEnabled(int id) const
{
    const QWidget *w = logged(id, "IsDlgItemEnabled");
    // Qt also reports a control as disabled while one of its parents is, so this can read false
    // without EnableDlgItem having been called on the id.
    return w != nullptr && w->isEnabled();
}

void CDialogEx::ShowDlgItem(int id, bool show)
{
    if (QWidget *w = logged(id, "ShowDlgItem"))
        w->setVisible(show);
}

bool CDialogEx::IsDlgItemVisible(int id) const
{
    const QWidget *w = logged(id, "IsDlgItemVisible");
    // isHidden looks at the control's own hidden state. isVisible would read false for all
    // controls while the dialog itself is not yet shown, and for those on a tab page that is not
    // in front.
    return w != nullptr && !w->isHidden();
}

void CDialogEx::SetDlgItemText(int id, const std::string &text)
{
    SetWindowTextFromString(logged(id, "SetDlgItemText"), text);
}

std::string CDialogEx::GetDlgItemText(int id) const
{
    return GetWindowTextString(logged(id, "GetDlgItemText"));
}

void CDialogEx::CheckDlgButton(int id, int check)
{
    QWidget *w = logged(id, "CheckDlgButton");
    // Check boxes are tried first because they are abstract buttons too, and only they have the
    // third state. There 2 gives the partial state, 0 unchecked and any other number checked.
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        box->setCheckState(check == 2 ? Qt::PartiallyChecked
                                      : (check != 0 ? Qt::Checked : Qt::Unchecked));
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // Only a checked button that is to be cleared needs the detour below; the other cases go
        // through a plain setChecked.
        if (check == 0 && button->isChecked()) {
            // An exclusive radio cannot be unchecked directly.
            const bool exclusive = button->autoExclusive();
            // Exclusivity can come from the parent (autoExclusive) or from a button group, and
            // either one makes Qt ignore the uncheck. Both settings are read first, lifted for the
            // one call and then put back as they were, so later clicks by the user exclude each
            // other again.
            QButtonGroup *group = button->group();
            const bool groupExclusive = group != nullptr && group->exclusive();
            button->setAutoExclusive(false);
            if (group != nullptr)
                group->setExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(exclusive);
            if (group != nullptr)
                group->setExclusive(groupExclusive);
        } else {
            button->setChecked(check != 0);
        }
    }
}

int CDialogEx::IsDlgButtonChecked(int id) const
{
    const QWidget *w = logged(id, "IsDlgButtonChecked");
    // The partial state is tested before isChecked, which knows only two states and could not
    // report 2.
    if (auto *box = qobject_cast<const QCheckBox *>(w))
        return box->checkState() == Qt::PartiallyChecked ? 2 : (box->isChecked() ? 1 : 0);
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->isChecked() ? 1 : 0;
    return 0;
}

// Clears the others first and checks the wanted one last. For ids 10 to 12 with checkId 11, it
// clears 10 and 12 and then checks 11; with checkId -1 no id is spared and nothing is checked
// afterwards. The wanted button is skipped in the loop, so one that is already on does not flicker
// off and on.
void CDialogEx::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // The loop reads m_controls directly and not through a lookup by id, so the index has to be
    // built first.
    ensureIndexed();
    for (const auto &[id, w] : m_controls) {
        if (id >= firstId && id <= lastId && id != checkId && qobject_cast<QAbstractButton *>(w))
            CheckDlgButton(id, 0);
    }
    if (checkId != -1)
        CheckDlgButton(checkId, 1);
}

int CDialogEx::GetCheckedRadioButton(int firstId, int lastId) const
{
    ensureIndexed();
    // With several checked buttons in the range, the first in the order of m_controls wins, which
    // need not be the lowest id.
    for (const auto &[id, w] : m_controls) {
        auto *button = qobject_cast<const QAbstractButton *>(w);
        if (id >= firstId && id <= lastId && button != nullptr && button->isChecked())
            return id;
    }
    return 0;
}

void CDialogEx::GotoDlgCtrl(int id)
{
    QWidget *w = logged(id, "GotoDlgCtrl");
    if (w == nullptr)
        return;
    w->setFocus(Qt::OtherFocusReason);
    // Qt refuses the focus to a disabled control and defers it in a window that is not active. The
    // text is selected only when the focus has really arrived.
    if (auto *edit = qobject_cast<QLineEdit *>(w); edit != nullptr && edit->hasFocus())
        edit->selectAll();
}

int CDialogEx::GetFocusId() const
{
    QWidget *focus = ControlOf(QApplication::focusWidget());
    // QApplication's focus widget is that of the whole program, so a focus in another window has
    // to be told apart and reads as 0.
    if (focus == nullptr || !isAncestorOf(focus))
        return 0;
    // A negative id from GetControlId is turned into 0, the value callers test for none.
    return std::max(0, GetControlId(focus));
}

// --- Combo boxes -------------------------------------------------------------------------------

int CDialogEx::ComboAddString(int id, const std::string &text)
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboAddString"));
    if (combo == nullptr)
        return -1;
    combo->addItem(toQString(text));
    return combo->count() - 1;
}

int CDialogEx::ComboInsertString(int id, int index, const std::string &text)
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboInsertString"));
    // An index equal to the count is still valid and appends, as does a negative one. With 3
    // entries, 3 and -1 both insert at 3, while 4 is refused with -1.
    if (combo == nullptr || index > combo->count())
        return -1;
    const int at = index < 0 ? combo->count() : index;
    combo->insertItem(at, toQString(text));
    return at;
}

bool CDialogEx::ComboDeleteString(int id, int index)
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboDeleteString"));
    if (combo == nullptr || index < 0 || index >= combo->count())
        return false;
    combo->removeItem(index);
    return true;
}

void CDialogEx::ComboResetContent(int id)
{
    if (auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboResetContent")))
        combo->clear();
}

int CDialogEx::ComboGetCount(int id) const
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboGetCount"));
    return combo == nullptr ? 0 : combo->count();
}

int CDialogEx::ComboGetCurSel(int id) const
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboGetCurSel"));
    return combo == nullptr ? -1 : combo->currentIndex();
}

void CDialogEx::ComboSetCurSel(int id, int index)
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboSetCurSel"));
    if (combo == nullptr)
        return;
    // The guard must be in place before the index changes, because Qt sends its change signals
    // from within setCurrentIndex.
    const ProgramChange guard(*this);
    // An index out of range clears the selection instead of leaving the old one: with 3 entries,
    // index 3 acts like -1.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

std::string CDialogEx::ComboGetLBText(int id, int index) const
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboGetLBText"));
    if (combo == nullptr || index < 0 || index >= combo->count())
        return std::string();
    return Cp932Of(combo->itemText(index));
}

bool CDialogEx::ComboSetItemData(int id, int index, std::int64_t data)
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboSetItemData"));
    if (combo == nullptr || index < 0 || index >= combo->count())
        return false;
    // Stored as qlonglong so that toLongLong in ComboGetItemData returns all 64 bits.
    combo->setItemData(index, QVariant::fromValue<qlonglong>(data));
    return true;
}

std::int64_t CDialogEx::ComboGetItemData(int id, int index) const
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboGetItemData"));
    if (combo == nullptr || index < 0 || index >= combo->count())
        return 0;
    // An entry without data holds an invalid QVariant, which converts to 0. A stored 0, unset data
    // and a wrong index therefore read alike.
    return combo->itemData(index).toLongLong();
}

int CDialogEx::ComboFindStringExact(int id, const std::string &text) const
{
    auto *combo = qobject_cast<QComboBox *>(logged(id, "ComboFindStringExact"));
    if (combo == nullptr)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        // Each entry is converted to code page 932 and compared there, so upper and lower case
        // differ. Of duplicate entries the lowest index is returned.
        if (Cp932Of(combo->itemText(i)) == text)
            return i;
    }
    return -1;
}

// --- List boxes --------------------------------------------------------------------------------

namespace {

// Accepts a null list as well, so callers can pass the result of their cast without a check of its
// own.
bool inList(const QListWidget *list, int index)
{
    return list != nullptr && index >= 0 && index < list->count();
}

} // namespace

int CDialogEx::ListAddString(int id, const std::string &text)
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListAddString"));
    if (list == nullptr)
        return -1;
    // Held until the verb returns, so signals that Qt sends while the row goes in count as the
    // program's change.
    const ProgramChange guard(*this);
    list->addItem(toQString(text));
    return list->count() - 1;
}

int CDialogEx::ListInsertString(int id, int index, const std::string &text)
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListInsertString"));
    if (list == nullptr || index > list->count())
        return -1;
    const ProgramChange guard(*this);
    const int at = index < 0 ? list->count() : index;
    list->insertItem(at, toQString(text));
    return at;
}

bool CDialogEx::ListDeleteString(int id, int index)
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListDeleteString"));
    if (!inList(list, index))
        return false;
    const ProgramChange guard(*this);
    // Has to be read before takeItem, after which the row belongs to a different item or to none.
    const bool wasSelected = list->item(index)->isSelected();
    // takeItem hands the item over to the caller, so it must be deleted here or it would leak.
    delete list->takeItem(index);
    // Qt moves the selection on to a neighbour; a Win32 list box keeps none.
    if (wasSelected && list->selectionMode() == QAbstractItemView::SingleSelection)
        list->clearSelection();
    return true;
}

void CDialogEx::ListResetContent(int id)
{
    if (auto *list = qobject_cast<QListWidget *>(logged(id, "ListResetContent"))) {
        const ProgramChange guard(*this);
        list->clear();
    }
}

int CDialogEx::ListGetCount(int id) const
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListGetCount"));
    return list == nullptr ? 0 : list->count();
}

int CDialogEx::ListGetCurSel(int id) const
{
    // Goes by the selected rows and not by Qt's current row, which stays set after clearSelection.
    // Rows 2 and 5 selected give -1; row 5 alone gives 5.
    const std::vector<int> selected = ListGetSelItems(id);
    return selected.size() == 1 ? selected.front() : -1;
}

void CDialogEx::ListSetCurSel(int id, int index)
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListSetCurSel"));
    if (list == nullptr)
        return;
    const ProgramChange guard(*this);
    // Cleared before the index is checked, so -1 or a row past the end leaves nothing selected.
    list->clearSelection();
    if (inList(list, index)) {
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        list->scrollToItem(list->item(index));
    }
}

void CDialogEx::ListSetSel(int id, int index, bool select)
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListSetSel"));
    if (!inList(list, index))
        return;
    const ProgramChange guard(*this);
    // In a single-selection list the earlier choice goes first, so at most one row stays selected.
    // Unlike ListSetCurSel, this neither moves Qt's current row nor scrolls.
    if (select && list->selectionMode() == QAbstractItemView::SingleSelection)
        list->clearSelection();
    list->item(index)->setSelected(select);
}

bool CDialogEx::ListGetSel(int id, int index) const
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListGetSel"));
    return inList(list, index) && list->item(index)->isSelected();
}

int CDialogEx::ListGetSelCount(int id) const
{
    return static_cast<int>(ListGetSelItems(id).size());
}

std::vector<int> CDialogEx::ListGetSelItems(int id) const
{
    std::vector<int> rows;
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListGetSelItems"));
    if (list == nullptr)
        return rows;
    // Walking the rows in order gives an ascending result, whatever order the user selected them
    // in. ListGetCurSel, ListGetSelCount and ListHasSelection all rest on this walk.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            rows.push_back(i);
    }
    return rows;
}

std::string CDialogEx::ListGetText(int id, int index) const
{
    return GetListBoxItemText(qobject_cast<QListWidget *>(logged(id, "ListGetText")), index);
}

bool CDialogEx::ListSetItemData(int id, int index, std::int64_t data)
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListSetItemData"));
    if (!inList(list, index))
        return false;
    // The data sits in the item's Qt::UserRole slot, so other code that uses this role on the same
    // list would overwrite it.
    list->item(index)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    return true;
}

std::int64_t CDialogEx::ListGetItemData(int id, int index) const
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListGetItemData"));
    return inList(list, index) ? list->item(index)->data(Qt::UserRole).toLongLong() : 0;
}

int CDialogEx::ListFindStringExact(int id, const std::string &text) const
{
    auto *list = qobject_cast<QListWidget *>(logged(id, "ListFindStringExact"));
    if (list == nullptr)
        return -1;
    for (int i = 0; i < list->count(); ++i) {
        if (Cp932Of(list->item(i)->text()) == text)
            return i;
    }
    return -1;
}

// --- Tabs, status line -------------------------------------------------------------------------

namespace {

// Accepts both kinds of tab control and gives null for anything else, a null widget included.
QTabBar *tabBarOf(QWidget *w)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        return tabs->tabBar();
    return qobject_cast<QTabBar *>(w);
}

} // namespace

int CDialogEx::TabGetCurSel(int id) const
{
    const QTabBar *bar = tabBarOf(logged(id, "TabGetCurSel"));
    return bar == nullptr ? -1 : bar->currentIndex();
}

void CDialogEx::TabSetCurSel(int id, int index)
{
    QWidget *w = logged(id, "TabSetCurSel");
    // Qt reports the tab change from within setCurrentIndex, so the guard comes first. An index
    // out of range is ignored by Qt and the current tab stays.
    const ProgramChange guard(*this);
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        tabs->setCurrentIndex(index);
    else if (auto *bar = qobject_cast<QTabBar *>(w))
        bar->setCurrentIndex(index);
}

void CDialogEx::SetStatusLine(int id, const std::string &text, bool beep)
{
    // An empty text only clears the line, so it makes no sound.
    if (beep && !text.empty())
        BeepWarning();
    SetDlgItemText(id, text);
}

std::function<void(CConditionEdit &, const std::string &)> CDialogEx::StatusLineReporter(int id)
{
    // The returned function holds a pointer to this dialog and must not be called once the dialog
    // is gone.
    return
        [this, id](CConditionEdit &, const std::string &text) { SetStatusLine(id, text, false); };
}
