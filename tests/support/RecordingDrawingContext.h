#pragma once

#include <string>
#include <vector>

#include "platform/core/DrawingContext.h"

// A drawing context that keeps no pixels and records every primitive with the state in effect.
// Text metrics are fixed so tests can assert geometry: with a font of height h (|h|, 12 when 0)
// a single-byte character is h / 2 wide and a double-byte one h wide, the cell is h high with
// ascent h - h / 5 and descent h / 5.
class RecordingDrawingContext : public DrawingContext
{
public:
    enum class Op { Line, Polyline, Rectangle, Ellipse, Polygon, Fill, Text, Pixel };
    struct Record
    {
        Op op;
        std::vector<Point> points;  // Line: from, to; Rectangle/Ellipse/Fill: (l, t), (r, b)
        Pen pen;                    // the selected pen (effective for lines)
        Brush brush;                // the selected brush, or the fill's brush
        Font font;
        std::string text;  // Text: the text (code page 932)
        COLORREF color = 0;  // Text: text colour; Pixel: the colour
        int bkMode = OPAQUE;
        COLORREF bkColor = 0xFFFFFF; // the text background in OPAQUE mode
        unsigned textAlign = 0;
    };

    explicit RecordingDrawingContext(int width = 640, int height = 480);

    const std::vector<Record> &records() const { return m_records; }
    void clear() { m_records.clear(); }

    Size getTextExtent(const std::string &text) const override;
    TextMetrics getTextMetrics() const override;
    Size bitmapSize() const override { return m_size; }
    void setPixel(int x, int y, COLORREF color) override;
    COLORREF getPixel(int, int) const override { return CLR_INVALID; }

protected:
    void drawLine(Point from, Point to) override;
    void drawPolyline(const std::vector<Point> &points) override;
    void drawRectangle(const Rect &rect) override;
    void drawEllipse(const Rect &rect) override;
    void drawPolygon(const std::vector<Point> &points) override;
    void drawFill(const Rect &rect, const Brush &brush) override;
    void drawText(int x, int y, const std::string &text) override;

private:
    Record base(Op op) const;

    Size m_size;
    std::vector<Record> m_records;
};

// Makes recording contexts and keeps a pointer to each one it made (owned by the caller).
// Installs itself on construction and restores the previous factory on destruction.
class RecordingDrawingContextFactory : public DrawingContextFactory
{
public:
    RecordingDrawingContextFactory();
    ~RecordingDrawingContextFactory() override;
    RecordingDrawingContextFactory(const RecordingDrawingContextFactory &) = delete;
    RecordingDrawingContextFactory &operator=(const RecordingDrawingContextFactory &) = delete;

    std::unique_ptr<DrawingContext> createBitmapContext(int width, int height) override;
    const std::vector<RecordingDrawingContext *> &made() const { return m_made; }

private:
    std::vector<RecordingDrawingContext *> m_made;
    DrawingContextFactory *m_previous;
};
