#pragma once

#include <string>
#include <vector>

#include "platform/core/PrintSurface.h"
#include "tests/support/RecordingDrawingContext.h"

// A print surface that records its documents, pages and images; the drawing of the pages goes
// to a RecordingDrawingContext (fixed text metrics). Resolution and printable size are given.
class RecordingPrintSurface : public PrintSurface
{
public:
    struct Event
    {
        enum Kind { StartDoc, StartPage, EndPage, EndDoc, AbortDoc, Image } kind;
        std::string text;         // StartDoc: the document name
        Rect destination;         // Image
        int imageWidth = 0;       // Image
        int imageHeight = 0;      // Image
        std::size_t drawIndex = 0;  // number of drawing records before this event
    };

    RecordingPrintSurface(int dpiX = 600, int dpiY = 600, Size printable = {4800, 6600})
        : m_dpiX(dpiX)
        , m_dpiY(dpiY)
        , m_printable(printable)
        , m_dc(printable.cx, printable.cy)
    {
    }

    int logPixelsX() const override { return m_dpiX; }
    int logPixelsY() const override { return m_dpiY; }
    Size printableSize() const override { return m_printable; }
    bool startDoc(const std::string &name) override { return add(Event::StartDoc, name); }
    bool startPage() override { return add(Event::StartPage); }
    bool endPage() override
    {
        ++m_pages;
        return add(Event::EndPage);
    }
    bool endDoc() override { return add(Event::EndDoc); }
    void abortDoc() override { add(Event::AbortDoc); }
    DrawingContext &dc() override { return m_dc; }
    void stretchImage(const Rect &destination, const ImageView &image) override
    {
        add(Event::Image);
        m_events.back().destination = destination;
        m_events.back().imageWidth = image.width;
        m_events.back().imageHeight = image.height;
    }
    int pagesPrinted() const override { return m_pages; }

    const std::vector<Event> &events() const { return m_events; }
    const RecordingDrawingContext &drawing() const { return m_dc; }

private:
    bool add(Event::Kind kind, const std::string &text = {})
    {
        Event e{kind, text, {}, 0, 0, m_dc.records().size()};
        m_events.push_back(e);
        return true;
    }

    int m_dpiX;
    int m_dpiY;
    Size m_printable;
    RecordingDrawingContext m_dc;
    std::vector<Event> m_events;
    int m_pages = 0;
};
