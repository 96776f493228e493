// Construction, data and switches of the editor base.
#include "editor/model_editor.h"

#include <boost/make_shared.hpp>

#include "editor/tools/tool.h"
#include "geometry/values/numeric.h"

#include "editor/overlays/cursor_view.h"
#include "editor/overlays/grid_view.h"
#include "editor/overlays/label_editor_view.h"
#include "view2d/annotations/anchor_view.h"
#include "view2d/annotations/snap_line.h"

namespace model_editor {

using math::geometry2D::Point;

ModelEditor::ModelEditor() : canvas_(new EditorCanvas(this))
{
    ModelEditor::setTool(2);
    canvas_->showGrid = true;
    canvas_->snapToGrid = false;
    canvas_->snapToGeometry = true;
    canvas_->gridParams().setStep(100.0);
    canvas_->panning = false;
    setBackgroundColor(1.0, 1.0, 1.0, 1.0);
    canvas_->gridView = boost::make_shared<View2D::GridView>(&canvas_->gridParams());
    canvas_->anchorView = boost::make_shared<View2D::AnchorView>(&canvas_->referencePoint());
    canvas_->snapLineView = boost::make_shared<View2D::SnapLine>(&canvas_->activeGuidePoints());
    canvas_->captionView = boost::make_shared<View2D::LabelEditorView>(&canvas_->captionKey());
    canvas_->cursorView = boost::make_shared<View2D::CursorView>(&canvas_->cursorPoint());
    for (View* overlay : {canvas_->gridView.get(), canvas_->anchorView.get(), canvas_->snapLineView.get(),
                          canvas_->captionView.get(), canvas_->cursorView.get()})
        if (overlay)
            overlay->attachEditor(this);
    ModelEditor::update();
    constructed_ = true;
}

ModelEditor::~ModelEditor()
{
    constructed_ = false;
    // No states are worth recording any more: the views just let go.
    canvas_->pickList().clear();
    canvas_->clearViewStates();
    views_.clear();
    segmentViews_.clear();
    canvas_.reset();
    toolView_.reset();
    tool_.reset();
}

void ModelEditor::recordViewState(View& view) { canvas_->recordViewState(view); }

void ModelEditor::restoreViewState(View& view) { canvas_->restoreViewState(view); }

Point ModelEditor::worldToScreen(const Point& p) const { return canvas_->worldToScreen(p); }

// The canvas takes mouse points, whose y runs down from the window's top.
Point ModelEditor::screenToWorld(const Point& p) const
{
    return canvas_->screenToWorld(p.x, canvas_->getWindowHeight() - p.y);
}

math::AlignRect ModelEditor::getVisibleRect() const { return canvas_->getVisibleRect(); }

math::AlignRect ModelEditor::getClientRect() const { return canvas_->getClientRect(); }

void ModelEditor::resize(int width, int height)
{
    const bool changed = width > 0 && height > 0 &&
                         (!canvas_->isSizeKnown() || canvas_->getWindowWidth() != width ||
                          canvas_->getWindowHeight() != height);
    canvas_->resize(width, height);
    // The window manager maximises the window after the program has fitted
    // the project opened at start-up: a view the user has neither moved nor
    // edited since stays fitted to the window's new size (the paint that
    // follows draws it). Once the user has worked in it, a docked toolbar or
    // the status bar must not rescale the plan: the pixel size stays.
    if (changed && isProgramFit())
        fitToExtents();
    // The caption box hangs from the window's top-left corner, which moves
    // with the window's height.
    if (canvas_->captionView) {
        canvas_->captionView->attachEditor(this);
        canvas_->captionView->updateGeometry();
    }
}

void ModelEditor::activate()
{
    update();
    zoomToExtents();
    setTool(2);
}

void ModelEditor::replaceTool(const boost::shared_ptr<Tool>& tool)
{
    if (tool)
        tool_ = tool;
    toolView_ = tool_ ? tool_->createView() : boost::shared_ptr<View>();
    if (toolView_)
        toolView_->attachEditor(this);
    showPrompt();
}

namespace {

void setShown(const boost::shared_ptr<View>& view, bool show)
{
    if (!view)
        return;
    if (show)
        view->show();
    else
        view->hide();
}

}  // namespace

void ModelEditor::showCursor(bool show) { setShown(canvas_->cursorView, show); }

void ModelEditor::showAnchor(bool show) { setShown(canvas_->anchorView, show); }

void ModelEditor::stopPanning() { canvas_->panning = false; }

bool ModelEditor::isGridShown() const { return canvas_->showGrid; }

void ModelEditor::showGrid() { canvas_->showGrid = true; }

void ModelEditor::hideGrid() { canvas_->showGrid = false; }

bool ModelEditor::isGridSnapOn() const { return canvas_->snapToGrid; }

void ModelEditor::setGridSnapOn() { canvas_->snapToGrid = true; }

void ModelEditor::setGridSnapOff() { canvas_->snapToGrid = false; }

bool ModelEditor::isGeometrySnapOn() const { return canvas_->snapToGeometry; }

void ModelEditor::setGeometrySnapOn()
{
    canvas_->snapToGeometry = true;
    rebuildSnapCandidates();
}

void ModelEditor::setGeometrySnapOff()
{
    canvas_->snapToGeometry = false;
    canvas_->snapData().clearGeometry();
}

double ModelEditor::getGridStep() const { return canvas_->gridParams().getStep(); }

void ModelEditor::setGridStep(double step) { canvas_->gridParams().setStep(step); }

math::geometry2D::Vector ModelEditor::getReferencePoint() const { return canvas_->referencePoint(); }

void ModelEditor::resetReferencePoint()
{
    canvas_->referencePoint().set(0.0, 0.0);
    canvas_->gridParams().setOrigin(math::geometry3D::Point(0.0, 0.0, 0.0));
    rebuildSnapCandidates();
}

void ModelEditor::setReferencePoint(const Point& point)
{
    const double x = math::round(point.x, 0);
    const double y = math::round(point.y, 0);
    canvas_->referencePoint().set(x, y);
    canvas_->gridParams().setOrigin(math::geometry3D::Point(x, y, 0.0));
}

void ModelEditor::setBackgroundColor(double r, double g, double b, double a)
{
    canvas_->backgroundColor = {{r, g, b, a}};
}

}  // namespace model_editor
