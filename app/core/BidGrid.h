#pragma once

#include <string>
#include <vector>

struct ConditionRecord;

// The cells of a bid grid as the grid logic sees them: rows of cell texts, column 0 the row
// number and the amount columns after it. The Qt grid implements it on its list items; tests
// implement it on a table of strings. Texts are code page 932; rows and columns count from 0 and
// the logic stays inside the rows and columns it has made.
class BidGridCells
{
public:
    virtual int GetRowCount() const = 0;
    virtual std::string GetCellText(int row, int column) const = 0;
    virtual void SetCellText(int row, int column, const std::string &text) = 0;
    // Appends a row whose column 0 shows `number` and whose other cells are empty.
    virtual void AppendRow(const std::string &number) = 0;
    virtual void RemoveLastRow() = 0;

protected:
    ~BidGridCells() = default;
};

// The logic of a bid grid as the grid widget drives it: the editor of a cell, the commit of its
// text, what follows an edit and the end of editing, the row count, the stash, and where each
// movement key leads (row and column in-out).
class BidGridRules
{
public:
    // The editor's condition of a cell; may move the edited cell to another column.
    virtual bool CellCondition(int row, int &column, ConditionRecord &condition) const = 0;
    // The commit of the text now in the cell: false refuses with `message`; true may re-format
    // `editorText`.
    virtual bool AcceptCellText(int row, int column, std::string &editorText, std::string &message)
        = 0;
    // After the editor wrote `text` into the cell (the cell then takes `text` as changed here).
    virtual void OnCellEditEnd(int row, int column, std::string &text) const = 0;
    // The focus left the grid: sorts (and adjusts); returns the message to show, empty for none.
    virtual std::string OnLeave() = 0;
    virtual void SetRowCount(int n) = 0;
    // The grid received the focus.
    virtual void ClearStash() = 0;

    virtual void FirstRow(int &row, int &column) const = 0;
    virtual void LastRow(int &row, int &column) const = 0;
    virtual void PreviousRow(int &row, int &column) const = 0;
    virtual void NextRow(int &row, int &column) const = 0;
    virtual void FirstColumn(int &row, int &column) const = 0;
    virtual void LastColumn(int &row, int &column) const = 0;
    virtual bool PreviousCell(int &row, int &column) const = 0;
    virtual bool NextCell(int &row, int &column) const = 0;
    virtual void NextCellOrFirst(int &row, int &column) const = 0;

protected:
    ~BidGridRules() = default;
};

// Column 0 of row `row` (0-based): the 1-based row number formatted by "%6d".
std::string BidRowNumberText(int row);
// Writes `text` into the cell unless it already shows it, so that unchanged cells are not
// redrawn.
void SetChangedCellText(BidGridCells &cells, int row, int column, const std::string &text);
// The amount a cell text stands for: -1 (missing) for an empty cell.
double CellAmount(const BidGridCells &cells, int row, int column);
// The largest count of decimals (trailing zeros dropped, at most 10) of the present amounts of
// the column; 0 when it has none.
int ColumnDecimals(const BidGridCells &cells, int column);

// Texts of the grids' refusals and adjustments.
extern const char *const DuplicateBidMessage;        // "同一の提示額が有ります。"
extern const char *const AcceptedBidAdjustedMessage; // mark 1
extern const char *const RefusedBidAdjustedMessage;  // mark 2
extern const char *const BothBidsAdjustedMessage;    // marks 1 and 2

// Most decimals an amount of a bid grid may have.
constexpr int BidDecimalsLimit = 10;
