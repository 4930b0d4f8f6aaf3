#pragma once

#include <vector>

class CBXRCalc;
class CBXROutput;
struct LogisticEstimationParams;

// The result sheets of a logistic fit that succeeded. They append cells (and the WTP sheet its
// acceptance-curve graph) to the output, which owns them; texts are code page 932. results are
// the logit library's 201 cells (3 log-likelihood, 4 AIC, for model S 5 hit rate, 6 and 7 the
// likelihood-ratio indices, estimates from 8, then t values, then p values); rows is N, the data
// rows of the fit; format the data set's answer format (2 single-, 3 double-bounded).

// WTP estimation: the initial values, the fit, the bid parameter and the constant, the mean,
// truncated mean and median of the mean results (1 mean, 2 median, 3 truncated mean), the cuts
// and the notes, then the graph over 0 to GetLastBid. With infiniteMean the mean row shows "∞"
// and the truncated mean its number.
void WriteLogisticWtpReport(const CBXRCalc &calc, CBXROutput &output,
                            const LogisticEstimationParams &params,
                            const std::vector<double> &results,
                            const std::vector<double> &meanResults, int rows, bool singleModel,
                            int format, bool infiniteMean);

// Regression on attributes: the bid scale (model D), the explanatory statistics, the initial
// values, the fit and the coefficients. attributes, values and flags are the fit's attribute
// list (bids and responses, then the explanatory attributes), its value arrays after
// standardising and their standardise flags.
void WriteLogisticRegressionReport(bool singleModel, const CBXRCalc &calc, CBXROutput &output,
                                   const LogisticEstimationParams &params,
                                   const std::vector<double> &results, int rows,
                                   const std::vector<int> &attributes,
                                   const std::vector<std::vector<double>> &values,
                                   const std::vector<int> &flags, int format);
