/*
 * Works out a label's drawn text height from its stored style and scale, and its box from that
 * height. Transforms change only the scale, so rounding does not build up over repeated zooms.
 */
#include "view2d/framework/label_2d.h"

#include <cmath>
#include <limits>

#include "geometry/values/numeric.h"
#include "view2d/framework/text/label_metrics.h"

namespace View2D {

void Label2D::transform(const math::geometry2D::Affine& a)
{
    Point2D::transform(a);
    // Subtracting the mapped origin cancels any translation: doubling x doubles the scale, a pure
    // move keeps it.
    if (!fixedSize_)
        scale_ *= (a.apply(math::geometry2D::Point(1.0, 0.0)) - a.apply(math::geometry2D::Point(0.0, 0.0))).length();
}

TextStyle Label2D::getTextStyle() const
{
    TextStyle style = style_;
    const double height = math::round(style_.height * scale_, 0);
    // A damaged scale must not overflow the int.
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    // NaN and infinity also give height 0.
    style.height = std::isfinite(height) && std::fabs(height) < limit ? static_cast<int>(height) : 0;
    return style;
}

math::Extent Label2D::getExtent() const
{
    const math::Extent size = Text::drawnTextSize(text_, getTextStyle());
    return math::Extent(anchor_.x, anchor_.y, anchor_.x + size.width(), anchor_.y + size.height(), 0.0, 0.0);
}

}  // namespace View2D
