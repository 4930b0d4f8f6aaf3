#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <cstdint>

class CBXRCalc;

// What the population-totals dialog (template 1234 "母集団代表値の算出") edits. The data set and
// the estimate ({WTP value, standard deviation or -1}, or null) are the caller's and only read.
struct PopCentralValueSettings : CopyableDialogRecord<PopCentralValueSettings>
{
    static constexpr unsigned TemplateId = IddPopCentralValue;

    // The dialog's start: the population size of the data set; in a mode other than 0 with an
    // estimate, the WTP value and (unless it is -1) the standard deviation of the estimate.
    PopCentralValueSettings(const CBXRCalc *calc, int reportMode, const double *wtpEstimate);

    std::int64_t populationSize = 0; // edit 1233: 0 to 999999999999999
    double wtpValue = 0.0;           // edit 1231 (an edit left empty reads 0)
    double standardDeviation = 0.0;  // edit 1232: 0 when empty
    int confidenceIndex = 1;         // combo 1187: 0, 1, 2 for 90, 95, 99 percent
    const CBXRCalc *dataSet;
    int mode;
    const double *estimate;

    // Whether the value and deviation edits start with the estimate's figures.
    bool ShowsEstimateValue() const;
    bool ShowsEstimateDeviation() const;
};
