#pragma once

#include "estimation/CalcWeibull.h"
#include "estimation/SelectAttributeSettings.h"
#include "estimation/WeibullEstimationParams.h"
#include "res/DialogIds.h"

// The two Weibull dialogs' records: the settings (CCalcWeibull) with what each dialog adds.

// WTP estimation (template 1294), flag 1. The result pair receives the estimated WTP for the
// result report; not owned, may be null.
struct WeibullWtpSettings : CopyableDialogRecord<WeibullWtpSettings>, CCalcWeibull
{
    static constexpr unsigned TemplateId = IddWeibullWtp;

    WeibullWtpSettings(CBXRCalc *dataSet, CBXROutput *output, double *result);

    double *result;

    // The record the OK handler passes to EstimateWeibull, packed from the settings.
    WeibullEstimationParams BuildEstimationParams() const;
};

// Regression on attributes (template 1293), flag 0: the chosen attributes with their
// standardise flags (entryFlags). Only the data set's own attributes are offered, not those the
// answer format made. The estimation reads this record itself.
struct WeibullSettings : CopyableDialogRecord<WeibullSettings, SelectAttributeSettings>,
                         CCalcWeibull
{
    static constexpr unsigned TemplateId = IddWeibull;
    static constexpr int ChosenLimit = 21;

    WeibullSettings(CBXRCalc *dataSet, CBXROutput *output);

    // Both bases hold the same data set.
    using CCalcWeibull::dataSet;

    bool IsSelectable(int attribute) const override;
    // More than 21 chosen attributes: the limit's warning and false.
    bool CheckChosenLimit() const;
};
