/*
 * Checks two grids that edit an object through rows of text, one for the items of an attribute and
 * one for the classes of a population. Load ties a grid to an object the test owns, SetCell and
 * AcceptCellText change the shown text, and Store writes the labelled rows back. Deleting and
 * inserting rows change the object at once. Where new entries are allowed and the row limit leaves
 * room, an unlabelled entry row follows the last entry. Rows and columns count from 0: the row
 * number, the name, then the code and value of an item or the frequency of a class.
 */
#include "app/core/AttributeItemGrid.h"
#include "app/core/PopulationClassGrid.h"
#include "common/ConditionRules.h"
#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Item k gets the label 項目k, the code k and the value 10 * k, so a test can tell from any one
// field which item ended up in a row. Item k shows in row k - 1.
CPersonalAttribute choices(int kind, int items)
{
    CPersonalAttribute a("属性", 0, "", kind, 0, -1);
    for (int k = 1; k <= items; ++k)
        a.AddItem("項目" + std::to_string(k), k, 0, 10.0 * k);
    return a;
}

// Types into a cell as the editor commits it.
bool commit(GridRows &grid, int row, int column, const std::string &text,
            std::string *message = nullptr)
{
    // AcceptCellText is given no text and judges what the cell holds, so the cell has to be
    // written first.
    grid.SetCell(row, column, text);
    std::string m;
    const bool ok = grid.AcceptCellText(row, column, m);
    if (message)
        *message = m;
    return ok;
}

} // namespace

