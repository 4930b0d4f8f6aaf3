#include "estimation/TurnbullSingle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Counts
{
    double bid;
    int presented;
    int accepted;
};

std::vector<SHOWPRICEACCEPT> tableOf(const std::vector<Counts> &counts)
{
    std::vector<SHOWPRICEACCEPT> table;
    for (const Counts &c : counts) {
        for (int i = 0; i < c.presented; ++i)
            addBidAnswer(table, c.bid, i < c.accepted);
    }
    finishBidAcceptanceTable(table);
    return table;
}

void expectRelative(double expected, double actual, double tolerance = 1e-12)
{
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::max(std::fabs(expected), 1e-300))
        << "expected " << expected << " actual " << actual;
}

TEST(TurnbullSingle, TableKeepsBidsAscendingAndCountsAnswers)
{
    std::vector<SHOWPRICEACCEPT> table;
    addBidAnswer(table, 300.0, true);
    addBidAnswer(table, 100.0, false);
    addBidAnswer(table, 300.0, false);
    addBidAnswer(table, 200.0, true);
    addBidAnswer(table, 100.0, true);
    addBidAnswer(table, 400.0, false);
    finishBidAcceptanceTable(table);
    ASSERT_EQ(table.size(), 4u);
    const Counts expected[] = {{100.0, 2, 1}, {200.0, 1, 1}, {300.0, 2, 1}, {400.0, 1, 0}};
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i].bid, expected[i].bid);
        EXPECT_EQ(table[i].presented, expected[i].presented);
        EXPECT_EQ(table[i].accepted, expected[i].accepted);
    }
    EXPECT_EQ(table[0].rate, 0.5);
    EXPECT_EQ(table[0].variance, 0.125);
    EXPECT_EQ(table[3].variance, 0.0);
}

TEST(TurnbullSingle, PoolsUntilRatesFallStrictly)
{
    struct Case
    {
        const char *name;
        std::vector<Counts> raw;
        std::vector<Counts> pooled;
    };
    const Case cases[] = {
        {"falling rates stay",
         {{100, 10, 8}, {200, 10, 5}, {300, 10, 1}},
         {{100, 10, 8}, {200, 10, 5}, {300, 10, 1}}},
        {"equal rates pool into the higher bid",
         {{100, 10, 8}, {200, 10, 5}, {300, 20, 10}},
         {{100, 10, 8}, {300, 30, 15}}},
        {"0.8 0.6 0.7 0.3",
         {{100, 10, 8}, {200, 10, 6}, {300, 10, 7}, {400, 10, 3}},
         {{100, 10, 8}, {300, 20, 13}, {400, 10, 3}}},
        // Pooling 200 and 300 gives 0.6, equal to the rate at 100, found by scanning again from
        // the lowest pair.
        {"rescan from the lowest pair",
         {{100, 10, 6}, {200, 10, 5}, {300, 10, 7}, {400, 10, 3}},
         {{300, 30, 18}, {400, 10, 3}}},
        {"rising rates pool into one row",
         {{100, 10, 1}, {200, 10, 4}, {300, 10, 9}},
         {{300, 30, 14}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SHOWPRICEACCEPT> table = tableOf(c.raw);
        PoolBidAcceptanceTable(table);
        ASSERT_EQ(table.size(), c.pooled.size());
        for (size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].bid, c.pooled[i].bid);
            EXPECT_EQ(table[i].presented, c.pooled[i].presented);
            EXPECT_EQ(table[i].accepted, c.pooled[i].accepted);
            const double rate = static_cast<double>(c.pooled[i].accepted) / c.pooled[i].presented;
            EXPECT_EQ(table[i].rate, rate);
            EXPECT_EQ(table[i].variance, (1.0 - rate) * rate / c.pooled[i].presented);
        }
    }
}

