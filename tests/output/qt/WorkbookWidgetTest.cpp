/*
 * Exercises the workbook widget with simulated keys, mouse and clipboard, and checks the results
 * mostly in the control behind it. An observer logs the edit events, and can refuse them, so tests
 * can compare their order and the cell's content at that moment. The control counts rows, columns
 * and sheets from 1, while the Qt model, headers and tabs count from 0, so many expected values
 * differ by one between the two sides.
 */
#include "output/qt/WorkbookWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "output/SheetLayout.h"
#include "output/qt/WorkbookModel.h"
#include "output/qt/WorkbookView.h"
#include "platform/qt/QtText.h"

namespace {

// Types each character as a key press with its text (QTest's own typing knows only ASCII).
void typeText(QWidget *widget, const QString &text)
{
    // The key code is unknown, so the receiver has just the text to go by. sendEvent delivers at
    // once, which means an editor opened by the first character exists when this returns.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Records the control's events with what the cell held when each came.
class EventLog : public SpreadsheetObserver
{
public:
    explicit EventLog(WorkbookControl &control)
        : m_control(control)
    {}
    std::vector<std::string> events;
    // Both flags are read when an event arrives, so a test can switch them between two edits.
    bool refuseStart = false;
    bool refuseEnd = false;

    void cellEditStarted(const std::string &text, bool &cancel) override
    {
        events.push_back("start \"" + text + "\"");
        cancel = refuseStart;
    }
    void cellEditEnded(const std::string &text, bool &cancel) override
    {
        // The incoming cancel is logged before refuseEnd is added to it, so " cancel" in the log
        // means the control itself cancelled. The cell's text is read here to show that the entry
        // has not been written yet.
        events.push_back("end \"" + text + "\"" + (cancel ? " cancel" : "") + " cell \""
                         + m_control.CellText(m_control.activeRow(), m_control.activeColumn())
                         + "\"");
        // An existing cancel is kept: assigning refuseEnd alone would turn an Escape back into an
        // entry.
        cancel = cancel || refuseEnd;
    }
    void cellInfoRequested(int row, int column) override
    {
        events.push_back("info " + std::to_string(row) + "," + std::to_string(column));
    }
    void editingEnded() override { events.push_back("edited"); }

private:
    WorkbookControl &m_control;
};

// The log takes the widget's control, so the widget is declared first and destroyed last. The
// destructor unregisters the log while both still exist.
class WorkbookWidgetTest : public ::testing::Test
{
protected:
    WorkbookWidgetTest()
        : log(widget.control())
    {
        widget.resize(800, 500);
        widget.show();
        widget.control().addObserver(&log);
    }
    ~WorkbookWidgetTest() override { widget.control().removeObserver(&log); }

    WorkbookView &view() { return *widget.view(); }
    QPoint at(int row, int col) { return view().cellRect(row, col).center(); }
    void click(int row, int col, Qt::KeyboardModifiers mods = {},
               Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(view().viewport(), b, mods, at(row, col));
    }

    WorkbookWidget widget;
    EventLog log;
};

} // namespace

TEST_F(WorkbookWidgetTest, EditEventsComeInOrderAndEscapeCancels)
{
    WorkbookControl &c = widget.control();
    c.SetCellText(2, 2, "old");
    click(2, 2);
    ASSERT_EQ(c.activeRow(), 2);

    // A refused start opens no editor.
    log.refuseStart = true;
    QTest::keyClick(&view(), Qt::Key_F2);
    EXPECT_EQ(view().editor(), nullptr);
    EXPECT_FALSE(c.isEditing());

    // Typing replaces the text; the end arrives with the typed text before the value is written.
    log.refuseStart = false;
    // The 4 opens the editor and becomes its first character; the rest is typed into the editor
    // itself, giving 42.5 in place of "old".
    typeText(&view(), toQString("4"));
    ASSERT_NE(view().editor(), nullptr);
    typeText(view().editor(), toQString("2.5"));
    QTest::keyClick(view().editor(), Qt::Key_Return);
    EXPECT_EQ(view().editor(), nullptr);
    EXPECT_EQ(c.cellType(2, 2), 1);
    EXPECT_EQ(c.CellNumber(2, 2), 42.5);
    EXPECT_EQ(c.activeRow(), 3); // Enter moves down

    // Escape: the end comes with cancel set and the cell keeps its value.
    click(2, 2);
    QTest::keyClick(&view(), Qt::Key_F2);
    ASSERT_NE(view().editor(), nullptr);
    // F2 opens the editor on the present value, unlike typing, so the 9 below is appended and
    // makes 42.59.
    EXPECT_EQ(view().editor()->text(), QStringLiteral("42.5"));
    typeText(view().editor(), toQString("9"));
    QTest::keyClick(view().editor(), Qt::Key_Escape);
    EXPECT_EQ(view().editor(), nullptr);
    EXPECT_EQ(c.CellNumber(2, 2), 42.5);

    // The first start is the refused F2, which has no matching end. The second comes from typing 4
    // and still reports the old text.
    const std::vector<std::string> expected = {
        "start \"old\"",
        "start \"old\"",
        "end \"42.5\" cell \"old\"",
        "start \"42.5\"",
        "end \"42.59\" cancel cell \"42.5\"",
    };
    EXPECT_EQ(log.events, expected);
}

TEST_F(WorkbookWidgetTest, EnterInAnActiveWindowCommitsIntoTheEditedCell)
{
    // With the focus in the editor (an active window), closing the editor must not pass the
    // focus on with a Tab through the view, which moved the active cell before the entry was
    // written.
    QApplication::setActiveWindow(&widget);
    widget.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&widget));
    WorkbookControl &c = widget.control();
    click(3, 2);
    typeText(&view(), toQString("7"));
    ASSERT_NE(view().editor(), nullptr);
    // This is a precondition of the case: without the focus in the editor, closing it would have
    // no focus to pass on.
    ASSERT_TRUE(view().editor()->hasFocus());
    QTest::keyClick(view().editor(), Qt::Key_Return);
    EXPECT_EQ(c.CellText(3, 2), "7");
    // An empty neighbour shows that the entry did not land one column to the right.
    EXPECT_EQ(c.cellType(3, 3), 0);
    EXPECT_EQ(c.activeRow(), 4);
    EXPECT_EQ(c.activeColumn(), 2);
    EXPECT_TRUE(view().hasFocus());
}

