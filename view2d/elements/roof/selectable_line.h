#pragma once
// The plan line of a ridge beam, a valley beam or a truss: drawn heavier
// while selected, with a round marker at its start showing its direction,
// and picked along the line.
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/base_object_2d.h"

namespace View2D {

class SelectableLine {
public:
    SelectableLine();

    void set(const math::geometry2D::Point& from, const math::geometry2D::Point& to)
    {
        start = from;
        end = to;
    }
    const math::geometry2D::Point& getStart() const { return start; }
    const math::geometry2D::Point& getEnd() const { return end; }

    // The twelve-sided marker of radius 50 at the start, outlined red and
    // filled with markerFill.
    void appendMarker(PrimitiveList& out, const Color& markerFill) const;
    void appendLine(PrimitiveList& out, const Color& colour, double width) const;

    // Within 10 of the line, between its ends.
    bool hitTest(const math::geometry2D::Point& p) const;
    // An end in the box, or the line across one of its four sides.
    bool hitTestRect(const math::Extent& e) const;
    math::Extent getExtent() const;

private:
    math::geometry2D::Point start;
    math::geometry2D::Point end;
    Arc2D marker;
};

}  // namespace View2D
