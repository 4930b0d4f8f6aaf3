#pragma once

#include "app/core/FrameSizeModes.h"

#include <vector>

// A frame window as a window manager keeps it: a normal rectangle, minimised and maximised
// states, the limits it was given (sizes are kept within them), a client area that is the
// window less fixed decorations, and one 1280 x 800 screen at (0, 0).
class FakeFrameWindow : public FrameWindowPort
{
public:
    static constexpr int DecorationWidth = 10;
    static constexpr int DecorationHeight = 90;
    static constexpr WindowRect Screen{0, 0, 1280, 800};

    WindowRect windowRect() const override { return m_maximized ? maximizedRect() : m_normal; }
    bool isMinimized() const override { return m_minimized; }
    bool isMaximized() const override { return m_maximized; }
    void viewClientSize(int &width, int &height) const override;
    void moveWindow(const WindowRect &rect) override;
    void setMaximized(bool maximized) override;
    void setSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight,
                       bool maximizable) override;
    bool isOnSomeScreen(const WindowRect &rect) const override;

    // What the user does.
    void userResize(int width, int height);
    void userMaximize();
    void setMinimized(bool minimized) { m_minimized = minimized; }
    void place(const WindowRect &rect) { m_normal = rect; }

    bool maximizable() const { return m_maximizable; }
    int maxWidth() const { return m_maxWidth; }
    int maxHeight() const { return m_maxHeight; }
    int minWidth() const { return m_minWidth; }
    int minHeight() const { return m_minHeight; }
    const WindowRect &normalRect() const { return m_normal; }

private:
    WindowRect maximizedRect() const;
    void limit(WindowRect &rect) const;

    WindowRect m_normal{100, 80, 800, 600};
    bool m_minimized = false;
    bool m_maximized = false;
    bool m_maximizable = true;
    int m_minWidth = 0;
    int m_minHeight = 0;
    int m_maxWidth = 0;
    int m_maxHeight = 0;
};
