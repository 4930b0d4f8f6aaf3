/*
 * Compares the means of two samples by four tests computed in one library call. The run collects
 * the samples, converts each to the library's array form, receives all results in one array of
 * cells, and only then writes the sheet. WriteMeanDifferenceSheet reads that array by fixed index,
 * so the cell numbers there must agree with the library's layout. A row counter runs through the
 * sheet from block to block, and writeTest returns the next free row to keep it going.
 */
#include "reports/MeanDifferenceTest.h"

#include "dataset/BXRCalc.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LibraryGateway.h"
#include "output/BXROutput.h"
#include "reports/CompareDatasetSettings.h"
#include "reports/ComparisonSamples.h"
#include "reports/ComparisonSheet.h"
#include "reports/ReportCells.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The highest cell the sheet reads is e[17], so the array cannot be shorter than this.
constexpr int ResultCells = 18;

const char *const LimitedNote
    = "注意：母集団が正規分布の場合の検定です。標本サイズが小さくても利用可能です。";

// A degree of freedom as an integer cell, its fraction cut off; none when it is not finite or
// leaves the int range.
void addDegreesOfFreedom(CBXROutput &output, int col, int row, double df)
{
    // The range is tested before the cast, since converting a double outside int is undefined.
    // Welch's degrees of freedom are usually fractional: 12.9 is shown as 12.
    if (std::isfinite(df) && std::fabs(df) < std::numeric_limits<int>::max())
        AddIntCell(output, col, row, static_cast<int>(df));
}

// Statistic, optional degrees of freedom and p between borders over columns 2 to 3, the
// conclusion on p; returns the row after the conclusion.
int writeTest(CBXROutput &output, int r, const char *statisticName, double statistic, bool withDf,
              double df, double p, double level)
{
    // r comes in as the row of the block's title. From title row 20 the statistic is at 22, the
    // degrees of freedom at 23, p at 24, the border at 25 and the conclusion at 26, and 27 is
    // returned; without degrees of freedom everything after the statistic moves up one row.
    r += 2;
    output.AddBorder(r, 2, 2, 1);
    AddTextCell(output, 2, r, statisticName);
    AddNumberCell(output, 3, r, statistic, "0.00E+00");
    r += 1;
    if (withDf) {
        AddTextCell(output, 2, r, "自由度");
        addDegreesOfFreedom(output, 3, r, df);
        r += 1;
    }
    AddTextCell(output, 2, r, "ｐ値");
    AddNumberCell(output, 3, r, p, "0.00");
    r += 1;
    output.AddBorder(r, 2, 2, 1);
    r += 1;
    AddTextCell(output, 2, r, ComparisonConclusion("平均値", level, p));
    return r + 1;
}

} // namespace

