#pragma once

#include <vector>

class CBXRCalc;

// The parameters of one logistic estimation, built on the stack by the OK handler of a logistic
// dialog (LogisticWtpSettings::BuildEstimationParams, LogisticSettings::BuildEstimationParams)
// or, for the result report's automatic mode, by SetLogisticDefaults, and read by
// EstimateLogistic and the acceptance-curve graph. It owns its three arrays, which are parallel
// (one element per explanatory attribute) and empty in WTP estimation. Bids are in the data set's
// amount unit.
struct LogisticEstimationParams
{
    double constantInitialValue = 0.0;
    double bidInitialValue = 0.0; // initial value of the bid coefficient
    double bidScale = 0.0;        // calculation scale of the bid
    int iterationLimit = 0;
    double lowerCut = 0.0;     // lower bound (頭きり点) of the WTP integration; -1.0 = none
    double upperCut = 0.0;     // upper bound (裾きり点); -1.0 = none
    int simpsonIntervals = 0;  // intervals of the integration; -1 = none
    int singleBoundedFlag = 0; // 1: double-bounded data fitted as single-bounded
    int logFlag = 0;           // 1: the bid enters as its natural logarithm
    int constantFlag = 0;      // 1: the model has a constant term
    std::vector<int> explanatoryAttributes;       // attribute indexes in list order
    std::vector<double> explanatoryInitialValues; // one per explanatory attribute
    std::vector<int> standardizeFlags;            // one per explanatory attribute, 1 standardise
};

// The automatic mode's record: constant 2.0, bid -0.001, scale 1.0, 500 iterations, lower cut
// 0.0, upper cut GetLastBid, 25000 intervals, single-bounded 0, log 0, constant 1, arrays empty.
void SetLogisticDefaults(const CBXRCalc &dataSet, LogisticEstimationParams &record);
