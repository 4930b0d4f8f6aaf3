/*
 * Shows an iteration limit, a bid scale and a constant flag and writes them back to its own
 * settings members on OK. The edits get their mode and range before their value, and the members
 * are stored before CDialogEx::OnOK, so that whatever handles OK finds the new values.
 */
#include "dialogs/DlgOptionLogisticAtr.h"

#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

#include "ui_DlgOptionLogisticAtr.h"

#include <limits>

namespace Id = IdcOptionLogisticAtr;

CDlgOptionLogisticAtr::CDlgOptionLogisticAtr(QWidget *parent)
    : CDialogEx(IddOptionLogisticAtr, parent)
{
    Ui::DlgOptionLogisticAtr().setupUi(this);
}

CDlgOptionLogisticAtr::~CDlgOptionLogisticAtr() = default;

bool CDlgOptionLogisticAtr::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    auto *iterations = Item<CConditionEdit>(Id::IterationLimit);
    iterations->SetIntegerMode(0);
    iterations->SetIntRange(1, 500);
    iterations->SetInt(iterationLimit);
    auto *scale = Item<CConditionEdit>(Id::BidScale);
    scale->SetRealMode(0);
    scale->SetDoubleRange(1e-6, std::numeric_limits<double>::max());
    scale->SetDouble(bidScale);
    for (CConditionEdit *edit : {iterations, scale}) {
        edit->SetErrorHandler(StatusLineReporter(Id::StatusLine));
        edit->SetReportBeep(false);
    }
    // Only input is blocked. OnOK reads the edit all the same, so a locked scale is stored as the
    // edit holds it.
    EnableDlgItem(Id::BidScale, bidScaleEnabled != 0);
    CheckDlgButton(Id::ConstantTerm, constantFlag);
    return true;
}

// The edits return numbers within their ranges, so no further test comes before storing; an
// iteration limit is between 1 and 500.
void CDlgOptionLogisticAtr::OnOK()
{
    iterationLimit = Item<CConditionEdit>(Id::IterationLimit)->GetInt();
    bidScale = Item<CConditionEdit>(Id::BidScale)->GetDouble();
    constantFlag = IsDlgButtonChecked(Id::ConstantTerm);
    CDialogEx::OnOK();
}
