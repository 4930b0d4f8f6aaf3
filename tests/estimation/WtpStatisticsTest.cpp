#include "estimation/WtpStatistics.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpBase.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

void expectRelative(double expected, double actual, double tolerance = 1e-12)
{
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::max(std::fabs(expected), 1e-300))
        << "expected " << expected << " actual " << actual;
}

// Against Python's statistics module on 25, 19 and 9 values with every trim percent.
TEST(WtpStatistics, MatchesPythonStatistics)
{
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/estimation/wtp_statistics.txt");
    ASSERT_TRUE(in.good());
    const double z = 1.95996;
    std::string text, name, key;
    std::vector<double> values;
    int checked = 0;
    while (std::getline(in, text)) {
        std::istringstream line(text);
        line >> key;
        if (key == "case") {
            line >> name;
        } else if (key == "values") {
            values.clear();
            double v = 0.0;
            while (line >> v)
                values.push_back(v);
        } else {
            int trim = 0, count = 0;
            double mean = 0, stdev = 0, pstdev = 0, se = 0, median = 0;
            line >> trim >> count >> mean >> stdev >> pstdev >> se >> median;
            SCOPED_TRACE(name + " trim " + std::to_string(trim));
            WtpStatistics s;
            ASSERT_EQ(computeWtpStatistics(values, trim, z, s), WtpStatisticsOk);
            EXPECT_EQ(s.count, count);
            expectRelative(mean, s.mean);
            expectRelative(stdev, s.unbiasedDeviation);
            expectRelative(pstdev, s.deviation);
            expectRelative(se, s.standardError);
            expectRelative(median, s.median);
            expectRelative(mean - z * se, s.lowerBound);
            expectRelative(mean + z * se, s.upperBound);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 9);
}

TEST(WtpStatistics, TrimsTheLargestValues)
{
    struct Case
    {
        const char *name;
        int count;
        int trim;
        int kept;
    };
    const Case cases[] = {
        {"5 % of 19 drops none", 19, 5, 19},  {"5 % of 20 drops one", 20, 5, 19},
        {"10 % of 9 drops none", 9, 10, 9},   {"10 % of 10 drops one", 10, 10, 9},
        {"10 % of 25 drops two", 25, 10, 23}, {"5 % of 25 drops one", 25, 5, 24},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> values;
        for (int i = 0; i < c.count; ++i)
            values.push_back((i * 7) % c.count); // every value once, shuffled
        const std::vector<double> kept = trimmedWtpValues(values, c.trim);
        ASSERT_EQ(static_cast<int>(kept.size()), c.kept);
        EXPECT_EQ(kept.front(), c.kept - 1.0);
        EXPECT_TRUE(std::is_sorted(kept.rbegin(), kept.rend()));
    }
    // Equal values keep their record order: -0.0 first, then 0.0.
    const std::vector<double> zeros = trimmedWtpValues({1.0, -0.0, 0.0}, 0);
    ASSERT_EQ(zeros.size(), 3u);
    EXPECT_TRUE(std::signbit(zeros[1]));
    EXPECT_FALSE(std::signbit(zeros[2]));
}

TEST(WtpStatistics, NoValueAndSingleValue)
{
    WtpStatistics s;
    s.mean = 3.0;
    EXPECT_EQ(computeWtpStatistics({}, 0, 1.95996, s), WtpStatisticsNoValue);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.mean, 0.0);
    EXPECT_EQ(computeWtpStatistics({NAN}, 0, 1.95996, s), WtpStatisticsNoValue);

    EXPECT_EQ(computeWtpStatistics({1250.0}, 0, 1.95996, s), WtpStatisticsSingleValue);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(s.mean, 1250.0);
    EXPECT_EQ(s.median, 1250.0);
    EXPECT_EQ(s.unbiasedDeviation, 0.0);
    EXPECT_EQ(s.standardError, 0.0);
    EXPECT_EQ(s.lowerBound, 0.0);
    EXPECT_EQ(s.upperBound, 0.0);
}

// Free answers with the don't-know, the no-answer and both note codes: only the amounts are
// summarised.
TEST(WtpStatistics, DataSetSkipsSpecialCodes)
{
    IsolatedProfile profile;
    FixedClock clock{2024, 2, 1, 9, 30, 15};
    CBXRCalc calc;
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpFree);
    calc.GetWtp()->SetDontKnowCode(99999.0);
    calc.GetWtp()->SetNoAnswerCode(99998.0);
    calc.GetWtp()->SetNoteCodeAt(0, 88888.0);
    calc.GetWtp()->SetNoteCodeAt(1, 88887.0);
    calc.RebuildWtpAnswerAttributes();
    const int answer = calc.FindWtpAnswerAttribute(1);
    const double values[]
        = {1000.0, 99998.0, 2000.0, 99999.0, 3000.0, 88888.0, -1.0, 88887.0, 500.5};
    calc.SetRecordCount(static_cast<int>(std::size(values)));
    for (int i = 0; i < calc.GetRecordCount(); ++i) {
        if (values[i] >= 0.0) // record 6 stays empty
            calc.SetInputValue(answer, i, values[i]);
    }
    WtpStatistics s;
    int decimals = -1;
    ASSERT_EQ(ComputeWtpStatistics(calc, 0, 1.95996, decimals, s), WtpStatisticsOk);
    EXPECT_EQ(decimals, 1);
    EXPECT_EQ(s.count, 4);
    // Python statistics on 1000, 2000, 3000, 500.5.
    expectRelative(1625.125, s.mean);
    expectRelative(1108.50878623792, s.unbiasedDeviation);
    expectRelative(959.9967692002926, s.deviation);
    expectRelative(1500.0, s.median);

    calc.SetRecordCount(0);
    EXPECT_EQ(ComputeWtpStatistics(calc, 0, 1.95996, decimals, s), WtpStatisticsNoValue);
    EXPECT_EQ(decimals, 0);
}

} // namespace
