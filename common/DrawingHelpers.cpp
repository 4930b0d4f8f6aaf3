#include "common/DrawingHelpers.h"

#include <utility>

namespace {

// Selects a pen for one call and puts the caller's pen back when it goes.
class TemporaryPen
{
public:
    TemporaryPen(DrawingContext &dc, const Pen &pen)
        : m_dc(dc)
        , m_previous(dc.selectPen(pen))
    {
    }
    ~TemporaryPen() { m_dc.selectPen(m_previous); }
    TemporaryPen(const TemporaryPen &) = delete;
    TemporaryPen &operator=(const TemporaryPen &) = delete;

private:
    DrawingContext &m_dc;
    Pen m_previous;
};

// The fills go through a rectangular region, and a region orders its corners itself: swapped
// left and right (or top and bottom) give the same rectangle, still without its right and
// bottom edges.
Rect regionRect(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return {left, top, right, bottom};
}

} // namespace

bool DrawLine(DrawingContext &dc, int x1, int y1, int x2, int y2, COLORREF color, int width,
              int style)
{
    const Pen pen{style, width, color};
    if (!isValidPen(pen))
        return false;
    TemporaryPen selected(dc, pen);
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y2);
    return true;
}

bool DrawLineWithPen(DrawingContext &dc, int x1, int y1, int x2, int y2, const Pen &pen)
{
    dc.selectPen(pen);
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y2);
    return true;
}

bool DrawPolyline(DrawingContext &dc, const std::vector<std::uint32_t> &xs,
                  const std::vector<std::uint32_t> &ys, COLORREF color, int width, int style)
{
    const Pen pen{style, width, color};
    if (!isValidPen(pen))
        return false;
    if (xs.empty() || ys.size() < xs.size())
        return true;
    TemporaryPen selected(dc, pen);
    // The arrays carry the coordinates as unsigned words; the device takes them as signed.
    dc.moveTo(static_cast<int>(xs[0]), static_cast<int>(ys[0]));
    for (std::size_t i = 1; i < xs.size(); ++i)
        dc.lineTo(static_cast<int>(xs[i]), static_cast<int>(ys[i]));
    return true;
}

bool DrawRectangle(DrawingContext &dc, int x1, int y1, int x2, int y2, COLORREF color, int width,
                   int style)
{
    const Pen pen{style, width, color};
    if (!isValidPen(pen))
        return false;
    TemporaryPen selected(dc, pen);
    dc.moveTo(x1, y1);
    dc.lineTo(x2, y1);
    dc.lineTo(x2, y2);
    dc.lineTo(x1, y2);
    dc.lineTo(x1, y1);
    return true;
}

void FillSolidRect(DrawingContext &dc, int left, int top, int right, int bottom, COLORREF color)
{
    Brush brush;
    brush.kind = Brush::Solid;
    brush.color = color;
    dc.fillRect(regionRect(left, top, right, bottom), brush);
}

void FillHatchedRect(DrawingContext &dc, int left, int top, int right, int bottom, int hatchStyle,
                     COLORREF color)
{
    Brush brush;
    brush.kind = Brush::Hatched;
    brush.hatch = hatchStyle;
    brush.color = color;
    dc.fillRect(regionRect(left, top, right, bottom), brush);
}
