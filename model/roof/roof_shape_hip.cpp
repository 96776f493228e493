#include <cmath>

#include "model/roof/roof_shape_geometry.h"
#include "model/roof/roof_shapes.h"

namespace logic_model {

using namespace roof_shape_geometry;
using math::geometry3D::Point;

RoofShapeHip::RoofShapeHip() : RoofShape("Вальмовая")
{
    const std::string ends = picturePath("rs0.png");
    getParameters().add("ANGLE1", RoofShapeParam("Угол1 (a1)", 30, picturePath("rs4.png")));
    getParameters().add("ANGLE2", RoofShapeParam("Угол2 (alpha)", 30, ends));
    getParameters().add("ANGLE3", RoofShapeParam("Угол3 (beta)", 30, ends));
}

bool RoofShapeHip::generate(bool alongLongestEdge)
{
    const int slopeDegrees = getParameters().get("ANGLE1").value;
    const int alphaDegrees = getParameters().get("ANGLE2").value;
    const int betaDegrees = getParameters().get("ANGLE3").value;
    if (alphaDegrees <= 0 || slopeDegrees <= 0 || betaDegrees <= 0 || !hasFourCorners())
        return false;
    const double slope = std::tan(toRadians(slopeDegrees));
    const double alpha = toRadians(alphaDegrees);
    const double beta = toRadians(betaDegrees);

    makeContourCounterClockwise();
    const ContourEdge eave = findContourEdge(alongLongestEdge);
    const Point& a = corner(eave.a);
    const Point& b = corner(eave.b);
    const double eaveLength = (a - b).length();

    // Each ridge end stands over the middle of its end side, moved inward
    // along the ridge by its height over the tangent of the end's hip angle.
    // An inset beyond half the eave would put the ridge end past the other
    // one; the tolerance keeps a square's pyramid from failing by rounding.
    const auto ridgeEnd = [&](const Point& corner, const Point& across, const Point& inwardTo, double endAngle,
                              Point& end) {
        const double height = corner.y() + std::fabs(slope * planDistance(corner, across) / 2);
        const double inset = height / std::tan(endAngle);
        if (2 * std::fabs(inset) > eaveLength + kShapeTolerance)
            return false;
        end = atHeight(midpoint(corner, across) + unit(corner, inwardTo) * inset, height);
        return true;
    };
    Point ridgeA;
    Point ridgeB;
    if (!ridgeEnd(a, corner(next(eave.a)), b, alpha, ridgeA) || !ridgeEnd(b, corner(prev(eave.b)), a, beta, ridgeB))
        return false;

    const bool firstEdge = appendContour(eave.a, {ridgeA}, eave.b, {ridgeB}) == 1;
    const bool pyramid = ridgeA == ridgeB;
    if (firstEdge) {
        // p0, R_B, p1, R_A, p2, p3
        if (pyramid)
            appendEdges({{0, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 3}, {3, 0}});
        else
            appendEdges({{0, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {1, 0}, {1, 3}});
        if (isBelowVertical(beta))
            appendEdge(5, 0);
        if (isBelowVertical(alpha))
            appendEdge(2, 4);
    } else {
        // p0, p1, R_B, p2, R_A, p3
        if (pyramid)
            appendEdges({{1, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 4}, {4, 1}});
        else
            appendEdges({{0, 2}, {2, 1}, {1, 3}, {3, 4}, {4, 5}, {5, 0}, {2, 4}});
        if (isBelowVertical(beta))
            appendEdge(0, 1);
        if (isBelowVertical(alpha))
            appendEdge(pyramid ? 3 : 5, pyramid ? 5 : 3);
    }
    return true;
}

}  // namespace logic_model
