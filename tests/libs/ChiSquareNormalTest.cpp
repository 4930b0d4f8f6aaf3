#include "libs/BxrChiSquare/BxrChiSquare.h"
#include "libs/BxrNormal/BxrNormal.h"
#include "tests/libs/FixtureText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ChiSquareLibrary, UpperTailMatchesR)
{
    const auto lines = readFixtureLines("chisquare.txt");
    ASSERT_GE(lines.size(), 10u);
    for (const auto &line : lines) {
        SCOPED_TRACE(line);
        const auto w = parseNumbers(splitWords(line));
        ASSERT_EQ(w.size(), 3u);
        const double x = w[0];
        const int df = static_cast<int>(w[1]);
        double p = -5.0;
        int status = -1;
        BxrChiSquare(&x, &df, &p, &status);
        ASSERT_EQ(status, 0);
        EXPECT_TRUE(closeRelative(p, w[2], 1e-9)) << p << " vs " << w[2];
    }
}

TEST(ChiSquareLibrary, RefusesBadArgumentsAndLeavesProbability)
{
    struct Case
    {
        const char *name;
        double x;
        int df;
        int status;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"zero degrees of freedom", 3.0, 0, 1},
        {"negative degrees of freedom", 3.0, -2, 1},
        {"negative statistic", -0.1, 2, 2},
        {"NaN statistic", nan, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        double p = 0.25;
        int status = -1;
        BxrChiSquare(&c.x, &c.df, &p, &status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(p, 0.25);
    }
    const double inf = std::numeric_limits<double>::infinity();
    const int df = 3;
    double p = 0.25;
    int status = -1;
    BxrChiSquare(&inf, &df, &p, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(p, 0.0);
}

TEST(NormalLibrary, TwoSidedTailMatchesR)
{
    const auto lines = readFixtureLines("normal.txt");
    ASSERT_GE(lines.size(), 10u);
    for (const auto &line : lines) {
        SCOPED_TRACE(line);
        const auto w = parseNumbers(splitWords(line));
        ASSERT_EQ(w.size(), 2u);
        double p = -1.0;
        BxrNormal(&w[0], &p);
        // Far in the tail too: the complement keeps the relative accuracy of 1e-300.
        EXPECT_TRUE(closeRelative(p, w[1], 1e-9)) << p << " vs " << w[1];
    }
}

TEST(NormalLibrary, NonFiniteValuesGiveDefinedProbabilities)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double p = -1.0;
    BxrNormal(&inf, &p);
    EXPECT_EQ(p, 0.0);
    const double minusInf = -inf;
    BxrNormal(&minusInf, &p);
    EXPECT_EQ(p, 0.0);
    BxrNormal(&nan, &p);
    EXPECT_EQ(p, 1.0);
}
