// Larger edits of the roof graph: polylines drawn into it, points removed with
// their edges, points moved after a validity check.
#include <cmath>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "geometry/lines/planes3d.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"

namespace logic_model {

namespace {

// Edits the roof graph in roof coordinates, matching in plan and ignoring height. addContour
// converts world points and passes them to insertContour, which first ties the ends to the graph
// through attachContourEnds, then adds point after point and joins each to the one before,
// splitting an edge where a point falls inside it. Moving a point goes from placeWorldPoint
// through placePoint to movePoint, which asks canMovePoint first. Edges refer to points by index,
// so each removal has to keep the remaining indices in step.
constexpr double kTolerance = 0.00001;

math::geometry2D::Point planOf(const math::geometry3D::Point& p) { return math::geometry2D::Point(p.x(), p.y()); }

}  // namespace

// Returns the first edge whose plan projection of p lies within tolerance of p on both axes and
// falls on the segment, or -1.
int Roof::findEdgeUnder(const math::geometry3D::Point& p, double tolerance) const
{
    const math::geometry2D::Point q = planOf(p);
    for (int e = 0; e < getEdgeCount(); ++e) {
        const math::geometry2D::Point a = planOf(points_[edges_[e].getFirstIndex()]);
        const math::geometry2D::Point b = planOf(points_[edges_[e].getSecondIndex()]);
        double distance = 0.0;
        math::geometry2D::Point foot;
        math::geometry2D::projectPointOnLine(q, a, b, &distance, &foot);
        if (math::isEqual(foot.x, q.x, tolerance) && math::isEqual(foot.y, q.y, tolerance) &&
            math::geometry2D::projectsOntoSegment(q, a, b))
            return e;
    }
    return -1;
}

// Puts the new point at the base height, whatever p's own height. With 8 points, edge (2,5)
// becomes (2,8) and (8,5). The old edge is copied because appending may reallocate edges_, and it
// is removed last: the halves are appended behind it, so index e still holds.
void Roof::splitEdge(int e, const math::geometry3D::Point& p)
{
    const RoofEdge old = edges_[e];
    const int n = getPointCount();
    points_.emplace_back(p.x(), p.y(), baseHeight_);
    if (isEdgeAbsent(old.getFirstIndex(), n))
        edges_.emplace_back(old.getFirstIndex(), n);
    if (isEdgeAbsent(n, old.getSecondIndex()))
        edges_.emplace_back(n, old.getSecondIndex());
    removeEdge(e);
}

bool Roof::splitEdgeAtPoint(const math::geometry3D::Point& p)
{
    const int e = findEdgeUnder(p, kTolerance);
    if (e < 0)
        return false;
    // A point already there counts as success and the graph stays as it is.
    if (findPoint(p) < getPointCount())
        return true;
    UpdateGuard guard(this);
    splitEdge(e, p);
    return true;
}

bool Roof::attachContourEnds(const std::vector<math::geometry3D::Point>& points)
{
    if (points.size() < 2)
        return false;
    const math::geometry3D::Point& first = points.front();
    const math::geometry3D::Point& last = points.back();
    // A closed contour may start an empty roof; an open one needs both ends on existing points or
    // edges.
    if (planOf(first) == planOf(last) && edges_.empty())
        return true;
    const bool firstFound = findPoint(first) < getPointCount();
    const bool lastFound = findPoint(last) < getPointCount();
    if (firstFound && lastFound)
        return true;
    const double onEdge = 0.001;
    const int firstEdge = findEdgeUnder(first, onEdge);
    const int lastEdge = findEdgeUnder(last, onEdge);
    if (firstEdge < 0 || lastEdge < 0)
        return false;
    UpdateGuard guard(this);
    if (!firstFound)
        splitEdge(firstEdge, first);
    // The last point is looked up afresh: the first split may have put a point within matching
    // distance of it, and it has renumbered the edges, so lastEdge may be stale.
    if (findPoint(last) >= getPointCount()) {
        const int again = findEdgeUnder(last, onEdge);
        if (again >= 0)
            splitEdge(again, last);
    }
    return true;
}

bool Roof::insertContour(const std::vector<math::geometry3D::Point>& points)
{
    UpdateGuard guard(this);
    if (!attachContourEnds(points))
        return false;
    int previous = addPoint(points.front());
    if (previous >= getPointCount()) {
        splitEdgeAtPoint(points.front());
        previous = findPoint(points.front());
        if (previous >= getPointCount())
            return false;
    }
    for (std::size_t k = 1; k < points.size(); ++k) {
        int current = addPoint(points[k]);
        if (current == getPointCount()) {
            // Inside an edge: the edge is split there and the new point taken.
            splitEdgeAtPoint(points[k]);
            current = findPoint(points[k]);
            if (current >= getPointCount())
                return false;
        }
        // addEdge also refuses a segment already in the graph and two successive points that
        // resolve to the same index. A closed contour ends by finding the index of its first point
        // again.
        if (!addEdge(previous, current))
            return false;  // the segments before stay; the contour tool tells the user
        previous = current;
    }
    return true;
}

bool Roof::addContour(const std::vector<math::geometry3D::Point>& world)
{
    std::vector<math::geometry3D::Point> points;
    points.reserve(world.size());
    const math::geometry3D::Affine toRoof = globalTransform().inverse();
    for (const math::geometry3D::Point& p : world)
        points.push_back(toRoof.apply(p));
    return insertContour(points);
}

void Roof::removeEdgesAtPoint(int i)
{
    std::vector<int> atPoint;
    getEdgesAtPoint(i, atPoint);
    // The indices come in ascending order and each removal shifts the later ones down by one, so
    // edges 1, 4 and 6 are removed as 1, 3 and 4.
    for (std::size_t k = 0; k < atPoint.size(); ++k)
        removeEdge(atPoint[k] - static_cast<int>(k));
}

bool Roof::removePoint(int i)
{
    if (i < 0 || i >= getPointCount())
        return false;
    UpdateGuard guard(this);
    // The edges go first, as renumbering would turn a leftover reference to i into i - 1.
    removeEdgesAtPoint(i);
    points_.erase(points_.begin() + i);
    renumberEdgesAfterPointRemoval(i);
    return true;
}

// Tries the move on the live graph: the point is taken out so that it cannot block itself, then p
// and the segments to its former neighbours are tested. Neighbours are kept as positions because
// the removal shifts indices. Points and edges are put back afterwards, but the surfaces are not.
bool Roof::canMovePoint(int i, const math::geometry3D::Point& p)
{
    const std::vector<RoofPoint> savedPoints = points_;
    const std::vector<RoofEdge> savedEdges = edges_;
    std::vector<math::geometry3D::Point> neighbours;
    std::vector<int> atPoint;
    getEdgesAtPoint(i, atPoint);
    for (int e : atPoint) {
        const int other = edges_[e].getFirstIndex() == i ? edges_[e].getSecondIndex() : edges_[e].getFirstIndex();
        neighbours.push_back(points_[other]);
    }
    removePoint(i);
    bool ok = findPoint(p) >= getPointCount() && isPointFree(p);
    for (const math::geometry3D::Point& neighbour : neighbours)
        ok = ok && isSegmentFree(p, neighbour);
    points_ = savedPoints;
    edges_ = savedEdges;
    return ok;
}

void Roof::movePoint(int i, const math::geometry3D::Point& p)
{
    if (canMovePoint(i, p)) {
        UpdateGuard guard(this);
        points_[i] = RoofPoint(p);
    }
    // Runs after a refused move too, since the trial removal in canMovePoint has rebuilt the
    // surfaces from the reduced graph.
    rebuildSurfaces();
}

void Roof::placePoint(int i, bool onSurface, math::geometry3D::Point p, int s)
{
    // Off a surface the point keeps its own height; otherwise it goes where the vertical through p
    // meets the plane of surface s. Without a crossing, p keeps the height it came with.
    if (!onSurface) {
        p.setZ(points_[i].z());
    } else {
        math::geometry3D::Vector n;
        double d = 0.0;
        getSurfacePlane(s, n, d);
        math::geometry3D::Point crossing;
        if (math::geometry3D::intersectLinePlane(n, d, math::geometry3D::Vector(0.0, 0.0, 1.0), p, &crossing))
            p = crossing;
    }
    movePoint(i, p);
}

void Roof::placeWorldPoint(int i, bool onSurface, const math::geometry3D::Point& world)
{
    placePoint(i, onSurface, worldToRoof(world), 0);
}

}  // namespace logic_model
