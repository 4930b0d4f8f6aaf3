#pragma once

// Helpers of the print and graph-window tests: bitmaps that keep their pixels, the pages of a
// recorded printer as (page, line, text) listings, and scripted dialog steps for the print and
// progress dialogs.

#include "output/PrintDialogs.h"
#include "platform/core/DrawingContext.h"
#include "platform/core/PrintSurface.h"
#include "tests/support/RecordingPrintSurface.h"
#include "tests/support/ScriptedDialogService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A bitmap context that keeps its pixels (fills and single pixels only), so graphs can be
// copied, saved and printed without a display.
class PixelBitmapContext : public DrawingContext
{
public:
    PixelBitmapContext(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<std::size_t>(width) * height, RGB(0, 0, 0))
    {}

    Size getTextExtent(const std::string &text) const override
    {
        return {static_cast<int>(text.size()) * 8, 16};
    }
    TextMetrics getTextMetrics() const override { return {16, 13, 3, 0, 0, 8, 16}; }
    Size bitmapSize() const override { return {m_width, m_height}; }
    void setPixel(int x, int y, COLORREF color) override
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_pixels[static_cast<std::size_t>(y) * m_width + x] = color & 0xFFFFFF;
    }
    COLORREF getPixel(int x, int y) const override
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return CLR_INVALID;
        return m_pixels[static_cast<std::size_t>(y) * m_width + x];
    }

protected:
    void drawLine(Point, Point) override {}
    void drawPolyline(const std::vector<Point> &) override {}
    void drawRectangle(const Rect &) override {}
    void drawEllipse(const Rect &) override {}
    void drawPolygon(const std::vector<Point> &) override {}
    void drawFill(const Rect &r, const Brush &brush) override
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                setPixel(x, y, brush.color);
    }
    void drawText(int, int, const std::string &) override {}

private:
    int m_width;
    int m_height;
    std::vector<COLORREF> m_pixels;
};

// Installs itself for its lifetime and makes PixelBitmapContext bitmaps.
class PixelBitmapFactory : public DrawingContextFactory
{
public:
    PixelBitmapFactory()
        : m_previous(installDrawingContextFactory(this))
    {}
    ~PixelBitmapFactory() override { installDrawingContextFactory(m_previous); }
    PixelBitmapFactory(const PixelBitmapFactory &) = delete;
    PixelBitmapFactory &operator=(const PixelBitmapFactory &) = delete;
    std::unique_ptr<DrawingContext> createBitmapContext(int width, int height) override
    {
        return std::make_unique<PixelBitmapContext>(width, height);
    }

private:
    DrawingContextFactory *m_previous;
};

// One text written on a recorded page.
struct ListedLine
{
    int page;         // from 1, in the order the pages were started
    int line;         // (y - top margin) / line height
    std::string text; // code page 932
    int x;
    int y;
    Font font;
};

// Every text of the recorded documents, page by page.
std::vector<ListedLine> listedLines(const RecordingPrintSurface &surface, int topMargin,
                                    int lineHeight);
// "page<TAB>line<TAB>text" lines in UTF-8, as the golden listings hold them.
std::string listingText(const std::vector<ListedLine> &lines);
// The kinds of the recorded events, e.g. "StartDoc StartPage EndPage EndDoc".
std::string eventKinds(const RecordingPrintSurface &surface);

// Opaque settings of a scripted printer, told apart by name.
struct ScriptedPrinterSettings : PrinterSettings
{
    explicit ScriptedPrinterSettings(std::string n)
        : name(std::move(n))
    {}
    std::string name;
};

// A progress that runs `onEvents` each time the job lets the dialog handle its input.
class ScriptedProgress : public PrintProgress
{
public:
    explicit ScriptedProgress(std::function<void(int call)> onEvents = {})
        : m_onEvents(std::move(onEvents))
    {}
    void processEvents() override
    {
        ++m_calls;
        if (m_onEvents)
            m_onEvents(m_calls);
    }
    int calls() const { return m_calls; }

private:
    std::function<void(int)> m_onEvents;
    int m_calls = 0;
};

// The progress dialog's step: runs the job once with `progress` (a plain one when null).
ScriptedDialogService::Fill runPrintingJob(ScriptedProgress *progress = nullptr);
