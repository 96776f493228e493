/*
 * Treats an object as its anchor alone, with a box of no size.
 */
#include "view2d/framework/point_2d.h"

#include <cmath>

namespace View2D {

Point2D::Point2D(const math::geometry2D::Point& p, const Color& color, double lineWidth)
    : BaseObject2D(color, lineWidth)
{
    setPosition(p);
}

void Point2D::setPosition(const math::geometry2D::Point& p) { anchor_.set(std::floor(p.x), std::floor(p.y)); }

void Point2D::transform(const math::geometry2D::Affine& a) { anchor_ = a.apply(anchor_); }

math::Extent Point2D::getExtent() const { return math::Extent(anchor_.x, anchor_.y, anchor_.x, anchor_.y, 0.0, 0.0); }

// Labels and pictures inherit this test, so their anchor decides even when their box reaches into
// or out of the extent.
int Point2D::testExtent(const math::Extent& e) const { return inExtent(e, anchor_) ? kInsideExtent : kOutsideExtent; }

}  // namespace View2D
