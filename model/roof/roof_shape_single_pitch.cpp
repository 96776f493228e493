/*
 * Makes a single sloping plane by lifting one side of a four-cornered contour, with no points
 * added inside it.
 */
#include <cmath>

#include "model/roof/roof_shape_geometry.h"
#include "model/roof/roof_shapes.h"

namespace logic_model {

using namespace roof_shape_geometry;

RoofShape1SlopingSurface::RoofShape1SlopingSurface() : RoofShape("Односкатная")
{
    const std::string picture = picturePath("rs5.png");
    getParameters().add("ANGLE", RoofShapeParam("Угол (a)", 30, picture));
    getParameters().add("DOWNWASH", RoofShapeParam("Скат", 0, picture));
}

bool RoofShape1SlopingSurface::generate(bool alongLongestEdge)
{
    const int downwash = getParameters().get("DOWNWASH").value;
    const int degrees = getParameters().get("ANGLE").value;
    if (downwash > 1 || degrees < 0)
        return false;
    const double angle = toRadians(degrees);
    if (!isBelowVertical(angle) || !hasFourCorners())
        return false;

    // Comes before the edge lookups, because reversing the contour would change which corners
    // their indices mean.
    makeContourCounterClockwise();
    const double span = findContourEdge(!alongLongestEdge).length;
    ContourEdge high = findContourEdge(alongLongestEdge);
    if (downwash == 1) {
        // The roof falls the other way: the opposite side is the high one.
        high.a = next(high.a);
        high.b = prev(high.b);
    }
    // The rise over the full span between the two sides: 30 degrees over 6000 gives 3464. An angle
    // of 0 is accepted and gives no rise.
    const double height = std::fabs(std::tan(angle) * span);
    contour_[static_cast<std::size_t>(high.a)].setY(height);
    contour_[static_cast<std::size_t>(high.b)].setY(height);

    // The empty lists insert nothing, so the edges below simply close the ring of four corners.
    appendContour(-1, {}, -1, {});
    appendEdges({{0, 1}, {1, 2}, {2, 3}, {3, 0}});
    return true;
}

}  // namespace logic_model
