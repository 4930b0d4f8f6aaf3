#include "libs/BxrLeastSquares/BxrLeastSquares.h"
#include "tests/libs/FixtureText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Stride = 20001;
constexpr int MatrixCells = 28 * Stride;
constexpr int ResultCells = 201;

struct Problem
{
    std::vector<double> data = std::vector<double>(MatrixCells, 0.0);
    std::vector<double> options = std::vector<double>(6, 0.0);
    std::vector<double> results = std::vector<double>(ResultCells, 0.0);

    // rows: y then the parameter columns, as the fixtures and the runner lay them out.
    Problem(const std::vector<std::vector<double>> &rows, bool constant, double scale)
    {
        const int n = static_cast<int>(rows.size());
        const int c = rows.empty() ? 0 : static_cast<int>(rows[0].size()) - 1;
        data[0] = n;
        for (int r = 1; r <= n; ++r) {
            data[Stride + r] = r;
            for (int j = 0; j <= c; ++j)
                data[(2 + j) * Stride + r] = rows[r - 1][j];
        }
        options[0] = c;
        options[1] = scale;
        options[2] = constant ? 1.0 : 0.0;
    }

    int run()
    {
        BxrLeastSquares(data.data(), options.data(), results.data());
        return static_cast<int>(results[0]);
    }
};

struct Fixture
{
    int n = 0, parameters = 0;
    bool constant = false;
    double scale = 1.0, kappaUnit = 1.0;
    std::vector<std::vector<double>> rows;
    std::map<int, double> cells;
};

Fixture readFixture(const std::string &name)
{
    Fixture f;
    enum { Header, Rows, Cells } part = Header;
    for (const auto &line : readFixtureLines(name)) {
        const auto w = splitWords(line);
        if (w.empty())
            continue;
        if (w[0] == "rows") {
            part = Rows;
        } else if (w[0] == "cells") {
            part = Cells;
        } else if (part == Rows) {
            f.rows.push_back(parseNumbers(w));
        } else if (part == Cells) {
            f.cells[static_cast<int>(parseNumber(w[0]))] = parseNumber(w[1]);
        } else if (w.size() == 2) {
            const double v = parseNumber(w[1]);
            if (w[0] == "n")
                f.n = static_cast<int>(v);
            else if (w[0] == "parameters")
                f.parameters = static_cast<int>(v);
            else if (w[0] == "constant")
                f.constant = v != 0.0;
            else if (w[0] == "scale")
                f.scale = v;
            else if (w[0] == "kappa_unit")
                f.kappaUnit = v;
        }
    }
    return f;
}

