/*
 * Turns the figures of the likelihood comparison settings into a chi-square test of two separate
 * fits against one merged fit. RunLikelihoodRatioTest drives it: the figures are computed first,
 * the chi-square library derives p from them, and the sheet is written last. Each early return
 * comes before that last step, so a failed run leaves no partial sheet in the output.
 */
#include "reports/LikelihoodRatioTest.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "estimation/LibraryGateway.h"
#include "output/BXROutput.h"
#include "reports/CompareLikelihoodSettings.h"
#include "reports/ComparisonSheet.h"
#include "reports/FigureCells.h"
#include "reports/ReportCells.h"
#include "res/StringTable.h"

#include <limits>

namespace {

// A count as an integer cell; a count beyond int (never from the dialog's edits) as a number.
void addCount(CBXROutput &output, int col, int row, std::int64_t value)
{
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        AddIntCell(output, col, row, static_cast<int>(value));
    else
        AddNumberCell(output, col, row, static_cast<double>(value), "0");
}

} // namespace

LikelihoodRatioFigures ComputeLikelihoodRatio(const CompareLikelihoodSettings &s)
{
    LikelihoodRatioFigures f;
    f.variables[0] = LeadingInteger(s.variables1);
    f.variables[1] = LeadingInteger(s.variables2);
    f.variables[2] = LeadingInteger(s.variablesMerged);
    f.logLikelihood[0] = TextToNumber(s.logLikelihood1);
    f.logLikelihood[1] = TextToNumber(s.logLikelihood2);
    f.logLikelihood[2] = TextToNumber(s.logLikelihoodMerged);
    // With L(1) = -100, L(2) = -120 and L(m) = -225 the bracket is -225 + 220 = -5 and the
    // statistic is 10. A merged fit worse than the two separate ones gives a positive value.
    f.statistic = -2.0 * (f.logLikelihood[2] - (f.logLikelihood[0] + f.logLikelihood[1]));
    // Each count lies in 0 .. 2^31 - 1 from the edits, so the sum and difference fit in 64 bits.
    const std::int64_t difference = f.variables[0] + f.variables[1] - f.variables[2];
    // Only the size of the difference counts: 3 + 3 - 3 gives 3, and 2 + 2 - 5 = -1 gives 1.
    f.degreesOfFreedom = difference < 0 ? -difference : difference;
    return f;
}

void WriteLikelihoodRatioSheet(CBXROutput &output, const LikelihoodRatioFigures &f, double level,
                               double p)
{
    AddHeading(output, 1, "尤度比検定");
    AddTextCell(output, 1, 3, "対数尤度および変数の数：");
    int r = 5;
    output.AddBorder(r, 2, 3, 1);
    AddTextCell(output, 2, r, "データセット", AlignCentre);
    AddTextCell(output, 3, r, "変数の数", AlignCentre);
    AddTextCell(output, 4, r, "対数尤度", AlignCentre);
    r += 1;
    output.AddBorder(r, 2, 3, 0);
    AddTextCell(output, 2, r, "データセット１");
    addCount(output, 3, r, f.variables[0]);
    AddNumberTextCell(output, 4, r, f.logLikelihood[0]);
    r += 1;
    AddTextCell(output, 2, r, "データセット２");
    addCount(output, 3, r, f.variables[1]);
    AddNumberTextCell(output, 4, r, f.logLikelihood[1]);
    r += 1;
    // This label takes two rows and its figures stand on the second, so r moves on by 2
    // afterwards.
    AddTextCell(output, 2, r, "データセット１と２の");
    AddTextCell(output, 2, r + 1, "合併データセット");
    addCount(output, 3, r + 1, f.variables[2]);
    AddNumberTextCell(output, 4, r + 1, f.logLikelihood[2]);
    r += 2;
    output.AddBorder(r, 2, 3, 1);
    r += 2;

    AddTextCell(output, 1, r, "尤度比検定：");
    r += 2;
    WriteChiSquareRows(output, r, f.statistic, f.degreesOfFreedom, p);
    AddTextCell(output, 2, r, ComparisonConclusion("変数の係数", level, p));
}

void RunLikelihoodRatioTest(const CompareLikelihoodSettings &settings)
{
    const LikelihoodRatioFigures figures = ComputeLikelihoodRatio(settings);
    // Must come before the library call, whose argument is cast to int: a larger value would not
    // survive the cast.
    if (figures.degreesOfFreedom > std::numeric_limits<int>::max()) {
        ShowWarning(LoadResString(IdsPValueNotComputed));
        return;
    }
    double p = 0.0;
    // Starts non-zero, so a status that was never set counts as a failure and not as a valid p.
    int status = -1;
    if (!CallChiSquareLibraryUnlocked(figures.statistic, static_cast<int>(figures.degreesOfFreedom),
                                      p, status))
        return;
    if (status != 0) {
        ShowWarning(LoadResString(IdsPValueNotComputed));
        return;
    }
    WriteLikelihoodRatioSheet(*settings.output, figures, settings.GetSignificanceLevel(), p);
}
