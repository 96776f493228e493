/*
 * Shows a foundation plate by projecting its transformed points to the plan. Drawing, picking and
 * the extent call getPlanOutline each time and so follow the plate at once, but the segments
 * change only when updateGeometry runs.
 */
#include "view2d/elements/foundation/basement_plate_view.h"

#include <boost/make_shared.hpp>

#include "geometry/polygons/polygon2d.h"
#include "model/core/basement_plate.h"
#include "view2d/elements/box_picking.h"
#include "view2d/elements/foundation/foundation_color.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;

BasementPlateView::BasementPlateView(logic_model::BasementPlate* p) : plate(p)
{
    setKey(plate);
    updateGeometry();
}

std::vector<Point> BasementPlateView::getPlanOutline() const
{
    std::vector<Point> outline;
    if (!plate)
        return outline;
    std::vector<math::geometry3D::Point> world;
    plate->getTransformedPoints(world);
    toPlanPoints(world, outline);
    return outline;
}

void BasementPlateView::updateGeometry()
{
    // Cleared before the outline is read, so a plate that has lost its points keeps no old
    // segments.
    clearSegments();
    const std::vector<Point> outline = getPlanOutline();
    const std::size_t n = outline.size();
    // The remainder joins the last point to the first: with four points, edge 3 runs from point 3
    // to point 0. An empty outline never enters the loop, so there is no division by zero.
    for (std::size_t i = 0; i < n; ++i)
        addSegment(model_editor::Segment{outline[i], outline[(i + 1) % n]});
}

void BasementPlateView::getPrimitives(PrimitiveList& out) const
{
    if (!isEnabled() || !(isHighlighted() || isSelected()))
        return;
    const Color c = foundationColor(*this);
    auto polygon = boost::make_shared<Polygon2D>(c, false, 2.0, kSolidStipple);
    polygon->setFillColor(c);
    for (const Point& p : getPlanOutline())
        polygon->addPoint(p);
    out.push_back(polygon);
}

bool BasementPlateView::hitTest(const Point& p) const
{
    const std::vector<Point> outline = getPlanOutline();
    // An empty outline is never hit, and the polygon test is not called for it.
    return !outline.empty() && math::geometry2D::isInsideOrOnPolygon(p, outline);
}

math::Extent BasementPlateView::getExtent() const { return extentOfPoints(getPlanOutline()); }

bool BasementPlateView::hitTestRect(const math::Extent& e) const
{
    return boxCatchesOutline(getPlanOutline(), Point(e.left, e.bottom), Point(e.right, e.top));
}

}  // namespace View2D
