#pragma once

#include "estimation/SelectAttributeSettings.h"
#include "reports/Division.h"
#include "res/DialogIds.h"

#include <map>
#include <vector>

// What the frequency dialog (template 1267 "度数分布表の作成") edits: the chosen attributes of
// its base and one division per chosen attribute, keyed by attribute index. Choosing an
// attribute gives it a division without classes, moving it back drops its division. In modes
// other than 0 the dialog starts with PreselectedAttributes chosen.
struct MakeFrequencySettings : CopyableDialogRecord<MakeFrequencySettings, SelectAttributeSettings>
{
    static constexpr unsigned TemplateId = IddMakeFrequency;

    MakeFrequencySettings(CBXRCalc *calc, int reportMode)
        : CopyableDialogRecord(calc, 1)
        , mode(reportMode)
    {}

    int mode;
    std::map<int, CDivision> divisions;

    // Every attribute in mode 1 and 2, none in mode 0.
    std::vector<int> PreselectedAttributes() const;
    void OnAttributeAdded(int attribute) override;
    void OnAttributeRemoved(int attribute) override;
    // The dialog's OK: every division without a class gets its default classes.
    void CompleteDivisions();
};
