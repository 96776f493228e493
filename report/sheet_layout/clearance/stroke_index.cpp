#include "report/sheet_layout/clearance/stroke_index.h"

#include <algorithm>
#include <cmath>

namespace logic_model {
namespace report {
namespace clearance {
namespace {

using math::AlignRect;
using math::geometry2D::Point;

// A stroke rising less than this per unit along the text runs with it (a
// course's edge above or below the label) and is no obstacle to moving it.
constexpr double kAlongText = 0.18;

AlignRect unionOf(const std::vector<AlignRect>& boxes)
{
    AlignRect all = boxes.empty() ? AlignRect() : boxes.front();
    for (const AlignRect& box : boxes)
        all = AlignRect(std::min(all.left, box.left), std::min(all.bottom, box.bottom), std::max(all.right, box.right),
                        std::max(all.top, box.top));
    return all;
}

std::vector<Segment> strokesWithin(const View2D::PrimitiveList& drawing, const AlignRect& area)
{
    std::vector<Segment> segments;
    for (const auto& primitive : drawing)
        if (primitive)
            forEachStroke(*primitive, [&](const Point& a, const Point& b) {
                if (std::fabs(b.y - a.y) > kAlongText * std::fabs(b.x - a.x) && boxesMeet(boxOf(a, b), area))
                    segments.push_back({a, b});
            });
    return segments;
}

}  // namespace

StrokeIndex::StrokeIndex(const View2D::PrimitiveList& drawing, const std::vector<AlignRect>& places)
    : segments_(strokesWithin(drawing, unionOf(places))), index_(boxesOf(segments_))
{
}

}  // namespace clearance
}  // namespace report
}  // namespace logic_model
