#pragma once

#include "app/core/BidGrid.h"

#include <string>
#include <vector>

struct ConditionRecord;

// The logic of the one-column bid grid (the card amounts, the single-bounded bids): column 1
// "提示額" holds one amount per row, every amount shown with the grid's common decimals count.
// The rows are a fixed number set by the screen, without an entry row. Rows removed by a smaller
// row count wait in a stash (their cell texts) and come back when the count grows again, until
// the grid next receives the focus. Works on cells it does not own; amounts are reals >= 0, a
// missing one -1 (an empty cell). Texts are code page 932.
class WtpListCore : public BidGridRules
{
public:
    explicit WtpListCore(BidGridCells &cells)
        : m_cells(cells)
    {}

    int GetDecimals() const { return m_decimals; }
    const std::vector<std::string> &GetStash() const { return m_stash; }
    void ClearStash() override { m_stash.clear(); }

    // n rows: equal changes nothing; growing appends numbered rows, each taking the first stashed
    // text; shrinking stashes the removed rows' texts in row order at the front of the stash.
    void SetRowCount(int n) override;
    // Grows the grid to the number of amounts (never shrinks it), shows amount i in row i with
    // the decimals of the loaded amounts, and clears the rows beyond them.
    void LoadAmounts(const std::vector<double> &amounts);
    // The amounts from the top down to the row before the first empty cell.
    std::vector<double> ReadAmounts() const;
    // The amounts the screen stores (after the sort it runs first): every present amount.
    std::vector<double> StoredAmounts() const;

    // The editor of a cell: any column is edited as column 1 (`column` becomes 1); a real of at
    // most 10 decimals from 0 up, may be empty, starting with the cell's value. Always true.
    bool CellCondition(int row, int &column, ConditionRecord &condition) const override;
    // The commit of the text now in the cell of `row`, column 1: refused with "同一の提示額が
    // 有ります。" when another row holds an equal amount; else the common decimals count is
    // recomputed, every amount re-formatted with it, and `editorText` too. Other columns are
    // accepted as they are.
    bool AcceptCellText(int row, int column, std::string &editorText,
                        std::string &message) override;
    // After the editor wrote `text` into the cell: a text equal to another row's amount is
    // emptied (the editor closed without its check); any other amount takes the common decimals
    // count, as the commit gave the editor.
    void OnCellEditEnd(int row, int column, std::string &text) const override;
    // Ascending amounts, empty cells last, equal amounts in their old order; only cells whose
    // text changes are written.
    void Sort();
    // Sort; no message.
    std::string OnLeave() override
    {
        Sort();
        return std::string();
    }

    // The movement rules (row and column in-out): the amount column only.
    void FirstRow(int &row, int &column) const override;
    void LastRow(int &row, int &column) const override;
    void PreviousRow(int &row, int &column) const override;
    void NextRow(int &row, int &column) const override;
    void FirstColumn(int &row, int &column) const override;
    void LastColumn(int &row, int &column) const override;
    bool PreviousCell(int &row, int &column) const override;
    bool NextCell(int &row, int &column) const override;
    void NextCellOrFirst(int &row, int &column) const override;

private:
    int lastRow() const { return m_cells.GetRowCount() - 1; }
    bool equalsOtherAmount(int row, double amount) const;
    void writeAmounts(const std::vector<double> &amounts);

    BidGridCells &m_cells;
    int m_decimals = 0;
    std::vector<std::string> m_stash;
};

// Fills the cell editor's condition for an amount cell: a real of at most 10 decimals within
// minimum .. maximum, may be empty, starting with the value of `cellText` (none when empty).
void FillAmountCondition(ConditionRecord &condition, const std::string &cellText, double minimum,
                         double maximum);
