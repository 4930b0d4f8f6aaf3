#include "tests/widgets/GalleryDialog.h"
#include "tests/widgets/TestGrid.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "platform/qt/FocusGuard.h"
#include "tests/support/ScriptedMessageService.h"
#include "widgets/ConditionEdit.h"
#include "widgets/VirtualKeys.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The gallery's grid 2019: two data rows and the entry row, two columns.
class Grid : public testing::Test
{
protected:
    void SetUp() override
    {
        dialog = std::make_unique<GalleryDialog>();
        dialog->OnInitDialog();
        showActive(dialog.get());
        grid = dialog->ui.id2019;
        editor = grid->GetEditor();
        editor->SetErrorHandler([this](CConditionEdit &, const std::string &m) {
            if (!m.empty())
                reported.push_back(m);
        });
    }

    std::pair<int, int> cell() const { return {grid->GetCurrentRow(), grid->GetCurrentColumn()}; }

    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = grid->IsEditing() ? static_cast<QWidget *>(editor) : grid;
        QTest::keyClick(target, static_cast<Qt::Key>(qtKey), modifiers);
    }

    ScriptedMessageService messages;
    std::unique_ptr<GalleryDialog> dialog;
    TestGrid *grid = nullptr;
    CConditionEdit *editor = nullptr;
    std::vector<std::string> reported;
};

using Cell = std::pair<int, int>;

} // namespace

TEST_F(Grid, KeysMoveTheEditorBetweenCells)
{
    grid->setFocus();
    grid->BeginEdit(0, 0);
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), editor);
    struct Case
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        Cell expected;
    };
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, {0, 1}},
        {"Tab to the next row", Qt::Key_Tab, Qt::NoModifier, {1, 0}},
        {"Shift+Tab to the previous row", Qt::Key_Tab, Qt::ShiftModifier, {0, 1}},
        {"Home", Qt::Key_Home, Qt::NoModifier, {0, 0}},
        {"End", Qt::Key_End, Qt::NoModifier, {0, 1}},
        {"Up on row 0 to the entry row", Qt::Key_Up, Qt::NoModifier, {2, 1}},
        {"Down on the entry row to row 0", Qt::Key_Down, Qt::NoModifier, {0, 1}},
        {"Ctrl+End to the entry row", Qt::Key_End, Qt::ControlModifier, {2, 1}},
        {"Ctrl+Home to row 0", Qt::Key_Home, Qt::ControlModifier, {0, 1}},
        {"Down", Qt::Key_Down, Qt::NoModifier, {1, 1}},
        {"Enter to the next cell", Qt::Key_Return, Qt::NoModifier, {2, 0}},
        {"Enter on the last cell wraps to the first", Qt::Key_Tab, Qt::NoModifier, {2, 1}},
        {"", Qt::Key_Return, Qt::NoModifier, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        key(c.key, c.modifiers);
        EXPECT_EQ(cell(), c.expected);
        EXPECT_TRUE(grid->IsEditing());
        EXPECT_EQ(QApplication::focusWidget(), editor);
    }
    // Tab on the last cell of the entry row is the dialog's: the focus goes on.
    grid->BeginEdit(2, 1);
    key(Qt::Key_Tab);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(ControlOf(QApplication::focusWidget()), dialog->ui.id2021);
    EXPECT_EQ(dialog->result(), 0);
}

