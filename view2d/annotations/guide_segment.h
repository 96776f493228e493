#pragma once
// A guide segment ("притяжка"): a line the user adds for snapping. It lives
// only while the program runs. In the wall elevation of a building axis only
// the segments made on that axis are shown; in every other editor only those
// made outside the wall editor.
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "view2d/annotations/service_object.h"

namespace View2D {
namespace Service {

// What the segment stands for.
enum SegmentOrientation : int {
    kHorizontalSegment = 0,  // a horizontal line through the middle height
    kVerticalSegment = 1,    // a vertical line through the middle x
    kObliqueSegment = 2,     // the segment itself
};

class Segment : public ServiceObject {
public:
    explicit Segment(bool userDefined) : ServiceObject(userDefined) {}
    Segment(const math::geometry2D::Point& first, const math::geometry2D::Point& second, int orientation,
            bool onAxis, const math::geometry3D::Point& axisStart, const math::geometry3D::Point& axisEnd,
            bool userDefined)
        : ServiceObject(userDefined),
          first_(first),
          second_(second),
          orientation_(orientation),
          onAxis_(onAxis ? 1 : 0),
          axisStart_(axisStart),
          axisEnd_(axisEnd)
    {
    }

    const math::geometry2D::Point& getFirstPoint() const { return first_; }
    const math::geometry2D::Point& getSecondPoint() const { return second_; }
    int getOrientation() const { return orientation_; }
    bool isOnAxis() const { return onAxis_ != 0; }
    const math::geometry3D::Point& getAxisStart() const { return axisStart_; }
    const math::geometry3D::Point& getAxisEnd() const { return axisEnd_; }

    // Same points, same axis points and the same axis flag; the orientation
    // is not compared.
    bool operator==(const Segment& o) const;
    bool operator!=(const Segment& o) const { return !(*this == o); }

private:
    math::geometry2D::Point first_;
    math::geometry2D::Point second_;
    int orientation_ = kObliqueSegment;
    unsigned char onAxis_ = 0;
    math::geometry3D::Point axisStart_;
    math::geometry3D::Point axisEnd_;
};

}  // namespace Service
}  // namespace View2D
