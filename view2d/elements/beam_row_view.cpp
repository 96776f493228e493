/*
 * Places one course's band in its parent's frame and the logs' views in a frame moved to the
 * course's origin. updateGeometry derives both from the model, and drawing and picking then read
 * the stored band, so a changed course shows only after an update.
 */
#include "view2d/elements/beam_row_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/beams_row.h"
#include "view2d/elements/box_picking.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

BeamRowView::BeamRowView(logic_model::BeamsRow* r) : row(r)
{
    setKey(row);
    updateGeometry();
}

void BeamRowView::updateGeometry()
{
    if (!row)
        return;
    const math::geometry3D::Point o = row->getOrigin();
    const double h = row->getHeight();
    // The start point lies half a height above the origin because it is on the band's centre line:
    // with y = 300 and a height of 200 it is at 400.
    band = Rect(Vector(row->getWallLength(), 0.0), Point(o.z(), o.y() + h / 2.0), h);
    localFrame = math::geometry2D::Affine::translation(o.z(), o.y());
    CompositeView::updateGeometry();
    clearSegments();
    addSegment({band.vertices[0], band.vertices[3]});
    addSegment({band.vertices[1], band.vertices[2]});
}

void BeamRowView::refreshTree()
{
    for (const auto& child : getChildren())
        child->updateGeometry();
    updateGeometry();
}

void BeamRowView::getPrimitives(PrimitiveList& out) const
{
    if (!isHighlighted() && !isSelected())
        return;
    // A disabled course keeps the black frame; otherwise highlighting wins over selection.
    Color color = Color::black();
    if (isEnabled())
        color = isHighlighted() ? getHighlightColor() : getSelectedColor();
    auto frame = boost::make_shared<Polygon2D>(color, false, 1.0, 0xFF00);
    for (const Point& v : band.vertices)
        frame->addPoint(v);
    out.push_back(frame);
}

// The band is stored in the parent's frame, so picking undoes the parent's transform only; undoing
// the course's own as well would shift the point by its origin.
math::geometry2D::Affine BeamRowView::parentInverse() const
{
    return getParent() ? getParent()->getWorldTransform().inverse() : math::geometry2D::Affine();
}

bool BeamRowView::hitTest(const Point& p) const { return band.contains(parentInverse().apply(p)); }

bool BeamRowView::hitTestRect(const math::Extent& e) const
{
    if (!row || !row->isEmpty())
        return false;
    const math::geometry2D::Affine toLocal = parentInverse();
    return boxCatchesRect(band, toLocal.apply(Point(e.left, e.bottom)), toLocal.apply(Point(e.right, e.top)));
}

}  // namespace View2D