TEST_F(WorkbookWidgetTest, ARefusedEntryKeepsTheCellActive)
{
    WorkbookControl &c = widget.control();
    c.SetCellNumber(2, 2, 5);
    click(2, 2);
    log.refuseEnd = true;
    typeText(&view(), toQString("x"));
    QTest::keyClick(view().editor(), Qt::Key_Return);
    // A refusal at the end still closes the editor. The x is dropped, the 5 stays, and the active
    // cell does not move down as it would after an accepted Enter.
    EXPECT_EQ(view().editor(), nullptr);
    EXPECT_EQ(c.CellText(2, 2), "5");
    EXPECT_EQ(c.activeRow(), 2);
    log.refuseEnd = false;
    // No click is needed, since the refused cell is still the active one. Tab then enters the 6
    // and moves right, to column 3.
    typeText(&view(), toQString("6"));
    QTest::keyClick(view().editor(), Qt::Key_Tab);
    EXPECT_EQ(c.CellText(2, 2), "6");
    EXPECT_EQ(c.activeColumn(), 3);
}

TEST_F(WorkbookWidgetTest, EditorRefusesWhatCodePage932CannotHoldAndFinishCellEditCloses)
{
    WorkbookControl &c = widget.control();
    click(1, 1);
    typeText(&view(), toQString("日"));
    ASSERT_NE(view().editor(), nullptr);
    typeText(view().editor(), toQString("本"));
    // Hangul has no code in code page 932: refused as it is typed.
    typeText(view().editor(), QStringLiteral("\uD55C"));
    // The refusal concerns that one character: the editor stays open, keeps 日本 and takes the next
    // character as usual.
    typeText(view().editor(), toQString("語"));
    EXPECT_EQ(view().editor()->text(), toQString("日本語"));
    // The program ends the edit: the editor goes and the text is entered.
    c.FinishCellEdit();
    EXPECT_EQ(view().editor(), nullptr);
    EXPECT_EQ(c.CellText(1, 1), "日本語");
}

