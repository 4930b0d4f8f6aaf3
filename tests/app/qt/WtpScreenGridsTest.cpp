/*
 * Drives the card and double-bid screens without the real frame and checks their bid grids: key
 * movement, editor limits, row count, sorting and refusals on leaving, column widths and layout. A
 * test makes the screen with create(), which also gives the data set its answer format, then puts
 * bids into m_calc and calls activate() so that the screen shows them. The helpers for keys and
 * cells work on m_grid, so it has to be set from the screen's list first. Results are read from
 * the grid, the focus widget and the recorded status texts.
 */
#include "tests/app/qt/WtpScreenFixture.h"

#include "app/WtpCardView.h"
#include "app/WtpDoubleListCtrl.h"
#include "app/WtpDoubleView.h"
#include "app/WtpListCtrl.h"
#include "common/AppServices.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "tests/support/FakeKeyState.h"
#include "widgets/SpinButtonPlus.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>

#include <limits>
#include <utility>

namespace {

using Cell = std::pair<int, int>;
using Texts = std::vector<std::string>;

// A key pressed in the grid (in its editor while it is open) and the cell it leads to.
struct KeyCase
{
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // Row and column, both counted from 0.
    Cell want;
};

class WtpGrid : public WtpScreenTest
{
protected:
    CGridListEdit *m_grid = nullptr;

    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // While a cell is being edited the keyboard belongs to its editor, so the key is sent
        // there as it would be in use.
        QWidget *target = m_grid->IsEditing() ? static_cast<QWidget *>(m_grid->GetEditor())
                                              : static_cast<QWidget *>(m_grid);
        QTest::keyClick(target, static_cast<Qt::Key>(qtKey), modifiers);
    }
    Cell cell() const { return {m_grid->GetCurrentRow(), m_grid->GetCurrentColumn()}; }
    // Each key in turn; the editor stays open on the wanted cell.
    template <std::size_t N> void pressKeys(const KeyCase (&cases)[N])
    {
        // Each case starts on the cell where the one before it ended, so the order of a table is
        // part of the test.
        for (const KeyCase &c : cases) {
            SCOPED_TRACE(c.name);
            key(c.key, c.modifiers);
            EXPECT_EQ(cell(), c.want);
            EXPECT_TRUE(m_grid->IsEditing());
        }
    }
    // Tab from the bid-kind edit: the grid opens its start cell.
    void enterGrid()
    {
        // Relies on the tab order, in which the grid comes right after the bid-kind box.
        edit(1078)->setFocus();
        QTest::keyClick(edit(1078), Qt::Key_Tab);
        ASSERT_TRUE(m_grid->IsEditing());
    }
    QToolButton *spinArrow(bool up) const
    {
        for (QToolButton *b : item(1079)->findChildren<QToolButton *>()) {
            if (b->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow))
                return b;
        }
        // Null when the spin control has no such arrow, which callers check before clicking.
        return nullptr;
    }
};

TEST_F(WtpGrid, KeysOfTheOneColumnGrid)
{
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids({100, 200, 300});
    // Three amounts in seven rows: rows 3 to 6 are empty, but they can be reached, and row 6 is
    // the last.
    setBidRows(7);
    activate();
    m_grid = view->list();
    enterGrid();
    EXPECT_EQ(cell(), (Cell{0, 1}));
    // Column 0 only holds the row number, so Home and End stay in column 1. Down, Up and Enter
    // wrap between rows 6 and 0.
    const KeyCase cases[] = {
        {"down", Qt::Key_Down, Qt::NoModifier, {1, 1}},
        {"home stays in the amounts", Qt::Key_Home, Qt::NoModifier, {1, 1}},
        {"end stays in the amounts", Qt::Key_End, Qt::NoModifier, {1, 1}},
        {"ctrl-end", Qt::Key_End, Qt::ControlModifier, {6, 1}},
        {"down wraps", Qt::Key_Down, Qt::NoModifier, {0, 1}},
        {"up wraps", Qt::Key_Up, Qt::NoModifier, {6, 1}},
        {"enter wraps", Qt::Key_Return, Qt::NoModifier, {0, 1}},
        {"enter moves down", Qt::Key_Return, Qt::NoModifier, {1, 1}},
        {"tab moves down", Qt::Key_Tab, Qt::NoModifier, {2, 1}},
        {"shift-tab moves up", Qt::Key_Backtab, Qt::ShiftModifier, {1, 1}},
        {"ctrl-home", Qt::Key_Home, Qt::ControlModifier, {0, 1}},
    };
    pressKeys(cases);
    // Shift-Tab on row 0 and Tab on the last row leave the grid.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    // The table ended on row 0, so Shift-Tab does not wrap as Up does but goes back to the
    // bid-kind box.
    EXPECT_EQ(QApplication::focusWidget(), edit(1078));
    enterGrid();
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit(1110));
}

