#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <string>

#include "platform/core/DrawingContext.h"

class QPainter;
class QPaintDevice;

// GDI's drawing rules in QPainter terms, shared by the bitmap context and the printer.

QColor toQColor(COLORREF color);
QRgb toQRgb(COLORREF color);
COLORREF fromQRgb(QRgb rgb);

// GDI's cosmetic dash pattern of a pen style (on and off runs in pixels); empty for solid.
QVector<qreal> gdiDashPattern(int style);

// The QFont of a LOGFONT-like font on `device` (null: 96 dpi): a height < 0 is the character
// height and > 0 the cell height in device pixels; 0 gives 16 pixels. Unsmoothed glyphs.
QFont toQFont(const Font &font, const QPaintDevice *device);
// Extent of a code-page-932 text and the metrics of `font` on `device` (null: 96 dpi), in device
// pixels, as GDI's GetTextExtentPoint32 and GetTextMetrics give them.
Size textExtentOf(const Font &font, const QPaintDevice *device, const std::string &text);
TextMetrics textMetricsOf(const Font &font, const QPaintDevice *device);

// Sets the painter up for a filled shape with the selected pen and brush: no antialiasing,
// the background colour in the gaps of hatches in OPAQUE mode.
void setupShapePainter(QPainter &painter, const DrawingContext &dc);
// Paints a shape (`draw` makes the painter's draw call) with the selected pen and brush. In
// OPAQUE mode the gaps of a hatch brush or a dashed pen are painted in the background colour
// by a first pass of the same shape, since Qt's own opaque mode rasterises shapes differently
// (an ellipse would lose its last column and row). The painter's state is restored.
void paintShape(QPainter &painter, const DrawingContext &dc, const std::function<void()> &draw);

// Text as GDI's TextOut: reference point and alignment, escapement, opaque background box.
void paintText(QPainter &painter, const DrawingContext &dc, const QPaintDevice *device, int x,
               int y, const std::string &text);
