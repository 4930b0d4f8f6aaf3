/*
 * Keeps the number of tab pages in step with the class count and, at OK, turns each page's three
 * inputs into a plain Page record for TakePages to judge. The count reaches the pages by two
 * paths, the up-down position in onSpin and the typed text in applyTypedCount, and both clamp it
 * before resizePages. A negative page index from TakePages means that nothing failed and the
 * dialog may close.
 */
#include "dialogs/DlgPopRevise.h"

#include "dialogs/SheetTabCtrl.h"
#include "dialogs/ShtDivision.h"
#include "res/ReportDialogControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"
#include "widgets/SpinButtonCtrl.h"

#include "ui_DlgPopRevise.h"

#include <QTabBar>

#include <limits>

namespace Id = IdcPopRevise;

const NotifyEntry<CDlgPopRevise> CDlgPopRevise::s_notify[] = {
    {Id::ClassCountSpin, Notify::ThumbPosition, &CDlgPopRevise::onSpin},
    {Id::ClassCount, Notify::EditKillFocus, &CDlgPopRevise::onCountLeave},
};

CDlgPopRevise::CDlgPopRevise(QWidget *parent)
    : CDialogEx(IddPopRevise, parent)
    , PopReviseSettings(nullptr)
{
    // The Ui object can be a temporary: the widgets it builds belong to this dialog, and the code
    // finds them by id through Item.
    Ui::DlgPopRevise().setupUi(this);
    SetNotifyTable(s_notify);
    // Digits only; the count is brought within 2 to 10 when it takes effect.
    auto *count = Item<CConditionEdit>(Id::ClassCount);
    count->SetIntegerMode(1);
    count->SetIntRange(0, std::numeric_limits<int>::max());
    Tabs()->SetStatusReporter(
        [this](const std::string &message) { SetStatusLine(Id::StatusLine, message, false); });
}

CDlgPopRevise::~CDlgPopRevise() = default;

CSheetTabCtrl *CDlgPopRevise::Tabs() const
{
    return Item<CSheetTabCtrl>(Id::ClassTabs);
}

void CDlgPopRevise::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Text(dx, Id::Memo, memo);
    DDX_Text(dx, Id::ClassCount, classCount);
    DDX_CBIndex(dx, Id::Confidence, confidenceIndex);
}

bool CDlgPopRevise::OnInitDialog()
{
    // Clamped before the base call, so that the base initialisation and resizePages below work
    // from the same count.
    classCount = ClampClassCount(classCount);
    CDialogEx::OnInitDialog();
    if (auto *spin = Item<CSpinButtonCtrl>(Id::ClassCountSpin))
        spin->SetRange(MinimumClasses, MaximumClasses);
    Tabs()->TabBar()->setMinimumWidth(0);
    resizePages(classCount);
    Tabs()->SetCurSel(0);
    Tabs()->ShowCurrentPage();
    return true;
}

void CDlgPopRevise::SetStatusText(const std::string &text)
{
    SetStatusLine(Id::StatusLine, text, true);
}

void CDlgPopRevise::resizePages(int n)
{
    CSheetTabCtrl *tabs = Tabs();
    // Pages come and go only at the end, so what was entered on the pages that stay is kept. From
    // 3 to 5 adds 区分4 and 区分5; back to 3 removes index 4, then index 3.
    while (tabs->GetPageCount() > n)
        tabs->RemovePage(tabs->GetPageCount() - 1);
    while (tabs->GetPageCount() < n)
        tabs->AddPage("区分" + std::to_string(tabs->GetPageCount() + 1));
}

void CDlgPopRevise::onSpin()
{
    resizePages(ClampClassCount(GetNotifyPosition()));
    UpdateData(true);
}

void CDlgPopRevise::applyTypedCount()
{
    auto *count = Item<CConditionEdit>(Id::ClassCount);
    // An empty edit counts as the minimum, so it gives 2 pages; a typed 25 gives 10.
    const int n = ClampClassCount(count->IsEmpty() ? MinimumClasses : count->GetInt());
    resizePages(n);
    classCount = Tabs()->GetPageCount();
    count->SetInt(classCount);
}

void CDlgPopRevise::onCountLeave()
{
    applyTypedCount();
}

void CDlgPopRevise::OnOK()
{
    // OK can come while the count edit still has the focus, before onCountLeave has run. Without
    // this call the loop below would go by the old number of pages.
    applyTypedCount();
    CSheetTabCtrl *tabs = Tabs();
    std::vector<Page> pages;
    for (int i = 0; i < tabs->GetPageCount(); ++i) {
        CShtDivision *sheet = tabs->GetPage(i);
        Page page;
        // The empty flags travel beside the numbers so that a blank field can be told from a typed
        // zero.
        page.frequencyEmpty = sheet->FrequencyEdit()->IsEmpty();
        page.frequency = sheet->FrequencyEdit()->GetDouble();
        page.wtpEmpty = sheet->WtpValueEdit()->IsEmpty();
        page.wtp = sheet->WtpValueEdit()->GetDouble();
        page.deviationEmpty = sheet->DeviationEdit()->IsEmpty();
        page.deviation = sheet->DeviationEdit()->GetDouble();
        pages.push_back(page);
    }
    const PageFailure failure = TakePages(pages);
    if (failure.page < 0) {
        CDialogEx::OnOK();
        return;
    }
    // Hidden before the selection changes, because the call acts on whichever page is current.
    tabs->HideCurrentPage();
    tabs->SetCurSel(failure.page);
    tabs->ShowCurrentPage();
    CShtDivision *sheet = tabs->GetPage(failure.page);
    (failure.field == Field::Frequency ? sheet->FrequencyEdit() : sheet->WtpValueEdit())
        ->setFocus(Qt::OtherFocusReason);
    // Last: an edit the focus leaves clears the status line.
    SetStatusText(failure.message);
}
