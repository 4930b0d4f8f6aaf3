#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Turnbull self-consistency (expectation-maximisation) estimate for double-bounded
// dichotomous-choice answers (Turnbull 1976, "The empirical distribution function with arbitrarily
// grouped, censored and truncated data"): bids offered to nobody and the all-accepted and
// all-refused ends are dropped, the interval masses iterated to a fixed point, negligible intervals
// merged away, and the observed information of the cumulative distribution inverted for the
// asymptotic variances of the lower, upper and middle means.

// Tuning values of the data set (profile section "Calc").
struct TurnbullSettings
{
    int iterationLimit = 100;            // "TnblIteration"
    double convergenceThreshold = 1e-10; // "TnblEps"
    double mergeThreshold = 1e-4;        // "TnblEps2"
    double pivotThreshold = 1e-10;       // "TnblEpsInv"
};

// Answer kinds of one respondent.
enum TurnbullAnswerKind : std::uint32_t {
    TurnbullAcceptedBoth = 1, // WTP above the lower value (the second bid); upper value 0
    TurnbullRefusedBoth = 2,  // WTP at most the lower value (the second bid); upper value 0
    TurnbullMixed = 3,        // WTP above the lower value and at most the upper value
};

// Result codes of the engine and of the mean step.
enum TurnbullCode : int {
    TurnbullOk = 0,
    TurnbullCapacityExceeded = 10, // 60 or more bids, or more than 16384 records
    TurnbullAllAccepted = 11,      // every bid up to the second-highest was accepted by all
    TurnbullAllRefused = 12,       // every bid from the highest down to index 2 was refused by all
    TurnbullBidListInvalid = 13,   // first bid not 0, bids not strictly ascending or not finite
    TurnbullAnswerInvalid = 14,    // unknown kind, a value not finite, a mixed answer's lower
                                   // value above its upper, an upper value other than 0 for
                                   // kinds 1 and 2, a negative count or lists shorter than it
    TurnbullTooFewBids = 15,       // fewer than two bids left after dropping
    TurnbullNoRecord = 20,         // every record was left out (ends, equal bids of a mixed answer)
    TurnbullIterationLimit = 21,   // not converged after iteration limit + 1 updates
    TurnbullMergeEmptiedRange = 22, // merging left a record with no interval
    TurnbullInverseFailed = 23,     // singular information matrix
    TurnbullVarianceNotPositive = 24,
    TurnbullLikelihoodNotPositive = 25, // a record's likelihood term is zero or negative
    TurnbullNotEstimated = 26,          // mean step without a successful engine run
    TurnbullModeInvalid = 27,           // mean mode outside 1 .. 3
};

struct TurnbullRecord
{
    int kind = 0;
    int lower = 0;    // bid index
    int upper = 0;    // bid index
    int excluded = 0; // 0 used, -1 excluded
};

struct TurnbullBounds
{
    double bottom = 0.0;
    double topAccepted = 0.0;   // highest bid accepted by everyone who saw it (0 when none)
    double lowestRefused = 0.0; // lowest bid refused by everyone who saw it
    int allRefused = 0;         // 1 when such a refused bid was found
};

struct TurnbullConfidenceRow
{
    double level = 0.0; // percent: 90, 95, 99
    double mean = 0.0;
    double lower = 0.0;
    double upper = 0.0;
};

struct TurnbullMedian
{
    double lower = 0.0;
    double upper = 0.0;
    int kind = 0; // 0 interval, 1 at least the lower end, 2 exactly the lower end
};

// One run: TurnbullDoubleBounded, then EstimateDoubleBoundedMean for each wanted mean. The working
// tables have fixed capacities allocated with the object; nothing is allocated while iterating.
// Every stage is written to the trace, code-page-932 text with CR LF line ends, meant for the
// progress file "turnbull.txt" (see writeTurnbullTrace); lines written before a failure stay in it.
class TurnbullEngine
{
public:
    static constexpr int BidCapacity = 60;
    static constexpr int RecordCapacity = 16384;

    TurnbullEngine();

