#include "model/roof/roof_truss_bearing.h"

#include <algorithm>
#include <cmath>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon3d.h"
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
// sin 1 degree: a line of posts this near an eave's direction runs along it.
constexpr double kParallelEave = 0.017452;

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

// How many surfaces of the roof hold each of its edges: one for an outer
// edge, two for a ridge, hip or valley.
std::vector<int> facesPerEdge(const Roof& roof)
{
    std::vector<int> faces(roof.getEdges().size(), 0);
    for (const RoofSurface& surface : roof.getSurfaces())
        for (int e : surface.getEdgeIndices())
            if (e >= 0 && e < static_cast<int>(faces.size()))
                ++faces[e];
    return faces;
}

double cross(const math::geometry2D::Vector& a, const math::geometry2D::Vector& b) { return a.x * b.y - a.y * b.x; }

// Whether the plan line from a to b runs along an outer edge of the roof.
bool alongAnEave(const Roof& roof, const std::vector<int>& faces, const Point2& a, const Point2& b)
{
    const math::geometry2D::Vector ab = b - a;
    if (ab.length() <= 0.0)
        return false;
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        if (faces[e] != 1)
            continue;
        const Point2 p = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getFirstIndex()));
        const Point2 q = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getSecondIndex()));
        const math::geometry2D::Vector pq = q - p;
        if (pq.length() > 0.0 && std::fabs(cross(ab, pq)) < kParallelEave * ab.length() * pq.length())
            return true;
    }
    return false;
}

// The beams on the posts of the house: a beam runs from post to post of
// level tops along an eave of the roof, as a plate lies on a veranda's
// posts; its plan, grown by half a post.
std::vector<Polygon> beamsOnPosts(const House& house, const Roof& roof)
{
    std::vector<const Column*> posts;
    for (int i = 0; i < house.getColumnsCount(); ++i)
        if (const Column* column = house.getColumn(i))
            posts.push_back(column);
    std::vector<Polygon> beams;
    if (posts.size() < 2)
        return beams;
    const std::vector<int> faces = facesPerEdge(roof);
    for (std::size_t i = 0; i < posts.size(); ++i)
        for (std::size_t j = i + 1; j < posts.size(); ++j) {
            if (std::fabs(posts[i]->getEndPoint().y() - posts[j]->getEndPoint().y()) > kLevel)
                continue;
            const Point2 a = toPlanPoint(posts[i]->getStartPoint());
            const Point2 b = toPlanPoint(posts[j]->getStartPoint());
            if (!alongAnEave(roof, faces, a, b))
                continue;
            const double half = std::max({posts[i]->getWidth(), posts[i]->getHeight(), posts[j]->getWidth(),
                                          posts[j]->getHeight()}) / 2.0 + kOnLine;
            const math::geometry2D::Vector u = (b - a) * (1.0 / (b - a).length());
            const math::geometry2D::Vector n(-u.y * half, u.x * half);
            const math::geometry2D::Vector ahead = u * half;
            beams.push_back(Polygon{a - ahead - n, b + ahead - n, b + ahead + n, a - ahead + n});
        }
    return beams;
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
    const std::vector<int> faces = facesPerEdge(roof);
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

// Whether the edge e (held by two surfaces) is a valley: the faces meet in
// a trough, each rising above the other's plane away from the line.
bool isValley(const Roof& roof, int e)
{
    std::vector<int> held;
    for (int s = 0; s < static_cast<int>(roof.getSurfaceCount()) && held.size() < 2; ++s) {
        const std::vector<int>& edges = roof.getSurfaces()[static_cast<std::size_t>(s)].getEdgeIndices();
        if (std::find(edges.begin(), edges.end(), e) != edges.end())
            held.push_back(s);
    }
    if (held.size() != 2)
        return false;
    std::vector<Point3> a;
    std::vector<Point3> b;
    roof.getSurfaceWorldOutline(held[0], a);
    roof.getSurfaceWorldOutline(held[1], b);
    if (a.size() < 3 || b.size() < 3)
        return false;
    math::geometry3D::Vector up = math::geometry3D::polygonNormal(a);
    if (up.length() <= 0.0)
        return false;
    up.normalize();
    if (up.y < 0.0)
        up = up * -1.0;
    // The corner of the other face farthest above or below this one's plane
    // tells on which side it turns.
    double farthest = 0.0;
    for (const Point3& q : b) {
        const double height = up.dot(q - a.front());
        if (std::fabs(height) > std::fabs(farthest))
            farthest = height;
    }
    return farthest > kOnLine;
}

// Whether p lies on a valley line of the roof that stands on a wall, a column
// or a beam on posts: the valley rafter there bears, and whatever rests on it.
bool onBorneValley(const House& house, const Roof& roof, const std::vector<Polygon>& beams,
                   const std::vector<int>& faces, const Point2& p)
{
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        if (faces[e] != 2)
            continue;
        const Point2 a = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getFirstIndex()));
        const Point2 b = toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getSecondIndex()));
        if (distanceToSegment(p, a, b) > kOnLine || !isValley(roof, e))
            continue;
        if (standsOnWallOrColumn(house, a, b) ||
            std::any_of(beams.begin(), beams.end(), [&](const Polygon& beam) { return crosses(a, b, beam); }))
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
Bearing bearingAt(const House& house, const Roof& roof, const std::vector<Polygon>& beams, const Point3& end,
                  const Point3& joint)
{
    const Point2 e = toPlanPoint(end);
    if (standsOnWallOrColumn(house, e, toPlanPoint(joint)))
        return Bearing::kStands;
    for (const Polygon& beam : beams)
        if (crosses(e, toPlanPoint(joint), beam))
            return Bearing::kStands;
    if (!onInnerLine(roof, e))
        return Bearing::kNone;
    if (onBeam(roof.getRidgeBeams(), e) || onBeam(roof.getEndaBeams(), e))
        return Bearing::kStands;
    // A jack's foot in a valley rests on the valley rafter, which stands.
    if (end.y() < joint.y() - kLevel && onBorneValley(house, roof, beams, facesPerEdge(roof), e))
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
    const std::vector<Polygon> beams = beamsOnPosts(house, roof);
    const Bearing atFirst = bearingAt(house, roof, beams, first, world(outline[1]));
    const Bearing atEnd = bearingAt(house, roof, beams, end, world(outline[last - 1]));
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
