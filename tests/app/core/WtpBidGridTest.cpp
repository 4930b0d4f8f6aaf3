/*
 * Drives the two bid-grid cores, one with a single amount column and one with a first bid and two
 * second bids per row, against cells held in memory by TableCells. Text enters either through the
 * type helper, which plays the grid's part when an editor closes, or through a bulk load; the
 * tests then read the cells back as formatted text. An absent amount is -1 as a number and an
 * empty string as a cell. The last tests check the sorting, layout and heading functions, which
 * need no grid.
 */
#include "app/core/WtpDoubleListCore.h"
#include "app/core/WtpLayout.h"
#include "app/core/WtpListCore.h"
#include "common/ConditionRecord.h"
#include "tests/app/core/TableCells.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr double Max = std::numeric_limits<double>::max();

// What the grid does when the editor of a cell closes on `text`: the text goes into the cell,
// the commit check runs, and an accepted (re-formatted) editor text goes into the cell again.
template <class Core>
bool type(Core &core, TableCells &cells, int row, int column, const std::string &text,
          std::string *message = nullptr)
{
    // The cell is written before the check, so a refused text stays in it; the caller of a failing
    // type finds the new text there, not the old one.
    cells.SetCellText(row, column, text);
    // AcceptCellText may rewrite this copy. Typing "7" while the common count is one decimal gives
    // "7.0", and that is the text that goes into the cell.
    std::string editor = text;
    std::string why;
    const bool ok = core.AcceptCellText(row, column, editor, why);
    if (ok)
        cells.SetCellText(row, column, editor);
    // Set on success as well as on refusal, so a message left from an earlier call is overwritten.
    if (message != nullptr)
        *message = why;
    return ok;
}

// Holds a two-column grid, the row number in column 0 and the amount in column 1, with seven rows
// at the start. The core is built on m_cells, so m_cells has to stay declared before it.
class WtpList : public ::testing::Test
{
protected:
    TableCells m_cells{2};
    WtpListCore m_core{m_cells};

    void SetUp() override { m_core.SetRowCount(7); }
    Texts amounts() const { return m_cells.Column(1); }
};

TEST_F(WtpList, RowsAreNumberedAndCountChangesRestoreStashedRows)
{
    // Row numbers are padded on the left to six characters, so 1 has five spaces and 70, further
    // down, has four.
    EXPECT_EQ(m_cells.Column(0),
              (Texts{"     1", "     2", "     3", "     4", "     5", "     6", "     7"}));
    m_core.LoadAmounts({100, 200, 300, 400, 500, 600, 700});
    m_core.SetRowCount(5);
    EXPECT_EQ(amounts(), (Texts{"100", "200", "300", "400", "500"}));
    EXPECT_EQ(m_core.GetStash(), (Texts{"600", "700"}));
    // Growing by one row at a time takes the stash from the front: 600 returns to row 5 first,
    // then 700 to row 6, which restores the original order and leaves the stash empty.
    m_core.SetRowCount(6);
    m_core.SetRowCount(7);
    EXPECT_EQ(amounts(), (Texts{"100", "200", "300", "400", "500", "600", "700"}));
    EXPECT_EQ(m_cells.Column(0).back(), "     7");
    EXPECT_TRUE(m_core.GetStash().empty());

    // The grid got the focus in between: the stash is gone.
    m_core.SetRowCount(5);
    m_core.ClearStash();
    m_core.SetRowCount(7);
    EXPECT_EQ(amounts(), (Texts{"100", "200", "300", "400", "500", "", ""}));
}

TEST_F(WtpList, LoadGrowsButNeverShrinksAndClearsRowsBeyondTheAmounts)
{
    m_core.LoadAmounts({100, 250.5});
    // The widest amount decides the digits: 250.5 has one decimal, so 100 is shown as "100.0". Two
    // amounts leave the row count at 7.
    EXPECT_EQ(amounts(), (Texts{"100.0", "250.5", "", "", "", "", ""}));
    EXPECT_EQ(m_core.GetDecimals(), 1);
    std::vector<double> many;
    for (int i = 1; i <= 70; ++i)
        many.push_back(10.0 * i);
    m_core.LoadAmounts(many);
    EXPECT_EQ(m_cells.GetRowCount(), 70);
    EXPECT_EQ(m_cells.GetCellText(69, 0), "    70");
    EXPECT_EQ(m_core.ReadAmounts().size(), 70u);
}

