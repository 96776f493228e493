#pragma once
// The straight pieces a sheet's strokes print as, the way the clearance
// rules look at them: a line is one, a polyline or an arc its chords, an
// outline its closed loop of edges.
#include <cstddef>
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace logic_model {
namespace report {
namespace clearance {

struct Segment {
    math::geometry2D::Point a, b;
};

template <class F>
void forEachStroke(const View2D::BaseObject2D& primitive, F&& f)
{
    switch (primitive.getTypeId()) {
    case View2D::kLine2D: {
        const auto& line = static_cast<const View2D::Line2D&>(primitive);
        f(line.getStart(), line.getEnd());
        break;
    }
    case View2D::kPolyline2D:
    case View2D::kArc2D:
    case View2D::kPolygon2D: {
        const auto& points = static_cast<const View2D::Polyline2D&>(primitive).getPoints();
        for (std::size_t i = 1; i < points.size(); ++i)
            f(points[i - 1], points[i]);
        // The page closes a polygon's outline (an arc's it leaves open).
        if (primitive.getTypeId() == View2D::kPolygon2D && points.size() > 2)
            f(points.back(), points.front());
        break;
    }
    default:
        break;
    }
}

inline bool boxesMeet(const math::AlignRect& a, const math::AlignRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

inline math::AlignRect boxOf(const math::geometry2D::Point& a, const math::geometry2D::Point& b)
{
    return math::AlignRect(a, b);
}

inline math::AlignRect grown(const math::AlignRect& r, double by)
{
    return math::AlignRect(r.left - by, r.bottom - by, r.right + by, r.top + by);
}

// The upright boxes of the segments, in their order.
inline std::vector<math::AlignRect> boxesOf(const std::vector<Segment>& segments)
{
    std::vector<math::AlignRect> boxes;
    boxes.reserve(segments.size());
    for (const Segment& s : segments)
        boxes.push_back(boxOf(s.a, s.b));
    return boxes;
}

}  // namespace clearance
}  // namespace report
}  // namespace logic_model
