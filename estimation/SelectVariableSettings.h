#pragma once

#include "platform/core/DialogService.h"

#include <vector>

class CBXRCalc;

// What a variable-selection dialog (least squares, tobit) edits: one explained variable and the
// explanatory variables, each with its standardise flag, stored by OK. The base of Ols2Settings
// and TobitSettings, which name their templates. The data set is not owned.
struct SelectVariableSettings : DialogRecord
{
    explicit SelectVariableSettings(CBXRCalc *calc)
        : dataSet(calc)
    {}

    CBXRCalc *dataSet;
    int explained = -1;                // attribute index; -1 until OK
    int explainedFlag = 0;             // 1: standardise the explained variable
    std::vector<int> explanatory;      // attribute indexes in list order
    std::vector<int> explanatoryFlags; // parallel, 1: standardise

    // After an attribute moved into a variable list, and after one moved back; nothing in the
    // base.
    virtual void OnVariableAdded(int attribute) { (void)attribute; }
    virtual void OnVariableRemoved(int attribute) { (void)attribute; }
};
