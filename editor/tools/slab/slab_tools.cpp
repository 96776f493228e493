/*
 * Carries out the slab editor's finished gestures: joists along a line or over an area, and floors
 * over an area. Each apply() first checks that a slab is current and the mediator exists, since
 * the helpers below use both unchecked; then it asks the user, makes its mediator call and updates
 * the editor. A floor also needs a level, found by testing its outline against the joists on view.
 */
#include "editor/tools/slab/slab_tools.h"

#include <algorithm>

#include "editor/editor_dialogs.h"
#include "editor/editors/slab_editor.h"
#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/walls/cover_beam.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/framework/view_kind.h"

namespace model_editor {

namespace {

using math::geometry2D::Point;

View2D::SlabMediator* slabs()
{
    View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance();
    return m ? m->slab.get() : nullptr;
}


std::vector<Point> rectangleOf(const Point& a, const Point& b)
{
    // Neighbouring entries share a side, and the last joins the first, so the list can be walked
    // as a closed outline.
    return {Point(a.x, a.y), Point(a.x, b.y), Point(b.x, b.y), Point(b.x, a.y)};
}

// The area dialog shows the slab's level as its upper level, truncated to
// whole millimetres.
bool askFill(int slab, View2D::SlabFillParams& params)
{
    SlabFillRequest request;
    // The mediator is used without a null test, so callers must have checked slabs() before
    // asking.
    request.beamHeight = static_cast<int>(slabs()->getSlabLevel(slab));
    request.bottomLevel = 0;
    if (!editorDialogs().askSlabFill(request))
        return false;
    params = request.params;
    return true;
}

// A floor of the plan outline at the level, the user's thickness; nothing on
// Cancel.
void addFloor(SlabEditor& editor, const std::vector<Point>& outline, double level, double thickness)
{
    // The value passed in is the dialog's default and returns as the user's answer.
    if (!editorDialogs().askFloorThickness(thickness))
        return;
    std::vector<math::geometry3D::Point> points;
    for (const Point& p : outline) {
        math::geometry3D::Point q = View2D::Logic2DMediatorImpl::toModelPoint(p);
        // Height is the model's Y, so the level replaces whatever Y the plan conversion gave.
        q.setY(level);
        points.push_back(q);
    }
    logic_model::Floor floor;
    floor.setOutline(points);
    // The cast drops the fraction: 40.7 becomes 40.
    floor.setThickness(static_cast<int>(thickness));
    slabs()->addFloor(editor.getCurrentSlab(), floor);
    editor.update();
}

}  // namespace

// The vertex tests come first and also find an outline lying wholly inside the other. The side
// test is still needed for two crossing bars: (0, 4)-(10, 6) and (4, 0)-(6, 10) overlap although
// neither has a corner in the other.
bool outlinesOverlap(const std::vector<Point>& a, const std::vector<Point>& b)
{
    for (const Point& p : a)
        if (math::geometry2D::isInsideOrOnPolygon(p, b))
            return true;
    for (const Point& p : b)
        if (math::geometry2D::isInsideOrOnPolygon(p, a))
            return true;
    // The modulo pairs the last vertex with the first, so the closing side is tested too. An
    // outline must therefore not depend on a repeated first point.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (math::geometry2D::intersectSegments(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()], nullptr,
                                                    nullptr, nullptr) == 1)
                return true;
    return false;
}

double floorLevelOver(const SlabEditor& editor, const std::vector<Point>& outline)
{
    ViewList joists;
    editor.getViewsOfKind(kSlabBeamKind, joists);
    // Starting from 0 means that joists with tops at or below 0 never set the level. Tops of 150
    // and 200 give 200; a single top of -50 gives the slab's level.
    double top = 0.0;
    for (const auto& view : joists) {
        const auto* strip = dynamic_cast<const View2D::SlabBeamView*>(view.get());
        // A joist beside the outline must not raise the floor, so it is left out before the
        // maximum is taken.
        if (!strip || !outlinesOverlap(strip->getCorners(), outline))
            continue;
        top = std::max(top, static_cast<const logic_model::CoverBeam*>(view->getModelElement())->getTopLevel());
    }
    return top > 0.0 ? top : slabs()->getSlabLevel(editor.getCurrentSlab());
}

