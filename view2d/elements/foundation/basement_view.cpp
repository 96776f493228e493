/*
 * Caches the foundation's contours and their bounding box, and draws each contour as a separate
 * polygon. Both drawing methods go through appendOutlines and read the cache, so a change in the
 * foundation appears only after updateGeometry.
 */
#include "view2d/elements/foundation/basement_view.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "view2d/elements/foundation/foundation_color.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;

BasementView::BasementView(logic_model::Basement* b) : basement(b)
{
    setKey(basement);
    updateGeometry();
}

void BasementView::updateGeometry()
{
    // The reset comes before the null check, so without a foundation nothing is drawn and no old
    // bounds remain.
    contours.clear();
    bounds = Rect();
    if (!basement)
        return;
    basement->collectContours(contours);
    bool first = true;
    double left = 0, right = 0, bottom = 0, top = 0;
    for (const auto& group : contours)
        for (const auto& contour : group)
            for (const math::geometry3D::Point& p : contour) {
                // Started from the first point, so outlines wholly at negative
                // coordinates get bounds that enclose exactly them.
                if (first) {
                    // Points (-500, -200) and (-100, -50) give a right side of -100; starting from
                    // zero would have stretched it to 0.
                    left = right = p.x();
                    bottom = top = p.y();
                    first = false;
                }
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                bottom = std::min(bottom, p.y());
                top = std::max(top, p.y());
            }
    // If no contour has a point, all four values are still 0 and the box shrinks to the origin.
    bounds.setFromCorners(Point(left, bottom), Point(right, top));
}

void BasementView::appendOutlines(PrimitiveList& out, const Color& color) const
{
    for (const auto& group : contours)
        for (const auto& contour : group) {
            auto polygon = boost::make_shared<Polygon2D>(color, false, 2.0, kSolidStipple);
            for (const math::geometry3D::Point& p : contour)
                polygon->addPoint(Point(p.x(), p.y()));
            out.push_back(polygon);
        }
}

void BasementView::getPrimitives(PrimitiveList& out) const { appendOutlines(out, foundationColor(*this)); }

void BasementView::getReportPrimitives(PrimitiveList& out) const { appendOutlines(out, Color::black()); }

}  // namespace View2D
