#pragma once

#include <vector>

// The main window's menu, command prompts, keys and tool bars as data (res/MainMenu.inc,
// res/CommandPrompts.inc, res/Accelerators.inc, res/Toolbars.inc). Texts are code page 932.

struct MenuEntry
{
    enum Kind { Popup, Item, Separator, End };
    Kind kind;
    int id;           // Item only
    const char *text; // Popup and Item
};
const std::vector<MenuEntry> &MainMenu();

// The status text and, after "\n", the tool tip of a command; null when it has none.
const char *CommandPrompt(int id);

struct Accelerator
{
    int id;
    const char *key; // Qt's portable notation, e.g. "Ctrl+Ins"
};
const std::vector<Accelerator> &Accelerators();

struct ToolbarButton
{
    int id;              // 0 for a separator
    const char *picture; // null for a separator
};
struct Toolbar
{
    unsigned resourceId;
    std::vector<ToolbarButton> buttons;
};
const std::vector<Toolbar> &Toolbars();
