/*
 * Lays a beam's local axis into plan coordinates, builds the rectangle on the left of it, and
 * keeps that rectangle for picking, extent and corners. buildStrip has to come before
 * addGuideSegment, because it clears the snap segments that the guide line is added to.
 */
#include "view2d/elements/strip_view.h"

#include "model/walls/common_beam.h"
#include "view2d/elements/box_picking.h"
#include "view2d/framework/plan_mapping.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

bool StripView::hitTestRect(const math::Extent& e) const
{
    return boxCatchesRect(outline, Point(e.left, e.bottom), Point(e.right, e.top));
}

std::vector<Point> StripView::getCorners() const
{
    return std::vector<Point>(std::begin(outline.vertices), std::end(outline.vertices));
}

void StripView::buildStrip(const logic_model::CommonBeam& beam)
{
    const math::geometry3D::Affine frame = beam.localTransform();
    const Point a = toPlanPoint(frame.apply(math::geometry3D::Point(0, 0, 0)));
    const Point b = toPlanPoint(frame.apply(math::geometry3D::Point(0, 0, beam.getLength())));
    const Vector d = b - a;
    // A beam of no length has no direction: the strip collapses onto its start.
    const Vector left = d.perpendicular().getNormalized();
    const double w = beam.getWidth();
    // Rect gets the middle of the start side, hence the half-width step. With d = (4000, 0) and w
    // = 150 that is (0, 75), and y runs from 0 to 150.
    outline = Rect(d, a + left * (w / 2.0), w);
    clearSegments();
    for (int k = 0; k < 4; ++k)
        addSegment(model_editor::Segment{outline.vertices[k], outline.vertices[(k + 1) % 4]});
}

void StripView::addGuideSegment(const logic_model::CommonBeam& beam)
{
    addSegment(model_editor::Segment{toPlanPoint(beam.getStartPoint()), toPlanPoint(beam.getEndPoint())});
}

}  // namespace View2D
