#pragma once

#include <string>

class CBXROutput;
class CBXROutputTable;

// Cells of the estimation result sheets. Columns and rows count from 1 (table places from 0);
// texts and number formats are code page 932. The output (or table) owns what is added.

// A CBXROutputInt cell with alignment 0 and font size 11.
void AddOutputInt(CBXROutput &output, int col, int row, int value);
// A CBXROutputDouble cell with the number format, alignment 0 and font size 11. A value that is
// not finite (a deviation of one value, a correlation with a constant column) has nothing to
// show: no cell is added and the result is false.
bool AddOutputDouble(CBXROutput &output, int col, int row, double value,
                     const std::string &numberFormat);
// A CBXROutputText cell; with asText false a text that reads as a number is entered as a number.
void AddOutputText(CBXROutput &output, int col, int row, const std::string &text, int alignment = 0,
                   int fontSize = 11, bool asText = false);

// SetDouble with alignment 0 and font size 11, leaving the place empty (false) for a value that
// is not finite.
bool SetTableDouble(CBXROutputTable &table, int colIndex, int rowIndex, double value,
                    const std::string &numberFormat);

// A value rounded for display from data showing `decimals` decimals (RoundWithFormat), as a
// number cell with the format that rounding chose; nothing for a value that is not finite.
bool AddRoundedDouble(CBXROutput &output, int col, int row, double value, int decimals);
bool SetTableRoundedDouble(CBXROutputTable &table, int colIndex, int rowIndex, double value,
                           int decimals);

// `pattern` with its first "%s" replaced by `value` (a '%' is never a trail byte of code page
// 932, so the search cannot land inside a character); unchanged without one.
std::string FillTextArgument(const std::string &pattern, const std::string &value);

// The coefficient table of a regression sheet at column 2: header row "係数名" (table column 0),
// "係数" (2), tHeading (3: "ｔ値" or "漸近ｔ値") and "ｐ値" (4), centred, and `rows` rows below
// it for SetCoefficientRow. The output owns the table.
CBXROutputTable *AddCoefficientTable(CBXROutput &output, int row, int rows,
                                     const std::string &tHeading);
// One row of that table: the name (as text when asText), the estimate and the t value in
// "0.00E+00", the p value in "0.00"; figures that are not finite get no cell.
void SetCoefficientRow(CBXROutputTable &table, int rowIndex, const std::string &name, bool asText,
                       double estimate, double t, double p);
