#include "ui/wx/frame/toolbar_docking.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/aui/floatpane.h>
#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "ui/frame/toolbar_placement.h"

namespace gui {

namespace {

// The layer the toolkit gives toolbar panes: the outermost, around
// everything else.
constexpr int kToolbarLayer = 10;

const int kSides[] = {wxAUI_DOCK_TOP, wxAUI_DOCK_BOTTOM, wxAUI_DOCK_LEFT, wxAUI_DOCK_RIGHT};

ScreenRect toScreenRect(const wxRect& r) { return {r.x, r.y, r.width, r.height}; }

std::vector<ScreenRect> workAreas()
{
    std::vector<ScreenRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        areas.push_back(toScreenRect(wxDisplay(i).GetClientArea()));
    return areas;
}

int directionOf(DockSide side)
{
    switch (side) {
    case DockSide::Top: return wxAUI_DOCK_TOP;
    case DockSide::Bottom: return wxAUI_DOCK_BOTTOM;
    case DockSide::Left: return wxAUI_DOCK_LEFT;
    case DockSide::Right: return wxAUI_DOCK_RIGHT;
    }
    return wxAUI_DOCK_TOP;
}

bool isVertical(int direction) { return direction == wxAUI_DOCK_LEFT || direction == wxAUI_DOCK_RIGHT; }

DockSides sidesOf(const wxAuiPaneInfo& pane)
{
    return {pane.IsTopDockable(), pane.IsBottomDockable(), pane.IsLeftDockable(), pane.IsRightDockable()};
}

// A docked toolbar of the manager's, other than the one being placed.
bool isOtherDockedToolbar(const wxAuiPaneInfo& pane, const wxAuiPaneInfo& target)
{
    return pane.IsToolbar() && pane.IsShown() && pane.IsDocked() && pane.window != target.window;
}

// The frame of a floating toolbar. The manager moves it while the user
// drags, places it where a drop left it and restores it: every one of these
// goes through here, so the window never leaves the screen.
class OnScreenFloatingFrame : public wxAuiFloatingFrame {
public:
    using wxAuiFloatingFrame::wxAuiFloatingFrame;

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override
    {
        const wxRect now = GetRect();
        const bool minusOneIsKept = !(sizeFlags & wxSIZE_ALLOW_MINUS_ONE);
        if (x == wxDefaultCoord && minusOneIsKept)
            x = now.x;
        if (y == wxDefaultCoord && minusOneIsKept)
            y = now.y;
        const ScreenRect wanted{x, y, width >= 0 ? width : now.width, height >= 0 ? height : now.height};
        const ScreenRect kept = keepOnScreen(wanted, workAreas());
        wxAuiFloatingFrame::DoSetSize(kept.x, kept.y, width, height, sizeFlags | wxSIZE_ALLOW_MINUS_ONE);
    }

    // Moved by the window manager (a key or a modifier drag of its own):
    // brought back when it ends off the screen.
    void OnMoveFinished() override
    {
        wxAuiFloatingFrame::OnMoveFinished();
        if (!IsBeingDeleted())
            Move(GetPosition());
    }
};

}  // namespace

ToolbarDocking::ToolbarDocking()
{
    // The manager sees the frame's events first; these pass them on to its
    // own handling and check the outcome after it.
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        if (m_action == actionDragFloatingPane)
            dockFloatingDrag();
        event.Skip();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        if (dragging()) {
            // A quick release may come before the pointer's last moves were
            // seen (the toolkit drops some while it makes a floating
            // window): the drop is judged where the button went up.
            wxMouseEvent motion(event);
            motion.SetEventType(wxEVT_MOTION);
            if (m_action == actionDragFloatingPane)
                dockFloatingDrag();
            OnMotion(motion);
            checkSoon();
        }
        event.Skip();
    });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent& event) {
        checkSoon();
        event.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        checkSoon();
        event.Skip();
    });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        checkSoon();
        event.Skip();
    });
    Bind(wxEVT_DISPLAY_CHANGED, [this](wxDisplayChangedEvent& event) {
        checkSoon();
        event.Skip();
    });
}

bool ToolbarDocking::dragging() const
{
    return m_action == actionDragToolbarPane || m_action == actionDragFloatingPane;
}

void ToolbarDocking::dockFloatingDrag()
{
    for (std::size_t i = 0; i < m_panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = m_panes[i];
        if (pane.frame != m_actionWindow && pane.window != m_actionWindow)
            continue;
        if (!pane.IsToolbar() || !pane.IsFloating())
            return;
        wxAuiPaneInfo docked = pane;
        if (!ProcessDockResult(docked, pane) || !docked.IsDocked())
            return;
        // Dragged on as a docked toolbar, as the toolkit does when a drag
        // docks one: its later moves may float it again.
        pane = docked;
        m_action = actionDragToolbarPane;
        m_actionWindow = pane.window;
        Update();
        return;
    }
}