    // bids: ascending, unique, first element 0.0. kinds, lowerValues, upperValues: one entry per
    // respondent (at least count entries). count: respondents in; records used by the last update
    // out (left as it came in when no update ran). Returns a TurnbullCode; on success
    // logLikelihood and aic hold the fit. Clears the trace first. Codes 10, 13 and 14 write no
    // trace line.
    [[nodiscard]] int TurnbullDoubleBounded(const TurnbullSettings &settings,
                                            const std::vector<double> &bids,
                                            const std::vector<std::uint32_t> &kinds,
                                            const std::vector<double> &lowerValues,
                                            const std::vector<double> &upperValues, int &count,
                                            double &logLikelihood, double &aic);

    // mode 1 lower, 2 upper, 3 middle mean. Fills the 90, 95 and 99 percent rows, the median and
    // the standard deviation of the mean. Returns TurnbullOk, TurnbullVarianceNotPositive (the
    // median is still filled), TurnbullNotEstimated or TurnbullModeInvalid.
    [[nodiscard]] int EstimateDoubleBoundedMean(std::array<TurnbullConfidenceRow, 3> &rows,
                                                TurnbullMedian &median, double &standardDeviation,
                                                int mode);

    const std::string &trace() const { return m_trace; }

    // Read access to the state after a run, for the report and tests.
    int bidCount() const { return m_bidCount; }
    double bid(int index) const { return m_bids[static_cast<size_t>(index)]; }
    double probability(int interval) const { return m_p[static_cast<size_t>(interval)]; }
    double cumulative(int index) const { return m_cumulative[static_cast<size_t>(index)]; }
    double covariance(int i, int j) const { return m_matrix[index(i, j)]; }
    const TurnbullBounds &bounds() const { return m_bounds; }
    int updateCount() const { return m_updates; }
    const TurnbullRecord &record(int number) const
    {
        return m_records[static_cast<size_t>(number)];
    }

private:
    static size_t index(int i, int j)
    {
        return static_cast<size_t>(i) * BidCapacity + static_cast<size_t>(j);
    }

    void TurnbullCountAnswers();
    [[nodiscard]] int TurnbullDropBids();
    [[nodiscard]] int TurnbullIterate();
    [[nodiscard]] int TurnbullUpdate();
    bool TurnbullConverged();
    [[nodiscard]] int TurnbullMergeSmallIntervals();
    void TurnbullMergeInterval(int k);
    [[nodiscard]] int TurnbullLikelihood();
    int InvertMatrixGaussJordan();

    void traceText(const char *text);
    void traceNumber(const char *format, double value);
    void traceInt(const char *format, int value);
    void traceKeptBids(const std::array<int, BidCapacity> &newIndex);

    TurnbullSettings m_settings;
    int m_bidCount = 0;
    int m_recordCount = 0;
    int m_updates = 0;
    int m_usedCount = 0;
    bool m_estimated = false;
    double m_logLikelihood = 0.0;
    std::array<double, BidCapacity> m_bids{};
    std::array<double, BidCapacity + 1> m_p{};
    std::array<double, BidCapacity + 1> m_previous{};
    std::array<double, BidCapacity + 1> m_accumulated{};
    std::array<double, BidCapacity> m_cumulative{};
    std::array<int, BidCapacity> m_accepted{};
    std::array<int, BidCapacity> m_refused{};
    TurnbullBounds m_bounds;
    std::vector<TurnbullRecord> m_records; // 1-based, RecordCapacity + 1 slots
    std::vector<double> m_lowerValues;     // 1-based, as loaded
    std::vector<double> m_upperValues;
    std::vector<double> m_matrix;    // BidCapacity x BidCapacity
    std::vector<double> m_augmented; // BidCapacity x 2 BidCapacity
    std::string m_trace;
};

// Writes the trace bytes as "turnbull.txt" in folder (code page 932, '/' separated), replacing the
// file through a temporary file in the same folder. Returns false when it cannot be written.
[[nodiscard]] bool writeTurnbullTrace(const std::string &folder, const std::string &trace);

// writeTurnbullTrace into the progress-file folder (GetProgressFileFolder).
[[nodiscard]] bool writeTurnbullProgressFile(const std::string &trace);
