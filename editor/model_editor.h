#pragma once
// The base of the 2D editors. An editor owns the views that show its part of
// the model, the user's guide-segment views, the current tool with its
// feedback view, and the canvas. The program hands it window events (mouse
// coordinates, y down); it turns them into snapped model points and passes
// them to the tool, handles the editing keys all editors share, draws its
// views, and keeps the selection across rebuilds of its view lists.
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "editor/editor_canvas.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "mediator2d/editor_view_set.h"
#include "view2d/framework/event_subject.h"
#include "view2d/framework/view.h"
#include "view2d/framework/view_host.h"

namespace model_editor {

class Tool;

// The views an editor operation acts on; they stay owned by the editor.
using ViewPointerList = std::list<View*>;

class ModelEditor : public IEventSubject, public ViewHost {
public:
    ModelEditor();
    ~ModelEditor() override;
    ModelEditor(const ModelEditor&) = delete;
    ModelEditor& operator=(const ModelEditor&) = delete;

    // ---- the virtual interface, in its fixed order
    // 0 plan, 1 wall, 2 roof, 4 slab, 5 basement, 6 report, 7 print.
    virtual int getKind() const = 0;
    virtual void render();
    // New client size in pixels; a size with a zero side is ignored.
    virtual void resize(int width, int height);
    virtual void onWindowPosChanged() {}
    virtual void onMouseMove(int x, int y, unsigned flags);
    virtual void onMouseHover(int x, int y, unsigned flags);
    virtual void onLButtonDblClk(int x, int y, unsigned flags);
    virtual void onLButtonDown(int x, int y, unsigned flags);
    virtual void onLButtonUp(int x, int y, unsigned flags);
    virtual void onRButtonDown(int x, int y, unsigned flags);
    virtual void onMButtonDown(int x, int y, unsigned flags);
    virtual void onMButtonUp(int x, int y, unsigned flags);
    // notches: the wheel delta divided by 120, positive forward.
    virtual void onMouseWheel(int x, int y, int notches, unsigned flags);
    virtual void onKeyDown(unsigned key, unsigned repeat, unsigned flags);
    virtual void onKeyUp(unsigned /*key*/, unsigned /*repeat*/, unsigned /*flags*/) {}
    // The common tools 1-9; editors handle their own ids and pass the rest on.
    virtual void setTool(unsigned id);
    // Attaches the views the concrete editor built, adds the guide-segment
    // views, refreshes the caption, empties the pick list and rebuilds the
    // snap candidates. Concrete editors first empty and rebuild their lists.
    virtual void update();
    virtual void deactivate() {}
    // update, zoomToExtents, setTool(2); concrete editors first set the
    // frame's menu and toolbar and their side panel.
    virtual void activate();
    virtual void refreshPanel() {}
    virtual void deleteSelection(ViewPointerList /*views*/) {}
    virtual void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) = 0;
    virtual void copySelection(ViewPointerList views, const math::geometry2D::Vector& offset) = 0;
    virtual void rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle) = 0;

    // ---- ViewHost
    void recordViewState(View& view) override;
    void restoreViewState(View& view) override;
    math::geometry2D::Point worldToScreen(const math::geometry2D::Point& p) const override;
    math::geometry2D::Point screenToWorld(const math::geometry2D::Point& p) const override;
    math::AlignRect getVisibleRect() const override;
    math::AlignRect getClientRect() const override;
    // -1 while the editor is being built or destroyed (its kind is not known
    // to the base then).
    int getEditorKind() const override { return constructed_ ? getKind() : -1; }

    // ---- data
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    EditorCanvas* getCanvas() const { return canvas_.get(); }
    ViewList& getViews() { return views_; }
    const ViewList& getViews() const { return views_; }
    ViewList& getSegmentViews() { return segmentViews_; }
    const ViewList& getSegmentViews() const { return segmentViews_; }
    // The annotations an editor's update fills; the base update turns them
    // into views after the segment list is renewed.
    EditorViewSet& getViewSet() { return viewSet_; }
    const EditorViewSet& getViewSet() const { return viewSet_; }
    // Refreshes the synchronised labels of the view set whose elements are
    // still in the house.
    void updateLabelSynchros();

    // ---- tools
    boost::shared_ptr<Tool> getTool() const { return tool_; }
    const boost::shared_ptr<View>& getToolView() const { return toolView_; }
    void setDefaultTool() { setTool(2); }
    // Puts the tool in the slot (null keeps the current one) and makes its
    // feedback view. The editors' setTool overrides end with it.
    void replaceTool(const boost::shared_ptr<Tool>& tool);
    // The first step of every setTool: both toolbars lose their checks.
    static void uncheckToolBars();
    // The tool's prompt in the status line's message pane, after the tool
    // is set and after every click, typed point or key it takes.
    // Unless evenUnchanged, only a prompt that changed is told again.
    void showPrompt(bool evenUnchanged = true);

    // ---- overlays and switches
    void showCursor(bool show);
    void showAnchor(bool show);
    void stopPanning();
    bool isGridShown() const;
    void showGrid();
    void hideGrid();
    bool isGridSnapOn() const;
    void setGridSnapOn();
    void setGridSnapOff();
    bool isGeometrySnapOn() const;
    // Sets the flag and rebuilds the snap candidates.
    void setGeometrySnapOn();
    // Clears the flag and drops the oblique segments and the candidates.
    void setGeometrySnapOff();
    double getGridStep() const;
    void setGridStep(double step);
    math::geometry2D::Vector getReferencePoint() const;
    // Reference point and grid origin to (0, 0), snap candidates rebuilt.
    void resetReferencePoint();
    // Reference point := the point rounded to whole units; the grid origin
    // follows. The anchor and the snap data are not touched.
    void setReferencePoint(const math::geometry2D::Point& point);
    void setBackgroundColor(double r, double g, double b, double a);

    // ---- navigation
    void panBy(double dx, double dy);
    // Scales the visible rectangle about the centre; a step that would make
    // the visible height fall below 1000 (zoom in) or exceed 50000 (zoom
    // out) is refused whole.
    void zoomAbout(const math::geometry2D::Point& centre, double factor);
    // Fits the element views and the guide segments into the window.
    void zoomToExtents();
    // The same fit without drawing (while the window changes size).
    void fitToExtents();
    // The view is still the program's fit: neither panned nor zoomed, and
    // the project unchanged since (an edit, undo included, ends it).
    bool isProgramFit() const;
    // The rectangle to fit so that the given one shows beside the editor's
    // side panel.
    math::AlignRect besideSidePanel(const math::AlignRect& rect) const;
    // A drawing just finished (its points) that reaches past the window,
    // under the side panel or under the caption brings the whole drawing
    // into view as fitDrawing does. Nothing moves while every point shows.
    // Call it after the update that shows the new drawing.
    void bringIntoView(const std::vector<math::geometry2D::Point>& points);

    // ---- keeping the drawing in view
    // What the views draw now, annotations (axis bubbles, dimension chains)
    // at their size on screen included; none when nothing is drawn.
    std::optional<math::Extent> drawingExtent() const;
    // The part of the window (GL window pixels, y up) the drawing has to
    // itself: beside the side panel and below the caption box, less the
    // margin on every side.
    math::AlignRect freeWindowRect(double margin = 0.0) const;
    // Whether the extent lies wholly within the free part of the window.
    bool showsWhole(const math::Extent& extent) const;
    // Zooms and pans so that the whole drawing, its annotations included,
    // fills the free part of the window with a margin.
    void fitDrawing();

    // ---- rendering and rebuilding
    // The views' geometry anew after a model change without a full update.
    void rebuildViews();

    // ---- selection
    // Picks at a model point; a click within 2 pixels of the last pick steps
    // to the next overlapping view.
    void selectAt(int x, int y, bool toggle);
    void selectInRect(const math::Extent& extent);
    void clearSelection();
    // The selected views: each view of the list, then its selected descendants.
    void getSelection(ViewList& out) const;
    // Selected or highlighted views of that kind, descendants included, of
    // both lists.
    void getSelectedViews(int kind, ViewList& out) const;
    // Every view of that kind of the view list, descendants included.
    void getViewsOfKind(int kind, ViewList& out) const;
    // The kind of the current pick; 29 when nothing is picked.
    int selectedViewKind() const;
    boost::shared_ptr<View> getFirstPicked() const;
    const ViewList& getPickList() const;
    // Deletes the selection, parts before the walls holding them, then update.
    void deleteSelected();
    void moveSelected(const math::geometry2D::Vector& offset);
    void copySelected(const math::geometry2D::Vector& offset);
    void rotateSelected(const math::geometry2D::Point& centre, double angle);
    // Empties the pick list and the state map, records the states of both
    // lists, then empties them. Concrete editors' update starts with it.
    void resetViews();

    // ---- snapping
    void rebuildSnapCandidates();
    // The snapped model point of a mouse point.
    math::geometry2D::Point snapMousePoint(int x, int y);

