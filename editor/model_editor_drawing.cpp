// Navigation, drawing and rebuilding of the editor base.
#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/gl_surface.h"
#include "editor/model_editor.h"
#include "editor/side_panel.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "view2d/framework/batched_drawing.h"
#include "view2d/framework/frame_backdrop.h"
#include "view2d/framework/gl_api.h"

namespace model_editor {

using math::geometry2D::Point;

namespace {

// Extents narrower than this count as zero in a fit.
constexpr double kFlatExtent = 0.00001;
// The zoom keeps the visible height between these.
constexpr double kMinVisibleHeight = 1000.0;
constexpr double kMaxVisibleHeight = 50000.0;

void renderIfShown(const boost::shared_ptr<View>& view, ViewHost* host)
{
    if (!view || view->isHidden())
        return;
    view->attachEditor(host);
    view->render();
}

}  // namespace

void ModelEditor::panBy(double dx, double dy)
{
    const math::AlignRect world = canvas_->getVisibleRect();
    canvas_->setWorldRectXYWH(world.left - dx, world.bottom - dy, world.width(), world.height());
    if (toolView_)
        toolView_->updateGeometry();
}

void ModelEditor::zoomAbout(const Point& centre, double factor)
{
    const math::AlignRect world = canvas_->getVisibleRect();
    const auto scaled = [&centre, factor](double x, double y) {
        return Point((x - centre.x) * factor + centre.x, (y - centre.y) * factor + centre.y);
    };
    const math::AlignRect r(scaled(world.left, world.bottom), scaled(world.right, world.top));
    if ((factor < 1.0 && r.height() < kMinVisibleHeight) || (factor > 1.0 && r.height() > kMaxVisibleHeight))
        return;
    // A factor of exactly 1 changes nothing; NaN never passes the tests above
    // but must not reach the mapping either.
    if (!(r.height() > 0.0) || !(r.width() > 0.0))
        return;
    canvas_->setWorldRectXYWH(r.left, r.bottom, r.width(), r.height());
    if (toolView_)
        toolView_->updateGeometry();
}

math::AlignRect ModelEditor::besideSidePanel(const math::AlignRect& rect) const
{
    // The panel floats over the window's right side: the fit takes the part
    // of the window beside it, by widening the rectangle on the right by the
    // share of the window the panel covers.
    const double window = canvas_->getWindowWidth();
    const double covered = sidePanel(getEditorKind()).coveredWidth();
    if (!(covered > 0.0) || !(window > 2.0 * covered))
        return rect;
    const double extra = rect.width() * covered / (window - covered);
    return math::AlignRect(rect.left, rect.bottom, rect.right + extra, rect.top);
}

void ModelEditor::zoomToExtents()
{
    fitToExtents();
    render();
}

bool ModelEditor::isProgramFit() const
{
    return canvas_->fittedByProgram && logic_model::ProjectSingleton::Instance().editCount() == fittedAtEdit_;
}

void ModelEditor::fitToExtents()
{
    fittedAtEdit_ = logic_model::ProjectSingleton::Instance().editCount();
    std::vector<math::Extent> extents;
    for (const auto& view : views_)
        extents.push_back(view->getExtent());
    const math::Extent e1 = math::Extent::unionOf(extents);
    const double w1 = e1.width();
    const double h1 = e1.height();
    if (std::fabs(w1) < kFlatExtent && std::fabs(h1) < kFlatExtent) {
        canvas_->zoomToFit(besideSidePanel(math::AlignRect(-500.0, 0.0, 12000.0, 7000.0)));
        return;
    }
    canvas_->zoomToFit(e1);
    for (const auto& view : segmentViews_) {
        view->attachEditor(this);
        extents.push_back(view->getExtent());
    }
    const math::Extent e2 = math::Extent::unionOf(extents);
    canvas_->zoomToFit(e2);

    // The guide segments grow the fit proportionally; an axis on which the
    // elements have no size (a single horizontal or vertical line) keeps the
    // plain fit, as there is nothing to scale by.
    const double w2 = e2.width();
    const double h2 = e2.height();
    double left = e2.left;
    double right = e2.right;
    double bottom = e2.bottom;
    double top = e2.top;
    if (std::fabs(w1) >= kFlatExtent) {
        left = e2.left + w2 * (e2.left - e1.left) / w1;
        right = e2.right + w2 * (e2.right - e1.right) / w1;
    }
    if (std::fabs(h1) >= kFlatExtent) {
        bottom = e2.bottom - h2 * (e2.top - e1.top) / h1;
        top = e2.top - h2 * (e2.bottom - e1.bottom) / h1;
    }
    canvas_->zoomToFit(besideSidePanel(math::AlignRect(left, bottom, right, top)));
}

void ModelEditor::render()
{
    if (!glSurface().beginFrame())
        return;
    const auto& c = canvas_->backgroundColor;
    const float background[4] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                                 static_cast<float>(c[3])};
    canvas_->applyScreenProjection();
    View2D::PrimitiveList grid;
    if (canvas_->showGrid && canvas_->gridView) {
        canvas_->gridView->attachEditor(this);
        canvas_->gridView->getPrimitives(grid);
    }
    // Most frames start as the one before: the backdrop is copied back then.
    View2D::drawFrameBackdrop(background, grid);

