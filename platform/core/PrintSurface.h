#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DrawingContext.h"

// A printer for the program's own print jobs: its resolution, its printable area, documents and
// pages, and a drawing context for each page (device pixels, origin at the top left of the
// printable area, GDI's rules as for bitmaps). The Qt side prints through QPrinter; tests
// record the pages or print to PDF.

// Pixels of a 24-bit image: rows of blue, green, red bytes, `stride` bytes apart.
struct ImageView
{
    int width = 0;
    int height = 0;
    const std::uint8_t *bgr = nullptr;
    int stride = 0;
    bool bottomUp = false;  // true when the first row in memory is the bottom one (as in BMP)
};

class PrintSurface
{
public:
    virtual ~PrintSurface() = default;

    // Logical pixels per inch across and down.
    virtual int logPixelsX() const = 0;
    virtual int logPixelsY() const = 0;
    // The printable area in device pixels (horizontal and vertical resolution).
    virtual Size printableSize() const = 0;

    // False when the printer refuses; after a failed startDoc nothing else may be called but
    // the destructor.
    [[nodiscard]] virtual bool startDoc(const std::string &documentName) = 0;
    [[nodiscard]] virtual bool startPage() = 0;
    [[nodiscard]] virtual bool endPage() = 0;
    [[nodiscard]] virtual bool endDoc() = 0;
    // Ends the document at once, dropping the page in progress.
    virtual void abortDoc() = 0;

    // The drawing context of the current page (valid between startPage and endPage; the
    // selected pen, brush, font and colours carry over from page to page).
    virtual DrawingContext &dc() = 0;
    // Draws the image stretched onto `destination` (right and bottom excluded).
    virtual void stretchImage(const Rect &destination, const ImageView &image) = 0;

    // Pages ended so far in this document.
    virtual int pagesPrinted() const = 0;
};
