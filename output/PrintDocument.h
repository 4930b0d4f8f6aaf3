#pragma once

#include <string>

class PrintSurface;

// One document of a print job on a print surface, begun lazily: a page is started only when
// something is first written on it, and the document with its first page, so that no blank page
// and no empty document reach the printer. The printer's first refusal (a document or page that
// cannot be started or ended) ends the document at once; nothing more reaches the surface and
// failed() is true. The surface is not owned and must outlive the object.
class PrintDocument
{
public:
    // name: code page 932.
    PrintDocument(PrintSurface &surface, std::string name);
    // Drops an unfinished document (abortDoc), so the printer is never left in a document.
    ~PrintDocument();
    PrintDocument(const PrintDocument &) = delete;
    PrintDocument &operator=(const PrintDocument &) = delete;

    // The next page: it starts with the next write. A page still open is ended first.
    void beginPage();
    // Starts the document and the begun page when they are not started yet. False when no page
    // is begun or the printer refused (then failed()).
    bool ensurePage();
    // Ends the page when it was started; a begun page that holds nothing is dropped.
    void endPage();
    // Ends the open page and the document when it was started. False when the printer refused
    // anything in this document.
    bool finish();

    bool failed() const { return m_failed; }
    bool pageStarted() const { return m_pageStarted; }
    PrintSurface &surface() { return m_surface; }

    // ensurePage, then the text at (x, y) in the selected font; false when nothing could be
    // written.
    bool textOut(int x, int y, const std::string &text);

private:
    void fail();

    PrintSurface &m_surface;
    std::string m_name;
    bool m_docStarted = false;
    bool m_pageBegun = false;
    bool m_pageStarted = false;
    bool m_finished = false;
    bool m_failed = false;
};