TEST_F(WtpList, ReadingStopsAtTheFirstEmptyCell)
{
    // The -1 leaves row 1 empty, so reading gives 100 and does not reach 300. Sorting moves the
    // gap to the end, after which both amounts are found. Code that needs all amounts must sort
    // before it reads.
    m_core.LoadAmounts({100, -1, 300});
    EXPECT_EQ(m_core.ReadAmounts(), (std::vector<double>{100}));
    m_core.Sort();
    EXPECT_EQ(m_core.ReadAmounts(), (std::vector<double>{100, 300}));
    EXPECT_EQ(m_core.StoredAmounts(), (std::vector<double>{100, 300}));
}

TEST_F(WtpList, SortGivesAscendingAmountsWithEmptyCellsLast)
{
    ASSERT_TRUE(type(m_core, m_cells, 0, 1, "100"));
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, "50"));
    ASSERT_TRUE(type(m_core, m_cells, 3, 1, "75"));
    // Drops the writes made by typing, so the counts below are those of Sort alone.
    m_cells.writes.clear();
    m_core.Sort();
    EXPECT_EQ(amounts(), (Texts{"50", "75", "100", "", "", "", ""}));
    // Row 5 and later were empty and stay so: not rewritten.
    EXPECT_EQ(m_cells.writes.count({4, 1}), 0u);
    EXPECT_EQ(m_cells.writes.count({6, 1}), 0u);
}

TEST_F(WtpList, CommonDecimalsFollowEveryCommit)
{
    ASSERT_TRUE(type(m_core, m_cells, 0, 1, "100"));
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, "1.5"));
    EXPECT_EQ(amounts()[0], "100.0");
    EXPECT_EQ(amounts()[1], "1.5");
    ASSERT_TRUE(type(m_core, m_cells, 2, 1, "7"));
    EXPECT_EQ(amounts()[2], "7.0"); // the editor's text takes the common count too
    // Removing 1.5 takes away the one amount with a decimal, so the common count falls from 1 to 0
    // and the other cells are rewritten: "100.0" to "100" and "7.0" to "7".
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, ""));
    EXPECT_EQ(amounts(), (Texts{"100", "", "7", "", "", "", ""}));
    EXPECT_EQ(m_core.GetDecimals(), 0);
}

TEST_F(WtpList, RepeatedAmountIsRefusedOrEmptiedWhenTheEditorClosesUnchecked)
{
    ASSERT_TRUE(type(m_core, m_cells, 0, 1, "100"));
    std::string message;
    // The comparison is by value: "100.0" repeats "100" although the texts differ.
    EXPECT_FALSE(type(m_core, m_cells, 1, 1, "100.0", &message));
    EXPECT_EQ(message, "同一の提示額が有ります。");
    std::string closed = "100";
    // This path has no refusal to return. The text is changed in place, so a repeated amount
    // becomes empty while a new one such as 200 passes unchanged.
    m_core.OnCellEditEnd(1, 1, closed);
    EXPECT_EQ(closed, "");
    std::string other = "200";
    m_core.OnCellEditEnd(1, 1, other);
    EXPECT_EQ(other, "200");
}

