/*
 * Five flags form a small state machine around the surface. beginPage only records that a page is
 * wanted, textOut goes through ensurePage, which opens the document and the page on demand, and
 * endPage and finish close what was opened. A refusal sets m_failed, which nothing clears, so
 * later writes return false.
 */
#include "output/PrintDocument.h"

#include "platform/core/PrintSurface.h"

PrintDocument::PrintDocument(PrintSurface &surface, std::string name)
    : m_surface(surface)
    , m_name(std::move(name))
{}

PrintDocument::~PrintDocument()
{
    // fail() has already aborted a refused document, so only one that is still open is dropped
    // here.
    if (m_docStarted && !m_finished && !m_failed)
        m_surface.abortDoc();
}

void PrintDocument::fail()
{
    // After a refused start of the document nothing else may reach the surface.
    if (m_docStarted)
        m_surface.abortDoc();
    m_failed = true;
    m_pageBegun = false;
    m_pageStarted = false;
}

void PrintDocument::beginPage()
{
    if (m_pageStarted)
        endPage();
    m_pageBegun = !m_failed && !m_finished;
}

bool PrintDocument::ensurePage()
{
    if (m_failed || m_finished)
        return false;
    if (m_pageStarted)
        return true;
    if (!m_pageBegun)
        return false;
    if (!m_docStarted) {
        if (!m_surface.startDoc(m_name)) {
            fail();
            return false;
        }
        m_docStarted = true;
    }
    if (!m_surface.startPage()) {
        fail();
        return false;
    }
    m_pageStarted = true;
    return true;
}

void PrintDocument::endPage()
{
    m_pageBegun = false;
    if (!m_pageStarted)
        return;
    m_pageStarted = false;
    if (!m_surface.endPage())
        fail();
}

bool PrintDocument::finish()
{
    if (m_finished)
        return !m_failed;
    endPage();
    m_finished = true;
    // The endPage call above may have failed and aborted the document, so endDoc must not follow
    // in that case.
    if (m_docStarted && !m_failed && !m_surface.endDoc())
        m_failed = true;
    return !m_failed;
}

bool PrintDocument::textOut(int x, int y, const std::string &text)
{
    if (!ensurePage())
        return false;
    m_surface.dc().textOut(x, y, text);
    return true;
}
