/*
 * Draws one slab of the house in plan and turns picks and commands on it into calls to the slab
 * mediator. The current slab index is the state these operations share: activate and update bring
 * it back into range, and the mediator gets it wherever a call concerns one slab. A redraw starts
 * from nothing, takes the slab's own views first and the greyed underlay after them, and makes the
 * caption from the same height range that chose the underlay. Delete, move, copy and rotate first
 * sort the picked views by family, because the mediator takes joists, floors and groups as
 * separate lists.
 */
#include "editor/editors/slab_editor.h"

#include <boost/make_shared.hpp>

#include "editor/editor_dialogs.h"
#include "editor/editor_frame.h"
#include "editor/editors_manager.h"
#include "editor/tools/rotate_tool.h"
#include "editor/tools/slab/slab_tools.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/slab.h"
#include "model/core/update_guard.h"
#include "view2d/elements/slabs/floor_view.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/elements/slabs/slab_group_view.h"

namespace model_editor {

namespace {

View2D::Logic2DMediatorImpl* mediator() { return View2D::Logic2DMediatorImpl::Instance(); }

// Null while there is no 2D mediator, so callers test the result. buildUnderlay goes through
// mediator() without a test and relies on update having made it.
View2D::SlabMediator* slabs()
{
    View2D::Logic2DMediatorImpl* m = mediator();
    return m ? m->slab.get() : nullptr;
}

// The view hands out its element as an untyped const pointer, so this cast checks nothing. The
// caller must already know T from the view's class, as SlabSelection does, or from its kind, as
// editFloors does.
template <class T>
T* elementOf(View* view)
{
    return static_cast<T*>(const_cast<void*>(view->getModelElement()));
}

// The slab elements of the views an operation acts on, by family.
struct SlabSelection {
    View2D::SlabMediator::BeamList beams;
    View2D::SlabMediator::FloorList floors;
    View2D::SlabMediator::GroupList groups;

