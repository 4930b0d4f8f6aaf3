/*
 * Moves records between the data set and the input sheet. Filling resets the sheet, writes each
 * record into its mapped row and flags the rows that got a value. Storing goes the other way: it
 * ends the edit, rescans the sheet for data rows and packs them into consecutive records, each
 * remembering its row. Sorting touches neither side; it returns a row map of the kind that filling
 * takes.
 */
#include "app/core/InputSheet.h"

#include <algorithm>
#include <cmath>

#include "app/core/InputRowFlags.h"
#include "dataset/BXRCalc.h"

namespace {

// The control's property that the set-up and every reset clear.
constexpr int SheetProperty100 = 100;

} // namespace

bool InputCellHoldsNumber(const SpreadsheetControl &sheet, int row, int column)
{
    const int type = sheet.cellType(row, column);
    return type == 1 || type == -1;
}

OptionalNumber ReadInputCell(const SpreadsheetControl &sheet, int row, int column)
{
    if (!InputCellHoldsNumber(sheet, row, column))
        return OptionalNumber();
    return OptionalNumber(sheet.CellNumber(row, column));
}

// An empty value is written as empty text, which InputCellHoldsNumber does not count as a number,
// so the cell reads back as empty.
void PutInputCell(SpreadsheetControl &sheet, int row, int column, const OptionalNumber &value)
{
    if (value.IsSet())
        sheet.SetCellNumber(row, column, value.GetValue());
    else
        sheet.SetCellText(row, column, std::string());
}

bool InputRowHoldsNumber(const SpreadsheetControl &sheet, int row, int columns)
{
    for (int c = 1; c <= columns; ++c)
        if (InputCellHoldsNumber(sheet, row, c))
            return true;
    return false;
}

bool InputItemCode(const CPersonalAttribute *attribute, int item, double &code)
{
    if (!attribute || item < 0 || item >= attribute->GetItemCount())
        return false;
    if (item == 0 && attribute->GetKind() == CPersonalAttribute::Quantity)
        return false;
    code = attribute->GetItemCode(item);
    return true;
}

// The map may be longer than the record count, and the surplus entries are not looked at. For
// three records {5, 2, 9} is usable, while {3, 1, 3} fails at its third entry.
bool IsUsableRowMap(const std::vector<std::uint32_t> &rowMap, int records)
{
    if (records < 0 || rowMap.size() < static_cast<std::size_t>(records))
        return false;
    // Indexed by sheet row, so element 0 stays unused.
    std::vector<bool> taken(InputSheetRows + 1, false);
    for (int j = 0; j < records; ++j) {
        const std::uint32_t row = rowMap[static_cast<std::size_t>(j)];
        if (row < 1 || row > InputSheetRows || taken[row])
            return false;
        taken[row] = true;
    }
    return true;
}

void ResetInputSheet(SpreadsheetControl &sheet, int columns, InputRowFlags &flags)
{
    WorkbookBatch batch(sheet);
    sheet.deleteRange(-1, -1, 0, 0, 0);
    sheet.setMaxRow(InputSheetRows);
    sheet.setMaxColumn(columns);
    sheet.setControlProperty(SheetProperty100, 0);
    flags.clear();
}

void FillInputSheet(SpreadsheetControl &sheet, const CBXRCalc &dataSet,
                    const std::vector<std::uint32_t> &rowMap, InputRowFlags &flags)
{
    WorkbookBatch batch(sheet);
    const int columns = dataSet.GetAttributeCount();
    // The reset must come before any writing, as it deletes the content and clears the flags that
    // the loop below sets again.
    ResetInputSheet(sheet, columns, flags);
    for (int c = 1; c <= columns; ++c)
        sheet.setColumnHeading(c, dataSet.GetAttribute(c - 1)->GetName());
    const int records = dataSet.GetRecordCount();
    // A map that would put two records on one row, or one outside the sheet, would lose them at
    // the next store; such a data set is shown from row 1 on.
    const bool mapped = IsUsableRowMap(rowMap, records);
    // A usable map has distinct rows within the sheet and so cannot hold more than 16384 records;
    // only the fallback needs the row limit.
    for (int j = 0; j < records && (mapped || j < InputSheetRows); ++j) {
        const int row = mapped ? static_cast<int>(rowMap[static_cast<std::size_t>(j)]) : j + 1;
        bool any = false;
        for (int c = 1; c <= columns; ++c) {
            double value = 0.0;
            if (dataSet.GetAttribute(c - 1)->GetInputValue(j, value)) {
                sheet.SetCellNumber(row, c, value);
                any = true;
            } else {
                sheet.SetCellText(row, c, std::string());
            }
        }
        // A record without any value leaves its row unflagged, and the next store makes no record
        // of it.
        if (any)
            flags.setDataRow(row, true);
    }
}

