#pragma once

// The main frame's two size modes. Fixed-size screens (-1, 0, 1, 2) may be made smaller than
// the survey overview's form but never larger, and are never maximised; resizable screens (3 to
// 9) have no upper limit. Each mode remembers its own window size; a maximised resizable screen
// is remembered apart and maximised again when a resizable screen comes back. The sizes live in
// the profile section "Application" ("FixedWidth", "FixedHeight", "ValidWidth", "ValidHeight",
// "MinWidth", "MinHeight", "FrameLeft", "FrameTop"). Sizes and positions are pixels.

// A window's top-left corner and size.
struct WindowRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect &o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

// What the size modes need of the frame window.
class FrameWindowPort
{
public:
    virtual ~FrameWindowPort() = default;
    // The window's place: its current rectangle (the maximised one while maximised).
    virtual WindowRect windowRect() const = 0;
    virtual bool isMinimized() const = 0;
    virtual bool isMaximized() const = 0;
    // The client size of the screen shown in the window.
    virtual void viewClientSize(int &width, int &height) const = 0;
    // Moves and sizes the window in its normal state.
    virtual void moveWindow(const WindowRect &rect) = 0;
    virtual void setMaximized(bool maximized) = 0;
    // The smallest and largest window size; a largest size of 0 x 0 is no limit. A fixed screen
    // shows no maximise button.
    virtual void setSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight,
                               bool maximizable)
        = 0;
    // Whether the rectangle shows on some screen of the desktop.
    virtual bool isOnSomeScreen(const WindowRect &rect) const = 0;
};

class FrameSizeModes
{
public:
    static constexpr int MinimumLimit = 300;

    // The first placement, on the first switch: the window is sized so that the shown screen's
    // client area is the base form size; that window size becomes the base size (the fixed
    // screens' largest size). Unless Ctrl is held, the stored sizes and position follow: a size
    // below the minimum is raised to it, a fixed size above the base size lowered to it, and a
    // position off every screen gives way to the current one.
    void LoadWindowPlacement(FrameWindowPort &window, int baseFormWidth, int baseFormHeight);
    // Before a switch: the size of the mode being left (nothing while minimised).
    void RememberModeSize(const FrameWindowPort &window, bool fixedMode);
    // After a switch: the limits and the size of the new mode.
    void RestoreModeSize(FrameWindowPort &window, bool fixedMode);
    // The window was resized (by the user or the program): once a minimum size exists and the
    // window is neither minimised nor maximised, the size is the current mode's.
    void OnSize(const FrameWindowPort &window, bool fixedMode);
    // Whether a maximise request may go through: never on a fixed screen.
    static bool MayMaximize(bool fixedMode) { return !fixedMode; }
    // On close: "FrameLeft" and "FrameTop" only in the normal state, the sizes always. False
    // when a value could not be written.
    bool SaveWindowPlacement(const FrameWindowPort &window) const;

    struct Size
    {
        int width = 0;
        int height = 0;
        bool operator==(const Size &o) const { return width == o.width && height == o.height; }
    };
    Size baseSize() const { return m_base; }
    Size fixedSize() const { return m_fixed; }
    Size resizableSize() const { return m_valid; }
    Size minimumSize() const { return m_min; }
    Size maximumSize() const { return m_max; }
    WindowRect maximizedRect() const { return m_maximized; }

private:
    void applyLimits(FrameWindowPort &window, bool fixedMode) const;

    Size m_max;
    Size m_min;
    Size m_valid;
    WindowRect m_maximized;
    bool m_leftMaximized = false;
    Size m_fixed;
    Size m_base;
};
