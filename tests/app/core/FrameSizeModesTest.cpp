/*
 * Checks how FrameSizeModes keeps one window size for fixed screens and another for resizable
 * ones, and how both go to and from the profile. Entries are stored in an isolated profile, loaded
 * into a fake window, and the window is then resized, maximised or minimised as a user would. The
 * fake window sends no notifications, so a test calls OnSize() itself after a resize. Loading
 * leaves the window in fixed mode, which is why tests begin with switchTo(true, false) to reach
 * the resizable one.
 */
#include "app/core/FrameSizeModes.h"

#include "common/AppServices.h"
#include "tests/app/core/FakeFrameWindow.h"
#include "tests/support/FakeKeyState.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

namespace {

constexpr int FormWidth = 640;
constexpr int FormHeight = 400;
// The window that shows the form exactly.
constexpr int BaseWidth = FormWidth + FakeFrameWindow::DecorationWidth;
// With the decorations the base window is 640 + 10 = 650 wide and 400 + 90 = 490 high.
constexpr int BaseHeight = FormHeight + FakeFrameWindow::DecorationHeight;

// The profile, key state, window and modes are new for each test, so sizes remembered in one
// cannot reach another.
class FrameSizeModesTest : public ::testing::Test
{
protected:
    void store(const char *entry, int value)
    {
        ASSERT_TRUE(WriteAppProfileInt("Application", entry, value));
    }
    // The odd default marks an entry that was never written; the last test depends on telling it
    // from a stored size.
    int stored(const char *entry) { return GetAppProfileInt("Application", entry, -12345); }
    void load() { m_modes.LoadWindowPlacement(m_window, FormWidth, FormHeight); }
    // The old mode's size must be remembered first, because restoring changes the window it is
    // read from.
    void switchTo(bool fromFixed, bool toFixed)
    {
        m_modes.RememberModeSize(m_window, fromFixed);
        m_modes.RestoreModeSize(m_window, toFixed);
    }

