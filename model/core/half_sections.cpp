/*
 * Builds half-course sections by editing a whole section's outline. Both functions limit the
 * height first, then drop or flatten points, and halfSection adds the name, abbreviation,
 * roundness and half marker.
 */
#include "model/core/half_sections.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace logic_model {

namespace {

const char* const kHalfSectionPrefix = "полубрус ";

// A height outside the section would give an outline that is not a part of it.
double heightWithin(const BeamProfile& whole, double height)
{
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(height, 0.0, std::max(0.0, whole.getFullHeight()));
}

BeamProfile halfSection(const BeamProfile& whole, std::vector<math::geometry2D::Point> outline, double height,
                        int halfPart)
{
    BeamProfile half(std::move(outline), height, kHalfSectionPrefix + whole.name, whole.abbreviation);
    half.round = whole.round;
    half.halfPart = halfPart;
    return half;
}

}  // namespace

BeamProfile makeUpperHalfBeamProfile(const BeamProfile& whole, double height)
{
    const double h = heightWithin(whole, height);
    // With a row height of 200 and h of 120 the cut is at 80: a point at y 200 moves to 120, one
    // at y 50 is dropped.
    const double cut = whole.rowHeight - h;
    std::vector<math::geometry2D::Point> outline{{0, 0}};
    for (const math::geometry2D::Point& p : whole.outline) {
        if (p.y >= cut)
            outline.emplace_back(p.x, p.y - cut);
    }
    outline.emplace_back(whole.width, 0);
    return halfSection(whole, std::move(outline), h, BeamProfile::kUpperHalf);
}

BeamProfile makeLowerHalfBeamProfile(const BeamProfile& whole, double height)
{
    const double h = heightWithin(whole, height);
    std::vector<math::geometry2D::Point> outline(whole.outline);
    for (math::geometry2D::Point& p : outline) {
        // Points above the cut are pressed down to it, not removed, so the outline keeps its point
        // count and order.
        if (p.y > h)
            p.y = h;
    }
    return halfSection(whole, std::move(outline), h, BeamProfile::kLowerHalf);
}

}  // namespace logic_model
