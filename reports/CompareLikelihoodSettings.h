#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <cstdint>
#include <string>

class CBXRCalc;
class CBXROutput;

// What the likelihood-ratio dialog (template 1244 "尤度比検定") edits: the variable counts and
// log-likelihoods of the fits to data set 1, data set 2 and their merged data set, each as the
// text of its edit (code page 932), and the significance list. The data set (not read) and the
// output are the caller's.
struct CompareLikelihoodSettings : CopyableDialogRecord<CompareLikelihoodSettings>
{
    static constexpr unsigned TemplateId = IddCompareLikelihood;

    CompareLikelihoodSettings(CBXRCalc *calc, CBXROutput *result)
        : output(result)
        , dataSet(calc)
    {}

    int significanceIndex = 1; // combo 1281: "1", "5", "10"
    CBXROutput *output;
    std::string variables1;          // edit 1249: 0 to 2147483647
    std::string variables2;          // edit 1253
    std::string variablesMerged;     // edit 1258
    std::string logLikelihood1;      // edit 1251: at most -0.000001
    std::string logLikelihood2;      // edit 1256
    std::string logLikelihoodMerged; // edit 1260
    CBXRCalc *dataSet;

    // 0.01, 0.05 or 0.1 for the index 0, 1, 2; 0 for any other index.
    double GetSignificanceLevel() const;
    // The OK checks in order: empty when the entries may be tested, else the message to show:
    // "すべての項目を入力してください。" when a text is empty, "変数の数に間違いがあります。" when
    // k(1) + k(2) <= k(m), "対数尤度に間違いがあります。" when L(1) + L(2) < L(m) (all read as
    // numbers, TextToNumber).
    std::string CheckEntries() const;
};

// The leading integer of a count text: blanks skipped, an optional sign, the digits up to the
// first other character; 0 when there is none; saturated at the 64-bit range.
std::int64_t LeadingInteger(const std::string &text);
