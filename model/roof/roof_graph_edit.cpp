// Editing the roof graph point by point and edge by edge.
#include <algorithm>
#include <cmath>

#include "geometry/lines/lines2d.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"

namespace logic_model {

namespace {

// Holds the basic edits and tests of the roof graph, a list of points and a list of edges naming
// them by index. Lookups and clash tests work in plan, so height never tells two points apart. An
// edit tests first and then changes the lists inside an UpdateGuard; addEdge stores the surfaces
// its test derived, while removeEdge and setPointHeight rebuild them. Point lookups report failure
// as getPointCount(), which callers must compare with the current count.
constexpr double kPlanMatch = 1.0;
constexpr double kTolerance = 0.00001;

math::geometry2D::Point planOf(const math::geometry3D::Point& p) { return math::geometry2D::Point(p.x(), p.y()); }

math::geometry3D::Point flat(const math::geometry3D::Point& p) { return math::geometry3D::Point(p.x(), p.y(), 0.0); }

}  // namespace

bool containsIndex(std::vector<int> values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Matches within a square, not a circle: a point 0.9 away on both axes is a match. The lowest
// index wins.
int Roof::findPoint(const math::geometry3D::Point& p) const
{
    for (int i = 0; i < getPointCount(); ++i)
        if (std::fabs(points_[i].x() - p.x()) < kPlanMatch && std::fabs(points_[i].y() - p.y()) < kPlanMatch)
            return i;
    return getPointCount();
}

int Roof::findWorldPoint(const math::geometry3D::Point& world) const { return findPoint(worldToRoof(world)); }

// False only when p lies on an edge without matching an existing point; the ends of edges
// therefore count as free.
bool Roof::isPointFree(const math::geometry3D::Point& p) const
{
    const bool isExisting = findPoint(p) < getPointCount();
    for (const RoofEdge& edge : edges_) {
        const math::geometry3D::Point a = flat(points_[edge.getFirstIndex()]);
        const math::geometry3D::Point b = flat(points_[edge.getSecondIndex()]);
        double distance = 0.0;
        math::geometry2D::projectPointOnLine(planOf(p), planOf(a), planOf(b), &distance, nullptr);
        if (distance < kTolerance && math::geometry3D::projectsOntoSegment(flat(p), a, b) && !isExisting)
            return false;
    }
    return true;
}

// A matching point is returned unchanged, with its own height; a new one takes the base height
// instead of p's. A point inside an edge is refused with getPointCount(), and insertContour then
// splits that edge.
int Roof::addPoint(const math::geometry3D::Point& p)
{
    const int found = findPoint(p);
    if (found < getPointCount())
        return found;
    if (!isPointFree(p))
        return getPointCount();
    UpdateGuard guard(this);
    points_.emplace_back(p.x(), p.y(), baseHeight_);
    return getPointCount() - 1;
}

bool Roof::isEdgeAbsent(const RoofEdge& e) const
{
    return std::find(edges_.begin(), edges_.end(), e) == edges_.end();
}

bool Roof::isSegmentFree(const math::geometry3D::Point& p, const math::geometry3D::Point& q) const
{
    const math::geometry3D::Point p0 = flat(p);
    const math::geometry3D::Point q0 = flat(q);
    for (const RoofEdge& edge : edges_) {
        const math::geometry3D::Point a = flat(points_[edge.getFirstIndex()]);
        const math::geometry3D::Point b = flat(points_[edge.getSecondIndex()]);
        double t = 0.0;
        const int r = math::geometry3D::intersectSegments(p0, q0, a, b, &t, nullptr, nullptr);
        if (r == -1) {
            if (math::geometry3D::segmentsOverlap(p0, q0, a, b, nullptr, nullptr, false) == 1)
                return false;
        } else if (r == 1) {
            // t is the position along p-q. A crossing at 0.5 blocks the segment, while one at 0 or
            // 1 within the tolerance is only a touch at an end, which edges sharing a point need.
            if (!math::isEqual(t, 1.0, kTolerance) && t < 1.0 && !math::isEqual(t, 0.0, kTolerance) && t > 0.0)
                return false;
        }
    }
    return true;
}

bool Roof::canAddEdge(const RoofEdge& e, std::vector<RoofSurface>& out) const
{
    if (!isSegmentFree(points_[e.getFirstIndex()], points_[e.getSecondIndex()]))
        return false;
    // The surfaces are derived from a copy of the edges, so a refusal leaves the graph untouched.
    std::vector<RoofEdge> edges = edges_;
    edges.push_back(e);
    return deriveSurfaces(edges, out);
}

bool Roof::addEdge(int a, int b)
{
    if (a < 0 || b < 0 || a >= getPointCount() || b >= getPointCount() || a == b)
        return false;
    const RoofEdge edge(a, b);
    std::vector<RoofSurface> surfaces;
    if (!isEdgeAbsent(edge) || !canAddEdge(edge, surfaces))
        return false;
    UpdateGuard guard(this);
    edges_.push_back(edge);
    setSurfaces(surfaces);
    return true;
}

bool Roof::removeEdge(int i)
{
    if (i < 0 || i >= getEdgeCount())
        return false;
    UpdateGuard guard(this);
    edges_.erase(edges_.begin() + i);
    rebuildSurfaces();
    return true;
}

// Appends to out without clearing it, in ascending order, which removeEdgesAtPoint relies on.
void Roof::getEdgesAtPoint(int a, std::vector<int>& out) const
{
    for (int i = 0; i < getEdgeCount(); ++i)
        if (edges_[i].getFirstIndex() == a || edges_[i].getSecondIndex() == a)
            out.push_back(i);
}

// Expects that no edge uses point a any more. After point 3 is removed, edge (2,5) becomes (2,4).
void Roof::renumberEdgesAfterPointRemoval(int a)
{
    for (RoofEdge& edge : edges_) {
        if (edge.getFirstIndex() >= a)
            edge.setFirstIndex(edge.getFirstIndex() - 1);
        if (edge.getSecondIndex() >= a)
            edge.setSecondIndex(edge.getSecondIndex() - 1);
    }
}

void Roof::setPointHeight(int i, double z)
{
    UpdateGuard guard(this);
    points_[i].setZ(z);
    rebuildSurfaces();
}

void Roof::setPointWorldHeight(int i, double h)
{
    // Height runs along y in the world and along z in the roof, so h goes in as y and is read back
    // as z.
    setPointHeight(i, worldPositionToRoof(math::geometry3D::Vector(0.0, h, 0.0)).z);
}

}  // namespace logic_model
