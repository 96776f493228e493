/*
 * Runs the roof plan: it shows one roof of the house and turns commands on the selection into roof
 * edits. The house's active roof index is the source of truth; update() copies it to currentRoof_
 * and rebuilds the views from the model. Edits therefore follow one path: read numbers or element
 * pointers from the selected views, change the model through roof_edits or the mediator, then call
 * update(). The showFrame_ flag decides whether points, edges and surfaces are on the plan, and
 * with that whether edges or beams can be deleted.
 */
#include "editor/editors/roof_editor.h"

#include <boost/make_shared.hpp>

#include "editor/editor_dialogs.h"
#include "editor/editor_frame.h"
#include "editor/editors/roof/fill_truss_tools.h"
#include "editor/editors/roof/roof_edits.h"
#include "editor/editors/roof/roof_tools.h"
#include "editor/side_panel.h"
#include "editor/tools/marks/mark_tool.h"
#include "editor/tools/multi_stage/multi_stage_tool.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "view2d/elements/marks/truss_mark_view.h"
#include "view2d/elements/roof/enda_beam_view.h"
#include "view2d/elements/roof/ridge_beam_view.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/roof_point_view.h"
#include "view2d/elements/roof/roof_surface_view.h"
#include "view2d/elements/roof/truss_up_view.h"

namespace model_editor {

namespace {

using Point3 = math::geometry3D::Point;

View2D::Logic2DMediatorImpl* mediator() { return View2D::Logic2DMediatorImpl::Instance(); }

// The element comes as an untyped pointer and the cast checks nothing, so the caller must have
// settled the view's kind first; a wrong T would go unnoticed. A view without an element gives
// null.
template <class T>
T* elementOf(const View* view)
{
    return static_cast<T*>(const_cast<void*>(view->getModelElement()));
}

// The members and points a move or turn takes, by view kind.
struct RoofSelection {
    std::vector<int> points;
    std::vector<logic_model::Truss*> trusses;
    std::vector<logic_model::EndaBeam*> endaBeams;
    std::vector<logic_model::RidgeBeam*> ridgeBeams;

    // Sorts the views once, so that a move and a turn take the same things. Edges and surfaces
    // fall to the default branch: selecting an edge alone yields four empty lists, and the edge
    // follows only when its points are selected too.
    explicit RoofSelection(const ViewPointerList& views)
    {
        for (View* view : views) {
            switch (view->getKind()) {
            case kRoofPointKind:
                if (auto* point = dynamic_cast<View2D::RoofPointView*>(view))
                    points.push_back(point->getRoofPoint());
                break;
            case kTrussKind:
                // A view may stand without a model element; skipping it keeps null pointers out of
                // the lists given to the mediator.
                if (view->getModelElement())
                    trusses.push_back(elementOf<logic_model::Truss>(view));
                break;
            case kEndaBeamKind:
                if (view->getModelElement())
                    endaBeams.push_back(elementOf<logic_model::EndaBeam>(view));
                break;
            case kRidgeBeamKind:
                if (view->getModelElement())
                    ridgeBeams.push_back(elementOf<logic_model::RidgeBeam>(view));
                break;
            default:
                break;
            }
        }
    }
};

}  // namespace

RoofEditor::RoofEditor() { setName("План крыши"); }

void RoofEditor::resize(int width, int height)
{
    ModelEditor::resize(width, height);
    sidePanel(getKind()).updatePosition();
}

void RoofEditor::onWindowPosChanged() { sidePanel(getKind()).updatePosition(); }

void RoofEditor::activate()
{
    editorFrame().setMenu(kRoofMenu);
    editorFrame().setEditorToolBar(getKind());
    // Set ahead of the base activation, so whatever is built there already counts the frame as
    // shown. A frame hidden earlier does not stay hidden on return.
    showFrame_ = true;
    sidePanel(getKind()).showPanel();
    ModelEditor::activate();
}

void RoofEditor::deactivate()
{
    sidePanel(getKind()).hidePanel();
    // The truss fills' step window floats over the view: left shown, it would
    // go on steering this editor from under another one. Coming back resets
    // the tool all the same.
    if (const auto stages = boost::dynamic_pointer_cast<MultiStageTool>(getTool()))
        stages->cancel();
}

void RoofEditor::refreshPanel() { sidePanel(getKind()).showPanel(); }

void RoofEditor::setCurrentRoof(int index)
{
    currentRoof_ = index;
    update();
}

// False without a mediator as well, and after deleteCurrentRoof() when no active roof was left to
// take over.
bool RoofEditor::hasCurrentRoof() const
{
    View2D::Logic2DMediatorImpl* m = mediator();
    return m && m->roof->isValidRoofIndex(currentRoof_);
}

// The house's active index has to move together with currentRoof_: update() reads the index back
// from the house, so changing the member alone would be undone at the next rebuild. The plan is
// not rebuilt by this method itself.
void RoofEditor::selectPreviousRoof()
{
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        currentRoof_ = m->roof->prevRoofIndex(currentRoof_);
        if (logic_model::House* house = logic_model::currentHouse())
            house->setActiveRoofIndex(currentRoof_);
    }
}

