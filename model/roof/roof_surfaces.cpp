// Surfaces of the roof: derived from the edges, sloped from an eave, queried.
#include <algorithm>
#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/polygons/polygon3d.h"
#include "model/core/update_guard.h"
#include "model/roof/plan_faces.h"
#include "model/roof/roof.h"

namespace logic_model {

namespace {
constexpr double kPlanarTolerance = 1.0;
}

// Folds a direction difference between 0 and 360 degrees into the angle between two undirected
// lines, 0 to 90: 300 becomes 60, and 200 becomes 160, then 20.
double foldAngle(double angle)
{
    if (angle > 180.0)
        angle = 360.0 - angle;
    if (angle > 90.0)
        angle = 180.0 - angle;
    return angle;
}

// Appends the faces that the given edges form over the roof's current points, leaving the stored
// surfaces alone. False means there were no edges; true does not promise that a face was found.
bool Roof::deriveSurfaces(const std::vector<RoofEdge>& edges, std::vector<RoofSurface>& out) const
{
    if (edges.empty())
        return false;
    for (std::vector<int>& face : findPlanFaces(points_, edges)) {
        // Surfaces run counter-clockwise seen from above.
        RoofSurface surface(face);
        std::vector<int> corners;
        surface.getPointIndices(edges, corners);
        std::vector<math::geometry2D::Point> plan;
        plan.reserve(corners.size());
        for (int index : corners)
            plan.emplace_back(points_[index].x(), points_[index].y());
        // The corners follow the edge order, so reversing the edges turns the outline round. The
        // surface above holds its own copy, which leaves face free to be reversed and moved.
        if (math::geometry2D::polygonOrientation(plan) < 0)
            std::reverse(face.begin(), face.end());
        out.emplace_back(std::move(face));
    }
    return true;
}

void Roof::setSurfaces(const std::vector<RoofSurface>& surfaces) { surfaces_ = surfaces; }

// With no edges the derivation adds nothing, so the empty list clears the old surfaces.
void Roof::rebuildSurfaces()
{
    std::vector<RoofSurface> fresh;
    deriveSurfaces(edges_, fresh);
    setSurfaces(fresh);
}

// The index s is not checked and must be a valid surface; the methods below that take s rely on
// the same rule.
void Roof::getSurfacePointIndices(int s, std::vector<int>& out) const { surfaces_[s].getPointIndices(edges_, out); }

void Roof::getSurfacePoints(int s, std::vector<math::geometry3D::Point>& out) const
{
    std::vector<int> indices;
    getSurfacePointIndices(s, indices);
    for (int index : indices)
        out.push_back(points_[index]);
}

void Roof::getSurfaceWorldOutline(int s, std::vector<math::geometry3D::Point>& out) const
{
    std::vector<int> indices;
    getSurfacePointIndices(s, indices);
    const math::geometry3D::Affine toWorld = globalTransform();
    for (int index : indices)
        out.push_back(toWorld.apply(points_[index]));
}

bool Roof::isSurfacePlanar(int s) const
{
    std::vector<math::geometry3D::Point> points;
    getSurfacePoints(s, points);
    return math::geometry3D::isPlanar(points, kPlanarTolerance);
}

double Roof::getSurfaceSlope(int s) const
{
    std::vector<math::geometry3D::Point> points;
    getSurfacePoints(s, points);
    const math::geometry3D::Vector n = math::geometry3D::polygonNormal(points);
    const double length = n.length();
    if (length == 0.0)
        return 0.0;
    // The slope is the angle between the normal and the vertical, whichever way the outline runs:
    // a normal (0, -1, 1) gives 45 degrees. The cap at 1 keeps rounding from pushing acos outside
    // its domain.
    return math::radToDeg(std::acos(std::min(1.0, std::fabs(n.z) / length)));
}

// Solves the plane through the first corner for z, also for points outside the outline. With
// normal (0, -1, 1) and a first corner at (0, 0, 3000), y 500 gives 3500. A vertical plane has no
// single height, so the first corner's is returned.
double Roof::getSurfaceLocalHeightAt(int s, const math::geometry2D::Point& p) const
{
    std::vector<math::geometry3D::Point> points;
    getSurfacePoints(s, points);
    if (points.empty())
        return baseHeight_;
    const math::geometry3D::Vector n = math::geometry3D::polygonNormal(points);
    const math::geometry3D::Point& p0 = points.front();
    if (n.z == 0.0)
        return p0.z();
    return p0.z() - ((p.y - p0.y()) * n.y + (p.x - p0.x()) * n.x) / n.z;
}

double Roof::getSurfaceHeightAt(int s, const math::geometry3D::Point& world) const
{
    const math::geometry3D::Point p = worldToRoof(world);
    const double z = getSurfaceLocalHeightAt(s, math::geometry2D::Point(p.x(), p.y()));
    // World height is y, roof height is z. Passing zeros for x and y relies on the roof's plan
    // axes being level in the world.
    return roofToWorld(math::geometry3D::Point(0.0, 0.0, z)).y();
}

// The plane satisfies normal · p + d = 0 in roof coordinates; a level surface at z 3000 with an
// upward normal has d = -3000. Fewer than three corners, or corners all on one line, leave both
// outputs zero.
void Roof::getSurfacePlane(int s, math::geometry3D::Vector& normal, double& d) const
{
    std::vector<math::geometry3D::Point> points;
    getSurfacePoints(s, points);
    normal = math::geometry3D::Vector();
    d = 0.0;
    if (points.size() < 3)
        return;
    const math::geometry3D::Point& p0 = points[0];
    const math::geometry3D::Vector d1 = (points[1] - p0).getNormalized();
    for (std::size_t k = 2; k < points.size(); ++k) {
        // An edge parallel to the first one spans no plane with it, so the search goes on to the
        // next corner.
        const math::geometry3D::Vector v = (points[k] - points[k - 1]).getNormalized();
        if (v == d1 || v == -d1)
            continue;
        normal = d1.cross(v).getNormalized();
        d = -(normal.x * p0.x() + normal.y * p0.y() + normal.z * p0.z());
        return;
    }
}

// Tilts the surface to the plane through eavePoint and v that rises to the left of v seen from
// above, so the surface should lie on that side. For a level v along x and 30 degrees, a corner
// 1000 to the left ends up 577 above eavePoint. All coordinates are the roof's own.
void Roof::setSurfaceSlope(const math::geometry3D::Point& eavePoint, const math::geometry3D::Vector& v, double angle,
                           int s)
{
    // A copy: the caller may pass one of the points this moves.
    const math::geometry3D::Point p0 = eavePoint;
    const math::geometry3D::Point q1 = p0 + v;
    const double plan = math::degToRad(v.angleXY());
    const double rise = math::degToRad(angle);
    const math::geometry3D::Vector u(std::cos(plan), std::sin(plan), 0.0);
    const math::geometry3D::Vector w(-std::sin(plan), std::cos(plan), 0.0);
    const math::geometry3D::Point q2 =
        p0 + u * 100.0 + w * (100.0 * std::cos(rise)) + math::geometry3D::Vector(0.0, 0.0, 100.0 * std::sin(rise));
    const math::geometry3D::Vector n = (q2 - p0).cross(q1 - p0).getNormalized();
    if (n.z == 0.0)
        return;  // a vertical plane gives no heights
    std::vector<int> indices;
    getSurfacePointIndices(s, indices);
    UpdateGuard guard(this);
    for (int index : indices) {
        // Points are shared between surfaces, so moving one also changes the neighbours that meet
        // there and can leave them no longer planar.
        RoofPoint& p = points_[index];
        p.setZ(p0.z() - (n.x * (p.x() - p0.x()) + n.y * (p.y() - p0.y())) / n.z);
    }
    // The surfaces are the faces of the plan drawing: heights do not change
    // them, so the current ones stay valid without a new derivation.
}

// Takes world points; the order of p and q decides which side rises, as the surface must lie left
// of the line from p to q in the roof's plan.
void Roof::setSurfaceSlopeAtEdge(const math::geometry3D::Point& p, const math::geometry3D::Point& q, double angle,
                                 int s)
{
    const math::geometry3D::Point a = worldToRoof(p);
    const math::geometry3D::Point b = worldToRoof(q);
    setSurfaceSlope(a, b - a, angle, s);
}

// Returns the lowest matching index, or the surface count, not -1, when none matches. The two
// points need not be adjacent corners.
int Roof::findSurfaceWithPoints(int a, int b) const
{
    for (int s = 0; s < static_cast<int>(surfaces_.size()); ++s) {
        std::vector<int> indices;
        getSurfacePointIndices(s, indices);
        if (std::find(indices.begin(), indices.end(), a) != indices.end() &&
            std::find(indices.begin(), indices.end(), b) != indices.end())
            return s;
    }
    return static_cast<int>(surfaces_.size());
}

// Results join whatever out already holds, and the whole list is then sorted and freed of
// duplicates; getNeighbourSurfaces collects over several corners this way.
void Roof::getSurfacesAtPoint(int a, std::vector<int>& out) const
{
    for (int s = 0; s < static_cast<int>(surfaces_.size()); ++s) {
        std::vector<int> indices;
        getSurfacePointIndices(s, indices);
        for (int index : indices)
            if (index == a)
                out.push_back(s);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Touching at a single corner is enough to count as a neighbour. Each corner lookup also finds s
// itself, so it is removed at the end.
void Roof::getNeighbourSurfaces(int s, std::vector<int>& out) const
{
    std::vector<int> indices;
    getSurfacePointIndices(s, indices);
    for (int index : indices)
        getSurfacesAtPoint(index, out);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    out.erase(std::remove(out.begin(), out.end(), s), out.end());
}

// The two outputs run in parallel: each surface touching s gets a list of positions i, where
// corners i and i + 1 of s both belong to it. The list stays empty for a surface that touches at
// one corner only.
void Roof::getSharedEdgesWithNeighbours(int s, std::vector<int>& surfacesOut,
                                        std::vector<std::vector<int>>& positionsOut) const
{
    std::vector<int> p;
    getSurfacePointIndices(s, p);
    const int m = static_cast<int>(p.size());
    for (int j = 0; j < static_cast<int>(surfaces_.size()); ++j) {
        if (j == s)
            continue;
        std::vector<int> q;
        getSurfacePointIndices(j, q);
        std::vector<int> c;
        for (int i = 0; i < m; ++i)
            for (int index : q)
                if (p[i] == index)
                    c.push_back(i);
        std::sort(c.begin(), c.end());
        if (c.empty())
            continue;
        surfacesOut.push_back(j);
        positionsOut.emplace_back();
        const int count = static_cast<int>(c.size());
        for (int idx = 0; idx < count; ++idx) {
            const int next = idx + 1 == count ? 0 : idx + 1;
            if (next == idx)
                break;
            // The modulo closes the ring: with four corners and shared positions 0 and 3, only 3
            // is stored, for the edge from corner 3 back to corner 0.
            if ((c[idx] + 1) % m == c[next])
                positionsOut.back().push_back(c[idx]);
        }
    }
}

}  // namespace logic_model
