/*
 * Slants a beam body's end faces in place by shifting their points along z in proportion to their
 * height y, leaving x and y alone. Each end's cut type picks a slope and an offset, which one
 * helper applies to that half of the points.
 */
#include "model/roof/slant_end_shear.h"

#include "model/walls/beam_end.h"
#include "model/walls/common_beam.h"

namespace logic_model {

namespace {

// z becomes z + atBottom + perY * y on the points [from, to).
void shear(math::geometry3D::Polyhedron& body, std::size_t from, std::size_t to, double perY, double atBottom)
{
    for (std::size_t i = from; i < to; ++i) {
        math::geometry3D::Point& p = body.points[i];
        p.setZ(p.z() + atBottom + perY * p.y());
    }
}

bool isSlant(const BeamEnd* end) { return end && end->getKind() == BeamEnd::kSlant; }

// Without parameters the width is 0, so the shear adds nothing.
double widthOf(const BeamEnd& end) { return end.getParams().empty() ? 0.0 : end.getParams()[0].value; }

}  // namespace

void shearSlantEnds(const CommonBeam& beam, math::geometry3D::Polyhedron& body)
{
    const double h = beam.getHeight();
    if (h <= 0.0 || body.points.empty())
        return;
    const std::size_t half = body.points.size() / 2;
    const std::size_t all = body.points.size();
    // With h = 200 and w = 50, a cut from above moves y = 200 by 50 and y = 0 by nothing; from
    // below, y = 0 moves by 50 and y = 200 by -50 + 50 = 0.
    if (const BeamEnd* end = beam.getStartEnd(); isSlant(end)) {
        const double w = widthOf(*end);
        if (end->getCutType() == BeamEnd::kFromAbove)
            shear(body, 0, half, w / h, 0.0);  // z + (w/h) y
        else if (end->getCutType() == BeamEnd::kFromBelow)
            shear(body, 0, half, -w / h, w);  // z + (w/h)(h - y)
    }
    // Into the member is towards smaller z here, hence the opposite signs.
    if (const BeamEnd* end = beam.getFinishEnd(); isSlant(end)) {
        const double w = widthOf(*end);
        if (end->getCutType() == BeamEnd::kFromAbove)
            shear(body, half, all, -w / h, 0.0);  // z - (w/h) y
        else if (end->getCutType() == BeamEnd::kFromBelow)
            shear(body, half, all, w / h, -w);  // z - (w/h)(h - y)
    }
}

}  // namespace logic_model
