#pragma once
// The frame of the editors' side panels: a borderless tool window floating
// over the main view's top-right corner, stacked right above the main window
// (never over a dialog). Enter, Esc and closing never close it; keys typed in
// it reach the editor and the main view's shortcuts by the panels' key rule;
// the pointer over it hides the editor's cross-hair and ends a pan.
#include <wx/frame.h>

#include "editor/side_panel.h"

class wxSpinButton;

namespace gui {

// A panel's pair of step buttons: only the direction pressed counts, so both
// stay live whatever was pressed before, and they take the height their
// theme draws them in.
wxSpinButton* newStepButtons(wxWindow* parent);

class MainView;

class SidePanelWindow : public wxFrame, public model_editor::EditorSidePanel {
public:
    // view: the main view, whose window (anchor) the panel sits on.
    SidePanelWindow(wxWindow* owner, wxWindow* anchor, MainView& view);
    ~SidePanelWindow() override;

    void showPanel() override;
    void hidePanel() override { Hide(); }
    void updatePosition() override;
    void refresh() override { loadValues(); }
    int coveredWidth() const override;

protected:
    // The controls from the panel's model.
    virtual void loadValues() = 0;
    MainView& mainView() { return view_; }
    // After a button: the field shows the model's value, the view repaints.
    void afterCommand();

private:
    void onCharHook(wxKeyEvent& event);
    void onPointerEnters(wxMouseEvent& event);
    void onOwnerActivated(wxActivateEvent& event);
    // The panel right above its owner in the stacking order.
    void stackOverOwner();

    wxWindow* owner_;
    wxWindow* anchor_;
    MainView& view_;
};

}  // namespace gui
