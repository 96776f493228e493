// World polygons of the roof covering: the raised outlines the 3D views and
// elevations draw, and the polygons the roof reports measure.
#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/polygons/inner_point3d.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "geometry/lines/planes3d.h"
#include "geometry/polygons/polygon3d.h"
#include "model/roof/roof.h"

namespace logic_model {

namespace {

using Point3 = math::geometry3D::Point;
using Vector3 = math::geometry3D::Vector;
using Polygon3 = std::vector<Point3>;

// The normal on the side from which the polygon runs counter-clockwise; for
// a roof surface that side is above.
Vector3 upwardNormal(const Polygon3& polygon) { return -math::geometry3D::polygonNormal(polygon); }

// The point of the line a0-a1 closest to the line b0-b1, used wherever it
// lies; false for parallel or degenerate lines.
bool closestOnLine(const Point3& a0, const Point3& a1, const Point3& b0, const Point3& b1, Point3& at)
{
    double ta = std::numeric_limits<double>::quiet_NaN();
    double tb = 0.0;
    Point3 found;
    const int kind = math::geometry3D::intersectSegments(a0, a1, b0, b1, &ta, &tb, &found);
    if (kind < 0 || std::isnan(ta))
        return false;
    at = found;
    return true;
}

void removeRepeats(Polygon3& polygon)
{
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    if (polygon.size() >= 2 && polygon.front() == polygon.back())
        polygon.erase(polygon.begin());
}

// Moves the ends of the shared edges listed in positions onto the line where
// the planes of lifted and of its neighbour meet.
void trimToNeighbour(Polygon3& lifted, const Point3& inner, const Vector3& normal, const Polygon3& neighbour,
                     const std::vector<int>& positions)
{
    if (neighbour.size() < 3)
        return;
    Point3 linePoint;
    Vector3 direction;
    if (!math::geometry3D::intersectPlanes(inner, normal, neighbour.front(), math::geometry3D::polygonNormal(neighbour),
                                           &linePoint, &direction))
        return;
    direction.normalize();
    const Point3 lineEnd = linePoint + direction;
    const int n = static_cast<int>(lifted.size());
    const auto at = [n](int i) { return ((i % n) + n) % n; };
    for (int k : positions) {
        Point3 moved;
        if (closestOnLine(linePoint, lineEnd, lifted[at(k - 1)], lifted[at(k)], moved))
            lifted[at(k)] = moved;
        if (closestOnLine(linePoint, lineEnd, lifted[at(k + 2)], lifted[at(k + 1)], moved))
            lifted[at(k + 1)] = moved;
    }
}

}  // namespace

void Roof::getRaisedSurfaceOutlines(double thickness, std::vector<std::vector<math::geometry3D::Point>>& outlines) const
{
    outlines.clear();
    const int count = static_cast<int>(getSurfaceCount());
    outlines.reserve(count);
    for (int s = 0; s < count; ++s) {
        Polygon3 outline;
        getSurfaceWorldOutline(s, outline);
        // The lift at right angles to the surface is thickness / cos(slope);
        // a surface standing upright has no finite lift and stays where it is.
        const double rise = std::fabs(math::geometry3D::polygonNormal(outline).y);
        const double lift = rise > 1e-9 ? thickness / rise : 0.0;
        for (Point3& p : outline)
            p.setY(p.y() + lift);
        outlines.push_back(std::move(outline));
    }
    if (math::isZero(thickness, 0.00001))
        return;
    for (int s = 0; s < count; ++s) {
        Polygon3& lifted = outlines[s];
        if (lifted.size() < 3)
            continue;
        const Vector3 normal = math::geometry3D::polygonNormal(lifted);
        const Point3 inner = math::geometry3D::innerPoint(lifted);
        std::vector<int> neighbours;
        std::vector<std::vector<int>> positions;
        getSharedEdgesWithNeighbours(s, neighbours, positions);
        for (std::size_t j = 0; j < neighbours.size(); ++j)
            trimToNeighbour(lifted, inner, normal, outlines[neighbours[j]], positions[j]);
        removeRepeats(lifted);
    }
}

void Roof::getSurfacePolygonsForReport(std::vector<std::vector<math::geometry3D::Point>>& polygons) const
{
    const int count = static_cast<int>(getSurfaceCount());
    const double rowHeight = trusses_.empty() ? 0.0 : trusses_.front()->getSection().getRowHeight();
    const auto worldPolygon = [this](const std::vector<int>& indices) {
        Polygon3 polygon;
        for (int index : indices)
            polygon.push_back(getWorldPoint(index));
        return polygon;
    };
    if (!(rowHeight > 0.0)) {
        for (int s = 0; s < count; ++s) {
            std::vector<int> indices;
            getSurfacePointIndices(s, indices);
            Polygon3 polygon = worldPolygon(indices);
            if (upwardNormal(polygon).y < 0.0)
                std::reverse(polygon.begin(), polygon.end());
            polygons.push_back(std::move(polygon));
        }
        return;
    }

    // Every point collects the distinct upward normals of the surfaces at it.
    std::vector<std::vector<Vector3>> normalsAt(points_.size());
    std::vector<std::vector<int>> indicesOf(count);
    for (int s = 0; s < count; ++s) {
        getSurfacePointIndices(s, indicesOf[s]);
        Vector3 n = upwardNormal(worldPolygon(indicesOf[s]));
        if (n.y < 0.0)
            n = -n;
        for (int index : indicesOf[s]) {
            std::vector<Vector3>& list = normalsAt[index];
            if (std::find(list.begin(), list.end(), n) == list.end())
                list.push_back(n);
        }
    }
    for (int s = 0; s < count; ++s) {
        Polygon3 polygon;
        for (int index : indicesOf[s]) {
            const std::vector<Vector3>& list = normalsAt[index];
            Vector3 offset;
            if (!list.empty()) {
                Vector3 sum;
                for (const Vector3& n : list)
                    sum = sum + n;
                const Vector3 direction = sum.getNormalized();
                const Vector3 first = list.front();
                const double cosine = first.getNormalized().dot(direction);
                // The offset puts the point at the row height above the first
                // surface's plane; at a meeting of surfaces it lies on every
                // lifted plane.
                if (cosine > 1e-9)
                    offset = direction * (first.length() / cosine);
            }
            polygon.push_back(getWorldPoint(index) + offset * rowHeight);
        }
        if (upwardNormal(polygon).y < 0.0)
            std::reverse(polygon.begin(), polygon.end());
        polygons.push_back(std::move(polygon));
    }
}

}  // namespace logic_model