TEST(AttributeItemGrid, RowsShowTheItemsAndEndInTheEntryRow)
{
    CPersonalAttribute a = choices(1, 2);
    // Clearing the value differs from setting 0: the cell of row 1 must then show an empty string
    // and not "0" or "20".
    a.GetItems()[1].GetValue().Clear();
    AttributeItemGrid grid;
    grid.Load(&a);
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_TRUE(grid.WithValue());
    // The row number is right-aligned in six characters. The same padded form returns in the
    // questions asked before a deletion.
    EXPECT_EQ(grid.GetCell(0, 0), "     1");
    EXPECT_EQ(grid.GetCell(1, 1), "項目2");
    EXPECT_EQ(grid.GetCell(1, 2), "2");
    EXPECT_EQ(grid.GetCell(0, 3), "10");
    EXPECT_EQ(grid.GetCell(1, 3), "");
    EXPECT_EQ(grid.GetCell(2, 0), "     3");
    EXPECT_EQ(grid.GetCell(2, 1), "");
    int row, column;
    grid.GetStartCell(row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    // Showing the rows changes nothing in the attribute.
    EXPECT_EQ(a.GetItemCount(), 2);
}

// The grid holds 70 rows at most. 69 items and the entry row fill it, so labelling the entry row
// turns it into item 70 and no new entry row follows, while an insertion anywhere is refused.
TEST(AttributeItemGrid, SixtyNineItemsAndTheEntryRowAreTheLastRows)
{
    CPersonalAttribute a = choices(0, 69);
    AttributeItemGrid grid;
    grid.Load(&a);
    ASSERT_EQ(grid.GetRowCount(), 70);
    EXPECT_TRUE(commit(grid, 69, 1, "七十"));
    EXPECT_EQ(grid.GetRowCount(), 70);
    // This is the code cell of the last row. An attribute of kind 0 has no editable value column,
    // so no cell follows it.
    int row = 69, column = 2;
    EXPECT_FALSE(grid.CanInsertItemRow(3));
    grid.Store();
    EXPECT_EQ(a.GetItemCount(), 70);
    // Only the label of row 69 was typed; its empty code cell is stored as 0.
    EXPECT_EQ(a.GetItemCode(69), 0.0);
    EXPECT_FALSE(grid.NextCell(row, column));
}

// Follows the link between rows and items when a row disappears. Row 1 loses its label, so items
// 1, 3 and 4 are stored and row 2, which showed item index 2, now belongs to index 1. Exclude
// flags are not cell text and have to travel by that link, not by the row number.
TEST(AttributeItemGrid, StoringDropsUnlabelledRowsAndKeepsEachRowsItem)
{
    CPersonalAttribute a = choices(1, 4);
    a.SetItemExcludeAt(2, 1);
    a.SetItemExcludeAt(3, 1);
    AttributeItemGrid grid;
    grid.Load(&a);
    // Emptying the label empties the code and the value of the row as well. The row stays on the
    // screen until the grid is loaded or rebuilt.
    EXPECT_TRUE(commit(grid, 1, 1, ""));
    EXPECT_EQ(grid.GetCell(1, 2), "");
    EXPECT_EQ(grid.GetCell(1, 3), "");
    grid.SetCell(3, 2, "");
    grid.Store();
    ASSERT_EQ(a.GetItemCount(), 3);
    EXPECT_EQ(a.GetItemLabelAt(1), "項目3");
    EXPECT_EQ(a.GetItemCode(1), 3.0);
    EXPECT_EQ(a.GetItemValueAt(1), 30.0);
    EXPECT_EQ(a.GetItemExcludeAt(1), 1);
    // An empty code cell is code 0, present.
    EXPECT_TRUE(a.HasItemCodeAt(2));
    EXPECT_EQ(a.GetItemCode(2), 0.0);
    EXPECT_EQ(a.GetItemExcludeAt(2), 1);

    // Stored again with the same rows still shown (before a print or an export, the screen
    // stays): the same items, each keeping its own exclude flag.
    grid.StoreExcludeFlag(0, true);
    // The second store starts from rows whose item indexes the first one has shifted. With the old
    // indexes, row 2 would take the flag of 項目4 and row 3 would look past the three items left.
    grid.Store();
    ASSERT_EQ(a.GetItemCount(), 3);
    EXPECT_EQ(a.GetItemExcludeAt(0), 1);
    EXPECT_EQ(a.GetItemExcludeAt(1), 1);
    EXPECT_EQ(a.GetItemLabelAt(2), "項目4");
    EXPECT_EQ(a.GetItemExcludeAt(2), 1);
}

// Deletion goes by the item a row shows and also drops the unlabelled rows. With row 1 emptied,
// deleting row 2 removes 項目3 and the emptied 項目2, which leaves 項目1 and 項目4 and, with the entry
// row, three rows.
TEST(AttributeItemGrid, DeletingARowRemovesTheItemThatRowShowed)
{
    ScriptedMessageService messages;
    CPersonalAttribute a = choices(0, 4);
    AttributeItemGrid grid;
    grid.Load(&a);
    EXPECT_TRUE(commit(grid, 1, 1, ""));
    // The answer is scripted before the call because the question is asked inside DeleteItemRow.
    // Its text carries the row number counted from 1 and the label; answering no leaves all five
    // rows standing.
    messages.expect(MessageKind::YesNoDefaultNo, IDNO, "     3 : 項目3 を削除しますか？");
    EXPECT_FALSE(grid.DeleteItemRow(2));
    EXPECT_EQ(grid.GetRowCount(), 5);
    messages.expect(MessageKind::YesNoDefaultNo, IDYES, "     3 : 項目3 を削除しますか？");
    EXPECT_TRUE(grid.DeleteItemRow(2));
    ASSERT_EQ(a.GetItemCount(), 2);
    EXPECT_EQ(a.GetItemLabelAt(0), "項目1");
    EXPECT_EQ(a.GetItemLabelAt(1), "項目4");
    EXPECT_EQ(grid.GetRowCount(), 3);
    // An unlabelled row asks without a label; the entry row is never deleted.
    EXPECT_FALSE(grid.CanDeleteItemRow(2));
    EXPECT_TRUE(commit(grid, 1, 1, ""));
    messages.expect(MessageKind::YesNoDefaultNo, IDYES, "     2 を削除しますか？");
    EXPECT_TRUE(grid.DeleteItemRow(1));
    EXPECT_EQ(a.GetItemCount(), 1);
}

// Insertion stores the rows first, so the emptied row 0 is dropped and 項目2 moves to index 0. The
// new item goes before 項目3, the item that row 2 showed, and therefore lands at index 1 and not at
// index 2.
TEST(AttributeItemGrid, InsertingPutsAnEmptyItemBeforeTheRowsItem)
{
    CPersonalAttribute a = choices(0, 3);
    AttributeItemGrid grid;
    grid.Load(&a);
    EXPECT_TRUE(commit(grid, 0, 1, ""));
    // Neither an unlabelled row nor the entry row has an item to insert before.
    EXPECT_FALSE(grid.CanInsertItemRow(0));
    EXPECT_FALSE(grid.CanInsertItemRow(3));
    EXPECT_EQ(grid.InsertItemRow(2), 2);
    ASSERT_EQ(a.GetItemCount(), 3);
    EXPECT_EQ(a.GetItemLabelAt(0), "項目2");
    EXPECT_EQ(a.GetItemLabelAt(1), "");
    EXPECT_EQ(a.GetItemLabelAt(2), "項目3");
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetCell(1, 1), "");
}

