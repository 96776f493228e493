/*
 * Splits one outline into triangles with SeidelTriangulator and appends them, as index triples, to
 * a list the caller owns. The points go into a 1-based array, the triangulator fills a scratch
 * buffer, and its triples are copied from there. On success the return value is the number of
 * contour points, so the triangle count has to come from the growth of the list.
 */
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "geometry/polygons/polygon2d.h"
#include "geometry/triangulation/seidel_triangulator.h"

namespace math {
namespace geometry2D {

int triangulateContour(const std::vector<Point>& contour, std::vector<int>& triangles)
{
    // Too few points for a triangle: the size, 0 to 2, is returned and the list stays as it was.
    if (contour.size() < 3)
        return static_cast<int>(contour.size());
    if (contour.size() > static_cast<std::size_t>(SeidelTriangulator::kMaxVertices))
        return SeidelTriangulator::kFailure;
    const int n = static_cast<int>(contour.size());
    const std::size_t oldSize = triangles.size();
    try {
        // The triangulator wants the outline counter-clockwise; a degenerate
        // one goes in as it is.
        std::vector<Point> copy(contour);
        if (polygonOrientation(copy) == kClockwise)
            std::reverse(copy.begin(), copy.end());

        auto vertices = std::make_unique<double[][2]>(static_cast<std::size_t>(n) + 1);  // entry 0 unused
        for (int i = 0; i < n; ++i) {
            vertices[i + 1][0] = copy[static_cast<std::size_t>(i)].x;
            vertices[i + 1][1] = copy[static_cast<std::size_t>(i)].y;
        }
        const int counts[1] = {n};
        // A simple polygon of n corners splits into n - 2 triangles, so 5 points need 3 rows. The
        // early return for fewer than 3 points keeps this unsigned subtraction from wrapping.
        auto buffer = std::make_unique<int[][3]>(static_cast<std::size_t>(n) - 2);

        SeidelTriangulator triangulator;
        if (triangulator.triangulatePolygon(1, counts, vertices.get(), buffer.get()) != SeidelTriangulator::kSuccess)
            return SeidelTriangulator::kFailure;

        // Turned round to clockwise and counted from 0, as the drawing side
        // reads them.
        const int written = triangulator.getTriangleCount();
        triangles.reserve(oldSize + 3 * static_cast<std::size_t>(written));
        for (int k = 0; k < written; ++k) {
            // The triple (1, 2, 3) is stored as 2, 1, 0.
            triangles.push_back(buffer[k][2] - 1);
            triangles.push_back(buffer[k][1] - 1);
            triangles.push_back(buffer[k][0] - 1);
        }
    } catch (const std::exception&) {
        // Drops whatever this call appended and keeps the entries that were there before it.
        triangles.resize(oldSize);
        return SeidelTriangulator::kFailure;
    }
    return n;
}

}  // namespace geometry2D
}  // namespace math
