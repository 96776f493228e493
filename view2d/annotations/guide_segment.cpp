/*
 * Compares guide segments field by field; the points match in order, so swapping two different
 * ends makes segments unequal.
 */
#include "view2d/annotations/guide_segment.h"

namespace View2D {
namespace Service {

bool Segment::operator==(const Segment& o) const
{
    return first_ == o.first_ && second_ == o.second_ && axisStart_ == o.axisStart_ && axisEnd_ == o.axisEnd_ &&
           onAxis_ == o.onAxis_;
}

}  // namespace Service
}  // namespace View2D
