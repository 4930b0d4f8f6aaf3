#include "platform/core/DrawingContext.h"

#include <cmath>

namespace {

DrawingContextFactory *g_factory = nullptr;

// GDI keeps coordinates within 27 bits.
constexpr double MaxCoordinate = 134217727.0;

// While a shape is drawn, a selected pen the device could not have made is replaced by the null
// pen: the shape is filled but gets no outline.
class ShapePen
{
public:
    explicit ShapePen(DrawingContext &dc)
        : m_dc(dc)
        , m_kept(dc.selectedPen())
        , m_replaced(!isValidPen(m_kept))
    {
        if (m_replaced)
            m_dc.selectPen(Pen{PS_NULL, 0, m_kept.color});
    }
    ~ShapePen()
    {
        if (m_replaced)
            m_dc.selectPen(m_kept);
    }
    ShapePen(const ShapePen &) = delete;
    ShapePen &operator=(const ShapePen &) = delete;

private:
    DrawingContext &m_dc;
    Pen m_kept;
    bool m_replaced;
};

} // namespace

bool isValidPen(const Pen &pen)
{
    return pen.style >= PS_SOLID && pen.style <= PS_INSIDEFRAME && pen.width >= 0;
}

bool isValidBrush(const Brush &brush)
{
    if (brush.kind == Brush::Hatched)
        return brush.hatch >= HS_HORIZONTAL && brush.hatch <= HS_DIAGCROSS;
    return brush.kind == Brush::Solid || brush.kind == Brush::Hollow;
}

Pen effectivePen(const Pen &pen)
{
    Pen p = pen;
    if (p.width == 0)
        p.width = 1;
    if (p.width > 1 && p.style >= PS_DASH && p.style <= PS_DASHDOTDOT)
        p.style = PS_SOLID;
    if (p.style == PS_INSIDEFRAME)
        p.style = PS_SOLID;
    return p;
}

bool toCoordinate(double value, int &out)
{
    if (!std::isfinite(value) || value > MaxCoordinate || value < -MaxCoordinate)
        return false;
    out = static_cast<int>(value);
    return true;
}

Pen DrawingContext::selectPen(const Pen &pen)
{
    const Pen previous = m_pen;
    m_pen = pen;
    return previous;
}

Brush DrawingContext::selectBrush(const Brush &brush)
{
    const Brush previous = m_brush;
    m_brush = brush;
    return previous;
}

Font DrawingContext::selectFont(const Font &font)
{
    const Font previous = m_font;
    m_font = font;
    return previous;
}

Point DrawingContext::moveTo(int x, int y)
{
    const Point previous = m_position;
    m_position = {x, y};
    return previous;
}

void DrawingContext::lineTo(int x, int y)
{
    const Point to{x, y};
    if (isValidPen(m_pen) && m_pen.style != PS_NULL)
        drawLine(m_position, to);
    m_position = to;
}

void DrawingContext::polyline(const std::vector<Point> &points)
{
    if (points.size() >= 2 && isValidPen(m_pen) && m_pen.style != PS_NULL)
        drawPolyline(points);
}

void DrawingContext::rectangle(int left, int top, int right, int bottom)
{
    ShapePen pen(*this);
    drawRectangle({left, top, right, bottom});
}

void DrawingContext::ellipse(int left, int top, int right, int bottom)
{
    ShapePen pen(*this);
    drawEllipse({left, top, right, bottom});
}

void DrawingContext::polygon(const std::vector<Point> &points)
{
    if (points.size() < 2)
        return;
    ShapePen pen(*this);
    drawPolygon(points);
}

void DrawingContext::fillRect(const Rect &rect, const Brush &brush)
{
    if (isValidBrush(brush) && brush.kind != Brush::Hollow && rect.right > rect.left
        && rect.bottom > rect.top)
        drawFill(rect, brush);
}

COLORREF DrawingContext::setTextColor(COLORREF color)
{
    const COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

COLORREF DrawingContext::setBkColor(COLORREF color)
{
    const COLORREF previous = m_bkColor;
    m_bkColor = color;
    return previous;
}

int DrawingContext::setBkMode(int mode)
{
    const int previous = m_bkMode;
    if (mode == OPAQUE || mode == TRANSPARENT)
        m_bkMode = mode;
    return previous;
}

unsigned DrawingContext::setTextAlign(unsigned align)
{
    const unsigned previous = m_textAlign;
    m_textAlign = align;
    return previous;
}

void DrawingContext::textOut(int x, int y, const std::string &text)
{
    if (!text.empty())
        drawText(x, y, text);
}

DrawingContextFactory *drawingContextFactory()
{
    return g_factory;
}

DrawingContextFactory *installDrawingContextFactory(DrawingContextFactory *factory)
{
    DrawingContextFactory *previous = g_factory;
    g_factory = factory;
    return previous;
}