TEST_F(WorkbookWidgetTest, RightClickAsksForTheCellsInformation)
{
    click(4, 3, {}, Qt::RightButton);
    EXPECT_EQ(log.events, std::vector<std::string>{"info 4,3"});
    // The selection stays where it was.
    EXPECT_EQ(widget.control().activeRow(), 1);
}

TEST_F(WorkbookWidgetTest, CtrlAddsARangeAndDragOrShiftExtendsIt)
{
    WorkbookControl &c = widget.control();
    // The drag runs from 2, 2 to 4, 3 and gives the range 2, 2, 4, 3, written as top, left,
    // bottom, right. Ctrl then starts a second range at 6, 1, and Ctrl with Shift extends that
    // newest range to 7, 2.
    click(2, 2);
    QTest::mousePress(view().viewport(), Qt::LeftButton, {}, at(2, 2));
    QTest::mouseMove(view().viewport(), at(4, 3));
    QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, at(4, 3));
    click(6, 1, Qt::ControlModifier);
    click(7, 2, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(c.selectionCount(), 2);
    EXPECT_EQ(c.selectedRange(0), (CellRange{2, 2, 4, 3}));
    EXPECT_EQ(c.selectedRange(1), (CellRange{6, 1, 7, 2}));
    // The active cell stays where the first range started.
    EXPECT_EQ(c.activeRow(), 2);
    EXPECT_EQ(c.activeColumn(), 2);

    // Shift with the arrows extends from the active cell.
    QTest::keyClick(&view(), Qt::Key_Right);
    // The plain Right key dropped both ranges and moved the active cell to 2, 3; two steps down
    // with Shift make the range 2, 3, 4, 3.
    QTest::keyClick(&view(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view(), Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(c.selectionCount(), 1);
    EXPECT_EQ(c.selectedRange(0), (CellRange{2, 3, 4, 3}));
}

TEST_F(WorkbookWidgetTest, ClipboardRoundTripOfJapaneseText)
{
    WorkbookControl &c = widget.control();
    c.SetCellText(1, 1, "統計一覧");
    c.SetCellNumber(1, 2, 1.5);
    c.SelectCells(1, 1, 1, 2);
    QTest::keyClick(&view(), Qt::Key_C, Qt::ControlModifier);
    // Copied cells are separated by tabs and a row ends in CR LF; the paste below also accepts a
    // plain LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), toQString("統計一覧\t1.5\r\n"));

    QGuiApplication::clipboard()->setText(toQString("基本統計\t２\n相関\t3\n"));
    EXPECT_TRUE(c.PastePossible());
    c.ActivateCell(5, 2);
    QTest::keyClick(&view(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c.CellText(5, 2), "基本統計");
    // The full-width digit stays as it was typed, while the plain 3 in the next row is entered as
    // a number, type 1.
    EXPECT_EQ(c.CellText(5, 3), "２");
    EXPECT_EQ(c.CellText(6, 2), "相関");
    EXPECT_EQ(c.cellType(6, 3), 1);
    EXPECT_EQ(log.events.back(), "edited");

    // A text code page 932 cannot hold is no text: nothing to paste, nothing becomes '?'.
    QGuiApplication::clipboard()->setText(QStringLiteral("\uD55C\uAE00"));
    EXPECT_FALSE(c.PastePossible());
    c.ActivateCell(8, 1);
    // The paste is called although it was reported as not possible, and must leave the cell empty,
    // type 0.
    c.PasteFromClipboard();
    EXPECT_EQ(c.cellType(8, 1), 0);
}

TEST_F(WorkbookWidgetTest, GeometryFollowsTheSheet)
{
    WorkbookControl &c = widget.control();
    c.SetColumnWidths(1, 1, 3000, 1);
    c.SetCellText(3, 1, "大");
    c.SelectCells(3, 1, 3, 1);
    // The size applies to the selection, so cell 3, 1 had to be selected first. Its row, index 2
    // in the view, must grow to fit size 20.
    c.SetSelectionFontSize(20);
    const int cw = view().characterWidth();
    EXPECT_EQ(view().columnWidth(0), columnPixels(3000, cw));
    EXPECT_EQ(view().columnWidth(1), columnPixels(Sheet::DefaultColumnWidth, cw));
    EXPECT_EQ(view().rowHeight(2), view().rowHeightFor(20));
    EXPECT_GT(view().rowHeight(2), view().rowHeight(1));
    // Headings: the sheet's own where set, else the letters.
    c.setColumnHeading(2, "回答");
    EXPECT_EQ(view().model()->headerData(1, Qt::Horizontal).toString(), toQString("回答"));
    // Index 27 is the 28th column: A to Z cover 26, then come AA and AB.
    EXPECT_EQ(view().model()->headerData(27, Qt::Horizontal).toString(), QStringLiteral("AB"));
    // A width dragged by the user goes into the control.
    view().horizontalHeader()->resizeSection(2, 10 * cw);
    // Ten character widths come back as 2560, so the sheet keeps widths in 1/256 of a character.
    // Section 2 of the header is column 3.
    EXPECT_EQ(c.sheet(1).columnWidth(3), 2560);
}

TEST_F(WorkbookWidgetTest, ABatchResetsTheModelOnce)
{
    WorkbookControl &c = widget.control();
    c.setMaxRow(16384);
    c.setMaxColumn(60);
    // The spies are made after the limits are set, so resets caused by those calls are not
    // counted.
    QSignalSpy resets(view().model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(view().model(), &QAbstractItemModel::dataChanged);
    {
        // The 12000 writes inside this block must reach the model as a single reset, with no
        // separate change signals.
        WorkbookBatch batch(c);
        for (int r = 1; r <= 200; ++r)
            for (int col = 1; col <= 60; ++col)
                c.SetCellNumber(r, col, r);
    }
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(view().model()->rowCount(), 16384);
    // This is the last cell written, row 200 and column 60, which holds its own row number.
    EXPECT_EQ(view().model()->index(199, 59).data().toString(), QStringLiteral("200"));
}

TEST_F(WorkbookWidgetTest, TabsSwitchSheetsWhereTheOwnerAsksForThem)
{
    WorkbookControl &c = widget.control();
    // The widget is already shown, so this means the tabs themselves are hidden until the owner
    // asks for them.
    EXPECT_FALSE(widget.sheetTabs()->isVisible());
    c.AddSheetsAt(2, 1);
    c.SetSheetTitle(2, "結果");
    widget.setSheetTabsVisible(true);
    ASSERT_EQ(widget.sheetTabs()->count(), 2);
    EXPECT_EQ(widget.sheetTabs()->tabText(1), toQString("結果"));
    // Both directions are checked: tab 1 must select sheet 2 in the control, and choosing sheet 1
    // there must bring the tabs back to 0.
    widget.sheetTabs()->setCurrentIndex(1);
    EXPECT_EQ(c.CurrentSheet(), 2);
    c.SetCurrentSheet(1);
    EXPECT_EQ(widget.sheetTabs()->currentIndex(), 0);
}
