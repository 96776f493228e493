/*
 * Builds a roof of two slopes over four corners: a ridge parallel to the chosen eave, with its
 * ends above the two adjoining sides. The checks come before the first append, so a refusal leaves
 * points and edges alone, though the contour may already be reversed.
 */
#include <cmath>

#include "model/roof/roof_shape_geometry.h"
#include "model/roof/roof_shapes.h"

namespace logic_model {

using namespace roof_shape_geometry;
using math::geometry3D::Point;

RoofShape2SlopingSurfaces::RoofShape2SlopingSurfaces() : RoofShape("Двускатная")
{
    const std::string picture = picturePath("rs1.png");
    getParameters().add("ANGLE", RoofShapeParam("Угол (a)", 30, picture));
    getParameters().add("WIDTH", RoofShapeParam("Ширина (w)", 0, picture));
}

bool RoofShape2SlopingSurfaces::generate(bool alongLongestEdge)
{
    const int width = getParameters().get("WIDTH").value;
    const int degrees = getParameters().get("ANGLE").value;
    if (width < 0 || degrees <= 0 || !hasFourCorners())
        return false;
    const double w = width;
    const double slope = std::tan(toRadians(degrees));

    makeContourCounterClockwise();
    // The opposite flag picks the side across the eave, which limits how far away the ridge may
    // lie.
    const double span = findContourEdge(!alongLongestEdge).length;
    const ContourEdge eave = findContourEdge(alongLongestEdge);
    if (math::isGreaterOrEqual(w, span, kShapeTolerance))
        return false;

    // The ridge runs parallel to the eave at the plan distance w from it; with
    // w = 0 it stands over the middle of the gable sides.
    const auto ridgePoint = [&](const Point& corner, const Point& across) {
        // A width of 300 at 30 degrees puts the ridge 173.2 above the eave.
        if (width != 0)
            return atHeight(corner + unit(corner, across) * w, corner.y() + std::fabs(slope * w));
        const double d = planDistance(corner, across);
        return atHeight(midpoint(corner, across), corner.y() + std::fabs(slope * d / 2));
    };
    const Point ridgeA = ridgePoint(corner(eave.a), corner(next(eave.a)));
    const Point ridgeB = ridgePoint(corner(eave.b), corner(prev(eave.b)));

    // On a rectangle the chosen edge is the first or the second, hence two tables; the last pair
    // in each is the ridge.
    if (appendContour(eave.a, {ridgeA}, eave.b, {ridgeB}) == 1)
        appendEdges({{0, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {1, 0}, {1, 3}});
    else
        appendEdges({{0, 2}, {2, 1}, {1, 3}, {3, 4}, {4, 5}, {5, 0}, {2, 4}});
    return true;
}

}  // namespace logic_model
