/*
 * Lets the user name two data-set files and pick an attribute from each; the set number, 0 or 1,
 * selects the edit, list and setting that the shared handlers work on. Typing marks a set as
 * edited. Leaving the edit or pressing OK goes through finishEditing, which clears the mark and
 * calls checkFile, while browsing calls checkFile directly. checkFile refills the attribute list
 * or refuses the file. Once m_ended is set, finishEditing checks nothing more and returns false.
 */
#include "dialogs/DlgCompareDataset.h"

#include "common/AppServices.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "res/ControlIds.h"
#include "res/ReportDialogControls.h"
#include "res/StringTable.h"
#include "widgets/DataExchange.h"

#include "ui_DlgCompareDataset.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace Id = IdcCompareDataset;

namespace {

int editOf(int set)
{
    return set == 0 ? Id::FirstFile : Id::SecondFile;
}

int listOf(int set)
{
    return set == 0 ? Id::FirstAttribute : Id::SecondAttribute;
}

} // namespace

const NotifyEntry<CDlgCompareDataset> CDlgCompareDataset::s_notify[] = {
    {Id::BrowseFirst, Notify::Clicked, &CDlgCompareDataset::onBrowseFirst},
    {Id::BrowseSecond, Notify::Clicked, &CDlgCompareDataset::onBrowseSecond},
    {Id::FirstAttribute, Notify::SelChange, &CDlgCompareDataset::onFirstAttribute},
    {Id::SecondAttribute, Notify::SelChange, &CDlgCompareDataset::onSecondAttribute},
};

CDlgCompareDataset::CDlgCompareDataset(QWidget *parent)
    : CDialogEx(IddCompareDataset, parent)
    , CompareDatasetSettings(nullptr, nullptr, nullptr, Test::MeanDifference)
{
    // The Ui object can be a temporary because the widgets it creates belong to the dialog, and
    // later code reaches them by control id.
    Ui::DlgCompareDataset().setupUi(this);
    SetNotifyTable(s_notify);
    for (const int set : {0, 1}) {
        auto *edit = Item<QLineEdit>(editOf(set));
        // Qt emits textEdited for the user's typing but not for setText. The lambdas capture set
        // by value, as the loop variable is gone when they run.
        connect(edit, &QLineEdit::textEdited, this, [this, set] { m_edited[set] = true; });
        OnNotify(editOf(set), Notify::EditKillFocus, [this, set] { onEditLeft(set); });
    }
}

CDlgCompareDataset::~CDlgCompareDataset() = default;

// The attribute names are not exchanged here; onAttribute stores them when a selection changes.
void CDlgCompareDataset::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, Id::FirstFile, fileText1);
    DDX_Text(dx, Id::SecondFile, fileText2);
    DDX_CBIndex(dx, Id::Significance, significanceIndex);
}

bool CDlgCompareDataset::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    setWindowTitle(toQString(Caption()));
    return true;
}

bool CDlgCompareAvarage::OnInitDialog()
{
    // The base sets its own caption, so it has to run before the title is replaced.
    CDlgCompareDataset::OnInitDialog();
    setWindowTitle(toQString(LoadResString(IdsCompareAverageCaption)));
    return true;
}

bool CDlgCompareManWhitny::OnInitDialog()
{
    CDlgCompareDataset::OnInitDialog();
    setWindowTitle(toQString(LoadResString(IdsCompareManWhitneyCaption)));
    return true;
}

void CDlgCompareDataset::onEditLeft(int set)
{
    // Only a move to another control of the dialog finishes the editing, and not to Cancel. The
    // check runs once the move is done, so a click that moved the focus acts first.
    QWidget *gainer = QApplication::focusWidget();
    // There is no gainer when the whole application loses the focus; the mark then stays set and
    // the file is checked later, at the latest by OK.
    if (gainer == nullptr || !isAncestorOf(gainer) || GetFocusId() == IdcCommon::Cancel)
        return;
    // With this as context object, Qt drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this, set] { finishEditing(set); });
}

bool CDlgCompareDataset::finishEditing(int set)
{
    if (!m_edited[set] || m_ended)
        return !m_ended;
    // Cleared before the check, so that of a queued call and the one from OnOK only the first
    // checks the text; the other finds no mark and returns true.
    m_edited[set] = false;
    return checkFile(set);
}

bool CDlgCompareDataset::checkFile(int set)
{
    const std::string text = GetDlgItemText(editOf(set));
    const FileCheck check = CheckFile(set, text);
    if (check.outcome == FileOutcome::NotChecked)
        return true;
    // Names from the previous file go before the outcome is looked at, so a refused file leaves an
    // empty list. A text that was not checked leaves the list as it was.
    ComboResetContent(listOf(set));
    switch (check.outcome) {
    case FileOutcome::Missing:
        ShowPlainMessage("指定したデータセットは存在しません。");
        SetDlgItemText(editOf(set), std::string());
        return false;
    case FileOutcome::InputErrors:
        // The findings are in the check output; the caller tells the user.
        m_ended = true;
        // This path bypasses OnOK, so the entries are transferred here. m_ended is already set,
        // which makes an OnOK that is waiting on finishEditing return instead of closing the
        // dialog a second time.
        UpdateData(true);
        EndDialog(IDOK);
        return false;
    case FileOutcome::NoRecords:
        ShowInformation("このデータセットには入力データが１件も存在しません。");
        SetDlgItemText(editOf(set), std::string());
        return false;
    default:
        for (const std::string &name : check.attributeNames)
            ComboAddString(listOf(set), name);
        // No attribute is chosen until the user picks one (Qt's list would take the first).
        ComboSetCurSel(listOf(set), -1);
        return true;
    }
}

void CDlgCompareDataset::browse(int set)
{
    const FileDialogResult chosen = fileDialogService().run(BrowseRequest());
    if (!chosen.accepted)
        return;
    (set == 0 ? fileText1 : fileText2) = chosen.path;
    SetDlgItemText(editOf(set), chosen.path);
    RememberFolder(chosen.path);
    // The path is checked right below, so a mark left from earlier typing must not cause a second
    // check.
    m_edited[set] = false;
    checkFile(set);
}

void CDlgCompareDataset::onAttribute(int set)
{
    // An index of -1 means no selection and stores an empty name.
    const int selected = ComboGetCurSel(listOf(set));
    (set == 0 ? attributeName1 : attributeName2)
        = selected >= 0 ? ComboGetLBText(listOf(set), selected) : std::string();
}

void CDlgCompareDataset::OnOK()
{
    // A refusal of the first file stops here, before the second is checked. The transfer follows
    // the checks because they can empty an edit.
    if (!finishEditing(0) || !finishEditing(1))
        return;
    UpdateData(true);
    if (!HasAllEntries()) {
        ShowPlainMessage("すべての項目を入力してください。");
        return;
    }
    CDialogEx::OnOK();
}

void CDlgCompareDataset::OnCancel()
{
    CDialogEx::OnCancel();
}
