#pragma once
// The print editor's side panel window: a borderless panel at the view's
// top-right corner with the page setup of gui::PrintEditorPanel. It moves the
// field texts between the controls and the model and nothing else.
#include <functional>

#include "ui/panels/print_editor_panel.h"
#include "ui/wx/panels/side_panel_window.h"

class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

namespace gui {

class WxPrintEditorPanel : public SidePanelWindow {
public:
    // anchor: the main view's window, whose top-right corner the panel takes.
    WxPrintEditorPanel(wxWindow* owner, wxWindow* anchor, MainView& view);

    PrintEditorPanel& model() { return model_; }

protected:
    // The current sheet's page setup, each time the panel is shown.
    void loadValues() override;

private:
    void toControls();
    void fromControls();
    void applyAnd(const std::function<bool()>& action);
    void showScaleNotice();

    PrintEditorPanel model_;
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
    wxStaticText* scaleNotice_ = nullptr;
};

}  // namespace gui