AddSlabBeamTool::AddSlabBeamTool(SlabEditor& editor) : LineTool(editor), slabEditor_(editor) {}

void AddSlabBeamTool::apply()
{
    // Nothing to lay joists in while no slab is shown: no question is asked.
    if (slabEditor_.getCurrentSlab() < 0 || !slabs() || !View2D::activeProfileOrAsk(logic_model::Profile::kFloorBeams))
        return;
    const int slab = slabEditor_.getCurrentSlab();
    // The joist gets the slab's level at the moment of the call, passed through math::round.
    slabs()->addSlabBeam({slab, getStart(), getEnd(), math::round(slabs()->getSlabLevel(slab), 0)});
    slabEditor_.update();
}

FillSlabSquareTool::FillSlabSquareTool(SlabEditor& editor) : RectTwoClickTool(editor), slabEditor_(editor) {}

void FillSlabSquareTool::apply()
{
    // The order matters: the profile question comes last, so it isn't put to the user when there
    // is no slab or mediator to fill.
    if (slabEditor_.getCurrentSlab() < 0 || !slabs() || !View2D::activeProfileOrAsk(logic_model::Profile::kFloorBeams))
        return;
    const int slab = slabEditor_.getCurrentSlab();
    View2D::SlabFillParams params;
    // Cancelling the area dialog skips the fill, but the editor is updated either way.
    if (askFill(slab, params))
        slabs()->fillSlabSquare(slab, getFirst(), getSecond(), params);
    slabEditor_.update();
}

FillSlabNPointTool::FillSlabNPointTool(SlabEditor& editor) : BrokenLineTool(editor), slabEditor_(editor) {}

void FillSlabNPointTool::apply()
{
    if (slabEditor_.getCurrentSlab() < 0 || !slabs())
        return;
    View2D::SlabOutlineFill fill;
    fill.slab = slabEditor_.getCurrentSlab();
    fill.outline = getPoints();
    // The slab and outline are already in the record; the dialog adds the parameters, and the
    // whole goes over in one call.
    if (askFill(fill.slab, fill.params))
        slabs()->fillSlabOutline(fill);
    slabEditor_.update();
}

AddTwoPointFloorTool::AddTwoPointFloorTool(SlabEditor& editor) : RectTwoClickTool(editor), slabEditor_(editor) {}

void AddTwoPointFloorTool::apply()
{
    if (slabEditor_.getCurrentSlab() < 0 || !slabs())
        return;
    const std::vector<Point> outline = rectangleOf(getFirst(), getSecond());
    // The level is worked out before addFloor opens its dialog, as it is an argument of the call.
    // The 40 is the thickness offered to the user.
    addFloor(slabEditor_, outline, floorLevelOver(slabEditor_, outline), 40.0);
}

AddNPointFloorTool::AddNPointFloorTool(SlabEditor& editor) : BrokenLineTool(editor), slabEditor_(editor) {}

void AddNPointFloorTool::apply()
{
    if (slabEditor_.getCurrentSlab() < 0 || !slabs())
        return;
    std::vector<Point> outline = getPoints();
    // A contour closed on its first point repeats it at the end.
    if (outline.size() >= 2)
        outline.pop_back();
    addFloor(slabEditor_, outline, floorLevelOver(slabEditor_, outline), 20.0);
}

std::string AddSlabBeamTool::prompt() const
{
    return gesturePrompt("Укажите начало балки перекрытия", "Укажите конец балки");
}

std::string FillSlabSquareTool::prompt() const
{
    return gesturePrompt("Укажите угол прямоугольника, который займут балки", "Укажите противоположный угол");
}

std::string FillSlabNPointTool::prompt() const
{
    return gesturePrompt("Укажите первый угол контура, который займут балки",
                         "Укажите следующий угол контура; щелчок по первой точке замыкает его");
}

std::string AddTwoPointFloorTool::prompt() const
{
    return gesturePrompt("Укажите угол прямоугольного пола", "Укажите противоположный угол");
}

std::string AddNPointFloorTool::prompt() const
{
    return gesturePrompt("Укажите первый угол пола",
                         "Укажите следующий угол пола; щелчок по первой точке замыкает контур");
}

}  // namespace model_editor
