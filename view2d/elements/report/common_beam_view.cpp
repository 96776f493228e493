#include "view2d/elements/report/common_beam_view.h"

#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"
#include "model/walls/cut_length.h"
#include "view2d/elements/report/dimension_rows.h"
#include "view2d/elements/report/drawing_kit.h"

namespace View2D {

using math::geometry2D::Point;
using namespace drawing_kit;

namespace {

// The length's row below the part, at the design lettering.
constexpr double kDimensionRow = 150.0;

}  // namespace

CommonBeamView::CommonBeamView(const logic_model::CommonBeam* b) : beam(b)
{
    setKey(beam);
    updateGeometry();
}

void CommonBeamView::updateGeometry()
{
    if (!beam)
        return;
    length = logic_model::cutLength(*beam);
    const logic_model::BeamProfile* section = beam->getBeamProfile();
    height = section ? section->getRowHeight() : 0.0;
    extent = math::Extent(0.0, -lettering.scaled(kDimensionRow), length, height, 0.0, 0.0);
}

void CommonBeamView::getPrimitives(PrimitiveList& out) const
{
    if (!beam)
        return;
    const double L = length;
    const double h = height;
    out.push_back(polyline({Point(0, 0), Point(0, h), Point(L, h), Point(L, 0), Point(0, 0)}));
    // The length on a row below the part; a part too short for its figure
    // has it below the row, clear of the extension lines.
    dimension_rows::appendChain(out, {{0.0, L, wholeNumber(L + ordinateOffset)}}, -lettering.scaled(kDimensionRow), {},
                                lettering);
}

}  // namespace View2D
