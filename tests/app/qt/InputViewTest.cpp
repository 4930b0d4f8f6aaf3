/*
 * Drives a real CInputView with mouse clicks and key presses and checks the sheet, the card form,
 * the code list, the popup and the data set behind them. The fixture fills the data set, then
 * takes the view through its update hints until it is shown. Commands the view posts do not run by
 * themselves: they wait in the fake host until a test calls runPosted, so the state before and
 * after a command can be checked apart. Message boxes are answered by a script and status texts
 * are recorded. Sheet rows and columns count from 1, while the code list, card items and sort list
 * count from 0.
 */
#include "app/CardInput.h"
#include "app/CardNumEdit.h"
#include "app/CodeListCtrl.h"
#include "app/DlgMessage.h"
#include "app/DlgSortRecord.h"
#include "app/InputBook.h"
#include "app/InputView.h"
#include "common/BXRApp.h"
#include "dataset/BXRCalc.h"
#include "output/qt/WorkbookView.h"
#include "platform/qt/QtText.h"
#include "res/CommandIds.h"
#include "res/FrameDialogControls.h"
#include "res/ScreenControls.h"
#include "tests/app/core/InputTestDataSet.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingStatusSink.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "widgets/VirtualKeys.h"
#include "widgets/WindowText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

// Saves the screen's pixels of `area` as <name>.png when pictures are wanted (under a real X
// server; the offscreen platform has no such pixels).
void saveScreenPixels(const QRect &area, const char *name)
{
    // Without this variable the function returns before it touches the screen, so an ordinary run
    // writes no picture.
    const char *dir = std::getenv("BXR_SCREENSHOT_DIR");
    if (dir == nullptr || QGuiApplication::primaryScreen() == nullptr)
        return;
    // Window 0 means the screen itself, so a separate top-level window lying over the view is in
    // the picture too. The area must therefore be in screen coordinates, not in those of the view.
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QDir(QString::fromLocal8Bit(dir))
                  .filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// The frame as the screen sees it: posted commands wait until the test runs them, as the event
// loop would run them after the current one.
class FakeScreenHost : public ScreenHost
{
public:
    // Command ids in the order they were posted. Tests compare the whole queue, which also proves
    // that nothing else was posted.
    std::deque<int> posted;
    int leaveAccepted = 0;
    // Filled by the callback the fixture gives to setViewSwitch, not by a method of this host.
    std::vector<bool> switching;

    void AcceptViewLeave(QWidget *control) override
    {
        // Only a leave that names no control is counted; a call with a control leaves the counter
        // alone.
        if (control == nullptr)
            ++leaveAccepted;
    }
    void PostViewCommand(int id) override { posted.push_back(id); }
    void GetBaseFormSize(int &width, int &height) const override
    {
        width = 640;
        height = 440;
    }
};

// Holds the view and everything it works on. Members are destroyed in reverse order of
// declaration, so the view goes first, while the host it refers to, the data set and the status
// sink still exist. Keep the view last when adding members.
class InputViewQtTest : public ::testing::Test
{
protected:
    InputViewQtTest()
    {
        app.setStatusSink(&status);
        buildInputTestDataSet(calc);
        // Has to be in place before the updates below: the navigation test expects to find exactly
        // one off and one on recorded from this constructor.
        view.setViewSwitch([this](bool on) { host.switching.push_back(on); });
        ApplyDialogFont(&view);
        view.resize(820, 520);
        // Hint 0 hands over the data set; the later hints pass a null pointer, so this one has to
        // come first.
        view.OnUpdate(0, &calc, -1);
        view.OnInitialUpdate();
        view.OnUpdate(1, nullptr, -1);
        // The last argument of hint 4 is the number of the view to show. 8 brings this screen up;
        // another number, such as the 0 in the New or Open test, makes it leave.
        view.OnUpdate(4, nullptr, 8);
        showActive(&view);
    }
    // Hiding happens while all members are still alive, so whatever the view does on being hidden
    // still finds its host and data set.
    ~InputViewQtTest() override { view.hide(); }

    WorkbookControl &sheet() { return view.book()->control(); }
    WorkbookView &table() { return *view.book()->view(); }
    QAbstractButton *button(int id) { return qobject_cast<QAbstractButton *>(view.control(id)); }
    void click(int id) { QTest::mouseClick(button(id), Qt::LeftButton); }
    // The model index counts from 0 and cellRect from 1, hence the minus one in only one of the
    // two calls. Scrolling comes first because a cell outside the viewport, such as one in row
    // 5000, has no place there to click.
    void clickCell(int row, int column, Qt::MouseButton b = Qt::LeftButton)
    {
        table().scrollTo(table().model()->index(row - 1, column - 1));
        QTest::mouseClick(table().viewport(), b, {}, table().cellRect(row, column).center());
    }
    void runPosted()
    {
        // The id is copied and removed before the command runs, so a command that posts another
        // one just lengthens the queue, and the new one runs in this same loop.
        while (!host.posted.empty()) {
            const int id = host.posted.front();
            host.posted.pop_front();
            view.commands().onCommand(id);
        }
    }
    // Types into the active cell with keys (the first starts the edit, the others go to the
    // editor) and commits with Enter.
    void typeInCell(const QString &text)
    {
        // The text must not be empty, since its first character is what opens the editor. A failed
        // assertion leaves only this helper, not the calling test. Enter merely posts the end
        // command, so callers follow up with runPosted.
        typeText(&table(), text.left(1));
        ASSERT_NE(table().editor(), nullptr);
        typeText(table().editor(), text.mid(1));
        QTest::keyClick(table().editor(), Qt::Key_Return);
    }
    std::string text(int id) { return GetWindowTextString(view.control(id)); }
    // Empty when nothing has been reported yet, so comparing with "" checks that an action stayed
    // silent.
    std::string lastStatus() const { return status.texts.empty() ? "" : status.texts.back(); }
    // The tests read the pattern of the fill: 2 on an empty cell of a checked record, 1 on a value
    // above its maximum after a right click, 0 on a cell without a mark. A cell the sheet does not
    // hold gives a default fill.
    CellFill fillAt(int r, int c)
    {
        const Cell *cell = sheet().sheet(1).cell(r, c);
        return cell ? sheet().book().format(cell->format).fill : CellFill{};
    }

    IsolatedProfile profile;
    CBXRApp app;
    RecordingStatusSink status;
    ScriptedMessageService messages;
    CBXRCalc calc;
    FakeScreenHost host;
    CInputView view{host};
};

TEST_F(InputViewQtTest, NavigationButtonsAndTheirEnabling)
{
    EXPECT_EQ(host.switching, (std::vector<bool>{false, true}));
    // Rows 1 and 5 become the only data rows, and the walk then starts between them in row 3,
    // column 3.
    clickCell(1, 2);
    typeInCell(QStringLiteral("1"));
    runPosted();
    sheet().ActivateCell(5, 2);
    typeInCell(QStringLiteral("2"));
    runPosted();
    clickCell(3, 3);
    struct Step
    {
        const char *name;
        int id;
        int row;
    };
    // Each step starts where the one before ended, so the order matters: from 3 back to data row
    // 1, on to data row 5, to the end at 16384, one up to 16383, to the top, and one down to 2.
    const Step steps[] = {
        {"previous data row", IdcInputView::PreviousDataRow, 1},
        {"next data row", IdcInputView::NextDataRow, 5},
        {"last row", IdcInputView::LastRow, 16384},
        {"previous row", IdcInputView::PreviousRow, 16383},
        {"first row", IdcInputView::FirstRow, 1},
        {"next row", IdcInputView::NextRow, 2},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        click(s.id);
        EXPECT_EQ(view.core().currentRow(), s.row);
        EXPECT_EQ(view.core().currentColumn(), 3);
        EXPECT_EQ(sheet().activeRow(), s.row);
        EXPECT_EQ(view.numberEdit()->GetInt(), s.row);
    }
    // Row 1 is a data row itself but has none above it, so the button for the previous data row is
    // off, while row 5 keeps the one for the next on. No data check has run, so there is no
    // abnormal cell to go to.
    click(IdcInputView::FirstRow);
    EXPECT_FALSE(button(IdcInputView::FirstRow)->isEnabled());
    EXPECT_FALSE(button(IdcInputView::PreviousRow)->isEnabled());
    EXPECT_FALSE(button(IdcInputView::PreviousDataRow)->isEnabled());
    EXPECT_TRUE(button(IdcInputView::NextDataRow)->isEnabled());
    EXPECT_TRUE(button(IdcInputView::NextRow)->isEnabled());
    EXPECT_FALSE(button(IdcInputView::NextAbnormal)->isEnabled());
    EXPECT_EQ(text(IdcInputView::LastDataRow), "5");
    // The last row lies below both data rows, so the enabling is the mirror image: only the ways
    // up remain.
    click(IdcInputView::LastRow);
    EXPECT_FALSE(button(IdcInputView::NextRow)->isEnabled());
    EXPECT_FALSE(button(IdcInputView::LastRow)->isEnabled());
    EXPECT_FALSE(button(IdcInputView::NextDataRow)->isEnabled());
    EXPECT_TRUE(button(IdcInputView::PreviousDataRow)->isEnabled());
}

TEST_F(InputViewQtTest, AnEditEndsWithTheEndEditCommand)
{
    // A data check marks the empty cells of the record in row 2.
    sheet().ActivateCell(2, 2);
    typeInCell(QStringLiteral("1"));
    runPosted();
    click(IdcInputView::DataCheck);
    ASSERT_EQ(fillAt(2, 4).pattern, 2);
    clickCell(2, 4);
    ASSERT_EQ(fillAt(2, 4).pattern, 0);
    clickCell(3, 4);
    // A single key opens the editor and leaves the edit running, so the editing flag can be seen
    // before Enter.
    typeText(&table(), QStringLiteral("7"));
    EXPECT_TRUE(view.core().cellEditing());
    QTest::keyClick(table().editor(), Qt::Key_Return);
    EXPECT_FALSE(view.core().cellEditing());
    EXPECT_EQ(host.posted, (std::deque<int>{IdcF1EndEdit}));
    EXPECT_EQ(sheet().CellText(3, 4), "7");
    EXPECT_EQ(view.core().currentRow(), 4) << "Enter moved on before the command runs";
    // The command must deal with row 3, where the edit took place, although the current row is
    // already 4.
    runPosted();
    EXPECT_TRUE(view.core().rowFlags().isDataRow(3));
    EXPECT_EQ(text(IdcInputView::LastDataRow), "3");
    EXPECT_TRUE(sheet().cellMarkShown()) << "the new current cell keeps its mark";
}

TEST_F(InputViewQtTest, TextIsRefusedAndFullWidthDigitsAreNumbers)
{
    clickCell(2, 4);
    typeInCell(QStringLiteral("12"));
    runPosted();
    // Enter had moved the active cell on, so the cell is chosen again. The refused text must bring
    // back the 12, not leave the cell empty.
    clickCell(2, 4);
    typeInCell(QStringLiteral("abc"));
    runPosted();
    EXPECT_EQ(sheet().CellText(2, 4), "12");
    EXPECT_EQ(lastStatus(), "実数値として有効では有りません。");
    EXPECT_EQ(messages.beeps(), 1);
    // Digits from an input method.
    clickCell(3, 4);
    // Commits the text the way an input method does, without key presses; this too has to open the
    // editor.
    commitText(&table(), toQString("１２３．５"));
    ASSERT_NE(table().editor(), nullptr);
    QTest::keyClick(table().editor(), Qt::Key_Return);
    runPosted();
    // Type 1 is a number; elsewhere in these tests 0 is an empty cell and 2 a text.
    EXPECT_EQ(sheet().cellType(3, 4), 1);
    EXPECT_EQ(sheet().CellNumber(3, 4), 123.5);
}

TEST_F(InputViewQtTest, CodeClicks)
{
    clickCell(2, 2);
    ASSERT_EQ(view.codeList()->GetItemCount(), 2);
    EXPECT_EQ(text(IdcInputView::Heading), "性別");
    QRect rect;
    // List row 1 is the second code, so the cell is expected to receive 2.
    ASSERT_TRUE(view.codeList()->GetSubItemRect(1, 0, rect));
    QTest::mouseClick(view.codeList()->viewport(), Qt::LeftButton, {}, rect.center());
    // The click only posts the command; the cell is filled when the queue runs.
    EXPECT_EQ(host.posted, (std::deque<int>{IdcSelectCode}));
    runPosted();
    EXPECT_EQ(sheet().CellText(2, 2), "2");
    EXPECT_TRUE(view.core().rowFlags().isDataRow(2));

    // The "数値を入力" entry of a quantity attribute leaves the cell as it is.
    clickCell(2, 3);
    typeInCell(QStringLiteral("40"));
    runPosted();
    clickCell(2, 3);
    ASSERT_EQ(view.codeList()->GetItemText(0, 1), "数値を入力");
    ASSERT_TRUE(view.codeList()->GetSubItemRect(0, 0, rect));
    QTest::mouseClick(view.codeList()->viewport(), Qt::LeftButton, {}, rect.center());
    // The command runs here as well, but this entry stands for typing a number rather than for a
    // code, so the 40 must survive.
    runPosted();
    EXPECT_EQ(sheet().CellText(2, 3), "40");
}

TEST_F(InputViewQtTest, LimitsPanelFollowsTheAttribute)
{
    clickCell(1, 3);
    EXPECT_TRUE(view.control(IdcInputView::CheckGroup)->isVisible());
    EXPECT_EQ(text(IdcInputView::MaximumText), "最大値 : 120");
    EXPECT_EQ(text(IdcInputView::MinimumText), "最小値 : 0");
    EXPECT_EQ(text(IdcInputView::DecimalsText), "小数点以下桁数 : 0");
    // Measured while the limits group is visible, to compare with the height once it is hidden.
    const int withLimits = view.codeList()->height();
    clickCell(1, 2);
    EXPECT_FALSE(view.control(IdcInputView::CheckGroup)->isVisible());
    QApplication::processEvents();
    EXPECT_GT(view.codeList()->height(), withLimits) << "the list takes the group's place";
    if (screenShotsWanted()) {
        clickCell(1, 3);
        // Written straight into the sheet, past the editor and its checks. Row 2 gets 200 against
        // a maximum of 120 and no value in column 4, and row 4 has a gap in column 3, so the
        // picture shows different marks.
        sheet().SetCellNumber(2, 2, 1);
        sheet().SetCellNumber(2, 3, 200);
        sheet().SetCellNumber(4, 2, 2);
        sheet().SetCellNumber(4, 4, 1500);
        click(IdcInputView::DataCheck);
        clickCell(4, 3);
        saveScreenShot(view, "input_table");
        view.core().HighlightRows(6, 7);
        saveScreenShot(view, "input_table_highlight");
        view.core().ClearRowHighlight(6, 7);
    }
}

TEST_F(InputViewQtTest, FormTabsSwitchLabelsButtonsAndTheSortButton)
{
    EXPECT_EQ(view.formTabs()->tabText(0), toQString("表形式"));
    EXPECT_EQ(view.formTabs()->tabText(1), toQString("カード形式"));
    EXPECT_TRUE(view.book()->isVisible());
    EXPECT_EQ(text(IdcInputView::NumberLabel), "行番号(&N):");
    EXPECT_EQ(text(IdcInputView::CountLabel), "有効行数:");
    EXPECT_EQ(text(IdcInputView::InsertRow), "行挿入(&I)");
    EXPECT_EQ(text(IdcInputView::DeleteRows), "行削除(&D)");
    EXPECT_TRUE(view.control(IdcInputView::SortRows)->isVisible());
    QTest::mouseClick(view.formTabs(), Qt::LeftButton, {}, view.formTabs()->tabRect(1).center());
    EXPECT_EQ(view.core().formMode(), 1);
    EXPECT_FALSE(view.book()->isVisible());
    EXPECT_TRUE(view.card()->isVisible());
    EXPECT_EQ(text(IdcInputView::NumberLabel), "カード番号(&N):");
    EXPECT_EQ(text(IdcInputView::CountLabel), "カード総数:");
    EXPECT_EQ(text(IdcInputView::InsertRow), "カード挿入(&I)");
    EXPECT_EQ(text(IdcInputView::DeleteRows), "カード削除(&D)");
    EXPECT_FALSE(view.control(IdcInputView::SortRows)->isVisible());
    // The focus may sit on the card or on the editor open inside it; either way keys reach the
    // card.
    EXPECT_TRUE(view.card()->hasFocus() || view.card()->GetEditor()->hasFocus());
    QTest::mouseClick(view.formTabs(), Qt::LeftButton, {}, view.formTabs()->tabRect(0).center());
    EXPECT_EQ(view.core().formMode(), 0);
    EXPECT_TRUE(view.book()->isVisible());
    EXPECT_TRUE(table().hasFocus());
}

TEST_F(InputViewQtTest, CardForm)
{
    clickCell(3, 2);
    typeInCell(QStringLiteral("1"));
    runPosted();
    clickCell(3, 4);
    QTest::mouseClick(view.formTabs(), Qt::LeftButton, {}, view.formTabs()->tabRect(1).center());
    CCardInput &card = *view.card();
    // Card item n shows sheet column n + 1: item 1 is column 2, and the cell clicked in column 4
    // becomes item 3 below.
    ASSERT_EQ(card.GetItemCount(), 4);
    EXPECT_EQ(card.GetItemText(1, 0), "性別");
    EXPECT_EQ(card.GetItemText(1, 1), "1");
    ASSERT_TRUE(card.IsEditing());
    EXPECT_EQ(card.GetCurrentRow(), 3) << "the current attribute is edited";
    CConditionEdit &editor = *card.GetEditor();

    // 0 stores the number 0; Tab on the last attribute commits and does not wrap.
    editor.selectAll();
    typeText(&editor, QStringLiteral("0"));
    QTest::keyClick(&editor, Qt::Key_Tab);
    EXPECT_EQ(sheet().cellType(3, 4), 1);
    EXPECT_EQ(sheet().CellNumber(3, 4), 0.0);
    // Tab stops at the last attribute, whereas Enter, tried next, goes round to the first.
    EXPECT_NE(card.GetCurrentRow(), 0);
    EXPECT_EQ(view.core().currentColumn(), 4);
    // Back in the card the last attribute is edited again; Enter wraps to the first attribute,
    // which the screen follows.
    card.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(card.IsEditing());
    EXPECT_EQ(card.GetCurrentRow(), 3);
    QTest::keyClick(card.GetEditor(), Qt::Key_Return);
    EXPECT_EQ(card.GetCurrentRow(), 0);
    EXPECT_EQ(view.core().currentColumn(), 1);
    QTest::keyClick(card.GetEditor(), Qt::Key_Tab);
    EXPECT_EQ(card.GetCurrentRow(), 1);
    // An emptied editor empties the cell.
    card.GetEditor()->selectAll();
    QTest::keyClick(card.GetEditor(), Qt::Key_Delete);
    QTest::keyClick(card.GetEditor(), Qt::Key_Return);
    // An emptied editor must leave a cell of type 0, unlike the typed 0 above, which is stored as
    // a number.
    EXPECT_EQ(sheet().cellType(3, 2), 0);
    EXPECT_EQ(view.core().currentRow(), 3);

    // The number edit: its own row does nothing, another row is shown.
    CCardNumEdit &number = *view.numberEdit();
    number.setFocus(Qt::OtherFocusReason);
    number.selectAll();
    typeText(&number, QStringLiteral("3"));
    // Cleared so that the empty status below can only mean that entering the row already shown
    // reported nothing.
    status.texts.clear();
    QTest::keyClick(&number, Qt::Key_Return);
    EXPECT_EQ(view.core().currentRow(), 3);
    EXPECT_EQ(lastStatus(), "");
    number.selectAll();
    typeText(&number, QStringLiteral("8"));
    QTest::keyClick(&number, Qt::Key_Return);
    EXPECT_EQ(view.core().currentRow(), 8);
    EXPECT_EQ(card.GetShownRow(), 8);
    EXPECT_EQ(card.GetItemText(3, 1), "");
    if (screenShotsWanted()) {
        number.selectAll();
        typeText(&number, QStringLiteral("3"));
        QTest::keyClick(&number, Qt::Key_Return);
        saveScreenShot(view, "input_card");
    }
}

TEST_F(InputViewQtTest, PopupGeometryAndItsTicks)
{
    clickCell(2, 3);
    typeInCell(QStringLiteral("300"));
    runPosted();
    // An edit ended without a move: its end command is still to come.
    clickCell(4, 4);
    // FinishCellEdit closes the editor without moving on, so row 4 stays current and is not yet a
    // data row. That leaves one command waiting while the popup is up.
    typeText(&table(), QStringLiteral("9"));
    sheet().FinishCellEdit();
    ASSERT_EQ(host.posted, (std::deque<int>{IdcF1EndEdit}));
    ASSERT_FALSE(view.core().rowFlags().isDataRow(4));
    // The popup is placed by the mouse cursor, which the simulated click need not move, so the
    // cursor is set first and its real position read back.
    QCursor::setPos(view.mapToGlobal(QPoint(200, 150)));
    const QPoint cursor = QCursor::pos();
    clickCell(2, 3, Qt::RightButton);
    CDlgMessage *popup = view.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text(), toQString("最大値を超える数量です。"));
    EXPECT_TRUE(popup->isVisible());
    // bottomLeft is the last pixel row inside the popup, so one pixel further down is the cursor:
    // the popup stands directly on top of it with its left edge at the cursor.
    EXPECT_EQ(popup->geometry().bottomLeft() + QPoint(0, 1), cursor);
    EXPECT_EQ(popup->width(), popup->textSize().width() + 12);
    EXPECT_EQ(popup->height(), popup->textSize().height() + 12);
    EXPECT_FALSE(popup->isActiveWindow());
    EXPECT_EQ(fillAt(2, 3).pattern, 1);

    if (screenShotsWanted()) {
        // The popup is a window of its own: the screen's pixels show it over the sheet, once
        // both have painted.
        view.repaint();
        popup->repaint();
        QTest::qWait(300);
        const QRect area
            = QRect(view.mapToGlobal(QPoint(0, 0)), view.size()).united(popup->geometry());
        saveScreenPixels(area, "input_popup");
    }
    // While the countdown runs only 1441 and 32847 act.
    click(IdcInputView::LastRow);
    click(IdcInputView::DataCheck);
    // Still row 4: the right click in row 2 did not move the current cell, and the two button
    // clicks were ignored without a message.
    EXPECT_EQ(view.core().currentRow(), 4);
    EXPECT_EQ(lastStatus(), "");
    // The waiting end command is one of those that still act, so the 9 typed in row 4 is not lost
    // while the popup is shown.
    runPosted();
    EXPECT_TRUE(view.core().rowFlags().isDataRow(4));
    EXPECT_EQ(text(IdcInputView::LastDataRow), "4");
    // Calls the timer handler directly, so the full countdown passes without waiting.
    for (int tick = 0; tick < InputViewCore::PopupTicks; ++tick)
        view.core().OnTimer();
    EXPECT_EQ(view.popup(), nullptr);
    // The mark on the cell goes together with the popup, and after that the buttons act again.
    EXPECT_EQ(fillAt(2, 3).pattern, 0);
    click(IdcInputView::LastRow);
    EXPECT_EQ(view.core().currentRow(), 16384);

    // The screen's own timer closes it after about a second.
    clickCell(16384, 1, Qt::RightButton);
    ASSERT_NE(view.popup(), nullptr);
    // Runs the event loop so that the real timer can fire, and goes on as soon as the popup is
    // gone; 3000 ms is only the upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(view.popup() == nullptr, 3000);
}

