/*
 * Checks the input sheet, where each record of the data set takes one row and each attribute one
 * column. FillInputSheet writes the records to the cells and StoreInputSheet reads the cells back,
 * keeping the sheet row of each record. InputRowFlags follows which rows hold data, so both update
 * it. Sheet rows and columns count from 1 and rows end at 16384, while records and attributes
 * count from 0.
 */
#include "app/core/InputSheet.h"

#include <gtest/gtest.h>

#include "app/core/InputRowFlags.h"
#include "dataset/BXRCalc.h"
#include "output/WorkbookControl.h"
#include "tests/support/IsolatedProfile.h"

namespace {

// With no data row left, the first is 16385 and the last is 0, so a loop from first to last runs
// zero times. Rows outside 1 to 16384 are ignored.
TEST(InputRowFlags, FirstAndLastDataRowsFollowEveryChange)
{
    struct Step
    {
        const char *name;
        int row;
        bool on;
        int first, last;
    };
    const Step steps[] = {
        {"one row", 10, true, 10, 10},
        {"above it", 4, true, 4, 10},
        {"below it", 200, true, 4, 200},
        {"between", 50, true, 4, 200},
        {"first emptied: the next below takes over", 4, false, 10, 200},
        {"last emptied: the next above takes over", 200, false, 10, 50},
        {"a row that is none stays none", 7, false, 10, 50},
        {"middle emptied", 10, false, 50, 50},
        {"last one emptied", 50, false, 16385, 0},
        {"outside the sheet", 16385, true, 16385, 0},
        {"row 0", 0, true, 16385, 0},
        {"row 16384", 16384, true, 16384, 16384},
    };
    // One object goes through all the steps, so each expectation builds on the steps before it and
    // their order matters.
    InputRowFlags flags;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        flags.setDataRow(s.row, s.on);
        EXPECT_EQ(flags.firstDataRow(), s.first);
        EXPECT_EQ(flags.lastDataRow(), s.last);
    }
}

TEST(InputRowFlags, NeighboursInsertAndRemove)
{
    InputRowFlags flags;
    for (int r : {3, 5, 8, 9, 16384})
        flags.setDataRow(r, true);
    flags.setAbnormal(9, true);
    // 0 is no sheet row and stands for no neighbour in that direction.
    EXPECT_EQ(flags.previousDataRow(3), 0);
    EXPECT_EQ(flags.previousDataRow(8), 5);
    EXPECT_EQ(flags.nextDataRow(5), 8);
    EXPECT_EQ(flags.nextDataRow(16384), 0);

    // Insertion at 5 moves 5, 8 and 9 down and drops the last row.
    flags.insertRow(5);
    for (int r : {3, 6, 9, 10})
        EXPECT_TRUE(flags.isDataRow(r)) << r;
    EXPECT_FALSE(flags.isDataRow(5));
    EXPECT_TRUE(flags.isAbnormal(10));
    EXPECT_EQ(flags.lastDataRow(), 10);

    // Deleting rows 5 to 7 moves row 8 to row 5, each flag with its row.
    flags.removeRows(5, 7);
    for (int r : {3, 6, 7})
        EXPECT_TRUE(flags.isDataRow(r)) << r;
    EXPECT_TRUE(flags.isAbnormal(7));
    EXPECT_FALSE(flags.isDataRow(9));
    EXPECT_EQ(flags.firstDataRow(), 3);
    EXPECT_EQ(flags.lastDataRow(), 7);
    EXPECT_EQ(flags.recountAbnormal(), 1);
    flags.clearAbnormal();
    EXPECT_EQ(flags.abnormalRowCount(), 0);
    EXPECT_FALSE(flags.isAbnormal(7));
}

