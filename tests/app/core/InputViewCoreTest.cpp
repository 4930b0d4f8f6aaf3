/*
 * Drives the input screen's core through hints, commands and sheet events, without a window, and
 * checks that sheet, row flags and data set agree. Showing the screen loads the records into the
 * sheet, typing changes cells, and a save hint or hiding stores the rows that hold data as
 * records. Commands the view posts wait in the recording host until runPosted() hands them back,
 * so a test can look at the state between an event and its command. Sheet rows and columns count
 * from 1, records and attributes from 0, so column 4 is attribute 3.
 */
#include "tests/app/core/InputViewFixture.h"

#include "res/CommandIds.h"
#include "res/ScreenControls.h"

namespace {

using Row = std::vector<std::string>;

// Only rows with data become records, so rows 3 and 7 are stored as records 0 and 1 with their
// sheet rows kept beside them. The second show() must put them back on rows 3 and 7, not on 1 and
// 2.
TEST_F(InputViewTest, RowsThreeAndSevenRoundTrip)
{
    show();
    EXPECT_EQ(view.currentRow(), 1);
    EXPECT_EQ(view.currentColumn(), 1);
    type(3, 2, "1");
    type(7, 3, "45");
    type(7, 4, "0");
    hide();
    ASSERT_EQ(calc.GetRecordCount(), 2);
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{3, 7}));
    EXPECT_EQ(record(0), (Row{"-", "1", "-", "-"}));
    // A cell holding 0 stores the value 0, an empty cell an empty value.
    EXPECT_EQ(record(1), (Row{"-", "-", "45", "0"}));
    show();
    EXPECT_EQ(row(3), (Row{"", "1", "", ""}));
    EXPECT_EQ(row(7), (Row{"", "", "45", "0"}));
    EXPECT_EQ(view.rowFlags().firstDataRow(), 3);
    EXPECT_EQ(view.rowFlags().lastDataRow(), 7);
}

// Hint 2 stores without leaving the screen, and edits made after it must still be stored on
// hiding. Emptying row 1's only cell takes that row out of the records, so the count stays 1 while
// the record changes from row 1 to row 2.
TEST_F(InputViewTest, EditsAfterASaveReachTheDataSet)
{
    show();
    type(1, 4, "100");
    view.OnUpdate(2);
    EXPECT_EQ(calc.GetRecordCount(), 1);
    type(2, 4, "200");
    type(1, 4, "");
    hide();
    ASSERT_EQ(calc.GetRecordCount(), 1);
    EXPECT_EQ(record(0), (Row{"-", "-", "-", "200"}));
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{2}));
}

TEST_F(InputViewTest, NewOrOpenWhileShownLeavesTheNewDataSetUntouched)
{
    show();
    type(1, 2, "1");
    type(2, 2, "2");
    // The document opens another data set (one record on row 4), sends hint 1 and switches to
    // screen 0; the reset sheet must not overwrite the opened records.
    calc.SetRecordCount(1);
    // Attribute 3 of record 0 is column 4; the row number set next is a sheet row, counted from 1.
    calc.SetInputValue(3, 0, 77);
    calc.SetRecordRow(0, 4);
    view.OnUpdate(1);
    // After hint 1 the sheet no longer stands for the data set's records, so neither this save nor
    // the hide stores anything. Otherwise the two rows typed earlier would replace the opened
    // record.
    view.OnUpdate(2);
    hide();
    EXPECT_FALSE(view.recordsLoaded());
    ASSERT_EQ(calc.GetRecordCount(), 1);
    EXPECT_EQ(record(0), (Row{"-", "-", "-", "77"}));
    // The records are read when the screen is shown again, not at the hint. By then the typed cell
    // of row 1 is gone and 77 stands in row 4, column 4.
    show();
    EXPECT_TRUE(view.recordsLoaded());
    EXPECT_EQ(sheet.CellText(1, 2), "");
    EXPECT_EQ(sheet.CellText(4, 4), "77");
    // New: its one attribute and no record.
    calc.NewDataSet();
    view.OnUpdate(1);
    hide();
    EXPECT_EQ(calc.GetRecordCount(), 0);
    show();
    EXPECT_EQ(view.columnCount(), 1);
}

