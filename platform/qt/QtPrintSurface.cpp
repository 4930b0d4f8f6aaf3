#include "platform/qt/QtPrintSurface.h"

#include "platform/qt/QtGdiPaint.h"
#include "platform/qt/QtText.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QPrinter>

// The drawing context of the printer's pages: every primitive goes to the page's painter.
class QPrinterPageContext : public DrawingContext
{
public:
    explicit QPrinterPageContext(QPrinter &printer) : m_printer(printer) {}

    QPainter &painter() { return m_painter; }

    Size getTextExtent(const std::string &text) const override
    {
        return textExtentOf(selectedFont(), &m_printer, text);
    }
    TextMetrics getTextMetrics() const override { return textMetricsOf(selectedFont(), &m_printer); }
    Size bitmapSize() const override
    {
        const QRect r = m_printer.pageLayout().paintRectPixels(m_printer.resolution());
        return {r.width(), r.height()};
    }
    int logPixelsY() const override { return m_printer.resolution(); }
    void setPixel(int x, int y, COLORREF color) override
    {
        if (m_painter.isActive())
            m_painter.fillRect(QRect(x, y, 1, 1), toQColor(color));
    }
    COLORREF getPixel(int, int) const override { return CLR_INVALID; }

protected:
    void drawLine(Point from, Point to) override { drawPolyline({from, to}); }
    void drawPolyline(const std::vector<Point> &points) override
    {
        QPolygon poly;
        for (const Point &p : points)
            poly.append(QPoint(p.x, p.y));
        // Lines fill nothing, whatever brush is selected.
        const Brush kept = selectBrush(Brush{Brush::Hollow, HS_HORIZONTAL, 0});
        paint([&] { m_painter.drawPolyline(poly); });
        selectBrush(kept);
    }
    void drawRectangle(const Rect &r) override
    {
        paint([&] {
            m_painter.drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
        });
    }
    void drawEllipse(const Rect &r) override
    {
        paint([&] {
            m_painter.drawEllipse(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
        });
    }
    void drawPolygon(const std::vector<Point> &points) override
    {
        QPolygon poly;
        for (const Point &p : points)
            poly.append(QPoint(p.x, p.y));
        paint([&] { m_painter.drawPolygon(poly, Qt::OddEvenFill); });
    }
    void drawFill(const Rect &r, const Brush &brush) override
    {
        // A fill has no outline: the selected pen stays out of it.
        const Brush keptBrush = selectBrush(brush);
        const Pen keptPen = selectPen(Pen{PS_NULL, 0, 0});
        paint(
            [&] { m_painter.drawRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top)); });
        selectPen(keptPen);
        selectBrush(keptBrush);
    }
    void drawText(int x, int y, const std::string &text) override
    {
        if (m_painter.isActive())
            paintText(m_painter, *this, &m_printer, x, y, text);
    }

private:
    void paint(const std::function<void()> &draw)
    {
        if (m_painter.isActive())
            paintShape(m_painter, *this, draw);
    }

    QPrinter &m_printer;
    QPainter m_painter;
};

QtPrintSurface::QtPrintSurface(QPrinter &printer)
    : m_printer(printer)
    , m_context(std::make_unique<QPrinterPageContext>(printer))
{
}

QtPrintSurface::~QtPrintSurface()
{
    if (m_context->painter().isActive())
        m_context->painter().end();
}

int QtPrintSurface::logPixelsX() const
{
    return m_printer.resolution();
}

int QtPrintSurface::logPixelsY() const
{
    return m_printer.resolution();
}

Size QtPrintSurface::printableSize() const
{
    return m_context->bitmapSize();
}

bool QtPrintSurface::startDoc(const std::string &documentName)
{
    if (m_inDoc)
        return false;
    m_printer.setDocName(toQString(documentName));
    m_inDoc = true;
    m_pages = 0;
    return true;
}

bool QtPrintSurface::startPage()
{
    if (!m_inDoc || m_inPage)
        return false;
    // The painter starts the document with its first page; later pages follow newPage.
    QPainter &painter = m_context->painter();
    if (!painter.isActive()) {
        if (!painter.begin(&m_printer))
            return false;
    } else if (!m_printer.newPage()) {
        return false;
    }
    m_inPage = true;
    return true;
}

bool QtPrintSurface::endPage()
{
    if (!m_inPage)
        return false;
    m_inPage = false;
    ++m_pages;
    return true;
}

bool QtPrintSurface::endDoc()
{
    if (!m_inDoc)
        return false;
    m_inDoc = false;
    m_inPage = false;
    QPainter &painter = m_context->painter();
    return !painter.isActive() || painter.end();
}

void QtPrintSurface::abortDoc()
{
    if (!m_inDoc)
        return;
    m_printer.abort();
    if (m_context->painter().isActive())
        m_context->painter().end();
    m_inDoc = false;
    m_inPage = false;
}

DrawingContext &QtPrintSurface::dc()
{
    return *m_context;
}

void QtPrintSurface::stretchImage(const Rect &destination, const ImageView &image)
{
    QPainter &painter = m_context->painter();
    if (!m_inPage || !painter.isActive() || image.bgr == nullptr || image.width <= 0
        || image.height <= 0 || image.stride < 3 * image.width)
        return;
    QImage source(image.bgr, image.width, image.height, image.stride, QImage::Format_BGR888);
    if (image.bottomUp)
        source = source.mirrored(false, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(destination.left, destination.top, destination.right - destination.left,
                            destination.bottom - destination.top),
                      source);
}
