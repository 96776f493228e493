/*
 * Shows one beam in plan as a strip with a polygon laid over it. The constructor sets the key and
 * runs updateGeometry, which passes the beam to the inherited strip and guide-line builders. Both
 * drawing methods then copy getCorners() into a single polygon and hold no geometry of their own.
 */
#include "view2d/elements/foundation/substrate_beam_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/substrate_beam.h"
#include "view2d/elements/single_precision.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

SubstrateBeamView::SubstrateBeamView(logic_model::SubstrateBeam* beam) : element(beam)
{
    setKey(element);
    // Inside the constructor this call resolves to this class's own version, even when a derived
    // object is being built.
    updateGeometry();
}

void SubstrateBeamView::updateGeometry()
{
    // With a null beam the inherited strip and snap segments stay untouched.
    if (!element)
        return;
    buildStrip(*element);
    addGuideSegment(*element);
}

void SubstrateBeamView::getPrimitives(PrimitiveList& out) const
{
    // The outline shows the selection even on a disabled view; the fill
    // shows whether the view is enabled.
    const Color outline = isSelected() ? getSelectedColor() : Color(single(0.8f), single(0.7f), 0.0, single(0.5f));
    auto polygon = boost::make_shared<Polygon2D>(outline, true, 2.0, kSolidStipple);
    polygon->setFillColor(isEnabled() ? Color(single(0.79f), single(0.69f), 0.0, single(0.3f))
                                      : Color(single(0.8f), single(0.8f), 0.0, single(0.3f)));
    for (const auto& p : getCorners())
        polygon->addPoint(p);
    out.push_back(polygon);
}

void SubstrateBeamView::getReportPrimitives(PrimitiveList& out) const
{
    auto polygon = boost::make_shared<Polygon2D>(Color::black(), false, 2.0, kSolidStipple);
    for (const auto& p : getCorners())
        polygon->addPoint(p);
    out.push_back(polygon);
}

}  // namespace View2D
