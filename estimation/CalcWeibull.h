#pragma once

#include <map>
#include <vector>

class CBXRCalc;
class CBXROutput;

// The settings of one Weibull estimation: the second base of the two Weibull dialogs' records
// (WeibullWtpSettings with flag 1, WeibullSettings with flag 0). The data set and the output are
// not owned. Bids are in the data set's amount unit.
struct CCalcWeibull
{
    // The defaults below; the upper cut is GetLastBid of the data set (0 without one).
    CCalcWeibull(int flag, CBXRCalc *dataSet, CBXROutput *output);

    int flag; // 1 WTP estimation, 0 regression on attributes
    CBXRCalc *dataSet;
    CBXROutput *output;
    int technique = 1; // 0 definition formula (first library), 1 linearised function
    double constantInitialValue = 8.0;
    double sigmaInitialValue = 2.0; // the bid coefficient's under technique 1
    // Initial value per explanatory attribute index; an attribute without an entry starts at 1.0.
    std::map<int, double> attributeInitialValues;
    int iterationLimit = 500;
    double lowerCut = 0.0;        // WTP estimation: 頭きり点
    double upperCut = 0.0;        // WTP estimation: 裾きり点
    int sigmaSquaredFlag = 0;     // 1 sigma entered squared; only with technique 0
    int simpsonIntervals = 25000; // WTP estimation
    int constantFlag = 1;         // regression: the model has a constant term; 1 in WTP estimation

    double GetAttributeInitialValue(int attribute) const;

    // Each sub-dialog goes through the dialog service and copies back only on IDOK.
    // The technique command (1193): dialog 1194 on the technique; IDOK stores it, and a technique
    // other than 0 clears the sigma squared flag.
    void DoTechniqueDialog();
    // The initial-value command (1195): dialog 1292 on the constant and sigma initial values
    // (sigma flag = technique 0) and, in regression with `chosen` given, one row per chosen
    // attribute index; IDOK copies both values back and, in regression, every row's value into
    // the map.
    void DoInitialValueDialog(const std::vector<int> *chosen);
    // The options command (1197): dialog 1291 with truncation enabled in WTP estimation and sigma
    // enabled under technique 0. WTP estimation: iteration limit, cuts, sigma squared flag and
    // intervals, copied back on IDOK. Regression: iteration limit, sigma squared flag and
    // constant flag, copied back on IDOK.
    void DoOptionDialog();
};
