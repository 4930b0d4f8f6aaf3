#pragma once

#include "platform/core/HelpService.h"

// The main frame's help rules: what a help request (context id, help command, the control it
// came from) shows. Topic pages and pop-up texts are files of the program's help folder.
struct HelpAction
{
    enum Kind {
        Nothing,      // nothing is shown
        Topic,        // the topic page of `id`
        DefaultTopic, // the help's first page
        Popup,        // the pop-up text `id` with its top-left corner at (x, y), screen pixels
        Failure,      // "ヘルプの起動に失敗しました。": there is no help
    };
    Kind kind = Nothing;
    unsigned id = 0;
    int x = 0;
    int y = 0;
    bool operator==(const HelpAction &o) const
    {
        return kind == o.kind && id == o.id && x == o.x && y == o.y;
    }
};

// A context id whose high word is neither 0 nor 2 (a control, or 0x10000 + a command) asks for a
// pop-up; 0x20080, the main window, for the first page. Then, with help present: HELP_CONTEXT
// opens the id's topic; HELP_INDEX and HELP_FINDER the first page; HELP_CONTEXTPOPUP the topic
// of an id of the topic table, or the pop-up text of an id of the pop-up table when the request
// came from a window whose control is not OK, Cancel, Abort, Yes, No, Close or Help (1, 2, 3, 5,
// 6, 7, 57670), placed at that control's lower-left corner. Anything else shows nothing.
HelpAction RouteHelp(unsigned contextId, unsigned command, const HelpRecord &record,
                     bool helpAvailable);

// The main window's help context (0x20000 + its resource 128).
constexpr unsigned MainWindowHelpContext = 0x20080;
