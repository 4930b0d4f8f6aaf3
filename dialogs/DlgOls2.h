#pragma once

#include "dialogs/DlgSelectVariable.h"
#include "estimation/Ols2Settings.h"

// "重回帰分析" (1286): the variables of the least-squares regression, the options (1197: the
// explained variable's calculation scale and the constant flag). It estimates nothing: OK
// refuses more than 24 explanatory variables with the limit's warning, sets the scale to 1.0
// for a standardised explained variable and stores the choice; the runner reads the record.
// For free-answer and payment-card data the WTP answer starts as the explained variable.
class CDlgOls2 : public CDlgSelectVariable, public Ols2Settings
{
public:
    explicit CDlgOls2(QWidget *parent = nullptr);
    ~CDlgOls2() override;

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    SelectVariableSettings &Variables() override { return *this; }

private:
    static const NotifyEntry<CDlgOls2> s_notify[];
    void onOptions();
};
