/*
 * Slants the end faces of an extruded member by moving its points along z, each by a shift that
 * depends on its height in the section. The point count and the x and y coordinates stay as they
 * were.
 */
#include "model/walls/slant_end_shear.h"

#include "model/walls/beam_end.h"
#include "model/walls/common_beam.h"

namespace logic_model {

namespace {

bool isSlant(const BeamEnd* end) { return end && end->getKind() == BeamEnd::kSlant; }

double widthOf(const BeamEnd& end) { return end.getParams().empty() ? 0.0 : end.getParams()[0].value; }

}  // namespace

// The shift grows linearly over the height: with h = 200 and w = 100, a start cut from above moves
// 25 at y = 50 and 100 at the top.
double slantEndShift(const CommonBeam& beam, bool atStart, double y)
{
    const double h = beam.getHeight();
    const BeamEnd* end = atStart ? beam.getStartEnd() : beam.getFinishEnd();
    // This also keeps the divisions below from meeting a zero height.
    if (h <= 0.0 || !isSlant(end))
        return 0.0;
    const double w = widthOf(*end);
    double shift = 0.0;
    if (end->getCutType() == BeamEnd::kFromAbove)
        shift = w / h * y;  // the top edge moves in
    else if (end->getCutType() == BeamEnd::kFromBelow)
        shift = w / h * (h - y);  // the bottom edge moves in
    return atStart ? shift : -shift;
}

void shearSlantEnds(const CommonBeam& beam, math::geometry3D::Polyhedron& body)
{
    if (beam.getHeight() <= 0.0 || body.points.empty())
        return;
    const std::size_t half = body.points.size() / 2;
    // The index alone decides the face, so the point order of the extrusion must be kept until
    // here.
    for (std::size_t i = 0; i < body.points.size(); ++i) {
        math::geometry3D::Point& p = body.points[i];
        p.setZ(p.z() + slantEndShift(beam, i < half, p.y()));
    }
}

}  // namespace logic_model
