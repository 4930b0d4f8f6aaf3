#pragma once

#include <functional>
#include <string>
#include <vector>

// Menu and tool-bar commands by their ids, routed as the framework routes them: a command goes
// along a route of targets (active screen, document, frame, application) to the first that
// handles it; the first target with an update rule decides how the item shows, and without one
// an item is enabled exactly when a target on the route handles it.

// How a command shows in menus and tool bars; text empty: the menu's own (code page 932).
struct CommandState
{
    bool enabled = true;
    bool checked = false;
    std::string text;
};

// Something commands can be routed to.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    // Whether the target has a handler for the command.
    virtual bool handlesCommand(int id) const = 0;
    // Runs the handler; false when the target has none.
    virtual bool onCommand(int id) = 0;
    // Applies the update rule to `state`; false when the target has none for the id.
    virtual bool onUpdateCommand(int id, CommandState &state) const = 0;
};

// A target's handlers as a table: per id a handler, an update rule or both.
class CommandTable : public CommandTarget
{
public:
    using Run = std::function<void()>;
    using Update = std::function<void(CommandState &)>;

    // A later entry for the same id replaces the parts it gives.
    void add(int id, Run run, Update update = {});
    void addUpdate(int id, Update update);

    bool handlesCommand(int id) const override;
    bool onCommand(int id) override;
    bool onUpdateCommand(int id, CommandState &state) const override;

private:
    struct Entry
    {
        int id;
        Run run;
        Update update;
    };
    const Entry *find(int id) const;
    Entry &entry(int id);

    std::vector<Entry> m_entries;
};

// Runs the command at the first target on the route that handles it; false when none does.
// Null targets are skipped.
bool routeCommand(const std::vector<CommandTarget *> &route, int id);
// The command's state on the route: enabled when a target handles it, unchecked, the menu's
// text; then the first target with an update rule changes what it sets.
CommandState routeUpdate(const std::vector<CommandTarget *> &route, int id);
