/*
 * Builds the main menu, command prompts, accelerators and tool bars from lists in .inc files, each
 * included between macros that turn its lines into table entries. Each table is a function-local
 * static, built on the first call and kept, so the returned references stay valid.
 */
#include "res/FrameResources.h"

#include <map>

const std::vector<MenuEntry> &MainMenu()
{
#define BXR_MENU_POPUP(text) {MenuEntry::Popup, 0, text},
#define BXR_MENU_ITEM(id, text) {MenuEntry::Item, id, text},
#define BXR_MENU_SEPARATOR() {MenuEntry::Separator, 0, nullptr},
#define BXR_MENU_END() {MenuEntry::End, 0, nullptr},
    static const std::vector<MenuEntry> menu = {
#include "res/MainMenu.inc"
    };
#undef BXR_MENU_POPUP
#undef BXR_MENU_ITEM
#undef BXR_MENU_SEPARATOR
#undef BXR_MENU_END
    return menu;
}

const char *CommandPrompt(int id)
{
#define BXR_PROMPT(id, text) {id, text},
    static const std::map<int, const char *> prompts = {
#include "res/CommandPrompts.inc"
    };
#undef BXR_PROMPT
    const auto it = prompts.find(id);
    return it == prompts.end() ? nullptr : it->second;
}

const std::vector<Accelerator> &Accelerators()
{
#define BXR_ACCEL(id, key) {id, key},
    static const std::vector<Accelerator> keys = {
#include "res/Accelerators.inc"
    };
#undef BXR_ACCEL
    return keys;
}

const std::vector<Toolbar> &Toolbars()
{
    static const std::vector<Toolbar> bars = [] {
        // A button line goes to the bar opened last, so the list has to begin with a tool bar
        // line; a separator is a button with id 0 and no picture.
        std::vector<Toolbar> out;
#define BXR_TOOLBAR(id) out.push_back(Toolbar{id, {}});
#define BXR_BUTTON(id, picture) out.back().buttons.push_back(ToolbarButton{id, picture});
#define BXR_TOOL_SEPARATOR() out.back().buttons.push_back(ToolbarButton{0, nullptr});
#include "res/Toolbars.inc"
#undef BXR_TOOLBAR
#undef BXR_BUTTON
#undef BXR_TOOL_SEPARATOR
        return out;
    }();
    return bars;
}
