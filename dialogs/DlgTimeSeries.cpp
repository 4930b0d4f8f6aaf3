/*
 * Collects the inputs of a WTP time series in a settings record. The constructor sets what each
 * edit accepts, OnInitDialog fills the edits from the record, and OnOK reads the three numbers
 * back itself, while the two combo boxes go through DoDataExchange.
 */
#include "dialogs/DlgTimeSeries.h"

#include "reports/TimeSeries.h"
#include "res/ControlIds.h"
#include "res/ReportDialogControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"

#include "ui_DlgTimeSeries.h"

#include <limits>

namespace Id = IdcTimeSeries;

CDlgTimeSeries::CDlgTimeSeries(QWidget *parent)
    : CDialogEx(IddTimeSeries, parent)
    , TimeSeriesDialogSettings(nullptr, 0, nullptr)
{
    Ui::DlgTimeSeries().setupUi(this);
    // Mode 0 demands a number; mode 1, used for the deviation below, also accepts an empty edit.
    Item<CConditionEdit>(Id::WtpValue)->SetRealMode(0);
    auto *deviation = Item<CConditionEdit>(Id::WtpDeviation);
    deviation->SetRealMode(1);
    deviation->SetDoubleRange(0.0, std::numeric_limits<double>::max());
    auto *rate = Item<CConditionEdit>(Id::DiscountRate);
    rate->SetRealMode(0);
    rate->SetDoubleRange(0.0, 100.0);
    rate->SetErrorHandler(StatusLineReporter(Id::StatusLine));
}

CDlgTimeSeries::~CDlgTimeSeries() = default;

void CDlgTimeSeries::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_CBIndex(dx, Id::PaymentTiming, timingIndex);
    DDX_CBIndex(dx, Id::Confidence, confidenceIndex);
}

bool CDlgTimeSeries::OnInitDialog()
{
    const bool estimated = mode != 0 && estimate != nullptr;
    // The value edit opens empty from the menu and must be filled before OK; its window text is
    // set, since SetText would show 0 in a mode that may not be empty.
    auto *value = Item<CConditionEdit>(Id::WtpValue);
    if (estimated)
        value->SetDouble(wtpValue);
    else
        value->SetWindowText(std::string());
    auto *deviation = Item<CConditionEdit>(Id::WtpDeviation);
    // An estimate[1] of -1.0 means there is no deviation to show, so the edit is left empty.
    // Testing `estimated` first keeps a null estimate from being read.
    if (estimated && estimate[1] != -1.0)
        deviation->SetDouble(standardDeviation);
    else
        deviation->SetText(std::string());
    Item<CConditionEdit>(Id::DiscountRate)->SetDouble(discountRatePercent);
    SetDlgItemText(Id::PaymentMethod, dataSet != nullptr ? GetPaymentMethodText(*dataSet) : "");
    SetDlgItemText(Id::PaymentPeriod, dataSet != nullptr ? GetPaymentPeriodText(*dataSet) : "");
    CDialogEx::OnInitDialog();
    return true;
}

void CDlgTimeSeries::SetStatusText(const std::string &text)
{
    SetStatusLine(Id::StatusLine, text, true);
}

void CDlgTimeSeries::OnOK()
{
    // Moving the focus gives the edit being left the chance to refuse its text. If the focus does
    // not arrive at OK, none of the three numbers has been stored and the dialog stays open.
    GotoDlgCtrl(IdcCommon::Ok);
    if (GetFocusId() != IdcCommon::Ok)
        return;
    discountRatePercent = Item<CConditionEdit>(Id::DiscountRate)->GetDouble();
    wtpValue = Item<CConditionEdit>(Id::WtpValue)->GetDouble();
    standardDeviation = Item<CConditionEdit>(Id::WtpDeviation)->GetDouble();
    CDialogEx::OnOK();
}
