/*
 * Places an image with its lowest x and y at the anchor and scales its size with transforms.
 */
#include "view2d/framework/image_2d.h"

namespace View2D {

Image2D::Image2D(const math::geometry2D::Point& anchor, const PixelBuffer& pixels)
    : Point2D(anchor, Color::black(), 1.0), pixels_(pixels)
{
}

void Image2D::transform(const math::geometry2D::Affine& a)
{
    Point2D::transform(a);
    // Subtracting the transformed origin cancels any translation; the x axis alone sets the
    // factor.
    const double factor =
        (a.apply(math::geometry2D::Point(1.0, 0.0)) - a.apply(math::geometry2D::Point(0.0, 0.0))).length();
    width_ *= factor;
    height_ *= factor;
}

math::Extent Image2D::getExtent() const
{
    return math::Extent(anchor_.x, anchor_.y, anchor_.x + width_, anchor_.y + height_, 0.0, 0.0);
}

}  // namespace View2D
