/*
 * Builds report cells on two levels. The single-cell functions each put one output object into the
 * sheet, and the counting functions lay out whole rows by calling them with fixed offsets from a
 * start row and column. Nothing is remembered between calls, so the caller alone keeps track of
 * which rows are used.
 */
#include "reports/ReportCells.h"

#include "output/BXROutput.h"

#include <cmath>

void AddTextCell(CBXROutput &output, int col, int row, const std::string &text, int alignment,
                 bool asText, int fontSize)
{
    // The constructor takes the font size before the text flag, the reverse of this function's
    // parameters. Swapped, the two would still compile, since bool and int convert silently.
    output.AddObject(new CBXROutputText(col, row, text, alignment, fontSize, asText));
}

void AddNameCell(CBXROutput &output, int col, int row, const std::string &text, int alignment)
{
    AddTextCell(output, col, row, text, alignment, true);
}

void AddHeading(CBXROutput &output, int row, const std::string &name)
{
    AddTextCell(output, 1, row, "** " + name + " **", AlignDefault, false, 12);
}

void AddIntCell(CBXROutput &output, int col, int row, int value, int alignment)
{
    output.AddObject(new CBXROutputInt(col, row, value, alignment, 11));
}

void AddNumberCell(CBXROutput &output, int col, int row, double value, const std::string &format,
                   int alignment)
{
    if (std::isfinite(value))
        output.AddObject(new CBXROutputDouble(col, row, value, format, alignment, 11));
}

void AddShareCell(CBXROutput &output, int col, int row, double numerator, double denominator)
{
    // The division is done in double, so 0 / 0 gives a NaN, which AddNumberCell drops.
    AddNumberCell(output, col, row, numerator / denominator, "0.0%");
}

void WriteCountRows(CBXROutput &output, int row, int col, int total, int counted)
{
    AddIntCell(output, col, row, total);
    AddIntCell(output, col + 1, row, counted);
    AddIntCell(output, col + 2, row, total - counted);
    // With total 200 and counted 150 the rows read 200, 150, 50 and 100%, 75%, 25%. A total of 0
    // leaves the share row empty.
    AddShareCell(output, col, row + 1, total, total);
    AddShareCell(output, col + 1, row + 1, counted, total);
    AddShareCell(output, col + 2, row + 1, total - counted, total);
}

void WriteCountingStatus(CBXROutput &output, int row, int total, int counted)
{
    output.AddBorder(row, 2, 3, 1);
    AddTextCell(output, 2, row, "全数", AlignCentre);
    AddTextCell(output, 3, row, "集計対象数", AlignCentre);
    AddTextCell(output, 4, row, "除外数", AlignCentre);
    output.AddBorder(row + 1, 2, 3, 0);
    WriteCountRows(output, row + 1, 2, total, counted);
    output.AddBorder(row + 3, 2, 3, 1);
}