TEST_F(WtpList, EditorAndMovesStayInTheAmountColumn)
{
    m_core.LoadAmounts({100});
    ConditionRecord c;
    int column = 0;
    // The column is an in-out argument: asked about the number column 0, the core redirects the
    // editor to the amount column 1.
    ASSERT_TRUE(m_core.CellCondition(0, column, c));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(c.mode, ConditionModeReal);
    EXPECT_EQ(c.decimals, 10);
    EXPECT_EQ(c.allowEmpty, 1);
    EXPECT_EQ(c.doubleMin, 0.0);
    EXPECT_EQ(c.doubleMax, Max);
    EXPECT_EQ(c.hasDouble, 1);
    EXPECT_EQ(c.doubleValue, 100.0);
    column = 1;
    // The same record is used again, so hasDouble must be reset for the empty row 1; otherwise the
    // 100 of row 0 would show up there.
    ASSERT_TRUE(m_core.CellCondition(1, column, c));
    EXPECT_EQ(c.hasDouble, 0);

    struct Case
    {
        const char *name;
        bool next;
        int row;
        int wantRow;
        bool moved;
    };
    const Case cases[] = {
        {"next cell", true, 2, 3, true},
        {"next on the last row", true, 6, 6, false},
        {"previous cell", false, 2, 1, true},
        {"previous on row 0", false, 0, 0, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        int r = k.row, col = 0;
        const bool moved = k.next ? m_core.NextCell(r, col) : m_core.PreviousCell(r, col);
        EXPECT_EQ(moved, k.moved);
        EXPECT_EQ(r, k.wantRow);
        // A move that succeeds lands in column 1. One that fails leaves row and column as they
        // were, here column 0.
        EXPECT_EQ(col, k.moved ? 1 : 0);
    }
    int r = 6, col = 1;
    // Row moves wrap at both ends, 6 to 0 and 0 to 6, and so does NextCellOrFirst, whereas
    // NextCell stops at the last row.
    m_core.NextRow(r, col);
    EXPECT_EQ(r, 0);
    m_core.PreviousRow(r, col);
    EXPECT_EQ(r, 6);
    r = 6;
    m_core.NextCellOrFirst(r, col);
    EXPECT_EQ(r, 0);
    m_core.LastRow(r, col);
    EXPECT_EQ(r, 6);
    m_core.FirstRow(r, col);
    EXPECT_EQ(r, 0);
}

// Holds a four-column grid: row number, first bid, the bid after acceptance and the bid after
// refusal. As in WtpList, the cells must be constructed before the core that works on them.
class WtpDoubleList : public ::testing::Test
{
protected:
    TableCells m_cells{4};
    WtpDoubleListCore m_core{m_cells};

    void SetUp() override { m_core.SetRowCount(7); }
    // Returns the three bid cells of a row as shown, without the row number.
    Texts row(int r) const
    {
        return {m_cells.GetCellText(r, 1), m_cells.GetCellText(r, 2), m_cells.GetCellText(r, 3)};
    }
};

TEST_F(WtpDoubleList, FirstBidFillsTheEmptySecondBidsFromItsNeighbours)
{
    ASSERT_TRUE(type(m_core, m_cells, 0, 1, "100"));
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, "300"));
    ASSERT_TRUE(type(m_core, m_cells, 2, 1, "200"));
    // The nearest first bids around 200 are 300 and 100; the higher one becomes the bid after
    // acceptance, the lower one the bid after refusal.
    EXPECT_EQ(row(2), (Texts{"200", "300", "100"}));
    // The largest first bid has no higher neighbour.
    ASSERT_TRUE(type(m_core, m_cells, 3, 1, "400"));
    EXPECT_EQ(row(3), (Texts{"400", "", "300"}));
    // A filled cell is not overwritten by a later first bid.
    ASSERT_TRUE(type(m_core, m_cells, 2, 1, "250"));
    EXPECT_EQ(row(2), (Texts{"250", "300", "100"}));
}

// Filling looks at the first bids present at the time of the commit and touches just the committed
// row. When 200 is typed there is no higher bid yet, and typing 300 later does not go back to fill
// row 1, so the acceptance cells stay empty and read as -1.
TEST_F(WtpDoubleList, FirstBidsTypedInOrderFillOnlyTheRefusalCells)
{
    ASSERT_TRUE(type(m_core, m_cells, 0, 1, "100"));
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, "200"));
    ASSERT_TRUE(type(m_core, m_cells, 2, 1, "300"));
    EXPECT_EQ(row(0), (Texts{"100", "", ""}));
    EXPECT_EQ(row(1), (Texts{"200", "", "100"}));
    EXPECT_EQ(row(2), (Texts{"300", "", "200"}));
    std::vector<double> first, accepted, refused;
    m_core.ReadBids(first, accepted, refused);
    EXPECT_EQ(first, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(accepted, (std::vector<double>{-1, -1, -1}));
    EXPECT_EQ(refused, (std::vector<double>{-1, 100, 200}));
}

