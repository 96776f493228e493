/*
 * Draws and picks an angle dimension from three vectors taken from its vertex: the two legs,
 * ordered by angle, and the radius to the fourth point. updateGeometry caches them, and arc()
 * decides from them whether the inner or the outer angle is meant; drawing and hit testing both
 * follow that choice. The box test and the extent build on hitTest. The vertex and leg points are
 * still read straight from the dimension, so updateGeometry has to run after its points change or
 * the two sources disagree.
 */
#include "view2d/annotations/angle_dimension_view.h"

#include <cmath>
#include <utility>

#include <boost/make_shared.hpp>

#include "geometry/values/number_text.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/framework/arc_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {
// The strokes run this far either side of the arc along each leg.
const double kStroke = 50.0;
const double kHitBand = 15.0;
const double kArcStep = 10.0;
}  // namespace

AngleDimensionView::AngleDimensionView(Service::AngleDimension* dimension, double scale)
    : View(nullptr), dimension_(dimension), scale_(scale)
{
    setKey(dimension);
    updateGeometry();
}

void AngleDimensionView::updateGeometry()
{
    if (!dimension_)
        return;
    const Point vertex = dimension_->getSecondPoint();
    leg1_ = dimension_->getFirstPoint() - vertex;
    leg2_ = dimension_->getThirdPoint() - vertex;
    // Keeps leg1_ at the smaller angle, which arc() and hitTest rely on: legs at 200 and 30
    // degrees are stored as 30 and 200.
    if (leg2_.angle() < leg1_.angle())
        std::swap(leg1_, leg2_);
    radius_ = dimension_->getFourthPoint() - vertex;
}

bool AngleDimensionView::drawable() const
{
    // The null test comes first because the callers dereference the dimension once this returns
    // true. A zero vector has no direction to draw along.
    return dimension_ && leg1_.length() > 0.0 && leg2_.length() > 0.0 && radius_.length() > 0.0;
}

AngleDimensionView::Arc AngleDimensionView::arc() const
{
    // With legs at 30 and 100 degrees, a fourth point at 60 gives the inner arc from 30 to 100,
    // shown as 70. One at 200 gives the arc from 100 to 390, shown as 290; the added 360 keeps the
    // end above the start.
    const double a1 = leg1_.angle(), a2 = leg2_.angle(), a4 = radius_.angle();
    Arc a;
    a.inner = a1 < a4 && a4 < a2;
    if (a.inner) {
        a.start = a1;
        a.end = a2;
        a.shown = a2 - a1;
    } else {
        a.start = a2;
        a.end = a1 + 360.0;
        a.shown = a1 + 360.0 - a2;
    }
    return a;
}

void AngleDimensionView::build(PrimitiveList& out, const Color& color) const
{
    const Point vertex = dimension_->getSecondPoint();
    const double r = radius_.length();
    const Arc a = arc();
    auto arcLine = boost::make_shared<Arc2D>();
    arcLine->setArc(Point(), r, a.start, a.end, kArcStep);
    arcLine->setCenter(vertex);
    arcLine->setColor(color);
    out.push_back(arcLine);

    // The text stands away from the vertex, whichever quadrant it is in.
    const double a4 = radius_.angle();
    // The label sits at the fourth point. At 45 degrees it keeps its default alignment, at 135
    // only the horizontal one changes, and at 200 both do.
    auto label = makeLabel(Service::numberToString(a.shown, 0) + "°", vertex + radius_, color, scale_);
    if (90.0 < a4 && a4 < 270.0)
        label->setHorizontalAlignment(0);
    if (180.0 < a4 && a4 < 360.0)
        label->setVerticalAlignment(0);
    out.push_back(label);

    for (const Vector& leg : {leg1_, leg2_}) {
        const Vector u = leg.getNormalized();
        // For a radius of 80 the stroke runs from 30 to 130 units along the leg; below 50 it
        // starts on the far side of the vertex.
        out.push_back(makeLine(vertex + u * (r - kStroke), vertex + u * (r + kStroke), color));
    }
}

