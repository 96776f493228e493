/*
 * Handles a segment by its two ends alone, which are moved, boxed and tested without looking at
 * the points between them.
 */
#include "view2d/framework/line_2d.h"

namespace View2D {

void Line2D::transform(const math::geometry2D::Affine& a)
{
    start_ = a.apply(start_);
    end_ = a.apply(end_);
}

math::Extent Line2D::getExtent() const { return math::Extent(start_.x, start_.y, end_.x, end_.y, 0.0, 0.0); }

int Line2D::testExtent(const math::Extent& e) const
{
    // One end is enough, so this test has no partly-inside result.
    return inExtent(e, start_) || inExtent(e, end_) ? kInsideExtent : kOutsideExtent;
}

void Line2D::onAfterLoad(unsigned version)
{
    if (version == 0) {
        start_ = math::geometry2D::Point(start3D_);
        end_ = math::geometry2D::Point(end3D_);
    }
}

}  // namespace View2D
