#pragma once

#include "estimation/TurnbullOptions.h"
#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

class CBXRCalc;
class CBXROutput;

// The Turnbull WTP dialog (template 1190): which means to print and the confidence level. Its OK
// runs EstimateTurnbull with GetOptions. With a mode other than 0 (the result report) the three
// means are radio buttons: exactly one is chosen. The data set, the output and the result pair
// are not owned; the result pair may be null.
struct WtpTurnbullSettings : CopyableDialogRecord<WtpTurnbullSettings>
{
    static constexpr unsigned TemplateId = IddWtpTurnbull;
    enum Mean { LowerMean = 0, MiddleMean = 1, UpperMean = 2 };

    WtpTurnbullSettings(CBXRCalc *calc, CBXROutput *out, int runMode, double *resultPair)
        : dataSet(calc)
        , output(out)
        , mode(runMode)
        , result(resultPair)
    {}

    int upperMeanFlag = 0;   // check 1189
    int middleMeanFlag = 0;  // check 1191
    int lowerMeanFlag = 1;   // check 1192
    int confidenceIndex = 1; // combo 1187: 0, 1, 2 for 90, 95, 99 percent
    CBXRCalc *dataSet;
    CBXROutput *output;
    int mode; // 0 interactive, 1 or 2 from the result report
    double *result;

    // Whether exactly one mean may be chosen (mode not 0).
    bool IsOneMeanOnly() const { return mode != 0; }
    // Ticks or clears one mean's box. With one mean only, ticking a mean clears the other two and
    // clearing the chosen one is ignored, as with radio buttons.
    void SetMeanFlag(Mean mean, int checked);
    // {lower, middle, upper, confidence index}.
    TurnbullOptions GetOptions() const;
};