// A map gives the sheet row of each record. It must name a different row from 1 to 16384 for every
// record, in any order; otherwise records would overwrite each other or fall off the sheet.
TEST(InputSheet, RowMapIsUsedOnlyWhenEveryRecordHasARowOfItsOwn)
{
    struct Case
    {
        const char *name;
        std::vector<std::uint32_t> map;
        int records;
        bool usable;
    };
    const Case cases[] = {
        {"increasing", {3, 7}, 2, true},
        {"the sort's order is not increasing", {2, 1, 3}, 3, true},
        {"no records", {}, 0, true},
        {"a row twice", {4, 4}, 2, false},
        {"row 0 (a record the data set added)", {1, 0}, 2, false},
        {"past the sheet", {1, 16385}, 2, false},
        {"row 16384", {16384}, 1, true},
        {"fewer rows than records", {1}, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsUsableRowMap(c.map, c.records), c.usable);
    }
}

// Gives each test a data set with just two quantity attributes, A and B, an unfilled sheet and
// fresh flags.
class InputSheetStoreTest : public ::testing::Test
{
protected:
    InputSheetStoreTest()
    {
        calc.NewDataSet();
        // Removing index 0 moves the others down, so the loop empties the list whatever a new data
        // set starts with.
        while (calc.GetAttributeCount() > 0)
            calc.RemoveAttribute(0);
        calc.InsertAttribute(0, "A", "", CPersonalAttribute::Quantity, 0);
        calc.InsertAttribute(1, "B", "", CPersonalAttribute::Quantity, 0);
    }
    // Puts record r on sheet row r + 1. A null pointer leaves the value empty, which is not the
    // same as "0".
    void records(const std::vector<std::vector<const char *>> &values)
    {
        calc.SetRecordCount(static_cast<int>(values.size()));
        for (std::size_t r = 0; r < values.size(); ++r) {
            calc.SetRecordRow(static_cast<int>(r), static_cast<std::uint32_t>(r + 1));
            for (std::size_t a = 0; a < values[r].size(); ++a)
                if (values[r][a])
                    calc.SetInputValue(static_cast<int>(a), static_cast<int>(r),
                                       std::stod(values[r][a]));
        }
    }
    std::vector<std::uint32_t> rows() const { return calc.GetRecordRows(); }

    // Declared before the data set, so it is set up first and destroyed last.
    IsolatedProfile profile;
    CBXRCalc calc;
    WorkbookControl sheet;
    InputRowFlags flags;
};

// A row becomes a record only if it holds at least one number. Rows 2 and 6 do, so they become
// records 0 and 1, and row 4 with its text is passed over.
TEST_F(InputSheetStoreTest, CellsBecomeValuesEmptyValuesOrNothing)
{
    ResetInputSheet(sheet, 2, flags);
    sheet.SetCellNumber(2, 1, 0.0);  // 0 stores 0
    sheet.SetCellText(2, 2, "abc");  // text stores an empty value
    sheet.SetCellText(4, 1, "only"); // a text-only row is no record
    sheet.SetCellNumber(6, 2, -1.5);
    StoreInputSheet(sheet, 2, calc, flags);
    ASSERT_EQ(calc.GetRecordCount(), 2);
    EXPECT_EQ(rows(), (std::vector<std::uint32_t>{2, 6}));
    // Starts at 1 so that the 0 read below must have come from the data set.
    double v = 1.0;
    EXPECT_TRUE(calc.GetAttribute(0)->GetInputValue(0, v));
    EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(calc.GetAttribute(1)->GetInputValue(0, v));
    EXPECT_FALSE(calc.GetAttribute(0)->GetInputValue(1, v));
    EXPECT_TRUE(calc.GetAttribute(1)->GetInputValue(1, v));
    EXPECT_EQ(v, -1.5);
    EXPECT_EQ(flags.firstDataRow(), 2);
    EXPECT_EQ(flags.lastDataRow(), 6);
}

