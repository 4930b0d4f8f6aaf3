#pragma once

#include "estimation/DichotomousRecords.h"

#include <string>
#include <vector>

class CBXRCalc;
class CBXROutput;
class LibraryDataMatrix;
struct LogisticEstimationParams;

// The logistic model of dichotomous-choice answers, in two uses: WTP estimation (flag 1: the
// probability of accepting a bid is a logistic function of the bid, and the mean, median and
// truncated mean WTP follow from the fitted curve) and regression on attributes (flag 0: the
// chosen attributes enter as explanatory variables). The fit runs in the logit library
// ("logistic.txt"), the means in the logistic-mean library. The data set is never changed:
// standardising works on the collected copies. Bids are in the data set's amount unit; texts are
// code page 932.

// The runner of the commands "ロジスティック回帰" (flag 1 WTP estimation, flag 0 regression on
// attributes) and of the result report (flag 1). A data set without records gets the information
// box and 0. Flag 0 titles the output "属性との回帰-ロジスティック回帰" and runs the regression
// dialog (template 1269) in every mode. Flag 1 titles it "支払意思額推定-ロジスティック回帰";
// mode 1 estimates with SetLogisticDefaults and opens the WTP dialog (template 1201) only when
// that fails, modes 0 and 2 run the dialog. The dialogs' OK estimates and closes only on
// success. Returns 1 when an estimation was written with a finite mean, which then lies in
// out[0] (flag 1, out given; out[1] is never written); 0 otherwise, also when the sheet of an
// infinite mean was written, so that nothing infinite travels on.
int RunLogistic(CBXRCalc &calc, CBXROutput &output, int flag, int mode, double *out);

// How an estimation ended.
enum class LogisticOutcome {
    Failed,       // nothing written; the user has been told why
    Written,      // the sheet was written
    InfiniteMean, // WTP sheet written, but the untruncated mean is infinite (mean status 1, 2)
};

// One estimation on the record and its sheet. The model is single-bounded (S) when the data are
// or the record's single-bounded flag is set, else double-bounded (D). Records are those usable
// for the bids, the responses and the chosen attributes; one whose bid is negative (a missing
// amount) is left out. Failed, with nothing written and the user told why: data that are not
// dichotomous choice ("推定に使用できるデータが１件も存在しません。"), more chosen attributes
// than the matrix takes (25 for S, 23 for D: "選択可能な属性は%d種類までです。"), S on more
// than 10000 double-bounded records, a bid of 0 where the log form takes its logarithm, a
// standardised attribute whose values are all equal, the gateway's boxes, a fit status other than
// 0, or a mean status other than 0, 1 and 2 (their boxes). In WTP estimation a finite mean is
// stored in out[0] when out is given.
LogisticOutcome EstimateLogisticRun(int flag, const CBXRCalc &calc, CBXROutput &output,
                                    const LogisticEstimationParams &params, double *out);
// EstimateLogisticRun that did not fail.
[[nodiscard]] bool EstimateLogistic(int flag, const CBXRCalc &calc, CBXROutput &output,
                                    const LogisticEstimationParams &params, double *out);

// The records of one estimation: the attribute list (question-1 bid and response, for
// double-bounded data those of question 2, then the explanatory attributes), a standardise flag
// per entry, and the value arrays of the usable records.
struct LogisticData
{
    int flag = 1;              // 1 WTP estimation, 0 regression on attributes
    bool singleModel = true;   // model S
    bool doubleBounded = false; // the data set's format is double-bounded
    bool logBids = false;      // bids enter as their natural logarithm (WTP estimation only)
    std::vector<int> attributes;
    std::vector<int> flags;
    std::vector<std::vector<double>> values;
    int bidEntry = -1; // explanatory entry (index into attributes) of the question-1 bid, or -1

    int records() const { return values.empty() ? 0 : static_cast<int>(values[0].size()); }
    // The first explanatory entry: 2, or 4 for double-bounded data.
    int explanatoryOffset() const { return doubleBounded ? 4 : 2; }
    // Data-matrix rows: two per record for S on double-bounded data.
    int rows() const { return singleModel && doubleBounded ? 2 * records() : records(); }
};

// Whether a bid the model takes the logarithm of is 0 or less (the bids written as bids: column
// 3 of S in WTP estimation, columns 3 and 4 of D).
bool HasBidNotPositiveForLog(const CBXRCalc &calc, const LogisticData &data);

// Replaces every value of each flagged array by (x - mean) / deviation (divisor n), as
// StandardizeChosenVariables does, refusing an array whose values are all equal (its warning,
// false, nothing changed).
[[nodiscard]] bool StandardizeSelectedValues(const CBXRCalc &calc, LogisticData &data);

// Fills cell 0 and rows 1 to data.rows() of the matrix. Model D, one row per record: column 2 the
// answer pair (1.0 yes-yes, 2.0 no-no, 3.0 mixed, 0.0 else), 3 the second bid (yes-yes, no-no) or
// the lower bid (mixed), 4 the higher bid (mixed), from 5 the explanatory attributes. Model S:
// column 2 1.0 accepted, 2.0 refused, 0.0 else; column 3 the bid (WTP estimation) or the
// explanatory attributes (regression); on double-bounded data two rows per record, the second
// with the second answer and, wherever the bid stands, the second bid. With logBids every bid
// column holds the logarithm. The matrix must be able to take the rows and columns.
void PrepareLogisticData(const CBXRCalc &calc, const LogisticData &data,
                         LibraryDataMatrix &matrix);

// The fit (and, in WTP estimation, the mean) of one estimation, with the arrays of the libraries'
// contracts: initial values and options of 41 cells, results of 201, mean request of 6 and mean
// results of 4 (results and mean results zeroed by the caller). names are the parameters in the
// fit's order. False when the gateway failed or a status was refused (the user has been told).
struct LogisticArrays : DichotomousFitArrays
{
    LogisticArrays()
        : DichotomousFitArrays(4)
    {}
};
[[nodiscard]] bool FitLogisticModel(int flag, const LogisticEstimationParams &params,
                                    const std::vector<std::string> &names,
                                    const LibraryDataMatrix &matrix, LogisticArrays &arrays);

// Status of the fit (results cell 0): true for 0, otherwise its box and false.
bool ShowLogisticFitStatus(int status);
// Status of the mean (mean results cell 0): 0, 1 and 2 pass silently (1 and 2: the untruncated
// mean is infinite); any other its box and false.
bool ShowLogisticMeanStatus(int status);