TEST_F(Grid, EditingCommitsTheCellAndTheEntryRowGrows)
{
    grid->setFocus();
    grid->BeginEdit(2, 1);
    // Lower-case letters appear in capitals.
    typeText(editor, QStringLiteral("abc"));
    EXPECT_EQ(editor->text(), QStringLiteral("ABC"));
    // A real cell is right-aligned.
    EXPECT_EQ(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    ASSERT_TRUE(grid->EndEdit());
    EXPECT_EQ(grid->GetItemText(2, 1), "ABC");
    EXPECT_EQ(grid->GetDataRowCount(), 3);
    EXPECT_EQ(cell(), (Cell{-1, -1}));
    grid->BeginEdit(0, 0);
    EXPECT_EQ(editor->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(editor->height(), grid->GetRowHeight());
    QRect rect;
    ASSERT_TRUE(grid->GetSubItemRect(0, 0, rect));
    EXPECT_EQ(editor->geometry().left(), rect.left() + 3);
    EXPECT_EQ(editor->geometry().right(), rect.right() - 3);
    editor->selectAll();
    typeText(editor, QStringLiteral("12.345"));
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->GetItemText(0, 0), "12.34");
    EXPECT_EQ(grid->log.front(), "accept ABC for 2019");
}

TEST_F(Grid, ARefusedEntryKeepsTheEditorOnItsCell)
{
    grid->setFocus();
    grid->BeginEdit(1, 0);
    editor->selectAll();
    typeText(editor, QStringLiteral("999"));
    const int keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down};
    for (int k : keys) {
        key(k);
        EXPECT_EQ(cell(), (Cell{1, 0}));
        EXPECT_TRUE(grid->IsEditing());
        EXPECT_EQ(QApplication::focusWidget(), editor);
    }
    EXPECT_EQ(reported, std::vector<std::string>(4, "同一の提示額が有ります。"));
    EXPECT_EQ(messages.beeps(), 4);
    // A click on another cell, or on another control, does nothing.
    QRect other;
    ASSERT_TRUE(grid->GetSubItemRect(0, 1, other));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, other.center());
    EXPECT_EQ(cell(), (Cell{1, 0}));
    QTest::mouseClick(dialog->ui.id2010, Qt::LeftButton);
    EXPECT_FALSE(dialog->ui.id2010->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(messages.beeps(), 6);
    // Cancel still takes the focus.
    QTest::mouseClick(dialog->ui.id2, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), IDCANCEL);
}

TEST_F(Grid, ClicksStartTheClickedCellOrCloseTheEditor)
{
    dialog->ui.id2018->setFocus();
    QRect target;
    ASSERT_TRUE(grid->GetSubItemRect(1, 1, target));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, target.center());
    EXPECT_EQ(cell(), (Cell{1, 1}));
    EXPECT_TRUE(grid->IsEditing());
    // Below the last row no cell is hit.
    QRect last;
    ASSERT_TRUE(grid->GetSubItemRect(grid->GetItemCount() - 1, 0, last));
    const QPoint empty(last.center().x(), last.bottom() + 10);
    ASSERT_LT(empty.y(), grid->viewport()->height());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    // The cell stays current, so the editor returns there when the focus comes back.
    EXPECT_EQ(cell(), (Cell{1, 1}));
    // A locked cell opens no editor but stays the current cell.
    grid->locked.insert({0, 0});
    grid->BeginEdit(0, 0);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(cell(), (Cell{0, 0}));
}

TEST_F(Grid, StartCellAndColumnBelowZero)
{
    // No cell for a column below 0, nor for Down without a current cell.
    grid->BeginEdit(0, -1);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(cell(), (Cell{-1, -1}));
    EXPECT_TRUE(grid->HandleKey(VK_DOWN, Qt::NoModifier));
    EXPECT_FALSE(grid->IsEditing());
    // Tabbing into the grid opens the start cell.
    grid->SetStartCell(0, 1);
    dialog->ui.id2018->setFocus();
    QTest::keyClick(dialog->ui.id2018, Qt::Key_Tab);
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(cell(), (Cell{0, 1}));
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // Leaving the grid keeps the current cell; coming back reopens it.
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(cell(), (Cell{0, 0}));
    QTest::mouseClick(dialog->ui.id2010, Qt::LeftButton);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(cell(), (Cell{0, 0}));
    EXPECT_EQ(grid->log.back(), "leave 2010");
    grid->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(cell(), (Cell{0, 0}));
    grid->LeaveGrid();
    EXPECT_EQ(grid->log.back(), "leave null");
    EXPECT_EQ(cell(), (Cell{-1, -1}));
    // Shift+Tab on the first cell leaves the grid for the control before it.
    grid->BeginEdit(0, 0);
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), dialog->ui.id2018);
}

// The editor losing the focus as its grid goes (the window staying) must not reach the grid's
// focus handling once the grid is half destroyed (the sanitizer build sees the member access).
TEST_F(Grid, DestroyedWhileItsEditorHasTheFocus)
{
    grid->BeginEdit(0, 0);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    delete grid;
    grid = nullptr;
    editor = nullptr;
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}
