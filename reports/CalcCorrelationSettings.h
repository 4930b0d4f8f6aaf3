#pragma once

#include "reports/ExcludeCondition.h"
#include "reports/SelectTwoAttributeSettings.h"
#include "res/DialogIds.h"

#include <vector>

// What the correlation dialog (template 1172 "相関係数の算出") edits: the two attributes of its
// base and, through the exclusion dialog, the conditions of the report, one per attribute of
// the data set in attribute order (the report's, not owned; edited in place).
struct CalcCorrelationSettings
    : CopyableDialogRecord<CalcCorrelationSettings, SelectTwoAttributeSettings>
{
    static constexpr unsigned TemplateId = IddCalcCorrelation;

    CalcCorrelationSettings(CBXRCalc *calc, std::vector<ExcludeCondition> *report)
        : CopyableDialogRecord(calc)
        , conditions(report)
    {}

    std::vector<ExcludeCondition> *conditions;
};