// The first item of this kind 2 attribute shows a fixed text in its code cell in place of -7. Its
// row takes no code, no deletion, no exclude flag and no row before it; the item after it behaves
// as an ordinary one.
TEST(AttributeItemGrid, TheQuantityPlaceholderRowIsFixed)
{
    CPersonalAttribute a("数量", 0, "", 2, 0, -1);
    a.AddItem("数値", -7, 0, 0);
    a.AddItem("無回答", 99, 0, 0);
    AttributeItemGrid grid;
    grid.Load(&a);
    EXPECT_FALSE(grid.WithValue());
    EXPECT_EQ(grid.GetCell(0, 2), "数値を入力");
    int row = 0, column = 2;
    ConditionRecord condition;
    EXPECT_FALSE(grid.GetCellCondition(row, column, condition));
    EXPECT_FALSE(grid.CanDeleteItemRow(0));
    EXPECT_FALSE(grid.CanInsertItemRow(0));
    EXPECT_TRUE(grid.CanInsertItemRow(1));
    bool enabled = true, checked = true;
    grid.ShowExcludeFlag(0, enabled, checked);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(checked);
    grid.ShowExcludeFlag(1, enabled, checked);
    EXPECT_TRUE(enabled);
    // Its code stays what it was, whatever the cell holds.
    grid.SetCell(0, 2, "5");
    grid.Store();
    EXPECT_EQ(a.GetItemCode(0), -7.0);
    EXPECT_EQ(a.GetItemCode(1), 99.0);
}

// Covers two attributes built from the bids. One is not editable at all; the other is editable but
// has a fixed set of items. Neither gets an entry row, so the row count equals the item count.
TEST(AttributeItemGrid, ReservedAndFixedAttributesGetNoNewItems)
{
    IsolatedProfile profile;
    CBXRCalc calc;
    calc.NewDataSet();
    // The type is set before GetWtp is cast: the cast to CWtpDouble is unchecked and valid only
    // for an object of that type.
    calc.SetWtpType(CBXRCalc::WtpDouble);
    static_cast<CWtpDouble *>(calc.GetWtp())->SetBids({100, 200}, {200, -1}, {50, 100});
    // The answer attributes are built from the bids, so they are rebuilt after SetBids.
    calc.RebuildWtpAnswerAttributes();
    CPersonalAttribute &secondBid = *calc.GetAttribute(2);
    ASSERT_FALSE(secondBid.IsEditable());
    const int items = secondBid.GetItemCount();
    AttributeItemGrid grid;
    grid.Load(&secondBid);
    EXPECT_EQ(grid.GetRowCount(), items);
    // The missing second bid's item has no label; a stored grid would drop it.
    grid.Store();
    EXPECT_EQ(secondBid.GetItemCount(), items);
    int row = 0, column = 1;
    ConditionRecord condition;
    EXPECT_FALSE(grid.GetCellCondition(row, column, condition));

    CPersonalAttribute &response = *calc.GetAttribute(1);
    ASSERT_TRUE(response.IsEditable());
    grid.Load(&response);
    EXPECT_EQ(grid.GetRowCount(), response.GetItemCount());
    EXPECT_FALSE(grid.CanInsertItemRow(grid.GetLastRow()));
    // An explicit request for an entry row is refused too, so the fixed set cannot grow by that
    // way either.
    EXPECT_FALSE(grid.AddEntryRow());
    bool enabled = true, checked = true;
    grid.ShowExcludeFlag(0, enabled, checked);
    EXPECT_FALSE(enabled);
}

