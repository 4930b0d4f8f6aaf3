/*
 * Takes a mean, its kind and its standard deviation for two data sets. The constructor sets up the
 * number edits and their error reporting, DoDataExchange ties the controls to the inherited
 * settings, and OnOK transfers the entries before it tests that they are complete.
 */
#include "dialogs/DlgCompareWtpTurnbull.h"

#include "common/AppServices.h"
#include "res/ReportDialogControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"

#include "ui_DlgCompareWtpTurnbull.h"

#include <limits>

namespace Id = IdcCompareWtpTurnbull;

CDlgCompareWtpTurnbull::CDlgCompareWtpTurnbull(QWidget *parent)
    : CDialogEx(IddCompareWtpTurnbull, parent)
    , CompareWtpTurnbullSettings(nullptr, nullptr)
{
    Ui::DlgCompareWtpTurnbull().setupUi(this);
    for (const int id : {Id::MeanDeviation1, Id::MeanDeviation2}) {
        auto *edit = Item<CConditionEdit>(id);
        edit->SetRealMode(1);
        // A deviation has to be positive: 0 is refused and 0.000001 is the smallest value taken.
        // The means below get no range here.
        edit->SetDoubleRange(0.000001, std::numeric_limits<double>::max());
    }
    for (const int id : {Id::Mean1, Id::Mean2})
        Item<CConditionEdit>(id)->SetRealMode(1);
    for (const int id : {Id::Mean1, Id::MeanDeviation1, Id::Mean2, Id::MeanDeviation2}) {
        auto *edit = Item<CConditionEdit>(id);
        edit->SetReportBeep(false);
        edit->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    }
}

CDlgCompareWtpTurnbull::~CDlgCompareWtpTurnbull() = default;

void CDlgCompareWtpTurnbull::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_CBIndex(dx, Id::Significance, significanceIndex);
    DDX_Text(dx, Id::Mean1, mean1);
    DDX_Text(dx, Id::Mean2, mean2);
    // The kind travels as the text of the list entry, not as its index, so the entry texts must
    // match what the settings expect.
    DDX_CBString(dx, Id::MeanKind1, kind1);
    DDX_CBString(dx, Id::MeanKind2, kind2);
    DDX_Text(dx, Id::MeanDeviation1, deviation1);
    DDX_Text(dx, Id::MeanDeviation2, deviation2);
}

void CDlgCompareWtpTurnbull::SetStatusText(const std::string &text)
{
    SetStatusLine(Id::StatusLine, text, false);
}

void CDlgCompareWtpTurnbull::OnOK()
{
    UpdateData(true);
    // Tests the transferred members, not the controls, and so depends on the UpdateData above.
    if (!HasAllEntries()) {
        ShowPlainMessage("すべての項目を入力してください。");
        return;
    }
    CDialogEx::OnOK();
}
