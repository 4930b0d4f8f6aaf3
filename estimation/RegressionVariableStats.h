#pragma once

#include <vector>

class CBXRCalc;
class CBXROutput;

// The block of variable statistics that opens the least-squares and tobit result sheets: the
// explained variable's minimum, maximum, mean and both deviations, the same for each explanatory
// variable, and the sample correlations of the explanatory variables. A figure that is not
// finite (a deviation of one value, a correlation with a constant column) gets no cell.
//
// values receives the arrays collected anew from the data set over attributes (special codes
// left out); the flagged ones are standardised in place with the divisor-n deviation (their
// spread was checked when the fit standardised them). row is the sheet row of the first text on
// entry and the row after the block on return. Returns the number of valid records.
int WriteRegressionVariableStats(const CBXRCalc &calc, CBXROutput &output,
                                 std::vector<std::vector<double>> &values,
                                 const std::vector<int> &attributes, const std::vector<int> &flags,
                                 int &row);
