#pragma once
// A horizontal band of a drawing where texts and marks are put side by side:
// what is already there (strokes crossing the band, boxes placed in it)
// blocks stretches of it along x, and a new box goes to the free stretch
// nearest to where it would stand.
#include <utility>
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"

namespace View2D {

class FreeBand {
public:
    FreeBand(double bottom, double top) : bottom_(bottom), top_(top) {}

    double bottom() const { return bottom_; }
    double top() const { return top_; }

    // Blocks the stretch from x0 to x1.
    void block(double x0, double x1);
    // Blocks where the segment runs within the band, widened by the gap
    // along x; a segment outside the band blocks nothing.
    void blockSegment(const math::geometry2D::Point& a, const math::geometry2D::Point& b, double gap);
    // Blocks the box's stretch, widened by the gap, when it meets the band.
    void blockBox(const math::AlignRect& box, double gap);

    // The left edge nearest to `preferred` of a free stretch as wide as
    // `width`, with the left edge within [lo, hi]; false when there is none.
    bool nearestFree(double preferred, double width, double lo, double hi, double& left) const;

private:
    double bottom_, top_;
    std::vector<std::pair<double, double>> blocked_;
};

}  // namespace View2D
