/*
 * Shows a column's section in plan and lets it be picked while its height range meets the band.
 * updateGeometry works out the position, the band flag, the extent and the outline; the drawing
 * and picking methods read them. The flag steers the rest: outside the band the section is dotted
 * on screen, absent from reports and deaf to picking.
 */
#include "view2d/elements/child_column_up_view.h"

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "model/walls/beam_profile.h"
#include "model/walls/column.h"
#include "view2d/elements/box_picking.h"
#include "view2d/elements/wall_view.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

// The base's default constructor leaves column null and computes nothing, so column is set here,
// before updateGeometry reads it. The levels must be in place by then too.
ChildColumnUpView::ChildColumnUpView(logic_model::Column* c, double lower, double upper)
    : lowerLevel(lower), upperLevel(upper)
{
    column = c;
    setKey(column);
    updateGeometry();
}

void ChildColumnUpView::updateGeometry()
{
    if (!column)
        return;
    const math::geometry3D::Point start = column->getStartPoint();
    position = toPlanPoint(start);
    const double y0 = start.y();
    const double L = column->getLength();
    // Ranges that merely touch count as meeting: with a band of 0..3000 a column starting at 3000
    // is in, one starting at 3001 is out.
    inBand = !(lowerLevel > y0 + L || y0 > upperLevel);

    const logic_model::BeamProfile* section = column->getBeamProfile();
    const double w = section->getWidth();
    const double h = section->getRowHeight();
    const Point& P = position;
    clearSegments();
    // Q and R are opposite corners around the position: P = (1000, 500), w = 200 and h = 180 give
    // Q = (1100, 590) and R = (900, 410), which also bound the extent.
    const Point Q = P + Vector(w / 2.0, h / 2.0);
    const Point R = P - Vector(w / 2.0, h / 2.0);
    for (const Point& corner : {P, Q, R}) {
        addSegment({corner, corner + Vector(w, 0.0)});
        addSegment({corner, corner + Vector(0.0, w)});
    }
    extent_ = math::Extent(R.x, R.y, Q.x, Q.y, 0.0, 0.0);

    // The picture is computed once: a later run keeps the first outline.
    if (!outline.empty())
        return;
    const math::geometry3D::Affine frame = column->localTransform();
    for (const Point& o : section->outline) {
        // A round section is only shifted by half its size, so the column's frame plays no part;
        // other sections go through the frame and the plan mapping.
        if (section->round)
            outline.emplace_back(o.x + P.x - w / 2.0, o.y + P.y - h / 2.0);
        else
            outline.push_back(toPlanPoint(frame.apply(math::geometry3D::Point(o.x, o.y, 0.0))));
    }
}

boost::shared_ptr<BaseObject2D> ChildColumnUpView::sectionPolygon(const Color& color) const
{
    auto polygon = boost::make_shared<Polygon2D>(color, false, 2.0, kSolidStipple);
    for (const Point& p : outline)
        polygon->addPoint(p);
    return polygon;
}

void ChildColumnUpView::getPrimitives(PrimitiveList& out) const
{
    // The cast holds because sectionPolygon creates a Polygon2D; it must change if that does.
    auto polygon = boost::static_pointer_cast<Polygon2D>(sectionPolygon(colorByState(Color::black())));
    if (inBand) {
        polygon->setFilled(true);
        polygon->setFillColor(WallView::courseFill());
    } else {
        polygon->setStipple(0xCCCC);
    }
    out.push_back(polygon);
}

void ChildColumnUpView::getReportPrimitives(PrimitiveList& out) const
{
    if (!inBand)
        return;
    Color color = Color::black();
    // Highlighting wins over selection, and a disabled view stays black.
    if (isEnabled() && isHighlighted())
        color = getHighlightColor();
    else if (isEnabled() && isSelected())
        color = getSelectedColor();
    out.push_back(sectionPolygon(color));
}

bool ChildColumnUpView::hitTest(const Point& p) const
{
    // Tests the extent, not the outline, so a point beside a round section but within its bounding
    // rectangle still hits.
    return inBand && extent_.contains(math::geometry3D::Point(p.x, p.y, 0.0));
}

bool ChildColumnUpView::hitTestRect(const math::Extent& e) const
{
    if (!inBand || !column)
        return false;
    const double w = column->getBeamProfile()->getWidth();
    std::vector<Point> moved;
    for (const Point& o : column->getBeamProfile()->outline)
        moved.push_back(o + (position - Point(w, 0.0)));
    return boxCatchesOutline(moved, Point(e.left, e.bottom), Point(e.right, e.top));
}

}  // namespace View2D
