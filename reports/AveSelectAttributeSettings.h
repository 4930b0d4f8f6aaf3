#pragma once

#include "estimation/SelectAttributeSettings.h"
#include "reports/ExcludeCondition.h"
#include "res/DialogIds.h"

#include <vector>

// What the means dialog (template 1004 "平均値・標準偏差等の算出") edits: the chosen attributes
// of its base, and through the exclusion dialog the conditions of the report, one per attribute
// of the data set in attribute order (the report's, not owned; edited in place). The mode is the
// report's: in modes other than 0 the dialog starts with PreselectedAttributes chosen.
struct AveSelectAttributeSettings
    : CopyableDialogRecord<AveSelectAttributeSettings, SelectAttributeSettings>
{
    static constexpr unsigned TemplateId = IddAveSelectAttribute;

    AveSelectAttributeSettings(CBXRCalc *calc, std::vector<ExcludeCondition> *report,
                               int reportMode)
        : CopyableDialogRecord(calc, 1)
        , conditions(report)
        , mode(reportMode)
    {}

    std::vector<ExcludeCondition> *conditions;
    int mode;

    // The attributes the dialog moves into its chosen list at start, and mode 1's choice: in
    // mode 0 none, otherwise every attribute of kind 1 or 2 (the quantities), in attribute order.
    std::vector<int> PreselectedAttributes() const;
};
