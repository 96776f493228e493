/*
 * Builds a roof whose cross-section breaks at two lines of equal height below the ridge, and whose
 * ridge can be drawn in from each end to leave a small sloping face there. Three points are worked
 * out for each end, woven into the contour after the eave's corners and joined by fixed index
 * tables. A separate calculation, which uses none of the shape's state, completes a subdivided end
 * side from its known pieces.
 */
#include <cmath>

#include "model/roof/roof_shape_geometry.h"
#include "model/roof/roof_shapes.h"

namespace logic_model {

using namespace roof_shape_geometry;
using math::geometry3D::Point;

RoofShape4SlopingSurfaces::RoofShape4SlopingSurfaces() : RoofShape("Полувальмовая")
{
    const std::string section = picturePath("rs3.png");
    const std::string ends = picturePath("rs0.png");
    getParameters().add("ANGLE1", RoofShapeParam("Угол1 (a1)", 30, section));
    getParameters().add("ANGLE2", RoofShapeParam("Угол2 (a2)", 30, section));
    getParameters().add("ANGLE3", RoofShapeParam("Угол3 (alpha)", 30, ends));
    getParameters().add("ANGLE4", RoofShapeParam("Угол4 (beta)", 30, ends));
    getParameters().add("WIDTH1", RoofShapeParam("Ширина1 (w1)", 10, section));
    getParameters().add("WIDTH2", RoofShapeParam("Ширина2 (w2)", 10, section));
}

bool RoofShape4SlopingSurfaces::generate(bool alongLongestEdge)
{
    const ParameterMap& params = getParameters();
    const int lowerDegrees = params.get("ANGLE1").value;
    const int upperDegrees = params.get("ANGLE2").value;
    const int alphaDegrees = params.get("ANGLE3").value;
    const int betaDegrees = params.get("ANGLE4").value;
    const int lowerWidth = params.get("WIDTH1").value;
    const int upperWidth = params.get("WIDTH2").value;
    if (lowerDegrees <= 0 || upperDegrees <= 0 || alphaDegrees <= 0 || betaDegrees <= 0 || lowerWidth <= 0 ||
        upperWidth <= 0 || !hasFourCorners())
        return false;
    const double w1 = lowerWidth;
    const double w2 = upperWidth;
    const double lowerSlope = std::fabs(std::tan(toRadians(lowerDegrees)));
    const double upperSlope = std::fabs(std::tan(toRadians(upperDegrees)));
    const double alpha = toRadians(alphaDegrees);
    const double beta = toRadians(betaDegrees);

    makeContourCounterClockwise();
    const double span = findContourEdge(!alongLongestEdge).length;
    const ContourEdge eave = findContourEdge(alongLongestEdge);
    // The two widths must leave a strip beside the chosen eave; the slope on that strip gets its
    // angle from what remains of the span.
    if (math::isGreaterOrEqual(w1 + w2, span, kShapeTolerance))
        return false;

    // Along the end side from the opposite corner: the lower break line at w1,
    // the upper one at w1 + w2, the ridge over the middle of the upper part,
    // moved inward by its rise over the tangent of the end's hip angle.
    struct End {
        Point lower, ridge, upper;
        double inset = 0.0;
    };
    // With both widths 10 and all angles 30 degrees, the break lines lie at height 5.77 and the
    // ridge at 11.55, drawn in by 5.77 / 0.577 = 10. An end angle of 90 gives an inset of
    // practically zero, so the ridge ends above the end side.
    const auto endPoints = [&](const Point& corner, const Point& opposite, const Point& inwardTo, double endAngle) {
        End end;
        const auto towardsEave = unit(opposite, corner);
        end.lower = atHeight(opposite + towardsEave * w1, corner.y() + lowerSlope * w1);
        end.upper = atHeight(opposite + towardsEave * (w1 + w2), end.lower.y());
        const double rise = upperSlope * w2;
        end.inset = rise / std::tan(endAngle);
        end.ridge = atHeight(midpoint(end.lower, end.upper) + unit(corner, inwardTo) * end.inset, end.lower.y() + rise);
        return end;
    };
    const Point& a = corner(eave.a);
    const Point& b = corner(eave.b);
    const End endA = endPoints(a, corner(next(eave.a)), b, alpha);
    const End endB = endPoints(b, corner(prev(eave.b)), a, beta);
    // Insets that together pass the ridge's length would cross the two hips.
    if (std::fabs(endA.inset) + std::fabs(endB.inset) > (a - b).length() + kShapeTolerance)
        return false;

    const bool firstEdge =
        appendContour(eave.a, {endA.lower, endA.ridge, endA.upper}, eave.b, {endB.lower, endB.ridge, endB.upper}) == 1;
    appendEdges(brokenSectionEdges(firstEdge));
    // This edge joins the lower and upper break points of one end and is the foot of its sloping
    // face. A vertical end has no such face, so the edge is left out and the end stays one
    // surface. beta belongs to the end at b, alpha to the one at a.
    if (isBelowVertical(beta))
        appendEdge(firstEdge ? 1 : 2, firstEdge ? 3 : 4);
    if (isBelowVertical(alpha))
        appendEdge(firstEdge ? 5 : 6, firstEdge ? 7 : 8);
    return true;
}

// Finds the piece that is absent from the end side, or works out the first one again when all four
// are given. Of records with the same code the first counts. Fewer than three usable pieces give
// -1 for both outputs and still return true; false means the pieces exceed the total, and leaves
// the outputs unchanged.
bool RoofShape4SlopingSurfaces::findMissingSegment(std::vector<RoofSegment> records, double& length, int& code,
                                                   double total) const
{
    // Pieces of the end side are coded 5..8 and their codes add up to 26.
    std::vector<RoofSegment> unique;
    for (const RoofSegment& r : records) {
        bool repeated = false;
        for (const RoofSegment& u : unique)
            repeated = repeated || u.code == r.code;
        if (!repeated)
            unique.push_back(r);
    }
    std::vector<RoofSegment> pieces;
    for (const RoofSegment& r : unique)
        if (r.code >= 5 && r.code <= 8)
            pieces.push_back(r);
    if (pieces.size() != 3 && pieces.size() != 4) {
        code = -1;
        length = -1.0;
        return true;
    }
    double restLength = total;
    int restCode = 26;
    // Starts at 1 so that with four pieces the first is the one solved for. With three, it is
    // subtracted below as well: codes 5, 6 and 8 leave 26 - 19 = 7, and lengths 3, 4 and 2 of a
    // total of 12 leave 3.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        restLength -= pieces[i].length;
        restCode -= pieces[i].code;
    }
    if (pieces.size() == 3) {
        restLength -= pieces[0].length;
        restCode -= pieces[0].code;
    }
    if (restLength < 0)
        return false;
    code = restCode;
    length = restLength;
    return true;
}

}  // namespace logic_model
