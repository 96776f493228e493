/*
 * Converts a floor's model outline into rounded plan points and a bounding box, then draws and
 * picks from those stored points. The model is read only in updateGeometry, which the constructor
 * runs once; later changes to the floor need another call.
 */
#include "view2d/elements/slabs/floor_view.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "geometry/polygons/polygon2d.h"
#include "geometry/values/numeric.h"
#include "model/core/floor.h"
#include "view2d/elements/box_picking.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;

FloorView::FloorView(logic_model::Floor* f, bool isOwn) : floor(f), own(isOwn)
{
    setKey(floor);
    updateGeometry();
}

void FloorView::updateGeometry()
{
    outline.clear();
    extent_ = math::Extent();
    if (floor) {
        // The floor keeps the plan y in its points' x and the plan x in their z.
        const std::vector<math::geometry3D::Point>& points = floor->getOutlineRef();
        // An empty outline keeps the default extent; front() below needs at least one point.
        if (!points.empty()) {
            // The bounds start from the first point rather than zero, so the box of a floor far
            // from the origin does not stretch back to it.
            double left = points.front().z(), right = left;
            double bottom = points.front().x(), top = bottom;
            for (const math::geometry3D::Point& p : points) {
                // The axes swap here: a model point with x 1200.4 and z 3499.6 becomes plan (3500,
                // 1200).
                const Point plan(math::round(p.z(), 0), math::round(p.x(), 0));
                outline.push_back(plan);
                left = std::min(left, plan.x);
                right = std::max(right, plan.x);
                bottom = std::min(bottom, plan.y);
                top = std::max(top, plan.y);
            }
            extent_ = math::Extent(left, bottom, right, top, 0.0, 0.0);
        }
    }
    // Repeated at each rebuild, so a foreign floor that was enabled in between is disabled again.
    if (!own)
        disable();
}

void FloorView::getPrimitives(PrimitiveList& out) const
{
    const Color colour = own ? colorByState(Color::black()) : foreignOutlineColor();
    auto polygon = boost::make_shared<Polygon2D>(colour, true, 2.0, kSolidStipple);
    polygon->setFillColor(Color(0.5, 0.25, 0.0, 0.3));
    for (const Point& p : outline)
        polygon->addPoint(p);
    // Triangulation works on the polygon's points, so it comes after the last one is added.
    polygon->triangulate(true);
    out.push_back(polygon);
}

void FloorView::getReportPrimitives(PrimitiveList& out) const
{
    auto polygon = boost::make_shared<Polygon2D>(Color::black(), false, 2.0, kSolidStipple);
    for (const Point& p : outline)
        polygon->addPoint(p);
    out.push_back(polygon);
}

bool FloorView::hitTest(const Point& p) const
{
    // Floors have no parent: their world transform is the identity.
    return !outline.empty() && math::geometry2D::isInsideOrOnPolygon(p, outline);
}

bool FloorView::hitTestRect(const math::Extent& e) const
{
    return boxCatchesOutline(outline, Point(e.left, e.bottom), Point(e.right, e.top));
}

}  // namespace View2D