void WriteMeanDifferenceSheet(CBXROutput &output, const CompareDatasetSettings &settings,
                              const ComparisonSamples &samples, const double *e)
{
    const double level = settings.GetSignificanceLevel();
    double means[2] = {0.0, 0.0};
    // The means are taken from the samples, not from the library's cells. Minimum and maximum are
    // there only because the call delivers them.
    for (int i = 0; i < 2; ++i) {
        double minimum = 0.0;
        double maximum = 0.0;
        CBXRCalc::CalcMeanMinMax(samples.values[i], means[i], minimum, maximum);
    }
    const int n[2]
        = {static_cast<int>(samples.values[0].size()), static_cast<int>(samples.values[1].size())};

    AddHeading(output, 1, "平均値の差の検定");
    int r = WriteCompareContents(output, 4, settings, samples);

    AddTextCell(output, 1, r, "基本統計：");
    r += 2;
    output.AddBorder(r, 2, 4, 1);
    AddTextCell(output, 2, r, "データセット", AlignCentre);
    AddTextCell(output, 3, r, "全数", AlignCentre);
    AddTextCell(output, 4, r, "集計対象数", AlignCentre);
    AddTextCell(output, 5, r, "平均値", AlignCentre);
    r += 1;
    output.AddBorder(r, 2, 4, 0);
    const char *const labels[] = {"データセット１", "データセット２"};
    for (int i = 0; i < 2; ++i) {
        AddTextCell(output, 2, r, labels[i]);
        AddIntCell(output, 3, r, samples.recordCount[i]);
        AddIntCell(output, 4, r, n[i]);
        AddNumberCell(output, 5, r, means[i], "0.00");
        r += 1;
    }
    output.AddBorder(r, 2, 4, 1);
    r += 2;

    AddTextCell(output, 1, r, "平均値の差：");
    r += 2;
    output.AddBorder(r, 2, 2, 1);
    AddTextCell(output, 2, r, "平均値の差");
    // The sign is dropped, so which data set has the larger mean is seen only in the table above.
    AddNumberCell(output, 3, r, std::fabs(means[0] - means[1]), "0.00E+00");
    r += 1;
    output.AddBorder(r, 2, 2, 1);
    r += 2;

    AddTextCell(output, 1, r, "正規分布による検定：");
    // Cells 6 and 7 hold the statistic and p of the normal test; the 0.0 for the degrees of
    // freedom is ignored because withDf is false.
    r = writeTest(output, r, "ｚ値", e[6], false, 0.0, e[7], level);
    // The smaller sample decides: sizes 250 and 80 bring the note, 100 and 100 do not.
    if (std::min(n[0], n[1]) < 100) {
        AddTextCell(output, 2, r, "注意：標本サイズが小さいため、検定の精度が低いです");
        r += 1;
    }
    r += 2;

    AddTextCell(output, 1, r, "ｔ分布による検定：");
    // Cells 8 to 10 are statistic, degrees of freedom and p; Welch's test below has the same order
    // in 11 to 13.
    r = writeTest(output, r, "ｔ値", e[8], true, e[9], e[10], level);
    AddTextCell(output, 2, r, LimitedNote);
    r += 1;
    // The note follows the variance test at 5 %, whatever level the user chose.
    if (e[17] <= 0.05) {
        AddTextCell(
            output, 2, r,
            "注意：母集団の分散に有意水準5％で差があると分散比の検定により推定されるため、");
        r += 1;
        AddTextCell(output, 2, r, "　　　　ウェルチの検定の方が適切です。 ");
        r += 1;
    }
    r += 2;

    AddTextCell(output, 1, r, "ウェルチの検定：");
    r = writeTest(output, r, "ｚ値", e[11], true, e[12], e[13], level);
    AddTextCell(output, 2, r, LimitedNote);
    r += 3;

    // Written out here and not by writeTest, because this test has two degrees of freedom and its
    // longer labels push the figures to column 4.
    AddTextCell(output, 1, r, "分散比の検定：");
    r += 2;
    output.AddBorder(r, 2, 3, 1);
    AddTextCell(output, 2, r, "分散比");
    AddNumberCell(output, 4, r, e[14], "0.00E+00");
    r += 1;
    AddTextCell(output, 2, r, "データセット１自由度");
    addDegreesOfFreedom(output, 4, r, e[15]);
    r += 1;
    AddTextCell(output, 2, r, "データセット２自由度");
    addDegreesOfFreedom(output, 4, r, e[16]);
    r += 1;
    AddTextCell(output, 2, r, "ｐ値");
    AddNumberCell(output, 4, r, e[17], "0.00");
    r += 1;
    output.AddBorder(r, 2, 3, 1);
    r += 1;
    // Judged at the user's level, unlike the note on Welch's test: with p = 0.03 that note
    // appears, while a chosen level of 1 % is what counts here.
    AddTextCell(output, 2, r, ComparisonConclusion("母集団の分散", level, e[17]));
}

bool RunMeanDifferenceTest(CompareDatasetSettings &settings)
{
    ComparisonSamples samples;
    if (!PrepareComparisonSamples(settings, samples))
        return false;
    double results[ResultCells] = {};
    {
        // The library receives bare pointers into these vectors, so they must live until the call
        // returns; the block then frees them before the sheet is written.
        const std::vector<double> first = MakeTwoSampleArray(samples.values[0]);
        const std::vector<double> second = MakeTwoSampleArray(samples.values[1]);
        // More values than the library's layout holds: a data set never has that many.
        if (first.empty() || second.empty())
            return false;
        if (!CallTwoSampleTestLibrary(TwoSampleTestProgressFileName, first.data(), second.data(),
                                      results))
            return false;
    }
    WriteMeanDifferenceSheet(*settings.output, settings, samples, results);
    return true;
}
