#pragma once

#include <cstdint>
#include <vector>

#include "dataset/OptionalNumber.h"
#include "output/SpreadsheetControl.h"

class CBXRCalc;
class CPersonalAttribute;
class InputRowFlags;

// The respondent input sheet on any spreadsheet control: rows 1 to 16384 (one record per data
// row), columns 1 to N (column c shows attribute c-1). A cell holds a number exactly when the
// control reports cell type 1 (or -1); any other cell, empty or holding text, holds no value,
// so text is never stored. Fill, store and rescan keep the row flags (InputRowFlags.h).

constexpr int InputSheetRows = 16384;

// Whether the cell holds a number; the number read as an empty-able value.
bool InputCellHoldsNumber(const SpreadsheetControl &sheet, int row, int column);
OptionalNumber ReadInputCell(const SpreadsheetControl &sheet, int row, int column);
// Puts the number into the cell, or an empty text when the value is empty.
void PutInputCell(SpreadsheetControl &sheet, int row, int column, const OptionalNumber &value);
// Whether any of columns 1..columns of the row holds a number.
bool InputRowHoldsNumber(const SpreadsheetControl &sheet, int row, int columns);

// The code that the code list's item `item` puts into a cell: false without an attribute,
// outside its items, and for item 0 of a quantity attribute (the "数値を入力" entry).
bool InputItemCode(const CPersonalAttribute *attribute, int item, double &code);

// Whether rowMap gives each of the first `records` records a row of its own within 1..16384
// (the rows need not increase).
bool IsUsableRowMap(const std::vector<std::uint32_t> &rowMap, int records);

// Deletes the sheet's whole content and gives it 16384 rows and `columns` columns (a control
// keeps at least one), property 100 false; every row flag cleared.
void ResetInputSheet(SpreadsheetControl &sheet, int columns, InputRowFlags &flags);

// Resets the sheet to the data set's attributes, heads the columns with their names and puts
// record j's values into row rowMap[j] (rows 1..n when the map is not usable, see
// IsUsableRowMap); records past row 16384 are left out. Rows that received a value become data
// rows. One batch of changes.
void FillInputSheet(SpreadsheetControl &sheet, const CBXRCalc &dataSet,
                    const std::vector<std::uint32_t> &rowMap, InputRowFlags &flags);

// Clears every row flag and the abnormal count, then marks each row holding a number in columns
// 1..columns as a data row.
void RescanInputSheet(const SpreadsheetControl &sheet, int columns, InputRowFlags &flags);

// Ends the sheet's in-cell edit, rescans, and writes the data rows in sheet order into the data
// set as its records: a cell holding a number sets the value, any other cell clears it; each
// record remembers its sheet row. The data set's attribute count must be `columns`.
void StoreInputSheet(SpreadsheetControl &sheet, int columns, CBXRCalc &dataSet,
                     InputRowFlags &flags);

// The sort's row map: records whose key value is empty first, in their old order, then the
// others by key value (ascending or descending), equal keys in their old order, NaN keys last;
// map[j] is the sheet row (from 1) of record j.
std::vector<std::uint32_t> SortedRecordRows(const CBXRCalc &dataSet, int keyAttribute,
                                            bool ascending);
