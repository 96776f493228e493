// The views of the floor plan (a range of courses seen from above) and the
// walls and columns that the roof and slab plans show under their own
// elements (a band of model heights, optionally clipped to a plan rectangle).
#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/stairs.h"
#include "model/walls/beams_row.h"
#include "model/walls/column.h"
#include "model/walls/embrasure.h"
#include "model/walls/wall.h"
#include "view2d/elements/child_column_up_view.h"
#include "view2d/elements/child_embrasure_up_view.h"
#include "view2d/elements/column_mark_view.h"
#include "view2d/elements/stairs/stairs_plan_view.h"
#include "view2d/elements/wall_view.h"

namespace View2D {

namespace {

constexpr double kLevelTolerance = 0.00001;
// Columns and stairs are banded by the active wall profile's courses; this is
// the row height of the default log profile, taken when no wall profile is active.
constexpr double kDefaultRowHeight = 170.0;

double referenceRowHeight(const logic_model::House& house)
{
    const logic_model::ProfileLibrary* library = house.getProfileLibrary();
    const logic_model::Profile* profile = library ? library->getActiveProfile(logic_model::Profile::kWalls) : nullptr;
    return profile ? profile->getBeamProfile(logic_model::Profile::kFullSection)->getRowHeight() : kDefaultRowHeight;
}

// Half a course below the courses' own bands for a wall starting or ending
// with a half course: its course numbers count from the half course.
double halfCourseShift(const logic_model::Wall& wall, double rowHeight)
{
    return wall.getWallType() != logic_model::Wall::kAllFull ? rowHeight / 2.0 : 0.0;
}

// How far a wall with half courses stands lower than its whole courses would:
// the row height less the half course's, twice with half courses at both ends.
double halfCourseDrop(const logic_model::Wall& wall, double rowHeight)
{
    const int type = wall.getWallType();
    if (type == logic_model::Wall::kAllFull)
        return 0.0;
    const int halfMode =
        type == logic_model::Wall::kTopHalf ? logic_model::BeamsRow::kUpperHalfCourse : logic_model::BeamsRow::kLowerHalfCourse;
    const double drop = rowHeight - wall.getCourseHeight(halfMode);
    return type == logic_model::Wall::kBothHalves ? 2.0 * drop : drop;
}

bool isNoClip(const math::Extent& clip) { return clip == math::Extent(); }

// Whether the plan segment crosses a side of the clip rectangle or starts inside it.
bool planSegmentMeetsClip(const math::geometry2D::Point& a, const math::geometry2D::Point& b, math::Extent clip)
{
    using math::geometry2D::Point;
    const Point corners[4] = {Point(clip.left, clip.bottom), Point(clip.right, clip.bottom),
                              Point(clip.right, clip.top), Point(clip.left, clip.top)};
    for (int i = 0; i < 4; ++i) {
        if (math::geometry2D::intersectSegments(a, b, corners[i], corners[(i + 1) % 4], nullptr, nullptr, nullptr) == 1)
            return true;
    }
    // Only the plan ranges count: the clip's own height range is dropped.
    clip.zmin = 0.0;
    clip.zmax = 0.0;
    return clip.contains(math::geometry3D::Point(a.x, a.y, 0.0));
}

}  // namespace

void WallsMediator::makeFloorViews(int firstCourse, int lastCourse, model_editor::ViewList& views)
{
    if (firstCourse == 0) {
        // The foundation under the first course is drawn grey and cannot be
        // picked: only the views added here are disabled, not the caller's.
        model_editor::ViewList foundation;
        mediator->basement->makeViews(foundation, true);
        for (const auto& view : foundation)
            view->disable();
        views.splice(views.end(), foundation);
    }
    makeFloorColumnViews(firstCourse, lastCourse, views);
    makeFloorWallViews(firstCourse, lastCourse, views);
    makeFloorStairsViews(firstCourse, lastCourse, views);
}

void WallsMediator::makeFloorStairsViews(int firstCourse, int lastCourse, model_editor::ViewList& views)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    const double rowHeight = referenceRowHeight(*house);
    const double lo = rowHeight * firstCourse;
    const double hi = rowHeight * (lastCourse + 1);
    for (logic_model::Stairs& stairs : house->getStairsList()) {
        const double elevation = stairs.getElevation();
        // The ground-floor plan also shows stairs starting below the house.
        if ((elevation <= hi && elevation + stairs.height >= lo) || (firstCourse == 0 && elevation <= lo))
            views.push_back(boost::make_shared<StairsPlanView>(&stairs));
    }
}

