#include "platform/qt/QtDrawingContext.h"

#include "common/DrawingHelpers.h"
#include "platform/qt/QtText.h"

#include <QFontInfo>

#include <chrono>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Red = 0x0000FF;
constexpr COLORREF Blue = 0xFF0000;

// A 640 x 480 graph bitmap with a white background.
struct Canvas
{
    Canvas() { FillSolidRect(dc, 0, 0, 640, 480, White); }
    int count(COLORREF c, int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += dc.getPixel(x, y) == c ? 1 : 0;
        return n;
    }
    QtDrawingContext dc{640, 480};
};

} // namespace

TEST(QtDrawingContext, NewBitmapIsBlackAndKnowsItsSize)
{
    QtDrawingContext dc(640, 480);
    EXPECT_EQ(dc.bitmapSize(), (Size{640, 480}));
    EXPECT_EQ(dc.getPixel(0, 0), 0u);
    EXPECT_EQ(dc.getPixel(639, 479), 0u);
    EXPECT_EQ(dc.getPixel(640, 0), CLR_INVALID);
    EXPECT_EQ(dc.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(dc.logPixelsY(), 96);
}

TEST(QtDrawingContext, FillsExcludeRightAndBottomAndKeepTheColourOrder)
{
    Canvas c;
    FillSolidRect(c.dc, 10, 20, 30, 40, RGB(255, 0, 0));
    EXPECT_EQ(c.dc.getPixel(10, 20), Red);
    EXPECT_EQ(c.dc.getPixel(29, 39), Red);
    EXPECT_EQ(c.dc.getPixel(30, 20), White);
    EXPECT_EQ(c.dc.getPixel(10, 40), White);
    EXPECT_EQ(c.dc.getPixel(9, 20), White);
    EXPECT_EQ(c.count(Red, 0, 0, 640, 480), 20 * 20);
    // 0x00BBGGRR: red is the low byte, and the image holds it as red.
    EXPECT_EQ(c.dc.image().pixel(10, 20), qRgb(255, 0, 0));
    FillSolidRect(c.dc, 50, 50, 51, 51, 0x00563412);
    EXPECT_EQ(c.dc.image().pixel(50, 50), qRgb(0x12, 0x34, 0x56));
}

TEST(QtDrawingContext, RectangleOutlineHasAllFourCornersAndRestoresThePen)
{
    Canvas c;
    const Pen caller{PS_SOLID, 1, RGB(0, 255, 0)};
    c.dc.selectPen(caller);
    ASSERT_TRUE(DrawRectangle(c.dc, 100, 100, 200, 150, Blue, 1, PS_SOLID));
    EXPECT_EQ(c.dc.selectedPen(), caller);
    for (const Point p : {Point{100, 100}, Point{200, 100}, Point{200, 150}, Point{100, 150},
                          Point{150, 100}, Point{200, 125}, Point{150, 150}, Point{100, 125}})
        EXPECT_EQ(c.dc.getPixel(p.x, p.y), Blue) << p.x << "," << p.y;
    EXPECT_EQ(c.dc.getPixel(150, 125), White);
    EXPECT_EQ(c.dc.getPixel(201, 100), White);
    EXPECT_EQ(c.count(Blue, 0, 0, 640, 480), 2 * 101 + 2 * 49);
}

TEST(QtDrawingContext, LinesExcludeTheirEndPoint)
{
    Canvas c;
    ASSERT_TRUE(DrawLine(c.dc, 0, 5, 10, 5, Red, 1, PS_SOLID));
    EXPECT_EQ(c.dc.getPixel(0, 5), Red);
    EXPECT_EQ(c.dc.getPixel(9, 5), Red);
    EXPECT_EQ(c.dc.getPixel(10, 5), White);
    // A diagonal steps one pixel per row.
    ASSERT_TRUE(DrawLine(c.dc, 20, 20, 30, 30, Red, 0, PS_SOLID));
    EXPECT_EQ(c.count(Red, 20, 20, 31, 31), 10);
    EXPECT_EQ(c.dc.getPixel(25, 25), Red);
    // A one-point polyline draws nothing.
    const int before = c.count(Red, 0, 0, 640, 480);
    ASSERT_TRUE(DrawPolyline(c.dc, {300}, {300}, Red, 1, PS_SOLID));
    EXPECT_EQ(c.count(Red, 0, 0, 640, 480), before);
    EXPECT_EQ(c.dc.currentPosition(), (Point{300, 300}));
}

TEST(QtDrawingContext, LinesSettleHalfPixelTiesAsGdiDoes)
{
    // Expected pixels from tests/data/platform/qt/gdi_line_pixels.py: every case has an exact
    // half-pixel tie, which GDI settles differently in different octants.
    struct Case
    {
        const char *name;
        Point from;
        Point to;
        std::vector<Point> pixels;
    };
    const Case cases[] = {
        {"octant 1", {100, 100}, {104, 101}, {{100, 100}, {101, 100}, {102, 100}, {103, 101}}},
        {"octant 2", {100, 100}, {101, 104}, {{100, 100}, {100, 101}, {100, 102}, {101, 103}}},
        {"octant 3", {100, 100}, {99, 104}, {{100, 100}, {100, 101}, {99, 102}, {99, 103}}},
        {"octant 4", {100, 100}, {96, 101}, {{100, 100}, {99, 100}, {98, 100}, {97, 101}}},
        {"octant 5", {100, 100}, {96, 99}, {{100, 100}, {99, 100}, {98, 99}, {97, 99}}},
        {"octant 6", {100, 100}, {99, 96}, {{100, 100}, {100, 99}, {99, 98}, {99, 97}}},
        {"octant 7", {100, 100}, {101, 96}, {{100, 100}, {100, 99}, {100, 98}, {101, 97}}},
        {"octant 8", {100, 100}, {104, 99}, {{100, 100}, {101, 100}, {102, 99}, {103, 99}}},
        {"clipped at the left edge", {-4, 10}, {4, 11}, {{0, 10}, {1, 11}, {2, 11}, {3, 11}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        ASSERT_TRUE(DrawLine(c.dc, k.from.x, k.from.y, k.to.x, k.to.y, Red, 1, PS_SOLID));
        for (const Point &p : k.pixels)
            EXPECT_EQ(c.dc.getPixel(p.x, p.y), Red) << p.x << "," << p.y;
        EXPECT_EQ(c.count(Red, 0, 0, 640, 480), static_cast<int>(k.pixels.size()));
    }
}

TEST(QtDrawingContext, DashPatternsAndTheirBackground)
{
    Canvas c;
    // PS_DASH is 18 on, 6 off; in OPAQUE mode the gaps take the background colour.
    c.dc.setBkColor(RGB(0, 255, 0));
    ASSERT_TRUE(DrawLine(c.dc, 0, 10, 48, 10, Red, 1, PS_DASH));
    EXPECT_EQ(c.dc.getPixel(0, 10), Red);
    EXPECT_EQ(c.dc.getPixel(17, 10), Red);
    EXPECT_EQ(c.dc.getPixel(18, 10), RGB(0, 255, 0));
    EXPECT_EQ(c.dc.getPixel(23, 10), RGB(0, 255, 0));
    EXPECT_EQ(c.dc.getPixel(24, 10), Red);
    // TRANSPARENT leaves the gaps alone.
    c.dc.setBkMode(TRANSPARENT);
    ASSERT_TRUE(DrawLine(c.dc, 0, 20, 48, 20, Red, 1, PS_DOT));
    EXPECT_EQ(c.dc.getPixel(2, 20), Red);
    EXPECT_EQ(c.dc.getPixel(3, 20), White);
    EXPECT_EQ(c.dc.getPixel(6, 20), Red);
    // A dashed pen wider than 1 draws solid.
    ASSERT_TRUE(DrawLine(c.dc, 0, 100, 100, 100, Blue, 3, PS_DASH));
    for (int x = 2; x < 98; ++x)
        ASSERT_EQ(c.dc.getPixel(x, 100), Blue) << x;
    EXPECT_EQ(c.dc.getPixel(50, 99), Blue);
    EXPECT_EQ(c.dc.getPixel(50, 101), Blue);
    EXPECT_EQ(c.dc.getPixel(50, 103), White);
}

TEST(QtDrawingContext, WidePensJoinRound)
{
    // A pen wider than 1 is a geometric pen with round ends and joins: the outer corner of a
    // rectangle or polygon is rounded off (radius 4.5 here), its sides are not.
    Canvas c;
    c.dc.selectPen({PS_SOLID, 9, Blue});
    c.dc.selectBrush({Brush::Hollow, HS_HORIZONTAL, 0});
    c.dc.rectangle(100, 100, 201, 201);
    EXPECT_EQ(c.dc.getPixel(96, 150), Blue);
    EXPECT_EQ(c.dc.getPixel(150, 204), Blue);
    EXPECT_EQ(c.dc.getPixel(96, 96), White);
    EXPECT_EQ(c.dc.getPixel(204, 204), White);
    c.dc.polygon({{300, 100}, {400, 100}, {400, 200}, {300, 200}});
    EXPECT_EQ(c.dc.getPixel(296, 150), Blue);
    EXPECT_EQ(c.dc.getPixel(296, 96), White);
    EXPECT_EQ(c.dc.getPixel(404, 204), White);
}

TEST(QtDrawingContext, DashedRectangleRunsItsPatternFromTheTopRight)
{
    // Expected pixels from tests/data/platform/qt/gdi_line_pixels.py: the outline is one closed
    // figure stroked anti-clockwise from (right - 1, top).
    const std::vector<Point> dashed
        = {{19, 20}, {18, 20}, {17, 20}, {16, 20}, {15, 20}, {14, 20}, {13, 20}, {12, 20},
           {11, 20}, {10, 20}, {10, 21}, {10, 22}, {10, 23}, {10, 24}, {10, 25}, {10, 26},
           {11, 26}, {12, 26}, {19, 26}, {19, 25}, {19, 24}, {19, 23}, {19, 22}, {19, 21}};
    Canvas c;
    c.dc.setBkMode(TRANSPARENT);
    c.dc.selectPen({PS_DASH, 1, Red});
    c.dc.selectBrush({Brush::Hollow, HS_HORIZONTAL, 0});
    c.dc.rectangle(10, 20, 20, 27);
    for (const Point &p : dashed)
        EXPECT_EQ(c.dc.getPixel(p.x, p.y), Red) << p.x << "," << p.y;
    EXPECT_EQ(c.count(Red, 0, 0, 640, 480), static_cast<int>(dashed.size()));
}

TEST(QtDrawingContext, HatchedFillsFollowTheBitmapGrid)
{
    Canvas c;
    // Transparent: only the hatch lines are painted.
    c.dc.setBkMode(TRANSPARENT);
    FillHatchedRect(c.dc, 0, 0, 32, 32, HS_HORIZONTAL, Red);
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(c.dc.getPixel(5, y), y % 8 == 3 ? Red : White) << y;
    FillHatchedRect(c.dc, 40, 0, 72, 32, HS_BDIAGONAL, Blue);
    for (int y = 0; y < 32; ++y) {
        for (int x = 40; x < 72; ++x) {
            const bool line = (x + y) % 8 == 7;
            ASSERT_EQ(c.dc.getPixel(x, y), line ? Blue : White) << x << "," << y;
        }
    }
    // Opaque: the gaps take the background colour; the right and bottom edges stay out.
    c.dc.setBkMode(OPAQUE);
    c.dc.setBkColor(RGB(0, 255, 0));
    FillHatchedRect(c.dc, 100, 100, 116, 116, HS_CROSS, Red);
    EXPECT_EQ(c.count(Red, 100, 100, 116, 116), 2 * (16 + 16) - 4);
    EXPECT_EQ(c.count(RGB(0, 255, 0), 100, 100, 116, 116), 16 * 16 - 60);
    EXPECT_EQ(c.dc.getPixel(116, 103), White);
    EXPECT_EQ(c.dc.getPixel(103, 116), White);
}

TEST(QtDrawingContext, ShapesUseTheSelectedPenAndBrush)
{
    Canvas c;
    c.dc.selectPen({PS_SOLID, 1, Blue});
    c.dc.selectBrush({Brush::Solid, HS_HORIZONTAL, Red});
    c.dc.rectangle(10, 10, 20, 20);
    EXPECT_EQ(c.dc.getPixel(10, 10), Blue);
    EXPECT_EQ(c.dc.getPixel(19, 19), Blue);
    EXPECT_EQ(c.dc.getPixel(20, 20), White);
    EXPECT_EQ(c.count(Red, 10, 10, 20, 20), 8 * 8);

    c.dc.ellipse(100, 100, 141, 141);
    EXPECT_EQ(c.dc.getPixel(120, 120), Red);
    EXPECT_EQ(c.dc.getPixel(101, 101), White);
    c.dc.polygon({{200, 200}, {240, 200}, {240, 240}});
    EXPECT_EQ(c.dc.getPixel(235, 205), Red);
    EXPECT_EQ(c.dc.getPixel(205, 235), White);

    // A brush that cannot exist paints nothing, wherever it is used.
    c.dc.selectBrush({Brush::Hatched, 9, Red});
    const int red = c.count(Red, 0, 0, 640, 480);
    c.dc.rectangle(300, 300, 340, 340);
    c.dc.ellipse(300, 300, 340, 340);
    EXPECT_EQ(c.count(Red, 0, 0, 640, 480), red);
    EXPECT_EQ(c.dc.getPixel(300, 300), Blue);

    // Nor does a pen that cannot exist: the shapes are filled without an outline.
    c.dc.selectBrush({Brush::Solid, HS_HORIZONTAL, Red});
    const int blue = c.count(Blue, 0, 0, 640, 480);
    for (const Pen bad : {Pen{PS_SOLID, -1, Blue}, Pen{7, 1, Blue}}) {
        c.dc.selectPen(bad);
        c.dc.rectangle(400, 20, 440, 60);
        c.dc.ellipse(400, 100, 440, 140);
        c.dc.polygon({{400, 200}, {440, 200}, {440, 240}});
    }
    EXPECT_EQ(c.count(Blue, 0, 0, 640, 480), blue);
    EXPECT_EQ(c.dc.getPixel(420, 40), Red);
    EXPECT_EQ(c.dc.getPixel(420, 120), Red);
}

TEST(QtDrawingContext, EllipsesCoverTheirBoxInEitherBackgroundMode)
{
    struct Bounds
    {
        int left = 1000, top = 1000, right = -1, bottom = -1;
    };
    auto painted = [](const Canvas &c) {
        Bounds b;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                if (c.dc.getPixel(x, y) == White)
                    continue;
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
        }
        return b;
    };
    struct Case
    {
        const char *name;
        int bkMode;
        Pen pen;
        Brush brush;
    };
    const Case cases[] = {
        {"opaque", OPAQUE, {PS_SOLID, 1, Blue}, {Brush::Solid, HS_HORIZONTAL, Red}},
        {"transparent", TRANSPARENT, {PS_SOLID, 1, Blue}, {Brush::Solid, HS_HORIZONTAL, Red}},
        {"opaque hatch", OPAQUE, {PS_SOLID, 1, Blue}, {Brush::Hatched, HS_CROSS, Red}},
        {"opaque dashed pen", OPAQUE, {PS_DOT, 1, Blue}, {Brush::Hollow, HS_HORIZONTAL, Red}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        c.dc.setBkMode(k.bkMode);
        c.dc.setBkColor(RGB(0, 255, 0));
        c.dc.selectPen(k.pen);
        c.dc.selectBrush(k.brush);
        // As every filled shape, the ellipse leaves out its box's right and bottom edges.
        c.dc.ellipse(10, 10, 30, 30);
        const Bounds b = painted(c);
        EXPECT_EQ(b.left, 10);
        EXPECT_EQ(b.top, 10);
        EXPECT_EQ(b.right, 29);
        EXPECT_EQ(b.bottom, 29);
        if (k.brush.kind == Brush::Hatched) {
            // The hatch gaps take the background colour; the lines keep the brush's.
            EXPECT_EQ(c.count(White, 15, 15, 25, 25), 0);
            EXPECT_GT(c.count(RGB(0, 255, 0), 15, 15, 25, 25), 0);
            EXPECT_GT(c.count(Red, 15, 15, 25, 25), 0);
        }
        if (k.pen.style == PS_DOT) {
            // Dots and gaps along the outline; the inside is left alone.
            EXPECT_GT(c.count(Blue, 0, 0, 60, 60), 0);
            EXPECT_GT(c.count(RGB(0, 255, 0), 0, 0, 60, 60), 0);
            EXPECT_EQ(c.dc.getPixel(20, 20), White);
        }
    }
}

TEST(QtDrawingContext, FarOffCoordinatesAreClippedNotWalked)
{
    Canvas c;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(DrawLine(c.dc, -2000000000, 240, 2000000000, 240, Red, 1, PS_SOLID));
    ASSERT_TRUE(DrawLine(c.dc, 320, 2147483647, 320, -2147483647 - 1, Blue, 1, PS_DOT));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(c.count(Red, 0, 240, 640, 241), 639);
    EXPECT_EQ(c.dc.getPixel(0, 240), Red);
    EXPECT_EQ(c.dc.getPixel(639, 240), Red);
}

TEST(QtDrawingContext, TextUsesTheSubstitutedFontsAtNinetySixDpi)
{
    installFontSubstitutions();
    const std::string gothic = "ＭＳ Ｐゴシック", mincho = "ＭＳ 明朝";
    EXPECT_EQ(QFontInfo(QFont(toQString(gothic))).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(QFontInfo(QFont(toQString(mincho))).family(), QStringLiteral("IPAMincho"));

    Canvas c;
    Font font;
    font.faceName = "ＭＳ Ｐゴシック";
    font.height = -15;  // 11 points at 96 dpi
    c.dc.selectFont(font);
    const TextMetrics m = c.dc.getTextMetrics();
    EXPECT_GE(m.height, 15);
    EXPECT_LE(m.height, 20);
    const Size extent = c.dc.getTextExtent("支払意思額");
    EXPECT_GE(extent.cx, 5 * 13);
    EXPECT_LE(extent.cx, 5 * 16);

    c.dc.setTextColor(Red);
    c.dc.setBkMode(OPAQUE);
    c.dc.setBkColor(RGB(0, 255, 0));
    c.dc.textOut(100, 100, "支払意思額");
    // The opaque box covers the extent; the glyphs lie inside it, unsmoothed.
    EXPECT_EQ(c.count(White, 100, 100, 100 + extent.cx, 100 + extent.cy), 0);
    EXPECT_GT(c.count(Red, 100, 100, 100 + extent.cx, 100 + extent.cy), 30);
    EXPECT_EQ(c.count(Red, 0, 0, 640, 480)
                  + c.count(RGB(0, 255, 0), 0, 0, 640, 480),
              extent.cx * extent.cy);

    // Right and bottom alignment put the text to the left of and above the point.
    c.dc.setBkMode(TRANSPARENT);
    c.dc.setTextAlign(TA_RIGHT | TA_BOTTOM);
    c.dc.setTextColor(Blue);
    c.dc.textOut(400, 300, "WTP");
    EXPECT_GT(c.count(Blue, 300, 250, 400, 300), 10);
    EXPECT_EQ(c.count(Blue, 400, 0, 640, 480) + c.count(Blue, 0, 300, 640, 480), 0);
}