void AngleDimensionView::getPrimitives(PrimitiveList& out) const
{
    if (!drawable())
        return;
    // A disabled angle is drawn black rather than grey.
    const Color color = !isEnabled()      ? Color::black()
                        : isHighlighted() ? getHighlightColor()
                        : isSelected()    ? getSelectedColor()
                                          : annotationColor();
    build(out, color);
}

void AngleDimensionView::getReportPrimitives(PrimitiveList& out) const
{
    if (drawable())
        build(out, Color::black());
}

bool AngleDimensionView::hitTest(const Point& p) const
{
    if (!drawable())
        return false;
    const Vector fromVertex = p - dimension_->getSecondPoint();
    // Exact roots: the band's edges are where picking starts and stops.
    const double d = std::sqrt(fromVertex.squaredLength());
    const double r = std::sqrt(radius_.squaredLength());
    // Both edges are excluded: a radius of 100 is hit strictly between 85 and 115.
    if (!(r - kHitBand < d && d < r + kHitBand))
        return false;
    const double ap = fromVertex.angle();
    const double a1 = leg1_.angle(), a2 = leg2_.angle();
    // The outer arc passes through 0 degrees, so its range is two pieces joined by "or": with legs
    // at 30 and 100, both 350 and 10 hit while 60 misses.
    return arc().inner ? (a1 < ap && ap < a2) : (ap < a1 || ap > a2);
}

bool AngleDimensionView::hitTestRect(const math::Extent& e) const
{
    if (!drawable())
        return false;
    const Point c = dimension_->getSecondPoint();
    const double r2 = radius_.squaredLength();
    // Where the circle meets the box's edges, bottom, top, left, right.
    for (double y : {e.bottom, e.top}) {
        // Half the chord squared: centre height 0, radius 100 and an edge at 60 give 6400, so the
        // circle crosses at x = -80 and 80. Zero or less means the edge only touches or misses the
        // circle. hitTest then drops crossings outside the drawn arc.
        const double q = r2 - (c.y - y) * (c.y - y);
        if (q <= 0.0)
            continue;
        for (double x : {c.x - std::sqrt(q), c.x + std::sqrt(q)})
            if (e.left < x && x < e.right && hitTest(Point(x, y)))
                return true;
    }
    for (double x : {e.left, e.right}) {
        const double q = r2 - (c.x - x) * (c.x - x);
        if (q <= 0.0)
            continue;
        for (double y : {c.y - std::sqrt(q), c.y + std::sqrt(q)})
            if (e.bottom < y && y < e.top && hitTest(Point(x, y)))
                return true;
    }
    // A box that the arc doesn't cross still counts when it holds one of the leg points.
    for (const Point& p : {dimension_->getFirstPoint(), dimension_->getThirdPoint()})
        if (e.contains(math::geometry3D::Point(p.x, p.y, 0.0)))
            return true;
    return false;
}

math::Extent AngleDimensionView::getExtent() const
{
    if (!drawable())
        return math::Extent();
    const Point c = dimension_->getSecondPoint();
    const Point p1 = dimension_->getFirstPoint(), p3 = dimension_->getThirdPoint();
    const double r = radius_.length();
    // Each side takes the circle's extreme point if it lies on the drawn arc, otherwise the leg
    // points. With the vertex at (0, 0), radius 100, leg points (50, 50) and (-50, 50) and the
    // inner arc, only the top is hit: left -50, bottom 50, right 50, top 100.
    const double left = hitTest(Point(c.x - r, c.y)) ? c.x - r : std::min(p1.x, p3.x);
    const double right = hitTest(Point(c.x + r, c.y)) ? c.x + r : std::max(p1.x, p3.x);
    const double top = hitTest(Point(c.x, c.y + r)) ? c.y + r : std::max(p1.y, p3.y);
    const double bottom = hitTest(Point(c.x, c.y - r)) ? c.y - r : std::min(p1.y, p3.y);
    return math::Extent(left, bottom, right, top, 0.0, 0.0);
}

}  // namespace View2D
