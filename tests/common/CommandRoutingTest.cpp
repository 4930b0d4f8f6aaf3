#include "common/CommandRouting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CommandRouting, TheFirstHandlerRunsAndTheFirstUpdateRuleDecides)
{
    std::vector<std::string> ran;
    CommandTable screen;
    CommandTable document;
    CommandTable frame;
    screen.add(10, [&] { ran.push_back("screen 10"); });
    document.add(
        10, [&] { ran.push_back("document 10"); }, [](CommandState &s) { s.text = "document's"; });
    document.add(20, [&] { ran.push_back("document 20"); });
    document.addUpdate(30, [](CommandState &s) { s.text = "label only"; });
    frame.add(
        40, [&] { ran.push_back("frame 40"); },
        [](CommandState &s) {
            s.enabled = false;
            s.checked = true;
        });
    const std::vector<CommandTarget *> route{&screen, nullptr, &document, &frame};

    EXPECT_TRUE(routeCommand(route, 10));
    EXPECT_TRUE(routeCommand(route, 20));
    EXPECT_TRUE(routeCommand(route, 40));
    EXPECT_FALSE(routeCommand(route, 30));
    EXPECT_FALSE(routeCommand(route, 99));
    EXPECT_EQ(ran, (std::vector<std::string>{"screen 10", "document 20", "frame 40"}));

    struct Case
    {
        int id;
        bool enabled;
        bool checked;
        const char *text;
    };
    const Case cases[] = {
        // The screen handles 10 without an update rule: the document's rule still decides.
        {10, true, false, "document's"},
        {20, true, false, ""},
        // An update rule alone does not make the command handled.
        {30, false, false, "label only"},
        {40, false, true, ""},
        {99, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const CommandState s = routeUpdate(route, c.id);
        EXPECT_EQ(s.enabled, c.enabled);
        EXPECT_EQ(s.checked, c.checked);
        EXPECT_EQ(s.text, c.text);
    }
}

TEST(CommandRouting, ALaterEntryReplacesOnlyWhatItGives)
{
    int runs = 0;
    CommandTable table;
    table.add(5, [&] { ++runs; });
    table.addUpdate(5, [](CommandState &s) { s.checked = true; });
    table.add(5, {}, [](CommandState &s) { s.text = "new"; });
    EXPECT_TRUE(table.onCommand(5));
    EXPECT_EQ(runs, 1);
    CommandState s;
    EXPECT_TRUE(table.onUpdateCommand(5, s));
    EXPECT_EQ(s.text, "new");
    EXPECT_FALSE(s.checked);
}

} // namespace
