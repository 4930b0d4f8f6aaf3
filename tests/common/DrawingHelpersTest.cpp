#include "common/DrawingHelpers.h"

#include "tests/support/RecordingDrawingContext.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using Op = RecordingDrawingContext::Op;

namespace {

const Pen CallerPen{PS_DOT, 1, RGB(1, 2, 3)};

} // namespace

TEST(DrawingHelpers, PenFunctionsDrawWithTheirOwnPenAndRestoreTheCallers)
{
    RecordingDrawingContext dc;
    dc.selectPen(CallerPen);

    ASSERT_TRUE(DrawLine(dc, 1, 2, 30, 40, RGB(255, 0, 0), 2, PS_SOLID));
    EXPECT_EQ(dc.selectedPen(), CallerPen);
    ASSERT_EQ(dc.records().size(), 1u);
    EXPECT_EQ(dc.records()[0].op, Op::Line);
    EXPECT_EQ(dc.records()[0].points, (std::vector<Point>{{1, 2}, {30, 40}}));
    EXPECT_EQ(dc.records()[0].pen, (Pen{PS_SOLID, 2, 0x0000FF}));
    EXPECT_EQ(dc.currentPosition(), (Point{30, 40}));

    dc.clear();
    ASSERT_TRUE(DrawRectangle(dc, 10, 20, 50, 60, RGB(0, 0, 255), 1, PS_DASH));
    EXPECT_EQ(dc.selectedPen(), CallerPen);
    const std::vector<std::vector<Point>> sides = {
        {{10, 20}, {50, 20}}, {{50, 20}, {50, 60}}, {{50, 60}, {10, 60}}, {{10, 60}, {10, 20}}};
    ASSERT_EQ(dc.records().size(), 4u);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dc.records()[i].points, sides[i]);
        EXPECT_EQ(dc.records()[i].pen, (Pen{PS_DASH, 1, 0xFF0000}));
    }
    EXPECT_EQ(dc.currentPosition(), (Point{10, 20}));

    dc.clear();
    ASSERT_TRUE(DrawPolyline(dc, {5, 6, 7}, {50, 60, 70, 99}, RGB(0, 255, 0), 0, PS_SOLID));
    EXPECT_EQ(dc.selectedPen(), CallerPen);
    ASSERT_EQ(dc.records().size(), 2u);
    EXPECT_EQ(dc.records()[1].points, (std::vector<Point>{{6, 60}, {7, 70}}));
    EXPECT_EQ(dc.currentPosition(), (Point{7, 70}));
}

TEST(DrawingHelpers, EdgeCasesOfTheShapes)
{
    RecordingDrawingContext dc;
    // One point: a move and nothing drawn.
    ASSERT_TRUE(DrawPolyline(dc, {12}, {34}, 0, 1, PS_SOLID));
    EXPECT_TRUE(dc.records().empty());
    EXPECT_EQ(dc.currentPosition(), (Point{12, 34}));

    // A degenerate rectangle: four zero-length lines, and true.
    ASSERT_TRUE(DrawRectangle(dc, 8, 8, 8, 8, 0, 1, PS_SOLID));
    ASSERT_EQ(dc.records().size(), 4u);
    for (const auto &r : dc.records())
        EXPECT_EQ(r.points, (std::vector<Point>{{8, 8}, {8, 8}}));
}

TEST(DrawingHelpers, APenThatCannotBeMadeDrawsNothing)
{
    RecordingDrawingContext dc;
    dc.selectPen(CallerPen);
    dc.moveTo(3, 4);
    EXPECT_FALSE(DrawLine(dc, 0, 0, 9, 9, 0, 1, 7));
    EXPECT_FALSE(DrawRectangle(dc, 0, 0, 9, 9, 0, -1, PS_SOLID));
    EXPECT_FALSE(DrawPolyline(dc, {0, 1}, {0, 1}, 0, 1, -1));
    EXPECT_TRUE(dc.records().empty());
    EXPECT_EQ(dc.selectedPen(), CallerPen);
    EXPECT_EQ(dc.currentPosition(), (Point{3, 4}));
}

