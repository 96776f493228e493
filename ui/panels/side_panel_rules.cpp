/*
 * Decides whether a key pressed in a panel goes to the field, the current editor or the main view,
 * and also places panels and reads their numbers. panelKeyRule only classifies the key;
 * routePanelKey acts on the class and reports whether the field still takes it.
 */
#include "ui/panels/side_panel_rules.h"

#include "editor/key_codes.h"
#include "editor/model_editor.h"
#include "ui/frame/main_view.h"

namespace gui {

namespace {
constexpr unsigned kKeyBackspace = 8;
}  // namespace

PanelKey panelKeyRule(const PanelKeyPress& key)
{
    // These keys are settled before the modifiers are looked at, so Ctrl+Left or Delete stays with
    // the panel even when the focus is on a button.
    switch (key.virtualKey) {
    case kKeyBackspace:
    case model_editor::kKeyDelete:
    case model_editor::kKeyLeft:
    case model_editor::kKeyUp:
    case model_editor::kKeyRight:
    case model_editor::kKeyDown: return PanelKey::EditField;
    case model_editor::kKeyEscape: return PanelKey::ToEditor;
    default: break;
    }
    // A shortcut is a key with Ctrl or Alt, or a key that types nothing where
    // it is pressed.
    if (key.typesIntoField && !key.ctrl && !key.alt)
        return PanelKey::EditField;
    return PanelKey::ToViewThenField;
}

bool routePanelKey(MainView& view, const PanelKeyPress& key)
{
    switch (panelKeyRule(key)) {
    case PanelKey::EditField: return true;
    case PanelKey::ToEditor:
        if (model_editor::ModelEditor* editor = view.editor())
            editor->onKeyDown(key.virtualKey, 0, 0);
        view.onPaint();
        return false;
    case PanelKey::ToViewThenField: view.onKeyDown(key.virtualKey, 0, 0, key.ctrl); return true;
    }
    return true;
}

PanelPlace panelPlace(int viewLeft, int viewTop, int viewWidth, int panelWidth)
{
    // A view at left 0 that is 1000 wide and a panel of 200 give left 797, so the panel ends at
    // 997.
    return PanelPlace{viewLeft + viewWidth - panelWidth - 3, viewTop + 1};
}

bool readPanelNumber(const NumberField& field, double& value)
{
    if (refuseBadNumbers({field}) >= 0)
        return false;
    value = field.value().value_or(0.0);
    return true;
}

}  // namespace gui
