#include "platform/qt/QtDrawingContext.h"

#include "platform/qt/QtGdiPaint.h"
#include "platform/qt/QtText.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Whether the pixel at `phase` along a line with the dash runs is drawn (true) or a gap.
bool patternOn(const QVector<qreal> &runs, long long phase)
{
    if (runs.isEmpty())
        return true;
    long long total = 0;
    for (const qreal r : runs)
        total += static_cast<long long>(r);
    long long at = phase % total;
    for (int i = 0; i < runs.size(); ++i) {
        const auto run = static_cast<long long>(runs[i]);
        if (at < run)
            return i % 2 == 0;
        at -= run;
    }
    return true;
}

// GDI's hatch patterns, 8 x 8, bit 7 the leftmost pixel, aligned to the bitmap's origin.
const unsigned char HatchRows[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};

// GDI's octant of a line direction, 1 to 8 clockwise from +x (y grows downwards), with GDI's
// choice for a direction on an axis or a diagonal.
int lineOctant(long long dx, long long dy)
{
    if (dy > 0) {
        if (dx > 0)
            return dx > dy ? 1 : 2;
        return -dx > dy ? 4 : 3;
    }
    if (dx < 0)
        return -dx > -dy ? 5 : 6;
    return dx > -dy ? 8 : 7;
}

} // namespace

QtDrawingContext::QtDrawingContext(int width, int height)
    : m_image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32)
{
    m_image.fill(0);
    // 96 dpi: 3780 dots per metre.
    m_image.setDotsPerMeterX(3780);
    m_image.setDotsPerMeterY(3780);
}

QtDrawingContext::~QtDrawingContext() = default;

Size QtDrawingContext::bitmapSize() const
{
    return {m_image.width(), m_image.height()};
}

void QtDrawingContext::setPixel(int x, int y, COLORREF color)
{
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = toQRgb(color);
}

COLORREF QtDrawingContext::getPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return CLR_INVALID;
    const QRgb c = reinterpret_cast<const QRgb *>(m_image.constScanLine(y))[x];
    return fromQRgb(c);
}

// A one-pixel line from `from` to `to`, the end point excluded: GDI's Bresenham walk in closed
// form. After t steps along the major axis (n steps in all, m along the minor one) the minor
// offset is floor((2 t m + n - 1 + bias) / 2n), where the octants 3, 5, 6 and 8 take a bias of
// 1; so exact half-pixel ties fall as GDI lets them. Only the steps inside the bitmap are
// visited, so far-off end points cost nothing. `phase` counts pixels along a pattern and goes
// on across segments.
static void plotThinLine(QtDrawingContext &dc, Point from, Point to, COLORREF color,
                         const QVector<qreal> &pattern, bool opaque, COLORREF gap, long long &phase)
{
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (n == 0)
        return;
    const long long majorStart = xMajor ? from.x : from.y;
    const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorStart = xMajor ? from.y : from.x;
    const long long minorDelta = xMajor ? dy : dx;
    const long long limit = xMajor ? dc.bitmapSize().cx : dc.bitmapSize().cy;
    // Steps t in [0, n) whose major coordinate lies in [0, limit).
    long long tFirst = 0;
    long long tLast = n - 1;
    if (majorSign > 0) {
        tFirst = std::max(tFirst, -majorStart);
        tLast = std::min(tLast, limit - 1 - majorStart);
    } else {
        tFirst = std::max(tFirst, majorStart - (limit - 1));
        tLast = std::min(tLast, majorStart);
    }
    const int octant = lineOctant(dx, dy);
    const long long bias = (octant == 3 || octant == 5 || octant == 6 || octant == 8) ? 1 : 0;
    for (long long t = tFirst; t <= tLast; ++t) {
        const __int128 num = static_cast<__int128>(2) * t * std::llabs(minorDelta) + n - 1 + bias;
        const long long offset = static_cast<long long>(num / (2 * n));
        const long long minor = minorStart + (minorDelta < 0 ? -offset : offset);
        const long long major = majorStart + majorSign * t;
        if (minor < INT32_MIN || minor > INT32_MAX)
            continue;
        const int x = static_cast<int>(xMajor ? major : minor);
        const int y = static_cast<int>(xMajor ? minor : major);
        if (patternOn(pattern, phase + t))
            dc.setPixel(x, y, color);
        else if (opaque)
            dc.setPixel(x, y, gap);
    }
    phase += n;
}

