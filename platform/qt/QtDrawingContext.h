#pragma once

#include <QImage>

#include "platform/core/DrawingContext.h"

class QPainter;

// A drawing context on a QImage (RGB32, 96 dpi) with GDI's rules: no antialiasing, lines that
// exclude their end point, GDI's dash patterns (a dashed pen wider than 1 draws solid), the
// background colour in the gaps of dashes and hatches in OPAQUE mode, fills that exclude the
// right and bottom edges. Fonts are pixel sized; a LOGFONT height < 0 is the character height,
// > 0 the cell height, and "ＭＳ Ｐゴシック"/"ＭＳ 明朝" map to IPAPGothic/IPAMincho.
class QtDrawingContext : public DrawingContext
{
public:
    // A new width x height bitmap, all black.
    QtDrawingContext(int width, int height);
    ~QtDrawingContext() override;

    const QImage &image() const { return m_image; }

    Size getTextExtent(const std::string &text) const override;
    TextMetrics getTextMetrics() const override;
    Size bitmapSize() const override;
    void setPixel(int x, int y, COLORREF color) override;
    COLORREF getPixel(int x, int y) const override;

protected:
    void drawLine(Point from, Point to) override;
    void drawPolyline(const std::vector<Point> &points) override;
    void drawRectangle(const Rect &rect) override;
    void drawEllipse(const Rect &rect) override;
    void drawPolygon(const std::vector<Point> &points) override;
    void drawFill(const Rect &rect, const Brush &brush) override;
    void drawText(int x, int y, const std::string &text) override;

private:
    QImage m_image;
};

// Makes QtDrawingContext bitmaps.
class QtDrawingContextFactory : public DrawingContextFactory
{
public:
    std::unique_ptr<DrawingContext> createBitmapContext(int width, int height) override;
};

// Registers the font substitutions "ＭＳ Ｐゴシック" -> IPAPGothic, "ＭＳ 明朝" -> IPAMincho
// (and the plain "ＭＳ ゴシック"/"ＭＳ Ｐ明朝" to the same families). Idempotent.
void installFontSubstitutions();
