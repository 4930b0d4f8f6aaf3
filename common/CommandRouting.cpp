#include "common/CommandRouting.h"

#include <algorithm>

void CommandTable::add(int id, Run run, Update update)
{
    Entry &e = entry(id);
    if (run)
        e.run = std::move(run);
    if (update)
        e.update = std::move(update);
}

void CommandTable::addUpdate(int id, Update update)
{
    entry(id).update = std::move(update);
}

const CommandTable::Entry *CommandTable::find(int id) const
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [id](const Entry &e) { return e.id == id; });
    return it == m_entries.end() ? nullptr : &*it;
}

CommandTable::Entry &CommandTable::entry(int id)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [id](const Entry &e) { return e.id == id; });
    if (it != m_entries.end())
        return *it;
    m_entries.push_back(Entry{id, {}, {}});
    return m_entries.back();
}

bool CommandTable::handlesCommand(int id) const
{
    const Entry *e = find(id);
    return e != nullptr && static_cast<bool>(e->run);
}

bool CommandTable::onCommand(int id)
{
    const Entry *e = find(id);
    if (e == nullptr || !e->run)
        return false;
    // The handler may change the table (a screen that rebuilds its commands); run a copy.
    const Run run = e->run;
    run();
    return true;
}

bool CommandTable::onUpdateCommand(int id, CommandState &state) const
{
    const Entry *e = find(id);
    if (e == nullptr || !e->update)
        return false;
    e->update(state);
    return true;
}

bool routeCommand(const std::vector<CommandTarget *> &route, int id)
{
    for (CommandTarget *target : route) {
        if (target != nullptr && target->handlesCommand(id))
            return target->onCommand(id);
    }
    return false;
}

CommandState routeUpdate(const std::vector<CommandTarget *> &route, int id)
{
    CommandState state;
    state.enabled = std::any_of(route.begin(), route.end(), [id](const CommandTarget *t) {
        return t != nullptr && t->handlesCommand(id);
    });
    for (const CommandTarget *target : route) {
        if (target != nullptr && target->onUpdateCommand(id, state))
            break;
    }
    return state;
}
