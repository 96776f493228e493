/*
 * Runs the floor plan for a range of courses: picks tools, rebuilds the views of that range and
 * passes edits to the walls and plan mediators. Edits that are given views sort them into families
 * with PlanSelection, and applyToFamilies calls the mediator once per family. The other commands
 * read the editor's current selection by view kind and call update once they reach their end. The
 * row range is shared state: setRowRange only stores it, and the caption and views follow at the
 * next update. Of the selection edits only delete calls update itself.
 */
#include "editor/editors/plan_editor.h"

#include <boost/make_shared.hpp>

#include "editor/editor_dialogs.h"
#include "editor/editor_frame.h"
#include "editor/editors/selection_families.h"
#include "editor/side_panel.h"
#include "editor/tools/embrasure_tools.h"
#include "editor/tools/marks/mark_tool.h"
#include "editor/tools/plan_column_stairs_tools.h"
#include "editor/tools/plan_add_wall_broken_line_tool.h"
#include "editor/tools/plan_add_wall_line_tool.h"
#include "editor/tools/plan_add_wall_rect_tool.h"
#include "editor/tools/plan_copy_wall_tool.h"
#include "editor/tools/rotate_tool.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "geometry/values/numeric.h"
#include "model/core/update_guard.h"
#include "model/core/stairs.h"
#include "model/walls/column.h"
#include "model/walls/house_axis.h"
#include "platform/surface/input_box.h"
#include "platform/surface/notify_user.h"
#include "view2d/annotations/axis.h"
#include "view2d/elements/child_column_up_view.h"
#include "view2d/elements/child_embrasure_view.h"
#include "view2d/elements/column_mark_view.h"
#include "view2d/elements/stairs/stairs_plan_view.h"
#include "view2d/elements/wall_view.h"

namespace model_editor {

namespace {

constexpr int kWallProfileKind = 0;

View2D::Logic2DMediatorImpl* mediator() { return View2D::Logic2DMediatorImpl::Instance(); }

// The model elements of the plan views an operation acts on, by family.
struct PlanSelection {
    // Pointers borrowed from the model, one list per family, used only within the operation that
    // builds them.
    View2D::WallsMediator::WallList walls;
    View2D::WallsMediator::EmbrasureList openings;
    // Both column lists hold the same element type but come from different views: Delete resets
    // the mark for an entry here and removes the column for an entry in columns.
    std::vector<logic_model::Column*> columnMarks;
    std::vector<logic_model::Column*> columns;
    std::vector<logic_model::Stairs*> stairs;

