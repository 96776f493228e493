#pragma once
// How the program shows each command of its menus and toolbars besides the
// menu text and the tooltip: its picture and the help line the status bar
// reads while the menu item is highlighted.
#include <string>
#include <vector>

#include "ui/frame/command_picture.h"

namespace gui {

// One command as the user meets it. A menu item and a toolbar button that
// run the same action are one command: they share the look, and no other
// command shows the same picture.
struct CommandLook {
    std::vector<int> ids;
    // Empty for the check items (a toolkit menu shows no picture beside a
    // check mark) and for the framework's switches.
    CommandPicture picture;
    std::string help;
};

const std::vector<CommandLook>& commandLooks();

// Null for an id the table does not know.
const CommandLook* findCommandLook(int command);

// Empty where the command has none.
CommandPicture commandPicture(int command);
std::string commandHelp(int command);

// Every number of the command that number belongs to (its menu item's and
// its toolbar button's); the number alone where the table has no other.
std::vector<int> sameCommandIds(int command);

}  // namespace gui
