#pragma once
// The wx windows of the plan editor's and the wall editor's side panels over
// their toolkit-free models, and their installation as the side panels of
// editor kinds 0 and 1.
#include <memory>

class wxWindow;

namespace gui {

class MainView;
class SidePanelWindow;

// Both panels, owned by the main frame (owner), sitting on the main view's
// window (anchor); installed while the returned object lives.
class EditorPanels {
public:
    EditorPanels(wxWindow* owner, wxWindow* anchor, MainView& view);
    ~EditorPanels();
    EditorPanels(const EditorPanels&) = delete;
    EditorPanels& operator=(const EditorPanels&) = delete;

private:
    SidePanelWindow* floorPanel_;
    SidePanelWindow* beamPanel_;
};

}  // namespace gui
