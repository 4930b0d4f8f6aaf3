/*
 * Keeps the window state in memory and applies the size limits whenever the normal rectangle is
 * moved or resized or the limits change. The maximised rectangle is worked out from the screen on
 * each request, so the normal one survives maximising.
 */
#include "tests/app/core/FakeFrameWindow.h"

#include <algorithm>

void FakeFrameWindow::viewClientSize(int &width, int &height) const
{
    const WindowRect r = windowRect();
    width = r.width - DecorationWidth;
    height = r.height - DecorationHeight;
}

// The maximum is applied last and wins over a larger minimum. A maximum of 0 means no limit.
void FakeFrameWindow::limit(WindowRect &rect) const
{
    rect.width = std::max(rect.width, m_minWidth);
    rect.height = std::max(rect.height, m_minHeight);
    if (m_maxWidth > 0)
        rect.width = std::min(rect.width, m_maxWidth);
    if (m_maxHeight > 0)
        rect.height = std::min(rect.height, m_maxHeight);
}

void FakeFrameWindow::moveWindow(const WindowRect &rect)
{
    m_normal = rect;
    limit(m_normal);
}

// A request to maximise while that is not allowed leaves the window unmaximised.
void FakeFrameWindow::setMaximized(bool maximized)
{
    m_maximized = maximized && m_maximizable;
}

void FakeFrameWindow::setSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight,
                                    bool maximizable)
{
    m_minWidth = minWidth;
    m_minHeight = minHeight;
    m_maxWidth = maxWidth;
    m_maxHeight = maxHeight;
    m_maximizable = maximizable;
    limit(m_normal);
}

// Edges that only touch do not count: a left of 1279 is on the screen, 1280 is not.
bool FakeFrameWindow::isOnSomeScreen(const WindowRect &rect) const
{
    return rect.left < Screen.left + Screen.width && rect.left + rect.width > Screen.left
           && rect.top < Screen.top + Screen.height && rect.top + rect.height > Screen.top;
}

WindowRect FakeFrameWindow::maximizedRect() const
{
    WindowRect r = Screen;
    limit(r);
    return r;
}

void FakeFrameWindow::userResize(int width, int height)
{
    m_normal.width = width;
    m_normal.height = height;
    limit(m_normal);
}

void FakeFrameWindow::userMaximize()
{
    // The window manager honours a maximise request only when the window offers it.
    if (m_maximizable)
        m_maximized = true;
}
