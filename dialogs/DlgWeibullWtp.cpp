/*
 * Routes three button clicks through s_notify to the sub-dialogs of the Weibull WTP settings, and
 * adds no OK handling of its own to CDialogEx.
 */
#include "dialogs/DlgWeibullWtp.h"

#include "res/EstimationDialogControls.h"

#include "ui_DlgWeibullWtp.h"

namespace Id = IdcWeibullWtp;

const NotifyEntry<CDlgWeibullWtp> CDlgWeibullWtp::s_notify[] = {
    {Id::SelectTechnique, Notify::Clicked, &CDlgWeibullWtp::onTechnique},
    {Id::InitialValues, Notify::Clicked, &CDlgWeibullWtp::onInitialValues},
    {Id::Options, Notify::Clicked, &CDlgWeibullWtp::onOptions},
};

CDlgWeibullWtp::CDlgWeibullWtp(QWidget *parent)
    : CDialogEx(IddWeibullWtp, parent)
    , WeibullWtpSettings(nullptr, nullptr, nullptr)
{
    Ui::DlgWeibullWtp().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgWeibullWtp::~CDlgWeibullWtp() = default;

void CDlgWeibullWtp::onTechnique()
{
    DoTechniqueDialog();
}

void CDlgWeibullWtp::onInitialValues()
{
    // WTP estimation has no chosen attributes, hence the null list where the regression dialog
    // passes its own.
    DoInitialValueDialog(nullptr);
}

void CDlgWeibullWtp::onOptions()
{
    DoOptionDialog();
}
