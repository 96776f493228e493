/*
 * Draws the contour of an embrasure in elevation and picks it by point or box. updateGeometry
 * stores the contour in the embrasure's own frame and its position as localFrame. Drawing and
 * segments apply that frame going out, while the hit tests bring their input back through the
 * inverse world transform.
 */
#include "view2d/elements/child_embrasure_front_view.h"

#include <boost/make_shared.hpp>

#include "geometry/polygons/polygon2d.h"
#include "model/walls/embrasure.h"
#include "view2d/elements/box_picking.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;

ChildEmbrasureFrontView::ChildEmbrasureFrontView(logic_model::Embrasure* e, logic_model::Wall*)
{
    embrasure = e;
    setKey(embrasure);
    updateGeometry();
}

void ChildEmbrasureFrontView::updateGeometry()
{
    if (!embrasure)
        return;
    // Points are appended below, so without this a second run would double the contour.
    contour.clear();
    for (const math::geometry3D::Point& p : embrasure->getContourPoints())
        contour.emplace_back(p.z(), p.y());
    const math::geometry3D::Point position = embrasure->getPosition();
    localFrame = math::geometry2D::Affine::translation(position.z(), position.y());
    CompositeView::updateGeometry();
    clearSegments();
    const std::size_t n = contour.size();
    // Besides leaving no segments, this keeps the unsigned n - 1 below from wrapping round.
    if (n == 0)
        return;
    // The closing edge comes first: four points give 3-0, 0-1, 1-2 and 2-3.
    addSegment({localFrame.apply(contour[n - 1]), localFrame.apply(contour[0])});
    for (std::size_t i = 1; i < n; ++i)
        addSegment({localFrame.apply(contour[i - 1]), localFrame.apply(contour[i])});
}

boost::shared_ptr<BaseObject2D> ChildEmbrasureFrontView::contourPolygon(const Color& color, double width) const
{
    auto polygon = boost::make_shared<Polygon2D>(color, false, width, kSolidStipple);
    for (const Point& p : contour)
        polygon->addPoint(p);
    // Moves the polygon's points only; contour must stay in its own frame for the hit tests.
    polygon->transform(localFrame);
    return polygon;
}

void ChildEmbrasureFrontView::getPrimitives(PrimitiveList& out) const
{
    Color color = Color::black();
    double width = 1.0;
    // Disabled outranks highlighted, which outranks selected.
    if (!isEnabled()) {
        color = getDisabledColor();
    } else if (isHighlighted()) {
        color = getHighlightColor();
        width = 2.0;
    } else if (isSelected()) {
        color = getSelectedColor();
        width = 2.0;
    }
    out.push_back(contourPolygon(color, width));
}

void ChildEmbrasureFrontView::getReportPrimitives(PrimitiveList& out) const
{
    out.push_back(contourPolygon(Color::black(), 1.0));
}

bool ChildEmbrasureFrontView::hitTest(const Point& p) const
{
    return math::geometry2D::isInsideOrOnPolygon(getWorldTransform().inverse().apply(p), contour);
}

math::Extent ChildEmbrasureFrontView::getExtent() const
{
    if (!embrasure)
        return math::Extent();
    const Point a = localFrame.apply(Point(0.0, 0.0));
    // Uses the nominal width and height, not the contour: a position of z = 1200, y = 900 and a
    // size of 800 by 1400 give (1200, 900) to (2000, 2300).
    const Point b = localFrame.apply(Point(embrasure->getWidth(), embrasure->getHeight()));
    return math::Extent(a.x, a.y, b.x, b.y, 0.0, 0.0);
}

bool ChildEmbrasureFrontView::hitTestRect(const math::Extent& e) const
{
    const math::geometry2D::Affine toLocal = getWorldTransform().inverse();
    // The corners may go in top right first, since the box test sorts them.
    return boxCatchesOutline(contour, toLocal.apply(Point(e.right, e.top)), toLocal.apply(Point(e.left, e.bottom)));
}

}  // namespace View2D
