#pragma once

#include "estimation/SelectVariableSettings.h"
#include "res/DialogIds.h"

// The least-squares dialog (template 1286): the choice of variables with the calculation scale
// of the explained variable and the constant-term flag. It estimates nothing; its runner reads
// the record after IDOK.
struct Ols2Settings : CopyableDialogRecord<Ols2Settings, SelectVariableSettings>
{
    static constexpr unsigned TemplateId = IddOls2;
    static constexpr int ExplanatoryLimit = 24;

    explicit Ols2Settings(CBXRCalc *calc)
        : CopyableDialogRecord(calc)
    {}

    double scale = 1.0;
    int constantFlag = 1;

    // OK: more than 24 explanatory variables are refused with the limit's warning (false, the
    // dialog stays open); otherwise a standardised explained variable sets the scale to 1.0 and
    // the result is true.
    bool AcceptOk();
    // The options command (1197): dialog 1002 on the scale and the constant flag, the scale fixed
    // at 1.0 when `explainedStandardized` is 1; IDOK copies both back.
    void DoOptionDialog(int explainedStandardized);
};
