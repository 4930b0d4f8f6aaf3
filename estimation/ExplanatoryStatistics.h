#pragma once

#include <vector>

class CBXRCalc;
class CBXROutput;
class CBXROutputTable;

// The block of the logistic and Weibull regression sheets that describes the explanatory
// variables: minimum, maximum, mean and both deviations of each, whether it was standardised,
// and their sample correlations.
//
// attributes, flags and values are parallel (the fit's attribute list, its standardise flags and
// the value arrays after standardising); the explanatory entries are those from `offset` (2 for
// single-bounded data, 4 for double-bounded, after the bids and responses) to the end. A
// standardised variable shows its mean as 0 and its figures in "0.00E+00"; another its minimum
// and maximum as number texts and the rest rounded to the decimals its values show. A figure that
// is not finite gets no cell. Names are code page 932.
//
// bidFittedAsSingle is the logistic fit of double-bounded data as single-bounded: the question-1
// bid is named "提示額", its figures pool the first bids (its own entry) and the second bids
// (entry 2), and it enters the correlations with its first bids only. Otherwise every variable
// keeps its own name and values.
//
// row is the sheet row of the heading on entry and the row after the block on return.
void WriteExplanatoryStatistics(const CBXRCalc &calc, CBXROutput &output, int offset,
                                const std::vector<std::vector<double>> &values,
                                const std::vector<int> &attributes, const std::vector<int> &flags,
                                int &row, bool bidFittedAsSingle);

// Table rows 1 to 6 of column `col` for one variable's values x: minimum, maximum, mean and the
// deviations with divisors n - 1 and n, then "あり" or "なし". Standardised: the mean as 0 and
// the figures in "0.00E+00"; otherwise minimum and maximum as number texts (FormatNumber, -1)
// and the rest rounded to the decimals x shows (RoundWithFormat, MaxDecimals). A figure that is
// not finite gets no cell.
void SetVariableFigures(CBXROutputTable &table, int col, const std::vector<double> &x,
                        bool standardized);
// The labels "最小値" to "標準化" in table column 0, rows 1 to 6.
void SetVariableFigureLabels(CBXROutputTable &table);
