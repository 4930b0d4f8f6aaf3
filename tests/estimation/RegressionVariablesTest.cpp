/*
 * Checks the step that prepares regression arrays and the helper that writes a figure to the
 * output sheet. Standardisation works in place on the caller's arrays, and a refusal must leave
 * them as they were. The expected figures are compared exactly, without a tolerance.
 */
#include "estimation/RegressionVariables.h"

#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "output/BXROutput.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

class RegressionVariablesTest : public ::testing::Test
{
protected:
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 5, 1, 10, 0, 0};
};

TEST_F(RegressionVariablesTest, StandardizesFlaggedArraysWithTheDivisorNDeviation)
{
    CBXRCalc calc;
    calc.NewDataSet();
    std::vector<std::vector<double>> values{{1, 2, 3, 6}, {10, 20, 30, 40}};
    ScriptedMessageService messages;
    // The flags go by position: array 0 has flag 0 and stays as it is, array 1 has flag 1. Its
    // squared deviations 225 + 25 + 25 + 225 give 500, and 500 / 4 = 125.
    ASSERT_TRUE(StandardizeChosenVariables(calc, {0, -1}, {0, 1}, values));
    EXPECT_EQ(values[0], (std::vector<double>{1, 2, 3, 6}));
    // Mean 25, divisor-n deviation sqrt(125).
    const double sd = std::sqrt(125.0);
    EXPECT_EQ(values[1], (std::vector<double>{-15 / sd, -5 / sd, 5 / sd, 15 / sd}));
}

TEST_F(RegressionVariablesTest, RefusesArraysWithoutSpreadAndChangesNothing)
{
    struct Case
    {
        const char *name;
        std::vector<double> flat;
    };
    // Three tenths: their mean is not exactly 0.1, so the deviation is a rounding remainder and
    // not 0; the values are all equal all the same.
    const Case cases[]
        = {{"one value", {5.0}}, {"equal values", {3, 3, 3}}, {"equal tenths", {0.1, 0.1, 0.1}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        calc.NewDataSet();
        ScriptedMessageService messages;
        messages.expect(MessageKind::Warning, IDOK,
                        "「支払意思額回答」は値がすべて等しいため標準化できません。");
        std::vector<std::vector<double>> values{{1, 2, 4}, c.flat};
        const auto before = values;
        // The first array could be standardised, so a version that writes before checking the
        // second one would fail here. The box names attribute 0, the index paired with the flat
        // array.
        EXPECT_FALSE(StandardizeChosenVariables(calc, {1, 0}, {1, 1}, values));
        EXPECT_EQ(values, before);
    }
}

TEST_F(RegressionVariablesTest, FiguresThatAreNotFiniteGetNoCell)
{
    CBXROutput output;
    EXPECT_FALSE(AddOutputDouble(output, 2, 3, std::nan(""), "0.00"));
    EXPECT_FALSE(AddOutputDouble(output, 2, 3, std::numeric_limits<double>::infinity(), "0.00"));
    EXPECT_TRUE(AddOutputDouble(output, 2, 3, 1.5, "0.00"));
    // One object after three calls on the same cell: the two refused figures left nothing behind.
    EXPECT_EQ(output.GetObjectCount(), 1);
}

} // namespace
