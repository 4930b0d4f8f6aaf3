#pragma once

#include <vector>

class CBXRCalc;
class CBXROutput;
struct WeibullData;

// The result sheet of a Weibull fit that succeeded, for WTP estimation and regression alike: the
// technique, the explanatory statistics (regression), the initial values, the fit, the
// coefficients and the notes, and in WTP estimation the mean, truncated mean and median rounded
// from data showing `decimals` decimals, the cuts and the acceptance-curve graph over 0 to
// GetLastBid. Its three tables are table objects at column 2. initial, results and meanResults
// are the arrays of the fit (FitWeibullModel). The output owns what is appended; texts are code
// page 932.
void WriteWeibullReport(const CBXRCalc &calc, CBXROutput &output, const WeibullData &data,
                        const std::vector<double> &initial, const std::vector<double> &results,
                        const std::vector<double> &meanResults, int decimals);
