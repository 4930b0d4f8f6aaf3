#pragma once

#include "reports/Division.h"
#include "reports/SelectTwoAttributeSettings.h"
#include "res/DialogIds.h"

#include <optional>

// What the cross-table dialog (template 1295 "クロス集計・カイ二乗独立性検定の実施") edits: the
// two attributes of its base, one division per filled slot (none while the slot is empty), the
// index of the significance list ("1", "5", "10") and the test check box.
struct DoCrossTabulationSettings
    : CopyableDialogRecord<DoCrossTabulationSettings, SelectTwoAttributeSettings>
{
    static constexpr unsigned TemplateId = IddDoCrossTabulation;

    explicit DoCrossTabulationSettings(CBXRCalc *calc)
        : CopyableDialogRecord(calc)
    {}

    int significanceIndex = 1;
    int testFlag = 1;
    std::optional<CDivision> divisions[2];

    // 0.01, 0.05 or 0.1 for the index 0, 1 or 2; 0 for any other index.
    double GetSignificanceLevel() const;
    // A slot's new attribute gets a division without classes; an emptied slot loses its division.
    void OnAttributeAdded(int attribute, int slot) override;
    void OnAttributeRemoved(int slot) override;
    // The dialog's OK: each division without a class gets its default classes.
    void CompleteDivisions();
};
