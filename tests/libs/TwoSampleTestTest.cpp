#include "libs/BxrTwoSampleTest/BxrTwoSampleTest.h"
#include "platform/core/Cp932.h"
#include "tests/libs/FixtureText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int Stride = 20001;
constexpr int SampleCells = 2 * Stride;
constexpr int ResultCells = 18;
constexpr double Untouched = -12345.0;

std::vector<double> sampleArray(const std::vector<double> &values)
{
    std::vector<double> a(SampleCells, 0.0);
    a[0] = static_cast<double>(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        a[Stride + 1 + i] = values[i];
    return a;
}

// Runs the test without a progress file; the results array is longer than 18 cells so that a
// write past cell 17 shows.
std::vector<double> runTest(const std::vector<double> &x, const std::vector<double> &y)
{
    const auto a = sampleArray(x), b = sampleArray(y);
    std::vector<double> results(ResultCells + 4, Untouched);
    const int length = 0;
    BxrTwoSampleTest(nullptr, &length, a.data(), b.data(), results.data());
    return results;
}

struct FixtureCase
{
    std::string name;
    std::vector<double> first, second;
    std::vector<std::pair<int, double>> cells;
};

std::vector<FixtureCase> readCases()
{
    std::vector<FixtureCase> cases;
    for (const auto &line : readFixtureLines("two_sample.txt")) {
        const auto w = splitWords(line);
        if (w.empty())
            continue;
        if (w[0] == "case")
            cases.push_back({w.size() > 1 ? w[1] : std::string(), {}, {}, {}});
        else if (cases.empty() || w[0] == "end")
            continue;
        else if (w[0] == "first")
            cases.back().first = parseNumbers(w, 1);
        else if (w[0] == "second")
            cases.back().second = parseNumbers(w, 1);
        else if (w.size() == 2)
            cases.back().cells.emplace_back(static_cast<int>(parseNumber(w[0])), parseNumber(w[1]));
    }
    return cases;
}

} // namespace

TEST(TwoSampleTestLibrary, MatchesRTests)
{
    const auto cases = readCases();
    ASSERT_EQ(cases.size(), 5u);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.first.empty());
        ASSERT_EQ(c.cells.size(), 17u);
        const auto a = sampleArray(c.first), b = sampleArray(c.second);
        const auto aBefore = a, bBefore = b;
        std::vector<double> results(ResultCells, Untouched);
        const int length = 0;
        BxrTwoSampleTest(nullptr, &length, a.data(), b.data(), results.data());
        EXPECT_EQ(a, aBefore);
        EXPECT_EQ(b, bBefore);
        EXPECT_EQ(results[0], 0.0);
        for (const auto &[cell, expected] : c.cells) {
            SCOPED_TRACE("cell " + std::to_string(cell));
            // Identical samples have a difference of exactly 0; the floor covers it.
            EXPECT_TRUE(closeRelative(results[cell], expected, 1e-9, 1e-14))
                << results[cell] << " vs " << expected;
        }
    }
}

TEST(TwoSampleTestLibrary, DegenerateSamplesGiveDefinedCells)
{
    struct Case
    {
        const char *name;
        std::vector<double> x, y;
        int undefinedTests;
        double pooledDf, ratioDf1, ratioDf2;
    };
    const Case cases[] = {
        {"both empty", {}, {}, 4, 0, 0, 0},
        {"one empty", {1.0, 2.0, 4.0}, {}, 4, 1, 2, 0},
        {"one value each", {1.0}, {3.0}, 4, 0, 0, 0},
        {"one value and three", {1.0}, {3.0, 4.0, 8.0}, 3, 2, 0, 2},
        {"zero variances, equal means", {2.0, 2.0, 2.0}, {2.0, 2.0}, 4, 3, 2, 1},
        {"zero variances, different means", {2.0, 2.0, 2.0}, {5.0, 5.0}, 4, 3, 2, 1},
        {"second variance zero", {1.0, 2.0, 6.0}, {5.0, 5.0}, 1, 3, 2, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = runTest(c.x, c.y);
        for (int cell = 0; cell < ResultCells; ++cell)
            ASSERT_TRUE(std::isfinite(r[cell])) << "cell " << cell;
        EXPECT_EQ(r[ResultCells], Untouched) << "cell 18 must stay as it was";
        EXPECT_EQ(r[0], 0.0);
        EXPECT_EQ(r[5], c.undefinedTests);
        EXPECT_EQ(r[9], c.pooledDf);
        EXPECT_EQ(r[15], c.ratioDf1);
        EXPECT_EQ(r[16], c.ratioDf2);
        for (int p : {7, 10, 13, 17})
            EXPECT_TRUE(r[p] >= 0.0 && r[p] <= 1.0) << "cell " << p;
    }
    // A zero variance in the first sample only is a variance ratio of 0 with p value 0, as in R.
    const auto r = runTest({5.0, 5.0, 5.0}, {1.0, 2.0, 6.0});
    EXPECT_EQ(r[14], 0.0);
    EXPECT_EQ(r[17], 0.0);
}

TEST(TwoSampleTestLibrary, BadInputLeavesEveryTestUndefined)
{
    struct Case
    {
        const char *name;
        double count;
        double value;
    };
    const Case cases[] = {
        {"count not whole", 2.5, 1.0},
        {"negative count", -1.0, 1.0},
        {"count above 20000", 20001.0, 1.0},
        {"value not finite", 2.0, std::numeric_limits<double>::infinity()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto a = sampleArray({1.0, 2.0, 3.0});
        a[0] = c.count;
        a[Stride + 1] = c.value;
        const auto b = sampleArray({1.0, 5.0});
        std::vector<double> r(ResultCells + 1, Untouched);
        const int length = 0;
        BxrTwoSampleTest(nullptr, &length, a.data(), b.data(), r.data());
        EXPECT_EQ(r[0], 2.0);
        EXPECT_EQ(r[5], 4.0);
        for (int p : {7, 10, 13, 17})
            EXPECT_EQ(r[p], 1.0);
        EXPECT_EQ(r[ResultCells], Untouched);
    }
}

TEST(TwoSampleTestLibrary, WritesProgressFileAtUtf8Path)
{
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("bxr-two-sample-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string utf8Name;
    ASSERT_TRUE(cp932ToUtf8("平均値の差.txt", utf8Name));
    const std::string path = (folder / utf8Name).string();
    const auto a = sampleArray({1.0, 2.0, 4.0}), b = sampleArray({2.0, 6.0, 7.0, 9.0});
    std::vector<double> r(ResultCells, Untouched);
    const int length = static_cast<int>(path.size());
    // The path need not be terminated: only its length counts.
    std::string unterminated = path + "garbage";
    BxrTwoSampleTest(unterminated.data(), &length, a.data(), b.data(), r.data());
    EXPECT_EQ(r[0], 0.0);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.rfind("平均値の差の検定\r\n", 0), 0u);
    EXPECT_NE(bytes.find("ウェルチの検定"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Every line ends in CR LF.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r');
        }
    }
    // Only the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);

    // An unwritable place gives status 10 with valid results.
    const std::string missing = (folder / "no-such-folder" / "out.txt").string();
    const int missingLength = static_cast<int>(missing.size());
    BxrTwoSampleTest(missing.data(), &missingLength, a.data(), b.data(), r.data());
    EXPECT_EQ(r[0], 10.0);
    EXPECT_GT(r[10], 0.0);
    std::filesystem::remove_all(folder);
}
