#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

class CBXRCalc;

// The free-answer and payment-card WTP dialog (template 1185). It estimates nothing; its runner
// reads the record after IDOK. The data set is not owned.
struct WtpFreeCardSettings : CopyableDialogRecord<WtpFreeCardSettings>
{
    static constexpr unsigned TemplateId = IddWtpFreeCard;

    // Both trimming flags start at 1 interactively (mode 0) and at 0 for the result report.
    WtpFreeCardSettings(CBXRCalc *calc, int mode)
        : exclude5Flag(mode == 0 ? 1 : 0)
        , exclude10Flag(mode == 0 ? 1 : 0)
        , dataSet(calc)
    {}

    int exclude5Flag;        // check 1184: also the results without the top 5 % of answers
    int exclude10Flag;       // check 1186: also without the top 10 %
    int confidenceIndex = 1; // combo 1187: 0, 1, 2 for 90, 95, 99 percent
    CBXRCalc *dataSet;
};
