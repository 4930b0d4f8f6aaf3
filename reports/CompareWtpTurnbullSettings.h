#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <string>

class CBXRCalc;
class CBXROutput;

// What the dialog of the comparison of two Turnbull WTP means (template 1246
// "二肢選択式（ターンブル法）の支払意思額平均値の比較") edits: per data set the kind of mean
// ("上限", "中位" or "下限", both lists starting at "下限"), the mean and its standard deviation,
// each as the text of its control (code page 932), and the significance list. The data set (not
// read) and the output are the caller's.
struct CompareWtpTurnbullSettings : CopyableDialogRecord<CompareWtpTurnbullSettings>
{
    static constexpr unsigned TemplateId = IddCompareWtpTurnbull;

    CompareWtpTurnbullSettings(CBXRCalc *calc, CBXROutput *result)
        : output(result)
        , dataSet(calc)
    {}

    int significanceIndex = 1; // combo 1281: "1", "5", "10"
    CBXROutput *output;
    std::string mean1;          // edit 1257
    std::string mean2;          // edit 1262
    std::string kind1 = "下限"; // list 1254
    std::string kind2 = "下限"; // list 1261
    std::string deviation1;     // edit 1259: from 0.000001
    std::string deviation2;     // edit 1263
    CBXRCalc *dataSet;

    // 0.01, 0.05 or 0.1 for the index 0, 1, 2; 0 for any other index.
    double GetSignificanceLevel() const;
    // The OK check: every text is given.
    bool HasAllEntries() const;
};