    // Views without a model element and views of other classes are left out, so the lists hold no
    // null pointers. Within a family the order of the picks is kept.
    explicit SlabSelection(const ViewPointerList& views)
    {
        for (View* view : views) {
            if (!view->getModelElement())
                continue;
            if (dynamic_cast<View2D::SlabBeamView*>(view))
                beams.push_back(elementOf<logic_model::CoverBeam>(view));
            else if (dynamic_cast<View2D::FloorView*>(view))
                floors.push_back(elementOf<logic_model::Floor>(view));
            else if (dynamic_cast<View2D::SlabGroupView*>(view))
                groups.push_back(elementOf<logic_model::SlabBeamsGroup>(view));
        }
    }
};

}  // namespace

SlabEditor* slabEditor()
{
    EditorsManagerImpl* manager = EditorsManagerImpl::Instance();
    // The index is this editor's kind; an editor of another class at that place gives null through
    // the cast.
    return manager ? dynamic_cast<SlabEditor*>(manager->editorByIndex(4)) : nullptr;
}

SlabEditor::SlabEditor() { setName(captionOf(-1, -1.0, -1.0)); }

SlabEditor::~SlabEditor() = default;

// Just the sign of slab matters: its number does not appear in the caption, and below zero the two
// heights are ignored.
std::string SlabEditor::captionOf(int slab, double lower, double upper)
{
    std::string caption = "План перекрытия: ";
    if (slab < 0)
        return caption + "нет активного перекрытия";
    return caption + "уровень c " + View2D::Service::numberToString(lower, 0) + " по " +
           View2D::Service::numberToString(upper, 0) + " от основания сруба. ";
}

void SlabEditor::activate()
{
    editorFrame().setMenu(kSlabMenu);
    editorFrame().setEditorToolBar(getKind());
    logic_model::House* house = logic_model::currentHouse();
    const int count = house ? house->getSlabsCount() : 0;
    // With two slabs, an index of -1 becomes 0, 1 stays and 2 becomes -1. A -1 left here turns
    // into 0 at the next update as long as the house has slabs.
    if (currentSlab_ < 0 && count > 0)
        currentSlab_ = 0;
    else if (currentSlab_ >= count)
        currentSlab_ = -1;
    if (house)
        house->groupSlabBeams();
    // The marks are brought up to date after the joists are regrouped, so that they work from the
    // new groups.
    if (View2D::SlabMediator* m = slabs())
        m->updateBeamGroupMarks();
    ModelEditor::activate();
}

void SlabEditor::setTool(unsigned id)
{
    uncheckToolBars();
    const bool joistTool =
        id == kAddSlabBeamToolCode || id == kFillSlabSquareToolCode || id == kFillSlabNPointToolCode;
    // The order of the test matters: the profile library must not open for tools that lay no
    // joists.
    if (joistTool && !View2D::activeProfileOrAsk(logic_model::Profile::kFloorBeams)) {
        // Without a joist profile the tool could lay nothing: the tool in
        // hand stays.
        replaceTool(nullptr);
        return;
    }
    boost::shared_ptr<Tool> tool;
    int button = 0;
    switch (id) {
        case 10:
            tool = boost::make_shared<RotateTool>(*this);
            break;
        case kAddSlabBeamToolCode:
            tool = boost::make_shared<AddSlabBeamTool>(*this);
            button = kButtonAddSlabBeam;
            break;
        case kFillSlabSquareToolCode:
            tool = boost::make_shared<FillSlabSquareTool>(*this);
            button = kButtonFillSlabSquare;
            break;
        case kFillSlabNPointToolCode:
            tool = boost::make_shared<FillSlabNPointTool>(*this);
            button = kButtonFillSlabNPoint;
            break;
        case kAddTwoPointFloorToolCode:
            tool = boost::make_shared<AddTwoPointFloorTool>(*this);
            button = kButtonAddTwoPointFloor;
            break;
        case kAddNPointFloorToolCode:
            tool = boost::make_shared<AddNPointFloorTool>(*this);
            button = kButtonAddNPointFloor;
            break;
        case kSlabBeamsMarkToolCode: {
            // The joists are collected once, when the tool is chosen, and handed to it with the
            // slab index. With none collected there is nothing to mark, and the base is asked for
            // tool 2 instead.
            const SlabBeamsForMark beams = collectBeamsForMark();
            if (beams.beams.empty()) {
                ModelEditor::setTool(2);
                return;
            }
            tool = boost::make_shared<SlabBeamsMarkTool>(*this, currentSlab_, beams);
            break;
        }
        default:
            ModelEditor::setTool(id);
            return;
    }
    if (button != 0)
        editorFrame().checkEditorToolBarButton(button);
    replaceTool(tool);
}

// Both bounds come from one source, computed or stored, so a range does not mix the two; without a
// mediator both are -1. update also calls this when there is no current slab and then drops the
// result, since the caption for -1 ignores the heights.
void SlabEditor::getLevelRange(double& lower, double& upper) const
{
    lower = upper = -1.0;
    View2D::SlabMediator* m = slabs();
    if (!m)
        return;
    if (m->isLevelFromBeams(currentSlab_)) {
        lower = m->computeLevelFrom(currentSlab_);
        upper = m->computeLevelTo(currentSlab_);
    } else {
        lower = m->getLevelFrom(currentSlab_);
        upper = m->getLevelTo(currentSlab_);
    }
}

// The axes go straight into the view set, even without a valid slab. Everything else is gathered
// in underlay, so the loop at the end can grey it as a whole without touching the slab's own
// views.
void SlabEditor::buildUnderlay(ViewList& underlay)
{
    View2D::Logic2DMediatorImpl* m = mediator();
    m->slab->addAxisViews(getViewSet());
    if (!m->slab->isValidSlab(currentSlab_))
        return;
    double lower = 0.0, upper = 0.0;
    getLevelRange(lower, upper);
    // Whole numbers decide what counts as the bottom: a lower bound of 0.3 becomes 0 and brings in
    // the foundation, 0.6 becomes 1 and does not. Walls and columns are chosen by the same rounded
    // bounds.
    lower = math::round(lower, 0);
    upper = math::round(upper, 0);
    // A slab at the bottom lies on the foundation.
    if (math::isZero(lower, 0.00001) || lower < 0.0)
        m->basement->makeViews(underlay, false);
    m->walls->makeWallViewsForLevel(underlay, lower, upper, math::Extent());
    m->walls->makeColumnViewsForLevel(underlay, lower, upper, math::Extent());
    for (const auto& view : underlay)
        view->disable();
}

void SlabEditor::update()
{
    // An undo or redo may take the shown slab away or bring one back: the
    // first slab is shown then, not an empty plan that hides the restored one.
    logic_model::House* house = logic_model::currentHouse();
    const int count = house ? house->getSlabsCount() : 0;
    if (count > 0 && (currentSlab_ < 0 || currentSlab_ >= count))
        currentSlab_ = 0;
    resetViews();
    getViewSet().clear();
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        m->annotations->reset();
        ViewList underlay;
        // This also puts the axes into the view set, so it has to run after the set was cleared
        // above.
        buildUnderlay(underlay);
        m->slab->makeViews(currentSlab_, getViews());
        getViews().insert(getViews().end(), underlay.begin(), underlay.end());
    }
    double lower = -1.0, upper = -1.0;
    getLevelRange(lower, upper);
    // An index the mediator rejects is passed as -1, so the caption says there is no active slab
    // instead of printing the range read for it.
    setName(captionOf(hasCurrentSlab() ? currentSlab_ : -1, lower, upper));
    // The base makes views from the view set, so it runs once the set is filled, and drawing comes
    // after that.
    ModelEditor::update();
    render();
}

// The index is stored unchecked, and update puts 0 in place of one out of range while the house
// has slabs: of three slabs, asking for 5 shows the first.
void SlabEditor::setCurrentSlab(int index)
{
    currentSlab_ = index;
    update();
}

