/*
 * Adds divisions, a significance level and a test switch to the two-attribute selection of the
 * base dialog. The base tracks the chosen attributes, UpdateButtons enables the controls that
 * depend on them, and the division buttons pass their slot to EditDivision.
 */
#include "dialogs/DlgDoCrossTabulation.h"

#include "reports/SetDivisionSettings.h"
#include "res/ReportDialogControls.h"
#include "widgets/DataExchange.h"

#include "ui_DlgDoCrossTabulation.h"

namespace Id = IdcDoCrossTabulation;

const NotifyEntry<CDlgDoCrossTabulation> CDlgDoCrossTabulation::s_notify[] = {
    {Id::SetDivision1, Notify::Clicked, &CDlgDoCrossTabulation::onDivision1},
    {Id::SetDivision2, Notify::Clicked, &CDlgDoCrossTabulation::onDivision2},
};

CDlgDoCrossTabulation::CDlgDoCrossTabulation(QWidget *parent)
    : CDlgSelectTwoAttribute(IddDoCrossTabulation, parent)
    , DoCrossTabulationSettings(nullptr)
{
    Ui::DlgDoCrossTabulation().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgDoCrossTabulation::~CDlgDoCrossTabulation() = default;

void CDlgDoCrossTabulation::DoDataExchange(CDataExchange &dx)
{
    CDlgSelectTwoAttribute::DoDataExchange(dx);
    DDX_CBIndex(dx, Id::Significance, significanceIndex);
    DDX_Check(dx, Id::RunTest, testFlag);
}

void CDlgDoCrossTabulation::UpdateButtons()
{
    CDlgSelectTwoAttribute::UpdateButtons();
    // A negative attribute index marks an empty slot, which has no division to edit.
    EnableDlgItem(Id::SetDivision1, firstAttribute >= 0);
    EnableDlgItem(Id::SetDivision2, secondAttribute >= 0);
    EnableDlgItem(Id::Ok, BothChosen());
}

void CDlgDoCrossTabulation::EditDivision(int attribute, int slot)
{
    // The slot range is tested before divisions is indexed. The call below needs its leading ::
    // because the member of the same name would hide the free function.
    if (attribute < 0 || slot < 0 || slot > 1 || !divisions[slot])
        return;
    ::EditDivision(*divisions[slot]);
}

void CDlgDoCrossTabulation::OnOK()
{
    // Must precede the base OnOK, so that it finds divisions that already have classes.
    CompleteDivisions();
    CDlgSelectTwoAttribute::OnOK();
}
