/*
 * Checks the order of the screens, which navigation commands are enabled, and which screens have a
 * fixed size, over tables and index ranges that include invalid values.
 */
#include "app/core/FrameNavigation.h"

#include <gtest/gtest.h>

namespace {

// Screens 2 to 5 are alternatives chosen by the format: from screen 1, format 2 leads to 4, and
// from 6 it leads back to 4. Format -1 is treated like 3. Past either end, and for an unknown
// screen, the answer is -1.
TEST(FrameNavigation, NextAndPreviousPassOnlyTheFormatsWtpScreen)
{
    struct Case
    {
        int current;
        int wtpType;
        int next;
        int previous;
    };
    const Case cases[] = {
        {0, 0, 1, -1}, {1, 0, 2, 0}, {1, 1, 3, 0},  {1, 2, 4, 0},    {1, 3, 5, 0},
        {1, -1, 5, 0}, {2, 0, 6, 1}, {3, 1, 6, 1},  {4, 2, 6, 1},    {5, 3, 6, 1},
        {6, 0, 7, 2},  {6, 1, 7, 3}, {6, 2, 7, 4},  {6, 3, 7, 5},    {6, -1, 7, 5},
        {7, 1, 8, 6},  {8, 1, 9, 7}, {9, 1, -1, 8}, {-1, 0, -1, -1}, {10, 0, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << c.current << " format " << c.wtpType);
        EXPECT_EQ(NextViewIndex(c.current, c.wtpType), c.next);
        EXPECT_EQ(PreviousViewIndex(c.current, c.wtpType), c.previous);
    }
}

TEST(FrameNavigation, EnabledCommands)
{
    const NavigationEnabled first = navigationEnabled(0, true);
    EXPECT_TRUE(first.next);
    EXPECT_TRUE(first.results);
    EXPECT_FALSE(first.previous);
    EXPECT_FALSE(first.first);

    const NavigationEnabled last = navigationEnabled(9, true);
    EXPECT_FALSE(last.next);
    EXPECT_FALSE(last.results);
    EXPECT_TRUE(last.previous);
    EXPECT_TRUE(last.first);

    // With the second argument false, no screen offers any command.
    for (int screen = 0; screen <= 9; ++screen) {
        const NavigationEnabled off = navigationEnabled(screen, false);
        EXPECT_FALSE(off.next || off.previous || off.first || off.results) << screen;
    }
}

// Index -1, no screen, counts as fixed too.
TEST(FrameNavigation, FixedSizeScreens)
{
    for (int screen = -1; screen <= 9; ++screen)
        EXPECT_EQ(IsFixedSizeViewIndex(screen), screen <= 2) << screen;
}

} // namespace
