// The graph window's arithmetic: layout, scroll codes, the block shown, the proposed file name.

#include "output/GraphViewLayout.h"

#include "platform/core/Cp932.h"

#include <gtest/gtest.h>

TEST(GraphViewLayout, ListGrowsWithItsColumnAndTheViewFillsTheRest)
{
    // Metrics of template 147 at its initial size, in pixels.
    const GraphViewMetrics m{6, 138, 54, 30, 15, 15};
    struct Case
    {
        const char *name;
        int column;
        int listRight;
        int viewLeft;
    };
    const Case cases[] = {
        {"column narrower than the initial list", 110, 6 + 138, 6 + 138 + 8},
        {"widened column", 200, 6 + 224, 6 + 224 + 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const GraphViewLayout l = layoutGraphView(m, 800, 600, {6, 6}, c.column);
        EXPECT_EQ(l.list, (Rect{6, 6, c.listRight, 600 - 6}));
        EXPECT_EQ(l.saveY, 600 - 54);
        EXPECT_EQ(l.printY, 600 - 30);
        EXPECT_EQ(l.vBar, (Rect{785, 6, 800, 585}));
        EXPECT_EQ(l.hBar, (Rect{c.viewLeft, 585, 785, 600}));
        EXPECT_EQ(l.view, (Rect{c.viewLeft + 1, 7, 784, 584}));
    }
}

TEST(GraphViewLayout, ScrollCodesMoveAndClampTheOffset)
{
    // A 640-pixel graph in a view 500 pixels wide.
    const ScrollBarState bar = scrollBarFor(640, 500);
    EXPECT_TRUE(bar.enabled);
    EXPECT_EQ(bar.maximum, 140);
    struct Case
    {
        const char *name;
        int offset;
        int code;
        int thumb;
        int expected;
    };
    const Case cases[] = {
        {"line right", 0, SbLineDown, 0, 16},
        {"page right", 0, SbPageDown, 0, 64},
        {"page right near the end", 100, SbPageDown, 0, 140},
        {"bottom", 20, SbBottom, 0, 140},
        {"line left near the start", 10, SbLineUp, 0, 0},
        {"page left", 100, SbPageUp, 0, 36},
        {"top", 90, SbTop, 0, 0},
        {"thumb position", 0, SbThumbPosition, 77, 77},
        {"thumb tracking beyond the end", 0, SbThumbTrack, 500, 140},
        {"end scroll leaves it", 33, 8, 0, 33},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scrolledOffset(c.offset, c.code, c.thumb, bar.maximum), c.expected);
    }
    EXPECT_FALSE(scrollBarFor(480, 480).enabled);
    EXPECT_EQ(scrollBarFor(100, 500).maximum, 0);
}

TEST(GraphViewLayout, ViewShowsTheBlockThatFits)
{
    const Rect view{153, 7, 653, 407}; // 500 x 400
    GraphBlock b = shownBlock({640, 480}, view, 16, 64);
    EXPECT_EQ(b.source, (Point{16, 64}));
    EXPECT_EQ(b.size, (Size{500, 400}));
    b = shownBlock({100, 50}, view, 0, 0);
    EXPECT_EQ(b.size, (Size{100, 50}));
}

TEST(GraphViewLayout, StoredPlacementIsUsedWhenItIsOnAScreen)
{
    const std::vector<Rect> screens = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
    struct Case
    {
        const char *name;
        Rect placement;
        bool usable;
    };
    const Case cases[] = {
        {"on the first screen", {100, 100, 562, 562}, true},
        {"on the second screen", {2000, 10, 2400, 400}, true},
        {"partly off the screens", {-300, -300, 100, 100}, true},
        {"right of every screen", {3200, 0, 3600, 400}, false},
        {"above every screen", {0, -500, 400, -1}, false},
        {"no width", {100, 100, 100, 500}, false},
        {"negative height", {100, 500, 400, 100}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placementUsable(c.placement, screens), c.usable);
    }
    EXPECT_FALSE(placementUsable({0, 0, 10, 10}, {}));
}

TEST(GraphViewLayout, ProposedBitmapNameFitsAFileName)
{
    std::string fourHundred;
    for (int i = 0; i < 200; ++i)
        fourHundred += "あ"; // 3 bytes each in UTF-8
    std::string eightyThree;
    for (int i = 0; i < 83; ++i)
        eightyThree += "あ";
    struct Case
    {
        const char *name;
        std::string graph;
        std::string proposed;
    };
    const Case cases[] = {
        {"plain", "受諾率曲線", "受諾率曲線"},
        {"separators and NUL", std::string("a/b\0c", 5), "a_b_c"},
        {"long double-byte name", fourHundred, eightyThree},
        {"long single-byte name", std::string(300, 'x'), std::string(251, 'x')},
        {"mixed at the limit", std::string(250, 'x') + "あ", std::string(250, 'x')},
        {"empty", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string proposed = proposedBitmapName(c.graph);
        EXPECT_EQ(proposed, c.proposed);
        std::string utf8;
        ASSERT_TRUE(cp932ToUtf8(proposed + ".bmp", utf8));
        EXPECT_LE(utf8.size(), 255u);
    }
}
