/*
 * Shows a reference point that the view reads through a pointer and does not own. Snap segments
 * are built in model units when updateGeometry runs, while the marker is computed afresh from the
 * point at each draw. Without a point there are no segments, no primitives and a default extent.
 */
#include "view2d/annotations/anchor_view.h"

#include <boost/make_shared.hpp>

#include "view2d/annotations/window_mapping.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;

AnchorView::AnchorView(const math::geometry2D::Vector* referencePoint) : View(nullptr), anchor_(referencePoint)
{
    setKey(referencePoint);
    updateGeometry();
}

Color AnchorView::markerColor() { return Color(static_cast<float>(0.2), 0.0, static_cast<float>(0.8), 1.0); }

math::Extent AnchorView::getExtent() const
{
    if (!anchor_)
        return math::Extent();
    return math::Extent(anchor_->x, anchor_->y, anchor_->x, anchor_->y, 0.0, 0.0);
}

void AnchorView::updateGeometry()
{
    // Cleared first, so repeated updates don't pile up segments and a missing point leaves none.
    clearSegments();
    if (!anchor_)
        return;
    const Point p(anchor_->x, anchor_->y);
    // Each segment starts at the point and is one unit long: (3, 4) gives one to (3, 5) and one to
    // (4, 4).
    addSegment(model_editor::Segment{p, Point(p.x, p.y + 1.0)});
    addSegment(model_editor::Segment{p, Point(p.x + 1.0, p.y)});
}

void AnchorView::getPrimitives(PrimitiveList& out) const
{
    if (!anchor_)
        return;
    // The offsets below are added after the mapping to the window, so the marker's size doesn't
    // follow the zoom.
    const Point c = toWindow(*this, Point(anchor_->x, anchor_->y));
    const Color color = markerColor();

    auto octagon = boost::make_shared<Polygon2D>(color, false, 2.0, kSolidStipple);
    const double corners[8][2] = {{2, 6}, {6, 2}, {6, -2}, {2, -6}, {-2, -6}, {-6, -2}, {-6, 2}, {-2, 6}};
    for (const auto& k : corners)
        octagon->addPoint(Point(c.x + k[0], c.y + k[1]));
    octagon->setFillColor(Color(0.0, 0.0, 0.8, 0.3));
    out.push_back(octagon);

    auto vertical = boost::make_shared<Line2D>(color, 2.0, kSolidStipple);
    vertical->setPoints(Point(c.x, c.y - 10.0), Point(c.x, c.y + 10.0));
    out.push_back(vertical);
    auto horizontal = boost::make_shared<Line2D>(color, 2.0, kSolidStipple);
    horizontal->setPoints(Point(c.x - 10.0, c.y), Point(c.x + 10.0, c.y));
    out.push_back(horizontal);
}

}  // namespace View2D