TEST_F(WtpGrid, KeysOfTheDoubleGridSkipSecondBidsOfAnEmptyRow)
{
    auto *view = create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    // Row 0 holds 100 with acceptance 200, row 1 holds 200 with refusal 100, and rows 2 to 6 are
    // empty.
    static_cast<CWtpDouble &>(*m_calc.GetWtp()).SetBids({100, 200}, {200, -1}, {-1, 100});
    setBidRows(7);
    activate();
    m_grid = view->list();
    enterGrid();
    EXPECT_EQ(cell(), (Cell{0, 1}));
    // What opens columns 2 and 3 is the first bid, not a second one: Tab visits refusal in row 0
    // although it is empty. In a row without a first bid every key lands on column 1, so Down from
    // {1, 3} gives {2, 1}.
    const KeyCase cases[] = {
        {"tab to acceptance", Qt::Key_Tab, Qt::NoModifier, {0, 2}},
        {"tab to refusal", Qt::Key_Tab, Qt::NoModifier, {0, 3}},
        {"tab to the next row", Qt::Key_Tab, Qt::NoModifier, {1, 1}},
        {"end", Qt::Key_End, Qt::NoModifier, {1, 3}},
        {"down to an empty row", Qt::Key_Down, Qt::NoModifier, {2, 1}},
        {"end on an empty row", Qt::Key_End, Qt::NoModifier, {2, 1}},
        {"tab past an empty row", Qt::Key_Tab, Qt::NoModifier, {3, 1}},
        {"shift-tab to an empty row", Qt::Key_Backtab, Qt::ShiftModifier, {2, 1}},
        {"shift-tab to a full row", Qt::Key_Backtab, Qt::ShiftModifier, {1, 3}},
        {"up keeps the column", Qt::Key_Up, Qt::NoModifier, {0, 3}},
        {"home", Qt::Key_Home, Qt::NoModifier, {0, 1}},
        {"ctrl-end on an empty last row", Qt::Key_End, Qt::ControlModifier, {6, 1}},
        {"enter wraps", Qt::Key_Return, Qt::NoModifier, {0, 1}},
    };
    pressKeys(cases);
}

