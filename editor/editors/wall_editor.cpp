/*
 * Shows the walls of one house axis from the side, course by course, and turns picks and commands
 * on them into calls to the wall and plan mediators. The axis is remembered as two ground points
 * and looked up again for each use, so code that needs the axis itself must expect null. It has to
 * be chosen before activation, which fits the notches of its walls; leaving the editor clears
 * them. Commands that change the house in several steps hold one update bracket around them, so
 * that a single undo takes them back.
 */
#include "editor/editors/wall_editor.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <optional>

#include <boost/make_shared.hpp>

#include "editor/editor_dialogs.h"
#include "editor/editor_frame.h"
#include "editor/editors/selection_families.h"
#include "editor/side_panel.h"
#include "editor/tools/embrasure_tools.h"
#include "editor/tools/wall/wall_contour.h"
#include "editor/tools/wall/wall_tools.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/editor_view_set.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/column.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "platform/surface/notify_user.h"
#include "view2d/elements/beam_row_view.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/child_embrasure_view.h"
#include "view2d/elements/column_in_wall_view.h"
#include "view2d/elements/roof/roof_on_axis_view.h"
#include "view2d/elements/wall_view.h"

namespace model_editor {

namespace {

using math::geometry3D::Point;

View2D::Logic2DMediatorImpl* mediator() { return View2D::Logic2DMediatorImpl::Instance(); }

View2D::WallsMediator* walls()
{
    View2D::Logic2DMediatorImpl* m = mediator();
    return m ? m->walls.get() : nullptr;
}

View2D::PlanMediator* planPart()
{
    View2D::Logic2DMediatorImpl* m = mediator();
    return m ? m->plan.get() : nullptr;
}

// Axis points are kept and measured in plan, so the height is dropped: a wall starting at (100,
// 2400, 50) gives (100, 0, 50).
Point atGround(const Point& p) { return Point(p.x(), 0.0, p.z()); }

// The model elements of the course-layout views an operation acts on; a view
// counts for the first family it belongs to.
struct ElevationSelection {
    View2D::WallsMediator::RowList rows;
    View2D::WallsMediator::LogList logs;
    View2D::WallsMediator::EmbrasureList openings;
    std::list<logic_model::Column*> columns;

