// Overhangs: an outer edge pushed outward in the plan, its corners sliding
// along the roof lines that end there, the push passed on round the boundary.
#include <algorithm>
#include <cmath>
#include <exception>

#include "geometry/values/numeric.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/polygons/random_ray2d.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/walls/element_chains.h"
#include "model/walls/element_graph.h"
#include "platform/surface/notify_user.h"

namespace logic_model {

namespace {

using Point2 = math::geometry2D::Point;
using Point3 = math::geometry3D::Point;
using Vector2 = math::geometry2D::Vector;
using Vector3 = math::geometry3D::Vector;

constexpr double kTolerance = 0.00001;

struct OuterBoundary {
    std::vector<int> edges;
    math::geometry2D::Polygon polygon;
};

// Builds a graph of the roof's points and edges, splits it into chains and takes the largest as
// the outline.
OuterBoundary findOuterBoundary(const std::vector<RoofPoint>& points, const std::vector<RoofEdge>& edges)
{
    const std::vector<Point3> plain(points.begin(), points.end());
    ElementGraph graph;
    buildEdgeGraph(graph, plain, edges);
    std::vector<ElementChain> chains;
    collectElementChains(graph, chains);
    OuterBoundary boundary;
    for (const ElementChainLink& link : findLargestChain(chains)) {
        boundary.edges.push_back(link.element);
        boundary.polygon.emplace_back(link.point.x(), link.point.y());
    }
    return boundary;
}

// A plan angle with 360 taken as 0.
double planAngle(const Vector2& v)
{
    const double a = v.angle();
    return math::isEqual(a, 360.0, kTolerance) ? 0.0 : a;
}

// sin of the angle folded into 0..90 (above 180 taken from 360, then above
// 90 from 180): |sin| of any plan angle between two directions.
double sinOfFolded(double angle)
{
    // The fold at 180 must come first, since its result may still exceed 90: 200 becomes 160, then
    // 20; 300 becomes 60 and gives 0.866.
    if (angle > 180.0)
        angle = 360.0 - angle;
    if (angle > 90.0)
        angle = 180.0 - angle;
    return std::sin(math::degToRad(angle));
}

Point2 planOf(const Point3& p) { return Point2(p.x(), p.y()); }

}  // namespace

const char* const Roof::kNoOverhangMessage = "Выпуск по данному ребру сделать невозможно.";

// Moves one end of a pushed edge so that the edge shifts by shift, measured square to it in the
// plan, then treats the next boundary edge the same way with the shift it received. reference is
// the plan position of the edge's other end before any move. True means the walk came round to
// stop; false covers the other endings, including the ordinary one where no shift is left.
bool Roof::extendOverhangFromPoint(int edge, int point, math::geometry2D::Point reference, double shift, int stop)
{
    // The walk is the recursion of a corner step into the next corner, run as
    // a loop; a boundary passes each corner once, so the edge count bounds it.
    for (int steps = 0; steps <= getEdgeCount(); ++steps) {
        // Rebuilt each round, because the corner moved in the round before changes the polygon
        // used by the inside test.
        const OuterBoundary boundary = findOuterBoundary(points_, edges_);
        if (!containsIndex(boundary.edges, edge))
            return false;
        const RoofEdge& pushed = edges_[edge];
        const int other = pushed.getFirstIndex() == point ? pushed.getSecondIndex() : pushed.getFirstIndex();

        int nextEdge = -1;
        int next = -1;
        std::vector<int> inner;
        for (int i = 0; i < getEdgeCount(); ++i) {
            if (i == edge)
                continue;
            const RoofEdge& e = edges_[i];
            if (e.getFirstIndex() != point && e.getSecondIndex() != point)
                continue;
            const int far = e.getFirstIndex() == point ? e.getSecondIndex() : e.getFirstIndex();
            if (containsIndex(boundary.edges, i)) {
                nextEdge = i;
                next = far;
            } else {
                inner.push_back(far);
            }
        }
        if (nextEdge < 0)
            return false;

        const Point3 p = points_[point];
        const Vector2 u = planOf(p) - reference;
        const Vector2 g = planOf(p) - planOf(points_[next]);
        const double aU = planAngle(u);
        const double x = std::fabs(planAngle(g) - aU);
        Vector3 w;
        double z = 0.0;
        // Without an inner line the corner slides along the next boundary edge, which therefore
        // keeps its own line: x equals z and the walk ends here.
        if (inner.empty()) {
            w = p - points_[next];
            z = x;
        } else {
            w = p - points_[inner.front()];
            z = std::fabs(planAngle(Vector2(w.x, w.y)) - aU);
        }
        const Point2 nextReference = planOf(p);
        // One move cannot follow two or more inner lines, so a zero length leaves the corner in
        // place and passes nothing on.
        double length = inner.size() >= 2 ? 0.0 : shift;
        const int surface = findSurfaceWithPoints(other, point);
        w.normalize();

        double nextShift = 0.0;
        const double sine = sinOfFolded(z);
        if (!math::isZero(sine, kTolerance)) {
            // A shift of 100 along a line at 45 degrees takes 141.4 in the plan. If that line
            // climbs with w.z = 0.6, the cosine is 0.8 and the length in space is 176.8. The cap
            // at 1.0 keeps rounding from taking asin out of its range.
            double planLength = length / sine;
            const double along = planLength / std::cos(std::asin(std::min(1.0, std::fabs(w.z))));
            Point3 moved = p + w * along;
            // At a re-entrant corner without inner lines, w leads into the roof, so the opposite
            // direction is taken.
            if (math::geometry2D::isInsideByRandomRay(boundary.polygon, planOf(moved)) == math::geometry2D::kInside)
                moved = p - w * along;
            // An edge no surface holds gives no plane: the corner stays, as
            // after a refused move.
            if (surface < static_cast<int>(getSurfaceCount()))
                placePoint(point, true, moved, surface);
            if (math::isEqual(x, z, kTolerance))
                planLength = 0.0;
            // The next edge moves by the part of the slide square to it: 141.4 at 45 degrees hands
            // on 100.
            nextShift = sinOfFolded(std::fabs(g.angle() - Vector2(w.x, w.y).angle())) * planLength;
        }
        if (math::isZero(nextShift, kTolerance))
            return false;
        if (next == stop)
            return true;
        edge = nextEdge;
        point = next;
        reference = nextReference;
        shift = nextShift;
    }
    return false;
}

void Roof::addOverhang(int edge, double length)
{
    if (edge < 0 || edge >= getEdgeCount())
        return;
    // The walk moves corners one by one, so a failure found later can only be undone from copies
    // made before it.
    const std::vector<RoofPoint> savedPoints = points_;
    const std::vector<RoofEdge> savedEdges = edges_;
    bool restore = false;
    try {
        const int first = edges_[edge].getFirstIndex();
        const int second = edges_[edge].getSecondIndex();
        const Point2 firstBefore = planOf(points_[first]);
        const Point2 secondBefore = planOf(points_[second]);
        // A walk that comes back to first has already moved second on its way, so the second walk
        // runs only when the first ended early. Both plan positions are read beforehand because
        // the walk changes points_.
        if (!extendOverhangFromPoint(edge, first, secondBefore, length, first))
            extendOverhangFromPoint(edge, second, firstBefore, length, second);
        // Moving a corner can twist a surface with more than three corners; a single bent one
        // undoes the whole overhang.
        for (int s = 0; s < static_cast<int>(getSurfaceCount()); ++s) {
            if (!isSurfacePlanar(s)) {
                restore = true;
                break;
            }
        }
    } catch (const std::exception&) {
        restore = true;
    }
    if (!restore)
        return;
    NotifyUser::Message(kNoOverhangMessage, MessageType::Ok);
    UpdateGuard guard(this);
    points_ = savedPoints;
    edges_ = savedEdges;
    std::vector<RoofSurface> surfaces;
    deriveSurfaces(edges_, surfaces);
    setSurfaces(surfaces);
}

}  // namespace logic_model
