#pragma once

#include "platform/core/DialogService.h"
#include "reports/DivisionChi2.h"
#include "res/DialogIds.h"

class CBXRCalc;
class CPersonalAttribute;
class CPopulation;

// What the goodness-of-fit dialog (template 1265 "カイ二乗適合度検定") edits: the attribute and
// the population statistic chosen (the data set's, not owned; null until chosen), the division
// into survey classes with their population classes (population codes are 0-based class indexes
// of the chosen statistic), the class count (2 to 20), the class shown and the significance list.
struct Chi2TestSettings : CopyableDialogRecord<Chi2TestSettings>
{
    static constexpr unsigned TemplateId = IddChi2Test;

    explicit Chi2TestSettings(CBXRCalc *calc)
        : dataSet(calc)
    {}

    CBXRCalc *dataSet;
    const CPersonalAttribute *attribute = nullptr;
    const CPopulation *population = nullptr;
    CDivisionChi2 division;
    int classCount = 2;        // edit 1268
    int currentClass = 0;      // list 1271
    int significanceIndex = 1; // combo 1281: "1", "5", "10"

    // 0.01, 0.05 or 0.1 for the index 0, 1, 2; -1 for any other index.
    double GetSignificanceLevel() const;
};
