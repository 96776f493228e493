/*
 * Finds room for a box along one horizontal band. The block methods collect stretches of x in one
 * list, unsorted and unmerged, and nearestFree tests its candidate places against that whole list.
 * The place it returns is not blocked by the search: a caller that puts a box there has to block
 * it before asking again, or the next box may get the same place.
 */
#include "view2d/elements/report/free_band.h"

#include <algorithm>
#include <cmath>

namespace View2D {

namespace {

// Boxes that meet at an edge (within rounding) do not overlap.
constexpr double kTouching = 1e-6;

}  // namespace

void FreeBand::block(double x0, double x1) { blocked_.emplace_back(std::min(x0, x1), std::max(x0, x1)); }

void FreeBand::blockSegment(const math::geometry2D::Point& a, const math::geometry2D::Point& b, double gap)
{
    if (std::max(a.y, b.y) < bottom_ || std::min(a.y, b.y) > top_)
        return;
    double x0 = a.x, x1 = b.x;
    const double dy = b.y - a.y;
    // A level segment never crosses the band's edges and would divide by zero here, so its whole
    // run along x is blocked.
    if (std::fabs(dy) > 1e-9) {
        // The stretch of x where the segment is within the band.
        const double t0 = std::clamp((bottom_ - a.y) / dy, 0.0, 1.0);
        const double t1 = std::clamp((top_ - a.y) / dy, 0.0, 1.0);
        x0 = a.x + (b.x - a.x) * t0;
        x1 = a.x + (b.x - a.x) * t1;
    }
    block(std::min(x0, x1) - gap, std::max(x0, x1) + gap);
}

void FreeBand::blockBox(const math::AlignRect& box, double gap)
{
    if (box.top < bottom_ || box.bottom > top_)
        return;
    block(box.left - gap, box.right + gap);
}

bool FreeBand::nearestFree(double preferred, double width, double lo, double hi, double& left) const
{
    if (hi < lo)
        return false;
    // The nearest free place is either the preferred one or one that touches a blocked stretch, so
    // trying these few is enough.
    std::vector<double> candidates{std::clamp(preferred, lo, hi)};
    for (const auto& [x0, x1] : blocked_) {
        candidates.push_back(x1);
        candidates.push_back(x0 - width);
    }
    std::sort(candidates.begin(), candidates.end(),
              [preferred](double a, double b) { return std::fabs(a - preferred) < std::fabs(b - preferred); });
    for (const double x : candidates) {
        if (x < lo || x > hi)
            continue;
        const bool free = std::none_of(blocked_.begin(), blocked_.end(), [&](const auto& b) {
            return b.first < x + width - kTouching && x < b.second - kTouching;
        });
        if (free) {
            left = x;
            return true;
        }
    }
    return false;
}

}  // namespace View2D