    // The element views are most of a frame: their lines and fills go out
    // in a few batches, each under the projection it was gathered in.
    canvas_->applyWorldProjection();
    {
        View2D::BatchedDrawing batch;
        for (const auto& view : views_)
            renderIfShown(view, this);
    }

    canvas_->applyScreenProjection();
    {
        View2D::BatchedDrawing batch;
        for (const auto& view : segmentViews_)
            renderIfShown(view, this);
    }

    renderIfShown(toolView_, this);
    renderIfShown(canvas_->anchorView, this);
    // The caption box follows the anchor's visibility.
    if (!canvas_->anchorView || !canvas_->anchorView->isHidden()) {
        if (canvas_->captionView) {
            canvas_->captionView->attachEditor(this);
            canvas_->captionView->render();
        }
    }

    canvas_->applyWorldProjection();
    if (canvas_->snapLineView) {
        canvas_->snapLineView->attachEditor(this);
        canvas_->snapLineView->render();
    }

    canvas_->applyScreenProjection();
    renderIfShown(canvas_->cursorView, this);

    glFlush();
    glSurface().swapBuffers();
}

void ModelEditor::addSegmentViews()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    if (!mediator || !mediator->annotations)
        return;
    for (const auto& view : mediator->annotations->makeSegmentViews()) {
        segmentViews_.push_back(view);
        view->attachEditor(this);
        // Whether a segment shows (and snaps) depends on the editor it is in.
        view->updateGeometry();
    }
}

void ModelEditor::update()
{
    for (const auto& view : views_)
        view->attachEditor(this);
    segmentViews_.clear();
    addAnnotationViews();
    addSegmentViews();
    if (canvas_->captionView) {
        canvas_->captionView->attachEditor(this);
        canvas_->captionView->updateGeometry();
    }
    for (const auto& view : canvas_->pickList())
        view->clearHighlighted();
    canvas_->pickList().clear();
    if (canvas_->snapToGeometry)
        rebuildSnapCandidates();
    if (constructed_)
        keepDrawingInView();
}

void ModelEditor::addAnnotationViews()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    if (!mediator || !mediator->annotations)
        return;
    ViewList annotations;
    mediator->annotations->makeViews(viewSet_, annotations);
    for (const auto& view : annotations) {
        view->attachEditor(this);
        view->updateGeometry();
    }
    segmentViews_.splice(segmentViews_.end(), annotations);
}

void ModelEditor::updateLabelSynchros()
{
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->annotations->updateLabelSynchros(viewSet_);
}

void ModelEditor::rebuildViews()
{
    updateLabelSynchros();
    for (const auto& view : views_)
        view->updateGeometry();
    for (const auto& view : segmentViews_)
        view->updateGeometry();
    for (const boost::shared_ptr<View>& view : {toolView_, canvas_->anchorView, canvas_->gridView, canvas_->cursorView})
        if (view)
            view->updateGeometry();
    if (canvas_->captionView) {
        canvas_->captionView->attachEditor(this);
        canvas_->captionView->updateGeometry();
    }
    if (canvas_->snapToGeometry)
        rebuildSnapCandidates();
}

void ModelEditor::collectSnapSegments(std::vector<Segment>& out) const
{
    for (const auto& view : views_)
        view->getSegments(out);
    for (const auto& view : segmentViews_)
        view->getSegments(out);
    if (canvas_->anchorView)
        canvas_->anchorView->getSegments(out);
}

void ModelEditor::rebuildSnapCandidates()
{
    std::vector<Segment> segments;
    collectSnapSegments(segments);
    canvas_->snapData().rebuild(segments);
}

}  // namespace model_editor
