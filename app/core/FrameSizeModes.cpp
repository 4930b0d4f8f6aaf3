/*
 * Keeps separate window sizes for fixed and resizable screens and carries them between the window
 * and the profile. LoadWindowPlacement must run first, because it sets the base and minimum sizes
 * that the other methods rely on. Around a screen switch, RememberModeSize stores the size of the
 * mode being left and RestoreModeSize applies that of the mode being entered. OnSize keeps the
 * current mode's size up to date in between, and SaveWindowPlacement writes the result out.
 */
#include "app/core/FrameSizeModes.h"

#include "common/AppServices.h"

#include <algorithm>

namespace {

constexpr const char *Section = "Application";

// A stored minimum: 0 is the base size, anything else lies between 300 and the base size.
int minimumFrom(int stored, int base)
{
    if (stored == 0)
        return base;
    // With a base of 800, a stored 100 gives 300 and a stored 1000 gives 800. The lower limit is
    // applied last, so it wins over a base below 300.
    return std::max(FrameSizeModes::MinimumLimit, std::min(stored, base));
}

// Between the minimum and the base size; the minimum wins should the two cross.
int fixedFrom(int stored, int minimum, int base)
{
    return std::max(minimum, std::min(stored, base));
}

} // namespace

void FrameSizeModes::applyLimits(FrameWindowPort &window, bool fixedMode) const
{
    window.setSizeLimits(m_min.width, m_min.height, m_max.width, m_max.height,
                         MayMaximize(fixedMode));
}

void FrameSizeModes::LoadWindowPlacement(FrameWindowPort &window, int baseFormWidth,
                                         int baseFormHeight)
{
    WindowRect r = window.windowRect();
    int clientWidth = 0;
    int clientHeight = 0;
    window.viewClientSize(clientWidth, clientHeight);
    // Adding the difference keeps the borders and bars around the client area: a window 796 wide
    // with a client width of 780 becomes 816 wide for a form of 800.
    r.width += baseFormWidth - clientWidth;
    r.height += baseFormHeight - clientHeight;
    window.moveWindow(r);

    // The rectangle is read back so that the base is the size the window really took, not the one
    // requested.
    const WindowRect placed = window.windowRect();
    m_base = {placed.width, placed.height};
    // Every size starts at the base, so the early return for Ctrl below leaves a complete set of
    // values.
    m_fixed = m_valid = m_max = m_base;
    m_min = {minimumFrom(GetAppProfileInt(Section, "MinWidth", 0), m_base.width),
             minimumFrom(GetAppProfileInt(Section, "MinHeight", 0), m_base.height)};
    // Ctrl skips the stored sizes and position, but the stored minimum has already been taken
    // over.
    if (IsCtrlDown()) {
        applyLimits(window, true);
        return;
    }
    m_fixed = {
        fixedFrom(GetAppProfileInt(Section, "FixedWidth", m_base.width), m_min.width, m_base.width),
        fixedFrom(GetAppProfileInt(Section, "FixedHeight", m_base.height), m_min.height,
                  m_base.height)};
    // Only the minimum bounds this size; it may exceed the base, as resizable screens have no
    // upper limit.
    m_valid = {std::max(GetAppProfileInt(Section, "ValidWidth", m_base.width), m_min.width),
               std::max(GetAppProfileInt(Section, "ValidHeight", m_base.height), m_min.height)};
    WindowRect target{GetAppProfileInt(Section, "FrameLeft", placed.left),
                      GetAppProfileInt(Section, "FrameTop", placed.top), m_fixed.width,
                      m_fixed.height};
    // Only the position falls back to the current one; the stored size is kept.
    if (!window.isOnSomeScreen(target)) {
        target.left = placed.left;
        target.top = placed.top;
    }
    applyLimits(window, true);
    window.moveWindow(target);
}

void FrameSizeModes::RememberModeSize(const FrameWindowPort &window, bool fixedMode)
{
    // The rectangle of a minimised window says nothing about the size of the mode, so the
    // remembered one stays.
    if (window.isMinimized())
        return;
    const WindowRect r = window.windowRect();
    if (fixedMode) {
        m_fixed = {r.width, r.height};
    } else if (window.isMaximized()) {
        // m_valid is left alone here, so the normal size survives while the window is maximised.
        m_maximized = r;
        m_leftMaximized = true;
    } else {
        m_valid = {r.width, r.height};
        m_leftMaximized = false;
    }
}

void FrameSizeModes::RestoreModeSize(FrameWindowPort &window, bool fixedMode)
{
    if (fixedMode) {
        // applyLimits reads m_max, so it has to be set before that call; the resizable branch
        // below follows the same order.
        m_max = m_base;
        // A maximised window on a fixed screen is undone: the screen keeps its form's size.
        if (window.isMaximized())
            window.setMaximized(false);
        applyLimits(window, true);
        // The current position is kept and only the size is replaced.
        WindowRect r = window.windowRect();
        r.width = m_fixed.width;
        r.height = m_fixed.height;
        window.moveWindow(r);
        return;
    }
    m_max = {0, 0};
    applyLimits(window, false);
    // On a switch between two resizable screens the window may still be maximised; moving it would
    // put it back in its normal state.
    if (window.isMaximized())
        return;
    // The window left maximised comes back maximised; its normal rectangle stays the one the
    // user had before, for when the maximise is undone.
    if (m_leftMaximized) {
        window.setMaximized(true);
        return;
    }
    WindowRect r = window.windowRect();
    r.width = m_valid.width;
    r.height = m_valid.height;
    window.moveWindow(r);
}

void FrameSizeModes::OnSize(const FrameWindowPort &window, bool fixedMode)
{
    // The minimum width is 0 until LoadWindowPlacement fills it, so resizes during start-up do not
    // overwrite the mode sizes.
    if (m_min.width == 0 || window.isMinimized() || window.isMaximized())
        return;
    const WindowRect r = window.windowRect();
    if (fixedMode)
        m_fixed = {r.width, r.height};
    else
        m_valid = {r.width, r.height};
}

bool FrameSizeModes::SaveWindowPlacement(const FrameWindowPort &window) const
{
    bool ok = true;
    // In the other states the rectangle is not the normal position, so the position already in the
    // profile is left as it is.
    if (!window.isMinimized() && !window.isMaximized()) {
        const WindowRect r = window.windowRect();
        // The write stands before "&& ok" so that it still runs after an earlier failure; the
        // reverse order would skip the remaining values.
        ok = WriteAppProfileInt(Section, "FrameLeft", r.left) && ok;
        ok = WriteAppProfileInt(Section, "FrameTop", r.top) && ok;
    }
    ok = WriteAppProfileInt(Section, "FixedWidth", m_fixed.width) && ok;
    ok = WriteAppProfileInt(Section, "FixedHeight", m_fixed.height) && ok;
    ok = WriteAppProfileInt(Section, "ValidWidth", m_valid.width) && ok;
    ok = WriteAppProfileInt(Section, "ValidHeight", m_valid.height) && ok;
    // A stored 0, which stood for the base size, is written back as the size it resolved to.
    ok = WriteAppProfileInt(Section, "MinWidth", m_min.width) && ok;
    ok = WriteAppProfileInt(Section, "MinHeight", m_min.height) && ok;
    return ok;
}