// GetCellCondition takes the row and column by reference and may move them to the cell that is
// really edited. Column 0 leads to the label, and a locked row whose items may be edited leads to
// the code, since its label stays fixed.
TEST(AttributeItemGrid, EditorSettingsFollowTheCellRules)
{
    struct Case
    {
        // The locked count covers rows from the top: with 2, rows 0 and 1 are locked and row 2 is
        // free. The flag after it opens the code of those locked rows for editing.
        const char *name;
        int kind, locked, lockedEditable;
        int row, column;
        bool editable;
        int editedColumn;
        int mode;
    };
    const Case cases[] = {
        {"number column moves to the label", 0, 0, 0, 0, 0, true, 1, ConditionModeText},
        {"label", 0, 0, 0, 1, 1, true, 1, ConditionModeText},
        {"code", 0, 0, 0, 1, 2, true, 2, ConditionModeReal},
        {"value of kind 0", 0, 0, 0, 1, 3, false, 3, 0},
        {"value of kind 1", 1, 0, 0, 1, 3, true, 3, ConditionModeReal},
        {"code of the entry row", 0, 0, 0, 3, 2, false, 2, 0},
        {"locked row", 0, 2, 0, 1, 2, false, 2, 0},
        {"locked editable label moves to the code", 0, 2, 1, 1, 1, true, 2, ConditionModeReal},
        {"locked editable number moves to the code", 0, 2, 1, 0, 0, true, 2, ConditionModeReal},
        {"unlocked row below locked ones", 0, 2, 0, 2, 1, true, 1, ConditionModeText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPersonalAttribute a = choices(c.kind, 3);
        a.SetLockedItemCount(c.locked);
        a.SetLockedItemsEditable(c.lockedEditable);
        AttributeItemGrid grid;
        grid.Load(&a);
        int row = c.row, column = c.column;
        ConditionRecord condition;
        EXPECT_EQ(grid.GetCellCondition(row, column, condition), c.editable);
        // For a refused cell only the refusal counts; the edited column and the mode in its table
        // row are not compared.
        if (!c.editable)
            continue;
        EXPECT_EQ(column, c.editedColumn);
        EXPECT_EQ(condition.mode, c.mode);
        // The editor starts with the text of the cell it was moved to, so this reads the grid at
        // the changed column.
        EXPECT_EQ(condition.text, grid.GetCell(row, column));
        if (c.mode == ConditionModeText) {
            EXPECT_EQ(condition.maxLength, 100);
        } else {
            EXPECT_EQ(condition.decimals, 10);
            EXPECT_EQ(condition.allowEmpty, 1);
            EXPECT_EQ(condition.hasDouble, 1);
        }
    }
}

// A refused label returns false with a message and adds no row. An accepted one in the entry row
// makes that row an item and opens a new entry row below, so the count goes from 3 to 4.
TEST(AttributeItemGrid, ADuplicateLabelIsRefused)
{
    CPersonalAttribute a = choices(0, 2);
    AttributeItemGrid grid;
    grid.Load(&a);
    std::string message;
    EXPECT_FALSE(commit(grid, 2, 1, "項目1", &message));
    EXPECT_EQ(message, "同一の項目名が有ります。");
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_TRUE(commit(grid, 2, 1, "項目3"));
    EXPECT_EQ(grid.GetRowCount(), 4);
    // Its own label again is no duplicate.
    EXPECT_TRUE(commit(grid, 0, 1, "項目1"));
}

// Each kind of row offers other cells: locked rows only column 0, labelled rows columns 1 to 3,
// unlabelled rows only column 1. A move to a row that lacks the current column is put on a cell
// that row has, so going down from row 2, column 3 ends at row 3, column 1.
TEST(AttributeItemGrid, KeysMoveThroughTheEditableCells)
{
    // Kind 1, rows 0-1 locked (not editable), row 2 labelled, row 3 unlabelled, row 4 the
    // entry row.
    CPersonalAttribute a = choices(1, 4);
    a.SetLockedItemCount(2);
    AttributeItemGrid grid;
    grid.Load(&a);
    // An emptied row above the entry row stays in place, which gives two unlabelled rows and a
    // count of 5.
    commit(grid, 3, 1, "");
    ASSERT_EQ(grid.GetRowCount(), 5);
    enum Move { First, Last, PrevRow, NextRow, FirstCol, LastCol, PrevCell, NextCell, NextOrFirst };
    struct Case
    {
        Move move;
        int row, column;
        bool ok;
        int toRow, toColumn;
    };
    // Moves by row wrap around: up from row 0 reaches the entry row 4 and down from it row 0.
    // Moves by cell stop at both ends and return false, except NextCellOrFirst, which goes on at
    // the first cell.
    const Case cases[] = {
        {First, 3, 2, true, 0, 0},     {Last, 0, 0, true, 4, 1},
        {PrevRow, 0, 0, true, 4, 1},   {PrevRow, 3, 1, true, 2, 1},
        {PrevRow, 2, 3, true, 1, 0},   {NextRow, 4, 1, true, 0, 0},
        {NextRow, 1, 0, true, 2, 0},   {NextRow, 2, 3, true, 3, 1},
        {FirstCol, 2, 3, true, 2, 1},  {LastCol, 2, 1, true, 2, 3},
        {LastCol, 3, 1, true, 3, 1},   {LastCol, 1, 0, true, 1, 0},
        {PrevCell, 2, 3, true, 2, 2},  {PrevCell, 2, 1, true, 1, 0},
        {PrevCell, 0, 0, false, 0, 0}, {NextCell, 2, 1, true, 2, 2},
        {NextCell, 2, 3, true, 3, 1},  {NextCell, 0, 0, true, 1, 0},
        {NextCell, 4, 1, false, 4, 1}, {NextOrFirst, 4, 1, true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.move) + " from " + std::to_string(c.row) + ","
                     + std::to_string(c.column));
        int row = c.row, column = c.column;
        // Only PreviousCell and NextCell report a result here; for the other moves the flag keeps
        // true.
        bool ok = true;
        switch (c.move) {
        case First:
            grid.FirstCell(row, column);
            break;
        case Last:
            grid.LastCell(row, column);
            break;
        case PrevRow:
            grid.PreviousRow(row, column);
            break;
        case NextRow:
            grid.NextRow(row, column);
            break;
        case FirstCol:
            grid.FirstColumn(row, column);
            break;
        case LastCol:
            grid.LastColumn(row, column);
            break;
        case PrevCell:
            ok = grid.PreviousCell(row, column);
            break;
        case NextCell:
            ok = grid.NextCell(row, column);
            break;
        case NextOrFirst:
            grid.NextCellOrFirst(row, column);
            break;
        }
        EXPECT_EQ(ok, c.ok);
        if (!ok)
            continue;
        EXPECT_EQ(row, c.toRow);
        EXPECT_EQ(column, c.toColumn);
    }

    // Locked editable rows start and end at the code; moving left from it fails.
    a.SetLockedItemsEditable(1);
    int row = 1, column = 2;
    EXPECT_FALSE(grid.PreviousCell(row, column));
    grid.FirstCell(row, column);
    EXPECT_EQ(column, 2);
    grid.GetStartCell(row, column);
    EXPECT_EQ(column, 2);
    // No Load comes between the two settings, so the changed start column shows that the grid asks
    // the attribute for the flag at each call instead of keeping a copy from loading.
    a.SetLockedItemsEditable(0);
    grid.GetStartCell(row, column);
    EXPECT_EQ(column, 0);
}

