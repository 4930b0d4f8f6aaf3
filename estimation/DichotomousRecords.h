#pragma once

#include <cstddef>
#include <vector>

class CBXRCalc;

// What the dichotomous-choice fits (logistic, Weibull, logit model) share about the records
// they collect: the answer pair of a double-bounded record, records without a usable bid, and
// the refusals that keep a fit within its data matrix. Bids are in the data set's amount unit.

// Whether the data set is single- or double-bounded with its bid and response attributes.
bool IsDichotomousChoice(const CBXRCalc &calc);

// The two answers of a double-bounded record: accepted twice, refused twice, one of each, or
// anything else (an answer that is neither acceptance nor refusal of its question).
enum class AnswerPair { Other, YesYes, NoNo, Mixed };

AnswerPair ClassifyAnswerPair(const CBXRCalc &calc, double firstResponse, double secondResponse);

// The bid a double-bounded record enters a fit with: the second bid for YesYes and NoNo, the
// lower of the two bids for Mixed (lower) and the higher (upper, 0 otherwise); 0 for Other.
struct PairBids
{
    double lower = 0.0;
    double upper = 0.0;
};
PairBids PairBidsOf(AnswerPair pair, double firstBid, double secondBid);

// Removes, from every array of `values` (parallel arrays, one element per record), the records
// whose value in one of the `bidEntries` arrays is negative: the -1 of a missing amount is an
// item code of the second-bid attribute, not a bid. Returns the number of records left.
int DropRecordsWithoutBid(std::vector<std::vector<double>> &values,
                          const std::vector<std::size_t> &bidEntries);

// Whether a record enters a fit with a bid of 0 or less. values are parallel arrays of the
// question-1 bid and response and, for double-bounded data, the question-2 bid and response
// (entries 0 to 3). byAnswerPair: the bids a double-bounded record enters with (PairBidsOf);
// otherwise every bid of every record.
bool HasBidNotPositive(const CBXRCalc &calc, const std::vector<std::vector<double>> &values,
                       bool doubleBounded, bool byAnswerPair);

// The warning "0以下の提示額を含むデータは推定できません。" of a fit that takes the logarithm
// of a bid of 0 (or less).
void ShowBidNotPositive();

// Double-bounded data fitted with two rows per record fill 2n rows of the data matrix: more
// than 10000 records show the warning
// "二段階二肢選択式データの場合、10,000件を超えるデータは推定できません" and give false.
constexpr int DoubleBoundedRecordLimit = 10000;
[[nodiscard]] bool CheckDoubleBoundedRecordLimit(int records);

// The arrays of one maximum-likelihood fit and of the mean of the fitted curve: initial values
// and options of 41 cells, results of 201, the mean request of 6 and the mean results of
// `meanCells` (4 for the logistic mean, 6 for the Weibull mean); all zeroed.
struct DichotomousFitArrays
{
    explicit DichotomousFitArrays(std::size_t meanCells)
        : meanResults(meanCells, 0.0)
    {}

    std::vector<double> initial = std::vector<double>(41, 0.0);
    std::vector<double> options = std::vector<double>(41, 0.0);
    std::vector<double> results = std::vector<double>(201, 0.0);
    std::vector<double> meanRequest = std::vector<double>(6, 0.0);
    std::vector<double> meanResults;
};
