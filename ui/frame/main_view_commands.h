#pragma once
// The main view's command map: every command number the menus, toolbars and
// keys send, with its handler and its update rule. A command nobody has
// registered (its editor, dialog or model part is not there) is greyed and
// does nothing.
#include <functional>
#include <initializer_list>
#include <map>

namespace gui {

struct CommandState {
    bool enabled = false;
    bool checked = false;
};

class CommandTable {
public:
    using Handler = std::function<void()>;
    // Null: always enabled, never checked.
    using Update = std::function<CommandState()>;

    // Registers the handler under each id; where an id is registered twice
    // the first registration keeps it.
    void add(std::initializer_list<int> ids, const Handler& handler, const Update& update = {});

    bool handles(int id) const { return entries_.count(id) != 0; }
    // Greyed for an id nobody handles.
    CommandState state(int id) const;
    // Runs the handler when the command is handled and enabled; true when it ran.
    bool run(int id) const;
    // Runs the handler of a handled command whatever its update rule says:
    // the keys reach commands whose handlers make their own checks and tell
    // the user what is missing. True when it ran.
    bool invoke(int id) const;

private:
    struct Entry {
        Handler handler;
        Update update;
    };
    std::map<int, Entry> entries_;
};

// The update rule of a command that is enabled when the condition holds.
CommandTable::Update enabledWhen(std::function<bool()> condition);

}  // namespace gui
