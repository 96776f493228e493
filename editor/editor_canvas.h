#pragma once
// An editor's window onto the model: the model-to-window mapping with the
// visible rectangle, and the editor's overlay state (reference point, cursor
// point, overlay views, snap switches and snap data, pick list, view states,
// panning, background colour). Owned by its editor.
//
// Three coordinate systems meet here: model coordinates (x right, y up),
// mouse coordinates (pixels, y down from the top of the client area) and GL
// window coordinates (pixels, y up from the bottom).
#include <array>
#include <map>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "editor/grid_params.h"
#include "editor/snap_data.h"
#include "editor/viewport_mapping.h"
#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "geometry/values/vector3d.h"
#include "view2d/framework/view.h"

namespace model_editor {

class ModelEditor;

// What an editor remembers of a view across a rebuild.
struct ViewState {
    bool highlighted = false;
    bool hidden = false;
    bool selected = false;
};

class EditorCanvas {
public:
    explicit EditorCanvas(ModelEditor* editor = nullptr);
    EditorCanvas(const EditorCanvas&) = delete;
    EditorCanvas& operator=(const EditorCanvas&) = delete;

    ModelEditor* getEditor() const { return editor_; }
    void setEditor(ModelEditor* editor) { editor_ = editor; }

    // ---- coordinates (none of these changes the mapping)
    // Model point of a mouse point (y down; flipped with the window height).
    math::geometry2D::Point screenToWorld(double x, double y) const;
    // GL window point (y up) of a model point.
    math::geometry2D::Point worldToScreen(const math::geometry2D::Point& p) const;
    // GL window point of a mouse point: (x, window height - y).
    math::geometry2D::Point mouseToScreen(double x, double y) const;
    // The visible model rectangle.
    math::AlignRect getVisibleRect() const;
    // The screen rectangle of the mapping (pixels).
    math::AlignRect getWindowRect() const;
    // (0, 0)-(window width, window height).
    math::AlignRect getClientRect() const;
    double getWindowWidth() const { return mapping_.windowWidth(); }
    double getWindowHeight() const { return mapping_.windowHeight(); }
    bool isSizeKnown() const { return sizeKnown_; }
    const ViewportMapping& getMapping() const { return mapping_; }

    // ---- changing the mapping
    // Back to the constructed state: world (0,0)-(1,1), no window, size unknown.
    void reset();
    void setWorldRectXYWH(double x, double y, double w, double h);
    void setScreenRectXYWH(double x, double y, double w, double h);
    // Stores the window size and makes the screen rectangle (0,0)-(w,h).
    void setWindowSize(double width, double height);
    // A new client size: the model size of a pixel and the bottom-left model
    // corner stay. A size with a zero side is ignored (the last mapping stays).
    void resize(double width, double height);
    // Shows the rectangle at equal scales with a margin of 200 model units
    // above and below and 200 * aspect left and right. The view counts as
    // fitted by the program from then on (see fittedByProgram).
    void zoomToFit(const math::AlignRect& rect);

    // ---- GL projections (render)
    // Orthographic over the visible rectangle; the text manager in model units.
    void applyWorldProjection() const;
    // Orthographic over the window pixels; the text manager in pixels.
    void applyScreenProjection() const;

    // ---- overlay state
    math::geometry2D::Vector& referencePoint() { return referencePoint_; }
    const math::geometry2D::Vector& referencePoint() const { return referencePoint_; }
    math::geometry2D::Point& cursorPoint() { return cursorPoint_; }
    const math::geometry2D::Point& cursorPoint() const { return cursorPoint_; }
    GridParams& gridParams() { return gridParams_; }
    const GridParams& gridParams() const { return gridParams_; }
    math::geometry3D::Vector& captionKey() { return captionKey_; }
    // The guide lines through the last snapped point, two points per line.
    std::vector<math::geometry2D::Point>& activeGuidePoints() { return activeGuidePoints_; }
    const std::vector<math::geometry2D::Point>& activeGuidePoints() const { return activeGuidePoints_; }

    bool showGrid = true;
    bool snapToGrid = false;
    bool snapToGeometry = true;
    bool panning = false;
    // The visible rectangle is still the program's last fit: the user has not
    // panned or zoomed since (any rectangle set otherwise clears it, a resize
    // keeps it). Its editor fits such a view again when the window changes
    // size, as long as the project has not changed either (see
    // ModelEditor::isProgramFit).
    bool fittedByProgram = false;
    math::geometry3D::Point panStart;
    // Where the last selection click was, in GL window pixels.
    math::geometry3D::Point lastPickPoint;
    std::array<double, 4> backgroundColor{{0.0, 0.0, 0.0, 1.0}};

    // Overlay views, made by the editor; any may be empty.
    boost::shared_ptr<View> anchorView;
    boost::shared_ptr<View> cursorView;
    boost::shared_ptr<View> captionView;
    boost::shared_ptr<View> snapLineView;
    boost::shared_ptr<View> gridView;

    // ---- picking and view states
    // Views picked by the last selection click; the first is the current pick.
    ViewList& pickList() { return pickList_; }
    const ViewList& pickList() const { return pickList_; }
    // Keeps a record already present for the view's key and kind.
    void recordViewState(const View& view);
    // Sets highlighted and selected where recorded; never clears a flag and
    // never hides (a rebuilt view starts visible).
    void restoreViewState(View& view) const;
    void clearViewStates() { viewStates_.clear(); }
    std::size_t viewStateCount() const { return viewStates_.size(); }

    // ---- snapping
    SnapData& snapData() { return snapData_; }
    const SnapData& snapData() const { return snapData_; }
    // The snapped model point for the model point p under the GL window point
    // w; replaces the active guide lines.
    math::geometry2D::Point snapPoint(const math::geometry2D::Point& w, const math::geometry2D::Point& p);
    // The stored guide line through the point (see SnapData).
    bool findGuideLineThrough(const math::geometry2D::Point& p, math::geometry2D::Point& a,
                              math::geometry2D::Point& b) const;

private:
    ViewportMapping mapping_;
    bool sizeKnown_ = false;
    ModelEditor* editor_;
    math::geometry2D::Vector referencePoint_;
    math::geometry2D::Point cursorPoint_;
    GridParams gridParams_;
    math::geometry3D::Vector captionKey_;
    std::vector<math::geometry2D::Point> activeGuidePoints_;
    ViewList pickList_;
    std::map<model_editor::View::StateKey, ViewState> viewStates_;
    SnapData snapData_;
};

}  // namespace model_editor