TEST_F(WtpDoubleList, DecimalsPerColumnAndClearingAFirstBid)
{
    ASSERT_TRUE(type(m_core, m_cells, 0, 1, "100"));
    ASSERT_TRUE(type(m_core, m_cells, 0, 2, "150.25"));
    EXPECT_EQ(m_core.GetColumnDecimals(2), 2);
    // Each column has its own decimal count, but the cells are shown with the largest of them: 0
    // in column 1 and 2 in column 2 give "100.00".
    EXPECT_EQ(row(0), (Texts{"100.00", "150.25", ""}));
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, "200.5"));
    EXPECT_EQ(m_core.GetColumnDecimals(1), 1);
    EXPECT_EQ(row(1), (Texts{"200.50", "", "100.00"}));
    // Clearing a first bid empties its second bids and recomputes no count.
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, ""));
    EXPECT_EQ(row(1), (Texts{"", "", ""}));
    EXPECT_EQ(m_core.GetColumnDecimals(1), 1);
    // The next present first bid recomputes it.
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, "300"));
    EXPECT_EQ(m_core.GetColumnDecimals(1), 0);
    // Column 1 is back at 0 decimals, but 150.25 in column 2 still holds the common count at 2.
    EXPECT_EQ(m_core.GetDecimals(), 2);
    ASSERT_TRUE(type(m_core, m_cells, 0, 2, "150"));
    // Replacing 150.25 by 150 brings the common count to 0. The "100.00" that was filled into the
    // refusal cell of row 1 does not hold it up and is rewritten as "100".
    EXPECT_EQ(m_core.GetDecimals(), 0);
    EXPECT_EQ(row(0), (Texts{"100", "150", ""}));
    EXPECT_EQ(row(1), (Texts{"300", "", "100"}));
}

TEST_F(WtpDoubleList, RepeatedFirstBidIsRefusedButSecondBidsMayRepeat)
{
    ASSERT_TRUE(type(m_core, m_cells, 0, 1, "100"));
    ASSERT_TRUE(type(m_core, m_cells, 1, 1, "200"));
    std::string message;
    EXPECT_FALSE(type(m_core, m_cells, 2, 1, "200", &message));
    EXPECT_EQ(message, "同一の提示額が有ります。");
    EXPECT_TRUE(type(m_core, m_cells, 0, 2, "200"));
    EXPECT_TRUE(type(m_core, m_cells, 1, 3, "100"));
}

// A bid after acceptance may not lie below the first bid, nor a bid after refusal above it: with
// 200 the ranges are 200 to Max and 0 to 200. Without a first bid there is nothing to measure
// against, so a second-bid cell sends the editor to column 1 with the full range.
TEST_F(WtpDoubleList, EditorRangesFollowTheFirstBid)
{
    m_core.LoadBids({200, -1}, {300, -1}, {100, -1});
    struct Case
    {
        const char *name;
        int row, column;
        int wantColumn;
        double min, max;
    };
    const Case cases[] = {
        {"number column", 0, 0, 1, 0.0, Max},      {"first bid", 0, 1, 1, 0.0, Max},
        {"after acceptance", 0, 2, 2, 200.0, Max}, {"after refusal", 0, 3, 3, 0.0, 200.0},
        {"no first bid", 1, 3, 1, 0.0, Max},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ConditionRecord c;
        int column = k.column;
        ASSERT_TRUE(m_core.CellCondition(k.row, column, c));
        EXPECT_EQ(column, k.wantColumn);
        EXPECT_EQ(c.doubleMin, k.min);
        EXPECT_EQ(c.doubleMax, k.max);
        EXPECT_EQ(c.decimals, 10);
        EXPECT_EQ(c.allowEmpty, 1);
    }
}

