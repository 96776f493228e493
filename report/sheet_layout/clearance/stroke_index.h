#pragma once
// The strokes of a drawing that run across lines of upright text (a joint,
// a wall's end, a notch's outline), within the places where texts may
// stand, filed for looking up those near one place.
#include <cstddef>
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/box_index.h"
#include "report/sheet_layout/clearance/sheet_strokes.h"
#include "view2d/framework/base_object_2d.h"

namespace logic_model {
namespace report {
namespace clearance {

class StrokeIndex {
public:
    StrokeIndex(const View2D::PrimitiveList& drawing, const std::vector<math::AlignRect>& places);

    // Each stroke whose box meets the box, once.
    template <class F>
    void forEachNear(const math::AlignRect& box, F&& f) const
    {
        index_.forEachMeeting(box, [&](std::size_t k) { f(segments_[k]); });
    }

private:
    std::vector<Segment> segments_;
    math::BoxIndex index_;
};

}  // namespace clearance
}  // namespace report
}  // namespace logic_model
