#pragma once

class CBXRCalc;

// The parameters of one Weibull WTP estimation, packed by the WTP dialog's OK handler
// (WeibullWtpSettings::BuildEstimationParams) or by SetWeibullDefaults, and read by
// EstimateWeibull and the acceptance-curve graph. In regression on attributes the estimation
// reads the same values from the dialog's record (WeibullSettings) instead.
struct WeibullEstimationParams
{
    double lowerCut = 0.0;          // lower bound (頭きり点) of the integration
    double upperCut = 0.0;          // upper bound (裾きり点)
    double sigmaInitialValue = 0.0; // the bid coefficient's under technique 1
    double constantInitialValue = 0.0;
    int simpsonIntervals = 0;
    int technique = 0; // 0 definition formula, 1 linearised function
    int iterationLimit = 0;
    int sigmaSquaredFlag = 0; // 1: sigma is entered squared
};

// The automatic mode's record: technique 1, constant 8.0, sigma 2.0, 500 iterations, lower cut
// 0.0, upper cut GetLastBid, 25000 intervals, sigma squared flag 0.
void SetWeibullDefaults(const CBXRCalc &dataSet, WeibullEstimationParams &record);
