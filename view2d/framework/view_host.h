#pragma once
// What a view asks of the editor it is attached to. The editors implement it
// (and keep a ViewStateMemory); tests fake it. Views reach the editor layer
// through nothing else.
//
// Views that draw in window pixels (annotations, overlays, tool feedback)
// convert with the host's mapping; the defaults are those of an editor
// without a window (identity mapping, empty rectangles), so a host that only
// keeps view states need not override them.
#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"

namespace model_editor {

class View;

class ViewHost {
public:
    virtual ~ViewHost() = default;
    // Records the view's highlighted, hidden and selected flags under its
    // state key and kind; a record already present for them stays unchanged.
    virtual void recordViewState(View& view) = 0;
    // Gives the view back what was recorded for its key and kind: hidden,
    // highlighted and selected where recorded set; flags recorded clear are
    // left as they are.
    virtual void restoreViewState(View& view) = 0;

    // The GL window point (pixels, y up from the bottom-left) of a model point.
    virtual math::geometry2D::Point worldToScreen(const math::geometry2D::Point& p) const { return p; }
    // Its inverse: the model point under a GL window point (y up).
    virtual math::geometry2D::Point screenToWorld(const math::geometry2D::Point& p) const { return p; }
    // The model rectangle the window shows.
    virtual math::AlignRect getVisibleRect() const { return math::AlignRect(); }
    // (0, 0)-(window width, window height), in pixels.
    virtual math::AlignRect getClientRect() const { return math::AlignRect(); }
    // The kind code of the active editor (0 plan, 1 wall, ...); -1 for none.
    virtual int getEditorKind() const { return -1; }
    // The wall editor: the model start and end of the building axis it shows.
    // False when the host shows no axis.
    virtual bool getShownAxis(math::geometry3D::Point& start, math::geometry3D::Point& end) const
    {
        (void)start;
        (void)end;
        return false;
    }
};

}  // namespace model_editor
