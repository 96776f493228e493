#pragma once
// The roof editor's side panel window: the length box, "По проекции", the
// four arrows and "Изменить торцы", at the view's top-right corner. It moves
// the text and the check box to gui::RoofEditorPanel and nothing else.
#include <functional>

#include <wx/frame.h>

#include "editor/side_panel.h"
#include "ui/roof_editor_panel.h"

class wxCheckBox;
class wxTextCtrl;

namespace gui {

class WxRoofEditorPanel : public wxFrame, public model_editor::EditorSidePanel {
public:
    WxRoofEditorPanel(wxWindow* parent, std::function<wxRect()> viewOnScreen);

    void showPanel() override;
    void hidePanel() override { Hide(); }
    void updatePosition() override;
    void refresh() override {}

private:
    void fromControls();

    RoofEditorPanel model_;
    std::function<wxRect()> viewOnScreen_;
    wxTextCtrl* length_ = nullptr;
    wxCheckBox* projection_ = nullptr;
};

}  // namespace gui
