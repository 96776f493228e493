#include "model/roof/roof_truss_bearing.h"

#include <algorithm>
#include <cmath>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon_clip2d.h"
#include "model/core/house.h"
#include "model/core/plan_point.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

using Point2 = math::geometry2D::Point;
using math::geometry2D::distanceToSegment;
using Point3 = math::geometry3D::Point;
using Polygon = math::geometry2D::Polygon;

// A truss keeps its outline in whole millimetres: its points lie this near
// the roof's lines they were cut on.
constexpr double kOnLine = 2.0;
// Ends of a member closer in height than a millimetre's rounding each lie level.
constexpr double kLevel = 2.0;

// The plan rectangle of local x in [0, width] and the second local axis in
// [0, depth] (z for a wall, y for a column) under the element's frame, grown
// by the rounding of a truss's points.
Polygon footprint(const math::geometry3D::Affine& frame, double width, double depth, bool alongZ)
{
    Polygon out;
    const double grow = kOnLine;
    for (const auto& [x, d] : {std::pair<double, double>{-grow, -grow}, {width + grow, -grow},
                               {width + grow, depth + grow}, {-grow, depth + grow}})
        out.push_back(toPlanPoint(frame.apply(alongZ ? Point3(x, 0.0, d) : Point3(x, d, 0.0))));
    return out;
}

bool crosses(const Point2& a, const Point2& b, const Polygon& polygon)
{
    std::vector<math::geometry2D::Segment> inside;
    return math::geometry2D::clipSegmentInside(a, b, polygon, inside, false) > 0;
}

// A wall or a column of the house under the plan line from a to b.
bool standsOnWallOrColumn(const House& house, const Point2& a, const Point2& b)
{
    for (const Wall* wall : house.getWalls())
        if (crosses(a, b, footprint(wall->globalTransform(), wall->getWidth(), wall->getLength(), true)))
            return true;
    for (int i = 0; i < house.getColumnsCount(); ++i) {
        const Column* column = house.getColumn(i);
        if (column && crosses(a, b, footprint(column->globalTransform(), column->getWidth(), column->getHeight(), false)))
            return true;
    }
    return false;
}

// Whether p lies on a line two surfaces of the roof share: a ridge, a hip or
// a valley.
bool onInnerLine(const Roof& roof, const Point2& p)
{
    std::vector<int> faces(roof.getEdges().size(), 0);
    for (const RoofSurface& surface : roof.getSurfaces())
        for (int e : surface.getEdgeIndices())
            if (e >= 0 && e < static_cast<int>(faces.size()))
                ++faces[e];
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        if (faces[e] < 2)
            continue;
        const Point2 a = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getFirstIndex()));
        const Point2 b = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getSecondIndex()));
        if (distanceToSegment(p, a, b) <= kOnLine)
            return true;
    }
    return false;
}

template <class Beams>
bool onBeam(const Beams& beams, const Point2& p)
{
    return std::any_of(beams.begin(), beams.end(), [&](const CommonBeam* beam) {
        return distanceToSegment(p, toPlanPoint(beam->getStartPoint()), toPlanPoint(beam->getEndPoint())) <= kOnLine;
    });
}

enum class Bearing {
    kNone,
    kLeans,   // a sloping member resting on a ridge, hip or valley line
    kStands,  // on a wall, a column, or a ridge or valley beam
};

// How the end at `end` of the member running to `joint` (world points) bears.
Bearing bearingAt(const House& house, const Roof& roof, const Point3& end, const Point3& joint)
{
    const Point2 e = toPlanPoint(end);
    if (standsOnWallOrColumn(house, e, toPlanPoint(joint)))
        return Bearing::kStands;
    if (!onInnerLine(roof, e))
        return Bearing::kNone;
    if (onBeam(roof.getRidgeBeams(), e) || onBeam(roof.getEndaBeams(), e))
        return Bearing::kStands;
    return std::fabs(end.y() - joint.y()) > kLevel ? Bearing::kLeans : Bearing::kNone;
}

}  // namespace

std::vector<math::geometry2D::Point> trussEndsWithoutBearing(const House& house, const Roof& roof,
                                                             const Truss& truss)
{
    const std::vector<Point2>& outline = truss.getOutline();
    std::vector<Point2> out;
    if (outline.size() < 2)
        return out;
    const math::geometry3D::Affine toWorld = truss.globalTransform();
    const auto world = [&](const Point2& p) { return toWorld.apply(Point3(p.x, p.y, 0.0)); };
    const std::size_t last = outline.size() - 1;
    const Point3 first = world(outline[0]);
    const Point3 end = world(outline[last]);
    const Bearing atFirst = bearingAt(house, roof, first, world(outline[1]));
    const Bearing atEnd = bearingAt(house, roof, end, world(outline[last - 1]));
    if (atFirst == Bearing::kNone)
        out.push_back(toPlanPoint(first));
    if (atEnd == Bearing::kNone)
        out.push_back(toPlanPoint(end));
    // Leaning on roof lines at both ends the truss hangs on nothing that
    // stands: its lower end has no support.
    if (atFirst == Bearing::kLeans && atEnd == Bearing::kLeans)
        out.push_back(toPlanPoint(first.y() < end.y() ? first : end));
    return out;
}

std::vector<math::geometry2D::Point> Roof::leaveOutTrussesWithoutBearing(std::size_t first)
{
    const House* house = nullptr;
    for (const ModelElement* e = getParent(); e && !house; e = e->getParent())
        house = dynamic_cast<const House*>(e);
    std::vector<Point2> leftOut;
    if (!house)
        return leftOut;
    for (std::size_t i = first; i < trusses_.size();) {
        const std::vector<Point2> loose = trussEndsWithoutBearing(*house, *this, *trusses_[i]);
        if (loose.empty()) {
            ++i;
            continue;
        }
        leftOut.push_back(loose.front());
        trusses_.erase(trusses_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return leftOut;
}

}  // namespace logic_model
