#pragma once
// The main view's command map: every command number the menus, toolbars,
// keys and panels send, with its handler and its update rule. A command
// nobody has registered (its editor, dialog or model part is not there) is
// greyed and does nothing.
//
// A menu item and the toolbar button that run the same action are one
// command under two numbers: registering either registers both, with one
// handler and one rule, so the two can never disagree.
#include <functional>
#include <initializer_list>
#include <memory>
#include <map>
#include <vector>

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
    // Every number of the command a number belongs to, itself included.
    using Numbers = std::function<std::vector<int>(int)>;

    // The numbers of one command are the command looks' (command_looks.h).
    CommandTable();
    explicit CommandTable(Numbers numbers);

    // Registers the handler under each id and every other number of its
    // command. A command registered already keeps its first registration;
    // the later one is noted in repeated().
    void add(std::initializer_list<int> ids, const Handler& handler, const Update& update = {});

    bool handles(int id) const { return entries_.count(id) != 0; }
    // Greyed for an id nobody handles.
    CommandState state(int id) const;
    // Runs the handler when the command is handled and enabled; true when it
    // ran. Menus, toolbar buttons, keys and panels all come through here.
    bool run(int id) const;

    // Ids whose command had been registered before they were named again;
    // a program where every command has one rule leaves this empty.
    const std::vector<int>& repeated() const { return repeated_; }

private:
    struct Entry {
        Handler handler;
        Update update;
    };
    Numbers numbers_;
    std::map<int, std::shared_ptr<const Entry>> entries_;
    std::vector<int> repeated_;
};

// The update rule of a command that is enabled when the condition holds.
CommandTable::Update enabledWhen(std::function<bool()> condition);

}  // namespace gui