TEST_F(WtpGrid, SecondBidEditorRangesFollowTheFirstBid)
{
    auto *view = create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    static_cast<CWtpDouble &>(*m_calc.GetWtp()).SetBids({200}, {-1}, {-1});
    setBidRows(7);
    activate();
    m_grid = view->list();
    // Fetched once, since the grid uses the same editor for every cell and only changes its
    // limits.
    CConditionEdit *editor = m_grid->GetEditor();
    constexpr double max = std::numeric_limits<double>::max();
    struct Case
    {
        const char *name;
        // The cell asked for and the one really opened; they differ where the grid redirects to
        // the first bid.
        Cell open;
        Cell edited;
        double min, max;
    };
    // With a first bid of 200, acceptance runs from 200 upwards and refusal from 0 to 200. Row 1
    // has no first bid to set a limit, so a request for its refusal opens column 1 with the full
    // range.
    const Case cases[] = {
        {"number column opens the first bid", {0, 0}, {0, 1}, 0, max},
        {"after acceptance", {0, 2}, {0, 2}, 200, max},
        {"after refusal", {0, 3}, {0, 3}, 0, 200},
        {"row without a first bid", {1, 3}, {1, 1}, 0, max},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_grid->BeginEdit(c.open.first, c.open.second);
        ASSERT_TRUE(m_grid->IsEditing());
        EXPECT_EQ(cell(), c.edited);
        EXPECT_EQ(editor->GetCondition().doubleMin, c.min);
        EXPECT_EQ(editor->GetCondition().doubleMax, c.max);
        EXPECT_EQ(editor->GetCondition().decimals, 10);
        // The editor has to close before the next case, so that its limits are set afresh.
        ASSERT_TRUE(m_grid->EndEdit());
    }
    // An acceptance bid below the first bid cannot be typed.
    m_grid->BeginEdit(0, 2);
    typeText(editor, QStringLiteral("150"));
    // 150 is below the minimum of 200, so Tab neither moves nor stores. With 250 the same key goes
    // on to refusal.
    key(Qt::Key_Tab);
    EXPECT_EQ(cell(), (Cell{0, 2}));
    EXPECT_FALSE(editor->GetLastValidation());
    editor->selectAll();
    typeText(editor, QStringLiteral("250"));
    key(Qt::Key_Tab);
    EXPECT_EQ(cell(), (Cell{0, 3}));
    EXPECT_EQ(m_grid->GetItemText(0, 2), "250");
}

TEST_F(WtpGrid, BidKindCountMovesTheRowsAndStaysInItsRange)
{
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    activate();
    m_grid = view->list();
    // The card screen allows 1 to 60 rows, and a larger entry is cut to 60 while typing.
    typeInto(edit(1078), "80");
    EXPECT_EQ(m_grid->GetItemCount(), 60);
    EXPECT_EQ(view->GetBidKinds(), 60);
    typeInto(edit(1078), "");
    // Typing an empty text only selects the old one, and this key deletes it. An empty box counts
    // as one row, not none.
    QTest::keyClick(edit(1078), Qt::Key_Delete);
    EXPECT_EQ(m_grid->GetItemCount(), 1);
    typeInto(edit(1078), "4");
    ASSERT_NE(spinArrow(true), nullptr);
    QTest::mouseClick(spinArrow(true), Qt::LeftButton);
    EXPECT_EQ(text(1078), "5");
    EXPECT_EQ(m_grid->GetItemCount(), 5);
    // The arrows step from the typed value: 4 goes up to 5, then two clicks down give 3, with the
    // grid following each time.
    QTest::mouseClick(spinArrow(false), Qt::LeftButton);
    QTest::mouseClick(spinArrow(false), Qt::LeftButton);
    EXPECT_EQ(m_grid->GetItemCount(), 3);
}

TEST_F(WtpGrid, DoubleScreenCountStopsAtTwenty)
{
    auto *view = create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    EXPECT_EQ(view->list()->GetItemCount(), 7); // set up with 7 rows before any data set
    activate();
    // The same entry as on the card screen, but here the upper limit is 20.
    typeInto(edit(1078), "80");
    EXPECT_EQ(view->list()->GetItemCount(), 20);
    EXPECT_EQ(view->GetBidKinds(), 20);
}

TEST_F(WtpGrid, StashSurvivesTheLeaveTestButNotTheFocus)
{
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids({1, 2, 3, 4, 5, 6, 7});
    setBidRows(7);
    activate();
    m_grid = view->list();
    // Shrinking to five rows takes 6 and 7 out of the grid, but they are kept as long as the count
    // box has the focus.
    typeInto(edit(1078), "5");
    EXPECT_EQ(m_grid->GetItemCount(), 5);
    EXPECT_TRUE(askLeave());
    EXPECT_FALSE(m_grid->IsEditing());
    // The leave test gives the focus back to the count box and the kept rows survive, so a count
    // of 7 brings back 6 and 7.
    EXPECT_EQ(QApplication::focusWidget(), edit(1078));
    typeInto(edit(1078), "7");
    EXPECT_EQ(column(m_grid, 1), (Texts{"1", "2", "3", "4", "5", "6", "7"}));

    typeInto(edit(1078), "5");
    // This time the focus really moves into the grid, which drops the kept rows; growing again
    // adds empty ones.
    enterGrid();
    typeInto(edit(1078), "7");
    EXPECT_EQ(column(m_grid, 1), (Texts{"1", "2", "3", "4", "5", "", ""}));
}

