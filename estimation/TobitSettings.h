#pragma once

#include "estimation/SelectVariableSettings.h"
#include "res/DialogIds.h"

#include <map>

class CBXROutput;

// The tobit dialog (template 1290): the choice of variables with the fit's settings and initial
// values. Its OK runs the estimation on the record. The output is not owned.
struct TobitSettings : CopyableDialogRecord<TobitSettings, SelectVariableSettings>
{
    static constexpr unsigned TemplateId = IddTobit;
    static constexpr int ExplanatoryLimit = 24;

    TobitSettings(CBXRCalc *calc, CBXROutput *out)
        : CopyableDialogRecord(calc)
        , output(out)
    {}

    CBXROutput *output;
    int initialValueSource = 0; // 0 from a least-squares fit, 1 set by hand
    double constantInitialValue = 1.0;
    double sigmaInitialValue = 1.0;
    // Manual initial value per explanatory attribute index (1.0 where none is set).
    std::map<int, double> attributeInitialValues;
    // Calculation scale of the explained variable (the option dialog's bid-scale edit).
    double scale = 1.0;
    int iterationLimit = 500;
    int sigmaSquaredFlag = 0; // sigma input method: 0 as entered, 1 squared

    double GetAttributeInitialValue(int attribute) const;
    // An attribute added to the explanatory list enters the map with 1.0 (replacing an earlier
    // value); one removed leaves it.
    void OnVariableAdded(int attribute) override;
    void OnVariableRemoved(int attribute) override;

    // More than 24 explanatory variables: the limit's warning and false.
    bool CheckExplanatoryLimit() const;
    // The options command (1197): dialog 1288 on sigma input method, iteration limit, scale and
    // a ticked constant check; IDOK copies the first three back.
    void DoOptionDialog();
    // The initial-value command (1195): dialog 1289 on the source, the constant and sigma values
    // and one row per explanatory attribute of `rows` (the list as it stands); IDOK copies all of
    // them back, the rows into the map.
    void DoInitialValueDialog(const std::vector<int> &rows);
};
