/*
 * Shifts the beam's profile outline by an offset fixed in the constructor and keeps it as a closed
 * point list, which updateGeometry reads afresh from the profile and getPrimitives turns into one
 * polyline.
 */
#include "view2d/elements/beam_side_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

BeamSideView::BeamSideView(logic_model::CommonBeam* b, const Vector& position) : beam(b)
{
    // Width 200 at position (1000, 50) gives the offset (900, 50), so outline x = 100 lands on
    // 1000.
    if (beam)
        offset = Vector(position.x - beam->getWidth() / 2.0, position.y);
    updateGeometry();
}

void BeamSideView::updateGeometry()
{
    points.clear();
    if (!beam || !beam->getBeamProfile())
        return;
    for (const Point& p : beam->getBeamProfile()->outline)
        points.push_back(p + offset);
    if (!points.empty())
        points.push_back(points.front());
}

void BeamSideView::getPrimitives(PrimitiveList& out) const
{
    auto outline = boost::make_shared<Polyline2D>();
    for (const Point& p : points)
        outline->addPoint(p);
    out.push_back(outline);
}

}  // namespace View2D