TEST_F(WtpGrid, LeaveTestWithTheEditorOpenCommitsAndSortsWithoutReopening)
{
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids({100, 300});
    setBidRows(7);
    activate();
    m_grid = view->list();
    // Row 2 is the first empty row. The leave test commits the 50 typed there and sorts, which
    // moves it to the top.
    m_grid->BeginEdit(2, 1);
    typeText(m_grid->GetEditor(), QStringLiteral("50"));
    EXPECT_TRUE(askLeave());
    EXPECT_FALSE(m_grid->IsEditing());
    EXPECT_EQ(column(m_grid, 1), (Texts{"50", "100", "300", "", "", "", ""}));
    // A repeated amount keeps the editor open and the screen.
    m_grid->BeginEdit(3, 1);
    // 100 stands in row 1 after the sort, so the entry is refused, and the refusal reaches the
    // leave answer.
    typeText(m_grid->GetEditor(), QStringLiteral("100"));
    EXPECT_FALSE(askLeave());
    EXPECT_TRUE(m_grid->IsEditing());
    EXPECT_EQ(lastStatus(), "同一の提示額が有ります。");
}

TEST_F(WtpGrid, AdjustedSecondBidsAreReportedWithoutABeep)
{
    auto *view = create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    // Given out of order: 300 with acceptance 200, and 100 with acceptance 50 and refusal 200.
    static_cast<CWtpDouble &>(*m_calc.GetWtp()).SetBids({300, 100}, {200, 50}, {-1, 200});
    setBidRows(7);
    activate();
    m_grid = view->list();
    enterGrid();
    // Compared as a difference, because entering the grid may have counted beeps already.
    const int beeps = m_messages.beeps();
    edit(1110)->setFocus(); // hidden: nothing; the grid keeps the focus
    // Leaving the grid for a visible control is what starts the sort and the adjustment.
    item(1113)->setFocus();
    EXPECT_EQ(lastStatus(), "初回提示額に合わせ、受諾額と拒否額を調整しました。");
    EXPECT_EQ(m_messages.beeps(), beeps);
    // After the sort 100 is in row 0. Its acceptance 50 is raised to 100 and its refusal 200
    // lowered to 100; in row 1 the acceptance 200 is raised to the first bid of 300.
    EXPECT_EQ(column(m_grid, 1)[0], "100");
    EXPECT_EQ(column(m_grid, 2)[0], "100");
    EXPECT_EQ(column(m_grid, 3)[0], "100");
    EXPECT_EQ(column(m_grid, 2)[1], "300");
}

TEST_F(WtpGrid, EnterMovesOnLikeTabOutsideTheGrid)
{
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    activate();
    m_grid = view->list();
    // The keys go to the line edit inside the combo box, since that is the widget holding the
    // focus.
    QWidget *combo = item(1117)->findChild<QLineEdit *>();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit(1078));
    QTest::keyClick(edit(1078), Qt::Key_Return);
    EXPECT_TRUE(m_grid->IsEditing());
    EXPECT_EQ(cell(), (Cell{0, 1}));
    key(Qt::Key_Return); // the grid keeps Enter
    EXPECT_EQ(cell(), (Cell{1, 1}));
    edit(1111)->setFocus();
    QTest::keyClick(edit(1111), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), item(1113));
    // Key_Enter is the keypad's key, which has to act like Key_Return.
    QTest::keyClick(item(1113), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), edit(1112));
}

