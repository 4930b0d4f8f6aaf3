/*
 * Drives the workbook control, the sparse sheet store beneath it and the helpers that derive sheet
 * and file titles, with no window involved. The control tests write through cell, selection and
 * row calls, then read the outcome back as shown text, type code and last used row. Rows, columns
 * and sheets count from 1, and a last used row of 0 means an empty sheet. Two observers turn
 * callbacks into data that can be compared: one keeps them as ordered strings, the other as
 * counters. Each is declared after its control and so is destroyed first, which is why a test
 * removes it before returning.
 */
#include "output/WorkbookControl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "output/BookDump.h"
#include "output/OutputFileNames.h"

using ::testing::ElementsAre;

namespace {

// Writes each callback down as one string, so a test can compare the whole sequence at once,
// including events that must not occur. Row events read sheet:row+count, so "removed 1:1+2" is two
// rows gone from row 1 of sheet 1.
class EventLog : public SpreadsheetObserver
{
public:
    std::vector<std::string> events;
    // The answers given to the control through the cancel references; false lets the edit start or
    // its text be stored.
    bool cancelStart = false;
    bool cancelEnd = false;

    void activeCellChanged() override { events.push_back("active"); }
    void cellEditStarted(const std::string &text, bool &cancel) override
    {
        // The text is logged before the answer is given, so a refused start still leaves an entry.
        events.push_back("start " + text);
        cancel = cancelStart;
    }
    void cellEditEnded(const std::string &text, bool &cancel) override
    {
        events.push_back("end " + text);
        cancel = cancelEnd;
    }
    void editingEnded() override { events.push_back("edited"); }
    void cellInfoRequested(int row, int column) override
    {
        events.push_back("info " + std::to_string(row) + "," + std::to_string(column));
    }
    void rowsInserted(int sheet, int row, int count) override
    {
        events.push_back("inserted " + std::to_string(sheet) + ":" + std::to_string(row) + "+"
                         + std::to_string(count));
    }
    void rowsRemoved(int sheet, int row, int count) override
    {
        events.push_back("removed " + std::to_string(sheet) + ":" + std::to_string(row) + "+"
                         + std::to_string(count));
    }
};

// Type 0 is an empty cell, 1 a number, 2 a text. Blanks around a number are dropped, while a
// thousands comma, a formula or a date stays text exactly as typed.
TEST(WorkbookControl, TypedEntryGivesNumbersOnlyForNumberSyntax)
{
    struct Case
    {
        const char *typed;
        int type;
        const char *shown;
    };
    const Case cases[] = {{"12.50", 1, "12.5"},
                          {"1e3", 1, "1000"},
                          {" -7 ", 1, "-7"},
                          {"-", 2, "-"},
                          {"1,234", 2, "1,234"},
                          {"=A1+1", 2, "=A1+1"},
                          {"2024/1/5", 2, "2024/1/5"},
                          {"相関", 2, "相関"},
                          {"", 0, ""}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed);
        // A new control for each case, so that no type or format carries over from the one before.
        WorkbookControl c;
        c.SetCellEntry(2, 3, k.typed);
        EXPECT_EQ(c.cellType(2, 3), k.type);
        EXPECT_EQ(c.CellText(2, 3), k.shown);
    }
}

TEST(WorkbookControl, NumberFormatsShowInCellTextAndSurviveNewValues)
{
    WorkbookControl c;
    c.ActivateCell(1, 1);
    c.SetSelectionNumberFormat("0.00");
    // 0.125 is exact in binary and so a true tie at two decimals; "0.13" shows that ties round
    // away from zero, where rounding to even would give 0.12.
    c.SetCellNumber(1, 1, 0.125);
    EXPECT_EQ(c.CellText(1, 1), "0.13");
    // A typed entry replaces the value but not the format: "2" is stored as 2.0 and shown as
    // "2.00".
    c.SetCellEntry(1, 1, "2");
    EXPECT_EQ(c.CellText(1, 1), "2.00");
    EXPECT_EQ(c.CellNumber(1, 1), 2.0);
    c.SetSelectionNumberFormat("General");
    EXPECT_EQ(c.CellText(1, 1), "2");
    c.SetCellText(1, 1, "");
    EXPECT_EQ(c.cellType(1, 1), 0);
    EXPECT_EQ(c.LastUsedRow(), 0);
}

