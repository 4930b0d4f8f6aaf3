#pragma once

#include "app/core/BidGrid.h"

#include <string>
#include <vector>

struct ConditionRecord;

// One row of the double-bounded bid table: the first bid and the second bids offered after its
// acceptance and after its refusal; -1 for a missing value.
struct BidRow
{
    double first = -1.0;
    double ifAccepted = -1.0;
    double ifRefused = -1.0;

    bool operator==(const BidRow &o) const
    {
        return first == o.first && ifAccepted == o.ifAccepted && ifRefused == o.ifRefused;
    }
};

// What the sort of the bid rows adjusted.
struct BidAdjustment
{
    bool acceptedRaised = false; // mark 1: an acceptance bid below its first bid
    bool refusedLowered = false; // mark 2: a refusal bid above its first bid

    // The message for the marks; empty when none is set.
    std::string Message() const;
};

// Sorts bid rows by first bid (rows without one last, equal ones in their old order) and moves
// each present second bid to the right side of its first bid: an acceptance bid below it is
// raised to it, a refusal bid above it lowered to it. Rows without a first bid are left as they
// are.
std::vector<BidRow> SortAndAdjustBidRows(const std::vector<BidRow> &rows,
                                         BidAdjustment *adjustment = nullptr);

// The logic of the double-bounded bid table: columns 1 "提示額" (first bid), 2 "初回受諾" (second
// bid after acceptance) and 3 "初回拒否" (after refusal). Every amount is shown with the common
// decimals count, the largest of the three columns' counts. A fixed number of rows set by the
// screen, without an entry row; rows removed by a smaller count wait in a stash of bid rows until
// the grid next receives the focus. Works on cells it does not own. Texts are code page 932.
class WtpDoubleListCore : public BidGridRules
{
public:
    static constexpr int FirstBidColumn = 1;
    static constexpr int AcceptedBidColumn = 2;
    static constexpr int RefusedBidColumn = 3;

    explicit WtpDoubleListCore(BidGridCells &cells)
        : m_cells(cells)
    {}

    int GetDecimals() const { return m_common; }
    // The decimals count of amount column 1, 2 or 3.
    int GetColumnDecimals(int column) const { return m_columns[column - 1]; }
    const std::vector<BidRow> &GetStash() const { return m_stash; }
    void ClearStash() override { m_stash.clear(); }

    // n rows, as the one-column grid; stashed rows come back in their values' own digits.
    void SetRowCount(int n) override;
    // Grows to the number of first bids (never shrinks), shows row i of the three arrays with
    // the decimals of the loaded values, clears the rows beyond them.
    void LoadBids(const std::vector<double> &first, const std::vector<double> &ifAccepted,
                  const std::vector<double> &ifRefused);
    // The rows from the top down to the row before the first empty first-bid cell, into three
    // arrays of one length.
    void ReadBids(std::vector<double> &first, std::vector<double> &ifAccepted,
                  std::vector<double> &ifRefused) const;
    // Every row as a bid row.
    std::vector<BidRow> Rows() const;
    // The rows the screen stores (after the sort and adjustment it runs first).
    std::vector<BidRow> StoredRows() const;

    // The editor of a cell, with x the row's first bid: column 0 or 1, or x missing, is edited
    // as column 1 from 0 up; column 2 from x up; column 3 from 0 to x. A real of at most 10
    // decimals, may be empty, starting with the cell's value. Always true.
    bool CellCondition(int row, int &column, ConditionRecord &condition) const override;
    // The commit of the text now in the cell: a first bid equal to another row's is refused with
    // "同一の提示額が有ります。"; an emptied first bid empties its row's second bids; a new first
    // bid fills the row's empty second-bid cells with the next higher and the next lower first bid
    // of the other rows; the decimals counts follow, and `editorText` is re-formatted with the
    // common count.
    bool AcceptCellText(int row, int column, std::string &editorText,
                        std::string &message) override;
    // After the editor wrote `text` into the cell: an amount takes the common decimals count, as
    // the commit gave the editor.
    void OnCellEditEnd(int row, int column, std::string &text) const override;
    // Sorts the rows, adjusts the second bids and writes back the cells that change; returns what
    // was adjusted.
    BidAdjustment SortAndAdjust();
    // SortAndAdjust; the message of its marks.
    std::string OnLeave() override { return SortAndAdjust().Message(); }

    // Whether the row's first-bid cell is empty.
    bool IsFirstBidEmpty(int row) const;

    // The movement rules (row and column in-out).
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
    BidRow rowAt(int row) const;
    void writeRow(int row, const BidRow &values, int decimals);
    void writeAll();
    void fillSecondBids(int row, double first);

    BidGridCells &m_cells;
    int m_columns[3] = {0, 0, 0};
    int m_common = 0;
    std::vector<BidRow> m_stash;
};
