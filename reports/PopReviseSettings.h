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

    static constexpr int MinimumClasses = 2;
    static constexpr int MaximumClasses = 10;

    // What one class page holds: each edit's value and whether it is empty.
    struct Page
    {
        bool frequencyEmpty = true;
        double frequency = 0.0;
        bool wtpEmpty = true;
        double wtp = 0.0;
        bool deviationEmpty = true;
        double deviation = 0.0;
    };
    enum class Field { None, Frequency, WtpValue };
    // Where OK stopped: the page (-1 none), the empty edit and the status text.
    struct PageFailure
    {
        int page = -1;
        Field field = Field::None;
        std::string message;
    };

    // A typed class count within 2 to 10.
    static int ClampClassCount(int count);
    // OK's visit of the pages in order: the three lists are emptied and take each page's
    // frequency, WTP value and deviation (0 when empty) until a page lacks its frequency
    // ("母集団に関する統計の該当度数を入力してください。") or its WTP value ("支払意思額代表値を
    // 入力してください。"), which stops the visit.
    PageFailure TakePages(const std::vector<Page> &pages);
};