TEST(TurnbullSingle, MedianInterval)
{
    struct Case
    {
        const char *name;
        std::vector<Counts> table;
        int kind;
        double lower;
        double upper;
    };
    const Case cases[] = {
        {"between two bids", {{100, 10, 9}, {200, 10, 6}, {300, 10, 2}}, 0, 200, 300},
        {"lowest bid below one half", {{100, 10, 4}, {200, 10, 2}}, 0, 0, 100},
        {"never down to one half", {{100, 10, 9}, {200, 10, 7}}, 1, 200, 0},
        {"exactly one half", {{100, 10, 9}, {200, 10, 5}, {300, 10, 1}}, 2, 200, 200},
        {"no row", {}, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TurnbullEstimate estimate;
        estimate.medianLower = -7.0;
        EXPECT_EQ(FindMedianInterval(tableOf(c.table), estimate), c.kind);
        EXPECT_EQ(estimate.medianLower, c.lower);
        EXPECT_EQ(estimate.medianUpper, c.upper);
    }
}

TEST(TurnbullSingle, QuantileByConfidenceIndex)
{
    const struct
    {
        int index;
        double z;
    } cases[] = {{0, 1.64485}, {1, 1.95996}, {2, 2.57583}, {-1, 0.0}, {3, 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(turnbullQuantile(c.index), c.z);
    }
    TurnbullEstimate upper, middle, lower;
    ASSERT_EQ(CalcTurnbullBounds(tableOf({{100, 10, 8}, {200, 10, 3}}), upper, middle, lower, 3),
              TurnbullBoundsOk);
    EXPECT_GT(middle.standardDeviation, 0.0);
    EXPECT_EQ(middle.lowerLimit, middle.mean);
    EXPECT_EQ(middle.upperLimit, middle.mean);
}

// Bounds and log-likelihood against the coefficient form computed independently.
TEST(TurnbullSingle, BoundsAndLikelihoodMatchReference)
{
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/estimation/turnbull_single.txt");
    ASSERT_TRUE(in.good());
    std::string text;
    int cases = 0;
    while (std::getline(in, text)) {
        std::istringstream head(text);
        std::string key, name;
        int rows = 0;
        head >> key >> name >> rows;
        ASSERT_EQ(key, "case");
        SCOPED_TRACE(name);
        ++cases;
        std::vector<Counts> counts;
        for (int i = 0; i < rows && std::getline(in, text); ++i) {
            std::istringstream row(text);
            Counts c{};
            row >> key >> c.bid >> c.presented >> c.accepted;
            counts.push_back(c);
        }
        std::vector<SHOWPRICEACCEPT> table = tableOf(counts);
        TurnbullEstimate upper, middle, lower;
        ASSERT_EQ(CalcTurnbullBounds(table, upper, middle, lower, 1), TurnbullBoundsOk);
        for (const TurnbullEstimate *estimate : {&lower, &middle, &upper}) {
            std::getline(in, text);
            std::istringstream line(text);
            double mean = 0, sd = 0, low = 0, high = 0;
            line >> key >> mean >> sd >> low >> high;
            SCOPED_TRACE(key);
            expectRelative(mean, estimate->mean);
            expectRelative(sd, estimate->standardDeviation);
            expectRelative(low, estimate->lowerLimit);
            expectRelative(high, estimate->upperLimit);
        }
        std::getline(in, text);
        std::istringstream line(text);
        double expectedLikelihood = 0.0;
        int expectedTotal = 0;
        line >> key >> expectedLikelihood >> expectedTotal;
        double likelihood = 1.0;
        int total = -1;
        CalcBidTableLogLikelihood(table, likelihood, total);
        expectRelative(expectedLikelihood, likelihood);
        EXPECT_EQ(total, expectedTotal);
    }
    EXPECT_EQ(cases, 3);
}

TEST(TurnbullSingle, EmptyTableEstimatesNothing)
{
    TurnbullEstimate upper, middle, lower;
    upper.mean = middle.mean = lower.mean = 5.0;
    EXPECT_EQ(CalcTurnbullBounds({}, upper, middle, lower, 1), TurnbullBoundsNoRow);
    for (const TurnbullEstimate *e : {&lower, &middle, &upper}) {
        EXPECT_EQ(e->mean, 0.0);
        EXPECT_EQ(e->standardDeviation, 0.0);
        EXPECT_EQ(e->lowerLimit, 0.0);
        EXPECT_EQ(e->upperLimit, 0.0);
    }
    double likelihood = 1.0;
    int total = -1;
    CalcBidTableLogLikelihood({}, likelihood, total);
    EXPECT_EQ(likelihood, 0.0);
    EXPECT_EQ(total, 0);
}

} // namespace
