// The graph window offscreen: graphs joining the list, the view and its scroll bars, the layout
// following the list's column, placement, the keys that hide it, saving from its button.

#include "output/qt/DlgGraphView.h"

#include "common/AppServices.h"
#include "output/BXROutput.h"
#include "output/qt/SingleListCtrl.h"
#include "platform/qt/QtDrawingContext.h"
#include "platform/qt/QtText.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/FakeKeyState.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Puts a Qt bitmap factory in place for the length of a test, since the graphs are drawn through
// whatever factory is installed. The destructor body puts the old one back while m_bitmaps is
// still alive.
class GraphViewTest : public ::testing::Test
{
protected:
    GraphViewTest()
        : m_previous(installDrawingContextFactory(&m_bitmaps))
    {}
    ~GraphViewTest() override { installDrawingContextFactory(m_previous); }

    // An output of `count` graphs w x h: white, a red block at the top left, a blue one at the
    // bottom right.
    static void addGraphs(CDlgGraphView &window, int count, int w = 640, int h = 480)
    {
        CBXROutput output;
        for (int i = 0; i < count; ++i) {
            // Numbering goes on from the graphs already in the window, whose count stays put until
            // SetGraphs after the loop: with 3 present, the first new one is number 4.
            const int n = window.core().GetGraphCount() + i + 1;
            DrawingContext *dc = output.AddBitmap(w, h, "グラフ" + std::to_string(n));
            dc->fillRect({0, 0, w, h}, Brush{Brush::Solid, 0, RGB(255, 255, 255)});
            dc->fillRect({0, 0, 40, 30}, Brush{Brush::Solid, 0, RGB(255, 0, 0)});
            dc->fillRect({w - 40, h - 30, w, h}, Brush{Brush::Solid, 0, RGB(0, 0, 255)});
            dc->textOut(50, 40, "グラフ" + std::to_string(n));
        }
        // Adds to the graphs already there. The output ends with this function, while the window
        // goes on showing its graphs.
        window.SetGraphs(output);
    }

    IsolatedProfile m_profile;
    ScriptedMessageService m_messages;
    QtDrawingContextFactory m_bitmaps;
    // Must stay declared after m_bitmaps: members are initialised in that order, and this one's
    // initialiser installs the factory.
    DrawingContextFactory *m_previous;
};

// Shows the window at that client size; a hidden window hears of a resize only once shown.
void showAt(CDlgGraphView &window, int width, int height)
{
    window.setShown(true);
    window.resize(width, height);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
}

// The client width that gives a view of `width` pixels beside a list of its initial width.
int clientWidthForView(int width)
{
    // The view starts at 6 + 166 + 8 + 1 = 181, with 166 the list's initial width, and 16 pixels
    // remain to its right; a view of 500 needs a client width of 697.
    return width + 6 + 166 + 8 + 1 + 16;
}

} // namespace

TEST_F(GraphViewTest, CreatedHiddenFromItsTemplate)
{
    CDlgGraphView window;
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isShown());
    EXPECT_EQ(window.GetTemplateId(), 147u);
    std::string title;
    ASSERT_TRUE(fromQString(window.windowTitle(), title));
    EXPECT_EQ(title, "Bexoran - グラフ表示");
    EXPECT_EQ(window.GetDlgItemText(1361), "保存(&S)");
    EXPECT_EQ(window.GetDlgItemText(1362), "印刷(&P)");
    EXPECT_EQ(window.GetDlgItemText(2), "閉じる");
    // Save and print have nothing to act on until a graph is added.
    EXPECT_FALSE(window.IsDlgItemEnabled(1361));
    EXPECT_FALSE(window.IsDlgItemEnabled(1362));
    ASSERT_TRUE(fromQString(window.list()->headerItem()->text(0), title));
    EXPECT_EQ(title, "グラフ概要");
    EXPECT_EQ(window.list()->columnWidth0(), 110);
}

TEST_F(GraphViewTest, TwoGraphsJoinThreeAndTheFourthIsShownFromTheCorner)
{
    CDlgGraphView window;
    showAt(window, clientWidthForView(500), 500);
    addGraphs(window, 3);
    EXPECT_EQ(window.list()->currentItem(), 0);
    // Scrolls away from the corner first; otherwise the zero offsets checked after the next graphs
    // join would prove nothing.
    window.bar(1354)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(window.core().GetXOffset(), 64);

    addGraphs(window, 2);
    EXPECT_EQ(GetListItemCount(*window.list()), 5);
    // Indexes count from 0, so 3 is the first of the two graphs just added, not the last.
    EXPECT_EQ(window.list()->currentItem(), 3);
    EXPECT_EQ(window.core().GetSelectedIndex(), 3);
    std::string text;
    ASSERT_TRUE(fromQString(window.list()->topLevelItem(3)->text(0), text));
    EXPECT_EQ(text, "グラフ4");
    EXPECT_EQ(window.core().GetXOffset(), 0);
    EXPECT_EQ(window.core().GetYOffset(), 0);
    EXPECT_EQ(window.bar(1354)->value(), 0);
    EXPECT_TRUE(window.IsDlgItemEnabled(1361));
    EXPECT_TRUE(window.IsDlgItemEnabled(1362));

    // Clearing has to undo all that adding enabled: the list entries, both buttons and the scroll
    // bar.
    window.ClearGraphs();
    EXPECT_EQ(GetListItemCount(*window.list()), 0);
    EXPECT_FALSE(window.IsDlgItemEnabled(1361));
    EXPECT_FALSE(window.IsDlgItemEnabled(1362));
    EXPECT_FALSE(window.bar(1354)->isEnabled());
}