void QtDrawingContext::drawLine(Point from, Point to)
{
    drawPolyline({from, to});
}

void QtDrawingContext::drawPolyline(const std::vector<Point> &points)
{
    const Pen pen = effectivePen(selectedPen());
    if (pen.width <= 1) {
        long long phase = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            plotThinLine(*this, points[i - 1], points[i], pen.color, gdiDashPattern(pen.style),
                         bkMode() == OPAQUE, bkColor(), phase);
        return;
    }
    // A wide pen is a geometric pen: round ends and joins, always solid.
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QVector<QPointF> poly;
    for (const Point &p : points)
        poly.append(QPointF(p.x, p.y));
    painter.drawPolyline(poly.data(), static_cast<int>(poly.size()));
}

void QtDrawingContext::drawRectangle(const Rect &r)
{
    const Pen pen = effectivePen(selectedPen());
    const bool noPen = selectedPen().style == PS_NULL;
    if (noPen || pen.width <= 1) {
        const Brush &brush = selectedBrush();
        const int inset = noPen ? 0 : 1;
        if (brush.kind != Brush::Hollow)
            drawFill({r.left + inset, r.top + inset, r.right - 1, r.bottom - 1}, brush);
        if (!noPen && r.right > r.left && r.bottom > r.top) {
            // One closed figure, stroked anti-clockwise from the top-right pixel as GDI does,
            // so a dash pattern starts there and runs on across the corners.
            long long phase = 0;
            const Point corners[5] = {{r.right - 1, r.top},
                                      {r.left, r.top},
                                      {r.left, r.bottom - 1},
                                      {r.right - 1, r.bottom - 1},
                                      {r.right - 1, r.top}};
            for (int i = 1; i < 5; ++i)
                plotThinLine(*this, corners[i - 1], corners[i], pen.color, gdiDashPattern(pen.style),
                             bkMode() == OPAQUE, bkColor(), phase);
            if (r.right - r.left == 1 || r.bottom - r.top == 1)
                setPixel(r.left, r.top, pen.color);
        }
        return;
    }
    if (selectedBrush().kind != Brush::Hollow)
        drawFill({r.left, r.top, r.right, r.bottom}, selectedBrush());
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A geometric pen: round joins, as for lines.
    painter.setPen(
        QPen(toQColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
}

void QtDrawingContext::drawEllipse(const Rect &r)
{
    QPainter painter(&m_image);
    paintShape(painter, *this, [&] {
        painter.drawEllipse(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    });
}

void QtDrawingContext::drawPolygon(const std::vector<Point> &points)
{
    QPolygon poly;
    for (const Point &p : points)
        poly.append(QPoint(p.x, p.y));
    QPainter painter(&m_image);
    paintShape(painter, *this, [&] { painter.drawPolygon(poly, Qt::OddEvenFill); });
}

void QtDrawingContext::drawFill(const Rect &r, const Brush &brush)
{
    const int left = std::max(r.left, 0);
    const int top = std::max(r.top, 0);
    const int right = std::min(r.right, m_image.width());
    const int bottom = std::min(r.bottom, m_image.height());
    if (!isValidBrush(brush) || brush.kind == Brush::Hollow || left >= right || top >= bottom)
        return;
    const QRgb fg = toQRgb(brush.color);
    const QRgb bg = toQRgb(bkColor());
    const bool opaque = bkMode() == OPAQUE;
    for (int y = top; y < bottom; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        for (int x = left; x < right; ++x) {
            if (brush.kind == Brush::Solid) {
                line[x] = fg;
            } else if (HatchRows[brush.hatch][y & 7] & (0x80 >> (x & 7))) {
                line[x] = fg;
            } else if (opaque) {
                line[x] = bg;
            }
        }
    }
}

void QtDrawingContext::drawText(int x, int y, const std::string &text)
{
    QPainter painter(&m_image);
    paintText(painter, *this, nullptr, x, y, text);
}

Size QtDrawingContext::getTextExtent(const std::string &text) const
{
    return textExtentOf(selectedFont(), nullptr, text);
}

TextMetrics QtDrawingContext::getTextMetrics() const
{
    return textMetricsOf(selectedFont(), nullptr);
}

std::unique_ptr<DrawingContext> QtDrawingContextFactory::createBitmapContext(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto dc = std::make_unique<QtDrawingContext>(width, height);
    if (dc->image().isNull())
        return nullptr;
    return dc;
}
