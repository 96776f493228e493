#include "ui/frame/main_view_commands.h"

namespace gui {

void CommandTable::add(std::initializer_list<int> ids, const Handler& handler, const Update& update)
{
    for (int id : ids)
        entries_.emplace(id, Entry{handler, update});
}

CommandState CommandTable::state(int id) const
{
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return CommandState{};
    if (!found->second.update)
        return CommandState{true, false};
    return found->second.update();
}

bool CommandTable::run(int id) const
{
    if (!state(id).enabled)
        return false;
    return invoke(id);
}

bool CommandTable::invoke(int id) const
{
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return false;
    // A handler may change the table's owner (a new editor, a new project):
    // run a copy so the handler outlives its own call.
    const Handler handler = found->second.handler;
    handler();
    return true;
}

CommandTable::Update enabledWhen(std::function<bool()> condition)
{
    return [condition = std::move(condition)] { return CommandState{condition(), false}; };
}

}  // namespace gui