TEST_F(GraphViewTest, ScrollBarsMoveTheViewAsTheScrollCodesSay)
{
    CDlgGraphView window;
    showAt(window, clientWidthForView(500), 400);
    addGraphs(window, 1);
    EXPECT_EQ(rectWidth(window.viewRect()), 500);
    QScrollBar *h = window.bar(1354);
    ASSERT_TRUE(h->isEnabled());
    // The range is what the view cannot show: 640 - 500 = 140. The bar and the core each hold this
    // limit and have to agree.
    EXPECT_EQ(h->maximum(), 140);
    EXPECT_EQ(window.core().GetXMaximum(), 140);
    struct Step
    {
        const char *name;
        QAbstractSlider::SliderAction action;
        int from;
        int to;
    };
    // A line is 16 pixels and a page 64. Steps stop at the ends: 100 + 64 = 164 becomes 140, and
    // 10 - 16 becomes 0.
    const Step steps[] = {
        {"line right", QAbstractSlider::SliderSingleStepAdd, 0, 16},
        {"page right", QAbstractSlider::SliderPageStepAdd, 16, 80},
        {"page right near the end", QAbstractSlider::SliderPageStepAdd, 100, 140},
        {"bottom", QAbstractSlider::SliderToMaximum, 0, 140},
        {"line left near the start", QAbstractSlider::SliderSingleStepSub, 10, 0},
        {"top", QAbstractSlider::SliderToMinimum, 90, 0},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        h->setSliderPosition(s.from); // the thumb dragged there
        EXPECT_EQ(window.core().GetXOffset(), s.from);
        h->triggerAction(s.action);
        EXPECT_EQ(window.core().GetXOffset(), s.to);
        // The bar has to follow the offset as well, or the next step would start from a stale
        // thumb position.
        EXPECT_EQ(h->value(), s.to);
    }

    // Resizing keeps the offsets; selecting another graph resets them.
    h->setSliderPosition(40);
    // The wider view leaves 640 - 520 = 120 to scroll; the offset 40 is still within that and is
    // kept.
    window.resize(clientWidthForView(520), 420);
    EXPECT_EQ(window.core().GetXOffset(), 40);
    EXPECT_EQ(h->maximum(), 120);
    addGraphs(window, 1);
    EXPECT_EQ(window.core().GetXOffset(), 0);

    // A graph smaller than the view: both bars disabled.
    addGraphs(window, 1, 200, 100);
    EXPECT_FALSE(window.bar(1353)->isEnabled());
    EXPECT_FALSE(window.bar(1354)->isEnabled());
}

TEST_F(GraphViewTest, TheViewShowsTheSelectedGraphOnWhiteInAFrame)
{
    CDlgGraphView window;
    showAt(window, clientWidthForView(700), 560);
    addGraphs(window, 1, 320, 240);
    const Rect v = window.viewRect();
    QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The frame lies just outside the view rectangle. Right and bottom are exclusive, so (right,
    // bottom) is already on the frame while (left, top) belongs to the graph.
    EXPECT_EQ(shot.pixelColor(v.left - 1, v.top - 1), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(v.right, v.bottom), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(v.left + 5, v.top + 5), QColor(255, 0, 0));     // red corner
    // The blue block of a 320 x 240 graph covers x 280-319 and y 210-239.
    EXPECT_EQ(shot.pixelColor(v.left + 300, v.top + 220), QColor(0, 0, 255)); // blue corner
    EXPECT_EQ(shot.pixelColor(v.left + 400, v.top + 300), QColor(Qt::white)); // beyond it

    // Scrolled to the bottom right of a large graph, its blue corner sits at the view's.
    addGraphs(window, 1, 1200, 900);
    window.bar(1354)->triggerAction(QAbstractSlider::SliderToMaximum);
    window.bar(1353)->triggerAction(QAbstractSlider::SliderToMaximum);
    shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(v.right - 5, v.bottom - 5), QColor(0, 0, 255));
    // Scrolled by 1200 - 700 = 500 pixels across, the view's top left shows the white middle of
    // the graph, no longer the red block.
    EXPECT_EQ(shot.pixelColor(v.left + 5, v.top + 5), QColor(Qt::white));
    // Kept at the end because it resizes the window and selects another graph, which would upset
    // the pixel checks above.
    if (screenShotsWanted()) {
        // A usual 640 x 480 graph in a view smaller than it, scrolled one page right.
        window.resize(clientWidthForView(500), 420);
        addGraphs(window, 1);
        window.bar(1354)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        saveScreenShot(window, "147_graph_view");
    }
}

