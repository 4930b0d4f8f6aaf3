/*
 * Keeps a table of first and second bids whose only storage is the text of the grid cells: amounts
 * are parsed from the cells when needed and formatted back after a change. A negative amount
 * stands for an empty cell throughout. An edit passes through CellCondition, which sets the
 * allowed range, then AcceptCellText, which checks the new text and updates the rest of the table,
 * then OnCellEditEnd, which formats the final text. The decimals counts are shared state: they
 * must be up to date before cells are written with them. Sorting and moving second bids into range
 * wait for SortAndAdjust.
 */
#include "app/core/WtpDoubleListCore.h"

#include "app/core/WtpListCore.h"
#include "common/ConditionRecord.h"
#include "common/NumberText.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double MaxAmount = std::numeric_limits<double>::max();

} // namespace

std::string BidAdjustment::Message() const
{
    // The case of both marks comes first, as either single test would also match it.
    if (acceptedRaised && refusedLowered)
        return BothBidsAdjustedMessage;
    if (acceptedRaised)
        return AcceptedBidAdjustedMessage;
    if (refusedLowered)
        return RefusedBidAdjustedMessage;
    return std::string();
}

std::vector<BidRow> SortAndAdjustBidRows(const std::vector<BidRow> &rows, BidAdjustment *adjustment)
{
    std::vector<BidRow> sorted;
    for (const BidRow &row : rows) {
        if (row.first < 0.0) {
            sorted.push_back(row);
            continue;
        }
        // An insertion sort: the row goes before the first strictly greater or missing first bid,
        // so equal bids keep their order. First bids 300, missing, 100 become 100, 300, missing.
        const auto at = std::find_if(sorted.begin(), sorted.end(), [&row](const BidRow &r) {
            return r.first < 0.0 || r.first > row.first;
        });
        sorted.insert(at, row);
    }
    BidAdjustment marks;
    for (BidRow &row : sorted) {
        if (row.first < 0.0)
            continue;
        // The test for 0 or more keeps a missing second bid missing. A row of 100 with second bids
        // 50 (accepted) and 150 (refused) becomes 100, 100, 100 and sets both marks.
        if (row.ifAccepted >= 0.0 && row.ifAccepted < row.first) {
            row.ifAccepted = row.first;
            marks.acceptedRaised = true;
        }
        if (row.ifRefused >= 0.0 && row.ifRefused > row.first) {
            row.ifRefused = row.first;
            marks.refusedLowered = true;
        }
    }
    if (adjustment != nullptr)
        *adjustment = marks;
    return sorted;
}

BidRow WtpDoubleListCore::rowAt(int row) const
{
    return {CellAmount(m_cells, row, FirstBidColumn), CellAmount(m_cells, row, AcceptedBidColumn),
            CellAmount(m_cells, row, RefusedBidColumn)};
}

// A `decimals` of -1 writes each value in its own digits; otherwise callers pass the common count.
void WtpDoubleListCore::writeRow(int row, const BidRow &values, int decimals)
{
    SetChangedCellText(m_cells, row, FirstBidColumn, FormatNumberOrEmpty(values.first, decimals));
    SetChangedCellText(m_cells, row, AcceptedBidColumn,
                       FormatNumberOrEmpty(values.ifAccepted, decimals));
    SetChangedCellText(m_cells, row, RefusedBidColumn,
                       FormatNumberOrEmpty(values.ifRefused, decimals));
}

void WtpDoubleListCore::writeAll()
{
    for (int row = 0; row < m_cells.GetRowCount(); ++row)
        writeRow(row, rowAt(row), m_common);
}

void WtpDoubleListCore::SetRowCount(int n)
{
    n = std::max(n, 0);
    while (m_cells.GetRowCount() < n) {
        const int row = m_cells.GetRowCount();
        m_cells.AppendRow(BidRowNumberText(row));
        // Rows beyond the stash stay as AppendRow made them.
        if (!m_stash.empty()) {
            writeRow(row, m_stash.front(), -1);
            m_stash.erase(m_stash.begin());
        }
    }
    while (m_cells.GetRowCount() > n) {
        // Rows leave from the bottom and go to the front of the stash, which therefore stays in
        // table order. Shrinking from 5 rows to 3 stashes row 4, then row 3 before it; growing to
        // 4 brings row 3 back first. The row must be read before it is removed.
        m_stash.insert(m_stash.begin(), rowAt(lastRow()));
        m_cells.RemoveLastRow();
    }
}