void ToolbarDocking::checkSoon()
{
    if (checkPending_)
        return;
    checkPending_ = true;
    CallAfter([this] {
        checkPending_ = false;
        keepToolbarsReachable();
    });
}

wxWindow* ToolbarDocking::view() const
{
    for (std::size_t i = 0; i < m_panes.GetCount(); ++i)
        if (m_panes[i].IsShown() && m_panes[i].dock_direction == wxAUI_DOCK_CENTER)
            return m_panes[i].window;
    return nullptr;
}

int ToolbarDocking::lengthAlong(const wxAuiPaneInfo& pane, int direction)
{
    wxAuiPaneInfo measured = pane;
    measured.state &= ~wxAuiPaneInfo::actionPane;
    if (auto* toolbar = wxDynamicCast(pane.window, wxAuiToolBar))
        measured.best_size = toolbar->GetHintSize(direction);
    // The manager's own measure: the pane alone in a dock of that direction.
    wxAuiDockInfo dock;
    dock.dock_direction = direction;
    dock.fixed = true;
    dock.toolbar = true;
    dock.panes.Add(&measured);
    wxArrayInt positions, sizes;
    GetPanePositionsAndSizes(dock, positions, sizes);
    return sizes.IsEmpty() ? 0 : sizes[0];
}

int ToolbarDocking::sideLength(int direction) const
{
    // Toolbars lie on the outermost layer: the top and bottom rows run the
    // frame's whole width, the left and right ones the view's height
    // between them.
    if (!isVertical(direction))
        return m_frame->GetClientSize().x;
    wxWindow* centre = view();
    return centre ? centre->GetSize().y : m_frame->GetClientSize().y;
}

bool ToolbarDocking::placeDocked(wxAuiPaneInfo& placed, const wxAuiPaneInfo& target, bool sideChosen)
{
    const int direction = placed.dock_direction;
    const int length = lengthAlong(target, direction);
    const int available = sideLength(direction);
    if (length > available)
        return false;

    // Where along the side the drop wants it: the toolkit's own offset when
    // it hit a dock there, else under the pointer where the toolbar was
    // grabbed.
    int wanted = placed.dock_pos;
    if (sideChosen) {
        const wxPoint pointer = m_frame->ScreenToClient(wxGetMousePosition());
        int start = 0;
        if (wxWindow* centre = view(); centre && isVertical(direction))
            start = centre->GetPosition().y;
        const int along = isVertical(direction) ? pointer.y : pointer.x;
        const int grabbed = std::clamp(isVertical(direction) ? m_actionOffset.y : m_actionOffset.x, 0, length / 2);
        wanted = along - start - grabbed;
    }

    // The toolbars on that side and layer; the toolkit's row when it hit a
    // dock there. Its place in the row is the drop's: the toolkit pushes
    // the others aside while the drag goes on, and its end is checked.
    std::vector<DockedToolbar> docked;
    for (std::size_t i = 0; i < m_panes.GetCount(); ++i) {
        const wxAuiPaneInfo& pane = m_panes[i];
        if (isOtherDockedToolbar(pane, target) && pane.dock_direction == direction &&
            pane.dock_layer == placed.dock_layer)
            docked.push_back({static_cast<int>(i), pane.dock_row, pane.dock_pos, lengthAlong(pane, direction)});
    }
    const int row = rowForDrop(docked, sideChosen ? std::nullopt : std::optional<int>(placed.dock_row), length,
                               available);
    placed.Row(row).Position(std::clamp(wanted, 0, available - length));
    if (auto* toolbar = wxDynamicCast(target.window, wxAuiToolBar))
        placed.best_size = toolbar->GetHintSize(direction);
    return true;
}

