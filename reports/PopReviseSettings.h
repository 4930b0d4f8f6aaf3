#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <string>
#include <vector>

class CBXRCalc;

// What the population-correction dialog (template 1228 "母集団代表値の補正") edits: a memo, the
// number of class pages (2 to 10), the confidence list and, filled by a successful OK in page
// order, one frequency (positive), WTP representative value and standard deviation (0 when the
// page left it empty) per page. The data set is not owned and not used. Texts are code page 932.
struct PopReviseSettings : CopyableDialogRecord<PopReviseSettings>
{
    static constexpr unsigned TemplateId = IddPopRevise;

    explicit PopReviseSettings(CBXRCalc *calc)
        : dataSet(calc)
    {}

    std::string memo;        // edit 1109
    int classCount = 2;      // edit 1268 with its up-down control 1270
    int confidenceIndex = 1; // combo 1187: 0, 1, 2 for 90, 95, 99 percent
    CBXRCalc *dataSet;
    std::vector<double> frequencies;
    std::vector<double> wtpValues;
    std::vector<double> standardDeviations;
};