    explicit PlanSelection(const ViewPointerList& views)
    {
        for (View* view : views) {
            // The first cast that fits wins, so a view lands in one list at most, and a view of
            // any other class is ignored.
            if (auto* opening = dynamic_cast<View2D::ChildEmbrasureView*>(view))
                openings.push_back(opening->getEmbrasure());
            else if (auto* wall = dynamic_cast<View2D::WallView*>(view))
                walls.push_back(wall->getWall());
            else if (dynamic_cast<View2D::ColumnMarkView*>(view) && view->getModelElement())
                columnMarks.push_back(static_cast<logic_model::Column*>(const_cast<void*>(view->getModelElement())));
            else if (auto* column = dynamic_cast<View2D::ChildColumnUpView*>(view))
                columns.push_back(column->getColumn());
            else if (auto* one = dynamic_cast<View2D::StairsPlanView*>(view))
                stairs.push_back(one->getStairs());
        }
    }
};

// The walls of the selected wall views (kind 0), in selection order.
std::list<logic_model::Wall*> selectedWalls(const ModelEditor& editor)
{
    ViewList views;
    editor.getSelectedViews(kWallKind, views);
    std::list<logic_model::Wall*> walls;
    // The kind only narrows the search; the cast gives access to getWall and skips a view of the
    // kind that is not a WallView.
    for (const auto& view : views)
        if (auto* wall = dynamic_cast<View2D::WallView*>(view.get()))
            walls.push_back(wall->getWall());
    return walls;
}

// The columns of the selected plan column views (kind 9), in selection order.
std::vector<logic_model::Column*> selectedColumns(const ModelEditor& editor)
{
    ViewList views;
    editor.getSelectedViews(kColumnKind, views);
    std::vector<logic_model::Column*> columns;
    // Same pattern as for walls, but gathered in a vector, the container the plan mediator's
    // column calls are given here.
    for (const auto& view : views)
        if (auto* column = dynamic_cast<View2D::ChildColumnUpView*>(view.get()))
            columns.push_back(column->getColumn());
    return columns;
}

}  // namespace

// Gives the editor a name from the initial row range, before any update has run.
FloorEditor::FloorEditor() { makeCaption(); }

FloorEditor::~FloorEditor() = default;

// Rows are stored from 0 and shown from 1: captionOf(0, 2) reads "План дома c 1 по 3 ряд".
std::string FloorEditor::captionOf(int firstRow, int lastRow)
{
    return "План дома c " + std::to_string(firstRow + 1) + " по " + std::to_string(lastRow + 1) + " ряд";
}

void FloorEditor::makeCaption() { setName(captionOf(firstRow_, lastRow_)); }

void FloorEditor::resize(int width, int height)
{
    ModelEditor::resize(width, height);
    // Placed after the base class has taken the new size, so the panel is positioned against the
    // resized editor.
    sidePanel(getKind()).updatePosition();
}

// A window can move without changing size, so the panel has to follow here as well as in resize.
void FloorEditor::onWindowPosChanged() { sidePanel(getKind()).updatePosition(); }

void FloorEditor::activate()
{
    editorFrame().setMenu(kPlanMenu);
    editorFrame().setEditorToolBar(getKind());
    sidePanel(getKind()).showPanel();
    // Columns are grouped before the base activation, so whatever that does already finds the
    // groups in place. Without a house there is nothing to group.
    if (logic_model::House* house = logic_model::currentHouse())
        house->groupColumns();
    ModelEditor::activate();
}

// Undoes only the panel part of activate. The menu and toolbar stay on the frame until another
// editor's activation replaces them.
void FloorEditor::deactivate() { sidePanel(getKind()).hidePanel(); }

void FloorEditor::refreshPanel() { sidePanel(getKind()).refresh(); }

// Takes rows counted from 1 and returns the stored first row, counted from 0: setRowRange(3, 5)
// stores 2 and 4 and returns 2. Nothing is redrawn, so the caller has to follow with update to see
// the new range.
int FloorEditor::setRowRange(int first, int last)
{
    firstRow_ = first - 1;
    lastRow_ = last - 1;
    return firstRow_;
}

// Clears the buttons, then either refuses the tool or makes it, checks its button if it has one
// and installs it. A refusal goes through replaceTool(nullptr) and returns at once, so no button
// gets checked for a tool that was not made.
void FloorEditor::setTool(unsigned id)
{
    uncheckToolBars();
    boost::shared_ptr<Tool> tool;
    int button = 0;
    // These three draw new walls. Copying a wall is not among them and starts without a profile
    // check.
    const bool wallTool =
        id == kAddWallLineToolCode || id == kAddWallRectToolCode || id == kAddWallBrokenLineToolCode;
    // The && keeps the profile query from running for tools that draw no wall.
    if (wallTool && !View2D::activeProfileOrAsk(kWallProfileKind)) {
        // Without a wall profile the tool could draw nothing: the tool in
        // hand stays.
        replaceTool(nullptr);
        return;
    }
    switch (id) {
        case kRotateToolCode:
            tool = boost::make_shared<RotateTool>(*this);
            break;
        case kAddWallLineToolCode:
            tool = boost::make_shared<AddWallLineTool>(*this);
            button = kButtonAddWall;
            break;
        case kAddWallRectToolCode:
            tool = boost::make_shared<AddWallRectTool>(*this);
            button = kButtonAddWallRect;
            break;
        case kAddWallBrokenLineToolCode:
            tool = boost::make_shared<AddWallBrLineTool>(*this);
            button = kButtonAddWallSequence;
            break;
        case kCopyWallToolCode:
            tool = boost::make_shared<CopyWallTool>(*this);
            break;
        case kAddEmbrasureToolCode:
            tool = boost::make_shared<AddEmbrasureTool>(*this);
            button = kButtonAddPlanEmbrasure;
            break;
        case kCopyEmbrasureToolCode:
            tool = boost::make_shared<CopyEmbrasureTool>(*this);
            break;
        case kAddColumnToolCode:
            // Without its dialog the tool could place nothing: the tool in hand stays.
            if (!editorDialogs().canAskNewColumn()) {
                replaceTool(nullptr);
                return;
            }
            tool = boost::make_shared<AddColumnTool>(*this);
            button = kButtonAddColumn;
            break;
        case kAddStairsToolCode:
            // Refused in the same way as columns. EditorDialogs answers false by default, so
            // staircases can be placed only where an implementation with that dialog is installed.
            if (!editorDialogs().canAskStairs()) {
                replaceTool(nullptr);
                return;
            }
            tool = boost::make_shared<AddStairsTool>(*this);
            break;
        case kColumnMarkToolCode:
            // The labels the tool shows are the current part numbers.
            if (logic_model::House* house = logic_model::currentHouse())
                house->markColumns();
            tool = boost::make_shared<MarkTool>(kColumnKind, *this);
            break;
        default:
            // Codes not listed above go to the base class, which installs its own tool; the return
            // keeps the empty pointer here from reaching replaceTool.
            ModelEditor::setTool(id);
            return;
    }
    // 0 means the tool has no button, as with rotating, copying, stairs and column marks.
    if (button != 0)
        editorFrame().checkEditorToolBarButton(button);
    replaceTool(tool);
}

void FloorEditor::update()
{
    // Old views and axes go first, or every update would add to them. With no mediator the plan
    // stays empty, yet the caption, the base update and the redraw still follow.
    resetViews();
    getViewSet().clear();
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        m->annotations->reset();
        // The axis grid; the base update turns it into views beside the guide segments.
        m->walls->addAxisViews(getViewSet());
        m->walls->makeFloorViews(firstRow_, lastRow_, getViews());
    }
    // Renewed on each update because setRowRange changes the rows without touching the name.
    makeCaption();
    ModelEditor::update();
    render();
}

