/*
 * Combines the representative values of several population classes into one frequency-weighted
 * value and writes it with its approximate deviation and interval. CalcPopRevise runs the dialog
 * and passes the accepted settings to WritePopRevise, which computes the figures, writes the class
 * table and then the result block. A deviation of 0 means that none was given, and the sheet then
 * leaves out the deviation, the interval and the closing note together.
 */
#include "reports/PopRevise.h"

#include "common/NumberText.h"
#include "estimation/EstimationOutput.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/FigureCells.h"
#include "reports/PopReviseSettings.h"
#include "reports/ReportCells.h"

#include <algorithm>
#include <cmath>

namespace {

// Must follow the same shortest-list rule as ComputePopRevise, so that the classes listed are
// those in the total and no index passes the end of a list.
std::size_t classCountOf(const PopReviseSettings &s)
{
    return std::min({s.frequencies.size(), s.wtpValues.size(), s.standardDeviations.size()});
}

// Starts at row r and returns the row for the next block, one blank row below the closing border.
// From r = 5 with two classes the heading takes rows 7 to 9, the classes 10 and 11, the total 12
// and the border 13, and 15 is returned.
int writeClassTable(CBXROutput &output, const PopReviseSettings &s, double frequencyTotal, int r)
{
    AddTextCell(output, 1, r, "区分ごとの母集団統計該当度数および支払意思額代表値：");
    r += 2;
    output.AddBorder(r, 2, 4, 1);
    AddTextCell(output, 2, r, "区分", AlignCentre);
    AddTextCell(output, 3, r, "母集団に", AlignCentre);
    AddTextCell(output, 3, r + 1, "関する統計の", AlignCentre);
    AddTextCell(output, 3, r + 2, "該当度数", AlignCentre);
    AddTextCell(output, 4, r, "支払意思額", AlignCentre);
    AddTextCell(output, 4, r + 1, "代表値", AlignCentre);
    AddTextCell(output, 5, r, "支払意思額", AlignCentre);
    AddTextCell(output, 5, r + 1, "代表値の", AlignCentre);
    AddTextCell(output, 5, r + 2, "標準偏差", AlignCentre);
    r += 3;
    output.AddBorder(r, 2, 4, 0);
    const std::size_t k = classCountOf(s);
    for (std::size_t i = 0; i < k; ++i) {
        AddTextCell(output, 2, r, "区分" + std::to_string(i + 1));
        AddNumberTextCell(output, 3, r, s.frequencies[i]);
        AddNumberTextCell(output, 4, r, s.wtpValues[i]);
        AddNumberTextCell(output, 5, r, s.standardDeviations[i]);
        ++r;
    }
    output.AddBorder(r, 2, 4, 0);
    AddTextCell(output, 2, r, "合　計", AlignCentre);
    AddNumberTextCell(output, 3, r, frequencyTotal);
    // Only frequencies add up; a sum of representative values or deviations would mean nothing, so
    // both get a dash.
    AddTextCell(output, 4, r, "―", AlignRight);
    AddTextCell(output, 5, r, "―", AlignRight);
    ++r;
    output.AddBorder(r, 2, 4, 1);
    return r + 2;
}

} // namespace

PopReviseFigures ComputePopRevise(const std::vector<double> &frequencies,
                                  const std::vector<double> &wtpValues,
                                  const std::vector<double> &standardDeviations)
{
    const std::size_t k
        = std::min({frequencies.size(), wtpValues.size(), standardDeviations.size()});
    double f = 0.0;
    double weighted = 0.0;
    double squares = 0.0;
    // Frequencies 100 and 300, values 1000 and 2000, deviations 50 and 40 give F = 400 and M =
    // 700000 / 400 = 1750. The spreads 5000 and 12000 combine to 13000, so D = 32.5. Adding
    // squares treats the class values as independent.
    for (std::size_t i = 0; i < k; ++i) {
        f += frequencies[i];
        weighted += frequencies[i] * wtpValues[i];
        const double spread = standardDeviations[i] * frequencies[i];
        squares += spread * spread;
    }
    PopReviseFigures figures;
    figures.frequencyTotal = f;
    // Needs a frequency total other than 0, which positive class frequencies ensure.
    figures.corrected = weighted / f;
    figures.deviation = std::sqrt(squares) / f;
    return figures;
}

void WritePopRevise(CBXROutput &output, const PopReviseSettings &s)
{
    const PopReviseFigures figures
        = ComputePopRevise(s.frequencies, s.wtpValues, s.standardDeviations);
    const int k = static_cast<int>(classCountOf(s));
    // One number of decimals for all results, the larger of the two lists' figures, so value,
    // deviation and bounds line up.
    const int decimals
        = std::max(MaxDecimals(s.wtpValues.data(), k), MaxDecimals(s.standardDeviations.data(), k));
    const double z = ConfidenceQuantile(s.confidenceIndex);
    const double d = figures.deviation;
    // An exact comparison is enough: empty deviations are stored as 0.0, and when all are 0 the
    // root is exactly 0.
    const bool interval = d != 0.0;

    int r = 1;
    AddHeading(output, r, "母集団代表値の補正");
    r += 2;
    if (!s.memo.empty()) {
        AddTextCell(output, 1, r, "　　　　" + s.memo);
        r += 2;
    }
    r = writeClassTable(output, s, figures.frequencyTotal, r);

    AddTextCell(output, 1, r, "補正結果：");
    ++r;
    if (interval) {
        output.AddBorder(r, 2, 3, 1);
        AddTextCell(output, 2, r, "補正支払意思額代表値の");
        AddTextCell(output, 2, r + 1, " 　おおよその標準偏差");
        AddRoundedDouble(output, 4, r, d, decimals);
        r += 2;
    }
    output.AddBorder(r, 2, 3, 0);
    AddTextCell(output, 2, r, "補正支払意思額代表値");
    AddRoundedDouble(output, 4, r, figures.corrected, decimals);
    ++r;
    if (interval) {
        // With M = 1750, D = 32.5 and a quantile of 1.96 the bounds are 1686.3 and 1813.7 before
        // rounding.
        const std::string bounds
            = IntervalText(figures.corrected - z * d, figures.corrected + z * d, decimals);
        if (!bounds.empty())
            AddTextCell(output, 4, r, bounds, AlignRight);
        // The row is used up even when there is no text for the bounds.
        ++r;
    }
    output.AddBorder(r, 2, 3, 1);
    ++r;
    AddTextCell(output, 2, r, "単位：円");
    ++r;
    if (interval) {
        AddTextCell(output, 2, r,
                    "括弧内はおおよその" + ConfidenceLevelText(s.confidenceIndex)
                        + "％信頼区間。補正を行っているために");
        ++r;
        AddTextCell(output, 2, r, "統計的な精度は低いです。");
    }
}

void CalcPopRevise(CBXRCalc &dataSet, CBXROutput &output)
{
    output.SetTitle("母集団代表値の補正");
    PopReviseSettings settings(&dataSet);
    if (dialogService().runDialog(PopReviseSettings::TemplateId, settings, {}) != IDOK)
        return;
    // Created after the dialog has closed, so the wait cursor covers only the writing.
    const CWaitCursor wait;
    WritePopRevise(output, settings);
}