TEST(WorkbookControl, SelectionRangesAndWritesOutsideTheExtent)
{
    WorkbookControl c;
    // The corners come in reverse order; the range is sorted to rows 2-5 and columns 3-4, and the
    // active cell is its top left, not the first corner passed.
    c.SelectCells(5, 4, 2, 3);
    EXPECT_EQ(c.selectedRange(0), (CellRange{2, 3, 5, 4}));
    EXPECT_EQ(c.activeRow(), 2);
    EXPECT_EQ(c.activeColumn(), 3);
    // An end column of -1 stands for the last column, 256 here.
    c.addSelection(7, 1, 7, -1);
    ASSERT_EQ(c.selectionCount(), 2);
    EXPECT_EQ(c.selectedRange(1), (CellRange{7, 1, 7, 256}));
    // Two ranges exist, so index 2 is past the end and gives a default range.
    EXPECT_EQ(c.selectedRange(2), CellRange{});
    c.setMaxRow(16384);
    c.setMaxColumn(3);
    // One row and then one column beyond the extent just set; both writes are dropped without a
    // trace.
    c.SetCellNumber(16385, 1, 1.0);
    c.SetCellNumber(1, 4, 1.0);
    EXPECT_EQ(c.LastUsedRow(), 0);
    c.SelectCells(1, 1, 0, 0); // the used range of an empty sheet
    EXPECT_EQ(c.selectedRange(0), (CellRange{1, 1, 1, 1}));
}

// Clearing the fill of 16384 x 60 cells must not create 983,040 of them. A plain white fill of
// pattern 0 only touches cells that already exist, so the last used row stays 3.
TEST(WorkbookControl, WholeRowFillsOfTheInputSheetStayCheap)
{
    WorkbookControl c;
    c.setMaxRow(16384);
    c.setMaxColumn(60);
    c.SetCellNumber(3, 2, 5.0);
    c.SelectCells(1, 1, 16384, 60);
    c.setSelectionFill(CellFill{0, White, White});
    EXPECT_EQ(c.LastUsedRow(), 3);
    c.SelectCells(3, 2, 3, 2);
    c.setSelectionFill(CellFill{2, 0x00FFFF, White});
    EXPECT_EQ(c.selectionFill().pattern, 2);
    c.SelectCells(1, 1, 16384, 60);
    // Here the plain fill meets a cell that has a pattern and must reset it to the default, not
    // skip it.
    c.setSelectionFill(CellFill{0, White, White});
    c.SelectCells(3, 2, 3, 2);
    EXPECT_EQ(c.selectionFill(), CellFill{});
    // The dump lists stored cells, so a single line proves that the fills left neither extra cells
    // nor formatting behind.
    EXPECT_EQ(dumpBook(c.book()), "sheet 1 \"Sheet1\" 16384x60\n  R3C2 5\n");
}

TEST(WorkbookControl, RowInsertAndDeleteMoveTheRowsBelow)
{
    WorkbookControl c;
    EventLog log;
    c.addObserver(&log);
    c.setMaxRow(16384);
    for (int r : {1, 2, 3, 16384})
        c.SetCellNumber(r, 1, r);
    // Columns of -1 address whole rows, and a last argument of 2 moves the rows below. Emptying
    // row 16384 first leaves nothing on the last row for the insert to push out.
    c.deleteRange(16384, -1, 16384, -1, 2);
    c.insertRange(2, -1, 2, -1, 2);
    EXPECT_EQ(c.cellType(2, 1), 0);
    EXPECT_EQ(c.CellNumber(3, 1), 2.0);
    EXPECT_EQ(c.CellNumber(4, 1), 3.0);
    // After the insert the values 1, 2, 3 stand in rows 1, 3, 4; removing rows 1-2 brings 2 and 3
    // up to rows 1 and 2.
    c.deleteRange(1, -1, 2, -1, 2);
    EXPECT_EQ(c.CellNumber(1, 1), 2.0);
    EXPECT_EQ(c.LastUsedRow(), 2);
    c.deleteRange(2, 1, 2, 1, 0); // a plain range is cleared, the rows stay
    EXPECT_EQ(c.LastUsedRow(), 1);
    EXPECT_EQ(c.CellNumber(1, 1), 2.0);
    // These arguments clear the entire sheet. Like the plain range above, that moves no rows, so
    // the log holds three entries only.
    c.deleteRange(-1, -1, 0, 0, 0);
    EXPECT_EQ(c.LastUsedRow(), 0);
    EXPECT_THAT(log.events, ElementsAre("removed 1:16384+1", "inserted 1:2+1", "removed 1:1+2"));
    c.removeObserver(&log);
}