// Each non-empty family is a separate undo step: deleting two walls and a staircase takes two
// undos. Marks are reset before columns are deleted, so a column picked together with its mark
// still exists when the mark is handled.
void FloorEditor::deleteSelection(ViewPointerList views)
{
    const PlanSelection s(views);
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        // Openings before the walls that hold them; every family is one undo
        // step and an empty one none.
        applyToFamilies({{s.openings, [m](const auto& family) { m->walls->deleteEmbrasures(family); }},
                         {s.walls, [m](const auto& family) { m->walls->deleteWalls(family); }},
                         {s.columnMarks, [m](const auto& family) { m->plan->resetColumnMarks(family); }},
                         {s.columns, [m](const auto& family) { m->plan->deleteColumns(family); }},
                         {s.stairs, [m](const auto& family) { m->plan->deleteStairs(family); }}});
    }
    update();
}

// Selected openings and column marks have no entry in the table, so they are not moved on their
// own account. The lambdas hold the offset and the mediator by reference and must therefore run
// before this returns.
void FloorEditor::moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const PlanSelection s(views);
    if (View2D::Logic2DMediatorImpl* m = mediator())
        applyToFamilies({{s.walls, [&](const auto& family) { m->walls->moveWalls(family, offset); }},
                         {s.columns, [&](const auto& family) { m->plan->moveColumns(family, offset); }},
                         {s.stairs, [&](const auto& family) { m->plan->moveStairs(family, offset); }}});
}

// Covers the same three families as moving, so a selected opening is not copied here;
// copyEmbrasureAt does that. A wall and a staircase copied together make two undo steps.
void FloorEditor::copySelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const PlanSelection s(views);
    if (View2D::Logic2DMediatorImpl* m = mediator())
        applyToFamilies({{s.walls, [&](const auto& family) { m->walls->copyWalls(family, offset); }},
                         {s.columns, [&](const auto& family) { m->plan->copyColumns(family, offset); }},
                         {s.stairs, [&](const auto& family) { m->plan->copyStairs(family, offset); }}});
}

// Every family gets the same centre and angle, so walls, columns and stairs turn as one group
// though each is a separate call.
void FloorEditor::rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle)
{
    const PlanSelection s(views);
    if (View2D::Logic2DMediatorImpl* m = mediator())
        applyToFamilies({{s.walls, [&](const auto& family) { m->walls->rotateWalls(family, centre, angle); }},
                         {s.columns, [&](const auto& family) { m->plan->rotateColumns(family, centre, angle); }},
                         {s.stairs, [&](const auto& family) { m->plan->rotateStairs(family, centre, angle); }}});
}

// The walls are collected into a list of their own before the first one is inverted, so changes to
// the views or the selection on the way cannot disturb the loop.
void FloorEditor::invertHalfLog()
{
    if (mediator())
        for (logic_model::Wall* wall : selectedWalls(*this))
            mediator()->walls->invertLowerHalfLog(wall);
    update();
}

void FloorEditor::invertUpperHalfLog()
{
    if (mediator())
        for (logic_model::Wall* wall : selectedWalls(*this))
            mediator()->walls->invertUpperHalfLog(wall);
    update();
}

// The views themselves are passed on, not their openings, and without a filter: the list holds
// whatever openings are selected, doors or not.
void FloorEditor::rotateDoors()
{
    ViewList doors;
    getSelectedViews(kEmbrasureKind, doors);
    if (mediator() && !doors.empty())
        mediator()->walls->turnDoors(doors);
    update();
}

void FloorEditor::mirrorStairs()
{
    ViewList stairs;
    getSelectedViews(kStairsPlanKind, stairs);
    // Mirroring takes views and goes through the walls mediator, unlike the moving, copying,
    // rotating and deleting of stairs, which the plan mediator does on the model elements.
    if (mediator() && !stairs.empty())
        mediator()->walls->mirrorStairs(stairs);
    update();
}

