#include "platform/core/HelpService.h"

#include "tests/support/RecordingHelpService.h"

#include <gtest/gtest.h>

TEST(HelpService, ContextIdsAndRouting)
{
    EXPECT_EQ(HelpContextId(1287, 1230), (1287u << 16) | 1230u);
    EXPECT_EQ(HelpContextId(1287, 57670), 57670u);
    EXPECT_EQ(HelpContextId(1287, -1), NoHelpContext);
    EXPECT_EQ(HelpButtonTopic(1199), 0x20000u + 1199u);

    // Without a service a request goes nowhere; with one it arrives whole.
    RequestHelp(1, HELP_CONTEXT, HelpRecord());
    {
        RecordingHelpService help;
        HelpRecord record;
        record.isWindow = true;
        record.controlId = 1230;
        record.left = 10;
        record.bottom = 20;
        RequestHelp(HelpContextId(1287, 1230), HELP_CONTEXTPOPUP, record);
        ASSERT_EQ(help.requests.size(), 1u);
        EXPECT_EQ(help.requests[0].contextId, (1287u << 16) | 1230u);
        EXPECT_EQ(help.requests[0].command, HELP_CONTEXTPOPUP);
        EXPECT_EQ(help.requests[0].record, record);
    }
    RecordingHelpService outer;
    {
        RecordingHelpService inner;
        RequestHelp(2, HELP_FINDER, HelpRecord());
    }
    RequestHelp(3, HELP_INDEX, HelpRecord());
    ASSERT_EQ(outer.requests.size(), 1u);
    EXPECT_EQ(outer.requests[0].contextId, 3u);
}