// The store keeps only touched rows, so a move has to renumber rows across gaps. Row 100 becomes
// 110 on the insert, then 10 when rows 6-105 go; the second removal covers rows 6-1005 and takes
// it away.
TEST(Sheet, RowsMoveAcrossEmptyRowsAndOffTheEnd)
{
    Sheet s;
    for (int r : {5, 100, Sheet::MaxRows})
        s.touch(r, 2)->number = r;
    // Touched after column 2 yet expected at the front of the row, since cells are kept in column
    // order.
    s.touch(100, 1)->number = -1;
    EXPECT_EQ(s.rowCount(), Sheet::MaxRows);
    s.insertRows(50, 10);
    EXPECT_EQ(s.cell(5, 2)->number, 5);
    EXPECT_EQ(s.cell(100, 2), nullptr);
    EXPECT_EQ(s.cell(110, 2)->number, 100);
    EXPECT_EQ(s.row(110).front().number, -1);
    EXPECT_EQ(s.rowCount(), 110); // the last row was pushed off the sheet
    s.insertRows(111, 1);         // below the last row: nothing moves
    EXPECT_EQ(s.rowCount(), 110);
    s.removeRows(6, 100);
    EXPECT_EQ(s.cell(10, 2)->number, 100);
    s.removeRows(6, 1000);
    EXPECT_EQ(s.rowCount(), 5);
    s.removeCell(5, 2);
    EXPECT_TRUE(s.row(5).empty());
    EXPECT_EQ(s.lastUsedRow(), 0);
}

// Readers write cells in file order, which is mostly but not always sorted; in-order cells take
// a shorter way than the others. Every order must give sorted rows and cells, the last write to
// a place winning, and nothing outside the sheet.
TEST(Sheet, CellsWrittenInAnyOrderLandSortedOnce)
{
    // Covers an append, a repeated place, a column before the row's first, a row before the first
    // row, and places beyond the edges, for which touch must return null.
    const std::pair<int, int> places[] = {{3, 2}, {3, 5}, {3, 5}, {3, 1}, {1, 4},
                                          {3, 7}, {4, 256}, {4, 257}, {0, 1}, {4, 3}};
    Sheet s;
    std::map<std::pair<int, int>, double> expected;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const auto [row, col] = places[i];
        SCOPED_TRACE(testing::Message() << row << "," << col);
        const bool inside = row >= 1 && row <= Sheet::MaxRows && col >= 1
                            && col <= Sheet::MaxColumns;
        Cell *c = s.touch(row, col);
        ASSERT_EQ(c != nullptr, inside);
        if (c) {
            EXPECT_EQ(c->column, col);
            // The value is the index of the write, so the stored number tells which write a cell
            // came from.
            c->number = static_cast<double>(i);
            expected[{row, col}] = c->number;
        }
    }
    std::map<std::pair<int, int>, double> stored;
    int previousRow = 0;
    for (const Sheet::Row &r : s.rows()) {
        // Strictly greater, because the map below would merge a row or cell stored twice and hide
        // it.
        EXPECT_GT(r.index, previousRow);
        previousRow = r.index;
        int previousCol = 0;
        for (const Cell &c : r.cells) {
            EXPECT_GT(c.column, previousCol);
            previousCol = c.column;
            stored[{r.index, c.column}] = c.number;
        }
    }
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(s.cell(3, 5)->number, 2); // the second write to a place wins
}