// Rows are sorted by first bid, then second bids on the wrong side are set to the first bid:
// acceptance 150 under 200 becomes 200, and refusal 150 over 100 becomes 100. A missing second bid
// stays -1. The message names what was adjusted and is empty when rows merely changed places.
// Equal first bids keep their order, so {100, 300, 50} stays ahead of {100, 200, 60}.
TEST_F(WtpDoubleList, SortAndAdjustmentWithTheirMessages)
{
    struct Case
    {
        const char *name;
        std::vector<BidRow> rows;
        std::vector<BidRow> want;
        const char *message;
    };
    const Case cases[] = {
        {"in order", {{100, 200, 50}, {200, 300, 100}}, {{100, 200, 50}, {200, 300, 100}}, ""},
        {"acceptance below",
         {{200, 150, 100}, {100, 200, 50}},
         {{100, 200, 50}, {200, 200, 100}},
         "初回提示額に合わせ、受諾額を調整しました。"},
        {"refusal above",
         {{100, 200, 150}},
         {{100, 200, 100}},
         "初回提示額に合わせ、拒否額を調整しました。"},
        {"both",
         {{100, 50, -1}, {300, -1, 400}},
         {{100, 100, -1}, {300, -1, 300}},
         "初回提示額に合わせ、受諾額と拒否額を調整しました。"},
        {"missing first bids last, equal ones in order",
         {{-1, -1, -1}, {100, 300, 50}, {100, 200, 60}, {50, -1, -1}},
         {{50, -1, -1}, {100, 300, 50}, {100, 200, 60}, {-1, -1, -1}},
         ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        BidAdjustment marks;
        EXPECT_EQ(SortAndAdjustBidRows(k.rows, &marks), k.want);
        EXPECT_EQ(marks.Message(), k.message);
    }
}

TEST_F(WtpDoubleList, LoadedRowsAreSortedAndAdjustedOnLeave)
{
    m_core.LoadBids({300, 100}, {200, 200}, {-1, 50});
    // Loading shows the rows as given, even with an acceptance of 200 under a first bid of 300;
    // the correction to 300 waits for SortAndAdjust.
    EXPECT_EQ(row(0), (Texts{"300", "200", ""}));
    const BidAdjustment marks = m_core.SortAndAdjust();
    EXPECT_EQ(marks.Message(), "初回提示額に合わせ、受諾額を調整しました。");
    EXPECT_EQ(row(0), (Texts{"100", "200", "50"}));
    EXPECT_EQ(row(1), (Texts{"300", "300", ""}));
    EXPECT_EQ(m_core.StoredRows(), (std::vector<BidRow>{{100, 200, 50}, {300, 300, -1}}));
}

TEST_F(WtpDoubleList, StashKeepsWholeBidRows)
{
    m_core.LoadBids({100, 200, 300, 400, 500, 600, 700}, {200, 300, 400, 500, 600, 700, -1},
                    {-1, 100, 200, 300, 400, 500, 600.5});
    m_core.SetRowCount(5);
    ASSERT_EQ(m_core.GetStash().size(), 2u);
    // A stashed row keeps its three amounts together, in the order first bid, acceptance, refusal,
    // so they return to the same row.
    EXPECT_EQ(m_core.GetStash()[0], (BidRow{600, 700, 500}));
    m_core.SetRowCount(7);
    // Stashed rows come back in their values' own digits.
    EXPECT_EQ(row(5), (Texts{"600", "700", "500"}));
    EXPECT_EQ(row(6), (Texts{"700", "", "600.5"}));
    m_core.SetRowCount(6);
    m_core.ClearStash();
    m_core.SetRowCount(7);
    EXPECT_EQ(row(6), (Texts{"", "", ""}));
}

// Rows 0 and 1 have first bids and rows 2 to 6 have none. In a row without a first bid, column 1
// is the one cell a move can land on: going down from column 3 of row 1 ends at row 2, column 1.
// Stepping back out of row 1 enters row 0 at its last column, 3.
TEST_F(WtpDoubleList, MovesSkipTheSecondBidsOfARowWithoutFirstBid)
{
    m_core.LoadBids({100, 200}, {200, -1}, {-1, 100});
    struct Case
    {
        const char *name;
        int op; // 0 next cell, 1 previous cell, 2 next row, 3 previous row, 4 last column,
                // 5 last row, 6 next cell or first
        int row, column;
        int wantRow, wantColumn;
        bool moved;
    };
    const Case cases[] = {
        {"tab to acceptance", 0, 0, 1, 0, 2, true},
        {"tab to refusal", 0, 0, 2, 0, 3, true},
        {"tab past the row", 0, 0, 3, 1, 1, true},
        {"tab on an empty row", 0, 2, 1, 3, 1, true},
        {"tab on the last row", 0, 6, 1, 6, 1, false},
        {"shift-tab inside the row", 1, 1, 3, 1, 2, true},
        {"shift-tab to the previous row", 1, 1, 1, 0, 3, true},
        {"shift-tab to an empty row", 1, 3, 1, 2, 1, true},
        {"shift-tab on row 0", 1, 0, 1, 0, 1, false},
        {"down keeps the column", 2, 0, 3, 1, 3, true},
        {"down to an empty row", 2, 1, 3, 2, 1, true},
        {"down wraps", 2, 6, 1, 0, 1, true},
        {"up wraps", 3, 0, 2, 6, 1, true},
        {"end on a full row", 4, 0, 1, 0, 3, true},
        {"end on an empty row", 4, 4, 1, 4, 1, true},
        {"ctrl-end on an empty last row", 5, 0, 2, 6, 1, true},
        {"enter at the end", 6, 6, 1, 0, 1, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        int r = k.row, c = k.column;
        // Stays true for the moves that return nothing, which is why the table says true for them.
        bool moved = true;
        switch (k.op) {
        case 0:
            moved = m_core.NextCell(r, c);
            break;
        case 1:
            moved = m_core.PreviousCell(r, c);
            break;
        case 2:
            m_core.NextRow(r, c);
            break;
        case 3:
            m_core.PreviousRow(r, c);
            break;
        case 4:
            m_core.LastColumn(r, c);
            break;
        case 5:
            m_core.LastRow(r, c);
            break;
        default:
            m_core.NextCellOrFirst(r, c);
            break;
        }
        EXPECT_EQ(moved, k.moved);
        EXPECT_EQ(r, k.wantRow);
        EXPECT_EQ(c, k.wantColumn);
    }
}

// The grid grows by the width its columns lack, limited by the form's extra width. Columns of 200
// need 200 + 24 - 144 = 80; a form 700 wide has 100 to spare, so grow is 80, while one 650 wide
// allows 50. The rest is halved for mid: 80 + (100 - 80) / 2 = 90, and the odd rest gives 1 + 3 /
// 2 = 2 in whole numbers. Missing width or height counts as 0, so a form below the design size
// yields no negative offset.
TEST(WtpLayout, GrowthIsBoundedByColumnsAndSpare)
{
    struct Case
    {
        const char *name;
        int columns, gridDesign, width, height;
        WtpLayoutOffsets want;
    };
    // Design form 600 x 400, grid designed 144 wide (40 + 80 + 24).
    const Case cases[] = {
        {"design size", 120, 144, 600, 400, {0, 0, 0, 0}},
        {"wider columns, no spare", 200, 144, 600, 400, {0, 0, 0, 0}},
        {"wider columns, more spare", 200, 144, 700, 450, {80, 100, 50, 90}},
        {"wider columns, less spare", 200, 144, 650, 400, {50, 50, 0, 50}},
        {"narrower than design", 100, 144, 500, 300, {0, 0, 0, 0}},
        {"odd rest", 121, 144, 604, 400, {1, 4, 0, 2}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const WtpLayoutOffsets o
            = ComputeWtpLayout(k.columns, k.gridDesign, k.width, k.height, 600, 400);
        EXPECT_EQ(o.grow, k.want.grow);
        EXPECT_EQ(o.dx, k.want.dx);
        EXPECT_EQ(o.dy, k.want.dy);
        EXPECT_EQ(o.mid, k.want.mid);
    }
    // The first heading starts after the number column, at 10 + 40 = 50, and the second takes what
    // remains: 200 - 40 - 60 = 100.
    const BidHeadingPlacement p = PlaceBidHeadings(10, 200, 40, 60);
    EXPECT_EQ(p.firstLeft, 50);
    EXPECT_EQ(p.firstWidth, 60);
    EXPECT_EQ(p.secondLeft, 110);
    EXPECT_EQ(p.secondWidth, 100);
    // With a width of 80, 40 are left after the number column, so the first heading is cut from 60
    // to 40 and the second gets 0, not a negative width.
    const BidHeadingPlacement narrow = PlaceBidHeadings(0, 80, 40, 60);
    EXPECT_EQ(narrow.firstWidth, 40);
    EXPECT_EQ(narrow.secondWidth, 0);
}

} // namespace
