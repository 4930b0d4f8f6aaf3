#include "tests/support/RecordingDrawingContext.h"

#include <cstdlib>

namespace {

int fontHeight(const Font &font)
{
    return font.height == 0 ? 12 : std::abs(font.height);
}

bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace

RecordingDrawingContext::RecordingDrawingContext(int width, int height)
    : m_size{width, height}
{
}

Size RecordingDrawingContext::getTextExtent(const std::string &text) const
{
    const int h = fontHeight(selectedFont());
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            width += h;
            ++i;
        } else {
            width += h / 2;
        }
    }
    return {width, h};
}

TextMetrics RecordingDrawingContext::getTextMetrics() const
{
    const int h = fontHeight(selectedFont());
    TextMetrics m;
    m.height = h;
    m.descent = h / 5;
    m.ascent = h - m.descent;
    m.aveCharWidth = h / 2;
    m.maxCharWidth = h;
    return m;
}

void RecordingDrawingContext::setPixel(int x, int y, COLORREF color)
{
    Record r = base(Op::Pixel);
    r.points = {{x, y}};
    r.color = color;
    m_records.push_back(r);
}

RecordingDrawingContext::Record RecordingDrawingContext::base(Op op) const
{
    Record r;
    r.op = op;
    r.pen = effectivePen(selectedPen());
    r.brush = selectedBrush();
    r.font = selectedFont();
    r.color = textColor();
    r.bkMode = bkMode();
    r.bkColor = bkColor();
    r.textAlign = textAlign();
    return r;
}

void RecordingDrawingContext::drawLine(Point from, Point to)
{
    Record r = base(Op::Line);
    r.points = {from, to};
    m_records.push_back(r);
}

void RecordingDrawingContext::drawPolyline(const std::vector<Point> &points)
{
    Record r = base(Op::Polyline);
    r.points = points;
    m_records.push_back(r);
}

void RecordingDrawingContext::drawRectangle(const Rect &rect)
{
    Record r = base(Op::Rectangle);
    r.points = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    m_records.push_back(r);
}

void RecordingDrawingContext::drawEllipse(const Rect &rect)
{
    Record r = base(Op::Ellipse);
    r.points = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    m_records.push_back(r);
}

void RecordingDrawingContext::drawPolygon(const std::vector<Point> &points)
{
    Record r = base(Op::Polygon);
    r.points = points;
    m_records.push_back(r);
}

void RecordingDrawingContext::drawFill(const Rect &rect, const Brush &brush)
{
    Record r = base(Op::Fill);
    r.points = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    r.brush = brush;
    m_records.push_back(r);
}

void RecordingDrawingContext::drawText(int x, int y, const std::string &text)
{
    Record r = base(Op::Text);
    r.points = {{x, y}};
    r.text = text;
    m_records.push_back(r);
}

RecordingDrawingContextFactory::RecordingDrawingContextFactory()
    : m_previous(installDrawingContextFactory(this))
{
}

RecordingDrawingContextFactory::~RecordingDrawingContextFactory()
{
    installDrawingContextFactory(m_previous);
}

std::unique_ptr<DrawingContext> RecordingDrawingContextFactory::createBitmapContext(int width,
                                                                                   int height)
{
    auto dc = std::make_unique<RecordingDrawingContext>(width, height);
    m_made.push_back(dc.get());
    return dc;
}
