#pragma once
// The program's keyboard shortcuts as one table: which command a key press
// asks for, from the key, the Ctrl state and the current editor's kind.
// There is no other key table: menu texts only show these keys.

namespace gui {

// Virtual key codes of the keys the shortcuts use (letters are their
// upper-case character codes).
enum ShortcutKey : int {
    kKeyHome = 0x24,
    kKeyLeft = 0x25,
    kKeyRight = 0x27,
    kKeyF2 = 0x71,
    kKeyF3 = 0x72,
    kKeyF4 = 0x73,
    kKeyF5 = 0x74,
    kKeyF6 = 0x75,
    kKeyF7 = 0x76,
    kKeyF8 = 0x77,
    kKeyF9 = 0x78,
};

// The number of the command a key press asks for; 0 for none. Every key
// stands for a command of the menus (whose texts show the key), and runs it
// as its menu item would: only while the command's rule enables it.
int keyCommand(int key, bool ctrl, int editorKind);

}  // namespace gui
