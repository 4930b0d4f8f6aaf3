#include "estimation/TurnbullEngine.h"

#include "common/AppServices.h"
#include "platform/core/FsPath.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Answers
{
    std::vector<std::uint32_t> kinds;
    std::vector<double> lower;
    std::vector<double> upper;

    void add(std::uint32_t kind, double low, double up, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            kinds.push_back(kind);
            lower.push_back(low);
            upper.push_back(up);
        }
    }
    int count() const { return static_cast<int>(kinds.size()); }
};

struct ReferenceCase
{
    std::string name;
    TurnbullSettings settings;
    std::vector<double> bids;
    Answers answers;
    int code = -1;
    int count = 0;
    int updates = 0;
    int flag = 0;
    double logLikelihood = 0.0;
    double aic = 0.0;
    double topAccepted = 0.0;
    double lowestRefused = 0.0;
    std::vector<double> bidList;
    std::vector<double> probabilities;
    double mean[3] = {};
    double sd[3] = {};
    TurnbullMedian median;
};

std::vector<double> readDoubles(std::istringstream &line)
{
    std::vector<double> values;
    double v = 0.0;
    while (line >> v)
        values.push_back(v);
    return values;
}

std::vector<ReferenceCase> readCases(const std::string &file)
{
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/estimation/" + file);
    std::vector<ReferenceCase> cases;
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream line(text);
        std::string key;
        line >> key;
        if (key == "case") {
            cases.emplace_back();
            line >> cases.back().name;
            continue;
        }
        ReferenceCase &c = cases.back();
        if (key == "settings") {
            line >> c.settings.iterationLimit >> c.settings.convergenceThreshold
                >> c.settings.mergeThreshold >> c.settings.pivotThreshold;
        } else if (key == "bids") {
            c.bids = readDoubles(line);
        } else if (key == "records") {
            int n = 0;
            line >> n;
            for (int i = 0; i < n && std::getline(in, text); ++i) {
                std::istringstream record(text);
                std::uint32_t kind = 0;
                double low = 0.0, up = 0.0;
                record >> kind >> low >> up;
                c.answers.add(kind, low, up);
            }
        } else if (key == "code") {
            line >> c.code;
        } else if (key == "count") {
            line >> c.count;
        } else if (key == "updates") {
            line >> c.updates;
        } else if (key == "flag") {
            line >> c.flag;
        } else if (key == "loglik") {
            line >> c.logLikelihood;
        } else if (key == "aic") {
            line >> c.aic;
        } else if (key == "d1") {
            line >> c.topAccepted;
        } else if (key == "d2") {
            line >> c.lowestRefused;
        } else if (key == "bidlist") {
            c.bidList = readDoubles(line);
        } else if (key == "prob") {
            c.probabilities = readDoubles(line);
        } else if (key.rfind("mean", 0) == 0) {
            const int mode = key[4] - '1';
            line >> c.mean[mode] >> c.sd[mode];
        } else if (key == "median") {
            line >> c.median.lower >> c.median.upper >> c.median.kind;
        }
    }
    return cases;
}

std::string readBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void expectRelative(double expected, double actual, double tolerance)
{
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::max(std::fabs(expected), 1e-300))
        << "expected " << expected << " actual " << actual;
}

int run(TurnbullEngine &engine, const TurnbullSettings &settings, const std::vector<double> &bids,
        const Answers &answers, int *used = nullptr)
{
    int count = answers.count();
    double logLikelihood = 0.0;
    double aic = 0.0;
    const int code = engine.TurnbullDoubleBounded(settings, bids, answers.kinds, answers.lower,
                                                  answers.upper, count, logLikelihood, aic);
    if (used != nullptr)
        *used = count;
    return code;
}

