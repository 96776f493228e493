#pragma once
// What the editors' side panels share: where a panel sits over the main view
// and what a key pressed in a panel does, so that editing in a panel never
// breaks the editor's own input.

#include <string>

#include "ui/common/field_number.h"

namespace gui {

// What a key typed in a panel is for.
enum class PanelKey {
    // The panel's field only: Backspace, Delete and the arrows edit it, and
    // a character typed into a text field is the field's (the "e" of "1e3"
    // is no shortcut).
    EditField,
    // Esc goes to the current editor only: it cancels the editor's tool.
    ToEditor,
    // Every other key is first a main-view shortcut, then typed as well:
    // function keys, keys with Ctrl or Alt, and any key while the focus is
    // on a button.
    ToViewThenField,
};

// A key pressed in a panel, as the rule needs to know it.
struct PanelKeyPress {
    unsigned virtualKey = 0;
    bool ctrl = false;
    bool alt = false;
    // The key types a character (a letter, a digit, a sign, a space) and
    // the focus is in a text field that takes it.
    bool typesIntoField = false;
};

PanelKey panelKeyRule(const PanelKeyPress& key);

class MainView;

// A key pressed in a panel, by the rule: Esc to the current editor, other
// keys to the main view's shortcuts first unless the field takes them alone.
// True when the panel's field should take the key as well.
bool routePanelKey(MainView& view, const PanelKeyPress& key);

struct PanelPlace {
    int left = 0;
    int top = 0;
};

// The panel's top-left corner in screen pixels: its right edge 3 pixels left
// of the view's right edge, its top 1 pixel below the view's top.
PanelPlace panelPlace(int viewLeft, int viewTop, int viewWidth, int panelWidth);

// A panel's number field read when a button is pressed: false, with the
// field's message shown, when its text is no number of its range; value
// unchanged then.
bool readPanelNumber(const NumberField& field, double& value);

}  // namespace gui