TEST(DrawingContext, ShapesGetNoOutlineFromAPenThatCannotBeMade)
{
    RecordingDrawingContext dc;
    for (const Pen bad : {Pen{7, 1, RGB(0, 0, 255)}, Pen{PS_SOLID, -1, RGB(0, 0, 255)}}) {
        SCOPED_TRACE(bad.style);
        dc.clear();
        dc.selectPen(bad);
        dc.rectangle(0, 0, 10, 10);
        dc.ellipse(0, 0, 10, 10);
        dc.polygon({{0, 0}, {10, 0}, {5, 5}});
        dc.lineTo(20, 20);
        ASSERT_EQ(dc.records().size(), 3u);
        for (const auto &r : dc.records())
            EXPECT_EQ(r.pen.style, PS_NULL);
        // The pen is still the one selected.
        EXPECT_EQ(dc.selectedPen(), bad);
    }
}

TEST(DrawingHelpers, DrawLineWithPenLeavesTheCallersPenSelected)
{
    RecordingDrawingContext dc;
    const Pen own{PS_SOLID, 3, RGB(9, 9, 9)};
    EXPECT_TRUE(DrawLineWithPen(dc, 0, 0, 5, 5, own));
    EXPECT_EQ(dc.selectedPen(), own);
    ASSERT_EQ(dc.records().size(), 1u);
    EXPECT_EQ(dc.records()[0].pen, own);
}

TEST(DrawingHelpers, FillsPassTheirBrush)
{
    RecordingDrawingContext dc;
    const Brush selected = dc.selectedBrush();
    FillSolidRect(dc, 1, 2, 3, 4, RGB(10, 20, 30));
    FillHatchedRect(dc, 5, 6, 7, 8, HS_BDIAGONAL, RGB(40, 50, 60));
    FillHatchedRect(dc, 5, 6, 7, 8, 6, RGB(40, 50, 60));  // no such hatch
    FillSolidRect(dc, 5, 5, 5, 9, 0);                     // empty
    ASSERT_EQ(dc.records().size(), 2u);
    EXPECT_EQ(dc.records()[0].op, Op::Fill);
    EXPECT_EQ(dc.records()[0].points, (std::vector<Point>{{1, 2}, {3, 4}}));
    EXPECT_EQ(dc.records()[0].brush, (Brush{Brush::Solid, HS_HORIZONTAL, 0x1E140A}));
    EXPECT_EQ(dc.records()[1].brush, (Brush{Brush::Hatched, HS_BDIAGONAL, 0x3C3228}));
    EXPECT_EQ(dc.selectedBrush(), selected);
}

TEST(DrawingHelpers, FillsPutSwappedCornersInOrder)
{
    struct Case
    {
        const char *name;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {"right of left", 30, 2, 10, 8},
        {"bottom above top", 10, 8, 30, 2},
        {"both swapped", 30, 8, 10, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDrawingContext dc;
        FillSolidRect(dc, c.left, c.top, c.right, c.bottom, RGB(1, 1, 1));
        FillHatchedRect(dc, c.left, c.top, c.right, c.bottom, HS_CROSS, RGB(2, 2, 2));
        ASSERT_EQ(dc.records().size(), 2u);
        for (const auto &r : dc.records())
            EXPECT_EQ(r.points, (std::vector<Point>{{10, 2}, {30, 8}}));
    }
}

TEST(DrawingContext, GdiRulesThatNeedNoPixels)
{
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x00563412u);
    EXPECT_EQ(GetRValue(0x00563412u), 0x12);
    EXPECT_EQ(GetBValue(0x00563412u), 0x56);
    EXPECT_EQ(effectivePen({PS_DASH, 2, 0}).style, PS_SOLID);
    EXPECT_EQ(effectivePen({PS_DOT, 1, 0}).style, PS_DOT);
    EXPECT_EQ(effectivePen({PS_DASHDOT, 0, 0}).width, 1);

    struct Case
    {
        const char *name;
        double value;
        bool ok;
        int result;
    };
    const Case cases[] = {
        {"truncates toward zero", 3.9, true, 3},
        {"negative truncates toward zero", -3.9, true, -3},
        {"largest", 134217727.0, true, 134217727},
        {"beyond the range", 134217728.0, false, 0},
        {"far beyond int", 1e300, false, 0},
        {"not a number", std::nan(""), false, 0},
        {"infinite", -std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int out = 0;
        EXPECT_EQ(toCoordinate(c.value, out), c.ok);
        EXPECT_EQ(out, c.result);
    }

    // A selected font is held by value.
    RecordingDrawingContext dc;
    {
        Font f;
        f.faceName = "ＭＳ Ｐゴシック";
        f.height = -15;
        dc.selectFont(f);
    }
    EXPECT_EQ(dc.selectedFont().faceName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(dc.getTextExtent("ab表"), (Size{7 + 7 + 15, 15}));
    EXPECT_EQ(dc.bitmapSize(), (Size{640, 480}));
}
