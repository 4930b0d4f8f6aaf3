#pragma once

#include <memory>

#include "platform/core/PrintSurface.h"

class QPrinter;
class QPrinterPageContext;

// Prints through a QPrinter (not owned, outlives the surface): device pixels at the printer's
// resolution, origin at the top left of the printable area, each page drawn with QPainter
// under GDI's rules (cosmetic one-pixel pens with GDI's dash runs, fonts by cell or character
// height in device pixels, "ＭＳ 明朝" as IPAMincho).
class QtPrintSurface : public PrintSurface
{
public:
    explicit QtPrintSurface(QPrinter &printer);
    ~QtPrintSurface() override;

    int logPixelsX() const override;
    int logPixelsY() const override;
    Size printableSize() const override;
    bool startDoc(const std::string &documentName) override;
    bool startPage() override;
    bool endPage() override;
    bool endDoc() override;
    void abortDoc() override;
    DrawingContext &dc() override;
    void stretchImage(const Rect &destination, const ImageView &image) override;
    int pagesPrinted() const override { return m_pages; }

private:
    QPrinter &m_printer;
    std::unique_ptr<QPrinterPageContext> m_context;
    bool m_inDoc = false;
    bool m_inPage = false;
    int m_pages = 0;
};
