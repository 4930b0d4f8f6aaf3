#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The drawing interface graphs are drawn through, with the rules of the Windows graphics device
// interface: a current position, a selected pen, brush and font (held by value, so a caller may
// destroy its own object while it is selected; selecting returns the previous one), colours as
// 0x00BBGGRR, lines that exclude their end point, fills that exclude the right and bottom edges,
// an opaque or transparent text background, GDI's dash patterns, no antialiasing and 96 pixels
// per inch. Coordinates are logical units, equal to pixels here. Texts are code page 932.

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;        // 18 on, 6 off
constexpr int PS_DOT = 2;         // 3 on, 3 off
constexpr int PS_DASHDOT = 3;     // 9 on, 6 off, 3 on, 6 off
constexpr int PS_DASHDOTDOT = 4;  // 9 on, 3 off, 3 on, 3 off, 3 on, 3 off
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Hatch styles.
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;  // down from left to right
constexpr int HS_BDIAGONAL = 3;  // up from left to right
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment flags (one horizontal or-ed with one vertical).
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

struct Point
{
    int x = 0;
    int y = 0;
    bool operator==(const Point &o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point &o) const { return !(*this == o); }
};

struct Size
{
    int cx = 0;
    int cy = 0;
    bool operator==(const Size &o) const { return cx == o.cx && cy == o.cy; }
};

struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect &o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct Pen
{
    int style = PS_SOLID;
    int width = 0;  // 0 and 1 draw one pixel wide
    COLORREF color = 0;
    bool operator==(const Pen &o) const
    {
        return style == o.style && width == o.width && color == o.color;
    }
    bool operator!=(const Pen &o) const { return !(*this == o); }
};

struct Brush
{
    enum Kind { Solid, Hatched, Hollow };
    Kind kind = Solid;
    int hatch = HS_HORIZONTAL;  // for Hatched
    COLORREF color = 0xFFFFFF;
    bool operator==(const Brush &o) const
    {
        return kind == o.kind && hatch == o.hatch && color == o.color;
    }
    bool operator!=(const Brush &o) const { return !(*this == o); }
};

struct Font
{
    int height = 0;      // as LOGFONT: < 0 character height, > 0 cell height, 0 default (pixels)
    int width = 0;       // average character width; 0 lets the face decide
    int escapement = 0;  // tenths of a degree, counter-clockwise
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::string faceName;  // code page 932, e.g. "ＭＳ Ｐゴシック"
    bool operator==(const Font &o) const
    {
        return height == o.height && width == o.width && escapement == o.escapement
               && weight == o.weight && italic == o.italic && underline == o.underline
               && strikeOut == o.strikeOut && faceName == o.faceName;
    }
    bool operator!=(const Font &o) const { return !(*this == o); }
};

struct TextMetrics
{
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

// A pen the graphics device interface would create: a known style and a width of at least 0.
bool isValidPen(const Pen &pen);
// A brush it would create: a hatch style from HS_HORIZONTAL to HS_DIAGCROSS for a hatched brush.
bool isValidBrush(const Brush &brush);
// The pen as drawn: a dashed or dotted pen wider than 1 draws solid; width 0 draws as 1.
Pen effectivePen(const Pen &pen);
// The one way from a computed coordinate to an integer one: truncates toward zero like a C
// cast; false (out unchanged) for a non-finite value or one beyond +-(2^27 - 1), GDI's range.
[[nodiscard]] bool toCoordinate(double value, int &out);

class DrawingContext
{
public:
    DrawingContext() = default;
    DrawingContext(const DrawingContext &) = delete;
    DrawingContext &operator=(const DrawingContext &) = delete;
    virtual ~DrawingContext() = default;

    // Selection returns the previously selected object. The initial pen is a black solid pen of
    // width 0, the brush solid white, the font the default (empty face, height 0).
    Pen selectPen(const Pen &pen);
    Brush selectBrush(const Brush &brush);
    Font selectFont(const Font &font);
    const Pen &selectedPen() const { return m_pen; }
    const Brush &selectedBrush() const { return m_brush; }
    const Font &selectedFont() const { return m_font; }

    // Returns the previous position.
    Point moveTo(int x, int y);
    // A line with the selected pen from the current position to (x, y), end point excluded;
    // the current position becomes (x, y).
    void lineTo(int x, int y);
    Point currentPosition() const { return m_position; }
    // Lines through the points with the selected pen; the current position is not used or changed.
    void polyline(const std::vector<Point> &points);
    // Outline with the selected pen, inside with the selected brush; the right and bottom edges
    // are excluded (the outline covers left..right-1, top..bottom-1).
    void rectangle(int left, int top, int right, int bottom);
    void ellipse(int left, int top, int right, int bottom);
    void polygon(const std::vector<Point> &points);
    // Fills the rectangle with the brush, right and bottom edges excluded; no outline.
    void fillRect(const Rect &rect, const Brush &brush);

    COLORREF setTextColor(COLORREF color);
    COLORREF textColor() const { return m_textColor; }
    // Also the colour of the gaps of dashed pens and hatch brushes in OPAQUE mode.
    COLORREF setBkColor(COLORREF color);
    COLORREF bkColor() const { return m_bkColor; }
    int setBkMode(int mode);  // OPAQUE (initial) or TRANSPARENT
    int bkMode() const { return m_bkMode; }
    unsigned setTextAlign(unsigned align);
    unsigned textAlign() const { return m_textAlign; }
    // Text at the reference point chosen by the text alignment, in the selected font and text
    // colour, on a background box filled with the background colour in OPAQUE mode.
    void textOut(int x, int y, const std::string &text);

    // Extent of the text in the selected font (no escapement applied).
    virtual Size getTextExtent(const std::string &text) const = 0;
    virtual TextMetrics getTextMetrics() const = 0;
    // Size of the selected bitmap in pixels; 0 x 0 when there is none.
    virtual Size bitmapSize() const = 0;
    virtual int logPixelsY() const { return 96; }
    virtual void setPixel(int x, int y, COLORREF color) = 0;
    // CLR_INVALID outside the bitmap or when the context keeps no pixels.
    virtual COLORREF getPixel(int x, int y) const = 0;

protected:
    // Primitives the implementations draw, with the state above in effect. A pen or brush that
    // isValidPen/isValidBrush refuses never reaches them (nothing is drawn with it).
    virtual void drawLine(Point from, Point to) = 0;
    virtual void drawPolyline(const std::vector<Point> &points) = 0;
    virtual void drawRectangle(const Rect &rect) = 0;
    virtual void drawEllipse(const Rect &rect) = 0;
    virtual void drawPolygon(const std::vector<Point> &points) = 0;
    virtual void drawFill(const Rect &rect, const Brush &brush) = 0;
    virtual void drawText(int x, int y, const std::string &text) = 0;

private:
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    Point m_position;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = OPAQUE;
    unsigned m_textAlign = TA_LEFT | TA_TOP;
};

// Makes bitmap drawing contexts (a memory device context with a selected bitmap). The Qt side
// installs one painting a QImage; tests install a recording one.
class DrawingContextFactory
{
public:
    virtual ~DrawingContextFactory() = default;
    // A context on a new width x height bitmap, all pixels black; null when it cannot be made.
    virtual std::unique_ptr<DrawingContext> createBitmapContext(int width, int height) = 0;
};

// The installed factory, or null when none is installed.
DrawingContextFactory *drawingContextFactory();
// Installs `factory` (not owned) and returns the previous one.
DrawingContextFactory *installDrawingContextFactory(DrawingContextFactory *factory);