bool ToolbarDocking::ProcessDockResult(wxAuiPaneInfo& target, const wxAuiPaneInfo& proposed)
{
    wxWindow* centre = view();
    if (!proposed.IsToolbar() || !centre)
        return wxAuiManager::ProcessDockResult(target, proposed);

    // The drop is judged by where the pointer is, not by where the toolkit
    // would have put it: beside the view or near its edge the toolbar docks
    // on that side, anywhere else it floats.
    wxAuiPaneInfo placed = proposed;
    const wxPoint pointer = wxGetMousePosition();
    const std::optional<DockSide> side =
        dockSideForDrop({pointer.x, pointer.y}, toScreenRect(centre->GetScreenRect()),
                        toScreenRect(m_frame->GetScreenRect()), sidesOf(target));
    if (side) {
        const int direction = directionOf(*side);
        // Over a dock of that side the toolkit's row and place stand.
        const bool sideChosen = !(proposed.IsDocked() && proposed.dock_direction == direction);
        if (sideChosen)
            placed.Dock().Direction(direction).Layer(kToolbarLayer);
        if (placeDocked(placed, target, sideChosen))
            return wxAuiManager::ProcessDockResult(target, placed);
        // The side is shorter than the toolbar: it floats whole instead.
    }
    if (!target.IsFloatable())
        return false;
    placed.Float();
    return wxAuiManager::ProcessDockResult(target, placed);
}

wxAuiFloatingFrame* ToolbarDocking::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane)
{
    if (!pane.IsToolbar())
        return wxAuiManager::CreateFloatingFrame(parent, pane);
    // The frame is made where the pane says, before any move could keep it
    // on the screen.
    wxAuiPaneInfo kept = pane;
    if (kept.floating_pos != wxDefaultPosition) {
        const wxSize size = kept.floating_size != wxDefaultSize ? kept.floating_size : kept.best_size;
        const ScreenRect onScreen =
            keepOnScreen({kept.floating_pos.x, kept.floating_pos.y, size.x, size.y}, workAreas());
        kept.floating_pos = wxPoint(onScreen.x, onScreen.y);
    }
    // Without a caption: the toolbar is moved by its gripper, and a caption
    // the window manager does not draw would leave an empty band above it.
    const long style =
        wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxCLIP_CHILDREN;
    return new OnScreenFloatingFrame(parent, this, kept, wxID_ANY, style);
}

bool ToolbarDocking::fitDockedToolbars()
{
    bool moved = false;
    for (int direction : kSides) {
        std::map<int, std::vector<DockedToolbar>> layers;
        for (std::size_t i = 0; i < m_panes.GetCount(); ++i) {
            wxAuiPaneInfo& pane = m_panes[i];
            if (pane.IsToolbar() && pane.IsShown() && pane.IsDocked() && pane.dock_direction == direction)
                layers[pane.dock_layer].push_back(
                    {static_cast<int>(i), pane.dock_row, pane.dock_pos, lengthAlong(pane, direction)});
        }
        const int available = sideLength(direction);
        if (available <= 0)
            continue;
        for (const auto& [layer, toolbars] : layers) {
            const SideLayout layout = fitToolbarRows(toolbars, available);
            for (const DockedToolbar& bar : layout.docked) {
                wxAuiPaneInfo& pane = m_panes[bar.id];
                wxSize best = pane.best_size;
                if (auto* toolbar = wxDynamicCast(pane.window, wxAuiToolBar))
                    best = toolbar->GetHintSize(direction);
                if (pane.dock_row != bar.row || pane.dock_pos != bar.position || pane.best_size != best) {
                    pane.Row(bar.row).Position(bar.position);
                    pane.best_size = best;
                    moved = true;
                }
            }
            for (int id : layout.floated) {
                wxAuiPaneInfo& pane = m_panes[id];
                if (!pane.IsFloatable())
                    continue;
                pane.Float().FloatingPosition(pane.window->GetScreenPosition());
                moved = true;
            }
        }
    }
    return moved;
}

void ToolbarDocking::keepFloatingOnScreen()
{
    const std::vector<ScreenRect> areas = workAreas();
    for (std::size_t i = 0; i < m_panes.GetCount(); ++i) {
        wxAuiPaneInfo& pane = m_panes[i];
        if (!pane.IsToolbar() || !pane.IsFloating() || !pane.frame || !pane.frame->IsShown())
            continue;
        const ScreenRect now = toScreenRect(pane.frame->GetRect());
        const ScreenRect kept = keepOnScreen(now, areas);
        if (!(kept == now))
            pane.frame->Move(kept.x, kept.y);
        pane.floating_pos = wxPoint(kept.x, kept.y);
    }
}

void ToolbarDocking::keepToolbarsReachable()
{
    if (!m_frame || dragging())
        return;
    keepFloatingOnScreen();
    // The rows are measured against the frame as it shows: not while it is
    // hidden or iconised, when its sizes say nothing of the screen.
    auto* frame = wxDynamicCast(m_frame, wxTopLevelWindow);
    if (!m_frame->IsShownOnScreen() || (frame && frame->IsIconized()))
        return;
    // A wrapped row makes the view shorter, which the side rows may feel:
    // a few passes settle it.
    for (int pass = 0; pass < 3 && fitDockedToolbars(); ++pass)
        Update();
}

}  // namespace gui