void RescanInputSheet(const SpreadsheetControl &sheet, int columns, InputRowFlags &flags)
{
    // This drops the abnormal flags as well, so every store loses them until they are set again.
    flags.clear();
    for (int r = 1; r <= InputSheetRows; ++r)
        if (InputRowHoldsNumber(sheet, r, columns))
            flags.setDataRow(r, true);
}

void StoreInputSheet(SpreadsheetControl &sheet, int columns, CBXRCalc &dataSet,
                     InputRowFlags &flags)
{
    // A number still being typed must reach its cell before the rescan, or its row could be
    // missed.
    sheet.FinishCellEdit();
    RescanInputSheet(sheet, columns, flags);
    const int last = flags.lastDataRow();
    // The last data row's number is an upper bound for the number of records, so every index
    // written below exists. With data in rows 2 and 5 the count is 5 here, records 0 and 1 are
    // written, and the final call cuts it to 2. Without data rows it is 0 and the loop does not
    // run.
    dataSet.SetRecordCount(last);
    int record = 0;
    for (int row = flags.firstDataRow(); row <= last; ++row) {
        if (!flags.isDataRow(row))
            continue;
        for (int c = 1; c <= columns; ++c) {
            CPersonalAttribute *attribute = dataSet.GetAttribute(c - 1);
            if (InputCellHoldsNumber(sheet, row, c))
                attribute->SetInputValue(record, sheet.CellNumber(row, c));
            else
                attribute->ClearInputValue(record);
        }
        dataSet.SetRecordRow(record, static_cast<std::uint32_t>(row));
        ++record;
    }
    dataSet.SetRecordCount(record);
}

// The key index is used unchecked; SortRecords tests it before calling.
std::vector<std::uint32_t> SortedRecordRows(const CBXRCalc &dataSet, int keyAttribute,
                                            bool ascending)
{
    const int records = dataSet.GetRecordCount();
    const CPersonalAttribute *key = dataSet.GetAttribute(keyAttribute);
    // Empty keys first, then numbers, then NaN (which no order places) last.
    struct Entry
    {
        int record;
        int kind;
        double value;
    };
    std::vector<Entry> order;
    order.reserve(static_cast<std::size_t>(records));
    for (int j = 0; j < records; ++j) {
        double value = 0.0;
        const bool set = key->GetInputValue(j, value);
        order.push_back(Entry{j, !set ? 0 : (std::isnan(value) ? 2 : 1), value});
    }
    // A stable sort gives what inserting each record before the first key it does not follow
    // gives: equal keys, and the empty ones, keep their old order.
    std::stable_sort(order.begin(), order.end(), [ascending](const Entry &a, const Entry &b) {
        // The kind is compared before the direction counts, so empty keys come first and NaN keys
        // last in a descending sort too. Keeping NaN out of the value comparison also gives the
        // sort the consistent order it requires.
        if (a.kind != b.kind)
            return a.kind < b.kind;
        if (a.kind != 1)
            return false;
        return ascending ? a.value < b.value : a.value > b.value;
    });
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(records), 0);
    std::uint32_t row = 1;
    // This turns the sorted order into a row for each record. Ascending keys 30, empty, 10 give
    // the order 1, 2, 0 and so the rows {3, 1, 2}.
    for (const Entry &e : order)
        rows[static_cast<std::size_t>(e.record)] = row++;
    return rows;
}