protected:
    std::string name_;

private:
    void dispatchToTool(void (Tool::*handler)(double, double, int), double x, double y, int flags);
    bool askTypedPoint(math::geometry2D::Point& point);
    void setPickList(const ViewList& hits, bool toggle, bool selectAll);
    void cyclePick();
    void recordViewStates(const ViewList& views);
    void collectSnapSegments(std::vector<Segment>& out) const;
    void addSegmentViews();
    void addAnnotationViews();
    // After an update: an edit that took the drawing out of the window's
    // free part, where all of it showed before, fits it in again. Views the
    // user moved so that the drawing did not show whole stay as they are.
    void keepDrawingInView();

    ViewList views_;
    ViewList segmentViews_;
    EditorViewSet viewSet_;
    boost::shared_ptr<Tool> tool_;
    boost::shared_ptr<View> toolView_;
    // The prompt this editor's tool last put in the status line.
    std::string shownPrompt_;
    std::unique_ptr<EditorCanvas> canvas_;
    // Views ask the editor's kind (getEditorKind), which the base cannot
    // tell while the concrete editor is being built or destroyed.
    bool constructed_ = false;
    // The project's edit count when the program last fitted the view.
    unsigned long fittedAtEdit_ = 0;
    // The project's edit count at the last update and what was drawn then:
    // the drawing the user saw before the next edit.
    unsigned long drawnAtEdit_ = 0;
    std::optional<math::Extent> drawn_;
};

}  // namespace model_editor
