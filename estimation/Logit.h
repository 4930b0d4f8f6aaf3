#pragma once

#include <string>
#include <vector>

class CBXRCalc;
class CBXROutput;
class LibraryDataMatrix;
struct LogitSettings;

// The two-choice logit model ("ロジットモデル") of dichotomous-choice answers: the utility of
// accepting (term A) and of refusing (term B) are built from attributes, and a common variable
// pairs one attribute of each term, entering as their difference with one coefficient. A
// double-bounded record gives two observations, the first answer at the first bid and the second
// answer at the second bid. The fit runs in the logit library (progress file "logit.txt"). The
// data set is never changed; texts are code page 932.

// The runner of the output view: a data set without records gets the information box; otherwise
// the output is titled "ロジットモデル" and the logit dialog (template 1282) runs, its OK
// estimating with EstimateLogit and staying open while that fails.
void CalcLogit(CBXRCalc &calc, CBXROutput &output);

// One estimation on the dialog's record and its sheet. Records are those usable for the
// responses and every term; when the first bid is a term of double-bounded data, also for the
// second bid, and one whose bid is negative (a missing amount) is left out. True when the sheet
// was written. False, with nothing written and the user told why: data that are not dichotomous
// choice ("推定に使用できるデータが１件も存在しません。"), more than 25 terms
// ("選択可能な属性は各効用項の合計で%d種類までです。"), more than 10000 double-bounded records,
// a standardised variable whose values are all equal, the gateway's boxes or a fit status other
// than 0 (ShowKernelError).
[[nodiscard]] bool EstimateLogit(const CBXRCalc &calc, const LogitSettings &settings,
                                 CBXROutput &output);

// The records of one estimation. The attribute list holds the response of question 1 (and of
// question 2 for double-bounded data), the term-A variables, the term-B variables, the A side
// and the B side of each common pair, and last, when the first bid is a term of double-bounded
// data, the second bid; flags and values are parallel to it (values standardised where flagged).
struct LogitData
{
    bool doubleBounded = false;
    std::vector<int> attributes;
    std::vector<int> flags;
    std::vector<std::vector<double>> values;
    int termACount = 0;
    int termBCount = 0;
    int pairCount = 0;
    int firstBid = -1;       // the question-1 bid attribute
    int secondBidEntry = -1; // entry of the second bid, or -1 when not in use
    // The second bids standardised with their own mean and deviation (empty unless a flagged
    // appearance of the first bid needs them).
    std::vector<double> standardizedSecondBids;

    int records() const { return values.empty() ? 0 : static_cast<int>(values[0].size()); }
    int terms() const { return termACount + termBCount + pairCount; }
    // Entry of the first term: after the responses.
    int firstTermEntry() const { return doubleBounded ? 2 : 1; }
    // Entry of term t (A variables, B variables, then pairs; a pair's A side).
    int termEntry(int t) const
    {
        const int ab = termACount + termBCount;
        return firstTermEntry() + (t < ab ? t : ab + 2 * (t - ab));
    }
    bool isPair(int t) const { return t >= termACount + termBCount; }
    // The value of term t in record i: a pair's A side minus its B side; in the second row of a
    // double-bounded record the first bid replaced by the second bid, standardised as that
    // appearance of the bid is.
    double termValue(int t, int i, bool secondRow) const;
};

// Fills cell 0 (n, or 2n for double-bounded data) and the rows: column 1 the running row
// number, 2 the answer coded 1.0 accepted, 2.0 refused, 0.0 otherwise, then one column per term.
// Double-bounded record i takes rows 2i + 1 (first answer) and 2i + 2 (second answer, second
// bid).
void FillLogitDataMatrix(const CBXRCalc &calc, const LogitData &data, LibraryDataMatrix &matrix);

// The name block from the parameter names and the logit library's call with "logit.txt";
// initial values and options of 41 cells, results of 201 (zeroed). True when the call was made
// and its status (results cell 0) passed ShowKernelError.
[[nodiscard]] bool CallLogitKernel(const std::vector<std::string> &names,
                                   const LibraryDataMatrix &matrix,
                                   const std::vector<double> &initial,
                                   const std::vector<double> &options,
                                   std::vector<double> &results);

// True for status 0; otherwise the status text of the maximum-likelihood fits in a warning box
// and false.
bool ShowKernelError(int status);
