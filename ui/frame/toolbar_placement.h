#pragma once
// Where a toolbar goes, without the toolkit: the side of the view a dropped
// toolbar docks on, its place in a row of docked toolbars so that all its
// buttons show, and a floating toolbar's window kept wholly on the screen.
// Whatever the toolkit proposes, a drag ends in a reachable toolbar.
#include <optional>
#include <vector>

namespace gui {

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// Screen pixels; x and y are the top-left corner.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(ScreenPoint p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool operator==(const ScreenRect& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

enum class DockSide { Top, Bottom, Left, Right };

// The sides a toolbar may dock on (the editor selector only on the left).
struct DockSides {
    bool top = true;
    bool bottom = true;
    bool left = true;
    bool right = true;

    bool allows(DockSide side) const;
};

// How far inside the view a dropped toolbar still docks on that edge: about
// one docked toolbar's thickness, so that the pointer need not hit the few
// pixels between the view and the frame.
constexpr int kDockBand = 40;

// The side a toolbar dropped at the pointer docks on. Beside the view
// within the frame's window (over the docked toolbars, the menu bar, the
// status bar) it docks on that side; the top and bottom rows run the frame's
// whole width, so a corner belongs to them. Inside the view within the band
// of an edge it docks on the nearest such edge. None where it floats: well
// inside the view, outside the frame, or on a side it may not dock on.
std::optional<DockSide> dockSideForDrop(ScreenPoint pointer, const ScreenRect& view, const ScreenRect& frame,
                                        DockSides allowed, int band = kDockBand);

// A toolbar docked on one side: its row (0 the outermost), its position
// along the row and its length with all its buttons.
struct DockedToolbar {
    int id = 0;
    int row = 0;
    int position = 0;
    int length = 0;

    bool operator==(const DockedToolbar& o) const
    {
        return id == o.id && row == o.row && position == o.position && length == o.length;
    }
};

// The row of a side a dropped toolbar joins among the toolbars docked there:
// the wanted row (the one nearest the view when none is wanted) while the
// toolbars in it leave room for its length; else a new row next to the view.
int rowForDrop(const std::vector<DockedToolbar>& docked, std::optional<int> wantedRow, int length, int available);

struct SideLayout {
    // Every toolbar that fits, rows numbered from 0 without gaps, each row
    // within the available length and its toolbars overlapping none.
    std::vector<DockedToolbar> docked;
    // Toolbars longer than the side itself: they can only float.
    std::vector<int> floated;
};

// The toolbars of one side laid out so that each shows all its buttons.
// Within a row each keeps its position where it can and is pushed along as
// little as the others and the row's end need; a row too long for the side
// wraps: the toolbars that no longer fit move to a row of their own next to
// it, nearer the view.
SideLayout fitToolbarRows(std::vector<DockedToolbar> toolbars, int available);

// The window moved as little as needed to lie wholly within a work area of
// the screen: the one it overlaps most, or the nearest when it overlaps
// none. A window larger than the area keeps its top-left corner (where a
// toolbar's gripper is) inside. Without work areas it stays where it is.
ScreenRect keepOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& workAreas);

}  // namespace gui
