/*
 * Writes the closing blocks of report tables, the chi-square result and the totals with their
 * confidence interval, and formats the texts they need. Each block is laid out downwards from a
 * starting row with labels in column 2. Values that are not finite are left out of number texts
 * and intervals.
 */
#include "reports/FigureCells.h"

#include "common/NumberText.h"
#include "estimation/EstimationOutput.h"
#include "estimation/TurnbullSingle.h"
#include "output/BXROutput.h"
#include "reports/ReportCells.h"

#include <cmath>
#include <limits>

double ConfidenceQuantile(int index)
{
    // The same three quantiles as the Turnbull estimates.
    return turnbullQuantile(index);
}

std::string ConfidenceLevelText(int index)
{
    switch (index) {
    case 0:
        return "90";
    case 1:
        return "95";
    case 2:
        return "99";
    default:
        return std::string();
    }
}

void AddNumberTextCell(CBXROutput &output, int col, int row, double value, int alignment)
{
    // For an infinite or NaN value no cell is written at all.
    if (std::isfinite(value))
        AddTextCell(output, col, row, FormatNumber(value, -1), alignment);
}

std::string IntervalText(double lower, double upper, int decimals)
{
    std::string format;
    const double shownLower = RoundWithFormat(lower, decimals, format);
    const double shownUpper = RoundWithFormat(upper, decimals, format);
    // The check comes after rounding and covers both bounds, so an interval is shown whole or not
    // at all; the formats returned by the rounding are not used.
    if (!std::isfinite(shownLower) || !std::isfinite(shownUpper))
        return std::string();
    return "(" + FormatNumber(shownLower, -1) + ", " + FormatNumber(shownUpper, -1) + ")";
}

void WriteChiSquareRows(CBXROutput &output, int &r, double statistic, std::int64_t degrees,
                        double p)
{
    // AddBorder takes the row first, while the cell functions take the column first. The caller's
    // r ends four rows further down, just past the row of the closing border.
    output.AddBorder(r, 2, 2, 1);
    AddTextCell(output, 2, r, "カイ二乗値");
    AddNumberCell(output, 3, r, statistic, "0.00");
    r += 1;
    AddTextCell(output, 2, r, "自由度");
    // Degrees beyond the range of int would be changed by the narrowing, so they are written as a
    // floating-point number without decimals.
    if (degrees >= std::numeric_limits<int>::min() && degrees <= std::numeric_limits<int>::max())
        AddIntCell(output, 3, r, static_cast<int>(degrees));
    else
        AddNumberCell(output, 3, r, static_cast<double>(degrees), "0");
    r += 1;
    AddTextCell(output, 2, r, "ｐ値");
    AddNumberCell(output, 3, r, p, "0.00");
    r += 1;
    output.AddBorder(r, 2, 2, 1);
    r += 1;
}

void WriteAggregateRows(CBXROutput &output, int r, double total, double totalDeviation,
                        bool withDeviation, double z, int decimals, const AggregateTexts &texts)
{
    // Here r is a copy, so the caller's row does not move. With the deviation the block covers
    // seven rows, without it four.
    output.AddBorder(r, 2, 4, 1);
    if (withDeviation) {
        AddTextCell(output, 2, r, texts.deviationLabel);
        AddRoundedDouble(output, 5, r, totalDeviation, decimals);
        ++r;
    }
    AddTextCell(output, 2, r, texts.totalLabel);
    AddRoundedDouble(output, 5, r, total, decimals);
    ++r;
    if (withDeviation) {
        // The bounds are computed from the unrounded figures: a total of 100 with deviation 10 and
        // z 1.96 gives 80.4 and 119.6 before rounding.
        const std::string bounds
            = IntervalText(total - totalDeviation * z, total + totalDeviation * z, decimals);
        if (!bounds.empty())
            AddTextCell(output, 5, r, bounds, AlignRight);
        // The row is used up even when the interval is empty, so the lines below keep their
        // places.
        ++r;
    }
    output.AddBorder(r, 2, 4, 1);
    ++r;
    AddTextCell(output, 2, r, "単位：円");
    ++r;
    if (withDeviation) {
        AddTextCell(output, 2, r, texts.intervalNote);
        ++r;
    }
    AddTextCell(output, 2, r, texts.closingNote);
}
