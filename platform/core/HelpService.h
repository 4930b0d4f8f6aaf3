#pragma once

// Help requests of dialogs, screens and commands. Every request ends in the frame's help
// routing, which installs its service here at start-up; tests install a recording fake. Without
// a service a request does nothing.

// Help commands, with the Windows values.
constexpr unsigned HELP_CONTEXT = 1;
constexpr unsigned HELP_INDEX = 3;
constexpr unsigned HELP_CONTEXTPOPUP = 8;
constexpr unsigned HELP_FINDER = 11;

// The control that received a help request, as the help hook of the frame records it.
struct HelpRecord
{
    // False when the request is not for a window (a menu item), or no record was taken.
    bool isWindow = false;
    // The control's id; -1 for a control without one.
    int controlId = -1;
    // The control's lower-left corner in screen pixels, where a pop-up text is placed.
    int left = 0;
    int bottom = 0;

    bool operator==(const HelpRecord &o) const
    {
        return isWindow == o.isWindow && controlId == o.controlId && left == o.left
               && bottom == o.bottom;
    }
};

class HelpService
{
public:
    virtual ~HelpService() = default;
    // The frame's help function: shows the topic or pop-up of `contextId` for `command`
    // (HELP_CONTEXT, HELP_INDEX, HELP_CONTEXTPOPUP, HELP_FINDER). Reports its own failures.
    virtual void winHelp(unsigned contextId, unsigned command, const HelpRecord &record) = 0;
};

// Hands the request to the installed service; does nothing without one.
void RequestHelp(unsigned contextId, unsigned command, const HelpRecord &record);
// Installs `service` (not owned; null removes it) and returns the previous one.
HelpService *installHelpService(HelpService *service);

// The context id of a dialog's or screen's control: (template id << 16) | control id, where the
// Help button (57670) is 57670 alone. A control without an id (-1) gives 0xFFFFFFFF, which asks
// for nothing.
unsigned HelpContextId(unsigned templateId, int controlId);
constexpr unsigned NoHelpContext = 0xFFFFFFFFu;
// The topic of a dialog's Help button: 0x20000 + template id.
unsigned HelpButtonTopic(unsigned templateId);
