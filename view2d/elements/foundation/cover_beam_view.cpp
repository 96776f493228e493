/*
 * Draws a cover beam from the corners that buildStrip prepares in the strip base class, so
 * updateGeometry must run after the beam changes.
 */
#include "view2d/elements/foundation/cover_beam_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/cover_beam.h"
#include "view2d/elements/single_precision.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

CoverBeamView::CoverBeamView(logic_model::CoverBeam* beam) : element(beam)
{
    setKey(element);
    updateGeometry();
}

void CoverBeamView::updateGeometry()
{
    if (element)
        buildStrip(*element);
}

void CoverBeamView::getPrimitives(PrimitiveList& out) const
{
    const Color none(0.0, 0.0, 0.0, 0.0);
    // The outline starts fully transparent and takes a colour only from the view's state; a
    // disabled beam keeps it transparent.
    const Color outline = isEnabled() ? colorByState(none) : none;
    auto polygon = boost::make_shared<Polygon2D>(outline, true, 1.0, kSolidStipple);
    // Disabling keeps the fill's hue and lowers its opacity from 0.7 to 0.3.
    polygon->setFillColor(Color(single(0.79f), single(0.79f), single(0.2f), isEnabled() ? single(0.7f) : single(0.3f)));
    for (const auto& p : getCorners())
        polygon->addPoint(p);
    out.push_back(polygon);
}

void CoverBeamView::getReportPrimitives(PrimitiveList& out) const
{
    auto polygon = boost::make_shared<Polygon2D>(Color::black(), false, 1.0, kSolidStipple);
    for (const auto& p : getCorners())
        polygon->addPoint(p);
    out.push_back(polygon);
}

}  // namespace View2D
