#pragma once
// What the editors' side panels share: where a panel sits over the main view
// and what a key pressed in a panel does, so that editing in a panel never
// breaks the editor's own input.

#include <string>

#include "geometry/values/number_range.h"

namespace gui {

// What a key typed in a panel is for.
enum class PanelKey {
    // Backspace, Delete and the arrows edit the panel's field.
    EditField,
    // Esc goes to the current editor only: it cancels the editor's tool.
    ToEditor,
    // Every other key is first a main-view shortcut, then typed as well.
    ToViewThenField,
};

PanelKey panelKeyRule(unsigned virtualKey);

class MainView;

// A key pressed in a panel, by the rule: Esc to the current editor, other
// keys to the main view's shortcuts first. True when the panel's field
// should take the key as well.
bool routePanelKey(MainView& view, unsigned virtualKey, bool ctrl);

struct PanelPlace {
    int left = 0;
    int top = 0;
};

// The panel's top-left corner in screen pixels: its right edge 3 pixels left
// of the view's right edge, its top 1 pixel below the view's top.
PanelPlace panelPlace(int viewLeft, int viewTop, int viewWidth, int panelWidth);

// A panel's number field: "." and "," both decimal separators. False, with
// "Введите число." or the range's message shown, when the text is no number
// or one outside the range; value unchanged then.
bool readPanelNumber(const std::string& text, double& value,
                     const View2D::Service::NumberRange& range = View2D::Service::NumberRange());

}  // namespace gui