// The list is 24 pixels wider than its column but never narrower than its initial 166: a column of
// 200 gives 224, while 50 would give 74 and so stays at 166.
TEST_F(GraphViewTest, AWidenedColumnGrowsTheListAtTheNextTick)
{
    CDlgGraphView window;
    showAt(window, 700, 500);
    addGraphs(window, 1);
    EXPECT_EQ(window.list()->width(), 166);
    window.list()->setColumnWidth(0, 200);
    EXPECT_EQ(window.list()->width(), 166); // not before the timer
    // Two periods, so that at least one tick falls within the wait.
    QTest::qWait(CDlgGraphView::TimerMs * 2);
    EXPECT_EQ(window.list()->width(), 224);
    // The view moves right along with the wider list.
    EXPECT_EQ(window.viewRect().left, 6 + 224 + 8 + 1);
    // A column narrower than the initial list leaves the list at its initial width.
    window.list()->setColumnWidth(0, 50);
    QTest::qWait(CDlgGraphView::TimerMs * 2);
    EXPECT_EQ(window.list()->width(), 166);
}

TEST_F(GraphViewTest, PlacementIsStoredAtCloseAndRestoredUnlessCtrlIsHeld)
{
    {
        CDlgGraphView window;
        window.setShown(true);
        window.setGeometry(100, 120, 500, 480);
        window.list()->setColumnWidth(0, 150);
        // Closing is what writes the placement and the column width; the profile is read back only
        // after the window is gone.
        window.close();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(GetAppProfileInt("GraphView", "Left", -1), 100);
    EXPECT_EQ(GetAppProfileInt("GraphView", "Top", -1), 120);
    EXPECT_EQ(GetAppProfileInt("GraphView", "Width", -1), 500);
    EXPECT_EQ(GetAppProfileInt("GraphView", "Height", -1), 480);
    EXPECT_EQ(GetAppProfileInt("SingleListCtrl", "GraphView", -1), 150);
    {
        CDlgGraphView window;
        // The placement is applied during construction, without the window being shown.
        EXPECT_EQ(window.geometry(), QRect(100, 120, 500, 480));
        EXPECT_EQ(window.list()->columnWidth0(), 150);
        // 150 + 24, in place at once and without waiting for a timer tick.
        EXPECT_EQ(window.list()->width(), 174);
    }
    {
        FakeKeyState keys;
        // Ctrl must be down before the window is constructed, as that is when the stored values
        // are read. It skips both the placement and the column width.
        keys.setDown(ModifierKey::Ctrl, true);
        CDlgGraphView window;
        EXPECT_EQ(window.size(), QSize(462, 462));
        EXPECT_EQ(window.list()->columnWidth0(), 110);
    }
    // A stored rectangle of no size, or off every screen, leaves the template's placement.
    WriteAppProfileInt("GraphView", "Width", 0);
    {
        CDlgGraphView window;
        EXPECT_EQ(window.size(), QSize(462, 462));
    }
    // Makes the width valid again, so that the position off the screens is the only reason left to
    // reject the rectangle.
    WriteAppProfileInt("GraphView", "Width", 500);
    WriteAppProfileInt("GraphView", "Left", 100000);
    {
        CDlgGraphView window;
        EXPECT_EQ(window.size(), QSize(462, 462));
    }
}

TEST_F(GraphViewTest, EnterEscapeCtrlGAndCloseHideTheWindow)
{
    CDlgGraphView window;
    addGraphs(window, 1);
    struct Case
    {
        const char *name;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"Enter", [&] { QTest::keyClick(&window, Qt::Key_Return); }},
        {"Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"Ctrl+G", [&] { QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier); }},
        {"Ctrl+G in the list",
         [&] { QTest::keyClick(window.list(), Qt::Key_G, Qt::ControlModifier); }},
        {"close button", [&] { window.Item<QPushButton>(2)->click(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case hides the window, so it is shown again before the next one.
        window.setShown(true);
        ASSERT_TRUE(window.isShown());
        c.press();
        QApplication::processEvents();
        EXPECT_FALSE(window.isShown());
        // Hiding keeps the graphs.
        EXPECT_EQ(window.core().GetGraphCount(), 1);
    }
}

TEST_F(GraphViewTest, SaveButtonWritesTheSelectedGraph)
{
    CDlgGraphView window;
    addGraphs(window, 2);
    const std::filesystem::path file = m_profile.root() / "g.bmp";
    ScriptedFileDialogService files;
    // The answer has to be scripted before the click, because the click handler asks for the file
    // name.
    files.choose(file.string());
    window.Item<QPushButton>(1361)->click();
    ASSERT_EQ(files.requests().size(), 1u);
    // The first graph is the selected one, and its title is offered as the file name.
    EXPECT_EQ(files.requests()[0].fileName, "グラフ1");
    ASSERT_TRUE(std::filesystem::exists(file));
    // 640 x 480 pixels of 3 bytes are 921,600, plus 54 bytes of BMP headers. A row of 1920 bytes
    // is a multiple of 4 and needs no padding.
    EXPECT_EQ(std::filesystem::file_size(file), 921654u);
}