    explicit ElevationSelection(const ViewPointerList& views)
    {
        // Views of other classes are passed over, so every list may end up empty. The column comes
        // from an untyped pointer, and the class of its view is what makes that cast valid.
        for (View* view : views) {
            if (auto* row = dynamic_cast<View2D::BeamRowView*>(view))
                rows.push_back(row->getRow());
            else if (auto* log = dynamic_cast<View2D::ChildBeamView*>(view))
                logs.push_back(log->getBeam());
            else if (auto* opening = dynamic_cast<View2D::ChildEmbrasureView*>(view))
                openings.push_back(opening->getEmbrasure());
            else if (auto* column = dynamic_cast<View2D::ColumnInWallView*>(view))
                columns.push_back(static_cast<logic_model::Column*>(const_cast<void*>(column->getModelElement())));
        }
    }
};

}  // namespace

WallEditor::WallEditor() { setName("План порядовки: ось "); }

WallEditor::~WallEditor() = default;

void WallEditor::resize(int width, int height)
{
    ModelEditor::resize(width, height);
    // The panel is placed after the base has taken the new size.
    sidePanel(getKind()).updatePosition();
}

void WallEditor::onWindowPosChanged() { sidePanel(getKind()).updatePosition(); }

void WallEditor::activate()
{
    editorFrame().setMenu(kWallMenu);
    editorFrame().setEditorToolBar(getKind());
    // Empty walls go first, so that the axis lookup and the notch fitting below work on the walls
    // that remain.
    if (logic_model::House* house = logic_model::currentHouse())
        house->removeEmptyWalls();
    // The notches of the shown walls are fitted while the course layout is
    // in hand (the notch cut needs them) and cleared again on leaving it.
    if (logic_model::HouseAxis* axis = findShownAxis(); axis && planPart())
        planPart()->refitAxisWalls(*axis);
    ModelEditor::activate();
    sidePanel(getKind()).showPanel();
}

void WallEditor::deactivate()
{
    sidePanel(getKind()).hidePanel();
    // The axis is found by the stored points, so they must still be those of the axis whose
    // notches activate fitted.
    if (logic_model::HouseAxis* axis = findShownAxis(); axis && planPart())
        planPart()->clearAxisNotches(*axis);
}

void WallEditor::refreshPanel() { sidePanel(getKind()).refresh(); }

void WallEditor::setAxisPoints(const Point& start, const Point& end)
{
    axisStart_ = atGround(start);
    axisEnd_ = atGround(end);
}

// The first pick that leads to a wall decides and the rest are ignored; without one the previous
// axis stays. For a column, an opening and a wall picked in that order, the wall of the opening is
// taken.
void WallEditor::takeAxisFrom(const ViewList& picks)
{
    for (const auto& view : picks) {
        if (view->getKind() == kWallKind) {
            axisWall_ = view->getModelElement();
            if (auto* wallView = dynamic_cast<View2D::WallView*>(view.get()))
                setAxisPoints(wallView->getWall()->getStartPoint(), wallView->getWall()->getEndPoint());
            return;
        }
        // An opening picked in the plan stands for the wall it is cut in.
        auto* opening = dynamic_cast<View2D::ChildEmbrasureView*>(view.get());
        // An opening without an element, or one whose parent is not a wall, gives null here and
        // the search goes on to the next pick.
        const auto* wall = opening && opening->getEmbrasure()
                               ? dynamic_cast<const logic_model::Wall*>(opening->getEmbrasure()->getParent())
                               : nullptr;
        if (wall) {
            axisWall_ = wall;
            setAxisPoints(wall->getStartPoint(), wall->getEndPoint());
            return;
        }
    }
}

// Null without a mediator, without a house or when no axis matches the stored points. The lookup
// is repeated instead of keeping the pointer, so the result follows changes to the house's axes.
logic_model::HouseAxis* WallEditor::findShownAxis() const
{
    View2D::WallsMediator* m = walls();
    return m && logic_model::currentHouse() ? m->findAxis(axisStart_, axisEnd_) : nullptr;
}

// On false the caller's points are left as they were. On success they are the ends of the axis
// itself, whereas the stored points may be the ends of a single wall on it.
bool WallEditor::getShownAxis(Point& start, Point& end) const
{
    const logic_model::HouseAxis* axis = findShownAxis();
    if (!axis)
        return false;
    start = axis->getStartPoint();
    end = axis->getEndPoint();
    return true;
}

void WallEditor::setTool(unsigned id)
{
    uncheckToolBars();
    boost::shared_ptr<Tool> tool;
    int button = 0;
    switch (id) {
        // The three tools that draw an opening share one toolbar button. Tools that leave button
        // at 0 check none.
        case kAddEmbrasureWallToolCode:
            tool = boost::make_shared<AddEmbrasureWallEditorTool>(*this);
            button = kButtonAddWallEmbrasure;
            break;
        case kAddRectEmbrasureWallToolCode:
            tool = boost::make_shared<AddRectEmbrasureWallEditorTool>(*this);
            button = kButtonAddWallEmbrasure;
            break;
        case kAddBrokenLineEmbrasureWallToolCode:
            tool = boost::make_shared<AddBrokenLineEmbrasureWallEditorTool>(*this);
            button = kButtonAddWallEmbrasure;
            break;
        case kCopyEmbrasureWallToolCode:
            tool = boost::make_shared<CopyEmbrasureTool>(*this);
            break;
        case kDelHoleToolCode:
            tool = boost::make_shared<DelHoleTool>(*this);
            button = kButtonDelHole;
            break;
        case kCutBeamBrokenLineToolCode:
            tool = boost::make_shared<CutBeamBrokenLineTool>(*this);
            break;
        case kDelNagelToolCode:
            tool = boost::make_shared<DelNagelMouseTool>(*this);
            break;
        case kCutDishToolCode:
            tool = boost::make_shared<CutDishMouseTool>(*this);
            break;
        default:
            ModelEditor::setTool(id);
            return;
    }
    if (button != 0)
        editorFrame().checkEditorToolBarButton(button);
    replaceTool(tool);
}

void WallEditor::update()
{
    resetViews();
    getViewSet().clear();
    std::string name = "План порядовки: ось ";
    if (View2D::Logic2DMediatorImpl* m = mediator()) {
        m->annotations->reset();
        // Without an axis no wall views are made, and the caption ends after the word for axis.
        if (const logic_model::HouseAxis* axis = findShownAxis()) {
            // The log labels, dimensions, height scale and axis bubbles; the
            // base update turns them into views beside the guide segments.
            m->walls->makeRowLayoutViews(*axis, getViewSet());
            m->walls->makeWallElevationViews(*axis, getViews());
            name += axis->getName();
        }
    }
    setName(name);
    ModelEditor::update();
}

void WallEditor::deleteSelection(ViewPointerList views)
{
    // A log's parent is its course, so picked logs are deleted before picked courses: in the other
    // order a course could take with it logs that are still in the list. Three logs and one column
    // make two families that hold elements, so one bracket spans both calls.
    const ElevationSelection s(views);
    // One Delete is one step for undo, whatever families it takes.
    if (View2D::Logic2DMediatorImpl* m = mediator())
        applyToFamilies({{s.logs, [m](const auto& family) { m->walls->deleteLogs(family); }},
                         {s.rows, [m](const auto& family) { m->walls->deleteRows(family); }},
                         {s.openings, [m](const auto& family) { m->walls->deleteEmbrasures(family); }},
                         {s.columns, [m](const auto& family) { m->plan->deleteColumns({family.begin(), family.end()}); }}},
                        UndoSteps::OneForAll);
    update();
}

void WallEditor::moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const ElevationSelection s(views);
    // Openings are the one family that moves here; picked logs, courses and columns stay in place,
    // and without an opening no call is made.
    if (View2D::WallsMediator* m = walls())
        applyToFamilies({{s.openings, [&](const auto& family) { m->moveEmbrasures(family, offset); }}});
}

