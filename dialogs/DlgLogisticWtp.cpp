/*
 * Offers the settings of a logistic estimation that has no attribute selection. The single-bounded
 * flag starts from the type of the data set and is read back from its check box before the initial
 * values are edited and before OK goes on to the base.
 */
#include "dialogs/DlgLogisticWtp.h"

#include "dataset/BXRCalc.h"
#include "res/EstimationDialogControls.h"

#include "ui_DlgLogisticWtp.h"

namespace Id = IdcLogisticWtp;

const NotifyEntry<CDlgLogisticWtp> CDlgLogisticWtp::s_notify[] = {
    {Id::InitialValues, Notify::Clicked, &CDlgLogisticWtp::onInitialValues},
    {Id::Options, Notify::Clicked, &CDlgLogisticWtp::onOptions},
};

CDlgLogisticWtp::CDlgLogisticWtp(QWidget *parent)
    : CDialogEx(IddLogisticWtp, parent)
    , LogisticWtpSettings(nullptr, nullptr, nullptr)
{
    Ui::DlgLogisticWtp().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgLogisticWtp::~CDlgLogisticWtp() = default;

bool CDlgLogisticWtp::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    const bool single = dataSet != nullptr && dataSet->GetWtpType() == CBXRCalc::WtpSingle;
    EnableDlgItem(Id::SelectTechnique, false);
    EnableDlgItem(Id::SingleBounded, !single);
    // Set afresh at each opening, whatever the settings held: 1 and locked for single-bounded
    // data, otherwise 0 and free to change, also when there is no data set.
    singleBoundedFlag = single ? 1 : 0;
    CheckDlgButton(Id::SingleBounded, singleBoundedFlag);
    return true;
}

void CDlgLogisticWtp::onInitialValues()
{
    singleBoundedFlag = IsDlgButtonChecked(Id::SingleBounded);
    // Null is passed for the chosen attributes, as this dialog has no list of them.
    DoInitialValueDialog(GetBidFlag(), nullptr);
}

void CDlgLogisticWtp::onOptions()
{
    DoOptionDialog();
}

void CDlgLogisticWtp::OnOK()
{
    singleBoundedFlag = IsDlgButtonChecked(Id::SingleBounded);
    CDialogEx::OnOK();
}
