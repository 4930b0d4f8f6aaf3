#include "platform/qt/QtGdiPaint.h"

#include "platform/qt/QtDrawingContext.h"
#include "platform/qt/QtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QColor toQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QRgb toQRgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF fromQRgb(QRgb rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QVector<qreal> gdiDashPattern(int style)
{
    switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

static Qt::BrushStyle qtHatch(int hatch)
{
    switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_BDIAGONAL: return Qt::BDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

void installFontSubstitutions()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    struct Substitution
    {
        const char *face; // code page 932
        const char *installed;
    };
    static const Substitution substitutions[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
    };
    for (const Substitution &s : substitutions)
        QFont::insertSubstitution(toQString(s.face), QString::fromLatin1(s.installed));
}

QFont toQFont(const Font &font, const QPaintDevice *device)
{
    installFontSubstitutions();
    QFont f(font.faceName.empty() ? QStringLiteral("IPAPGothic") : toQString(font.faceName));
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    const int requested = font.height == 0 ? 16 : std::abs(font.height);
    f.setPixelSize(std::max(1, requested));
    if (font.height > 0) {
        // A cell height: shrink the em so that ascent + descent is the height asked for.
        const int cell = device != nullptr ? QFontMetrics(f, device).height() : QFontMetrics(f).height();
        if (cell > 0)
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(double(requested) * requested / cell))));
    }
    f.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? FW_NORMAL : font.weight, 1, 1000)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

void setupShapePainter(QPainter &painter, const DrawingContext &dc)
{
    const Pen pen = effectivePen(dc.selectedPen());
    const Brush &brush = dc.selectedBrush();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (dc.selectedPen().style == PS_NULL) {
        painter.setPen(Qt::NoPen);
    } else {
        // A pen wider than 1 is a geometric pen with round ends and joins.
        QPen qpen(toQColor(pen.color), pen.width <= 1 ? 0 : pen.width, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
        const QVector<qreal> dashes = gdiDashPattern(pen.style);
        if (!dashes.isEmpty())
            qpen.setDashPattern(dashes);
        painter.setPen(qpen);
    }
    if (brush.kind == Brush::Hollow || !isValidBrush(brush))
        painter.setBrush(Qt::NoBrush);
    else if (brush.kind == Brush::Hatched)
        painter.setBrush(QBrush(toQColor(brush.color), qtHatch(brush.hatch)));
    else
        painter.setBrush(QBrush(toQColor(brush.color)));
    painter.setBackgroundMode(dc.bkMode() == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    painter.setBackground(QBrush(toQColor(dc.bkColor())));
}

void paintShape(QPainter &painter, const DrawingContext &dc, const std::function<void()> &draw)
{
    painter.save();
    setupShapePainter(painter, dc);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    const bool dashed = pen.style() != Qt::NoPen && pen.style() != Qt::SolidLine;
    const bool hatched = brush.style() != Qt::NoBrush && brush.style() != Qt::SolidPattern;
    if (dc.bkMode() == OPAQUE && (dashed || hatched)) {
        // The same shape in the background colour first: the gaps keep it.
        const QColor gap = toQColor(dc.bkColor());
        QPen under = pen;
        under.setStyle(pen.style() == Qt::NoPen ? Qt::NoPen : Qt::SolidLine);
        under.setColor(gap);
        painter.setPen(under);
        painter.setBrush(brush.style() == Qt::NoBrush ? QBrush() : QBrush(gap));
        draw();
        painter.setPen(pen);
        painter.setBrush(brush);
    }
    draw();
    painter.restore();
}

void paintText(QPainter &painter, const DrawingContext &dc, const QPaintDevice *device, int x,
               int y, const std::string &text)
{
    const QFont font = toQFont(dc.selectedFont(), device);
    const QFontMetrics fm = device != nullptr ? QFontMetrics(font, device) : QFontMetrics(font);
    const QString s = toQString(text);
    const int width = fm.horizontalAdvance(s);
    const int height = fm.ascent() + fm.descent();
    const unsigned align = dc.textAlign();
    int dx = 0;
    if ((align & TA_CENTER) == TA_CENTER)
        dx = -width / 2;
    else if (align & TA_RIGHT)
        dx = -width;
    int dy = 0;
    if ((align & TA_BASELINE) == TA_BASELINE)
        dy = -fm.ascent();
    else if (align & TA_BOTTOM)
        dy = -height;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.translate(x, y);
    if (dc.selectedFont().escapement != 0)
        painter.rotate(-dc.selectedFont().escapement / 10.0);
    if (dc.bkMode() == OPAQUE)
        painter.fillRect(QRect(dx, dy, width, height), toQColor(dc.bkColor()));
    painter.setFont(font);
    painter.setPen(toQColor(dc.textColor()));
    painter.drawText(QPoint(dx, dy + fm.ascent()), s);
    painter.restore();
}

Size textExtentOf(const Font &font, const QPaintDevice *device, const std::string &text)
{
    const QFontMetrics fm = device != nullptr
                                ? QFontMetrics(toQFont(font, device), device)
                                : QFontMetrics(toQFont(font, nullptr));
    return {fm.horizontalAdvance(toQString(text)), fm.ascent() + fm.descent()};
}

TextMetrics textMetricsOf(const Font &font, const QPaintDevice *device)
{
    const QFont qfont = toQFont(font, device);
    const QFontMetrics fm = device != nullptr ? QFontMetrics(qfont, device) : QFontMetrics(qfont);
    TextMetrics m;
    m.ascent = fm.ascent();
    m.descent = fm.descent();
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - qfont.pixelSize());
    m.externalLeading = std::max(0, fm.leading());
    m.aveCharWidth = fm.averageCharWidth();
    m.maxCharWidth = fm.maxWidth();
    return m;
}