// There is a roof to go to exactly when the step would change the index: standing on 0, an answer
// of 0 means no, so a command bound to this can be switched off at the end of the row.
bool RoofEditor::canSelectPreviousRoof() const
{
    View2D::Logic2DMediatorImpl* m = mediator();
    return m && m->roof->prevRoofIndex(currentRoof_) != currentRoof_;
}

void RoofEditor::selectNextRoof()
{
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        currentRoof_ = m->roof->nextRoofIndex(currentRoof_);
        if (logic_model::House* house = logic_model::currentHouse())
            house->setActiveRoofIndex(currentRoof_);
    }
}

bool RoofEditor::canSelectNextRoof() const
{
    View2D::Logic2DMediatorImpl* m = mediator();
    return m && m->roof->nextRoofIndex(currentRoof_) != currentRoof_;
}

void RoofEditor::deleteCurrentRoof()
{
    if (View2D::Logic2DMediatorImpl* m = mediator())
        m->roof->deleteRoof(currentRoof_);
    // The old number may now name another roof or none. update() puts the house's active index in
    // its place if that is valid; otherwise -1 stays, which roofAt() answers with null.
    currentRoof_ = -1;
    update();
}

void RoofEditor::removeAllRoofBeams()
{
    roof_edits::removeAllBeams(currentRoof_);
    update();
}

// Rebuilds the whole plan from the model, so it has to follow each edit: views made earlier may
// hold numbers or pointers the edit has made stale. Without a valid active roof no roof, wall or
// column views are made here and the plain title remains.
void RoofEditor::update()
{
    resetViews();
    std::string name = "План крыши";
    View2D::Logic2DMediatorImpl* m = mediator();
    logic_model::House* house = logic_model::currentHouse();
    if (m)
        m->annotations->reset();
    getViewSet().clear();
    if (m && house && house->getActiveRoofIndex() >= 0 && house->getActiveRoofIndex() < house->getRoofsCount()) {
        currentRoof_ = house->getActiveRoofIndex();
        // One slope mark per surface, and the house's axes as the foundation
        // plan shows them: the roof is laid out against the same grid.
        m->roof->addSurfaceOutlines(currentRoof_, getViewSet());
        m->roof->makeRoofPlanViews(currentRoof_, getViews());
        double lowest = 0.0, highest = 0.0;
        // The levels come before the walls and columns, which are cut by them, and before the
        // title, which shows the lowest one rounded to a whole number: 2749.6 reads as 2750.
        m->roof->getRoofLevels(currentRoof_, lowest, highest);
        m->walls->makeWallViewsForLevel(getViews(), lowest, 100000.0, math::Extent());
        m->walls->makeColumnViewsForLevel(getViews(), lowest, highest, math::Extent());
        name = "План крыши: " + house->getRoof(currentRoof_)->getName() + ", уровень: " +
               View2D::Service::numberToString(math::round(lowest, 0), 0);
    }
    ViewList& views = getViews();
    for (auto it = views.begin(); it != views.end();) {
        const int kind = (*it)->getKind();
        // Walls, openings and columns are there for orientation only, so they are disabled while
        // the roof's own views stay as they were made.
        if (kind == kWallKind || kind == kEmbrasureKind || kind == kColumnKind)
            (*it)->disable();
        if (!showFrame_ && (kind == kRoofPointKind || kind == kRoofEdgeKind || kind == kRoofSurfaceKind)) {
            // erase() invalidates the iterator and returns the next one, so the loop goes on from
            // there without advancing; a further step would skip a view.
            it = views.erase(it);
            continue;
        }
        ++it;
    }
    setName(name);
    ModelEditor::update();
    render();
}

