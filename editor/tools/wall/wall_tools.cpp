/*
 * Turns finished gestures into changes of the wall. The base tool collects the points, and apply()
 * converts them to wall-local form, passes them with the stored axis to the walls mediator and
 * then updates the editor. The contour tools first check that the line is closed and otherwise
 * return with neither a model change nor an update. Filling a gap takes another path, through the
 * editor itself.
 */
#include "editor/tools/wall/wall_tools.h"

#include <vector>

#include "editor/editors/wall_editor.h"
#include "editor/tools/wall/wall_contour.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"

namespace model_editor {

namespace {

// Looked up anew for each call and null while there is no mediator instance, so every caller tests
// the result before using it.
View2D::WallsMediator* walls()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->walls.get() : nullptr;
}

}  // namespace

// The axis is read once, here; a tool that outlives a change of the editor's axis goes on
// addressing the wall by the old points.
AxisPoints::AxisPoints(const WallEditor& editor)
    : start(editor.getFirstAxisPoint()), end(editor.getSecondAxisPoint())
{
}

AddEmbrasureWallEditorTool::AddEmbrasureWallEditorTool(WallEditor& editor)
    : ClickTool(editor), wallEditor_(editor), axis_(editor)
{
}

void AddEmbrasureWallEditorTool::apply()
{
    if (View2D::WallsMediator* m = walls())
        m->addEmbrasureAtPoint(axis_.start, axis_.end, wallLocalPoint(getPoint()));
    wallEditor_.update();
}

AddRectEmbrasureWallEditorTool::AddRectEmbrasureWallEditorTool(WallEditor& editor)
    : RectTwoClickTool(editor), wallEditor_(editor), axis_(editor)
{
}

void AddRectEmbrasureWallEditorTool::apply()
{
    if (View2D::WallsMediator* m = walls())
        m->addEmbrasureRect(axis_.start, axis_.end, wallLocalPoint(getFirst()), wallLocalPoint(getSecond()));
    // Runs whether or not a mediator was found, so the update does not depend on the change having
    // been made.
    wallEditor_.update();
}

AddBrokenLineEmbrasureWallEditorTool::AddBrokenLineEmbrasureWallEditorTool(WallEditor& editor)
    : BrokenLineTool(editor), wallEditor_(editor), axis_(editor)
{
}

void AddBrokenLineEmbrasureWallEditorTool::apply()
{
    if (!isClosedContour(getPoints()))
        return;
    // No arcs are passed, so the corner comes from the points alone. With its lower-left corner at
    // x = 1200, y = 900 the outline is placed by height 900 and distance 1200; offset.x() is zero
    // by construction and can be left out.
    const WallContour contour = makeWallContour(getPoints());
    // The mediator takes the outline's placement as a height and a distance
    // along the axis.
    if (View2D::WallsMediator* m = walls())
        m->addEmbrasureOutline(axis_.start, axis_.end, contour.points, contour.offset.y(), contour.offset.z());
    wallEditor_.update();
}

DelHoleTool::DelHoleTool(WallEditor& editor) : ClickTool(editor), wallEditor_(editor) {}

// The editor does the filling, so this tool keeps no axis points and makes no update call of its
// own.
void DelHoleTool::apply() { wallEditor_.fillGapAt(wallLocalPoint(getPoint())); }

CutBeamBrokenLineTool::CutBeamBrokenLineTool(WallEditor& editor)
    : BrokenLineArchTool(editor), wallEditor_(editor), axis_(editor)
{
}

void CutBeamBrokenLineTool::apply()
{
    // Tested ahead of the question below, so the user is not asked about a cut that cannot be
    // made.
    if (!isClosedContour(getPoints()))
        return;
    std::vector<math::geometry2D::Arc> arcs;
    // The base tool keeps arcs in its own type; the mediator and makeWallContour take the geometry
    // one, where drawn.side becomes the direction flag.
    for (const BrokenLineArchTool::Arc& drawn : getArcs()) {
        math::geometry2D::Arc arc;
        arc.center = drawn.centre;
        arc.radius = drawn.radius;
        arc.counterClockwise = drawn.side;
        arcs.push_back(arc);
    }
    // The arcs serve twice. Here they widen the bounds: a point at (500, 400) with an arc centred
    // at (700, 400) of radius 300 gives the corner (400, 100). The mediator then receives them in
    // unshifted elevation coordinates, while the contour points are relative to the offset, so the
    // two must not be mixed without adding it.
    const WallContour contour = makeWallContour(getPoints(), arcs);
    const bool setEnds = askSetLogEndsOnCut();
    if (View2D::WallsMediator* m = walls())
        m->cutBeamsByPolyline(axis_.start, axis_.end, arcs, contour.points, contour.offset, setEnds);
    wallEditor_.update();
}

DelNagelMouseTool::DelNagelMouseTool(WallEditor& editor) : ClickTool(editor), wallEditor_(editor), axis_(editor) {}

void DelNagelMouseTool::apply()
{
    if (View2D::WallsMediator* m = walls())
        m->removeDowelAt(axis_.start, axis_.end, wallLocalPoint(getPoint()));
    wallEditor_.update();
}

CutDishMouseTool::CutDishMouseTool(WallEditor& editor) : ClickTool(editor), wallEditor_(editor), axis_(editor) {}

void CutDishMouseTool::apply()
{
    if (View2D::WallsMediator* m = walls())
        m->cutAtNotch(axis_.start, axis_.end, wallLocalPoint(getPoint()));
    wallEditor_.update();
}

std::string AddEmbrasureWallEditorTool::prompt() const
{
    return pointPrompt("Укажите место проёма");
}

std::string AddRectEmbrasureWallEditorTool::prompt() const
{
    // Both stages of the gesture need a text: one for the first corner, one for the opposite
    // corner.
    return gesturePrompt("Укажите угол проёма", "Укажите противоположный угол");
}

std::string AddBrokenLineEmbrasureWallEditorTool::prompt() const
{
    return gesturePrompt("Укажите первый угол проёма",
                         "Укажите следующий угол проёма; щелчок по первой точке замыкает контур");
}

std::string DelHoleTool::prompt() const
{
    // A plain text without pointPrompt, so the hint about typing exact coordinates is not shown
    // for this tool.
    return "Щёлкните по пустому месту ряда, чтобы заполнить его бревном";
}

std::string CutBeamBrokenLineTool::prompt() const
{
    return gesturePrompt("Укажите первую точку контура подрезки",
                         "Укажите следующую точку контура; Tab — дуга, щелчок по первой точке "
                         "замыкает контур");
}

std::string DelNagelMouseTool::prompt() const
{
    return "Щёлкните по нагелю, который нужно удалить";
}

std::string CutDishMouseTool::prompt() const
{
    return "Щёлкните по чаше, в которой нужен разрез";
}

}  // namespace model_editor
