/*
 * Checks how bids and answers are prepared for the Turnbull estimation, and the survival curve the
 * engine computes from them. The tests follow the order of the real work: merging amounts into an
 * ascending list, building that list from a data set, then passing it with the coded answers to
 * the engine. The last step is compared with figures from R that are read from a text file.
 */
#include "estimation/TurnbullBidTable.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "estimation/TurnbullEngine.h"
#include "tests/estimation/RunnerFixtures.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(TurnbullBidTable, MergeSortedUniqueInsertsInOrderAndSkipsRepeats)
{
    // The list to extend must already ascend, while the amounts to merge may come in any order: 3,
    // 1, 2 into an empty list gives 1, 2, 3.
    struct Case
    {
        const char *name;
        std::vector<double> list, second, merged;
    };
    const Case cases[] = {
        {"between and at the end", {0, 500, 1000}, {750, 2000}, {0, 500, 750, 1000, 2000}},
        {"repeats skipped", {0, 500}, {500, 0, 500}, {0, 500}},
        {"smaller than all goes first", {100, 200}, {50}, {50, 100, 200}},
        {"into an empty list", {}, {3, 1, 2}, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the merge changes its first argument in place and the cases are const.
        std::vector<double> list = c.list;
        MergeSortedUnique(list, c.second);
        EXPECT_EQ(list, c.merged);
    }
}

class TurnbullBidList : public ::testing::Test
{
protected:
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 5, 1, 10, 0, 0};
};

TEST_F(TurnbullBidList, StartsAtZeroAndAscendsWithoutMissingAmounts)
{
    CBXRCalc calc;
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpDouble);
    // Unsorted first bids, a missing second bid (-1) and a second bid equal to a first bid.
    static_cast<CWtpDouble &>(*calc.GetWtp())
        .SetBids({1000.0, 500.0, 2000.0}, {2000.0, 1000.0, -1.0}, {500.0, 250.0, 1000.0});
    // 0 leads the list although no question asked it, 1000 appears once although it is in all
    // three lists, and -1 is left out.
    EXPECT_EQ(BuildTurnbullBidList(calc), (std::vector<double>{0, 250, 500, 1000, 2000}));
}

// The runner's preparation of the fixtures, then the survival at the remaining bids against
// survival::survfit(Surv(l, u, type = "interval2") ~ 1) (runner_reference.R).
TEST_F(TurnbullBidList, EngineSurvivalAgreesWithSurvfit)
{
    for (const char *name : {"double", "doublehalf"}) {
        SCOPED_TRACE(name);
        CBXRCalc calc;
        loadRunnerFixture(calc, name);
        const std::vector<double> bids = BuildTurnbullBidList(calc);
        std::vector<std::vector<double>> columns;
        // Columns come in the order of this list: answer and response of the first question, then
        // of the second.
        calc.CollectValidRecords({calc.FindWtpAnswerAttribute(1), calc.FindWtpResponseAttribute(1),
                                  calc.FindWtpAnswerAttribute(2), calc.FindWtpResponseAttribute(2)},
                                 columns, false);
        std::vector<std::uint32_t> kinds;
        std::vector<double> lower, upper;
        int count = BuildTurnbullAnswers(calc, columns, kinds, lower, upper);
        TurnbullEngine engine;
        double ll = 0.0, aic = 0.0;
        ASSERT_EQ(engine.TurnbullDoubleBounded(TurnbullSettings{}, bids, kinds, lower, upper, count,
                                               ll, aic),
                  TurnbullOk);
        std::ifstream in(runnerFixturePath("runner_reference.txt"));
        std::string line;
        std::vector<double> survival;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string c, key;
            fields >> c >> key;
            double v = 0.0;
            while (c == name && key == "survival" && fields >> v)
                survival.push_back(v);
        }
        // The reference has no figure for bid 0, hence one entry less than the engine has bids.
        // This must hold before the loop indexes the list.
        ASSERT_EQ(static_cast<int>(survival.size()), engine.bidCount() - 1);
        // Starts after bid 0, so bid k belongs to entry k - 1. The engine gives the cumulative
        // share, and one minus it is the survival.
        for (int k = 1; k < engine.bidCount(); ++k)
            EXPECT_NEAR(1.0 - engine.cumulative(k), survival[static_cast<std::size_t>(k - 1)], 1e-3)
                << "bid " << engine.bid(k);
    }
}

} // namespace