TEST_F(InputViewQtTest, SortDialog)
{
    // Created without a modal loop, so the test can click in it and look at it between the clicks.
    CDlgSortRecord dialog(&calc, &view);
    ASSERT_TRUE(dialog.Create());
    auto *ok = qobject_cast<QAbstractButton *>(dialog.GetDlgItem(IdcSortRecord::Ok));
    auto *list = dialog.Item<QListWidget>(IdcSortRecord::AttributeList);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(2)->text(), toQString("年齢"));
    // There is no key attribute until a list entry is chosen, so OK stays off.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(dialog.IsDlgButtonChecked(IdcSortRecord::Ascending), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_TRUE(ok->isEnabled());
    QTest::mouseClick(dialog.Item<QRadioButton>(IdcSortRecord::Descending), Qt::LeftButton);
    if (screenShotsWanted())
        saveScreenShot(dialog, "input_sort_dialog");
    messages.expect(MessageKind::YesNo, IDNO,
                    "\"年齢\" をキーに降順で並べ替えます。\n並べ替えを行なうと元には戻せません。\n"
                    "並べ替えを行ないますか？");
    // Answering No returns to the dialog with the choice kept, so the same OK click can be
    // repeated with Yes.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(list->currentRow(), 2);
    messages.expect(MessageKind::YesNo, IDYES);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    // The key is the list position counted from 0, so 2 is the attribute in sheet column 3.
    EXPECT_EQ(dialog.GetKeyAttribute(), 2);
    EXPECT_FALSE(dialog.IsAscending());
}

