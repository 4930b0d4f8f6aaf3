/*
 * Runs the part of a class editor that is the same for every kind of class: the count, the class
 * list and the change from one class to another. A click reaches SelectClass, which stores the
 * panel into the class being left, loads the new one and enables the panel; ShowClass and
 * StoreClass of the subclass do the kind-specific part. The members classCount, currentClass,
 * labelText and division are shared with the subclasses, and a negative currentClass means that no
 * class is shown.
 */
#include "dialogs/DlgSetDivision.h"

#include "common/AppServices.h"
#include "res/ControlIds.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"
#include "widgets/ListCtrl.h"
#include "widgets/SpinButtonCtrl.h"

#include <string>

const char *const DivisionListColumnTitles[2] = {"番号", "区分名称"};

namespace {

// The ids both editors share.
constexpr int ClassCount = 1268;
constexpr int ClassCountSpin = 1270;
constexpr int ClassList = 1179;
constexpr int ClassGroup = 1280;
constexpr int ClassLabel = 1180;
constexpr int StatusLine = 1152;

} // namespace

CDlgSetDivision::CDlgSetDivision(unsigned templateId, QWidget *parent)
    : CDialogEx(templateId, parent)
{}

CDlgSetDivision::~CDlgSetDivision() = default;

void CDlgSetDivision::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, ClassCount, classCount);
    DDX_Text(dx, ClassLabel, labelText);
}

bool CDlgSetDivision::OnInitDialog()
{
    // The handlers are attached once, even if the dialog is initialised again.
    if (!m_bound) {
        m_bound = true;
        OnNotify(ClassList, Notify::Clicked, [this] { SelectClass(GetNotifyRow()); });
        OnNotify(ClassCountSpin, Notify::ThumbPosition, [this] { onSpin(); });
    }
    auto *count = Item<CConditionEdit>(ClassCount);
    count->SetIntegerMode(0);
    count->SetIntRange(MinimumClasses, MaximumClasses);
    count->SetErrorHandler(StatusLineReporter(StatusLine));
    count->SetValidateHandler([this](CConditionEdit &edit, QWidget *, std::string &) {
        onClassCountAccepted(edit.GetInt());
        return true;
    });
    // Read before the first EnableClassEdit(false), which writes this caption back to the group.
    m_savedCaption = GetDlgItemText(ClassGroup);
    Start();
    CDialogEx::OnInitDialog();
    if (auto *spin = Item<CSpinButtonCtrl>(ClassCountSpin))
        spin->SetRange(MinimumClasses, MaximumClasses);
    if (auto *list = Item<CListCtrl>(ClassList)) {
        list->SetFullRowSelect(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        while (list->GetColumnCount() > 0)
            list->DeleteColumn(0);
        list->InsertColumn(0, DivisionListColumnTitles[0], LVCFMT_LEFT, 36);
        list->InsertColumn(1, DivisionListColumnTitles[1], LVCFMT_LEFT, 300);
    }
    RefillClassList();
    EnableClassEdit(false);
    return true;
}

void CDlgSetDivision::RefillClassList()
{
    auto *list = Item<CListCtrl>(ClassList);
    if (list == nullptr)
        return;
    list->DeleteAllItems();
    for (int i = 0; i < division.GetClassCount(); ++i) {
        const int row = list->InsertItem(i, std::to_string(i + 1));
        const CDivisionObj *c = division.GetAt(i);
        list->SetItemText(row, 1, c != nullptr ? c->GetLabel() : std::string());
    }
}

void CDlgSetDivision::EnableClassEdit(bool enable)
{
    EnableDlgItem(ClassGroup, enable);
    EnableDlgItem(ClassLabel, enable);
    // UpdateData(false) writes the count along with the emptied label, so classCount must be up to
    // date before the panel is disabled.
    if (!enable) {
        SetDlgItemText(ClassGroup, m_savedCaption);
        labelText.clear();
        UpdateData(false);
    }
}

void CDlgSetDivision::StoreCurrentClass()
{
    // With class 4 shown and the count lowered to 3, the class is gone and the panel is not
    // stored.
    if (currentClass >= classCount)
        currentClass = -1;
    if (currentClass < 0)
        return;
    // Disabling empties only the label, so the subclass's controls still hold the input that
    // StoreClass reads next. The label is then rebuilt from the stored class.
    EnableClassEdit(false);
    StoreClass(currentClass);
    if (CDivisionObj *c = division.GetAt(currentClass)) {
        c->MakeLabel(division.GetAttribute());
        if (auto *list = Item<CListCtrl>(ClassList))
            list->SetItemText(currentClass, 1, c->GetLabel());
    }
}

void CDlgSetDivision::SelectClass(int row)
{
    // Stored before the row is checked, so a click outside the rows keeps the input too.
    StoreCurrentClass();
    if (row < 0 || row >= classCount)
        return;
    currentClass = row;
    ShowClass(row);
    SetDlgItemText(ClassGroup, m_savedCaption + std::to_string(row + 1));
    const CDivisionObj *c = division.GetAt(row);
    labelText = c != nullptr ? c->GetLabel() : std::string();
    UpdateData(false);
    // Enabled last, because an override may decide by currentClass and by what ShowClass has just
    // loaded.
    EnableClassEdit(true);
}

void CDlgSetDivision::ResizeTo(int n)
{
    auto *list = Item<CListCtrl>(ClassList);
    // The row count from before the change tells which rows to drop or add. From 5 to 3, rows 4
    // and 3 go, the last first so that the indices hold; from 3 to 5, rows numbered "4" and "5"
    // are added, with no label yet.
    const int rows = list != nullptr ? list->GetItemCount() : 0;
    ResizeClasses(n);
    for (int i = rows - 1; list != nullptr && i >= n; --i)
        list->DeleteItem(i);
    for (int i = rows; list != nullptr && i < n; ++i)
        list->InsertItem(i, std::to_string(i + 1));
}

void CDlgSetDivision::onClassCountAccepted(int count)
{
    // Leaving the edit with the count unchanged must not disable the panel or rebuild classes.
    if (count == classCount)
        return;
    ResizeTo(count);
    // Set before EnableClassEdit, which would otherwise write the old count back into the edit.
    classCount = count;
    EnableClassEdit(false);
    OnClassCountChanged();
}

void CDlgSetDivision::onSpin()
{
    UpdateData(true);
    ResizeTo(GetNotifyPosition());
    // No class is shown after a step, so the next StoreCurrentClass does not write the old panel
    // contents into a class.
    currentClass = -1;
    EnableClassEdit(false);
    OnClassCountChanged();
}

void CDlgSetDivision::OnOK()
{
    // Moving the focus to OK makes an edit still in use handle its loss of focus, so a newly typed
    // count is taken over first. If the focus does not arrive, the dialog stays open.
    GotoDlgCtrl(IdcCommon::Ok);
    if (GetFocusId() != IdcCommon::Ok)
        return;
    StoreCurrentClass();
    const std::string message = CheckClasses();
    if (!message.empty()) {
        ShowWarning(message);
        return;
    }
    CDialogEx::OnOK();
}
