/*
 * Runs the foundation plan: picks the tool for a code, rebuilds the views from the model and
 * passes edits on to the mediators. An edit arrives as a list of views, which FoundationSelection
 * sorts into bands, plates and boards before a mediator changes the model. Delete, move, copy and
 * rotate do not call update themselves; the ledge dialog and the two embedded board commands end
 * with it. The mediator is looked up at each use and may be null, so every path tests it first.
 */
#include "editor/editors/basement_editor.h"

#include <boost/make_shared.hpp>

#include "editor/editor_frame.h"
#include "editor/editors/selection_families.h"
#include "editor/tools/basement_tools.h"
#include "editor/tools/rotate_tool.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/foundation/basement_plate_view.h"
#include "view2d/elements/foundation/substrate_beam_view.h"

namespace model_editor {

namespace {

View2D::Logic2DMediatorImpl* mediator() { return View2D::Logic2DMediatorImpl::Instance(); }

// The foundation elements of the views an operation acts on, by family.
struct FoundationSelection {
    // The lists borrow pointers from the model and live only as long as the operation that builds
    // them.
    View2D::BasementMediator::BandList bands;
    View2D::BasementMediator::PlateList plates;
    View2D::BasementMediator::BeamList boards;

    // Sorts by the view's class, because getModelElement returns an untyped pointer. Views of
    // other classes, such as the greyed walls and columns, match no branch and drop out.
    explicit FoundationSelection(const ViewPointerList& views)
    {
        for (View* view : views) {
            const void* element = view->getModelElement();
            // Tested before the class, so none of the three lists can hold a null.
            if (!element)
                continue;
            // A static_cast from void* checks nothing at run time, so each branch must name
            // exactly the element type its view class stores.
            if (dynamic_cast<View2D::BandView*>(view))
                bands.push_back(static_cast<logic_model::BasementBand*>(const_cast<void*>(element)));
            else if (dynamic_cast<View2D::BasementPlateView*>(view))
                plates.push_back(static_cast<logic_model::BasementPlate*>(const_cast<void*>(element)));
            else if (dynamic_cast<View2D::SubstrateBeamView*>(view))
                boards.push_back(static_cast<logic_model::SubstrateBeam*>(const_cast<void*>(element)));
        }
    }
    bool empty() const { return bands.empty() && plates.empty() && boards.empty(); }
};

}  // namespace

BasementEditor::BasementEditor() { setName("План фундамента: "); }

BasementEditor::~BasementEditor() = default;

void BasementEditor::activate()
{
    editorFrame().setMenu(kBasementMenu);
    editorFrame().setEditorToolBar(getKind());
    ModelEditor::activate();
}

// At most one button ends up checked: all are cleared first, then the new tool's own is set. Code
// 43, for example, makes the plate rectangle tool and checks button 2740, while code 45 leaves
// button at 0 and checks none.
void BasementEditor::setTool(unsigned id)
{
    uncheckToolBars();
    boost::shared_ptr<Tool> tool;
    int button = 0;
    switch (id) {
        case 10:
            tool = boost::make_shared<RotateTool>(*this);
            break;
        case kAddBandLineToolCode:
            tool = boost::make_shared<AddBasementBandLineTool>(*this);
            button = kButtonAddBandLine;
            break;
        case kAddBandRectToolCode:
            tool = boost::make_shared<AddBasementBandRectTool>(*this);
            button = kButtonAddBandRect;
            break;
        case kAddBandBrokenLineToolCode:
            tool = boost::make_shared<AddBasementBandBrLineTool>(*this);
            button = kButtonAddBandBrokenLine;
            break;
        case kAddPlateRectToolCode:
            tool = boost::make_shared<AddBasementPlateRectTool>(*this);
            button = kButtonAddPlateRect;
            break;
        case kAddPlateBrokenLineToolCode:
            tool = boost::make_shared<AddBasementPlateBrLineTool>(*this);
            button = kButtonAddPlateBrokenLine;
            break;
        case kAddSubstrateBeamToolCode:
            tool = boost::make_shared<AddSubBeamTool>(*this);
            break;
        case kAddPlateColumnToolCode:
            tool = boost::make_shared<AddPlateColumnTool>(*this);
            break;
        default:
            // The base class installs the common tools itself, hence the return that skips the
            // button and replaceTool below.
            ModelEditor::setTool(id);
            return;
    }
    if (button != 0)
        editorFrame().checkEditorToolBarButton(button);
    replaceTool(tool);
}

// Both lists are emptied before they are refilled, otherwise each update would add the same views
// again. Without a mediator they stay empty, but the base update and the redraw still run.
void BasementEditor::update()
{
    resetViews();
    getViewSet().clear();
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        m->annotations->reset();
        m->basement->addAxisViews(getViewSet());
        // The first course as a guide under the foundation.
        ViewList background;
        // Rows count from 0, so the range 0 to 0 is the first course alone. The guide views get a
        // list of their own so that disable() reaches them and not the foundation views.
        m->walls->makeFloorWallViews(0, 0, background);
        m->walls->makeFloorColumnViews(0, 0, background);
        m->basement->makeViews(getViews(), false);
        for (const auto& view : background) {
            view->disable();
            getViews().push_back(view);
        }
    }
    // Comes after the axes are in the view set, since the base update turns that set into views.
    ModelEditor::update();
    render();
}