TEST(AttributeItemGrid, TheExcludeBoxFollowsTheSelectedRow)
{
    CPersonalAttribute a = choices(0, 2);
    a.SetItemExcludeAt(1, 1);
    AttributeItemGrid grid;
    grid.Load(&a);
    bool enabled = false, checked = false;
    grid.ShowExcludeFlag(1, enabled, checked);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(checked);
    grid.ShowExcludeFlag(2, enabled, checked);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(checked);
    grid.StoreExcludeFlag(0, true);
    // The entry row accepts a flag, but without a label it is not stored, so the attribute still
    // has two items.
    grid.StoreExcludeFlag(2, true);
    grid.Store();
    EXPECT_EQ(a.GetItemExcludeAt(0), 1);
    EXPECT_EQ(a.GetItemCount(), 2);
    // After Clear nothing is stored into the attribute.
    grid.Clear();
    grid.Store();
    EXPECT_EQ(a.GetItemCount(), 2);
}

TEST(AttributeItemGrid, AClearedGridForgetsItsAttribute)
{
    // The screen clears the grid of an attribute it is about to delete; the enabling it then
    // asks must not reach the destroyed attribute.
    auto a = std::make_unique<CPersonalAttribute>(choices(0, 2));
    AttributeItemGrid grid;
    grid.Load(a.get());
    // The grid does not own the attribute and keeps only a pointer to it. Clear has to run before
    // the attribute is destroyed, and every question below is then answered without one.
    grid.Clear();
    a.reset();
    EXPECT_EQ(grid.GetAttribute(), nullptr);
    EXPECT_FALSE(grid.CanInsertItemRow(0));
    EXPECT_FALSE(grid.CanDeleteItemRow(0));
    bool enabled = true, checked = true;
    grid.ShowExcludeFlag(0, enabled, checked);
    EXPECT_FALSE(enabled);
    grid.Store();

    auto p = std::make_unique<CPopulation>("統計", "", "", "");
    PopulationClassGrid classes;
    classes.Load(p.get());
    classes.Clear();
    p.reset();
    EXPECT_EQ(classes.GetStatistic(), nullptr);
    EXPECT_FALSE(classes.CanInsertClassRow(0));
    EXPECT_FALSE(classes.CanDeleteClassRow(0));
    classes.Store();
}