void WallEditor::copySelection(ViewPointerList views, const math::geometry2D::Vector& offset)
{
    const ElevationSelection selection(views);
    // Openings and columns copied together are one step for undo; the
    // bracket opens only then, so an empty copy leaves no step.
    std::optional<logic_model::HouseUpdateGuard> bracket;
    if (!selection.openings.empty() && !selection.columns.empty() && logic_model::currentHouse())
        bracket.emplace();
    if (View2D::WallsMediator* m = walls()) {
        // The offset lies in the plane of the layout: x runs along the axis and y in height. The
        // stored axis points tell the mediator where that plane stands.
        m->copyEmbrasuresAlongAxis(axisStart_, axisEnd_, selection.openings, offset.x, offset.y);
        if (!selection.columns.empty())
            m->copyColumnsAlongAxis(axisStart_, axisEnd_, selection.columns, offset.x, offset.y);
    }
}

// Refits the walls without redrawing, so a caller that wants the result shown has to update the
// editor as well.
void WallEditor::refreshAxisWalls()
{
    if (View2D::WallsMediator* m = walls())
        m->updateAxisWalls(axisStart_, axisEnd_);
}

void WallEditor::editEmbrasure()
{
    ViewList openings;
    getSelectedViews(kEmbrasureKind, openings);
    // With none or several openings selected it returns with no message and no redraw.
    if (openings.size() != 1)
        return;
    auto* opening = dynamic_cast<View2D::ChildEmbrasureView*>(openings.front().get());
    if (!opening)
        return;
    if (View2D::WallsMediator* m = walls())
        m->editEmbrasure(opening->getEmbrasure());
    update();
}

void WallEditor::cutBeamsByEmbrasure()
{
    ViewList selected;
    getSelectedViews(kEmbrasureKind, selected);
    logic_model::OpeningCutParams params;
    // Cancelling returns before anything is cut or refitted.
    if (!editorDialogs().askOpeningCut(params))
        return;
    View2D::WallsMediator::EmbrasureList openings;
    for (const auto& view : selected)
        if (auto* opening = dynamic_cast<View2D::ChildEmbrasureView*>(view.get()))
            openings.push_back(opening->getEmbrasure());
    if (View2D::WallsMediator* m = walls()) {
        // The cut and the refit of the walls are one step for undo.
        std::optional<logic_model::HouseUpdateGuard> bracket;
        // The bracket is declared outside this test so that it lasts through the refit below. With
        // no opening selected it stays closed and nothing is cut, but the walls are still
        // refitted.
        if (!openings.empty() && logic_model::currentHouse()) {
            bracket.emplace();
            m->cutByOpenings(openings, params, axisStart_, axisEnd_);
        }
        m->updateAxisWalls(axisStart_, axisEnd_);
    }
    update();
}

