/*
 * Collects a population size, a value with its standard deviation and a confidence choice. The
 * constructor sets the edits' rules, OnInitDialog fills them from the settings, and OnOK copies
 * them back before the base class ends the dialog. The confidence choice alone travels through
 * DoDataExchange.
 */
#include "dialogs/DlgPopCentralValue.h"

#include "dataset/BXRCalc.h"
#include "res/ReportDialogControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"

#include "ui_DlgPopCentralValue.h"

#include <limits>

namespace Id = IdcPopCentralValue;

CDlgPopCentralValue::CDlgPopCentralValue(QWidget *parent)
    : CDialogEx(IddPopCentralValue, parent)
    , PopCentralValueSettings(nullptr, 0, nullptr)
{
    Ui::DlgPopCentralValue().setupUi(this);
    auto *size = Item<CConditionEdit>(Id::PopulationSize);
    size->SetIntegerMode(0);
    // The upper limit of fifteen nines does not fit in 32 bits, so the size has to be set and read
    // with the 64-bit calls throughout.
    size->SetIntRange64(0, 999999999999999LL);
    Item<CConditionEdit>(Id::WtpValue)->SetRealMode(0);
    auto *deviation = Item<CConditionEdit>(Id::WtpDeviation);
    // Mode 1 lets this edit stay empty, unlike the value edit in mode 0; a deviation that is
    // entered cannot be negative.
    deviation->SetRealMode(1);
    deviation->SetDoubleRange(0.0, std::numeric_limits<double>::max());
}

CDlgPopCentralValue::~CDlgPopCentralValue() = default;

void CDlgPopCentralValue::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_CBIndex(dx, Id::Confidence, confidenceIndex);
}

bool CDlgPopCentralValue::OnInitDialog()
{
    Item<CConditionEdit>(Id::PopulationSize)->SetInt64(populationSize);
    // A missing data set counts as unit -1, which gets an empty label like other units besides 0
    // and 1.
    const int unit = dataSet != nullptr ? dataSet->GetPopulationUnit() : -1;
    SetDlgItemText(Id::PopulationUnit, unit == 0 ? "人" : (unit == 1 ? "世帯" : ""));
    // The value edit opens empty from the menu and must be filled before OK; its window text is
    // set, since SetText would show 0 in a mode that may not be empty.
    auto *value = Item<CConditionEdit>(Id::WtpValue);
    if (ShowsEstimateValue())
        value->SetDouble(wtpValue);
    else
        value->SetWindowText(std::string());
    auto *deviation = Item<CConditionEdit>(Id::WtpDeviation);
    // An empty text can go through SetText here because this edit's mode permits it.
    if (ShowsEstimateDeviation())
        deviation->SetDouble(standardDeviation);
    else
        deviation->SetText(std::string());
    CDialogEx::OnInitDialog();
    return true;
}

void CDlgPopCentralValue::OnOK()
{
    populationSize = Item<CConditionEdit>(Id::PopulationSize)->GetInt64();
    standardDeviation = Item<CConditionEdit>(Id::WtpDeviation)->GetDouble();
    wtpValue = Item<CConditionEdit>(Id::WtpValue)->GetDouble();
    CDialogEx::OnOK();
}