// The class grid follows the item grid: names are unique, and a name typed in the entry row makes
// it a class and adds a new entry row. An empty frequency cell shows a class without a frequency.
TEST(PopulationClassGrid, ClassesAreEnteredAndStored)
{
    CPopulation p("統計", "人", "", "");
    p.AddClass("男", 10);
    p.InsertClass(1, "女", 0);
    // The class was inserted with 0; clearing makes the frequency absent, which shows as an empty
    // cell.
    p.ClearClassFrequency(1);
    PopulationClassGrid grid;
    grid.Load(&p);
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCell(0, 2), "10");
    EXPECT_EQ(grid.GetCell(1, 2), "");
    std::string message;
    EXPECT_FALSE(commit(grid, 2, 1, "男", &message));
    EXPECT_EQ(message, "同一の階級名が有ります。");
    EXPECT_TRUE(commit(grid, 2, 1, "不明"));
    grid.SetCell(2, 2, "3.5");
    EXPECT_EQ(grid.GetRowCount(), 4);
    grid.Store();
    ASSERT_EQ(p.GetClassCount(), 3);
    // An empty frequency is stored as 0.
    EXPECT_TRUE(p.HasClassFrequency(1));
    EXPECT_EQ(p.GetClassFrequency(1), 0.0);
    EXPECT_EQ(p.GetClassFrequency(2), 3.5);
}

// The grid only fills the condition record; the limits take effect when ValidateCondition checks
// the text. An empty text passes, in line with the store that turns it into 0.
TEST(PopulationClassGrid, TheFrequencyEditorRefusesNegativeValues)
{
    CPopulation p("統計", "", "", "");
    p.AddClass("A", 1);
    PopulationClassGrid grid;
    grid.Load(&p);
    int row = 0, column = 2;
    ConditionRecord condition;
    ASSERT_TRUE(grid.GetCellCondition(row, column, condition));
    std::string message;
    condition = NormalizeCondition(condition);
    condition.text = "-1";
    EXPECT_FALSE(ValidateCondition(condition, message));
    EXPECT_FALSE(message.empty());
    condition.text = "";
    EXPECT_TRUE(ValidateCondition(condition, message));
    // Both variables are set again before each call because GetCellCondition may have moved them.
    // The entry row has no name yet, so its frequency is refused, while its number column leads to
    // the name.
    row = 1;
    column = 2;
    EXPECT_FALSE(grid.GetCellCondition(row, column, condition));
    row = 1;
    column = 0;
    EXPECT_TRUE(grid.GetCellCondition(row, column, condition));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(condition.maxLength, 100);
}

