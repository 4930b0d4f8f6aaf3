#pragma once

#include "dialogs/DlgSelectVariable.h"
#include "estimation/TobitSettings.h"

// "トビットモデル" (1290): the variables of the tobit model with the options (1197) and the
// initial values (1195). OK stores the choice, refuses more than 24 explanatory variables with
// the limit's warning and runs the estimation through the OK handler; the dialog closes only
// when it succeeds and keeps its lists and settings otherwise. For free-answer and payment-card
// data the WTP answer starts as the explained variable.
class CDlgTobit : public CDlgSelectVariable, public TobitSettings
{
public:
    explicit CDlgTobit(QWidget *parent = nullptr);
    ~CDlgTobit() override;

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    SelectVariableSettings &Variables() override { return *this; }

private:
    static const NotifyEntry<CDlgTobit> s_notify[];
    void onOptions();
    void onInitialValues();
};
