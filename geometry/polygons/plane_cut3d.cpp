#include "geometry/polygons/plane_cut3d.h"

#include <cstddef>

#include "geometry/values/affine3d.h"
#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "geometry/lines/planes3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_crossings3d.h"
#include "geometry/polygons/polygon_intersection3d.h"
#include "geometry/polygons/polygons_from_segments3d.h"
#include "geometry/values/tolerances.h"

namespace math {
namespace geometry3D {
namespace {

// Half the side of the square that stands in for the unbounded plane (mm).
constexpr double kPlaneHalfSide = 5e7;

constexpr int kBothPlaneCases = 3;

// The square of the plane in the plane's own frame. That frame has no x axis
// when the normal runs along the line from its reference point to the plane
// point; any square in the plane serves then, so one is spanned by a
// perpendicular of the normal.
std::vector<Point> planeSquare(const Point& planePoint, const Vector& normal)
{
    Affine frame = planeFrame(planePoint, normal);
    if (isZero(frame.determinant(), kVectorTolerance)) {
        const Vector y = normal.getNormalized();
        const Vector x = normal.anyPerpendicular().getNormalized();
        frame.setAxes(x, y, x.cross(y), planePoint);
    }
    const double h = kPlaneHalfSide;
    return {Point(-h, 0.0, -h) * frame, Point(-h, 0.0, h) * frame, Point(h, 0.0, h) * frame,
            Point(h, 0.0, -h) * frame};
}

}  // namespace

void cutPolygonByPlane(const std::vector<Point>& polygon, const Point& planePoint, const Vector& normal,
                       std::vector<std::vector<Point>>& negative, std::vector<std::vector<Point>>& positive)
{
    negative.clear();
    positive.clear();
    const Vector polygonUp = polygonNormal(polygon);
    if (polygonUp == Vector() || normal.getNormalized() == Vector())
        return;
    const std::vector<Point> square = planeSquare(planePoint, normal);
    const auto side = [&](const Point& m) { return signedDistanceToPlane(planePoint, normal, m); };

    std::vector<Segment> below;
    std::vector<Segment> above;
    const auto assign = [&](const Point& from, const Point& to) {
        if (side(midpoint(from, to)) < 0.0)
            below.emplace_back(from, to);
        else
            above.emplace_back(from, to);
    };
    const std::size_t n = polygon.size();
    for (std::size_t d = 0; d < n; ++d) {
        const Point& from = polygon[d];
        const Point& to = polygon[(d + 1) % n];
        double t = 0.0;
        Point crossing;
        if (intersectSegmentPolygon(from, to, square, &t, &crossing) == 1) {
            assign(from, crossing);
            assign(crossing, to);
            continue;
        }
        const double s = side(midpoint(from, to));
        if (isZero(s, kPointTolerance)) {
            below.emplace_back(from, to);
            above.emplace_back(from, to);
        } else {
            assign(from, to);
        }
    }

    std::vector<Segment> cutLine;
    intersectPlanarPolygons(polygon, square, kBothPlaneCases, cutLine, false);
    below.insert(below.end(), cutLine.begin(), cutLine.end());
    above.insert(above.end(), cutLine.begin(), cutLine.end());

    // Built in the polygon's own plane and turned to its orientation there,
    // so every piece runs in the sense of the input.
    const int orientation = polygonOrientationInPlane(polygon);
    const Affine toPlane = planeTransform(polygon.front(), polygonUp);
    negative = polygonsFromSegmentsInPlane(below, toPlane, orientation);
    positive = polygonsFromSegmentsInPlane(above, toPlane, orientation);
}

void cutPolygonByPolygonPlane(const std::vector<Point>& polygon, const std::vector<Point>& planePolygon,
                              std::vector<std::vector<Point>>& negative, std::vector<std::vector<Point>>& positive)
{
    const Vector normal = polygonNormal(planePolygon);
    if (normal == Vector()) {
        negative.clear();
        positive.clear();
        return;
    }
    cutPolygonByPlane(polygon, planePolygon.front(), normal, negative, positive);
}

}  // namespace geometry3D
}  // namespace math
