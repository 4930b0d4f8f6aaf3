#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

class CBXRCalc;

// What the time-series dialog (template 1236 "支払意思額の時系列集計") edits. The data set and the
// estimate ({WTP value, standard deviation or -1}, or null) are the caller's and only read; the
// payment method and period it shows come from the data set (TimeSeries.h).
struct TimeSeriesDialogSettings : CopyableDialogRecord<TimeSeriesDialogSettings>
{
    static constexpr unsigned TemplateId = IddTimeSeries;

    // The dialog's start; with a mode other than 0 and an estimate, the WTP value and (unless it
    // is -1) the standard deviation of the estimate.
    TimeSeriesDialogSettings(const CBXRCalc *calc, int reportMode, const double *wtpEstimate);

    double wtpValue = 0.0;            // edit 1231 (an edit left empty reads 0)
    double standardDeviation = 0.0;   // edit 1232: 0 when empty
    double discountRatePercent = 4.0; // edit 1235: 0 to 100
    int timingIndex = 0;              // combo 1238: 0 期首, 1 期中, 2 期末
    int confidenceIndex = 1;          // combo 1187: 0, 1, 2 for 90, 95, 99 percent
    const CBXRCalc *dataSet;
    int mode;
    const double *estimate;

    // The results after OK: the rate in percent, the value, the deviation (0 when none).
    double GetDiscountRate() const { return discountRatePercent; }
    double GetWtpValue() const { return wtpValue; }
    double GetWtpSd() const { return standardDeviation; }
};