void WtpDoubleListCore::LoadBids(const std::vector<double> &first,
                                 const std::vector<double> &ifAccepted,
                                 const std::vector<double> &ifRefused)
{
    // Rows that growing takes back from the stash are overwritten below.
    if (m_cells.GetRowCount() < static_cast<int>(first.size()))
        SetRowCount(static_cast<int>(first.size()));
    const std::vector<double> *arrays[3] = {&first, &ifAccepted, &ifRefused};
    for (int c = 0; c < 3; ++c) {
        m_columns[c] = 0;
        for (double value : *arrays[c]) {
            // Missing values don't count towards a column's decimals. Columns with 0, 1 and 2
            // decimals give a common count of 2.
            if (value >= 0.0)
                m_columns[c] = std::max(m_columns[c], CountDecimals(value, BidDecimalsLimit));
        }
    }
    m_common = *std::max_element(std::begin(m_columns), std::end(m_columns));
    // The arrays may differ in length: an index past the end of one reads as missing, which also
    // clears the surplus rows.
    const auto valueAt = [](const std::vector<double> &values, int i) {
        return i < static_cast<int>(values.size()) ? values[i] : -1.0;
    };
    for (int row = 0; row < m_cells.GetRowCount(); ++row) {
        writeRow(row, {valueAt(first, row), valueAt(ifAccepted, row), valueAt(ifRefused, row)},
                 m_common);
    }
}

void WtpDoubleListCore::ReadBids(std::vector<double> &first, std::vector<double> &ifAccepted,
                                 std::vector<double> &ifRefused) const
{
    first.clear();
    ifAccepted.clear();
    ifRefused.clear();
    for (int row = 0; row < m_cells.GetRowCount(); ++row) {
        // Rows below a gap are not returned even when they hold bids, so sort first if gaps are
        // possible. A missing second bid is still added as a negative value, which keeps the three
        // arrays equally long.
        if (IsFirstBidEmpty(row))
            break;
        const BidRow values = rowAt(row);
        first.push_back(values.first);
        ifAccepted.push_back(values.ifAccepted);
        ifRefused.push_back(values.ifRefused);
    }
}

std::vector<BidRow> WtpDoubleListCore::Rows() const
{
    std::vector<BidRow> rows;
    for (int row = 0; row < m_cells.GetRowCount(); ++row)
        rows.push_back(rowAt(row));
    return rows;
}

std::vector<BidRow> WtpDoubleListCore::StoredRows() const
{
    // Sorts a copy and leaves the cells alone. Since rows without a first bid come last, cutting
    // at the first of them loses no bid: first bids 200, empty, 100 give 100, 200, where ReadBids
    // would give 200 alone.
    std::vector<BidRow> rows = SortAndAdjustBidRows(Rows());
    const auto end
        = std::find_if(rows.begin(), rows.end(), [](const BidRow &r) { return r.first < 0.0; });
    rows.erase(end, rows.end());
    return rows;
}

bool WtpDoubleListCore::IsFirstBidEmpty(int row) const
{
    return m_cells.GetCellText(row, FirstBidColumn).empty();
}

bool WtpDoubleListCore::CellCondition(int row, int &column, ConditionRecord &condition) const
{
    const double first = CellAmount(m_cells, row, FirstBidColumn);
    double minimum = 0.0;
    double maximum = MaxAmount;
    // The column is redirected before the cell text is read below, so the editor starts with the
    // text of the cell it will really edit. With a first bid of 100, column 2 allows 100 and up,
    // column 3 allows 0 to 100.
    if (column <= FirstBidColumn || first < 0.0)
        column = FirstBidColumn;
    else if (column == AcceptedBidColumn)
        minimum = first;
    else
        maximum = first;
    FillAmountCondition(condition, m_cells.GetCellText(row, column), minimum, maximum);
    return true;
}

void WtpDoubleListCore::fillSecondBids(int row, double first)
{
    double higher = -1.0;
    double lower = -1.0;
    for (int other = 0; other < m_cells.GetRowCount(); ++other) {
        if (other == row)
            continue;
        const double value = CellAmount(m_cells, other, FirstBidColumn);
        // With a first bid of 200 and others of 100, 300 and 500, this finds 300 as the higher and
        // 100 as the lower. When no such bid exists the value stays -1 and the cell stays empty.
        if (value >= first && (higher < 0.0 || value < higher))
            higher = value;
        if (value >= 0.0 && value < first && value > lower)
            lower = value;
    }
    // A second bid already entered is kept, even if it is now on the wrong side of the first bid;
    // SortAndAdjust moves it later.
    if (m_cells.GetCellText(row, AcceptedBidColumn).empty())
        m_cells.SetCellText(row, AcceptedBidColumn, FormatNumberOrEmpty(higher, m_common));
    if (m_cells.GetCellText(row, RefusedBidColumn).empty())
        m_cells.SetCellText(row, RefusedBidColumn, FormatNumberOrEmpty(lower, m_common));
}