// Nothing picked, several picked or no mediator all skip the dialog, but the plan is rebuilt in
// each case.
void FloorEditor::editColumn()
{
    ViewList picked;
    getSelectedViews(kColumnKind, picked);
    // The dialog shows one column's values: two or more picked open nothing.
    if (picked.size() == 1 && mediator())
        if (auto* column = dynamic_cast<View2D::ChildColumnUpView*>(picked.front().get()))
            mediator()->plan->editColumn(column->getColumn());
    update();
}

void FloorEditor::copyWallsAndColumns(const math::geometry3D::Vector& offset)
{
    // Walls and columns are both read before anything is copied, so the second list cannot be
    // affected by what copying the walls does to the selection.
    const std::list<logic_model::Wall*> walls = selectedWalls(*this);
    const std::vector<logic_model::Column*> columns = selectedColumns(*this);
    // Only the plan part of the offset counts: (500, 0, 3000) becomes (500, 0), and the height is
    // dropped.
    const math::geometry2D::Vector planOffset(offset.x, offset.y);
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        // Walls are handed over only when some are selected, while the column call is made even
        // with an empty list.
        if (!walls.empty())
            m->walls->copyWalls(walls, planOffset);
        m->plan->copyColumns(columns, planOffset);
    }
    update();
}

void FloorEditor::editEmbrasure()
{
    ViewList openings;
    getSelectedViews(kEmbrasureKind, openings);
    // With several openings selected the first one is edited, whereas editColumn opens nothing for
    // more than one.
    if (!openings.empty() && mediator())
        if (auto* opening = dynamic_cast<View2D::ChildEmbrasureView*>(openings.front().get()))
            mediator()->walls->editEmbrasure(opening->getEmbrasure());
    update();
}

void FloorEditor::copyEmbrasureAt(const math::geometry3D::Point& target)
{
    ViewList openings;
    getSelectedViews(kEmbrasureKind, openings);
    // Several openings bring up a message, none returns silently; both leave before update, since
    // nothing has changed.
    if (openings.size() > 1) {
        NotifyUser::Message("Выделено более одного проема! Копирование более одного проема невозможно.",
                            MessageType::Ok);
        return;
    }
    if (openings.empty())
        return;
    auto* opening = dynamic_cast<View2D::ChildEmbrasureView*>(openings.front().get());
    if (mediator() && opening)
        mediator()->walls->copyEmbrasure(target, opening->getEmbrasure(), math::geometry3D::Point(),
                                         math::geometry3D::Point(), true);
    update();
}

// Finds the house axes that lie along the one selected grid axis and gives their walls the entered
// name. The link is geometric: a short piece of the drawn axis is converted to model points and
// tested against every axis of the house.
void FloorEditor::nameSelectedAxis()
{
    ViewList axes;
    getSelectedViews(kAxisKind, axes);
    logic_model::House* house = logic_model::currentHouse();
    if (axes.size() != 1 || !house)
        return;
    // The element is untyped and the cast unchecked; it relies on views of the axis kind holding a
    // Service::Axis.
    const auto* axis = static_cast<const View2D::Service::Axis*>(axes.front()->getModelElement());
    std::string name;
    // The null test comes first, so no name is asked for when there is no axis to give it to.
    // Cancelling leaves the model and the views untouched.
    if (!axis || !InputBox::ask("Введите значение метки", &name))
        return;
    const math::geometry2D::Point p = axis->getPosition();
    const double angle = axis->getAngle();
    // A second point 100 units along the axis, to give the test a direction. The angle is in
    // degrees: from (200, 300) at 90 degrees it falls on (200, 400), at 0 degrees on (300, 300).
    const math::geometry2D::Point q(p.x + 100.0 * CosDeg(angle), p.y + 100.0 * SinDeg(angle));
    // Both ends are converted only now, because the step of 100 was taken in the axis's own plan
    // coordinates.
    const math::geometry3D::Point a = View2D::Logic2DMediatorImpl::toModelPoint(p);
    const math::geometry3D::Point b = View2D::Logic2DMediatorImpl::toModelPoint(q);
    {
        // The inner braces end the guard's life right after the renaming, before the labels and
        // the views are refreshed.
        logic_model::HouseUpdateGuard bracket;
        // The loop does not stop at the first match: every house axis that holds the segment has
        // its walls named.
        for (logic_model::HouseAxis& houseAxis : house->getAxes())
            if (houseAxis.holdsSegment(a, b))
                houseAxis.nameWalls(name);
    }
    updateLabelSynchros();
    update();
}

}  // namespace model_editor
