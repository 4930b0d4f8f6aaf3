#pragma once

#include <vector>

class CBXRCalc;
class CBXROutput;
struct PopReviseSettings;

// The population correction ("母集団代表値の補正"): WTP representative values found separately
// for classes of the population, combined into one value weighted by each class's frequency in a
// population statistic, with its approximate standard deviation and interval. The values are
// typed into the dialog (template 1228); no record is read, so an empty data set is accepted.
// UI thread. Texts are code page 932.

// The runner: the title, the dialog (Cancel leaves only the title), the sheet.
void CalcPopRevise(CBXRCalc &dataSet, CBXROutput &output);

// The figures of the sheet. F = sum f(i), M = sum f(i) w(i) / F, D = sqrt(sum (s(i) f(i))^2) / F
// over the classes the three lists hold (as many as the shortest).
struct PopReviseFigures
{
    double frequencyTotal = 0.0; // F
    double corrected = 0.0;      // M
    double deviation = 0.0;      // D; 0: no interval
};
PopReviseFigures ComputePopRevise(const std::vector<double> &frequencies,
                                  const std::vector<double> &wtpValues,
                                  const std::vector<double> &standardDeviations);

// The sheet of the settings after OK, from row 1.
void WritePopRevise(CBXROutput &output, const PopReviseSettings &settings);
