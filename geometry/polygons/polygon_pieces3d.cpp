/*
 * Takes a planar polygon in space apart, either along a line or at vertices it passes more than
 * once. The cut borrows the 2D clipper: polygon, line point and direction go through one plane
 * transform, are cut in that frame, and the pieces return through its inverse. The split needs no
 * plane and walks the contour once. Both functions empty out before they read their input, so the
 * input must not be an element of out.
 */
#include "geometry/polygons/polygon_pieces3d.h"

#include <algorithm>
#include <cstddef>

#include "geometry/values/affine3d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point_order3d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_clip2d.h"
#include "geometry/values/vector2d.h"

namespace math {
namespace geometry3D {

int cutPlanarPolygonByLine(const std::vector<Point>& polygon, const Point& linePoint, const Vector& direction,
                           int side, std::vector<std::vector<Point>>& out)
{
    out.clear();
    const Vector normal = polygonNormal(polygon);
    // Without a normal there is no plane to map into; leaving here also keeps front() from being
    // called on an empty polygon.
    if (normal == Vector())
        return -1;
    const Affine toPlane = planeTransform(polygon.front(), normal);
    const Affine fromPlane = toPlane.inverse();

    geometry2D::Polygon flat;
    flat.reserve(polygon.size());
    for (const Point& p : polygon)
        flat.push_back(geometry2D::Point(p * toPlane));
    const geometry2D::Point flatLinePoint(linePoint * toPlane);
    const geometry2D::Vector flatDirection(direction * toPlane);

    std::vector<geometry2D::Polygon> flatOut;
    const int result = geometry2D::cutPolygonByLine(flat, flatLinePoint, flatDirection, side, flatOut);
    out.reserve(flatOut.size());
    for (const geometry2D::Polygon& piece : flatOut) {
        std::vector<Point> back;
        back.reserve(piece.size());
        for (const geometry2D::Point& p : piece)
            back.push_back(Point(p) * fromPlane);
        out.push_back(std::move(back));
    }
    return result;
}

int splitAtRepeatedVertices(const std::vector<Point>& contour, std::vector<std::vector<Point>>& out)
{
    out.clear();

    // Only vertices that occur more than once can close a loop; a sorted copy
    // finds them without comparing every pair.
    std::vector<Point> sorted(contour);
    std::sort(sorted.begin(), sorted.end(), lessWithTolerance);
    std::vector<Point> repeated;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        // Equal points are neighbours after the sort; the check against back() records a vertex
        // met three times only once.
        if (sorted[i] == sorted[i - 1] && (repeated.empty() || repeated.back() != sorted[i]))
            repeated.push_back(sorted[i]);
    }
    auto isRepeated = [&](const Point& p) {
        return std::any_of(repeated.begin(), repeated.end(), [&](const Point& r) { return r == p; });
    };
    auto emit = [&](std::vector<Point> loop) {
        if (loop.size() >= 3)
            out.push_back(std::move(loop));
    };

    // The path walked so far; reaching a vertex that is already on it closes
    // the loop from that vertex on.
    std::vector<Point> path;
    // For A B C A D E the second A closes A B C, the path shrinks to A and takes D and E, and A D
    // E is emitted last.
    for (const Point& p : contour) {
        if (isRepeated(p)) {
            const auto open = std::find(path.begin(), path.end(), p);
            if (open != path.end()) {
                emit(std::vector<Point>(open, path.end()));
                // The closing vertex stays on the path, because the rest of the contour goes on
                // from it.
                path.erase(open + 1, path.end());
                continue;
            }
        }
        path.push_back(p);
    }
    emit(std::move(path));
    return static_cast<int>(out.size());
}

}  // namespace geometry3D
}  // namespace math
