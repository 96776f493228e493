/*
 * Sorts the keys pressed in a side panel, places the panel and reads its numbers. panelKeyRule()
 * alone sorts a key and routePanelKey() acts on the result, so moving a key to another case
 * changes its route as well.
 */
#include "ui/side_panel_rules.h"

#include "editor/key_codes.h"
#include "editor/model_editor.h"
#include "platform/notify_user.h"
#include "ui/main_view.h"

namespace gui {

namespace {
constexpr unsigned kKeyBackspace = 8;
}  // namespace

PanelKey panelKeyRule(unsigned virtualKey)
{
    switch (virtualKey) {
    case kKeyBackspace:
    case model_editor::kKeyDelete:
    case model_editor::kKeyLeft:
    case model_editor::kKeyUp:
    case model_editor::kKeyRight:
    case model_editor::kKeyDown: return PanelKey::EditField;
    case model_editor::kKeyEscape: return PanelKey::ToEditor;
    default: return PanelKey::ToViewThenField;
    }
}

bool routePanelKey(MainView& view, unsigned virtualKey, bool ctrl)
{
    switch (panelKeyRule(virtualKey)) {
    case PanelKey::EditField: return true;
    case PanelKey::ToEditor:
        // With no current editor the key goes nowhere, but the view is still repainted.
        if (model_editor::ModelEditor* editor = view.editor())
            editor->onKeyDown(virtualKey, 0, 0);
        view.onPaint();
        return false;
    case PanelKey::ToViewThenField: view.onKeyDown(virtualKey, 0, 0, ctrl); return true;
    }
    return true;
}

PanelPlace panelPlace(int viewLeft, int viewTop, int viewWidth, int panelWidth)
{
    // For a view at left 100, 800 wide, a panel 200 wide gets left 697 and so ends at 897.
    return PanelPlace{viewLeft + viewWidth - panelWidth - 3, viewTop + 1};
}

bool readPanelNumber(const std::string& text, double& value, const View2D::Service::NumberRange& range)
{
    const std::string problem = range.problem(text);
    if (!problem.empty()) {
        NotifyUser::Message(problem, MessageType::Ok);
        return false;
    }
    // Dereferenced only after problem() has come back empty.
    value = *range.read(text);
    return true;
}

}  // namespace gui