size_t countOf(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class TurnbullEngineTest : public ::testing::Test
{
protected:
    std::unique_ptr<TurnbullEngine> engine = std::make_unique<TurnbullEngine>();
};

// Interval masses, fit and the three means against the independent EM with a numerical Hessian.
TEST_F(TurnbullEngineTest, MatchesIndependentReference)
{
    const std::vector<ReferenceCase> cases = readCases("turnbull_cases.txt");
    ASSERT_EQ(cases.size(), 3u);
    for (const ReferenceCase &c : cases) {
        SCOPED_TRACE(c.name);
        int count = c.answers.count();
        double logLikelihood = 0.0;
        double aic = 0.0;
        ASSERT_EQ(engine->TurnbullDoubleBounded(c.settings, c.bids, c.answers.kinds,
                                                c.answers.lower, c.answers.upper, count,
                                                logLikelihood, aic),
                  c.code);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(engine->updateCount(), c.updates);
        expectRelative(c.logLikelihood, logLikelihood, 1e-9);
        expectRelative(c.aic, aic, 1e-9);
        EXPECT_EQ(engine->bounds().topAccepted, c.topAccepted);
        EXPECT_EQ(engine->bounds().lowestRefused, c.lowestRefused);
        EXPECT_EQ(engine->bounds().allRefused, c.flag);
        ASSERT_EQ(engine->bidCount(), static_cast<int>(c.bidList.size()));
        for (int k = 0; k < engine->bidCount(); ++k)
            EXPECT_EQ(engine->bid(k), c.bidList[static_cast<size_t>(k)]);
        for (int k = 1; k <= engine->bidCount(); ++k)
            expectRelative(c.probabilities[static_cast<size_t>(k) - 1], engine->probability(k),
                           1e-9);
        for (int mode = 1; mode <= 3; ++mode) {
            SCOPED_TRACE(mode);
            std::array<TurnbullConfidenceRow, 3> rows;
            TurnbullMedian median;
            double sd = 0.0;
            ASSERT_EQ(engine->EstimateDoubleBoundedMean(rows, median, sd, mode), TurnbullOk);
            expectRelative(c.mean[mode - 1], rows[0].mean, 1e-9);
            expectRelative(c.sd[mode - 1], sd, 1e-6);
            EXPECT_EQ(median.lower, c.median.lower);
            EXPECT_EQ(median.upper, c.median.upper);
            EXPECT_EQ(median.kind, c.median.kind);
            EXPECT_DOUBLE_EQ(rows[1].level, 95.0);
            EXPECT_DOUBLE_EQ(rows[1].lower, rows[1].mean - 1.95996 * sd);
            EXPECT_DOUBLE_EQ(rows[2].upper, rows[2].mean + 2.57583 * sd);
        }
    }
}

TEST_F(TurnbullEngineTest, TraceMatchesGoldenFile)
{
    const std::vector<ReferenceCase> cases = readCases("turnbull_golden_case.txt");
    ASSERT_EQ(cases.size(), 1u);
    const ReferenceCase &c = cases[0];
    ASSERT_EQ(run(*engine, c.settings, c.bids, c.answers), TurnbullOk);
    for (int mode = 1; mode <= 3; ++mode) {
        std::array<TurnbullConfidenceRow, 3> rows;
        TurnbullMedian median;
        double sd = 0.0;
        ASSERT_EQ(engine->EstimateDoubleBoundedMean(rows, median, sd, mode), TurnbullOk);
    }
    const std::string golden
        = readBytes(std::string(BXR_TEST_DATA_DIR) + "/estimation/turnbull_golden.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(engine->trace(), golden);

    // The bid 75 was offered to nobody: it is listed with the loaded bids only.
    EXPECT_EQ(countOf(engine->trace(), "75.000"), 1u);

    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("turnbull-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(writeTurnbullTrace(folder.string(), engine->trace()));
    ASSERT_TRUE(writeTurnbullTrace(folder.string(), engine->trace())); // replaces
    EXPECT_EQ(readBytes(folder / "turnbull.txt"), golden);
    EXPECT_FALSE(std::filesystem::exists(folder / "turnbull.txt.tmp"));
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(writeTurnbullTrace(folder.string(), engine->trace()));

    IsolatedProfile profile;
    ASSERT_TRUE(writeTurnbullProgressFile(engine->trace()));
    std::filesystem::path progress;
    ASSERT_TRUE(toFsPath(GetProgressFileFolder() + "/turnbull.txt", progress));
    EXPECT_EQ(progress.parent_path().parent_path(), profile.home() / "Bexoran");
    EXPECT_EQ(readBytes(progress), golden);
}

// Answers whose middle interval ends with no mass: p = (1/2, 0, 1/2) after the first update.
Answers emptyMiddleInterval()
{
    Answers a;
    a.add(TurnbullRefusedBoth, 100.0, 0.0, 10);
    a.add(TurnbullAcceptedBoth, 200.0, 0.0, 10);
    return a;
}

TEST_F(TurnbullEngineTest, FailureCodes)
{
    const std::vector<double> bids4 = {0.0, 100.0, 200.0, 300.0};
    const std::vector<double> bids5 = {0.0, 100.0, 200.0, 300.0, 400.0};
    std::vector<double> bids60(60);
    for (size_t i = 0; i < bids60.size(); ++i)
        bids60[i] = 10.0 * static_cast<double>(i);

    Answers mixed;
    mixed.add(TurnbullMixed, 100.0, 200.0, 5);
    mixed.add(TurnbullMixed, 200.0, 300.0, 5);
    Answers tooMany;
    tooMany.add(TurnbullMixed, 100.0, 200.0, TurnbullEngine::RecordCapacity + 1);
    Answers allAccepted; // every bid up to the second-highest accepted by all
    allAccepted.add(TurnbullAcceptedBoth, 100.0, 0.0, 3);
    allAccepted.add(TurnbullAcceptedBoth, 200.0, 0.0, 3);
    allAccepted.add(TurnbullMixed, 200.0, 300.0, 3);
    Answers allRefused; // every bid from the highest down to index 2 refused by all
    allRefused.add(TurnbullMixed, 100.0, 200.0, 3);
    allRefused.add(TurnbullRefusedBoth, 300.0, 0.0, 3);
    Answers separated; // accepted below, refused above: no bid is left between
    separated.add(TurnbullAcceptedBoth, 100.0, 0.0);
    separated.add(TurnbullAcceptedBoth, 200.0, 0.0);
    separated.add(TurnbullRefusedBoth, 300.0, 0.0);
    separated.add(TurnbullRefusedBoth, 400.0, 0.0);
    Answers sameBid; // mixed answers with both bids equal have no interval
    sameBid.add(TurnbullMixed, 100.0, 100.0, 2);
    sameBid.add(TurnbullMixed, 200.0, 200.0, 2);
    Answers thin; // the lone answer in (100, 200] loses its interval to the merge
    thin.add(TurnbullRefusedBoth, 100.0, 0.0, 10);
    thin.add(TurnbullMixed, 100.0, 200.0, 1);
    thin.add(TurnbullMixed, 200.0, 300.0, 10);
    thin.add(TurnbullAcceptedBoth, 300.0, 0.0, 10);
    Answers badKind;
    badKind.add(4, 100.0, 0.0);
    Answers reversed;
    reversed.add(TurnbullMixed, 200.0, 100.0);
    Answers upperOnAccepted;
    upperOnAccepted.add(TurnbullAcceptedBoth, 100.0, 200.0);
    Answers notFinite;
    notFinite.add(TurnbullRefusedBoth, std::nan(""), 0.0);

    TurnbullSettings defaults;
    TurnbullSettings noPivot = defaults;
    noPivot.pivotThreshold = 1e300;
    TurnbullSettings wideMerge = defaults;
    wideMerge.mergeThreshold = 0.1;

    struct Case
    {
        const char *name;
        TurnbullSettings settings;
        std::vector<double> bids;
        Answers answers;
        int code;
        bool traced;
    };
    const Case cases[] = {
        {"60 bids", defaults, bids60, mixed, TurnbullCapacityExceeded, false},
        {"16385 records", defaults, bids4, tooMany, TurnbullCapacityExceeded, false},
        {"first bid not 0", defaults, {10.0, 100.0, 200.0}, mixed, TurnbullBidListInvalid, false},
        {"duplicate bid",
         defaults,
         {0.0, 100.0, 100.0, 200.0},
         mixed,
         TurnbullBidListInvalid,
         false},
        {"descending bid",
         defaults,
         {0.0, 200.0, 100.0, 300.0},
         mixed,
         TurnbullBidListInvalid,
         false},
        {"unknown kind", defaults, bids4, badKind, TurnbullAnswerInvalid, false},
        {"lower above upper", defaults, bids4, reversed, TurnbullAnswerInvalid, false},
        {"upper value on accepted", defaults, bids4, upperOnAccepted, TurnbullAnswerInvalid, false},
        {"value not finite", defaults, bids4, notFinite, TurnbullAnswerInvalid, false},
        {"all accepted", defaults, bids4, allAccepted, TurnbullAllAccepted, true},
        {"all refused", defaults, bids4, allRefused, TurnbullAllRefused, true},
        {"no bid left between", defaults, bids5, separated, TurnbullTooFewBids, true},
        {"no record left", defaults, bids4, sameBid, TurnbullNoRecord, true},
        {"merge empties a range", wideMerge, bids4, thin, TurnbullMergeEmptiedRange, true},
        {"singular information", noPivot, bids4, thin, TurnbullInverseFailed, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int used = -5;
        EXPECT_EQ(run(*engine, c.settings, c.bids, c.answers, &used), c.code);
        EXPECT_EQ(!engine->trace().empty(), c.traced);
        std::array<TurnbullConfidenceRow, 3> rows;
        TurnbullMedian median;
        double sd = 0.0;
        EXPECT_EQ(engine->EstimateDoubleBoundedMean(rows, median, sd, 1), TurnbullNotEstimated);
    }
    EXPECT_NE(engine->trace().find("\r\n逆行列計算終了コード: 23\r\n"), std::string::npos);
}

TEST_F(TurnbullEngineTest, IterationLimitAllowsLimitPlusOneUpdates)
{
    const ReferenceCase c = readCases("turnbull_cases.txt").front();
    TurnbullSettings settings;
    settings.iterationLimit = 5;
    int used = 0;
    EXPECT_EQ(run(*engine, settings, c.bids, c.answers, &used), TurnbullIterationLimit);
    EXPECT_EQ(engine->updateCount(), 6);
    EXPECT_EQ(used, c.count);
    EXPECT_EQ(countOf(engine->trace(), "繰り返し回数"), 6u);
    EXPECT_NE(engine->trace().find("繰り返し回数    6 \r\n"), std::string::npos);

    settings.iterationLimit = 100;
    settings.convergenceThreshold = 0.0; // S < 0 never holds
    EXPECT_EQ(run(*engine, settings, c.bids, c.answers), TurnbullIterationLimit);
    EXPECT_EQ(engine->updateCount(), 101);
}

// A negative limit stops before the first update: no record was used, so the count passed in
// comes back, not the count of an earlier run.
TEST_F(TurnbullEngineTest, NoUpdateLeavesTheCountOfThisRun)
{
    const ReferenceCase c = readCases("turnbull_cases.txt").front();
    int used = 0;
    ASSERT_EQ(run(*engine, c.settings, c.bids, c.answers, &used), TurnbullOk);
    ASSERT_EQ(used, c.count);

    Answers few;
    few.add(TurnbullMixed, 100.0, 200.0, 3);
    few.add(TurnbullMixed, 200.0, 400.0, 4);
    TurnbullSettings settings;
    settings.iterationLimit = -1;
    EXPECT_EQ(run(*engine, settings, c.bids, few, &used), TurnbullIterationLimit);
    EXPECT_EQ(engine->updateCount(), 0);
    EXPECT_EQ(used, few.count());
}

TEST_F(TurnbullEngineTest, ShiftEqualToThresholdDoesNotConverge)
{
    const std::vector<double> bids = {0.0, 100.0, 200.0};
    const double third = 1.0 / 3.0;
    const double firstShift = (0.5 - third) * (0.5 - third) + (0.0 - third) * (0.0 - third)
                              + (0.5 - third) * (0.5 - third);
    struct Case
    {
        const char *name;
        double threshold;
        int updates;
    };
    const Case cases[] = {
        {"equal", firstShift, 2},
        {"just above", std::nextafter(firstShift, 1.0), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TurnbullSettings settings;
        settings.convergenceThreshold = c.threshold;
        settings.mergeThreshold = -1.0; // keep the empty interval
        settings.pivotThreshold = 0.0;
        (void)run(*engine, settings, bids, emptyMiddleInterval());
        EXPECT_EQ(engine->updateCount(), c.updates);
        EXPECT_EQ(engine->probability(2), 0.0);
    }
}

// The merged-away middle interval leaves F(1) = 1/2 and no width above the top bid: the upper
// mean has variance 0, and the median is exactly the remaining bid in every mode.
TEST_F(TurnbullEngineTest, MergedEmptyIntervalGivesHalfMedianAndZeroVariance)
{
    int used = 0;
    ASSERT_EQ(run(*engine, TurnbullSettings(), {0.0, 100.0, 200.0}, emptyMiddleInterval(), &used),
              TurnbullOk);
    EXPECT_EQ(used, 20);
    ASSERT_EQ(engine->bidCount(), 2);
    EXPECT_EQ(engine->bid(1), 200.0);
    EXPECT_EQ(engine->cumulative(1), 0.5);
    for (int mode = 1; mode <= 3; ++mode) {
        SCOPED_TRACE(mode);
        std::array<TurnbullConfidenceRow, 3> rows;
        TurnbullMedian median;
        double sd = -1.0;
        const int code = engine->EstimateDoubleBoundedMean(rows, median, sd, mode);
        EXPECT_EQ(code, mode == 2 ? TurnbullVarianceNotPositive : TurnbullOk);
        EXPECT_EQ(median.kind, 2);
        EXPECT_EQ(median.lower, 200.0);
        EXPECT_EQ(median.upper, 0.0);
    }
    EXPECT_NE(engine->trace().find("\r\n中央値は次の値:              200.000\r\n"),
              std::string::npos);
    EXPECT_NE(engine->trace().find("平均の漸近分散:           0.000\r\n"), std::string::npos);

    std::array<TurnbullConfidenceRow, 3> rows;
    TurnbullMedian median;
    double sd = 0.0;
    EXPECT_EQ(engine->EstimateDoubleBoundedMean(rows, median, sd, 0), TurnbullModeInvalid);
    EXPECT_EQ(engine->EstimateDoubleBoundedMean(rows, median, sd, 4), TurnbullModeInvalid);
}

TEST_F(TurnbullEngineTest, MergesHighestSmallIntervalFirst)
{
    const std::vector<ReferenceCase> cases = readCases("turnbull_cases.txt");
    const ReferenceCase &c = cases.back();
    ASSERT_EQ(c.name, "merge");
    ASSERT_EQ(run(*engine, c.settings, c.bids, c.answers), TurnbullOk);
    const std::string &trace = engine->trace();
    const size_t first = trace.find("合併後提示額\r\n");
    const size_t second = trace.find("合併後提示額\r\n", first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(trace.find("合併後提示額\r\n", second + 1), std::string::npos);
    // The first merge removes the bid 500 below the empty (500, 600], the second the bid 300.
    const std::string firstList = trace.substr(first, second - first);
    EXPECT_EQ(firstList.find("500.000"), std::string::npos);
    EXPECT_NE(firstList.find("300.000"), std::string::npos);
    EXPECT_EQ(trace.substr(second).find("300.000"), std::string::npos);
}

TEST_F(TurnbullEngineTest, EndsBecomeBoundsAndRecordsAreRewritten)
{
    Answers a;
    a.add(TurnbullAcceptedBoth, 100.0, 0.0, 2); // excluded: at the all-accepted bid
    a.add(TurnbullMixed, 100.0, 200.0, 4);      // becomes refused on 200
    a.add(TurnbullMixed, 200.0, 300.0, 4);
    a.add(TurnbullMixed, 300.0, 400.0, 3);     // becomes accepted on 300
    a.add(TurnbullRefusedBoth, 400.0, 0.0, 2); // excluded: at the all-refused bid
    a.add(TurnbullMixed, 100.0, 400.0, 1);     // excluded: spans both ends
    int used = 0;
    ASSERT_EQ(run(*engine, TurnbullSettings(), {0.0, 100.0, 200.0, 300.0, 400.0}, a, &used),
              TurnbullOk);
    EXPECT_EQ(used, 11);
    EXPECT_EQ(engine->bounds().topAccepted, 100.0);
    EXPECT_EQ(engine->bounds().lowestRefused, 400.0);
    EXPECT_EQ(engine->bounds().allRefused, 1);
    ASSERT_EQ(engine->bidCount(), 3);
    EXPECT_EQ(engine->bid(1), 200.0);
    EXPECT_EQ(engine->bid(2), 300.0);
    const TurnbullRecord &refused = engine->record(3);
    EXPECT_EQ(refused.kind, TurnbullRefusedBoth);
    EXPECT_EQ(refused.lower, 1);
    const TurnbullRecord &accepted = engine->record(11);
    EXPECT_EQ(accepted.kind, TurnbullAcceptedBoth);
    EXPECT_EQ(accepted.lower, 2);
    EXPECT_EQ(engine->record(1).excluded, -1);
    EXPECT_EQ(engine->record(14).excluded, -1);
    EXPECT_EQ(engine->record(16).excluded, -1);
    // The counts give the masses directly: 4 at or below 200, 4 in (200, 300], 3 above.
    EXPECT_NEAR(engine->probability(1), 4.0 / 11.0, 1e-12);
    EXPECT_NEAR(engine->probability(2), 4.0 / 11.0, 1e-12);
    EXPECT_NEAR(engine->probability(3), 3.0 / 11.0, 1e-12);

    std::array<TurnbullConfidenceRow, 3> rows;
    TurnbullMedian median;
    double sd = 0.0;
    ASSERT_EQ(engine->EstimateDoubleBoundedMean(rows, median, sd, 2), TurnbullOk);
    // w = (200 - 100, 300 - 200, 400 - 300); upper = B(1) + (1 - F(2)) w(3) + (1 - F(1)) w(2).
    EXPECT_NEAR(rows[0].mean, 200.0 + 3.0 / 11.0 * 100.0 + 7.0 / 11.0 * 100.0, 1e-9);
    EXPECT_EQ(median.lower, 200.0);
    EXPECT_EQ(median.upper, 300.0);
    EXPECT_EQ(median.kind, 0);
}

} // namespace
