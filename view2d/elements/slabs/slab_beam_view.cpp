/*
 * Draws one joist as a strip whose corners come from the base class, filled on screen and as a
 * bare outline in reports. updateGeometry builds the strip and must run again after the joist
 * changes, since drawing only reads the stored corners.
 */
#include "view2d/elements/slabs/slab_beam_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/cover_beam.h"
#include "view2d/elements/single_precision.h"
#include "view2d/elements/slabs/floor_view.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

SlabBeamView::SlabBeamView(logic_model::CoverBeam* b, bool isOwn) : beam(b), own(isOwn)
{
    setKey(beam);
    updateGeometry();
}

void SlabBeamView::updateGeometry()
{
    if (beam) {
        buildStrip(*beam);
        addGuideSegment(*beam);
    }
    if (!own)
        disable();
}

void SlabBeamView::getPrimitives(PrimitiveList& out) const
{
    // The outline colour depends on ownership but the fill below on the enabled state, so an own
    // joist that gets disabled turns grey inside while its outline still follows colorByState.
    const Color colour = own ? colorByState(Color::black()) : FloorView::foreignOutlineColor();
    auto polygon = boost::make_shared<Polygon2D>(colour, true, 2.0, kSolidStipple);
    polygon->setFillColor(isEnabled() ? Color(single(0.79f), single(0.69f), 0.0, single(0.3f))
                                      : Color(single(0.8f), single(0.8f), single(0.8f), single(0.3f)));
    for (const auto& p : getCorners())
        polygon->addPoint(p);
    out.push_back(polygon);
}

void SlabBeamView::getReportPrimitives(PrimitiveList& out) const
{
    auto polygon = boost::make_shared<Polygon2D>(Color::black(), false, 2.0, kSolidStipple);
    for (const auto& p : getCorners())
        polygon->addPoint(p);
    out.push_back(polygon);
}

}  // namespace View2D
