#pragma once
// The program's keyboard shortcuts as one table: which command, tool or
// editor operation a key press asks for, from the key, the Ctrl state, the
// current editor's kind and its selection. There is no other key table: menu
// texts only show these keys.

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

// Editor operations a key reaches that no menu command carries.
enum class EditorOperation : int {
    None = 0,
    WallAddColumn,
    WallCutUnderRoof,
    WallCutByOpening,
    RoofDeleteCurrent,
    SlabPrevious,
    SlabNext,
    SlabDeleteCurrent,
};

struct KeyAction {
    enum class Kind { None, Command, Tool, Operation };
    Kind kind = Kind::None;
    // Command number or tool id.
    int id = 0;
    EditorOperation operation = EditorOperation::None;
    // Only Ctrl+Z and Ctrl+Y wait for their menu item to be enabled; every
    // other command runs and its handler checks what it needs (F4 has its
    // own condition in the table).
    bool onlyWhenEnabled = false;

    bool operator==(const KeyAction& other) const
    {
        return kind == other.kind && id == other.id && operation == other.operation &&
               onlyWhenEnabled == other.onlyWhenEnabled;
    }
};

// What the shortcuts look at in the current editor's selection.
struct KeySelection {
    // Wall views (kind 0) selected.
    int wallCount = 0;
};

KeyAction keyAction(int key, bool ctrl, int editorKind, const KeySelection& selection);

}  // namespace gui
