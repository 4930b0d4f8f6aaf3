/*
 * Tests whether two means typed as text differ, by a normal z test, and writes the inputs, the
 * test figures and a conclusion to the output sheet. RunTurnbullMeanComparison first computes the
 * figures, then asks the library for p, and only then writes, so a failed library call leaves the
 * sheet untouched. The sheet takes its numbers from the computed record, apart from p, which is
 * handed over separately.
 */
#include "reports/TurnbullMeanComparison.h"

#include "common/NumberText.h"
#include "estimation/EstimationOutput.h"
#include "estimation/LibraryGateway.h"
#include "output/BXROutput.h"
#include "reports/CompareWtpTurnbullSettings.h"
#include "reports/ComparisonSheet.h"
#include "reports/FigureCells.h"
#include "reports/ReportCells.h"

#include <algorithm>
#include <cmath>

TurnbullMeanFigures ComputeTurnbullMeans(const CompareWtpTurnbullSettings &s)
{
    TurnbullMeanFigures f;
    f.means[0] = TextToNumber(s.mean1);
    f.means[1] = TextToNumber(s.mean2);
    f.deviations[0] = TextToNumber(s.deviation1);
    f.deviations[1] = TextToNumber(s.deviation2);
    f.difference = f.means[0] - f.means[1];
    f.deviation = std::hypot(f.deviations[0], f.deviations[1]);
    // Means 1200 and 1000 with deviations 30 and 40 give difference 200, deviation 50 and z 4.
    f.z = f.difference / f.deviation;
    f.decimals = std::max({CountDecimals(f.means[0], -1), CountDecimals(f.means[1], -1),
                           CountDecimals(f.deviations[0], -1), CountDecimals(f.deviations[1], -1)});
    return f;
}

void WriteTurnbullMeanSheet(CBXROutput &output, const CompareWtpTurnbullSettings &s,
                            const TurnbullMeanFigures &f, double p)
{
    AddTextCell(output, 1, 1,
                "** 一段階・二段階二肢選択式（ターンブル法）の支払意思額平均値の比較 **");
    AddTextCell(output, 1, 3, "支払意思額平均値：");
    int r = 5;
    output.AddBorder(r, 2, 4, 1);
    AddTextCell(output, 2, r, "データセット", AlignCentre);
    AddTextCell(output, 3, r, "平均値の種類", AlignCentre);
    AddTextCell(output, 4, r, "平均値", AlignCentre);
    AddTextCell(output, 5, r, "平均値の", AlignCentre);
    AddTextCell(output, 5, r + 1, "標準偏差", AlignCentre);
    // The head of the last column takes two rows, so the data starts two rows further down.
    r += 2;
    output.AddBorder(r, 2, 4, 0);
    const char *const labels[] = {"データセット１", "データセット２"};
    const std::string *kinds[] = {&s.kind1, &s.kind2};
    for (int i = 0; i < 2; ++i) {
        AddTextCell(output, 2, r, labels[i]);
        AddTextCell(output, 3, r, *kinds[i], AlignRight);
        AddNumberTextCell(output, 4, r, f.means[i]);
        AddNumberTextCell(output, 5, r, f.deviations[i]);
        r += 1;
    }
    output.AddBorder(r, 2, 4, 1);
    r += 2;

    AddTextCell(output, 1, r, "支払意思額平均値の差の検定：");
    r += 2;
    output.AddBorder(r, 2, 3, 1);
    AddTextCell(output, 2, r, "平均値の差");
    AddNumberTextCell(output, 4, r, f.difference);
    r += 1;
    AddTextCell(output, 2, r, "平均値の差の標準偏差");
    // The root seldom ends after a few decimals, so it is rounded to the most decimals typed; 12.5
    // and 3.25 among whole numbers give 2.
    AddRoundedDouble(output, 4, r, f.deviation, f.decimals);
    r += 1;
    AddTextCell(output, 2, r, "ｚ値");
    AddNumberCell(output, 4, r, f.z, "0.00E+00");
    r += 1;
    AddTextCell(output, 2, r, "ｐ値");
    AddNumberCell(output, 4, r, p, "0.00");
    r += 1;
    output.AddBorder(r, 2, 3, 1);
    r += 1;
    AddTextCell(output, 2, r,
                ComparisonConclusion("支払意思額平均値", s.GetSignificanceLevel(), p));
}

void RunTurnbullMeanComparison(const CompareWtpTurnbullSettings &settings)
{
    const TurnbullMeanFigures figures = ComputeTurnbullMeans(settings);
    double p = 0.0;
    // The sign is dropped because the test is two-sided: swapping the data sets gives the same p,
    // while the sheet still shows z signed.
    if (!CallNormalLibraryUnlocked(std::fabs(figures.z), p))
        return;
    WriteTurnbullMeanSheet(*settings.output, settings, figures, p);
}