bool WtpDoubleListCore::AcceptCellText(int row, int column, std::string &editorText,
                                       std::string &message)
{
    if (column < FirstBidColumn || column > RefusedBidColumn)
        return true;
    const int oldCommon = m_common;
    const double value = CellAmount(m_cells, row, column);
    if (column == FirstBidColumn) {
        for (int other = 0; other < m_cells.GetRowCount(); ++other) {
            const double bid = CellAmount(m_cells, other, FirstBidColumn);
            // Empty first bids don't count as duplicates of each other. A refusal returns before
            // any cell or decimals count has changed here.
            if (other != row && bid >= 0.0 && bid == value) {
                message = DuplicateBidMessage;
                return false;
            }
        }
        // Returns before the recount, so the decimals counts stay as they were when a first bid is
        // emptied.
        if (value < 0.0) {
            m_cells.SetCellText(row, AcceptedBidColumn, std::string());
            m_cells.SetCellText(row, RefusedBidColumn, std::string());
            return true;
        }
    }
    // Only the edited column is recounted, and the common count must follow before fillSecondBids
    // formats with it. Entering 12.5 in a table of whole numbers raises the common count from 0 to
    // 1, and writeAll then shows 100 as 100.0.
    m_columns[column - 1] = ColumnDecimals(m_cells, column);
    m_common = *std::max_element(std::begin(m_columns), std::end(m_columns));
    if (column == FirstBidColumn)
        fillSecondBids(row, value);
    if (m_common != oldCommon)
        writeAll();
    editorText = FormatNumberOrEmpty(TextToNumberOrMissing(editorText), m_common);
    return true;
}

void WtpDoubleListCore::OnCellEditEnd(int, int column, std::string &text) const
{
    if (column >= FirstBidColumn && column <= RefusedBidColumn)
        text = FormatNumberOrEmpty(TextToNumberOrMissing(text), m_common);
}

BidAdjustment WtpDoubleListCore::SortAndAdjust()
{
    BidAdjustment adjustment;
    // Rows() reads the whole table before the first write, so rows can trade places without
    // overwriting each other. The result has as many rows as the table.
    const std::vector<BidRow> sorted = SortAndAdjustBidRows(Rows(), &adjustment);
    for (int row = 0; row < static_cast<int>(sorted.size()); ++row)
        writeRow(row, sorted[row], m_common);
    return adjustment;
}

void WtpDoubleListCore::FirstRow(int &row, int &column) const
{
    row = 0;
    column = FirstBidColumn;
}

void WtpDoubleListCore::LastRow(int &row, int &column) const
{
    row = lastRow();
    // A row without a first bid can be entered only at its first-bid column; the other movement
    // methods keep the same rule.
    column = IsFirstBidEmpty(row) ? FirstBidColumn : RefusedBidColumn;
}

void WtpDoubleListCore::PreviousRow(int &row, int &column) const
{
    // Wraps from the top row to the last one, as NextRow wraps from the last to the top.
    row = row <= 0 ? lastRow() : row - 1;
    if (IsFirstBidEmpty(row))
        column = FirstBidColumn;
}

void WtpDoubleListCore::NextRow(int &row, int &column) const
{
    row = row >= lastRow() ? 0 : row + 1;
    if (IsFirstBidEmpty(row))
        column = FirstBidColumn;
}

void WtpDoubleListCore::FirstColumn(int &, int &column) const
{
    column = FirstBidColumn;
}

void WtpDoubleListCore::LastColumn(int &row, int &column) const
{
    column = IsFirstBidEmpty(row) ? FirstBidColumn : RefusedBidColumn;
}

bool WtpDoubleListCore::PreviousCell(int &row, int &column) const
{
    if (column == AcceptedBidColumn || column == RefusedBidColumn) {
        --column;
        return true;
    }
    // Unlike PreviousRow this does not wrap: at the start of the table it returns false and leaves
    // row and column as they were.
    if (row <= 0)
        return false;
    --row;
    column = IsFirstBidEmpty(row) ? FirstBidColumn : RefusedBidColumn;
    return true;
}

bool WtpDoubleListCore::NextCell(int &row, int &column) const
{
    // Moving right needs a first bid in the row; without one, or from the last column, the move
    // goes to the next row's first bid.
    if ((column == FirstBidColumn || column == AcceptedBidColumn) && !IsFirstBidEmpty(row)) {
        ++column;
        return true;
    }
    if (row >= lastRow())
        return false;
    ++row;
    column = FirstBidColumn;
    return true;
}

void WtpDoubleListCore::NextCellOrFirst(int &row, int &column) const
{
    if (!NextCell(row, column)) {
        row = 0;
        column = FirstBidColumn;
    }
}