TEST(WorkbookControl, InCellEditingRaisesTheInputScreensEvents)
{
    WorkbookControl c;
    EventLog log;
    c.addObserver(&log);
    c.SetCellNumber(2, 2, 4.0);
    c.ActivateCell(2, 2);
    ASSERT_TRUE(c.beginCellEdit());
    c.setEditText("7.5");
    c.FinishCellEdit();
    EXPECT_EQ(c.CellNumber(2, 2), 7.5);
    // The observer now refuses the new text: "end abc" is still logged, but the cell keeps 7.5.
    log.cancelEnd = true;
    ASSERT_TRUE(c.beginCellEdit());
    c.setEditText("abc");
    c.endCellEdit(true);
    EXPECT_EQ(c.CellText(2, 2), "7.5");
    log.cancelStart = true;
    EXPECT_FALSE(c.beginCellEdit());
    EXPECT_FALSE(c.isEditing());
    c.requestCellInfo(9, 3);
    // No "edited" appears: finishing an in-cell edit does not raise editingEnded, whereas cut and
    // paste do in the clipboard test.
    EXPECT_THAT(log.events, ElementsAre("active", "start 4", "end 7.5", "start 7.5", "end abc",
                                        "start 7.5", "info 9,3"));
    c.removeObserver(&log);
}

TEST(WorkbookControl, ClipboardCopiesShownTextsAndPastesAsTyped)
{
    WorkbookControl c;
    EventLog log;
    c.addObserver(&log);
    EXPECT_FALSE(c.PastePossible());
    c.SetCellNumber(1, 1, 1.5);
    c.SetCellText(1, 2, "表");
    c.SetCellEntry(2, 1, "-3");
    c.SelectCells(1, 1, 2, 2);
    c.CutToClipboard();
    EXPECT_EQ(c.LastUsedRow(), 0);
    EXPECT_TRUE(c.PastePossible());
    c.ActivateCell(5, 3);
    // The 2 x 2 block lands with its top left on the active cell, so (2,1) goes to (6,3). The
    // shown texts are parsed again, which makes "1.5" and "-3" numbers, and the empty (2,2) leaves
    // (6,4) empty.
    c.PasteFromClipboard();
    EXPECT_EQ(c.CellNumber(5, 3), 1.5);
    EXPECT_EQ(c.CellText(5, 4), "表");
    EXPECT_EQ(c.CellNumber(6, 3), -3.0);
    EXPECT_EQ(c.cellType(6, 4), 0);
    EXPECT_EQ(c.LastUsedRow(), 6);
    EXPECT_THAT(log.events, ElementsAre("edited", "active", "edited"));
    c.removeObserver(&log);
}

TEST(WorkbookControl, SheetsAndTheModifiedFlag)
{
    WorkbookControl c;
    EXPECT_FALSE(c.BookModified());
    EXPECT_EQ(c.SheetCount(), 1);
    EXPECT_EQ(c.SheetTitle(1), "Sheet1");
    c.SetCellNumber(1, 1, 1.0);
    EXPECT_TRUE(c.BookModified());
    c.SetBookModified(false);
    c.AddSheetsAt(2, 2);
    EXPECT_EQ(c.SheetCount(), 3);
    EXPECT_EQ(c.SheetTitle(2), "Sheet2");
    EXPECT_EQ(c.SheetTitle(3), "Sheet3");
    EXPECT_TRUE(c.BookModified());
    c.SetCurrentSheet(3);
    c.SetCellText(1, 1, "third");
    EXPECT_EQ(c.SheetCellText(3, 1, 1), "third");
    EXPECT_EQ(c.SheetCellText(1, 1, 1), "1");
    // A sheet inserted in front moves the current one from 3 to 4, so the same sheet stays
    // current. The new title takes the next number, not the position.
    c.AddSheetsAt(1, 1);
    EXPECT_EQ(c.CurrentSheet(), 4);
    EXPECT_EQ(c.SheetTitle(1), "Sheet4");
    // Sheets are dropped from the end, and the current index 4 falls back to the last one left.
    c.SetSheetCount(2);
    EXPECT_EQ(c.CurrentSheet(), 2);
    c.ClearBook();
    EXPECT_EQ(c.SheetCount(), 1);
    EXPECT_EQ(c.LastUsedRow(), 0);
}