// Every roof outline in the layout cuts the logs, whether it is selected or not.
void WallEditor::cutUnderRoof()
{
    ViewList roofs;
    getViewsOfKind(kRoofKind, roofs);
    // Asked once, before the loop, so one answer holds for all the outlines.
    const bool setEnds = askSetLogEndsOnCut();
    View2D::WallsMediator* m = walls();
    // Every outline's cut in one step for undo.
    std::optional<logic_model::HouseUpdateGuard> bracket;
    if (m && !roofs.empty() && logic_model::currentHouse())
        bracket.emplace();
    for (const auto& view : roofs) {
        auto* roof = dynamic_cast<View2D::RoofOnAxisView*>(view.get());
        if (!roof || !m)
            continue;
        math::geometry2D::Point a;
        math::geometry2D::Point b;
        roof->getLine(a, b);
        // A line from a to b encloses nothing by itself, so it is first made into a contour with
        // an offset, and that contour does the cutting.
        const WallContour region = roofCutRegion(a, b);
        m->cutBeamsByPolyline(axisStart_, axisEnd_, {}, region.points, region.offset, setEnds);
    }
    // Closed by hand, because the bracket would otherwise last to the end of the function and the
    // layout would be redrawn inside an open change.
    bracket.reset();
    update();
}

void WallEditor::mergeBeams()
{
    ViewList selected;
    getSelectedViews(kBeamKind, selected);
    View2D::WallsMediator* m = walls();
    // Joining takes at least two logs; with fewer the layout is just redrawn.
    if (selected.size() > 1 && m) {
        // Course by course, in the order the courses were first met.
        std::vector<logic_model::BeamsRow*> order;
        // The map sorts courses by address, which says nothing about the picks, so the vector
        // above keeps their order. Logs picked from courses 4, 2 and 4 give the order 4, 2, with
        // two logs grouped under 4 and one under 2.
        std::map<logic_model::BeamsRow*, View2D::WallsMediator::LogList> groups;
        for (const auto& view : selected) {
            auto* logView = dynamic_cast<View2D::ChildBeamView*>(view.get());
            if (!logView)
                continue;
            // A log whose parent is not a course is grouped under null, and the joining loop
            // passes that group over.
            auto* row = dynamic_cast<logic_model::BeamsRow*>(logView->getBeam()->getParent());
            if (groups.find(row) == groups.end())
                order.push_back(row);
            groups[row].push_back(logView->getBeam());
        }
        // One call per course, one step for undo.
        std::optional<logic_model::HouseUpdateGuard> bracket;
        if (logic_model::currentHouse())
            bracket.emplace();
        for (logic_model::BeamsRow* row : order)
            if (row)
                m->joinBeams(groups[row], row);
    }
    update();
    render();
}

void WallEditor::splitLongBeams()
{
    // The whole shown axis is treated, so the selection plays no part.
    if (View2D::WallsMediator* m = walls())
        m->divideLongBeams(axisStart_, axisEnd_);
    update();
}

void WallEditor::fillGapAt(const Point& point)
{
    if (View2D::WallsMediator* m = walls(); m && logic_model::currentHouse()) {
        // The filled gap and the refit of the walls are one step for undo.
        logic_model::HouseUpdateGuard bracket;
        // The gap is filled first, because the refit has to work on the courses as they are
        // afterwards.
        m->removeHoleAt(axisStart_, axisEnd_, point);
        m->updateAxisWalls(axisStart_, axisEnd_);
    }
    update();
}

// Copies exactly one selected opening to the target. Several bring up the message, none does
// nothing, and the layout is redrawn in each case.
void WallEditor::copyEmbrasureAt(const Point& target)
{
    ViewList openings;
    getSelectedViews(kEmbrasureKind, openings);
    if (openings.size() > 1) {
        NotifyUser::Message("Выделено более одного проема! Копирование более одного проема невозможно.",
                            MessageType::Ok);
    } else if (!openings.empty()) {
        auto* opening = dynamic_cast<View2D::ChildEmbrasureView*>(openings.front().get());
        if (View2D::WallsMediator* m = walls(); m && opening)
            m->copyEmbrasure(target, opening->getEmbrasure(), axisStart_, axisEnd_, false);
    }
    update();
}

