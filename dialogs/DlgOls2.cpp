/*
 * Adds the regression's options, variable limit and scale rule to the variable selection of
 * CDlgSelectVariable; OK applies the limit and the scale rule before the base class takes over.
 */
#include "dialogs/DlgOls2.h"

#include "dialogs/RightCheckListBox.h"
#include "estimation/ChosenVariableLimit.h"
#include "res/EstimationDialogControls.h"

#include "ui_DlgOls2.h"

namespace Id = IdcOls2;

const NotifyEntry<CDlgOls2> CDlgOls2::s_notify[] = {
    {Id::Options, Notify::Clicked, &CDlgOls2::onOptions},
};

CDlgOls2::CDlgOls2(QWidget *parent)
    : CDlgSelectVariable(IddOls2, parent)
    , Ols2Settings(nullptr)
{
    Ui::DlgOls2().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgOls2::~CDlgOls2() = default;

bool CDlgOls2::OnInitDialog()
{
    CDlgSelectVariable::OnInitDialog();
    PreselectWtpAnswer();
    return true;
}

void CDlgOls2::onOptions()
{
    // The explained variable's standardise check goes along because it bears on the scale, which
    // OnOK holds at 1.0 when the check is set.
    DoOptionDialog(VariableList(Id::ExplainedList)->GetCheck(0));
}

void CDlgOls2::OnOK()
{
    explanatory.clear();
    explanatoryFlags.clear();
    if (!CheckChosenVariableLimit(static_cast<std::size_t>(ListGetCount(Id::ExplanatoryList)),
                                  ExplanatoryLimit))
        return;
    // Replaces a scale entered earlier: with 1000 set in the options and the check ticked
    // afterwards, 1.0 is stored.
    if (VariableList(Id::ExplainedList)->GetCheck(0) == 1)
        scale = 1.0;
    CDlgSelectVariable::OnOK();
}