// A name ending in "$" is cut from the "$" before that one, once only: "x$1$$2$" loses "$2$" and
// keeps "$1$". With no earlier "$" nothing remains, and without a final "$" the name is untouched.
TEST(OutputFileNames, SheetSuffixesAreStrippedOnlyAtTheEnd)
{
    struct Case
    {
        const char *name;
        const char *title;
    };
    const Case cases[] = {{"基本統計-相関係数", "基本統計-相関係数"},
                          {"基本統計-相関係数$1$", "基本統計-相関係数"},
                          {"a$b$", "a"},
                          {"abc$", ""},
                          {"$", ""},
                          {"a$b", "a$b"},
                          {"x$1$$2$", "x$1$"},
                          {"", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SheetListTitle(c.name), c.title);
    }
}

TEST(OutputFileNames, TheSaveDialogOffersTheOutputThenTheDataSetThenUntitled)
{
    EXPECT_EQ(DefaultOutputFileTitle("/home/u/結果.bxo", "/home/u/data.bxr"), "結果");
    // Only the last extension is removed, so "data.v1.bxr" keeps its ".v1".
    EXPECT_EQ(DefaultOutputFileTitle("", "/home/u/data.v1.bxr"), "data.v1");
    EXPECT_EQ(DefaultOutputFileTitle("", ""), "無題");
}

} // namespace

namespace {

class NotificationCount : public SpreadsheetObserver
{
public:
    int cells = 0, books = 0, selections = 0, shown = 0, active = 0, properties = 0;
    // Holds just the book and shown callbacks, whose relative order matters at the end of a batch.
    std::vector<std::string> order;
    void cellsChanged(int, const CellRange &) override { ++cells; }
    void bookChanged() override
    {
        ++books;
        order.push_back("book");
    }
    void selectionChanged() override { ++selections; }
    void activeCellShown() override
    {
        ++shown;
        order.push_back("shown");
    }
    void activeCellChanged() override { ++active; }
    void propertyChanged(int) override { ++properties; }
};

} // namespace

TEST(WorkbookControl, BatchOfAFullInputSheetNotifiesOnce)
{
    WorkbookControl book;
    book.setMaxRow(16384);
    book.setMaxColumn(60);
    NotificationCount count;
    book.addObserver(&count);
    {
        WorkbookBatch batch(book);
        {
            WorkbookBatch inner(book); // nested: only the outermost end notifies
            for (int r = 1; r <= 16384; ++r)
                for (int c = 1; c <= 60; ++c)
                    book.SetCellNumber(r, c, r * 100 + c);
        }
        EXPECT_EQ(count.books, 0);
        // Selection, font and property changes would each notify on their own; inside the batch
        // they fold into the one bookChanged.
        book.SelectCells(1, 1, 16384, 60);
        book.SetSelectionFontSize(12);
        book.setControlProperty(-504, 1);
        book.ActivateCell(3, 4);
        book.showActiveCell();
        EXPECT_TRUE(book.inBatch());
    }
    EXPECT_FALSE(book.inBatch());
    EXPECT_EQ(count.cells, 0);
    EXPECT_EQ(count.selections, 0);
    EXPECT_EQ(count.properties, 0);
    EXPECT_EQ(count.books, 1);
    // The user-facing events are not held back; the scroll waits for the reset of the views.
    EXPECT_EQ(count.active, 1);
    EXPECT_EQ(count.order, (std::vector<std::string>{"book", "shown"}));
    // Row 16384, column 60: 16384 x 100 + 60, so the last write of the loop arrived although its
    // notification was held back.
    EXPECT_EQ(book.CellNumber(16384, 60), 1638460);

    // Outside a batch every change notifies again; a stray end does nothing.
    book.endBatch();
    book.SetCellText(1, 1, "a");
    EXPECT_EQ(count.cells, 1);
    EXPECT_EQ(count.books, 1);
    book.removeObserver(&count);
}