// Boards belong to the plan mediator, so their list is copied into the container it takes; bands
// and plates go to the basement mediator.
void BasementEditor::deleteSelection(ViewPointerList views)
{
    const FoundationSelection s(views);
    View2D::Logic2DMediatorImpl* m = mediator();
    if (!m)
        return;
    // One Delete is one step for undo, whatever families it takes.
    applyToFamilies({{s.bands, [m](const auto& family) { m->basement->deleteBands(family); }},
                     {s.plates, [m](const auto& family) { m->basement->deletePlates(family); }},
                     {s.boards, [m](const auto& family) { m->plan->deleteEmbeddedBoards({family.begin(), family.end()}); }}},
                    UndoSteps::OneForAll);
}

// When only greyed walls or other foreign views are picked, all three lists are empty and the
// mediator is not called.
void BasementEditor::moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const FoundationSelection s(views);
    if (!s.empty() && mediator())
        mediator()->basement->moveSelection(s.bands, s.plates, s.boards, offset);
}

void BasementEditor::copySelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const FoundationSelection s(views);
    if (!s.empty() && mediator())
        mediator()->basement->copySelection(s.bands, s.plates, s.boards, offset);
}

// All families turn about the same centre by the same angle, so the selection keeps its inner
// layout.
void BasementEditor::rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle)
{
    const FoundationSelection s(views);
    if (!s.empty() && mediator())
        mediator()->basement->rotateSelection(s.bands, s.plates, s.boards, centre, angle);
}

void BasementEditor::editBandLedges()
{
    ViewList bands;
    getSelectedViews(kBandKind, bands);
    if (bands.size() != 1)
        return;
    // The local list shares ownership of the view, so this plain pointer stays valid until the end
    // of the method even if the editor's views are rebuilt during the edit.
    auto* view = dynamic_cast<View2D::BandView*>(bands.front().get());
    if (!view || !mediator())
        return;
    // The labels have to be drawn before the mediator call, because they are hidden again as soon
    // as it returns.
    view->showSideLabels();
    render();
    mediator()->basement->editBandLedges(
        static_cast<logic_model::BasementBand*>(const_cast<void*>(view->getModelElement())));
    view->hideSideLabels();
    update();
}

// Answers false when there is no current house.
bool BasementEditor::hasEmbeddedBoards()
{
    logic_model::House* house = logic_model::currentHouse();
    return house && !house->getSubstrateBeams().empty();
}

// Needs both a mediator and a house; lacking either, the model is left alone and only the views
// are rebuilt.
void BasementEditor::deleteEmbeddedBoards()
{
    if (View2D::Logic2DMediatorImpl* m = mediator(); m && logic_model::currentHouse())
        m->plan->deleteAllEmbeddedBoards();
    update();
}

void BasementEditor::arrangeEmbeddedBoards()
{
    if (View2D::Logic2DMediatorImpl* m = mediator(); m && logic_model::currentHouse())
        m->plan->placeEmbeddedBoards();
    update();
}

}  // namespace model_editor