// Makes the roof tools itself and leaves other codes to the base editor. The toolbars are
// unchecked first, so a button from the previous tool does not stay pressed; a button of 0 means
// the tool has none to check.
void RoofEditor::setTool(unsigned id)
{
    uncheckToolBars();
    boost::shared_ptr<Tool> tool;
    int button = 0;
    switch (id) {
    case kRoofEdgesByHandToolCode:
        tool = boost::make_shared<AddEdgesBrLineTool>(*this, false);
        button = kButtonRoofEdges;
        break;
    case kAutoRoofToolCode:
        tool = boost::make_shared<AddAutoRoofBrLineTool>(*this);
        break;
    case kSurfaceSlopeToolCode: {
        ViewList surfaces;
        getSelectedViews(kRoofSurfaceKind, surfaces);
        // The tool works on one surface, so exactly one must be selected; with none or several no
        // tool is made and the button stays unchecked. Roof and surface numbers are copied now, so
        // selecting something else later does not redirect the tool.
        const auto* surface =
            surfaces.size() == 1 ? dynamic_cast<View2D::RoofSurffaceView*>(surfaces.front().get()) : nullptr;
        if (surface)
            tool = boost::make_shared<SetSurffaceParametrsTool>(*this, currentRoof_, surface->getSurface());
        button = kButtonSurfaceSlope;
        break;
    }
    case kRoofShapeContourToolCode:
        tool = boost::make_shared<AddEdgesBrLineTool>(*this, true);
        button = kButtonRoofEdges;
        break;
    case kRoofShapeRectToolCode:
        tool = boost::make_shared<AddEdgesRectTool>(*this, true);
        button = kButtonRoofEdges;
        break;
    // The labels the mark tool shows are the current part numbers.
    case kTrussMarkToolCode:
        if (View2D::Logic2DMediatorImpl* m = mediator())
            m->roof->numberTrusses();
        tool = boost::make_shared<MarkTool>(kTrussKind, *this);
        break;
    case kRidgeMarkToolCode:
        if (logic_model::House* house = logic_model::currentHouse())
            house->markRidgeBeams();
        tool = boost::make_shared<MarkTool>(kRidgeBeamKind, *this);
        break;
    case kValleyMarkToolCode:
        if (logic_model::House* house = logic_model::currentHouse())
            house->markValleyBeams();
        tool = boost::make_shared<MarkTool>(kEndaBeamKind, *this);
        break;
    case kFillTrussToolCode:
    case kFillTrussAltToolCode:
    case kFillTrussRadToolCode: {
        // Kept in its own typed pointer because startStage() must be called on it, and finished
        // with a return because only one of the three codes has a button.
        boost::shared_ptr<FillTrussTool> fill;
        if (id == kFillTrussToolCode)
            fill = boost::make_shared<FillTrussTool>(*this);
        else if (id == kFillTrussAltToolCode)
            fill = boost::make_shared<FillTrussAltTool>(*this);
        else
            fill = boost::make_shared<FillTrussRadTool>(*this);
        if (id == kFillTrussToolCode)
            editorFrame().checkEditorToolBarButton(kButtonRafters);
        // The stages exist before the tool's view is made from them.
        fill->startStage();
        replaceTool(fill);
        return;
    }
    default:
        ModelEditor::setTool(id);
        return;
    }
    if (tool && button != 0)
        editorFrame().checkEditorToolBarButton(button);
    replaceTool(tool);
}

// First sorts the views into lists, then deletes, so no view is read after its element has gone.
// What may go depends on the frame: edges only while it is shown, beams only while it is hidden.
// Points need no such test, since update() takes their views off the plan with the frame.
void RoofEditor::deleteSelection(ViewPointerList views)
{
    std::vector<int> points;
    std::vector<int> edges;
    std::vector<logic_model::Truss*> trusses;
    std::vector<logic_model::Truss*> marks;
    std::vector<logic_model::RidgeBeam*> ridges;
    std::vector<logic_model::EndaBeam*> valleys;
    for (View* view : views) {
        if (auto* point = dynamic_cast<View2D::RoofPointView*>(view))
            points.push_back(point->getRoofPoint());
        else if (auto* edge = dynamic_cast<View2D::RoofEdgeView*>(view)) {
            if (showFrame_)
                edges.push_back(edge->getEdge());
        } else if (dynamic_cast<View2D::TrussUpView*>(view))
            trusses.push_back(elementOf<logic_model::Truss>(view));
        else if (dynamic_cast<View2D::TrussMarkView*>(view))
            marks.push_back(elementOf<logic_model::Truss>(view));
        else if (dynamic_cast<View2D::RidgeBeamView*>(view)) {
            if (!showFrame_)
                ridges.push_back(elementOf<logic_model::RidgeBeam>(view));
        } else if (dynamic_cast<View2D::EndaBeamView*>(view)) {
            if (!showFrame_)
                valleys.push_back(elementOf<logic_model::EndaBeam>(view));
        }
    }
    roof_edits::deleteRoofEdges(currentRoof_, edges);
    roof_edits::deleteRoofPoints(currentRoof_, points);
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        m->roof->deleteTrusses(trusses);
        m->roof->resetTrussMarks(marks);
    }
    roof_edits::deleteEndaBeams(currentRoof_, valleys);
    roof_edits::deleteRidgeBeams(currentRoof_, ridges);
    update();
    clearSelection();
}