TEST_F(WtpGrid, ColumnWidthsComeFromTheProfileUnlessCtrlIsHeld)
{
    // Written before create(), because the screen takes its column widths from the profile while
    // it is set up. Item1 belongs to column 1; column 0 has no entry and keeps 40.
    WriteAppProfileInt("WtpCard", "Item1", 150);
    {
        auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
        EXPECT_EQ(view->list()->GetColumnWidth(0), 40);
        EXPECT_EQ(view->list()->GetColumnWidth(1), 150);
        view->list()->SetColumnWidth(0, 55);
        activate();
        // Deactivating the screen is what saves the widths, here the 55 for column 0.
        m_view->OnUpdate(HintDeactivate, &m_calc, -1);
        EXPECT_EQ(GetAppProfileInt("WtpCard", "Item0", 0), 55);
    }
    FakeKeyState keys;
    // By now the profile holds 55 and 150. With Ctrl down while the screen is made they are passed
    // over and the defaults 40 and 80 apply.
    keys.setDown(ModifierKey::Ctrl, true);
    // create() overwrites m_view, so the old screen is deleted first; the null keeps TearDown()
    // from deleting it twice if the next create() fails.
    delete m_view;
    m_view = nullptr;
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    EXPECT_EQ(view->list()->GetColumnWidth(0), 40);
    EXPECT_EQ(view->list()->GetColumnWidth(1), 80);
}

TEST_F(WtpGrid, BidGroupWidensWithItsColumnsIntoTheSpareWidth)
{
    auto *view = create<CWtpCardView>(CBXRCalc::WtpCard);
    activate();
    m_window.resize(640, 440);
    QApplication::processEvents();
    auto *group = item<QGroupBox>(1146);
    auto *codes = item<QGroupBox>(1147);
    // Both widths are measured at 640 by 440, where no width is spare, and serve as the base for
    // the checks below.
    const int design = group->width();
    const int codesAtDesign = codes->width();
    // Wider columns with no spare width: nothing moves.
    view->list()->SetColumnWidth(1, 180);
    QApplication::processEvents();
    EXPECT_EQ(group->width(), design);
    // 100 pixels of columns more than designed, 60 of spare width: the group takes the 60.
    m_window.resize(700, 440);
    QApplication::processEvents();
    EXPECT_EQ(group->width(), design + 60);
    EXPECT_EQ(codes->width(), codesAtDesign);
    // More spare than the columns need: the code group takes the rest.
    m_window.resize(900, 500);
    QApplication::processEvents();
    // 260 pixels are spare now: the bid group takes the 100 its columns need and the code group
    // the other 160.
    EXPECT_EQ(group->width(), design + 100);
    EXPECT_EQ(codes->width(), codesAtDesign + 160);
    EXPECT_EQ(group->height(), codes->height());
}

TEST_F(WtpGrid, DoubleHeadingsStandOverTheirColumns)
{
    auto *view = create<CWtpDoubleView>(CBXRCalc::WtpDouble);
    activate();
    m_window.resize(1000, 500);
    QApplication::processEvents();
    CWtpDoubleListCtrl *grid = view->list();
    grid->SetColumnWidth(1, 90);
    QApplication::processEvents();
    auto *first = item<QLabel>(1338);
    auto *second = item<QLabel>(1325);
    // The columns begin inside the grid's border, so the border's width is added to the origin.
    const QPoint gridOrigin = grid->mapTo(m_view, QPoint(grid->frameWidth(), 0));
    const QPoint firstOrigin = first->mapTo(m_view, QPoint(0, 0));
    const QPoint secondOrigin = second->mapTo(m_view, QPoint(0, 0));
    EXPECT_EQ(firstOrigin.x(), gridOrigin.x() + 40);
    EXPECT_EQ(first->width(), 90);
    // Column 0 is 40 wide and column 1 was set to 90, so the second heading starts at 130.
    EXPECT_EQ(secondOrigin.x(), gridOrigin.x() + 130);
    EXPECT_EQ(secondOrigin.x() + second->width(),
              grid->mapTo(m_view, QPoint(grid->width() - grid->frameWidth(), 0)).x());
    // The headings end one pixel above the grid.
    EXPECT_EQ(firstOrigin.y() + first->height() + 1, grid->mapTo(m_view, QPoint(0, 0)).y());
    // The two code groups share the rest.
    EXPECT_LE(std::abs(item(1327)->width() - item(1328)->width()), 1);
}

} // namespace
