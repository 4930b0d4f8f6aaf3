#pragma once

#include <map>
#include <vector>

class CBXRCalc;
class CBXROutput;

// The settings of one logistic estimation: the second base of the two logistic dialogs' records
// (LogisticWtpSettings with flag 1, LogisticSettings with flag 0), so the dialog carries them
// while it is open. The data set and the output are not owned. Bids are in the data set's
// amount unit.
struct CCalcLogistic
{
    // The defaults below; the upper cut is GetLastBid of the data set (0 without one).
    CCalcLogistic(int flag, CBXRCalc *dataSet, CBXROutput *output);

    int flag; // 1 WTP estimation, 0 regression on attributes
    CBXRCalc *dataSet;
    CBXROutput *output;
    double constantInitialValue = 2.0;
    double bidInitialValue = -0.001;
    double bidScale = 1.0;
    // Initial value per explanatory attribute index; an attribute without an entry starts at 1.0.
    std::map<int, double> attributeInitialValues;
    int iterationLimit = 500;
    double lowerCut = 0.0;  // 頭きり点
    double upperCut = 0.0;  // 裾きり点
    int regressionForm = 0; // 0 the bid as it is, 1 its natural logarithm; -1 none chosen
    int simpsonIntervals = 25000;
    int constantFlag = 1;

    // The attribute's initial value: its entry in the map, 1.0 without one.
    double GetAttributeInitialValue(int attribute) const;

    // The options command (1197), through the dialog service. Flag 1: the option dialog 1199 on
    // iteration limit, bid scale (editable for double-bounded data only), cuts, intervals and
    // regression form; IDOK copies the six back. Flag 0: dialog 1296 on iteration limit, bid
    // scale and constant flag; IDOK copies the three back and sets both cuts to -1.0 and the
    // regression form to -1. Cancel changes nothing.
    void DoOptionDialog();
    // The initial-value command (1195), through the dialog service: dialog 1196 on the constant
    // and bid initial values and, in regression on attributes with `chosen` given, one row per
    // chosen attribute index with its initial value. IDOK copies both values back and stores
    // every row's value in the map. `bidFlag` is 1 when the model is single-bounded (the data
    // are, or check box 1227 is ticked). Cancel changes nothing.
    void DoInitialValueDialog(int bidFlag, const std::vector<int> *chosen);
};

using LogisticOptions = CCalcLogistic;
