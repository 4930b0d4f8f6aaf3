/*
 * Decides what a help request should show without opening anything itself. The context id may
 * first change the command, and the command then selects a topic, the default topic, a pop-up or
 * no action.
 */
#include "app/core/HelpRouting.h"

#include "res/HelpIds.h"

namespace {

// Standard buttons and Help: they are listed in the pop-up table but never explained.
bool isQuietControl(int id)
{
    switch (id) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 57670:
        return true;
    default:
        return false;
    }
}

} // namespace

HelpAction RouteHelp(unsigned contextId, unsigned command, const HelpRecord &record,
                     bool helpAvailable)
{
    // A high word of 0 or 2 keeps the command: 0x00020005 does, while 0x00010005 becomes a pop-up
    // request.
    const unsigned high = contextId >> 16;
    if (high != 0 && high != 2)
        command = HELP_CONTEXTPOPUP;
    // Tested after the high word so that the main window gets the index in either case.
    if (contextId == MainWindowHelpContext)
        command = HELP_INDEX;
    HelpAction action;
    if (!helpAvailable) {
        action.kind = HelpAction::Failure;
        return action;
    }
    switch (command) {
    case HELP_CONTEXT:
        action.kind = HelpAction::Topic;
        action.id = contextId;
        break;
    case HELP_INDEX:
    case HELP_FINDER:
        action.kind = HelpAction::DefaultTopic;
        break;
    case HELP_CONTEXTPOPUP:
        // An id that is both a topic and a pop-up opens the topic. A pop-up also needs a window to
        // stand at, and appears at its lower left corner.
        if (IsHelpTopicId(contextId)) {
            action.kind = HelpAction::Topic;
            action.id = contextId;
        } else if (IsHelpPopupId(contextId) && contextId != 0 && record.isWindow
                   && !isQuietControl(record.controlId)) {
            action.kind = HelpAction::Popup;
            action.id = contextId;
            action.x = record.left;
            action.y = record.bottom;
        }
        break;
    default:
        break;
    }
    return action;
}
