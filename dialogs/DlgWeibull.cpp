/*
 * Connects the buttons of the Weibull regression dialog to the settings' sub-dialogs through
 * s_notify. Choosing and storing the attributes is left to CDlgRegressionAttributes, whose OnOK
 * runs only after the number of chosen entries has passed the limit check.
 */
#include "dialogs/DlgWeibull.h"

#include "estimation/ChosenVariableLimit.h"
#include "res/EstimationDialogControls.h"

#include "ui_DlgWeibull.h"

namespace Id = IdcWeibull;

const NotifyEntry<CDlgWeibull> CDlgWeibull::s_notify[] = {
    {Id::SelectTechnique, Notify::Clicked, &CDlgWeibull::onTechnique},
    {Id::InitialValues, Notify::Clicked, &CDlgWeibull::onInitialValues},
    {Id::Options, Notify::Clicked, &CDlgWeibull::onOptions},
};

CDlgWeibull::CDlgWeibull(QWidget *parent)
    : CDlgRegressionAttributes(IddWeibull, parent)
    , WeibullSettings(nullptr, nullptr)
{
    Ui::DlgWeibull().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgWeibull::~CDlgWeibull() = default;

void CDlgWeibull::onTechnique()
{
    DoTechniqueDialog();
}

void CDlgWeibull::onInitialValues()
{
    // Taken from the list as it stands, so the grid also follows choices that OK has not stored
    // yet.
    const std::vector<int> chosen = ChosenListAttributes();
    DoInitialValueDialog(&chosen);
}

void CDlgWeibull::onOptions()
{
    DoOptionDialog();
}

void CDlgWeibull::OnOK()
{
    if (!CheckChosenVariableLimit(static_cast<std::size_t>(ListGetCount(Id::ChosenList)),
                                  ChosenLimit))
        return;
    CDlgRegressionAttributes::OnOK();
}
