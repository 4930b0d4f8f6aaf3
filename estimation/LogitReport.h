#pragma once

#include <string>
#include <vector>

class CBXRCalc;
class CBXROutput;
struct LogitData;
struct LogitSettings;

// The result sheet of a logit-model fit that succeeded ("** ロジットモデル **"): the statistics
// and sample correlations of the terms, the initial values, the model summary and the
// coefficients. initial and results are the fit's arrays (estimates from results cell 8 in the
// order A variables, B variables, pairs, constant). On the sheet the first bid is named "提示額"
// only for double-bounded data, and a pair shows its two names joined by a tab. The output owns
// what is appended; texts are code page 932.
void WriteLogitReport(const CBXRCalc &calc, CBXROutput &output, const LogitSettings &settings,
                      const LogitData &data, const std::vector<double> &initial,
                      const std::vector<double> &results);

// The statistics of the three groups (heading and, when the group has variables, its tables) and
// the correlations of the terms; row is the heading's row on entry and the row after on return.
void WriteLogitVariableStats(const CBXRCalc &calc, CBXROutput &output, const LogitData &data,
                             int &row);
// One group table at (2, row) of the named arrays, each with its standardise flag; row advances
// by 7.
void WriteLogitTermGroupStats(CBXROutput &output, int &row, const std::vector<std::string> &names,
                              const std::vector<const std::vector<double> *> &values,
                              const std::vector<int> &flags);
// The sample correlations of the terms (a pair as the differences of its sides); row advances
// to the table's last line.
void WriteLogitCorrelations(const CBXRCalc &calc, CBXROutput &output, const LogitData &data,
                            int &row);