// Fills the sheet twice, first with a usable row map and then with one that names row 5 twice. A
// refused map is not repaired: all records go to the rows from 1 on, and the next store makes
// those their rows.
TEST_F(InputSheetStoreTest, FillPutsRecordsOnTheirRowsOrFromRowOne)
{
    records({{"1", nullptr}, {nullptr, "2"}, {nullptr, nullptr}});
    calc.SetRecordRow(0, 3);
    calc.SetRecordRow(1, 7);
    calc.SetRecordRow(2, 9);
    FillInputSheet(sheet, calc, calc.GetRecordRows(), flags);
    EXPECT_EQ(sheet.columnHeading(1), "A");
    EXPECT_EQ(sheet.maxColumn(), 2);
    EXPECT_EQ(sheet.maxRow(), 16384);
    EXPECT_EQ(sheet.CellText(3, 1), "1");
    EXPECT_EQ(sheet.CellText(7, 2), "2");
    // The all-empty record shows as an empty row and is gone after the store.
    EXPECT_FALSE(flags.isDataRow(9));
    StoreInputSheet(sheet, 2, calc, flags);
    // Row 9 held no number, so the third record is lost and only rows 3 and 7 remain.
    EXPECT_EQ(calc.GetRecordCount(), 2);
    EXPECT_EQ(rows(), (std::vector<std::uint32_t>{3, 7}));

    // Two records on one row would lose one at the next store: the rows from 1 are used.
    calc.SetRecordRow(0, 5);
    calc.SetRecordRow(1, 5);
    FillInputSheet(sheet, calc, calc.GetRecordRows(), flags);
    EXPECT_EQ(sheet.CellText(1, 1), "1");
    EXPECT_EQ(sheet.CellText(2, 2), "2");
    EXPECT_EQ(sheet.CellText(5, 1), "");
    StoreInputSheet(sheet, 2, calc, flags);
    EXPECT_EQ(calc.GetRecordCount(), 2);
    EXPECT_EQ(rows(), (std::vector<std::uint32_t>{1, 2}));
}

// Every kind of callback adds to one counter. Five values are written, so a fill that announced
// each cell would count far more than 1.
TEST_F(InputSheetStoreTest, FillIsOneNotification)
{
    struct Counter : SpreadsheetObserver
    {
        int changes = 0;
        void cellsChanged(int, const CellRange &) override { ++changes; }
        void bookChanged() override { ++changes; }
        void columnsChanged(int) override { ++changes; }
    } counter;
    records({{"1", "2"}, {"3", "4"}, {"5", nullptr}});
    sheet.addObserver(&counter);
    FillInputSheet(sheet, calc, calc.GetRecordRows(), flags);
    // The counter is a local object and the sheet outlives it, so it is taken off the list before
    // it goes.
    sheet.removeObserver(&counter);
    EXPECT_EQ(counter.changes, 1);
}

// Column B repeats the record number and takes no part in the sorting. Records 0 and 3 share the
// key 3 and records 1 and 4 have none; both pairs keep their order in either direction.
TEST_F(InputSheetStoreTest, SortIsStableBothWaysWithEmptyKeysFirst)
{
    // Record: key value (null empty).
    records({{"3", "0"}, {nullptr, "1"}, {"1", "2"}, {"3", "3"}, {nullptr, "4"}, {"2", "5"}});
    struct Case
    {
        const char *name;
        bool ascending;
        std::vector<std::uint32_t> rows; // sheet row of each record
    };
    // The result is indexed by record and not by position. In the ascending order record 0 comes
    // fifth, so the list starts with 5, and record 1 comes first, so its entry is 1.
    const Case cases[] = {
        // Order: 1, 4 (empty), then 2 (1), 5 (2), 0 (3), 3 (3).
        {"ascending", true, {5, 1, 3, 6, 2, 4}},
        // Order: 1, 4 (empty), then 0 (3), 3 (3), 5 (2), 2 (1).
        {"descending", false, {3, 1, 6, 4, 2, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SortedRecordRows(calc, 0, c.ascending), c.rows);
    }
}

} // namespace
