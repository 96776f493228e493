/*
 * Cuts the wall at one position and turns each log crossing it into an outline on the sheet. The
 * constructor stores its inputs and calls updateGeometry, which walks the courses upwards and
 * fills sectionOutlines and the segments. getPrimitives only draws the stored outlines, so a
 * changed wall shows after the next updateGeometry.
 */
#include "view2d/elements/wall_side_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/beam_profile.h"
#include "model/walls/wall.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;

WallSideView::WallSideView(logic_model::Wall* w, double cut, int first, int last, const Point& o, double s)
    : firstCourse(first), lastCourse(last), cutPosition(cut), stretch(s), wall(w), origin(o)
{
    updateGeometry();
}

void WallSideView::updateGeometry()
{
    if (!wall)
        return;
    sectionOutlines.clear();
    clearSegments();
    double level = wall->getRowsHeightBelow(firstCourse);
    for (int r = firstCourse; r <= lastCourse; ++r) {
        const logic_model::BeamsRow* course = wall->getRow(r);
        if (!course)
            continue;
        // Scaling acts before the shift, so half the width is stretched as well to keep the
        // section centred: at width 220 and stretch 2 the shift is 220 to the left, not 110.
        const math::geometry2D::Affine T =
            math::geometry2D::Affine::translation(origin.x - wall->getWidth() * 0.5 * stretch, origin.y + level) *
            math::geometry2D::scaling(stretch, 1.0);
        bool crossed = false;
        for (const logic_model::Beam& log : course->getBeamsConst()) {
            const double s = log.getOrigin().z();
            const double e = s + log.getLength();
            const logic_model::BeamProfile* section = log.getBeamProfile();
            if (!(s < cutPosition && e > cutPosition) || !section)
                continue;
            std::vector<Point> placed;
            for (const Point& p : section->outline)
                placed.push_back(T.apply(p));
            sectionOutlines.push_back(std::move(placed));
            crossed = true;
        }
        // Raised before the segment is added, so the segment marks the course's top.
        level += course->getHeight();
        if (crossed)
            addSegment({Point(0.0, origin.y + level), Point(10.0, origin.y + level)});
        else
            sectionOutlines.emplace_back();
    }
}

void WallSideView::getPrimitives(PrimitiveList& out) const
{
    for (const auto& outline : sectionOutlines) {
        if (outline.empty())
            continue;
        auto line = boost::make_shared<Polyline2D>();
        for (const Point& p : outline)
            line->addPoint(p);
        // Repeats the first point to close the outline.
        line->addPoint(outline.front());
        out.push_back(line);
    }
}

}  // namespace View2D