// The limit of 20 rows counts the entry row. An insertion needs a free row beside it: 20 or 19
// classes leave none, 18 classes leave one.
TEST(PopulationClassGrid, TwentyRowsAtMostAndRowsInsertedAndDeleted)
{
    ScriptedMessageService messages;
    CPopulation p("統計", "", "", "");
    for (int k = 1; k <= 19; ++k)
        p.AddClass("階級" + std::to_string(k), k);
    PopulationClassGrid grid;
    grid.Load(&p);
    ASSERT_EQ(grid.GetRowCount(), 20);
    EXPECT_TRUE(commit(grid, 19, 1, "階級20"));
    EXPECT_EQ(grid.GetRowCount(), 20);
    EXPECT_FALSE(grid.CanInsertClassRow(0));
    grid.Store();
    EXPECT_EQ(p.GetClassCount(), 20);

    messages.expect(MessageKind::YesNoDefaultNo, IDYES, "     2 : 階級2 を削除しますか？");
    EXPECT_TRUE(grid.DeleteClassRow(1));
    EXPECT_EQ(p.GetClassCount(), 19);
    EXPECT_EQ(p.GetClassName(1), "階級3");
    EXPECT_EQ(grid.GetRowCount(), 20);
    EXPECT_FALSE(grid.CanDeleteClassRow(19));
    // 19 classes and the entry row fill the grid.
    EXPECT_FALSE(grid.CanInsertClassRow(0));
    messages.expect(MessageKind::YesNoDefaultNo, IDYES, "     1 : 階級1 を削除しますか？");
    EXPECT_TRUE(grid.DeleteClassRow(0));
    // 18 classes and the entry row make 19 rows, so one more fits.
    EXPECT_TRUE(grid.CanInsertClassRow(0));
    // After the two deletions the classes begin with 階級3 and 階級4. The empty class goes before 階級4
    // at index 1, which moves 階級4 to index 2 and brings the count back to 19.
    EXPECT_EQ(grid.InsertClassRow(1), 1);
    EXPECT_EQ(p.GetClassCount(), 19);
    EXPECT_EQ(p.GetClassName(1), "");
    EXPECT_EQ(p.GetClassName(2), "階級4");
}

// Two classes and the entry row give rows 0 to 2. The cell order runs name, frequency, next name,
// and ends at the name of the entry row, which offers no frequency.
TEST(PopulationClassGrid, KeysMoveBetweenNamesAndFrequencies)
{
    CPopulation p("統計", "", "", "");
    p.AddClass("A", 1);
    p.AddClass("B", 2);
    PopulationClassGrid grid;
    grid.Load(&p);
    int row = 0, column = 1;
    EXPECT_TRUE(grid.NextCell(row, column));
    EXPECT_EQ(column, 2);
    EXPECT_TRUE(grid.NextCell(row, column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    row = 2;
    column = 1;
    EXPECT_FALSE(grid.NextCell(row, column));
    grid.NextCellOrFirst(row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 1);
    EXPECT_FALSE(grid.PreviousCell(row, column));
    row = 1;
    column = 1;
    EXPECT_TRUE(grid.PreviousCell(row, column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 2);
    row = 1;
    column = 2;
    // Row 2 has no frequency cell, so the column falls back from 2 to 1.
    grid.NextRow(row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);
    grid.NextRow(row, column);
    EXPECT_EQ(row, 0);
    grid.PreviousRow(row, column);
    EXPECT_EQ(row, 2);
    grid.LastCell(row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);
    // Back to a named class, because in the entry row the last column is the name.
    row = 0;
    grid.LastColumn(row, column);
    EXPECT_EQ(column, 2);
}
