/*
 * Works out the plane of a polygon in space and uses it to answer area, orientation, planarity and
 * side questions. polygonNormal is the base, and a zero vector from it means that no plane was
 * found. Where there is a normal, mapToPlane moves the polygon into its plane frame, so that area
 * and orientation can be computed from x and y alone. polygonOrientation and
 * polygonOrientationIndexed take no such step themselves and judge the x-y projection as given.
 */
#include "geometry/polygons/polygon3d.h"

#include <cmath>
#include <cstddef>

#include "geometry/values/point2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/values/vector_ops3d.h"

namespace math {
namespace geometry3D {

namespace {

bool isZeroVector(const Vector& v) { return v == Vector(); }

// Mapping into the plane frame of a polygon whose normal is already known
// (and not zero).
std::vector<Point> mapToPlane(const std::vector<Point>& polygon, const Vector& normal)
{
    const Affine toPlane = planeTransform(polygon.front(), normal);
    std::vector<Point> mapped;
    mapped.reserve(polygon.size());
    for (const Point& p : polygon)
        mapped.push_back(p * toPlane);
    return mapped;
}

}  // namespace

// Sums the signed areas of the polygon's projections on the three coordinate planes. The normal
// points to the side from which the vertices run clockwise: the square (0, 0), (1, 0), (1, 1), (0,
// 1) in the x-y plane gives sz = -1 and the normal (0, 0, -1). Code that depends on a side, such
// as classifyAgainstPlane, inherits this sense.
Vector polygonNormal(const std::vector<Point>& polygon)
{
    const std::size_t n = polygon.size();
    if (n < 3)
        return Vector();

    double sx = 0.0;
    double sy = 0.0;
    double sz = 0.0;
    const Point* prev = &polygon.back();
    for (const Point& c : polygon) {
        sx += (c.y() - prev->y()) * (c.z() + prev->z()) / 2.0;
        sy += (c.z() - prev->z()) * (c.x() + prev->x()) / 2.0;
        sz += (c.x() - prev->x()) * (c.y() + prev->y()) / 2.0;
        prev = &c;
    }
    if (isZero(sx, kPointTolerance) && isZero(sy, kPointTolerance) && isZero(sz, kPointTolerance))
        return Vector();

    // The sums are scaled by the area seen in the frame of the first proper
    // corner; a corner whose edges run on one line cannot span that frame.
    for (std::size_t f = 1; f + 1 < n; ++f) {
        const Vector e1 = (polygon[f - 1] - polygon[f]).getNormalized();
        const Vector e2 = (polygon[f + 1] - polygon[f]).getNormalized();
        const Vector across = e1.cross(e2);
        // e1 and e2 are unit vectors, so this length is the sine of the corner angle; near 0 the
        // frame below could not be inverted.
        if (across.length() < kPointTolerance)
            continue;

        Affine frame;
        frame.setAxes(e1, e2, across.getNormalized(), polygon.front());
        const Affine toFrame = frame.inverse();
        double area = 0.0;
        Point mappedPrev = polygon.back() * toFrame;
        for (const Point& c : polygon) {
            const Point mapped = c * toFrame;
            area += (mapped.x() - mappedPrev.x()) * (mapped.y() + mappedPrev.y()) / 2.0;
            mappedPrev = mapped;
        }
        // The absolute value keeps the division from turning the normal over; its sense comes from
        // the sums alone.
        area = std::fabs(area);
        // A twisted polygon can be seen edge-on from that frame; it has no
        // plane to report.
        if (!(area > 0.0))
            return Vector();
        return Vector(sx / area, sy / area, sz / area).getNormalized();
    }
    return Vector();
}

Affine polygonPlaneTransform(const std::vector<Point>& polygon)
{
    if (polygon.empty())
        return Affine();
    const Vector normal = polygonNormal(polygon);
    if (isZeroVector(normal)) {
        const Point& o = polygon.front();
        // Without a normal the polygon is only shifted, its first vertex to the origin, and keeps
        // its tilt.
        return translation(-o.x(), -o.y(), -o.z());
    }
    return planeTransform(polygon.front(), normal);
}

std::vector<Point> toPolygonPlane(const std::vector<Point>& polygon)
{
    const Affine toPlane = polygonPlaneTransform(polygon);
    std::vector<Point> mapped;
    mapped.reserve(polygon.size());
    for (const Point& p : polygon)
        mapped.push_back(p * toPlane);
    return mapped;
}

// Fans out from the first vertex and adds up only the z parts of the cross products, so a polygon
// standing upright on the x-y plane gives 0 whatever its area.
int polygonOrientation(const std::vector<Point>& polygon)
{
    if (polygon.size() < 3)
        return 0;
    const Point& o = polygon.front();
    double s = 0.0;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        s += (polygon[i] - o).cross(polygon[i + 1] - o).z;
    if (std::fabs(s) < kPointTolerance)
        return 0;
    return s > 0.0 ? 1 : -1;
}

// The frame follows the polygon's own normal, which flips when the vertex order is reversed. The
// result is therefore the sense within that frame, not the sense seen from a fixed direction.
int polygonOrientationInPlane(const std::vector<Point>& polygon)
{
    const Vector normal = polygonNormal(polygon);
    if (isZeroVector(normal))
        return 0;
    return polygonOrientation(mapToPlane(polygon, normal));
}

double polygonArea(const std::vector<Point>& polygon)
{
    const Vector normal = polygonNormal(polygon);
    if (isZeroVector(normal))
        return 0.0;
    geometry2D::Polygon flat;
    flat.reserve(polygon.size());
    for (const Point& p : mapToPlane(polygon, normal))
        flat.push_back(geometry2D::Point(p.x(), p.y()));
    return geometry2D::polygonArea(flat);
}

bool isPlanar(const std::vector<Point>& polygon, double tolerance)
{
    if (polygon.size() <= 3)
        return true;
    const Vector normal = polygonNormal(polygon);
    const Point& o = polygon.front();
    for (const Point& p : polygon) {
        // The normal has unit length, so this is the distance from the plane through the first
        // vertex, in the same unit as the tolerance.
        if (std::fabs((p - o).dot(normal)) > tolerance)
            return false;
    }
    return true;
}

int classifyAgainstPlane(const std::vector<Point>& points, const std::vector<Point>& planePolygon)
{
    if (points.empty() || planePolygon.empty())
        return 2;
    // A zero normal makes every distance 0, so the result is then 2, as for empty input.
    const Vector normal = polygonNormal(planePolygon);
    const Point& o = planePolygon.front();
    auto distance = [&](const Point& p) { return (p - o).dot(normal); };

    double reference = distance(points.front());
    std::size_t onPlane = isZero(reference, kPointTolerance) ? 1 : 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double d = distance(points[i]);
        if (isZero(d, kPointTolerance)) {
            ++onPlane;
            continue;
        }
        // The first point off the plane becomes the reference. Distances 0, 3, 5 replace the
        // reference 0 by 3 and give 1; distances 0, 3, -2 end with 0 at the third point.
        if (isZero(reference, kPointTolerance))
            reference = d;
        if (sign(d) != sign(reference))
            return 0;
    }
    if (onPlane == points.size())
        return 2;
    return sign(reference);
}

bool areCoplanar(const std::vector<Point>& a, const std::vector<Point>& b)
{
    if (a.empty() || b.empty())
        return false;
    const Point* other = nullptr;
    for (const Point& p : b) {
        if (p != a.front()) {
            other = &p;
            break;
        }
    }
    if (!other)
        return false;
    const Vector na = polygonNormal(a);
    const Vector nb = polygonNormal(b);
    // A polygon without a normal has no plane to share.
    if (isZeroVector(na) || isZeroVector(nb))
        return false;
    // Opposite normals also have a zero cross product, so the two polygons may run in opposite
    // senses.
    return isZero(na.cross(nb).length(), kPointTolerance) && isZero(na.dot(a.front() - *other), kPointTolerance);
}

std::vector<Point> facePolygon(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces,
                               int faceIndex)
{
    if (faceIndex < 0 || static_cast<std::size_t>(faceIndex) >= faces.size())
        return {};
    return pointsByIndex(faces[static_cast<std::size_t>(faceIndex)], points);
}

// Keeps order and repeats. Numbers out of range are left out, so the result can be shorter than
// indices and its positions need not match.
std::vector<Point> pointsByIndex(const std::vector<int>& indices, const std::vector<Point>& points)
{
    std::vector<Point> result;
    result.reserve(indices.size());
    for (int i : indices) {
        if (i >= 0 && static_cast<std::size_t>(i) < points.size())
            result.push_back(points[static_cast<std::size_t>(i)]);
    }
    return result;
}

}  // namespace geometry3D

namespace geometry2D {

int polygonOrientationIndexed(const IndexEdges& face, const std::vector<geometry3D::Point>& points)
{
    if (face.size() < 3)
        return 0;
    // One number out of range voids the whole face, unlike in pointsByIndex; the lambda below
    // relies on this check when it indexes points.
    for (const IndexEdge& e : face) {
        if (e.first < 0 || static_cast<std::size_t>(e.first) >= points.size())
            return 0;
    }
    auto at = [&](std::size_t i) -> const geometry3D::Point& {
        return points[static_cast<std::size_t>(face[i].first)];
    };
    double s = 0.0;
    for (std::size_t i = 1; i + 1 < face.size(); ++i)
        s += geometry3D::crossProductXY(at(0), at(i + 1), at(i));
    if (std::fabs(s) < kVectorTolerance)
        return 0;
    return s > 0.0 ? 1 : -1;
}

}  // namespace geometry2D
}  // namespace math
