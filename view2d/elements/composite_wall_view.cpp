/*
 * Keeps a wall's outline in the parent's frame, already shifted by the axis offset and start
 * height, while localFrame carries the same shift for the children. Both must change together, or
 * openings and logs would part from the outline.
 */
#include "view2d/elements/composite_wall_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/wall.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

CompositeWallView::CompositeWallView(logic_model::Wall* w) : wall(w)
{
    setKey(wall);
    updateGeometry();
}

void CompositeWallView::updateGeometry()
{
    if (!wall)
        return;
    const double y0 = wall->getStartPoint().y();
    const double H = wall->getHeight();
    const double L = wall->getLength();
    const double d = wall->getAxisOffset();
    outline = Rect(Vector(L, 0.0), Point(0.0, y0 + H / 2.0), H);
    outline.move(Vector(d, 0.0));
    localFrame = math::geometry2D::Affine::translation(d, y0);
    CompositeView::updateGeometry();
    clearSegments();
    addSegment({outline.vertices[1], outline.vertices[2]});
}

void CompositeWallView::refreshTree()
{
    // Direct children get updateGeometry, not refreshTree, and are brought up to date before the
    // wall itself.
    for (const auto& child : getChildren())
        child->updateGeometry();
    updateGeometry();
}

void CompositeWallView::getPrimitives(PrimitiveList& out) const
{
    auto polygon = boost::make_shared<Polygon2D>(colorByState(Color::black()), false, 1.0, 0xFF00);
    for (const Point& v : outline.vertices)
        polygon->addPoint(v);
    out.push_back(polygon);
}

}  // namespace View2D