// Turns the dialog's numbers into a foot point and a length, counting offset and level from the
// reference point. With the reference at (500, 200), an offset of 1000 and a level of 100, the
// foot stands 1500 along the axis at height 300. The place may be half written when the result is
// false, so it counts only after true.
bool WallEditor::placeColumn(const ColumnOnWallRequest& request, ColumnPlace& place) const
{
    const math::geometry2D::Vector r = getReferencePoint();
    math::geometry3D::Vector along = axisEnd_ - axisStart_;
    const double size = std::sqrt(along.x * along.x + along.z * along.z);
    // An axis without length in plan has no direction, and the division below would be by zero.
    if (size <= 0.0)
        return false;
    const double distance = r.x + request.offset;
    // Dividing by the length gives the direction of the axis. For an axis from (0, 0) to (3000,
    // 4000) in x and z the length is 5000, so a distance of 1500 puts the foot at (900, 1200).
    place.foot = Point(axisStart_.x() + along.x / size * distance, 0.0, axisStart_.z() + along.z / size * distance);
    double bottom = r.y + request.level;
    place.length = request.length;
    if (request.byCourses) {
        const logic_model::HouseAxis* axis = findShownAxis();
        // By courses, the level and length from the dialog are replaced by heights taken from the
        // first wall of the axis. The end course must lie above the start course, or the column
        // would have no length.
        if (!axis || axis->getWallsConst().empty() || request.toCourse <= request.fromCourse)
            return false;
        const logic_model::Wall& wall = *axis->getWallsConst().front();
        // Course numbers are lowered by one for the lookup: from 2 to 5 asks for the heights below
        // 1 and below 4, and the column's length is their difference. The reference level plays no
        // part here.
        bottom = wall.getRowsHeightBelow(static_cast<int>(request.fromCourse - 1));
        place.length = wall.getRowsHeightBelow(static_cast<int>(request.toCourse - 1)) - bottom;
    }
    place.foot.setY(bottom);
    return true;
}

// Adding and editing both start from this request, so their offsets and levels are counted from
// the same reference point that placeColumn adds back.
ColumnOnWallRequest WallEditor::columnRequest() const
{
    const math::geometry2D::Vector r = getReferencePoint();
    ColumnOnWallRequest request;
    request.axisLength = std::hypot(axisEnd_.x() - axisStart_.x(), axisEnd_.z() - axisStart_.z());
    request.referenceOffset = r.x;
    request.referenceLevel = r.y;
    return request;
}

void WallEditor::addColumn()
{
    ColumnOnWallRequest request = columnRequest();
    ColumnPlace place;
    View2D::PlanMediator* plan = planPart();
    // The order of the tests matters: the dialog opens only when a column could be added, and
    // placeColumn reads the request after the dialog has filled it.
    if (!plan || !logic_model::currentHouse() || !editorDialogs().askColumnOnWall(request) ||
        !placeColumn(request, place))
        return;
    View2D::ColumnRecord record;
    // The plan position leaves the height out, so it travels separately as the level.
    record.position = View2D::Logic2DMediatorImpl::toPlanPoint(place.foot);
    record.level = place.foot.y();
    record.length = place.length;
    plan->addColumn(record);
    update();
}

void WallEditor::editColumn()
{
    ViewList views;
    getSelectedViews(kColumnKind, views);
    // The count is tested first, since front() needs a view in the list.
    if (views.size() != 1 || !views.front()->getModelElement()) {
        NotifyUser::Message("Выделите один столб", MessageType::Ok);
        return;
    }
    auto* column = static_cast<logic_model::Column*>(const_cast<void*>(views.front()->getModelElement()));
    const math::geometry2D::Vector r = getReferencePoint();
    const Point start = column->getStartPoint();
    ColumnOnWallRequest request = columnRequest();
    // This undoes what placeColumn does: a column 1500 along the axis with the reference at 500
    // shows an offset of 1000, and accepting that unchanged gives 1500 again.
    request.offset = std::hypot(start.x() - axisStart_.x(), start.z() - axisStart_.z()) - r.x;
    request.level = start.y() - r.y;
    request.length = column->getLength();
    ColumnPlace place;
    View2D::PlanMediator* plan = planPart();
    // A cancelled dialog or numbers that give no place leave the column untouched.
    if (!plan || !editorDialogs().askColumnOnWall(request) || !placeColumn(request, place))
        return;
    // The existing column is given its new foot and length; no second one is added.
    plan->placeColumn(column, place.foot, place.length);
    update();
}

}  // namespace model_editor
