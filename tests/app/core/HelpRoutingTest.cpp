/*
 * Checks how a help request, made of an id, a command and a record of the control asked about,
 * becomes one action: a topic page, a pop-up text, the default page, nothing or a failure. The id
 * tables decide between page and pop-up. A pop-up also needs a window in the record, because it is
 * placed by that window's position.
 */
#include "app/core/HelpRouting.h"

#include "res/HelpIds.h"

#include <gtest/gtest.h>

namespace {

// The left and bottom edges must come back in a pop-up action; 40 and 70 differ so that a swap
// would show.
HelpRecord windowRecord(int controlId)
{
    HelpRecord r;
    r.isWindow = true;
    r.controlId = controlId;
    r.left = 40;
    r.bottom = 70;
    return r;
}

// The template id fills the high 16 bits and the control id the low 16, so a control id above
// 65535 would run into the template part.
constexpr unsigned ctx(unsigned templateId, unsigned control)
{
    return (templateId << 16) | control;
}

TEST(HelpRouting, TopicsPopupsAndNothing)
{
    struct Case
    {
        const char *name;
        unsigned id;
        unsigned command;
        HelpRecord record;
        HelpAction expected;
    };
    const HelpRecord none;
    // The same id can end differently: 136 with 1009 pops up with a window record and gives
    // nothing without one. A topic opens either way, and its action carries no position.
    // HELP_FINDER and HELP_INDEX lead to the default page.
    const Case cases[] = {
        {"survey method combo opens its topic",
         ctx(136, 1018),
         HELP_CONTEXT,
         windowRecord(1018),
         {HelpAction::Topic, ctx(136, 1018), 0, 0}},
        {"survey name box pops up",
         ctx(136, 1009),
         HELP_CONTEXT,
         windowRecord(1009),
         {HelpAction::Popup, ctx(136, 1009), 40, 70}},
        {"a dialog control pops up",
         ctx(1287, 1230),
         HELP_CONTEXTPOPUP,
         windowRecord(1230),
         {HelpAction::Popup, ctx(1287, 1230), 40, 70}},
        {"tool-bar button in help mode",
         0x10000 + 57600,
         HELP_CONTEXT,
         windowRecord(57600),
         {HelpAction::Popup, 0x10000 + 57600, 40, 70}},
        {"menu command without a window", 0x10000 + 57600, HELP_CONTEXT, none, {}},
        {"modifier held: no record", ctx(136, 1009), HELP_CONTEXTPOPUP, none, {}},
        {"listed control without a text",
         ctx(999, 1009),
         HELP_CONTEXTPOPUP,
         windowRecord(1009),
         {}},
        {"main window",
         MainWindowHelpContext,
         HELP_CONTEXT,
         none,
         {HelpAction::DefaultTopic, 0, 0, 0}},
        {"contents", 0, HELP_FINDER, none, {HelpAction::DefaultTopic, 0, 0, 0}},
        {"index", 0, HELP_INDEX, none, {HelpAction::DefaultTopic, 0, 0, 0}},
        {"a dialog's Help button",
         0x20000 + 165,
         HELP_CONTEXT,
         none,
         {HelpAction::Topic, 0x20000 + 165, 0, 0}},
        {"a screen without a control", 136, HELP_CONTEXT, none, {HelpAction::Topic, 136, 0, 0}},
        {"the Help button's own id", 57670, HELP_CONTEXTPOPUP, windowRecord(57670), {}},
        {"an unknown command",
         ctx(136, 1009),
         2,
         windowRecord(1009),
         {HelpAction::Popup, ctx(136, 1009), 40, 70}},
        {"an unknown command on a topic id", 136, 2, none, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RouteHelp(c.id, c.command, c.record, true), c.expected);
    }
}

// The button ids are stopped before the table is asked, so listing them for a dialog has no
// effect.
TEST(HelpRouting, StandardButtonsAndHelpShowNothing)
{
    for (int control : {1, 2, 3, 5, 6, 7, 57670}) {
        SCOPED_TRACE(control);
        // Dialog 165 lists OK and Cancel among its pop-ups.
        EXPECT_EQ(
            RouteHelp(ctx(165, control & 0xFFFF), HELP_CONTEXTPOPUP, windowRecord(control), true)
                .kind,
            HelpAction::Nothing);
    }
    // Another control of the same dialog still pops up, so the refusals above come from the
    // control ids and not from the dialog.
    EXPECT_EQ(RouteHelp(ctx(165, 1414), HELP_CONTEXTPOPUP, windowRecord(1414), true).kind,
              HelpAction::Popup);
}

// The last argument tells whether help is available. Without it even the request for the contents,
// which needs no id, fails.
TEST(HelpRouting, WithoutHelpEveryRequestFails)
{
    for (unsigned command : {HELP_CONTEXT, HELP_INDEX, HELP_CONTEXTPOPUP, HELP_FINDER})
        EXPECT_EQ(RouteHelp(ctx(136, 1009), command, windowRecord(1009), false).kind,
                  HelpAction::Failure);
    EXPECT_EQ(RouteHelp(0, HELP_FINDER, HelpRecord(), false).kind, HelpAction::Failure);
}

TEST(HelpRouting, TheTablesAreTheDocumentedOnes)
{
    EXPECT_EQ(HelpTopicIds().size(), 24u);
    EXPECT_EQ(HelpPopupIds().size(), 423u);
    // An id in both tables could mean a page or a pop-up, so the tables must not overlap.
    for (unsigned id : HelpTopicIds())
        EXPECT_FALSE(IsHelpPopupId(id)) << id;
    EXPECT_TRUE(IsHelpPopupId(0x10000 + 57669));
    EXPECT_TRUE(IsHelpPopupId(ctx(1296, 1214)));
    EXPECT_TRUE(IsHelpTopicId(ctx(1291, 1212)));
}

} // namespace