void WallsMediator::makeFloorColumnViews(int firstCourse, int lastCourse, model_editor::ViewList& views)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    const double rowHeight = referenceRowHeight(*house);
    const double lo = rowHeight * firstCourse;
    const double hi = rowHeight * (lastCourse + 1);
    for (logic_model::Column& column : house->getColumns()) {
        const double y0 = column.getStartPoint().y();
        const double y1 = column.getEndPoint().y();
        if (hi < y0 || y1 < lo)
            continue;
        if (column.isMarkPlaced())
            views.push_back(boost::make_shared<ColumnMarkView>(&column));
        views.push_back(boost::make_shared<ChildColumnUpView>(&column, lo, hi));
    }
}

void WallsMediator::makeFloorWallViews(int firstCourse, int lastCourse, model_editor::ViewList& views)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    std::vector<logic_model::Wall*> shown;
    for (logic_model::Wall* wall : house->getWallsConst()) {
        if (wall->getFirstFilledRow() <= lastCourse)
            shown.push_back(wall);
    }
    makeWallPlanViews(shown, views, firstCourse, lastCourse);
}

void WallsMediator::makeWallPlanViews(const std::vector<logic_model::Wall*>& walls, model_editor::ViewList& views,
                                      int firstCourse, int lastCourse)
{
    for (logic_model::Wall* wall : walls) {
        const double rowHeight = wall->getSection().getRowHeight();
        const double shift = halfCourseShift(*wall, rowHeight);
        const double lo = rowHeight * firstCourse - shift;
        const double hi = rowHeight * lastCourse - shift;
        auto view = boost::make_shared<WallView>(wall, firstCourse, lastCourse - firstCourse);
        for (logic_model::Embrasure& opening : wall->getEmbrasures()) {
            const double y = opening.getPosition().y();
            const double height = opening.getHeight();
            if (y <= hi && y + height >= lo && math::isNotEqual(hi, 0.0, kLevelTolerance))
                view->addChild(boost::make_shared<ChildEmbrasureUpView>(&opening, wall));
        }
        views.push_back(view);
    }
}

void WallsMediator::makeWallViewsForLevel(model_editor::ViewList& views, double lo, double hi,
                                          const math::Extent& clip)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    for (logic_model::Wall* wall : house->getWallsConst()) {
        const double rowHeight = wall->getSection().getRowHeight();
        const double drop = halfCourseDrop(*wall, rowHeight);
        const double bottom = rowHeight * wall->getFirstFilledRow() - drop;
        const double top = rowHeight * (wall->getLastFilledRow() + 1) - drop;
        if (math::intervalsOverlap(bottom, top, lo, hi))
            makeLevelWallViews(wall, views, lo, hi, clip);
    }
}

void WallsMediator::makeLevelWallViews(logic_model::Wall* wall, model_editor::ViewList& views, double lo, double hi,
                                       const math::Extent& clip)
{
    const double rowHeight = wall->getSection().getRowHeight();
    if (!(rowHeight > 0.0))
        return;
    const double shift = halfCourseShift(*wall, rowHeight);
    const int first = static_cast<int>((shift + lo) / rowHeight);
    const int last = static_cast<int>((shift + hi) / rowHeight);
    const bool shown = isNoClip(clip) ||
                       planSegmentMeetsClip(Logic2DMediatorImpl::toPlanPoint(wall->getStartPoint()),
                                            Logic2DMediatorImpl::toPlanPoint(wall->getEndPoint()), clip);
    if (shown)
        views.push_back(boost::make_shared<WallView>(wall, first, last - first));
}

void WallsMediator::makeColumnViewsForLevel(model_editor::ViewList& views, double lo, double hi,
                                            const math::Extent& clip)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house || !(lo > 0.0))
        return;
    const bool clipped = !isNoClip(clip);
    for (logic_model::Column& column : house->getColumns()) {
        if (clipped) {
            const math::geometry2D::Point p = Logic2DMediatorImpl::toPlanPoint(column.getStartPoint());
            // Standing at height 0, the column reaches up to its length.
            if (!clip.contains(math::geometry3D::Point(p.x, p.y, column.getLength())))
                continue;
        }
        views.push_back(boost::make_shared<ChildColumnUpView>(&column, lo, hi));
    }
}

}  // namespace View2D
