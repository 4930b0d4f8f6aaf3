/*
 * Writes numbers and texts to a result sheet, either as separate cells or as places in a table.
 * The rounding variants get both the shown value and its format from RoundWithFormat, then hand
 * over to the plain double variants. Values that are not finite are dropped here, so callers can
 * pass computed figures without testing them. A coefficient table is created with its header first
 * and then filled one row at a time.
 */
#include "estimation/EstimationOutput.h"

#include "common/NumberText.h"
#include "output/BXROutput.h"

#include <cmath>

void AddOutputInt(CBXROutput &output, int col, int row, int value)
{
    output.AddObject(new CBXROutputInt(col, row, value, 0, 11));
}

bool AddOutputDouble(CBXROutput &output, int col, int row, double value,
                     const std::string &numberFormat)
{
    if (!std::isfinite(value))
        return false;
    output.AddObject(new CBXROutputDouble(col, row, value, numberFormat, 0, 11));
    return true;
}

void AddOutputText(CBXROutput &output, int col, int row, const std::string &text, int alignment,
                   int fontSize, bool asText)
{
    output.AddObject(new CBXROutputText(col, row, text, alignment, fontSize, asText));
}

bool SetTableDouble(CBXROutputTable &table, int colIndex, int rowIndex, double value,
                    const std::string &numberFormat)
{
    if (!std::isfinite(value))
        return false;
    table.SetDouble(colIndex, rowIndex, value, numberFormat, 0, 11);
    return true;
}

bool AddRoundedDouble(CBXROutput &output, int col, int row, double value, int decimals)
{
    // Tested before rounding so that RoundWithFormat is not given a NaN or an infinity;
    // AddOutputDouble tests the rounded value once more.
    if (!std::isfinite(value))
        return false;
    std::string format;
    const double rounded = RoundWithFormat(value, decimals, format);
    return AddOutputDouble(output, col, row, rounded, format);
}

bool SetTableRoundedDouble(CBXROutputTable &table, int colIndex, int rowIndex, double value,
                           int decimals)
{
    if (!std::isfinite(value))
        return false;
    std::string format;
    const double rounded = RoundWithFormat(value, decimals, format);
    return SetTableDouble(table, colIndex, rowIndex, rounded, format);
}

std::string FillTextArgument(const std::string &pattern, const std::string &value)
{
    std::string text = pattern;
    // Plain replacement, not printf formatting, so a percent sign inside the value is harmless.
    // "a%sb%s" with "X" gives "aXb%s".
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

CBXROutputTable *AddCoefficientTable(CBXROutput &output, int row, int rows,
                                     const std::string &tHeading)
{
    // The extra row is the header, so SetCoefficientRow takes indices from 1: with rows = 3 the
    // table has 4 rows and the coefficients use 1 to 3. Column 1 gets no text and leaves room for
    // long names.
    CBXROutputTable *table = output.AddTable(2, row, 5, rows + 1);
    table->SetText(0, 0, "係数名", 1, 11, false);
    table->SetText(2, 0, "係数", 1, 11, false);
    table->SetText(3, 0, tHeading, 1, 11, false);
    table->SetText(4, 0, "ｐ値", 1, 11, false);
    return table;
}

void SetCoefficientRow(CBXROutputTable &table, int rowIndex, const std::string &name, bool asText,
                       double estimate, double t, double p)
{
    table.SetText(0, rowIndex, name, 0, 11, asText);
    // The results are ignored on purpose: a figure that is not finite leaves its own place empty
    // while the rest of the row is still written.
    SetTableDouble(table, 2, rowIndex, estimate, "0.00E+00");
    SetTableDouble(table, 3, rowIndex, t, "0.00E+00");
    SetTableDouble(table, 4, rowIndex, p, "0.00");
}
