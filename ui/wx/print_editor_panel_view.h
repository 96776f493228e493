#pragma once
// The print editor's side panel window: a borderless panel at the view's
// top-right corner with the page setup of gui::PrintEditorPanel. It moves the
// field texts between the controls and the model and nothing else.
#include <functional>

#include <wx/frame.h>

#include "editor/side_panel.h"
#include "ui/print_editor_panel.h"

class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

namespace gui {

class WxPrintEditorPanel : public wxFrame, public model_editor::EditorSidePanel {
public:
    // viewOnScreen: the main view's rectangle in screen pixels.
    WxPrintEditorPanel(wxWindow* parent, std::function<wxRect()> viewOnScreen);

    PrintEditorPanel& model() { return model_; }

    // EditorSidePanel
    void showPanel() override;
    void hidePanel() override { Hide(); }
    // Right edge 3 pixels inside the view's, top 1 pixel below its top.
    void updatePosition() override;
    void refresh() override;

private:
    void toControls();
    void fromControls();
    void applyAnd(const std::function<bool()>& action);

    PrintEditorPanel model_;
    std::function<wxRect()> viewOnScreen_;
    wxChoice* format_ = nullptr;
    wxTextCtrl* height_ = nullptr;
    wxTextCtrl* width_ = nullptr;
    wxRadioButton* portrait_ = nullptr;
    wxRadioButton* landscape_ = nullptr;
    wxTextCtrl* margins_[4] = {};  // left, right, top, bottom
    wxTextCtrl* numerator_ = nullptr;
    wxTextCtrl* denominator_ = nullptr;
    wxChoice* horizontal_ = nullptr;
    wxChoice* vertical_ = nullptr;
    wxTextCtrl* textScales_[4] = {};
    wxStaticText* counter_ = nullptr;
};

}  // namespace gui
