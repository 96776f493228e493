#include "model/walls/cut_length.h"

#include <algorithm>

#include "model/walls/beam_end.h"
#include "model/walls/common_beam.h"

namespace logic_model {

namespace {

// Where an end face meets the bottom and the top of the section along the
// axis. A slant cut from above or below shears the face across the section
// (as the solid is built: slant_end_shear.h) by its width; every other end is
// cut into the box and leaves its face at the box's end.
struct Face {
    double bottom = 0.0;
    double top = 0.0;
};

Face endFace(const BeamEnd* end, double at, bool atStart)
{
    if (!end || end->getKind() != BeamEnd::kSlant || end->getParams().empty())
        return {at, at};
    const double w = end->getParams()[0].value;
    const double inward = atStart ? w : -w;
    switch (end->getCutType()) {
    case BeamEnd::kFromAbove:
        return {at, at + inward};
    case BeamEnd::kFromBelow:
        return {at + inward, at};
    default:
        return {at, at};
    }
}

}  // namespace

AxisSpan cutSpan(const CommonBeam& piece)
{
    const double length = piece.getLength();
    const Face start = endFace(piece.getStartEnd(), 0.0, true);
    const Face finish = endFace(piece.getFinishEnd(), length, false);
    return {std::min({start.bottom, start.top, finish.bottom, finish.top}),
            std::max({start.bottom, start.top, finish.bottom, finish.top})};
}

double cutLength(const CommonBeam& piece) { return cutSpan(piece).length(); }

}  // namespace logic_model
