/*
 * Shows one roof point as a diamond of fixed size and picks it by the same shape. Only the centre
 * is stored; diamond() works out the corners from it for both drawing and clicks, so the two stay
 * in step.
 */
#include "view2d/elements/roof/roof_point_view.h"

#include <boost/make_shared.hpp>

#include "geometry/polygons/polygon2d.h"
#include "model/roof/roof.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

RoofPointView::RoofPointView(logic_model::Roof* r, int index) : roof(r), pointIndex(index)
{
    setKey(roof, pointIndex);
    updateGeometry();
}

void RoofPointView::updateGeometry()
{
    if (!roof)
        return;
    position = toPlanPoint(roof->getWorldPoint(pointIndex));
    clearSegments();
    // Two short segments give the snapping both directions through the point.
    addSegment(model_editor::Segment{position, position + Vector(1, 0)});
    addSegment(model_editor::Segment{position, position + Vector(0, 1)});
}

std::vector<Point> RoofPointView::diamond() const
{
    const double d = kDiamondHalfSize;
    // The corners go round in order: a centre at (100, 100) gives (140, 100), (100, 140), (60,
    // 100), (100, 60).
    return {position + Vector(d, 0), position + Vector(0, d), position + Vector(-d, 0), position + Vector(0, -d)};
}

void RoofPointView::getPrimitives(PrimitiveList& out) const
{
    auto polygon = boost::make_shared<Polygon2D>(Color::black(), true, 2.0, kSolidStipple);
    // Only the fill follows the view's state; the border stays black.
    polygon->setFillColor(colorByState(Color::black()));
    for (const Point& p : diamond())
        polygon->addPoint(p);
    out.push_back(polygon);
}

bool RoofPointView::hitTest(const Point& p) const { return math::geometry2D::isInsideOrOnPolygon(p, diamond()); }

bool RoofPointView::hitTestRect(const math::Extent& e) const
{
    // The plan point has no height, so it borrows the box's own zmin to keep z from deciding the
    // test.
    return e.contains(math::geometry3D::Point(position.x, position.y, e.zmin));
}

}  // namespace View2D