// A view kind that RoofSelection does not collect is left where it is, and the plan is rebuilt
// even if nothing moved.
void RoofEditor::moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const RoofSelection s(views);
    roof_edits::moveSelection(currentRoof_, s.points, s.trusses, s.endaBeams, s.ridgeBeams, offset);
    update();
}

void RoofEditor::rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle)
{
    const RoofSelection s(views);
    roof_edits::rotateSelection(currentRoof_, s.points, s.trusses, s.endaBeams, s.ridgeBeams, centre, angle);
    update();
}

void RoofEditor::editRoofPoint()
{
    const auto* view = dynamic_cast<const View2D::RoofPointView*>(getFirstPicked().get());
    // Covers both an empty pick and a picked view of another kind, as the cast of a null pointer
    // is null.
    if (!view)
        return;
    const int index = view->getRoofPoint();
    const Point3 p = roof_edits::getRoofPoint(currentRoof_, index);
    const double height = math::round(p.y(), 2);
    const math::geometry2D::Point plan = View2D::Logic2DMediatorImpl::toPlanPoint(p);
    const math::geometry2D::Vector reference = getReferencePoint();
    // The reference is rounded once and the same value is subtracted for the dialog and added back
    // after it, so the two steps cancel. A plan x of 1250.456 with a reference of 250.001 is shown
    // as 1250.46 - 250 = 1000.46, and confirming it stores 1250.46.
    const double rx = math::round(reference.x, 2), ry = math::round(reference.y, 2);
    double x = math::round(plan.x, 2) - rx;
    double y = math::round(plan.y, 2) - ry;
    double h = height;
    if (editorDialogs().askRoofPoint(x, y, h)) {
        Point3 m = View2D::Logic2DMediatorImpl::toModelPoint(math::geometry2D::Point(x + rx, y + ry));
        // The conversion from plan knows no height and gives 0, so the height from the dialog has
        // to be set afterwards.
        m.setY(h);
        roof_edits::setRoofPoint(currentRoof_, index, m);
    }
    update();
}

void RoofEditor::addOverhang()
{
    ViewList edges;
    getSelectedViews(kRoofEdgeKind, edges);
    // Only the first selected edge gets the overhang. Without one the dialog does not open, and a
    // cancelled dialog changes nothing.
    const auto* edge = edges.empty() ? nullptr : dynamic_cast<const View2D::RoofEdgeView*>(edges.front().get());
    double size = 0.0;
    if (edge && editorDialogs().askRoofOverhang(size))
        roof_edits::addOverhang(edge->getEdge(), size);
    update();
}

void RoofEditor::placeEndaBeams()
{
    ViewList views;
    getSelectedViews(kRoofEdgeKind, views);
    std::vector<int> edges;
    for (const auto& view : views)
        if (const auto* edge = dynamic_cast<const View2D::RoofEdgeView*>(view.get()))
            edges.push_back(edge->getEdge());
    // One edge number for each selected edge view; with nothing selected the list goes on empty.
    roof_edits::addEndaBeams(edges);
    update();
}

void RoofEditor::placeRidgeBeams()
{
    ViewList views;
    getSelectedViews(kRoofEdgeKind, views);
    std::vector<int> edges;
    for (const auto& view : views)
        if (const auto* edge = dynamic_cast<const View2D::RoofEdgeView*>(view.get()))
            edges.push_back(edge->getEdge());
    // The edges go in the order the selection gives them, neither sorted nor joined here; finding
    // the runs that share a beam is left to the mediator.
    roof_edits::addRidgeBeams(edges);
    update();
}

}  // namespace model_editor
