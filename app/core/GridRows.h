#pragma once

#include "common/ConditionRecord.h"
#include "dataset/OptionalNumber.h"

#include <string>
#include <vector>

// The cell texts of an editable grid of the data-entry screens (code page 932): row r shows
// element r of its object's list, column 0 the row number "%6d", column 1 the entry's name or
// label. The last row may be the entry row, an empty row for a new entry. Rows and columns count
// from 0; a cell outside the rows reads as empty and cannot be set.
class GridRows
{
public:
    explicit GridRows(int columns)
        : m_columns(columns)
    {}
    virtual ~GridRows() = default;

    // The rules a grid widget asks: the editor settings of cell (row, column), which may move to
    // the cell that is edited instead (false: no editor); the check of a committed cell text
    // already in the cell (false refuses with `message`); the keyboard moves from (row, column),
    // Previous/NextCell false when there is no such cell.
    virtual bool GetCellCondition(int &row, int &column, ConditionRecord &condition) const = 0;
    virtual bool AcceptCellText(int row, int column, std::string &message) = 0;
    virtual void FirstCell(int &row, int &column) const = 0;
    virtual void LastCell(int &row, int &column) const = 0;
    virtual void PreviousRow(int &row, int &column) const = 0;
    virtual void NextRow(int &row, int &column) const = 0;
    virtual void FirstColumn(int &row, int &column) const = 0;
    virtual void LastColumn(int &row, int &column) const = 0;
    virtual bool PreviousCell(int &row, int &column) const = 0;
    virtual bool NextCell(int &row, int &column) const = 0;
    // NextCell, else the first cell.
    void NextCellOrFirst(int &row, int &column) const
    {
        if (!NextCell(row, column))
            FirstCell(row, column);
    }

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return m_columns; }
    int GetLastRow() const { return GetRowCount() - 1; }
    const std::string &GetCell(int row, int column) const;
    void SetCell(int row, int column, const std::string &text);
    bool IsRow(int row) const { return row >= 0 && row < GetRowCount(); }
    // Column 1 is empty (true for a row outside the grid).
    bool IsNameEmpty(int row) const { return GetCell(row, 1).empty(); }
    // Whether another row than `row` has the non-empty name.
    bool HasOtherRowNamed(int row, const std::string &name) const;
    // The index of the list element a named row shows once the unnamed rows before it are
    // dropped.
    int NamedRowsBefore(int row) const;

    // "%6d" of row + 1.
    static std::string RowNumberText(int row);
    // "<number text>[ : <name>] を削除しますか？" for the row.
    std::string DeleteQuestion(int row) const;

protected:
    void clearRows() { m_rows.clear(); }
    // Appends a row numbered after the rows before it, with empty cells.
    void appendRow();

private:
    int m_columns;
    std::vector<std::vector<std::string>> m_rows;
};

// A number of a list element as its cell shows it: FormatNumber with -1 decimals, or empty for
// an empty number.
std::string NumberCellText(const OptionalNumber &number);
