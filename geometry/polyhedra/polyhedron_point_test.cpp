#include "geometry/polyhedra/polyhedron_point_test.h"

#include <cmath>
#include <cstddef>
#include <random>

#include "geometry/values/affine3d.h"
#include "geometry/detail/random_rays.h"
#include "geometry/values/numeric.h"
#include "geometry/lines/planes3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/tolerances.h"
#include "geometry/polygons/winding3d.h"

namespace math {
namespace geometry3D {
namespace {

// Directions tried in a fixed order once the random ones are spent: points
// of a golden-angle spiral over the sphere, evenly spread and none along an
// axis (the axes are where the edges of the usual solids run).
constexpr int kFallbackDirections = 64;

Vector spiralDirection(int i)
{
    const double goldenAngle = pi * (3.0 - std::sqrt(5.0));
    const double y = 1.0 - (2.0 * i + 1.0) / kFallbackDirections;
    const double radius = std::sqrt(1.0 - y * y);
    const double theta = goldenAngle * i;
    return Vector(std::cos(theta) * radius, y, std::sin(theta) * radius);
}

// The normal (not unit) of the plane the ray is crossed with: spanned at the
// face's first corner, or at the first later corner when the first three
// vertices happen to lie on one line.
Vector facePlaneNormal(const std::vector<Point>& face)
{
    for (std::size_t f = 1; f + 1 < face.size(); ++f) {
        const Vector n = (face[f - 1] - face[f]).cross(face[f] - face[f + 1]);
        if (n != Vector())
            return n;
    }
    return Vector();
}

}  // namespace

int classifyPointAlongRay(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces,
                          const Point& p, const Vector& direction)
{
    int result = 1;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::vector<Point> face = facePolygon(points, faces, static_cast<int>(f));
        if (face.size() < 3)
            continue;
        const Vector spanned = facePlaneNormal(face);
        const double det = direction.dot(spanned);
        if (isZero(det, kPointTolerance))
            continue;
        const Vector unitNormal = polygonNormal(face);
        if (unitNormal == Vector())
            continue;
        const double t = (face.front() - p).dot(spanned) / det;
        const bool atStart = isZero(t, kPointTolerance);
        if (!atStart && t < 0.0)
            continue;

        // The hit point and the face seen in the face's own plane, the hit
        // point at the origin.
        const Point hit = p + direction * t;
        const Affine toFace = alignTransform(hit, unitNormal, Point(), Vector(0.0, 0.0, 1.0));
        std::vector<Point> flat;
        flat.reserve(face.size());
        for (const Point& q : face)
            flat.push_back(q * toFace);
        const int where = isInsideByRandomRayXY(flat, hit * toFace);

        if (atStart) {
            if (where != 1)
                return 0;
            continue;
        }
        if (where == 0)
            return kRayMeetsEdge;
        if (where != 1)
            result = -result;
    }
    return result;
}

int classifyPointInPolyhedron(const std::vector<Point>& points, const std::vector<std::vector<int>>& faces,
                              const Point& p)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto draw = [&unit](std::mt19937& generator) {
        const double theta = 2.0 * pi * unit(generator);
        const double phi = pi * unit(generator);
        return Vector(std::sin(theta) * std::sin(phi), std::cos(phi), std::cos(theta) * std::sin(phi));
    };
    const auto cast = [&](const Vector& direction) { return classifyPointAlongRay(points, faces, p, direction); };
    int result = 1;
    if (detail::castRandomRays(draw, cast, kRayMeetsEdge, &result))
        return result;
    for (int i = 0; i < kFallbackDirections; ++i) {
        result = cast(spiralDirection(i));
        if (result != kRayMeetsEdge)
            return result;
    }
    return 0;
}

}  // namespace geometry3D
}  // namespace math
