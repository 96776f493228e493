#pragma once
// Key and mouse-flag codes the editors and tools understand. The program
// translates its toolkit's events into these values before handing them on.

namespace model_editor {

enum KeyCode : unsigned {
    kKeyTab = 9,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyDelete = 46,
    kKeyMultiply = 106,  // numeric keypad *
    kKeyAdd = 107,       // numeric keypad +
    kKeySubtract = 109,  // numeric keypad -
};

// Modifier flags of mouse events.
enum MouseFlag : unsigned {
    kMouseShift = 4,
    kMouseControl = 8,
};

}  // namespace model_editor
