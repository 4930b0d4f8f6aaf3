#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <cstdint>
#include <map>
#include <vector>

class CBXRCalc;
class CBXROutput;

// The logit-model dialog (template 1282): the variables of the accepting-side utility (term A),
// of the refusing-side utility (term B) and the common pairs (LogitCommonPair, packed), each
// with its standardise flag, the fit's settings and the initial values. OK refills the lists and
// runs the estimation on the record. The data set and the output are not owned.
struct LogitSettings : CopyableDialogRecord<LogitSettings>
{
    static constexpr unsigned TemplateId = IddLogit;
    // Over the three lists together.
    static constexpr int TermLimit = 25;

    LogitSettings(CBXRCalc *calc, CBXROutput *out)
        : dataSet(calc)
        , output(out)
    {}

    CBXRCalc *dataSet;
    CBXROutput *output;
    double constantInitialValue = 2.0;
    int constantFlag = 1;
    int iterationLimit = 500;
    std::vector<int> termA; // attribute indexes, list order
    std::vector<int> termB;
    std::vector<std::uint32_t> commonPairs; // LogitCommonPair::Pack values
    std::vector<int> termAFlags;            // parallel to the three lists, 1: standardise
    std::vector<int> termBFlags;
    std::vector<int> commonFlags;
    // Initial values of term-A and term-B variables by attribute index (one map for both), and
    // of common variables by packed pair; a variable without an entry starts at 1.0.
    std::map<int, double> attributeInitialValues;
    std::map<std::uint32_t, double> pairInitialValues;

    double GetAttributeInitialValue(int attribute) const;
    double GetPairInitialValue(std::uint32_t pair) const;

    // More than 25 entries in the three lists together: the warning
    // "選択可能な属性は各効用項の合計で%d種類までです。" with 25 and false.
    bool CheckTermLimit() const;
    // The options command (1197): dialog 1198 on the iteration limit and the constant flag; IDOK
    // copies both back, and a constant switched off resets its initial value to 2.0.
    void DoOptionDialog();
    // The initial-value command (1195): dialog 1285 on the constant's initial value and the two
    // maps, with the three lists as they stand in the record; IDOK copies the value and the maps
    // back.
    void DoInitialValueDialog();
};
