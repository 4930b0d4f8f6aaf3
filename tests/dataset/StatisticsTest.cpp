#include "dataset/BXRCalc.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One case of tests/data/dataset/statistics.txt (made by make_statistics.py with Python's
// statistics module): key -> numbers.
struct Reference
{
    std::string name;
    std::map<std::string, std::vector<double>> values;

    double one(const std::string &key) const { return values.at(key).at(0); }
    bool has(const std::string &key) const { return values.count(key) != 0; }
};

std::vector<Reference> readReferences()
{
    std::vector<Reference> cases;
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/dataset/statistics.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "case") {
            cases.emplace_back();
            std::getline(words >> std::ws, cases.back().name);
        } else if (key != "end" && !cases.empty()) {
            std::vector<double> &numbers = cases.back().values[key];
            std::string word;
            while (words >> word) {
                double v = 0.0;
                std::from_chars(word.data(), word.data() + word.size(), v);
                numbers.push_back(v);
            }
        }
    }
    return cases;
}

// Agreement to about 13 significant digits.
void expectClose(double actual, double expected, const char *what)
{
    SCOPED_TRACE(what);
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << actual;
        return;
    }
    EXPECT_NEAR(actual, expected, 1e-13 * std::max(1.0, std::fabs(expected)));
}

TEST(Statistics, AgreeWithPythonStatistics)
{
    const std::vector<Reference> cases = readReferences();
    ASSERT_EQ(cases.size(), 8u);
    for (const Reference &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> &x = c.values.at("x");
        double mean = 0, lo = 0, hi = 0;
        ASSERT_TRUE(CBXRCalc::CalcMeanMinMax(x, mean, lo, hi));
        expectClose(mean, c.one("mean"), "mean");
        EXPECT_EQ(lo, c.one("min"));
        EXPECT_EQ(hi, c.one("max"));

        double sampleSd = 0, populationSd = 0;
        ASSERT_TRUE(CBXRCalc::CalcStdDev(x, mean, sampleSd, populationSd));
        expectClose(sampleSd, c.one("stdev"), "stdev");
        expectClose(populationSd, c.one("pstdev"), "pstdev");

        if (c.has("z")) {
            std::vector<double> z = x;
            CBXRCalc::Standardize(z, mean, sampleSd);
            const std::vector<double> &expected = c.values.at("z");
            ASSERT_EQ(z.size(), expected.size());
            for (size_t i = 0; i < z.size(); ++i)
                EXPECT_NEAR(z[i], expected[i], 1e-12) << i;
        }
        if (c.has("y")) {
            double r = 0;
            ASSERT_TRUE(CBXRCalc::CalcCorrelation(x, c.values.at("y"), r));
            expectClose(r, c.one("correlation"), "correlation");
        }
    }
}

TEST(Statistics, EmptyArraysGiveZeroAndFalse)
{
    const std::vector<double> none;
    double mean = 1, lo = 1, hi = 1, s = 1, p = 1, r = 1;
    EXPECT_FALSE(CBXRCalc::CalcMeanMinMax(none, mean, lo, hi));
    EXPECT_EQ(mean + lo + hi, 0.0);
    EXPECT_FALSE(CBXRCalc::CalcStdDev(none, 3.0, s, p));
    EXPECT_EQ(s + p, 0.0);
    EXPECT_FALSE(CBXRCalc::CalcCorrelation(none, {1.0}, r));
    EXPECT_EQ(r, 0.0);
    // y shorter than x.
    EXPECT_FALSE(CBXRCalc::CalcCorrelation({1.0, 2.0}, {1.0}, r));
    // A constant array has no correlation: NaN, not a number that looks like one.
    EXPECT_TRUE(CBXRCalc::CalcCorrelation({1.0, 1.0, 1.0}, {1.0, 2.0, 3.0}, r));
    EXPECT_TRUE(std::isnan(r));
}

} // namespace