    IsolatedProfile m_profile;
    FakeKeyState m_keys;
    FakeFrameWindow m_window;
    FrameSizeModes m_modes;
};

TEST_F(FrameSizeModesTest, FirstPlacementShowsTheFormExactly)
{
    load();
    const FrameSizeModes::Size base{BaseWidth, BaseHeight};
    EXPECT_EQ(m_modes.baseSize(), base);
    EXPECT_EQ(m_modes.fixedSize(), base);
    EXPECT_EQ(m_modes.resizableSize(), base);
    EXPECT_EQ(m_modes.minimumSize(), base);
    EXPECT_EQ(m_window.windowRect(), (WindowRect{100, 80, BaseWidth, BaseHeight}));
    int w = 0, h = 0;
    m_window.viewClientSize(w, h);
    EXPECT_EQ(w, FormWidth);
    EXPECT_EQ(h, FormHeight);
    EXPECT_EQ(m_window.maxWidth(), BaseWidth);
    EXPECT_FALSE(m_window.maximizable());
}

// A stored 0 gives the base size, and other values are held between 300 and the base: 299 becomes
// 300 and 651 becomes 650. Height has the lower ceiling, so 500 gives 500 wide but 490 high.
TEST_F(FrameSizeModesTest, StoredMinimumSizes)
{
    struct Case
    {
        int stored;
        int width;
    };
    const Case cases[]
        = {{0, BaseWidth}, {100, 300}, {299, 300}, {500, 500}, {BaseWidth + 1, BaseWidth}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        store("MinWidth", c.stored);
        store("MinHeight", c.stored);
        FrameSizeModes modes;
        FakeFrameWindow window;
        modes.LoadWindowPlacement(window, FormWidth, FormHeight);
        EXPECT_EQ(modes.minimumSize().width, c.width);
        EXPECT_EQ(modes.minimumSize().height, std::min(c.width, BaseHeight));
        EXPECT_EQ(window.minWidth(), c.width);
    }
}

// Each dimension is corrected by itself: with a minimum of 400 x 300, a fixed size of 350 x 100
// becomes 400 x 300 and a resizable one of 1000 x 20 becomes 1000 x 300.
TEST_F(FrameSizeModesTest, StoredPlacementWithItsBadValues)
{
    store("MinWidth", 400);
    store("MinHeight", 300);
    store("FrameLeft", 30);
    store("FrameTop", 40);
    store("FixedWidth", 350);
    store("FixedHeight", 100); // below the minimum
    store("ValidWidth", 1000);
    store("ValidHeight", 20); // below the minimum
    load();
    EXPECT_EQ(m_modes.fixedSize(), (FrameSizeModes::Size{400, 300}));
    EXPECT_EQ(m_modes.resizableSize(), (FrameSizeModes::Size{1000, 300}));
    EXPECT_EQ(m_window.windowRect(), (WindowRect{30, 40, 400, 300}));

    // A fixed size above the base size is the base size; a place off the screen the default.
    store("FixedWidth", 2000);
    // The stored top of 40 would still be on the screen, but left and top are given up together:
    // the window goes to 100, 80.
    store("FrameLeft", 5000);
    FrameSizeModes modes;
    FakeFrameWindow window;
    modes.LoadWindowPlacement(window, FormWidth, FormHeight);
    EXPECT_EQ(modes.fixedSize().width, BaseWidth);
    EXPECT_EQ(window.windowRect().left, 100);
    EXPECT_EQ(window.windowRect().top, 80);
}

// Holding Ctrl passes over the stored position and both sizes, while the minimum is still read
// from the profile.
TEST_F(FrameSizeModesTest, CtrlHeldKeepsTheDefaultsButReadsTheMinimum)
{
    store("MinWidth", 450);
    store("FrameLeft", 30);
    store("FixedWidth", 500);
    store("ValidWidth", 1100);
    m_keys.setDown(ModifierKey::Ctrl, true);
    load();
    EXPECT_EQ(m_modes.minimumSize().width, 450);
    EXPECT_EQ(m_modes.fixedSize().width, BaseWidth);
    EXPECT_EQ(m_modes.resizableSize().width, BaseWidth);
    EXPECT_EQ(m_window.windowRect(), (WindowRect{100, 80, BaseWidth, BaseHeight}));

    // The sizes stored at the next close are this run's.
    m_window.place({120, 90, 500, 450});
    // Only the fixed size is taken from the window here. The resizable one is still the default,
    // so saving replaces the stored 1100 with 650.
    m_modes.OnSize(m_window, true);
    ASSERT_TRUE(m_modes.SaveWindowPlacement(m_window));
    EXPECT_EQ(stored("FrameLeft"), 120);
    EXPECT_EQ(stored("FixedWidth"), 500);
    EXPECT_EQ(stored("ValidWidth"), BaseWidth);
    EXPECT_EQ(stored("MinWidth"), 450);
}

TEST_F(FrameSizeModesTest, EachModeKeepsItsSize)
{
    load();
    switchTo(true, false);
    EXPECT_TRUE(m_window.maximizable());
    // Zero lifts the upper limit, which the fixed mode had set to the base size.
    EXPECT_EQ(m_window.maxWidth(), 0);
    m_window.userResize(1100, 700);
    m_modes.OnSize(m_window, false);
    EXPECT_EQ(m_window.windowRect().width, 1100);

    switchTo(false, true);
    EXPECT_EQ(m_window.windowRect(), (WindowRect{100, 80, BaseWidth, BaseHeight}));
    EXPECT_FALSE(m_window.maximizable());
    // No fixed screen is made larger than its form.
    m_window.userResize(2000, 2000);
    EXPECT_EQ(m_window.windowRect().width, BaseWidth);

    switchTo(true, false);
    // The size comes back from the resizable mode's own record, untouched by the resize tried on
    // the fixed screen.
    EXPECT_EQ(m_window.windowRect(), (WindowRect{100, 80, 1100, 700}));
}

TEST_F(FrameSizeModesTest, MaximisingIsRefusedOnFixedScreensAndComesBackOnResizableOnes)
{
    load();
    // After loading the window is in fixed mode and not maximisable, so the user's request has no
    // effect.
    m_window.userMaximize();
    EXPECT_FALSE(m_window.isMaximized());
    EXPECT_FALSE(FrameSizeModes::MayMaximize(true));
    EXPECT_TRUE(FrameSizeModes::MayMaximize(false));

    switchTo(true, false);
    m_window.userMaximize();
    ASSERT_TRUE(m_window.isMaximized());
    const WindowRect maximized = m_window.windowRect();
    EXPECT_EQ(maximized, FakeFrameWindow::Screen);

    // Leaving the maximised screen for a fixed one undoes the maximise ...
    switchTo(false, true);
    EXPECT_FALSE(m_window.isMaximized());
    EXPECT_EQ(m_window.windowRect().width, BaseWidth);
    // ... and a resizable screen comes back maximised.
    switchTo(true, false);
    EXPECT_TRUE(m_window.isMaximized());
    EXPECT_EQ(m_window.windowRect(), maximized);
    EXPECT_EQ(m_modes.maximizedRect(), maximized);
}

// The maximised window is 1280 wide, and taking that as the resizable size would lose the 650 to
// go back to.
TEST_F(FrameSizeModesTest, ResizingWhileMinimisedOrMaximisedKeepsTheSizes)
{
    load();
    switchTo(true, false);
    m_window.userMaximize();
    m_modes.OnSize(m_window, false);
    EXPECT_EQ(m_modes.resizableSize().width, BaseWidth);
    // The window is still maximised underneath, so the second check has both states set.
    m_window.setMinimized(true);
    m_modes.RememberModeSize(m_window, false);
    EXPECT_EQ(m_modes.resizableSize().width, BaseWidth);
}

TEST_F(FrameSizeModesTest, ClosingMinimisedOrMaximisedKeepsThePosition)
{
    load();
    // These values differ from the window's 100, 80, so a save that wrote the position would show.
    store("FrameLeft", 11);
    store("FrameTop", 12);
    m_window.setMinimized(true);
    ASSERT_TRUE(m_modes.SaveWindowPlacement(m_window));
    EXPECT_EQ(stored("FrameLeft"), 11);
    // Only the position is held back: the sizes are written even while the window is minimised.
    EXPECT_EQ(stored("FixedWidth"), BaseWidth);

    m_window.setMinimized(false);
    switchTo(true, false);
    m_window.userMaximize();
    ASSERT_TRUE(m_modes.SaveWindowPlacement(m_window));
    EXPECT_EQ(stored("FrameTop"), 12);

    // A window in its normal state, at its initial place, shows that the position is written
    // again.
    FakeFrameWindow normal;
    ASSERT_TRUE(m_modes.SaveWindowPlacement(normal));
    EXPECT_EQ(stored("FrameLeft"), 100);
    EXPECT_EQ(stored("FrameTop"), 80);
    for (const char *entry : {"ValidWidth", "ValidHeight", "MinWidth", "MinHeight", "FixedHeight"})
        EXPECT_NE(stored(entry), -12345) << entry;
}

} // namespace
