/*
 * Gathers, stage by stage, where trusses are to stand on a roof, and then has them placed. Each
 * tool's buildStages() chooses its stages; a stage collects clicked points, or turns the editor's
 * selection into surface or edge numbers in accept(). createView() gives the tool one picture per
 * stage, drawn from that stage's data. At the end finish() checks the stored numbers against the
 * current roof, asks for the spacing where it is needed and calls fill(), in which the three tools
 * differ.
 */
#include "editor/editors/roof/fill_truss_tools.h"

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "editor/editor_dialogs.h"
#include "editor/editors/roof/roof_edits.h"
#include "editor/editors/roof_editor.h"
#include "editor/feedback/feedback_style.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/roof/roof.h"
#include "view2d/annotations/window_mapping.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/roof_surface_view.h"
#include "view2d/framework/composite_view.h"
#include "view2d/framework/polygon_2d.h"

namespace model_editor {

namespace {

using math::geometry2D::Point;

const View2D::Color kChosen(0.1, 0.1, 0.6, 1.0);

// Takes window pixels, so the mark keeps its size at any zoom. For s = (100, 50) the strokes run
// from (95, 45) to (105, 55) and from (105, 45) to (95, 55).
void cross(const Point& s, View2D::PrimitiveList& out)
{
    auto a = View2D::makeLine(Point(s.x - 5, s.y - 5), Point(s.x + 5, s.y + 5), View2D::Color(1, 0, 0, 1));
    auto b = View2D::makeLine(Point(s.x + 5, s.y - 5), Point(s.x - 5, s.y + 5), View2D::Color(1, 0, 0, 1));
    a->setLineWidth(2.0);
    b->setLineWidth(2.0);
    out.push_back(a);
    out.push_back(b);
}

// Null without a house or without an active roof; the views below test for it before they read any
// geometry.
logic_model::Roof* activeRoof()
{
    logic_model::House* house = logic_model::currentHouse();
    return house ? house->getActiveRoof() : nullptr;
}

// A stage's picture, drawn in window pixels and never picked.
class StageView : public View {
public:
    // The stage's address serves as the view's key and model element. The view does not own the
    // stage, so the stage must outlive it.
    explicit StageView(const void* stage) : stage_(stage) { setKey(stage); }
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override {}
    const void* getModelElement() const override { return stage_; }

private:
    const void* stage_;
};

class SurfacesView : public StageView {
public:
    explicit SurfacesView(const FillTrussToolStage::Surfaces* stage) : StageView(stage), stage_(stage) {}
    // The outlines are taken in window pixels after each rebuild, not per draw.
    void updateGeometry() override
    {
        // Cleared before the early return, so that no old outline stays on screen when there is no
        // roof to show.
        outlines_.clear();
        const logic_model::Roof* roof = activeRoof();
        if (!roof || !getEditor())
            return;
        for (int s : stage_->getSurfaces()) {
            // The stage keeps plain numbers, and the roof may have changed since they were taken.
            // With 4 surfaces the valid numbers are 0 to 3, and a stored 4 is skipped.
            if (s < 0 || s >= static_cast<int>(roof->getSurfaceCount()))
                continue;
            std::vector<math::geometry3D::Point> world;
            roof->getSurfaceWorldOutline(s, world);
            std::vector<Point> plan;
            // Two steps: the world outline is projected to the plan, then each plan point is
            // mapped to window pixels in place.
            View2D::Logic2DMediatorImpl::toPlanPoints(world.begin(), world.end(), plan);
            for (Point& p : plan)
                p = View2D::toWindow(*this, p);
            outlines_.push_back(plan);
        }
    }
    void getPrimitives(View2D::PrimitiveList& out) const override
    {
        for (const auto& outline : outlines_) {
            // The outline colour is fully transparent and the fill has an alpha of 0.2, so the
            // roof drawing stays visible through the marked surface.
            auto polygon = boost::make_shared<View2D::Polygon2D>(View2D::Color(0, 0, 0, 0), true, 1.0, 0xFFFF);
            polygon->setFillColor(View2D::Color(0.1, 0.1, 0.6, 0.2));
            for (const Point& p : outline)
                polygon->addPoint(p);
            // Must follow the last addPoint(), since the triangles are made from the points added
            // so far.
            polygon->triangulate(true);
            out.push_back(polygon);
        }
    }

private:
    const FillTrussToolStage::Surfaces* stage_;
    std::vector<std::vector<Point>> outlines_;
};

class EdgeView : public StageView {
public:
    explicit EdgeView(const FillTrussToolStage::Edge* stage) : StageView(stage), stage_(stage) {}
    void updateGeometry() override
    {
        const logic_model::Roof* roof = activeRoof();
        const int e = stage_->getEdge();
        // The test for e < 0 also covers -1, the number of a stage that has no edge yet.
        if (!roof || e < 0 || e >= roof->getEdgeCount() || !getEditor())
            return;
        const logic_model::RoofEdge& edge = roof->getEdge(e);
        // Both ends are stored in window pixels, so the line keeps its place until the next
        // updateGeometry().
        a_ = View2D::toWindow(*this, View2D::Logic2DMediatorImpl::toPlanPoint(roof->getWorldPoint(edge.getFirstIndex())));
        b_ = View2D::toWindow(*this, View2D::Logic2DMediatorImpl::toPlanPoint(roof->getWorldPoint(edge.getSecondIndex())));
    }
    void getPrimitives(View2D::PrimitiveList& out) const override
    {
        if (stage_->getEdge() == -1)
            return;
        auto line = View2D::makeLine(a_, b_, kChosen);
        line->setLineWidth(5.0);
        out.push_back(line);
    }

private:
    const FillTrussToolStage::Edge* stage_;
    Point a_, b_;
};

class PointView : public StageView {
public:
    explicit PointView(const FillTrussToolStage::Point* stage) : StageView(stage), stage_(stage) {}
    // Also while the point is still the origin.
    void getPrimitives(View2D::PrimitiveList& out) const override
    {
        // Mapped at each draw, not in updateGeometry() as for surfaces and edges, so the cross
        // follows the current window mapping by itself.
        if (getEditor())
            cross(View2D::toWindow(*this, stage_->getPoint()), out);
    }

private:
    const FillTrussToolStage::Point* stage_;
};

class PointsView : public StageView {
public:
    explicit PointsView(const FillTrussToolStage::Points* stage) : StageView(stage), stage_(stage) {}
    void getPrimitives(View2D::PrimitiveList& out) const override
    {
        if (!getEditor())
            return;
        for (const Point& p : stage_->getPoints())
            cross(View2D::toWindow(*this, p), out);
    }

private:
    const FillTrussToolStage::Points* stage_;
};

// The tool's view: one child per stage.
class FillTrussToolView : public CompositeView {
public:
    explicit FillTrussToolView(const void* tool) : tool_(tool) { setKey(tool); }
    // Nothing to rebuild: FillTrussTool::createView() adds the children itself.
    void refreshTree() override {}
    void getPrimitives(View2D::PrimitiveList&) const override {}
    // The pictures lie over the roof being picked from, so the tool's view must never answer a
    // hit.
    bool hitTest(const Point&) const override { return false; }
    math::Extent getExtent() const override { return math::Extent(); }
    const void* getModelElement() const override { return tool_; }
    using CompositeView::addChild;

private:
    const void* tool_;
};

// True for an empty selection too, with a count of 0, so callers must test the count as well. The
// count is written before the kinds are compared and is therefore valid even when the result is
// false.
bool allOfKind(const ModelEditor& editor, int kind, std::size_t* count)
{
    ViewList selection;
    editor.getSelection(selection);
    *count = selection.size();
    for (const auto& view : selection)
        if (view->getKind() != kind)
            return false;
    return true;
}

}  // namespace

namespace FillTrussToolStage {

// Clearing the selection keeps one stage's choice out of the next: surfaces still selected would
// fail the edge stage's test for a single edge.
void Base::enter()
{
    reset();
    editor_.clearSelection();
    refresh();
}

void Base::refresh()
{
    // The rebuild comes first, because the surface and edge pictures take their geometry from the
    // stage only then.
    editor_.rebuildViews();
    editor_.render();
}

// The model point truncated toward zero, as a toggling pick.
void Selecting::onLButtonDown(double x, double y, int)
{
    // For example, 12.7 becomes 12 and -12.7 becomes -12.
    getEditor().selectAt(static_cast<int>(x), static_cast<int>(y), true);
    refresh();
}

void Selecting::onRButtonDown(double, double, int)
{
    // With nothing selected, the surface and edge stages both count as incomplete again.
    getEditor().clearSelection();
    refresh();
}

// One surface is enough, but a single selected view of another kind makes the stage incomplete.
bool Surfaces::isComplete() const
{
    std::size_t count = 0;
    return allOfKind(getEditor(), kRoofSurfaceKind, &count) && count > 0;
}

// Appends to the list, so a stage that is entered again relies on the reset() in enter() to avoid
// holding the same surface twice.
void Surfaces::accept()
{
    ViewList selection;
    getEditor().getSelection(selection);
    for (const auto& view : selection)
        if (const auto* surface = dynamic_cast<const View2D::RoofSurffaceView*>(view.get()))
            surfaces_.push_back(surface->getSurface());
}

boost::shared_ptr<View> Surfaces::createView() { return boost::make_shared<SurfacesView>(this); }

bool Edge::isComplete() const
{
    std::size_t count = 0;
    return allOfKind(getEditor(), kRoofEdgeKind, &count) && count == 1;
}

// Keeps one number only. With several edges selected the last would win, which is why isComplete()
// insists on exactly one.
void Edge::accept()
{
    ViewList selection;
    getEditor().getSelection(selection);
    for (const auto& view : selection)
        if (const auto* edge = dynamic_cast<const View2D::RoofEdgeView*>(view.get()))
            edge_ = edge->getEdge();
}

boost::shared_ptr<View> Edge::createView() { return boost::make_shared<EdgeView>(this); }

// Each click replaces the point before it, and the coordinates are kept unrounded, unlike those of
// a selection click.
void Point::onLButtonDown(double x, double y, int)
{
    point_.set(x, y);
    refresh();
}

void Point::onRButtonDown(double, double, int)
{
    reset();
    refresh();
}

boost::shared_ptr<View> Point::createView() { return boost::make_shared<PointView>(this); }

// Points add up in click order, and a repeated click on the same spot is stored again. Their
// number matters later: exactly one point makes finish() skip the spacing dialog.
void Points::onLButtonDown(double x, double y, int)
{
    points_.emplace_back(x, y);
    refresh();
}

void Points::onRButtonDown(double, double, int)
{
    reset();
    refresh();
}

boost::shared_ptr<View> Points::createView() { return boost::make_shared<PointsView>(this); }

}  // namespace FillTrussToolStage

// ---- the tools

FillTrussTool::FillTrussTool(RoofEditor& editor) : MultiStageTool(editor), roofEditor_(editor) {}

// The edge stage exists in every tool: finish() asks it whether the tool
// took an edge.
void FillTrussTool::addStages(const char* edgeName, const char* edgeHint, bool askPivot)
{
    surfaces_ = boost::make_shared<FillTrussToolStage::Surfaces>(roofEditor_);
    surfaces_->setTexts("Выбор поверхностей крыши",
                        "Выделите поверхности крыши, на которых будут расставлены стропильные конструкции");
    edge_ = boost::make_shared<FillTrussToolStage::Edge>(roofEditor_);
    // Made in every tool, like the edge, but the user is led through it only if askPivot is set.
    point_ = boost::make_shared<FillTrussToolStage::Point>(roofEditor_);
    point_->setTexts("Выбор точки", "Выделите точку, от нее радиально будут расставлены стропильные конструкции");
    points_ = boost::make_shared<FillTrussToolStage::Points>(roofEditor_);
    points_->setTexts("Указание точек интервалов заполнения",
                      "Укажите точки, которые ограничивают интервалы расстановки стропильных конструкций. В случае "
                      "указания одной точки будет поставлена одна стропильная конструкция.");
    // The order of these calls is the order of the stages: surfaces, then the edge if named, then
    // the pivot if asked for, and the limiting points last.
    addStage(surfaces_);
    if (edgeName) {
        edge_->setTexts(edgeName, edgeHint);
        addStage(edge_);
    }
    if (askPivot)
        addStage(point_);
    addStage(points_);
}

void FillTrussTool::buildStages()
{
    addStages("Выбор ребра крыши",
              "Выделите ребро крыши, перпендикулярно которому расставлены стропильные конструкции", false);
}

void FillTrussAltTool::buildStages()
{
    addStages("Выбор ребра", "Выделите ребро, по которому будут расставлены стропильные конструкции", true);
}

// The null name leaves the edge stage out, so this tool goes through surfaces, pivot and points,
// and finish() does not check its edge number.
void FillTrussRadTool::buildStages() { addStages(nullptr, nullptr, true); }

// Takes the stages as they are at the time of the call, so buildStages() must have run before. The
// children point into stages held by the tool and must not be used after it is gone.
boost::shared_ptr<View> FillTrussTool::createView()
{
    auto view = boost::make_shared<FillTrussToolView>(this);
    for (const StagePtr& stage : getStages())
        if (auto* base = dynamic_cast<FillTrussToolStage::Base*>(stage.get()))
            view->addChild(base->createView());
    return view;
}

void FillTrussTool::finish()
{
    const int roof = roofEditor_.getCurrentRoof();
    // The roof may have changed under the stages (an undo, another roof):
    // numbers it no longer has place nothing.
    const logic_model::Roof* shown = roof_edits::roofAt(roof);
    if (!shown)
        return;
    // One outdated number cancels the whole fill; the remaining surfaces are not filled on their
    // own.
    for (int s : surfaces_->getSurfaces())
        if (s < 0 || s >= static_cast<int>(shown->getSurfaceCount()))
            return;
    const int edge = edge_->getEdge();
    // Looks for the edge stage among those added, by pointer. Its mere existence says nothing,
    // since addStages() makes it for the radial tool too.
    const bool needsEdge = std::find(getStages().begin(), getStages().end(), edge_) != getStages().end();
    if (needsEdge && (edge < 0 || edge >= shown->getEdgeCount()))
        return;
    // A single point stands for a single truss, so there is no spacing to ask for and the step and
    // both offsets go in as 0. Any other number of points leads to the dialog.
    if (points_->getPoints().size() == 1) {
        fill(roof, 0.0, 0.0, 0.0);
        roofEditor_.update();
        return;
    }
    double step = 0.0, fromStart = 0.0, fromEnd = 0.0;
    // If the dialog is declined, nothing is placed and no update is needed.
    if (!editorDialogs().askTrussFill(step, fromStart, fromEnd))
        return;
    fill(roof, step, fromStart, fromEnd);
    roofEditor_.update();
}

// Fills in what the three tools share. The edge and the pivot keep the request's defaults until a
// fill() sets those it uses.
View2D::TrussFillRequest FillTrussTool::request(double step, double fromStart, double fromEnd) const
{
    View2D::TrussFillRequest common;
    common.surfaces = surfaces_->getSurfaces();
    common.step = step;
    common.offsetFromStart = fromStart;
    common.offsetFromEnd = fromEnd;
    common.points = points_->getPoints();
    return common;
}

// Rows perpendicular to the chosen edge: the edge is passed on, the pivot is not set.
void FillTrussTool::fill(int roof, double step, double fromStart, double fromEnd)
{
    View2D::TrussFillRequest rows = request(step, fromStart, fromEnd);
    rows.edge = edge_->getEdge();
    roof_edits::fillTrussesPerpendicular(roof, rows);
}

// Needs both: the edge along which the trusses are set and the pivot point.
void FillTrussAltTool::fill(int roof, double step, double fromStart, double fromEnd)
{
    View2D::TrussFillRequest rows = request(step, fromStart, fromEnd);
    rows.edge = edge_->getEdge();
    rows.pivot = point_->getPoint();
    roof_edits::fillTrussesAlong(roof, rows);
}

// Rays from the pivot; the edge is left unset because this tool never asks for one.
void FillTrussRadTool::fill(int roof, double step, double fromStart, double fromEnd)
{
    View2D::TrussFillRequest rays = request(step, fromStart, fromEnd);
    rays.pivot = point_->getPoint();
    roof_edits::fillTrussesRadial(roof, rays);
}

}  // namespace model_editor
