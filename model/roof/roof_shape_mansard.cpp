/*
 * Turns two widths and two angles into a roof with a broken cross-section, and completes half of
 * such a section from a known piece. The constructor registers the parameters under the names
 * generate reads back; a name not found yields 0, which generate refuses. Break points are worked
 * out at both ends of a four-cornered contour, then joined by an edge list that must match the
 * order of the points.
 */
#include <cmath>

#include "model/roof/roof_shape_geometry.h"
#include "model/roof/roof_shapes.h"

namespace logic_model {

using namespace roof_shape_geometry;
using math::geometry3D::Point;

RoofShapeMansard::RoofShapeMansard() : RoofShape("Мансардная")
{
    const std::string picture = picturePath("rs3.png");
    getParameters().add("ANGLE1", RoofShapeParam("Угол1 (a1)", 30, picture));
    getParameters().add("ANGLE2", RoofShapeParam("Угол2 (a2)", 30, picture));
    getParameters().add("WIDTH1", RoofShapeParam("Ширина1 (w1)", 10, picture));
    getParameters().add("WIDTH2", RoofShapeParam("Ширина2 (w2)", 10, picture));
}

bool RoofShapeMansard::generate(bool alongLongestEdge)
{
    const ParameterMap& params = getParameters();
    const int lowerWidth = params.get("WIDTH1").value;
    const int upperWidth = params.get("WIDTH2").value;
    const int lowerDegrees = params.get("ANGLE1").value;
    const int upperDegrees = params.get("ANGLE2").value;
    if (lowerWidth <= 0 || upperWidth <= 0 || lowerDegrees <= 0 || upperDegrees <= 0 || !hasFourCorners())
        return false;
    const double w1 = lowerWidth;
    const double w2 = upperWidth;
    // An angle past 90 degrees has a negative tangent; the absolute value keeps the breaks above
    // the corner, so 120 degrees acts as 60.
    const double lowerSlope = std::fabs(std::tan(toRadians(lowerDegrees)));
    const double upperSlope = std::fabs(std::tan(toRadians(upperDegrees)));

    // The contour is used in the order given. Both upper slopes are w2 wide,
    // so the upper part needs w1 + 2 w2 of the span: at or beyond it the lower
    // break line would reach the chosen edge.
    const double span = findContourEdge(!alongLongestEdge).length;
    if (math::isGreaterOrEqual(w1 + 2 * w2, span, kShapeTolerance))
        return false;
    const ContourEdge eave = findContourEdge(alongLongestEdge);

    // Distances run from the side opposite the chosen edge: w1 1000 at 60 degrees and w2 2000 at
    // 30 put the points 1000, 3000 and 5000 in, at 1732, 2887 and 1732 above the corner.
    const auto breakPoints = [&](const Point& corner, const Point& opposite) {
        const auto towardsEave = unit(opposite, corner);
        const Point lower = atHeight(opposite + towardsEave * w1, corner.y() + lowerSlope * w1);
        const Point ridge = atHeight(opposite + towardsEave * (w1 + w2), lower.y() + upperSlope * w2);
        const Point upper = atHeight(opposite + towardsEave * (w1 + 2 * w2), lower.y());
        return std::vector<Point>{lower, ridge, upper};
    };
    const bool firstEdge = appendContour(eave.a, breakPoints(corner(eave.a), corner(next(eave.a))), eave.b,
                                         breakPoints(corner(eave.b), corner(prev(eave.b)))) == 1;
    appendEdges(brokenSectionEdges(firstEdge));
    return true;
}

bool RoofShapeMansard::findMissingSegment(std::vector<RoofSegment> records, double& length, int& code,
                                          double total) const
{
    // Each half of the cross-section holds the two upper pieces, coded 2 and 3.
    if (records.size() == 3)
        records.erase(records.begin());
    std::vector<RoofSegment> pieces;
    for (const RoofSegment& r : records)
        if (r.code == 2 || r.code == 3)
            pieces.push_back(r);
    // Without a usable piece the call still returns true, with -1 in both outputs; false means the
    // known piece exceeds half the total and leaves them untouched.
    if (pieces.empty() || pieces.size() > 2) {
        code = -1;
        length = -1.0;
        return true;
    }
    const RoofSegment& known = pieces.back();
    const double rest = total / 2 - known.length;
    if (rest < 0)
        return false;
    // The codes add up to 5: with total 8000, a piece coded 2 of length 1500 gives code 3 and
    // length 2500.
    code = 5 - known.code;
    length = rest;
    return true;
}

}  // namespace logic_model