// The order of the host calls matters: the screen is shown or hidden first, then switching goes
// off and comes back on, so it ends enabled. Hint 3 is answered with acceptViewLeave() while the
// screen is shown; after hide() it adds no call.
TEST_F(InputViewTest, SwitchingIsOffAroundShowAndHide)
{
    show();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show", "switch off", "switch on"}));
    view.OnUpdate(3);
    hide();
    view.OnUpdate(3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show", "switch off", "switch on", "accept",
                                                    "hide", "switch off", "switch on"}));
}

TEST_F(InputViewTest, EditEventsThenTheEndEditCommand)
{
    show();
    // A data check leaves its yellow mark on the empty cell (2, 3) of a record.
    type(2, 2, "1");
    view.onCommand(IdcInputView::DataCheck);
    EXPECT_EQ(fillAt(2, 3).pattern, 2);
    sheet.ActivateCell(2, 3);
    EXPECT_EQ(view.currentRow(), 2);
    EXPECT_EQ(fillAt(2, 3).pattern, 0) << "marking the current cell clears its fill";
    sheet.ActivateCell(2, 4);
    ASSERT_TRUE(sheet.beginCellEdit());
    EXPECT_TRUE(view.cellEditing());
    sheet.setEditText("5");
    sheet.endCellEdit(true);
    EXPECT_FALSE(view.cellEditing());
    // Ending the edit writes the cell at once but leaves the follow-up work to a posted command,
    // which runs when runPosted() takes it from the queue.
    ASSERT_EQ(host.posted, (std::deque<int>{IdcF1EndEdit}));
    EXPECT_EQ(sheet.CellText(2, 4), "5");
    runPosted();
    EXPECT_FALSE(sheet.cellMarkShown());
    EXPECT_EQ(fillAt(2, 4).pattern, 0);

    // An edit of a row that was empty: 32847 makes it a data row.
    sheet.ActivateCell(9, 3);
    ASSERT_TRUE(sheet.beginCellEdit());
    sheet.setEditText("30");
    sheet.endCellEdit(true);
    // The 30 is already in the sheet, but the row flags still date from before the edit. Code that
    // needs them right after an edit must let the posted command run first.
    EXPECT_FALSE(view.rowFlags().isDataRow(9));
    runPosted();
    EXPECT_TRUE(view.rowFlags().isDataRow(9));
    EXPECT_EQ(view.controls().lastDataRow, "9");
}

