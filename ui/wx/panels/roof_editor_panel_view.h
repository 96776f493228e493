#pragma once
// The roof editor's side panel window: the length box, "По проекции", the
// four arrows and "Изменить торцы", at the view's top-right corner. It moves
// the text and the check box to gui::RoofEditorPanel and nothing else.
#include "ui/panels/roof_editor_panel.h"
#include "ui/wx/panels/side_panel_window.h"

class wxCheckBox;
class wxTextCtrl;

namespace gui {

class WxRoofEditorPanel : public SidePanelWindow {
public:
    WxRoofEditorPanel(wxWindow* owner, wxWindow* anchor, MainView& view);

protected:
    // The length and the check box keep their values between showings.
    void loadValues() override {}

private:
    void fromControls();

    RoofEditorPanel model_;
    wxTextCtrl* length_ = nullptr;
    wxCheckBox* projection_ = nullptr;
};

}  // namespace gui