bool SlabEditor::hasCurrentSlab() const { return slabs() && slabs()->isValidSlab(currentSlab_); }

bool SlabEditor::canSelectNextSlab() const { return slabs() && slabs()->hasNextSlab(currentSlab_); }

bool SlabEditor::canSelectPrevSlab() const { return slabs() && slabs()->hasPrevSlab(currentSlab_); }

void SlabEditor::nextSlab()
{
    // At the last slab nothing changes and the plan is not redrawn.
    if (canSelectNextSlab())
        setCurrentSlab(currentSlab_ + 1);
}

void SlabEditor::prevSlab()
{
    if (canSelectPrevSlab())
        setCurrentSlab(currentSlab_ - 1);
}

void SlabEditor::deleteCurrentSlab()
{
    View2D::SlabMediator* m = slabs();
    if (!m)
        return;
    m->deleteSlab(currentSlab_);
    logic_model::House* house = logic_model::currentHouse();
    // The old index is not kept, because after the deletion it may name another slab or none.
    currentSlab_ = house && house->getSlabsCount() > 0 ? 0 : -1;
    update();
}

void SlabEditor::deleteSelection(ViewPointerList views)
{
    const SlabSelection s(views);
    View2D::SlabMediator* m = slabs();
    if (!m)
        return;
    // Each family goes to its own call with the current slab, empty lists included. The elements
    // were read from the views beforehand, so the calls no longer depend on the views.
    m->deleteFloors(currentSlab_, s.floors);
    m->deleteSlabBeams(currentSlab_, s.beams);
    m->deleteBeamsGroups(currentSlab_, s.groups);
}

void SlabEditor::moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const SlabSelection s(views);
    // A selection of group marks alone does not reach the mediator. With a joist and a mark
    // picked, the joist is passed on and the mark is not.
    if (View2D::SlabMediator* m = slabs(); m && !(s.beams.empty() && s.floors.empty()))
        m->moveSelection(s.beams, s.floors, offset);
}

void SlabEditor::copySelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const SlabSelection s(views);
    // The copies need a slab to belong to, so this call takes the slab index, unlike a move or a
    // turn.
    if (View2D::SlabMediator* m = slabs(); m && !(s.beams.empty() && s.floors.empty()))
        m->copySelection(currentSlab_, s.beams, s.floors, offset);
}

void SlabEditor::rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle)
{
    const SlabSelection s(views);
    if (View2D::SlabMediator* m = slabs(); m && !(s.beams.empty() && s.floors.empty()))
        m->rotateSelection(s.beams, s.floors, centre, angle);
}

void SlabEditor::editFloors()
{
    ViewList views;
    // Views of the floor kind hold floors, which is what makes the unchecked cast below valid.
    // With none selected the function returns before the dialog and the redraw.
    getSelectedViews(kFloorKind, views);
    View2D::SlabMediator::FloorList floors;
    for (const auto& view : views)
        if (view->getModelElement())
            floors.push_back(elementOf<logic_model::Floor>(view.get()));
    if (floors.empty() || !slabs())
        return;
    slabs()->editFloorThickness(floors);
    update();
}

void SlabEditor::changeSelectionLevel()
{
    ViewList beams;
    ViewList floors;
    getSelectedViews(kSlabBeamKind, beams);
    getSelectedViews(kFloorKind, floors);
    // The views themselves are handed over here, not their elements, and either list may be empty.
    if (View2D::SlabMediator* m = slabs())
        m->setLevelOfSelection(beams, floors, currentSlab_);
    update();
}

void SlabEditor::editSlabLevels()
{
    View2D::SlabMediator* m = slabs();
    if (currentSlab_ < 0 || !m)
        return;
    SlabZoneRequest request;
    // The dialog starts from the range the plan shows now and writes its answers into the same
    // request; cancelling it leaves the slab as it was.
    getLevelRange(request.lower, request.upper);
    request.automatic = m->isLevelFromBeams(currentSlab_);
    if (!editorDialogs().askSlabZone(request))
        return;
    {
        // The three values are one change: one undo step takes them back.
        logic_model::HouseUpdateGuard bracket;
        m->setLevelFrom(currentSlab_, request.lower);
        m->setLevelTo(currentSlab_, request.upper);
        m->setLevelFromBeams(currentSlab_, request.automatic);
    }
    // The bracket closed with the block above, so the plan is drawn from the finished change.
    update();
}

SlabBeamsForMark SlabEditor::collectBeamsForMark() const
{
    logic_model::House* house = logic_model::currentHouse();
    // An empty result stands for no house or no valid slab as well as for no joists, and setTool
    // treats them alike. The test must precede getSlab, whose result is dereferenced.
    if (!house || !hasCurrentSlab())
        return SlabBeamsForMark();
    return collectSlabBeamsForMark(*this, *house->getSlab(currentSlab_));
}

}  // namespace model_editor