TEST_F(InputViewTest, EntriesAreNumbersOrNothing)
{
    show();
    struct Case
    {
        const char *name;
        const char *typed;
        const char *cell; // what the cell shows afterwards
        bool refused;
    };
    // The cases share cell (3, 4) and run in order. A refused entry leaves the old value, so both
    // refused cases expect the -3 that the third case stored; moving a case changes what the later
    // ones must expect.
    const Case cases[] = {
        {"a number", "12.5", "12.5", false},
        {"full-width digits and point", "１２．５", "12.5", false},
        {"full-width signs", "－３", "-3", false},
        {"text is refused", "abc", "-3", true},
        {"a full-width letter too", "１２Ａ", "-3", true},
        {"an empty entry empties the cell", "", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Beeps add up over the whole test, so each case compares the count before and after its
        // own entry.
        const int beeps = messages.beeps();
        status.texts.clear();
        type(3, 4, c.typed);
        EXPECT_EQ(sheet.CellText(3, 4), c.cell);
        EXPECT_EQ(messages.beeps() - beeps, c.refused ? 1 : 0);
        EXPECT_EQ(lastStatus(), c.refused ? "実数値として有効では有りません。" : "");
        // Type 1 is a number cell and type 0 an empty one. Full-width input must therefore end up
        // as a real number, not as text that merely looks like one.
        EXPECT_EQ(sheet.cellType(3, 4), c.cell[0] ? 1 : 0);
    }
}

TEST_F(InputViewTest, AbandonedEditStaysAbandoned)
{
    show();
    type(2, 4, "7");
    sheet.ActivateCell(2, 4);
    ASSERT_TRUE(sheet.beginCellEdit());
    sheet.setEditText("8");
    // Passing false abandons the edit: the 8 is dropped and the 7 stored before stays.
    sheet.endCellEdit(false);
    EXPECT_EQ(sheet.CellText(2, 4), "7");
}

TEST_F(InputViewTest, NavigationButtonsAndTheirEnabling)
{
    show();
    for (int r : {4, 9, 12})
        type(r, 2, "1");
    sheet.ActivateCell(1, 3);
    InputControls c = view.controls();
    EXPECT_FALSE(c.firstRow);
    EXPECT_FALSE(c.previousRow);
    EXPECT_FALSE(c.previousDataRow);
    EXPECT_TRUE(c.nextDataRow);
    EXPECT_TRUE(c.nextRow);
    EXPECT_TRUE(c.lastRow);
    EXPECT_FALSE(c.nextAbnormal);
    struct Step
    {
        const char *name;
        int id;
        int row;
    };
    // The steps form one walk, each starting where the last one ended. With data in rows 4, 9 and
    // 12, the next data row from 1 is 4 and then 9, the previous one from 10 is 9 and from 16384
    // it is 12. A move that has nowhere to go leaves the row as it is.
    const Step steps[] = {
        {"next data row", IdcInputView::NextDataRow, 4},
        {"next data row", IdcInputView::NextDataRow, 9},
        {"next row", IdcInputView::NextRow, 10},
        {"previous data row", IdcInputView::PreviousDataRow, 9},
        {"last row", IdcInputView::LastRow, 16384},
        {"next row at the end", IdcInputView::NextRow, 16384},
        {"previous data row from the end", IdcInputView::PreviousDataRow, 12},
        {"next data row at the last data row does nothing", IdcInputView::NextDataRow, 12},
        {"previous row", IdcInputView::PreviousRow, 11},
        {"first row", IdcInputView::FirstRow, 1},
        {"previous row at the top", IdcInputView::PreviousRow, 1},
        {"previous data row above the first does nothing", IdcInputView::PreviousDataRow, 1},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        status.texts.clear();
        EXPECT_TRUE(view.onCommand(s.id));
        EXPECT_EQ(view.currentRow(), s.row);
        EXPECT_EQ(view.currentColumn(), 3);
        EXPECT_EQ(sheet.activeRow(), s.row);
        // Each command sends exactly one empty status text, even when it moves nowhere.
        EXPECT_EQ(status.texts, (std::vector<std::string>{""}));
    }
    sheet.ActivateCell(16384, 3);
    c = view.controls();
    EXPECT_TRUE(c.firstRow);
    EXPECT_TRUE(c.previousDataRow);
    // Row 12 is the last one with data, so from the bottom of the sheet there is no further data
    // row to go to, just as there is no further row.
    EXPECT_FALSE(c.nextDataRow);
    EXPECT_FALSE(c.nextRow);
    EXPECT_FALSE(c.lastRow);
    EXPECT_EQ(c.numberRow, 16384);
    EXPECT_EQ(c.lastDataRow, "12");
}

TEST_F(InputViewTest, CurrentCellFollowsTheSheetAndCarriesTheMark)
{
    show();
    sheet.ActivateCell(5, 3);
    EXPECT_EQ(view.currentRow(), 5);
    EXPECT_EQ(view.currentColumn(), 3);
    EXPECT_TRUE(sheet.cellMarkShown());
    EXPECT_EQ(sheet.cellMarkColour(), 0x0000FF);
    EXPECT_EQ(host.cardRow, 5);
    EXPECT_EQ(host.cardColumn, 3);
    // Attributes count from 0, so column 3 shows the codes of attribute 2.
    EXPECT_EQ(host.codeAttribute, 2);
    // Marking keeps a selection of several cells.
    sheet.SelectCells(5, 3, 8, 4);
    view.MarkCurrentCell();
    EXPECT_EQ(sheet.selectedRange(0), (CellRange{5, 3, 8, 4}));
    EXPECT_EQ(view.currentRow(), 5);
}

TEST_F(InputViewTest, CodeSelection)
{
    show();
    sheet.ActivateCell(2, 2);
    // A click on an item of a choice attribute puts its code.
    view.CodeClicked(1);
    // The click only posts a command, and the cell changes when that runs. CodeClicked() takes the
    // item's position from 0, so position 1 is the second item, whose code 2 goes into the cell.
    ASSERT_EQ(host.posted, (std::deque<int>{IdcSelectCode}));
    runPosted();
    EXPECT_EQ(sheet.CellText(2, 2), "2");
    EXPECT_TRUE(view.rowFlags().isDataRow(2));
    // The "数値を入力" entry of a quantity attribute leaves the cell.
    sheet.ActivateCell(2, 3);
    sheet.SetCellNumber(2, 3, 33);
    view.CodeClicked(0);
    runPosted();
    // The entry was added with code 0, but it only invites typing. Treating it like a choice would
    // have replaced the 33.
    EXPECT_EQ(sheet.CellText(2, 3), "33");
    // A choice attribute's cell is emptied by an entry without a code (none there).
    sheet.ActivateCell(2, 2);
    view.CodeClicked(5);
    runPosted();
    // This attribute has only positions 0 and 1, so position 5 yields no code and the 2 put there
    // earlier is removed.
    EXPECT_EQ(sheet.CellText(2, 2), "");
}

TEST_F(InputViewTest, TypedRowNumber)
{
    show();
    sheet.ActivateCell(3, 4);
    view.GoToTypedRow(300);
    EXPECT_EQ(view.currentRow(), 300);
    EXPECT_EQ(view.currentColumn(), 4);
    status.texts.clear();
    // Going to the row that is already current must leave both the row and the shown card as they
    // are.
    view.GoToTypedRow(300);
    EXPECT_EQ(view.currentRow(), 300);
    EXPECT_EQ(host.cardRow, 300);
}

TEST_F(InputViewTest, CardValuesGoStraightIntoTheSheet)
{
    show();
    view.SwitchForm(1);
    // A present 0 is a value and makes row 6 a data row, while an OptionalNumber without a value
    // empties the cell and takes the flag away again. Comparing the number with 0 would mix up the
    // two.
    view.SetCardValue(6, 4, OptionalNumber(0.0));
    EXPECT_EQ(sheet.CellText(6, 4), "0");
    EXPECT_TRUE(view.rowFlags().isDataRow(6));
    view.SetCardValue(6, 4, OptionalNumber());
    EXPECT_EQ(sheet.cellType(6, 4), 0);
    EXPECT_FALSE(view.rowFlags().isDataRow(6));
}

TEST_F(InputViewTest, DeleteAsksInBothForms)
{
    show();
    // Rows 1 to 8 hold 10 to 80, so after a deletion the remaining numbers tell which rows went.
    for (int r = 1; r <= 8; ++r)
        type(r, 4, std::to_string(r * 10));
    // Table form: rows 5 to 7 selected, the current row a data row: asked; No keeps them.
    sheet.ActivateCell(5, 4);
    sheet.SelectCells(5, 4, 7, 4);
    messages.expect(MessageKind::YesNoDefaultNo, IDNO,
                    "選択されている行を削除します。\n削除すると元に戻すことはできません。\n"
                    "削除しますか？");
    view.onCommand(IdcInputView::DeleteRows);
    EXPECT_EQ(sheet.CellText(5, 4), "50");
    EXPECT_EQ(fillAt(6, 2).pattern, 0) << "the highlight is removed";
    messages.expect(MessageKind::YesNoDefaultNo, IDYES);
    view.onCommand(IdcInputView::DeleteRows);
    // With rows 5 to 7 gone, the 80 of row 8 moves up three rows to row 5, which becomes the last
    // data row.
    EXPECT_EQ(sheet.CellText(5, 4), "80");
    EXPECT_EQ(sheet.CellText(6, 4), "");
    EXPECT_EQ(view.rowFlags().lastDataRow(), 5);
    EXPECT_TRUE(sheet.cellMarkShown());

    // Card form: only the shown card goes, whatever the hidden sheet has selected.
    view.SwitchForm(1);
    sheet.ActivateCell(2, 4);
    // The hidden sheet has rows 2 to 4 selected, but the card form takes the current row alone:
    // 10, 20, 30, 40, 80 becomes 10, 30, 40, 80.
    sheet.extendSelection(2, 4, 4, 4);
    messages.expect(MessageKind::YesNoDefaultNo, IDYES,
                    "表示されているカードを削除します。\n削除すると元に戻すことはできません。\n"
                    "削除しますか？");
    view.onCommand(IdcInputView::DeleteRows);
    EXPECT_EQ(sheet.CellText(1, 4), "10");
    EXPECT_EQ(sheet.CellText(2, 4), "30");
    EXPECT_EQ(sheet.CellText(3, 4), "40");
    EXPECT_EQ(sheet.CellText(4, 4), "80");
    EXPECT_EQ(view.rowFlags().lastDataRow(), 4);

    // A current row without data: no question.
    view.SwitchForm(0);
    sheet.ActivateCell(10, 4);
    view.onCommand(IdcInputView::DeleteRows);
    EXPECT_EQ(view.rowFlags().lastDataRow(), 4);
}

TEST_F(InputViewTest, InsertAsksOnlyWhenTheLastRowHoldsData)
{
    show();
    type(3, 4, "3");
    type(4, 4, "4");
    sheet.ActivateCell(3, 2);
    // Row 16384 is empty, so nothing can be pushed off the sheet and no question comes. The 3 and
    // the 4 move from rows 3 and 4 to rows 4 and 5.
    view.onCommand(IdcInputView::InsertRow);
    EXPECT_EQ(row(3), (Row{"", "", "", ""}));
    EXPECT_EQ(sheet.CellText(4, 4), "3");
    EXPECT_EQ(sheet.CellText(5, 4), "4");
    EXPECT_EQ(view.rowFlags().firstDataRow(), 4);

    type(16384, 4, "99");
    sheet.ActivateCell(3, 2);
    const char *question = "行の挿入で最後の行が失われます。\n"
                           "失われた行を元に戻すことはできません。\n行を挿入しますか？";
    messages.expect(MessageKind::YesNoDefaultNo, IDNO, question);
    view.onCommand(IdcInputView::InsertRow);
    EXPECT_EQ(sheet.CellText(16384, 4), "99");
    EXPECT_EQ(sheet.CellText(4, 4), "3");
    // Answering No must also leave no highlight behind on the row where the insertion was to
    // happen.
    EXPECT_EQ(fillAt(3, 1).pattern, 0);
    messages.expect(MessageKind::YesNoDefaultNo, IDYES, question);
    view.onCommand(IdcInputView::InsertRow);
    EXPECT_EQ(sheet.CellText(16384, 4), "");
    // The second insertion moves the 3 from row 4 to 5 and the 4 from row 5 to 6. With the 99
    // lost, row 6 is the last data row.
    EXPECT_EQ(sheet.CellText(5, 4), "3");
    EXPECT_FALSE(view.rowFlags().isDataRow(16384));
    EXPECT_EQ(view.rowFlags().lastDataRow(), 6);
}

TEST_F(InputViewTest, SortRefillsRowsOneToN)
{
    show();
    const char *ages[] = {"30", "", "20", "30", "", "10"};
    // The records go on rows 1, 3, 5, 7, 9 and 11 with column 2 alternating between 1 and 2. That
    // tells apart the two records of age 30 and the two without an age.
    for (int i = 0; i < 6; ++i) {
        type(2 * i + 1, 2, std::to_string(i % 2 + 1));
        type(2 * i + 1, 3, ages[i]);
    }
    host.sortConfirmed = false;
    view.onCommand(IdcInputView::SortRows);
    // A cancelled sort dialog leaves the rows where they were.
    EXPECT_EQ(sheet.CellText(1, 3), "30");
    host.sortConfirmed = true;
    // The key is an attribute number, so 2 sorts by column 3.
    host.sortKey = 2;
    host.sortAscending = false;
    status.texts.clear();
    view.onCommand(IdcInputView::SortRows);
    EXPECT_EQ(status.texts.front(), "並べ替え中...");
    EXPECT_EQ(lastStatus(), "");
    // Empty keys first in their old order (records 1 and 4), then 30, 30, 20, 10.
    const Row expected[] = {{"", "2", "", ""},   {"", "1", "", ""},   {"", "1", "30", ""},
                            {"", "2", "30", ""}, {"", "1", "20", ""}, {"", "2", "10", ""}};
    // Records with equal keys keep their order: the 30 with code 1 came from row 1 and the one
    // with code 2 from row 7. The gaps between the rows close up, so hiding stores rows 1 to 6.
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(row(r), expected[r - 1]) << r;
    EXPECT_EQ(view.rowFlags().lastDataRow(), 6);
    EXPECT_EQ(view.currentRow(), 1);
    hide();
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(record(3), (Row{"-", "2", "30", "-"}));
}

TEST_F(InputViewTest, DataCheckWithoutFindings)
{
    show();
    type(4, 1, "500");
    type(4, 2, "1");
    type(4, 3, "20");
    type(4, 4, "1000");
    sheet.ActivateCell(4, 4);
    view.onCommand(IdcInputView::DataCheck);
    EXPECT_EQ(lastStatus(), "異常な項目は有りません。");
    // Without findings the current cell goes from (4, 4) to (1, 1). The other rows hold no record,
    // so their empty cells are not findings.
    EXPECT_EQ(view.currentRow(), 1);
    EXPECT_EQ(view.currentColumn(), 1);
    EXPECT_FALSE(view.controls().nextAbnormal);
}

TEST_F(InputViewTest, FindingsAreMarkedAndWalked)
{
    show();
    type(2, 3, "20");
    type(5, 2, "3");   // no such code
    type(5, 3, "200"); // above the maximum
    type(5, 4, "1");
    view.onCommand(IdcInputView::DataCheck);
    EXPECT_EQ(lastStatus(), "異常な項目が有ります。");
    // Rows are counted, not cells: the six marked cells below lie on two rows.
    EXPECT_EQ(view.rowFlags().abnormalRowCount(), 2);
    EXPECT_TRUE(view.controls().nextAbnormal);
    // Empty cells of records are findings too.
    for (auto [r, c] : {std::pair{2, 1}, {2, 2}, {2, 4}, {5, 1}, {5, 2}, {5, 3}})
        EXPECT_EQ(fillAt(r, c).pattern, 2) << r << "," << c;
    EXPECT_EQ(fillAt(2, 3).pattern, 0);
    EXPECT_EQ(fillAt(5, 4).pattern, 0);

    // Row 2 emptied of its number keeps its marks elsewhere: the walk stops at its first cell.
    type(2, 3, "");
    // The walk goes forward from the current cell, row by row, so starting on (1, 4) makes (2, 1)
    // its first stop.
    sheet.ActivateCell(1, 4);
    EXPECT_TRUE(view.rowFlags().isAbnormal(2));
    // Cells are judged as they are now, not as they were at the check. (2, 3) held a valid 20
    // then, but row 2 has since become empty, so all four of its cells are stops with the text for
    // an empty row. Row 5 is still a record, so (5, 4) with its valid 1 is passed over. The last
    // command finds nothing more and stays on (5, 3).
    const struct
    {
        int row, column;
        const char *text;
    } walk[] = {
        {2, 1, "未入力の行は統計処理からは除外されます。"},
        {2, 2, "未入力の行は統計処理からは除外されます。"},
        {2, 3, "未入力の行は統計処理からは除外されます。"},
        {2, 4, "未入力の行は統計処理からは除外されます。"},
        {5, 1, "データが入力されていません。"},
        {5, 2, "登録されていないコードです。"},
        {5, 3, "最大値を超える数量です。"},
        {5, 3, "これ以降にデータセット検査異常項目は有りません。"},
    };
    for (const auto &step : walk) {
        SCOPED_TRACE(step.text);
        view.onCommand(IdcInputView::NextAbnormal);
        EXPECT_EQ(view.currentRow(), step.row);
        EXPECT_EQ(view.currentColumn(), step.column);
        EXPECT_EQ(lastStatus(), step.text);
    }
    // Every mark of row 2 went as the walk visited it; the row is no longer abnormal.
    EXPECT_FALSE(view.rowFlags().isAbnormal(2));
}

TEST_F(InputViewTest, SavingClearsAbnormalRowsButNotTheirMarks)
{
    show();
    type(2, 3, "20");
    view.onCommand(IdcInputView::DataCheck);
    ASSERT_TRUE(view.controls().nextAbnormal);
    view.OnUpdate(2);
    // Storing resets the abnormal rows, which turns the walk off, but the check's fill stays in
    // the empty cell (2, 1).
    EXPECT_EQ(view.rowFlags().abnormalRowCount(), 0);
    EXPECT_FALSE(view.controls().nextAbnormal);
    EXPECT_EQ(fillAt(2, 1).pattern, 2);
}

TEST_F(InputViewTest, WalkFromTheLastCellFindsNothing)
{
    show();
    type(16384, 4, "1");
    view.onCommand(IdcInputView::DataCheck);
    // Row 16384 does have findings in its empty columns 1 to 3, but they lie before the current
    // cell. The search does not start again from the top, so it reports that nothing follows.
    ASSERT_GT(view.rowFlags().abnormalRowCount(), 0);
    sheet.ActivateCell(16384, 4);
    view.onCommand(IdcInputView::NextAbnormal);
    EXPECT_EQ(view.currentRow(), 16384);
    EXPECT_EQ(view.currentColumn(), 4);
    EXPECT_EQ(lastStatus(), "これ以降にデータセット検査異常項目は有りません。");
}

TEST_F(InputViewTest, CellInformationPopup)
{
    show();
    type(3, 2, "1");
    type(3, 3, "20");
    sheet.ActivateCell(6, 2);
    sheet.SelectCells(6, 2, 7, 3);
    sheet.requestCellInfo(3, 3);
    EXPECT_EQ(host.popups, (std::vector<std::string>{"正常なデータです。"}));
    // The requested cell gets fill pattern 1, while the data check uses pattern 2. The selection
    // does not follow the request.
    EXPECT_EQ(fillAt(3, 3), (CellFill{1, 0x00FFFF, White}));
    EXPECT_EQ(sheet.selectedRange(0), (CellRange{6, 2, 7, 3}));
    // A second request closes the first and gives its cell its fill back.
    sheet.requestCellInfo(3, 1);
    EXPECT_EQ(host.popups.back(), "データが入力されていません。");
    EXPECT_EQ(fillAt(3, 3).pattern, 0);
    EXPECT_EQ(fillAt(3, 1).pattern, 1);
    sheet.requestCellInfo(9, 2);
    EXPECT_EQ(host.popups.back(), "未入力の行は統計処理からは除外されます。");

    // While pending only the walk and the end of an edit act; the sheet's moves are ignored.
    EXPECT_TRUE(view.popupPending());
    view.onCommand(IdcInputView::LastRow);
    view.onCommand(IdcInputView::InsertRow);
    sheet.ActivateCell(8, 2);
    EXPECT_EQ(view.currentRow(), 6);
    EXPECT_FALSE(view.SwitchForm(1));
    // One tick short of PopupTicks the popup is still open; the next tick closes it and gives (9,
    // 2) its fill back, after which commands act again.
    for (int tick = 0; tick < InputViewCore::PopupTicks - 1; ++tick)
        view.OnTimer();
    EXPECT_TRUE(view.popupShown());
    view.OnTimer();
    EXPECT_FALSE(view.popupShown());
    EXPECT_EQ(fillAt(9, 2).pattern, 0);
    view.onCommand(IdcInputView::LastRow);
    EXPECT_EQ(view.currentRow(), 16384);

    // Outside the data columns nothing shows, but the commands still wait ten ticks.
    const std::size_t shown = host.popups.size();
    sheet.requestCellInfo(2, 5);
    EXPECT_EQ(host.popups.size(), shown);
    view.onCommand(IdcInputView::FirstRow);
    EXPECT_EQ(view.currentRow(), 16384);
    for (int tick = 0; tick < InputViewCore::PopupTicks; ++tick)
        view.OnTimer();
    view.onCommand(IdcInputView::FirstRow);
    EXPECT_EQ(view.currentRow(), 1);
}

TEST_F(InputViewTest, WithoutAttributesNothingIsCurrent)
{
    while (calc.GetAttributeCount() > 0)
        calc.RemoveAttribute(0);
    // The view takes in the emptied attribute list at hint 1, before it is shown.
    view.OnUpdate(1);
    show();
    EXPECT_EQ(view.columnCount(), 0);
    EXPECT_EQ(view.currentRow(), 0);
    EXPECT_EQ(host.cardRow, 0);
    // The host starts with codeAttribute at -2, so -1 proves that the view reported having no
    // attribute instead of not calling at all.
    EXPECT_EQ(host.codeAttribute, -1);
    const InputControls c = view.controls();
    EXPECT_FALSE(c.rowCommands);
    EXPECT_FALSE(c.nextRow);
    EXPECT_FALSE(c.lastRow);
    // The commands still count as handled, though without a column they have nothing to act on and
    // must leave the current row at 0.
    for (int id : {IdcInputView::DataCheck, IdcInputView::InsertRow, IdcInputView::DeleteRows,
                   IdcInputView::SortRows, IdcInputView::NextAbnormal, IdcInputView::LastRow,
                   IdmSelectUsedCells})
        EXPECT_TRUE(view.onCommand(id));
    EXPECT_EQ(view.currentRow(), 0);
    // No cell can be edited.
    EXPECT_FALSE(sheet.beginCellEdit());
    hide();
    EXPECT_EQ(calc.GetRecordCount(), 0);
}

TEST_F(InputViewTest, ClipboardClearsMarksAndRescans)
{
    show();
    type(2, 2, "1");
    view.onCommand(IdcInputView::DataCheck);
    ASSERT_EQ(fillAt(2, 1).pattern, 2);
    sheet.SelectCells(2, 2, 2, 3);
    view.onCommand(IdEditCopy);
    // Even a copy removes the check's marks and the abnormal rows, also outside the copied cells:
    // (2, 1) was not selected.
    EXPECT_EQ(fillAt(2, 1).pattern, 0);
    EXPECT_EQ(view.rowFlags().abnormalRowCount(), 0);
    EXPECT_TRUE(sheet.cellMarkShown());

    sheet.ActivateCell(10, 2);
    view.onCommand(IdEditPaste);
    EXPECT_EQ(sheet.CellText(10, 2), "1");
    EXPECT_EQ(view.rowFlags().lastDataRow(), 10);

    // Pasted text that is no number stays text, with the notice.
    view.onCommand(IdEditCopy);
    // SetCellText() puts the text straight into the cell, past the entry check that refuses such
    // text when it is typed.
    sheet.SetCellText(12, 2, "abc");
    sheet.SelectCells(12, 2, 12, 2);
    view.onCommand(IdEditCopy);
    sheet.ActivateCell(14, 3);
    status.texts.clear();
    view.onCommand(IdEditPaste);
    EXPECT_EQ(sheet.cellType(14, 3), 2);
    EXPECT_EQ(lastStatus(), "数値以外のデータは保存されません。");
    // Text does not make a data row, because only numbers are stored.
    EXPECT_FALSE(view.rowFlags().isDataRow(14));
}

TEST_F(InputViewTest, SelectAllAndPrintTakeTheDataRows)
{
    show();
    sheet.ActivateCell(5, 2);
    view.onCommand(IdmSelectUsedCells);
    EXPECT_EQ(sheet.selectedRange(0), (CellRange{5, 2, 5, 2})) << "no data row: nothing";
    type(3, 2, "1");
    type(6, 4, "2");
    view.onCommand(IdmSelectUsedCells);
    // The selection starts at row 1, although the first data row is 3, and runs to the last data
    // row over all four columns.
    EXPECT_EQ(sheet.selectedRange(0), (CellRange{1, 1, 6, 4}));

    std::vector<SheetPrintArea> printed;
    sheet.setPrintHandler([&](int, const SheetPrintArea &a) { printed.push_back(a); }, [] {});
    // The marks reach row 16384 of the used range; the print takes the data rows only.
    view.onCommand(IdcInputView::DataCheck);
    view.onCommand(IdmPrint);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].range, (CellRange{1, 1, 6, 4}));
    EXPECT_TRUE(printed[0].headingRow);
    EXPECT_EQ(calc.GetRecordCount(), 2) << "stored first";
}

TEST_F(InputViewTest, ExportAndMergeStoreThenPost)
{
    show();
    type(2, 4, "5");
    view.onCommand(IdmDataExport);
    // The 5 is in the data set before the posted export command runs, so an export started by it
    // finds what was just typed.
    EXPECT_EQ(calc.GetRecordCount(), 1);
    view.onCommand(IdmDataMerge);
    // This test does not run the queue, so both hooks are still in it, in the order of the two
    // commands.
    EXPECT_EQ(host.posted, (std::deque<int>{IdcDataExportHook, IdcDataMergeHook}));
}

// Ids 1419 and 1396 come back in the low word with 152 in the high word; for 1419 that is 9961472
// + 1419 = 9962891. Ids 1433 and 0 give plain 152.
TEST(InputViewHelp, HitTest)
{
    EXPECT_EQ(InputViewCore::HelpHitTest(1419), (152u << 16) | 1419u);
    EXPECT_EQ(InputViewCore::HelpHitTest(1396), (152u << 16) | 1396u);
    EXPECT_EQ(InputViewCore::HelpHitTest(1433), 152u);
    EXPECT_EQ(InputViewCore::HelpHitTest(0), 152u);
}

} // namespace
