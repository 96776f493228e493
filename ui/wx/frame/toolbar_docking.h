#pragma once
// The main frame's docking of its toolbars: the toolkit's docking manager
// with the program's rules over it. A toolbar dropped beside the view, or
// inside it near an edge, docks on that side; a docked toolbar always has
// the room for all its buttons (a row too short wraps); a floating
// toolbar's window lies wholly on the screen, however it was dropped and
// whatever the screen has become since. Every drop, new size, move of the
// frame and change of the displays is followed by the same check.
#include <wx/aui/framemanager.h>

namespace gui {

class ToolbarDocking : public wxAuiManager {
public:
    ToolbarDocking();

    // Docked toolbars laid out so that each shows all its buttons, floating
    // ones brought wholly onto the screen. Nothing happens during a drag:
    // its drop is checked when it ends.
    void keepToolbarsReachable();

protected:
    bool ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& proposed) override;
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;

private:
    bool dragging() const;
    // A floating toolbar dragged beside the view or near its edge docks
    // there at once; the toolkit lets a floating toolbar dock only when it
    // is grabbed anew.
    void dockFloatingDrag();
    // The pane's length along a dock of that direction with all its buttons
    // and the manager's gripper and border.
    int lengthAlong(const wxAuiPaneInfo& pane, int direction);
    // The length a row of toolbars on that side has.
    int sideLength(int direction) const;
    wxWindow* view() const;
    // A row and a place in it for the pane on its proposed side, among the
    // toolbars docked there; false when the side is too short for it.
    bool placeDocked(wxAuiPaneInfo& placed, const wxAuiPaneInfo& target, bool sideChosen);
    // True when any pane moved.
    bool fitDockedToolbars();
    void keepFloatingOnScreen();
    void checkSoon();

    bool checkPending_ = false;
};

}  // namespace gui
