#pragma once

#include "estimation/DichotomousRecords.h"

#include <string>
#include <vector>

class CBXRCalc;
class CBXROutput;
class LibraryDataMatrix;
struct WeibullEstimationParams;
struct WeibullSettings;

// The Weibull model of dichotomous-choice answers: the probability that a respondent's WTP
// exceeds bid x is exp(-exp((ln x - m) / sigma)), with m the constant (plus the attributes'
// terms in regression on attributes). WTP estimation (flag 1) fits sigma and the constant and
// takes the mean, median and truncated mean of the fitted curve; regression on attributes (flag
// 0) adds the chosen attributes. The fit runs in the first Weibull library (technique 0, the
// definition formula) or the second (technique 1, the linearised function), progress file
// "weibull.txt"; the means in the Weibull-mean library. The data set is never changed. Bids are
// in the data set's amount unit; texts are code page 932.

// The runner of the commands "ワイブル回帰" (flag 1 WTP estimation, flag 0 regression) and of
// the result report (flag 1), as RunLogistic: titles "支払意思額推定-ワイブル回帰" and
// "属性との回帰-ワイブル回帰", dialogs 1294 and 1293; mode 1 of flag 1 estimates with
// SetWeibullDefaults and opens the dialog only when that fails. Returns 1 when an estimation
// was written, with the mean in out[0] (flag 1, out given; out[1] is never written); else 0.
int RunWeibull(CBXRCalc &calc, CBXROutput &output, int flag, int mode, double *out);

// One estimation and its sheet. WTP estimation (flag 1) reads `params` (required); regression
// (flag 0) reads `settings` (required): technique, initial values, iteration limit, sigma squared
// flag, constant flag, the chosen attributes with their standardise flags and initial values.
// Records are those usable for the bids, the responses and the chosen attributes; one whose bid
// is negative (a missing amount) is left out. False, with nothing written and the user told why:
// data that are not dichotomous choice ("推定に使用できるデータが１件も存在しません。"), more
// than 21 chosen attributes ("選択可能な属性は%d種類までです。"), a bid of 0 in a record (the model
// takes the logarithm of every bid), a standardised attribute whose values are all equal, the
// gateway's boxes, a fit status other than 0, or a mean status other than 0 (their boxes). In
// WTP estimation the mean is stored in out[0] when out is given.
[[nodiscard]] bool EstimateWeibull(const WeibullEstimationParams *params,
                                   const WeibullSettings *settings, const CBXRCalc &calc,
                                   CBXROutput &output, int flag, double *out);

// 0 "定義式利用", 1 "線形化関数利用"; empty for any other technique.
std::string GetWeibullTechniqueName(int technique);

// What one Weibull fit works on: the settings of the run, the attribute list (question-1 bid and
// response, for double-bounded data those of question 2, then the chosen attributes) with a
// standardise flag per entry, and the value arrays of the usable records.
struct WeibullData
{
    int flag = 1;
    bool doubleBounded = false;
    int technique = 1;
    double sigmaInitialValue = 0.0;
    double constantInitialValue = 0.0;
    int iterationLimit = 0;
    int sigmaSquaredFlag = 0;
    int constantFlag = 1;
    double lowerCut = 0.0;
    double upperCut = 0.0;
    int simpsonIntervals = 0;
    std::vector<double> attributeInitialValues; // one per chosen attribute
    std::vector<int> attributes;
    std::vector<int> flags;
    std::vector<std::vector<double>> values;

    int records() const { return values.empty() ? 0 : static_cast<int>(values[0].size()); }
    int explanatoryOffset() const { return doubleBounded ? 4 : 2; }
    int explanatoryCount() const
    {
        return static_cast<int>(attributes.size()) - explanatoryOffset();
    }
    // Sigma, the chosen attributes and the constant when there is one.
    int parameterCount() const { return 1 + explanatoryCount() + (constantFlag != 0 ? 1 : 0); }
};

// Fills cell 0 (n) and rows 1 to n: single-bounded column 2 the bid, 3 0.0, 4 1.0 when
// accepted, 5 1.0 when refused, 6 0.0; double-bounded column 2 the second bid (yes-yes, no-no)
// or the lower bid (mixed), 3 the higher bid (mixed), 4 1.0 for yes-yes, 5 for no-no, 6 for a
// mixed pair; the chosen attributes from column 7.
void FillWeibullDataMatrix(const CBXRCalc &calc, const WeibullData &data,
                           LibraryDataMatrix &matrix);

// The arrays of one fit: initial values and options of 41 cells, results of 201, mean request of
// 6 and mean results of 6 (results and mean results zeroed).
struct WeibullArrays : DichotomousFitArrays
{
    WeibullArrays()
        : DichotomousFitArrays(6)
    {}
};

// Fills the matrix, the initial values (sigma, the constant or 0, the attributes) and the options,
// calls the library of the technique and, in WTP estimation, the mean library with the model's
// sigma (the estimate squared when sigma is entered squared) and the constant. False when the
// gateway failed or a status was refused (the user has been told).
[[nodiscard]] bool FitWeibullModel(const CBXRCalc &calc, const WeibullData &data,
                                   LibraryDataMatrix &matrix, WeibullArrays &arrays);

// Status of the fit (results cell 0): true for 0, otherwise its box and false.
bool ShowWeibullFitStatus(int status);
// Status of the mean (mean results cell 0): true only for 0, otherwise its box and false.
bool ShowWeibullWtpStatus(int status);