bool allFinite(const std::vector<double> &v)
{
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

TEST(LeastSquaresLibrary, MatchesRLinearModel)
{
    struct Case
    {
        const char *file;
        double tolerance;
    };
    // Well-conditioned cases to 1e-9; the others to a tolerance that grows with the condition
    // number of the unit-length parameter columns (what a pivoted QR's error depends on).
    const Case cases[] = {
        {"ols_wellcond.txt", 1e-9},
        {"ols_noconst.txt", 1e-9},
        {"ols_badscale.txt", 0.0},
        {"ols_collinear.txt", 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const Fixture f = readFixture(c.file);
        ASSERT_EQ(static_cast<int>(f.rows.size()), f.n);
        ASSERT_GT(f.n, 0);
        ASSERT_EQ(static_cast<int>(f.rows[0].size()), f.parameters + 1);
        const double tolerance
            = c.tolerance > 0.0 ? c.tolerance : std::max(1e-9, 1e-14 * f.kappaUnit);
        Problem p(f.rows, f.constant, f.scale);
        const std::vector<double> before = p.data;
        ASSERT_EQ(p.run(), 0);
        EXPECT_EQ(p.data, before) << "the data matrix must not change";
        EXPECT_EQ(p.results[1], f.n);
        for (const auto &[cell, expected] : f.cells) {
            SCOPED_TRACE("cell " + std::to_string(cell));
            EXPECT_TRUE(closeRelative(p.results[cell], expected, tolerance, 1e-12))
                << p.results[cell] << " vs " << expected;
        }
        // R² of the other kind stays 0, as the caller zeroed it.
        EXPECT_EQ(p.results[f.constant ? 4 : 2], 0.0);
        EXPECT_TRUE(allFinite(p.results));
    }
}

TEST(LeastSquaresLibrary, ScaleOfExplainedVariableIsUndone)
{
    const Fixture f = readFixture("ols_wellcond.txt");
    ASSERT_FALSE(f.rows.empty());
    Problem unscaled(f.rows, true, 1.0);
    Problem scaled(f.rows, true, 250.0);
    ASSERT_EQ(unscaled.run(), 0);
    ASSERT_EQ(scaled.run(), 0);
    for (int cell = 1; cell < ResultCells; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        EXPECT_TRUE(closeRelative(scaled.results[cell], unscaled.results[cell], 1e-12, 1e-12));
    }
}

// NIST StRD, Longley: certified values of the estimates, their standard deviations, the
// residual standard deviation and R².
TEST(LeastSquaresLibrary, ReproducesLongleyCertifiedValues)
{
    std::vector<std::vector<double>> rows;
    for (const auto &line : readFixtureLines("longley.dat")) {
        if (line.empty() || line[0] == '#')
            continue;
        auto v = parseNumbers(splitWords(line));
        ASSERT_EQ(v.size(), 7u);
        v.push_back(1.0);
        rows.push_back(v);
    }
    ASSERT_EQ(rows.size(), 16u);
    const double estimates[]
        = {15.0618722713733,       -0.358191792925910E-01, -2.02022980381683, -1.03322686717359,
           -0.511041056535807E-01, 1829.15146461355,       -3482258.63459582};
    const double deviations[]
        = {84.9149257747669,  0.334910077722432E-01, 0.488399681651699, 0.214274163161675,
           0.226073200069370, 455.478499142212,      890420.383607373};
    Problem p(rows, true, 1.0);
    ASSERT_EQ(p.run(), 0);
    const int c = 7;
    for (int k = 0; k < c; ++k) {
        SCOPED_TRACE("parameter " + std::to_string(k));
        const double b = p.results[18 + k];
        const double t = p.results[18 + c + k];
        EXPECT_TRUE(closeRelative(b, estimates[k], 1e-8)) << b;
        EXPECT_TRUE(closeRelative(b / t, deviations[k], 1e-8)) << b / t;
    }
    EXPECT_TRUE(closeRelative(p.results[15], 304.854073561965, 1e-8));
    EXPECT_TRUE(closeRelative(p.results[2], 0.995479004577296, 1e-8));
    EXPECT_TRUE(closeRelative(p.results[10], 836424.055505915, 1e-8));
    EXPECT_TRUE(closeRelative(p.results[5], 184172401.944494, 1e-8));
    EXPECT_TRUE(closeRelative(p.results[8], 330.285339234588, 1e-8));
}

TEST(LeastSquaresLibrary, FailuresGiveStatusAndNoFigures)
{
    const std::vector<std::vector<double>> good
        = {{1.0, 0.5, 2.0, 1.0}, {2.5, 1.5, 1.0, 1.0}, {2.0, 2.0, 3.5, 1.0},
           {4.5, 3.0, 0.5, 1.0}, {4.0, 4.5, 2.5, 1.0}, {6.5, 5.0, 1.5, 1.0}};
    struct Case
    {
        const char *name;
        void (*change)(Problem &);
        int status;
    };
    const Case cases[] = {
        {"no rows", [](Problem &p) { p.data[0] = 0; }, 2},
        {"row count not whole", [](Problem &p) { p.data[0] = 2.5; }, 2},
        {"too many rows", [](Problem &p) { p.data[0] = 20001; }, 2},
        {"no parameters", [](Problem &p) { p.options[0] = 0; }, 2},
        {"26 parameters", [](Problem &p) { p.options[0] = 26; }, 2},
        {"scale zero", [](Problem &p) { p.options[1] = 0.0; }, 2},
        {"negative scale", [](Problem &p) { p.options[1] = -1.0; }, 2},
        {"value not finite",
         [](Problem &p) { p.data[3 * Stride + 2] = std::numeric_limits<double>::quiet_NaN(); }, 2},
        {"rows equal to parameters", [](Problem &p) { p.data[0] = 3; }, 3},
        {"rows fewer than parameters", [](Problem &p) { p.data[0] = 2; }, 3},
        {"column of zeros",
         [](Problem &p) {
             for (int r = 1; r <= 6; ++r)
                 p.data[4 * Stride + r] = 0.0;
         },
         1},
        {"exact linear dependence",
         [](Problem &p) {
             for (int r = 1; r <= 6; ++r)
                 p.data[4 * Stride + r] = 2.0 * p.data[3 * Stride + r] - 1.0;
         },
         1},
        {"dependence within the rank tolerance",
         [](Problem &p) {
             for (int r = 1; r <= 6; ++r)
                 p.data[4 * Stride + r] = p.data[3 * Stride + r] * (1.0 + 1e-11 * r);
         },
         1},
        {"exact fit",
         [](Problem &p) {
             for (int r = 1; r <= 6; ++r)
                 p.data[2 * Stride + r] = 3.0 * p.data[3 * Stride + r] + 2.0;
         },
         4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Problem p(good, true, 1.0);
        ASSERT_EQ(p.run(), 0);
        Problem bad(good, true, 1.0);
        c.change(bad);
        EXPECT_EQ(bad.run(), c.status);
        for (int cell = 1; cell < ResultCells; ++cell)
            ASSERT_EQ(bad.results[cell], 0.0) << "cell " << cell;
    }
}

TEST(LeastSquaresLibrary, ConstantOnlyModelHasNoRegressionTest)
{
    Problem p({{1.0, 1.0}, {2.0, 1.0}, {4.0, 1.0}, {5.0, 1.0}}, true, 1.0);
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.results[6], 0.0);
    EXPECT_EQ(p.results[7], 0.0);
    EXPECT_EQ(p.results[8], 0.0);
    EXPECT_EQ(p.results[9], 1.0);
    EXPECT_DOUBLE_EQ(p.results[18], 3.0);
    EXPECT_DOUBLE_EQ(p.results[10], 10.0);
    EXPECT_NEAR(p.results[2], 0.0, 1e-15);
}

// y even in x and x symmetric about 0: the slope and the explained variation are exactly 0, and
// rounding must not turn the sums of squares, R² or F negative.
TEST(LeastSquaresLibrary, UncorrelatedDataGiveNoNegativeSumsOfSquares)
{
    for (int constant = 0; constant <= 1; ++constant) {
        for (int trial = 0; trial < 60; ++trial) {
            SCOPED_TRACE("constant " + std::to_string(constant) + ", trial "
                         + std::to_string(trial));
            const int n = 4 + trial % 30;
            std::vector<std::vector<double>> rows;
            for (int i = 1; i <= n; ++i) {
                const double x = (i - (n + 1) / 2.0) * (1.0 + trial * 0.001);
                std::vector<double> row = {1000.0 + 0.37 * (trial + 1) * x * x, x};
                if (constant)
                    row.push_back(1.0);
                rows.push_back(row);
            }
            Problem p(rows, constant != 0, 1.0);
            ASSERT_EQ(p.run(), 0);
            for (int cell : {2, 4, 5, 7, 8})
                EXPECT_GE(p.results[cell], 0.0) << "cell " << cell;
            EXPECT_LE(p.results[9], 1.0);
            EXPECT_LE(p.results[constant ? 2 : 4], 1e-12);
        }
    }
}