TEST_F(InputViewQtTest, SortCommandRunsTheDialog)
{
    // Gives 30, 20 and 10 in rows 1 to 3, the reverse of the ascending order the dialog starts
    // with.
    for (int r = 1; r <= 3; ++r) {
        sheet().ActivateCell(r, 3);
        typeInCell(QString::number(40 - 10 * r));
        runPosted();
    }
    messages.expect(MessageKind::YesNo, IDYES);
    // The click on the sort button returns only after the modal dialog has closed, so its
    // operation is queued beforehand and runs inside the dialog's own event loop. The answer to
    // the question has to be scripted before the click too.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<CDlgSortRecord *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->ListSetCurSel(IdcSortRecord::AttributeList, 2);
        dialog->SendNotify(IdcSortRecord::AttributeList, Notify::SelChange);
        dialog->SendNotify(IdcSortRecord::Ok, Notify::Clicked);
    });
    click(IdcInputView::SortRows);
    EXPECT_EQ(sheet().CellText(1, 3), "10");
    EXPECT_EQ(sheet().CellText(3, 3), "30");
}

TEST_F(InputViewQtTest, NewOrOpenWhileShownLeavesTheNewDataSetUntouched)
{
    clickCell(1, 4);
    typeInCell(QStringLiteral("5"));
    runPosted();
    // Empties the same object the view already points to, while the sheet still shows the 5 of the
    // old data.
    calc.NewDataSet();
    view.OnUpdate(1, nullptr, -1);
    view.OnUpdate(3, nullptr, -1);
    view.OnUpdate(2, nullptr, -1);
    // Leaving is the moment the old sheet could be written back. The record count of 0 below shows
    // that the hints before it have kept the old row out.
    view.OnUpdate(4, nullptr, 0);
    EXPECT_EQ(host.leaveAccepted, 1);
    EXPECT_EQ(calc.GetRecordCount(), 0);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(InputViewQtTest, ClipboardKeysClearMarksAndRescan)
{
    clickCell(2, 2);
    typeInCell(QStringLiteral("1"));
    runPosted();
    click(IdcInputView::DataCheck);
    ASSERT_EQ(fillAt(2, 4).pattern, 2);
    ASSERT_TRUE(button(IdcInputView::NextAbnormal)->isEnabled());
    clickCell(2, 2);
    // Even a plain copy removes the marks of the check, and with them the target of the button for
    // the next abnormal cell.
    QTest::keyClick(&table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\r\n"));
    EXPECT_EQ(fillAt(2, 4).pattern, 0);
    EXPECT_FALSE(button(IdcInputView::NextAbnormal)->isEnabled());
    // A full-width digit, a tab and a letter, ended by a bare line feed: the first field must
    // arrive as the number 7 in column 2, the second as text in column 3.
    QGuiApplication::clipboard()->setText(toQString("７\tx\n"));
    clickCell(9, 2);
    QTest::keyClick(&table(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sheet().CellNumber(9, 2), 7.0);
    // The text does stay in the sheet; the status line only warns that it will not be saved.
    EXPECT_EQ(sheet().cellType(9, 3), 2);
    EXPECT_EQ(lastStatus(), "数値以外のデータは保存されません。");
    // Row 9 is counted without runPosted, so the paste itself has the data rows scanned again.
    EXPECT_EQ(text(IdcInputView::LastDataRow), "9");
}

TEST_F(InputViewQtTest, PrintTakesTheDataRowsWithHeadings)
{
    clickCell(4, 2);
    typeInCell(QStringLiteral("1"));
    runPosted();
    std::vector<SheetPrintArea> areas;
    // Catches the areas instead of printing them.
    sheet().setPrintHandler([&](int, const SheetPrintArea &a) { areas.push_back(a); }, [] {});
    CommandState state;
    ASSERT_TRUE(view.commands().onUpdateCommand(IdmPrint, state));
    EXPECT_EQ(state.text, "ワークシート印刷(&P)...");
    ASSERT_TRUE(view.commands().onUpdateCommand(IdmPrinterSetup, state));
    EXPECT_EQ(state.text, "ページ設定(&R)...");
    view.commands().onCommand(IdmPrint);
    ASSERT_EQ(areas.size(), 1u);
    // The area starts at row 1, not at the first data row, and ends at row 4, the last one with
    // data, across all four attributes.
    EXPECT_EQ(areas[0].range, (CellRange{1, 1, 4, 4}));
    EXPECT_TRUE(areas[0].headingRow);
    EXPECT_EQ(calc.GetRecordCount(), 1);
    EXPECT_TRUE(host.posted.empty()) << "the screen prints itself";
}

TEST_F(InputViewQtTest, HelpHitTest)
{
    const QPoint inSheet = view.book()->mapTo(&view, view.book()->rect().center());
    // Over the sheet two numbers are packed into one: 152 in the upper 16 bits and 1419 in the
    // lower, together 9962891. Over a label the result is the bare 152.
    EXPECT_EQ(view.helpContextAt(inSheet), (152u << 16) | 1419u);
    const QPoint inLabel = view.control(IdcInputView::CountLabel)->geometry().center();
    EXPECT_EQ(view.helpContextAt(inLabel), 152u);
}

} // namespace

namespace {

TEST_F(InputViewQtTest, ClearingMarksKeepsTheSheetWhereItWas)
{
    clickCell(5000, 2);
    typeInCell(QStringLiteral("1"));
    runPosted();
    // Enter had moved on to row 5001. The scroll position is read only after this click, because
    // clickCell may scroll by itself.
    clickCell(5000, 2);
    const int scrolled = table().verticalScrollBar()->value();
    // Makes sure the sheet really is far down; at position 0 a jump to the top would go unnoticed.
    ASSERT_GT(scrolled, 4000);
    QTest::keyClick(&table(), Qt::Key_C, Qt::ControlModifier);
    // Lets any scrolling left to the event loop happen before the position is compared.
    QApplication::processEvents();
    EXPECT_EQ(table().verticalScrollBar()->value(), scrolled);
    click(IdcInputView::DataCheck);
    clickCell(5000, 3);
    // Taken afresh after the click, so that only the row insertion, which follows a new data
    // check, can account for a difference.
    const int again = table().verticalScrollBar()->value();
    click(IdcInputView::InsertRow);
    QApplication::processEvents();
    EXPECT_EQ(table().verticalScrollBar()->value(), again);
}

} // namespace
