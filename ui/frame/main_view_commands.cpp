#include "ui/frame/main_view_commands.h"

#include "ui/frame/command_looks.h"

namespace gui {

CommandTable::CommandTable() : CommandTable(sameCommandIds) {}

CommandTable::CommandTable(Numbers numbers) : numbers_(std::move(numbers)) {}

void CommandTable::add(std::initializer_list<int> ids, const Handler& handler, const Update& update)
{
    const auto entry = std::make_shared<const Entry>(Entry{handler, update});
    for (int id : ids) {
        if (const auto found = entries_.find(id); found != entries_.end()) {
            // Named twice in one registration (a menu item beside its button) is no repeat.
            if (found->second != entry)
                repeated_.push_back(id);
            continue;
        }
        for (int number : numbers_ ? numbers_(id) : std::vector<int>{id})
            entries_.emplace(number, entry);
        entries_.emplace(id, entry);
    }
}

CommandState CommandTable::state(int id) const
{
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return CommandState{};
    if (!found->second->update)
        return CommandState{true, false};
    return found->second->update();
}

bool CommandTable::run(int id) const
{
    const auto found = entries_.find(id);
    if (found == entries_.end() || !state(id).enabled)
        return false;
    // A handler may change the table's owner (a new editor, a new project):
    // run a copy so the handler outlives its own call.
    const std::shared_ptr<const Entry> entry = found->second;
    entry->handler();
    return true;
}

CommandTable::Update enabledWhen(std::function<bool()> condition)
{
    return [condition = std::move(condition)] { return CommandState{condition(), false}; };
}

}  // namespace gui
