/*
 * Clips a segment to an axis-parallel box by narrowing the parameter range [t0, t1] edge by edge.
 * Both public functions share this loop and differ only in whether a range shrunk to one value
 * still counts.
 */
#include "geometry/lines/segment_box_clip.h"

#include <algorithm>

namespace math {

namespace {

// The clip itself; `touching` counts a segment that only touches the box.
bool clip(const geometry2D::Point& a, const geometry2D::Point& b, const AlignRect& box, bool touching, double& t0,
          double& t1)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.bottom, box.top - a.y};
    t0 = 0.0;
    t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            // Parallel to this edge: dividing would fail, and a start beyond the edge never comes
            // inside.
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p means heading inward: from x = -5 to 5 with left = 0, t0 becomes 0.5.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (touching ? t0 > t1 : t0 >= t1)
            return false;
    }
    return true;
}

}  // namespace

bool clipSegmentToBox(const geometry2D::Point& a, const geometry2D::Point& b, const AlignRect& box, double& t0,
                      double& t1)
{
    return clip(a, b, box, false, t0, t1);
}

bool segmentMeetsBox(const geometry2D::Point& a, const geometry2D::Point& b, const AlignRect& box)
{
    double t0 = 0.0, t1 = 0.0;
    return clip(a, b, box, true, t0, t1);
}

}  // namespace math
