// Openings placed in walls from the floor plan or from the wall elevation:
// a click, a rectangle or a copy target becomes the wall that receives the
// opening and its placement there; the opening dialog confirms or adjusts
// everything before the model changes, so each confirmed dialog is one undo
// step and a cancelled one leaves none.
#include <algorithm>
#include <utility>
#include <vector>

#include "geometry/values/affine3d.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/rect.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"

namespace View2D {

namespace {

constexpr double kEps = 0.00001;
// What a click in the plan proposes.
constexpr double kPlanOpeningHeight = 1400.0;
constexpr double kPlanOpeningWidth = 1000.0;

using math::geometry3D::Point;

// The default (rectangular) contour of that height and width. Sizes the shape
// refuses leave it without an outline; the dialog then asks for them.
logic_model::EmbrasureContour rectangleContour(double height, double width)
{
    logic_model::EmbrasureContour contour;
    std::vector<logic_model::contur_param> params = contour.getParams();
    if (params.size() >= 2) {
        params[0].value = height;
        params[1].value = width;
        contour.setParams(params);
    }
    return contour;
}

logic_model::Wall* wallOf(const logic_model::Embrasure& opening)
{
    return dynamic_cast<logic_model::Wall*>(opening.getParent());
}

// The last wall of the axis, walking back from its end, whose start lies at or
// before the place along the axis; null when there is none.
logic_model::Wall* wallStartingBefore(const std::vector<logic_model::Wall*>& walls, double place)
{
    for (auto it = walls.rbegin(); it != walls.rend(); ++it) {
        if (math::isLessOrEqual((*it)->getAxisOffset(), place, kEps))
            return *it;
    }
    return nullptr;
}

// The plan point in the wall's own frame (x across, z along), at height 0.
Point toWallFrame(const logic_model::Wall& wall, const math::geometry2D::Point& planPoint)
{
    Point local = wall.globalTransform().inverse().apply(Logic2DMediatorImpl::toModelPoint(planPoint));
    local.setX(0.0);
    local.setY(0.0);
    return local;
}

double signedArea(const Rect::Point (&corners)[4])
{
    double twice = 0.0;
    for (int i = 0; i < 4; ++i) {
        const Rect::Point& a = corners[i];
        const Rect::Point& b = corners[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

}  // namespace

bool WallsMediator::wallContainsPlanPoint(const logic_model::Wall* wall, const Point2& point) const
{
    if (!wall)
        return false;
    const math::geometry3D::Affine frame = wall->globalTransform();
    const double length = wall->getLength();
    const double width = wall->getWidth();
    Rect::Point corners[4] = {
        Logic2DMediatorImpl::toPlanPoint(frame.apply(Point(0.0, 0.0, 0.0))),
        Logic2DMediatorImpl::toPlanPoint(frame.apply(Point(0.0, 0.0, length))),
        Logic2DMediatorImpl::toPlanPoint(frame.apply(Point(width, 0.0, length))),
        Logic2DMediatorImpl::toPlanPoint(frame.apply(Point(width, 0.0, 0.0))),
    };
    // The rectangle's edge normals point outwards for clockwise corners only.
    if (signedArea(corners) > 0.0)
        std::swap(corners[1], corners[3]);
    return Rect(corners[0], corners[1], corners[2], corners[3]).contains(point);
}

void WallsMediator::crossingAxesOfSegment(const Point3& a, const Point3& b, std::vector<double>& positions,
                                          std::vector<const logic_model::HouseAxis*>& axes) const
{
    positions.clear();
    axes.clear();
    // Crossings in plan: the segment and the axes may stand at other heights.
    Point a0 = a;
    Point b0 = b;
    a0.setY(0.0);
    b0.setY(0.0);
    const double length = (b0 - a0).length();
    std::vector<std::pair<double, const logic_model::HouseAxis*>> found;
    for (const logic_model::HouseAxis& axis : logic_model::currentHouse()->getAxes()) {
        Point s = axis.getStartPoint();
        Point e = axis.getEndPoint();
        s.setY(0.0);
        e.setY(0.0);
        double t = 0.0;
        double u = 0.0;
        Point at;
        if (math::geometry3D::intersectSegments(a0, b0, s, e, &t, &u, &at) == 1)
            found.emplace_back(t * length, &axis);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& crossing : found) {
        positions.push_back(crossing.first);
        axes.push_back(crossing.second);
    }
}

void WallsMediator::crossingAxisNames(const Point3& a, const Point3& b, std::vector<double>& positions,
                                      std::vector<std::string>& names) const
{
    std::vector<const logic_model::HouseAxis*> axes;
    crossingAxesOfSegment(a, b, positions, axes);
    names.clear();
    for (const logic_model::HouseAxis* axis : axes)
        names.push_back(axis->getName());
}

namespace {

// The opening dialog on working copies, told the wall's course height and the
// axes that cross the wall; true when the user confirmed.
bool confirmOpening(const WallsMediator& walls, const logic_model::Wall& wall,
                    logic_model::EmbrasurePlacement& placement, logic_model::EmbrasureContour& contour, int& kind)
{
    EmbrasureDialogRequest request;
    request.placement = placement;
    request.contour = contour;
    request.kind = kind;
    request.courseHeight = wall.getSection().getRowHeight();
    request.wallLength = wall.getLength();
    request.wallHeight = wall.getHeight();
    walls.crossingAxisNames(wall.getStartPoint(), wall.getEndPoint(), request.axisPositions, request.axisNames);
    if (!mediatorDialogs().editEmbrasure(request))
        return false;
    placement = request.placement;
    contour = request.contour;
    kind = request.kind;
    return true;
}

// The first wall of the house, in the house's order, whose footprint holds the
// plan point; null when none does.
logic_model::Wall* wallUnderPlanPoint(const WallsMediator& walls, const math::geometry2D::Point& point)
{
    for (logic_model::Wall* wall : logic_model::currentHouse()->getWalls()) {
        if (walls.wallContainsPlanPoint(wall, point))
            return wall;
    }
    return nullptr;
}

}  // namespace

void WallsMediator::addEmbrasureAtPoint(Point3 axisStart, Point3 axisEnd, const Point3& point)
{
    logic_model::Wall* wall = wallStartingBefore(mediator_support::axisWalls(*this, axisStart, axisEnd), point.z());
    if (!wall)
        return;
    logic_model::EmbrasurePlacement placement;
    placement.offset = point.z() - wall->getAxisOffset();
    placement.level = point.y() - wall->getStartPoint().y();
    logic_model::EmbrasureContour contour;
    int kind = logic_model::Embrasure::kWindow;
    if (confirmOpening(*this, *wall, placement, contour, kind))
        wall->addEmbrasure(placement, contour, kind);  // the wall's own bracket
}

void WallsMediator::addEmbrasureRect(Point3 axisStart, Point3 axisEnd, const Point3& first, const Point3& second)
{
    logic_model::Wall* wall = wallStartingBefore(mediator_support::axisWalls(*this, axisStart, axisEnd), first.z());
    if (!wall)
        return;
    logic_model::EmbrasurePlacement placement;
    placement.offset = first.z() - wall->getAxisOffset();
    placement.level = first.y() - wall->getStartPoint().y();
    logic_model::EmbrasureContour contour = rectangleContour(second.y() - first.y(), second.z() - first.z());
    int kind = logic_model::Embrasure::kWindow;
    if (confirmOpening(*this, *wall, placement, contour, kind))
        wall->addEmbrasure(placement, contour, kind);
}

bool WallsMediator::addEmbrasureInPlan(const Point2& point)
{
    logic_model::Wall* wall = wallUnderPlanPoint(*this, point);
    if (!wall)
        return false;
    logic_model::EmbrasurePlacement placement;
    placement.offset = math::round(toWallFrame(*wall, point).z(), 0);
    logic_model::EmbrasureContour contour = rectangleContour(kPlanOpeningHeight, kPlanOpeningWidth);
    int kind = logic_model::Embrasure::kWindow;
    if (confirmOpening(*this, *wall, placement, contour, kind)) {
        logic_model::HouseUpdateGuard guard;
        wall->addEmbrasure(placement, contour, kind);
    }
    return true;
}

void WallsMediator::editEmbrasure(logic_model::Embrasure* opening)
{
    logic_model::Wall* wall = opening ? wallOf(*opening) : nullptr;
    if (!wall)
        return;
    logic_model::EmbrasurePlacement placement = opening->getPlacement();
    logic_model::EmbrasureContour contour = opening->getContour();
    int kind = opening->getKind();
    if (!confirmOpening(*this, *wall, placement, contour, kind))
        return;
    logic_model::HouseUpdateGuard guard;
    opening->setContour(contour, true);
    opening->setPlacement(placement);
    opening->setKind(kind);
}

void WallsMediator::copyEmbrasure(const Point3& target, logic_model::Embrasure* opening, Point3 axisStart,
                                  Point3 axisEnd, bool inPlan)
{
    if (!opening)
        return;
    double distance = target.z();
    double height = target.y();
    if (inPlan) {
        const Point2 planTarget(target.x(), target.y());
        logic_model::Wall* targetWall = wallUnderPlanPoint(*this, planTarget);
        if (!targetWall)
            return;
        distance = targetWall->getAxisOffset() + toWallFrame(*targetWall, planTarget).z();
        height = targetWall->getStartPoint().y() + opening->getLevel();
        axisStart = targetWall->getStartPoint();
        axisEnd = targetWall->getEndPoint();
    }

    for (logic_model::Wall* wall : mediator_support::axisWalls(*this, axisStart, axisEnd)) {
        const double s = wall->getAxisOffset();
        const double level = height - wall->getStartPoint().y();
        if (!(s < distance && distance < s + wall->getLength()) || !(level >= 0.0 && level < wall->getHeight()))
            continue;
        const double along = distance - s;
        logic_model::EmbrasurePlacement placement;
        // Too near the wall's start for the opening's middle: it starts there.
        placement.offset = along > opening->getWidth() / 2.0 ? along : 0.0;
        placement.level = level;
        logic_model::EmbrasureContour contour = opening->getContour();
        int kind = opening->getKind();
        if (confirmOpening(*this, *wall, placement, contour, kind)) {
            logic_model::HouseUpdateGuard guard;
            wall->addEmbrasure(placement, contour, kind);
        }
        return;
    }
}

}  // namespace View2D
