/*
 * Places and draws the bubble, name and leader of one building axis. Horizontal, vertical and not
 * yet laid out axes are stepped out directly by their index; an oblique one is run against the
 * outline edge its side selects and put beyond the crossing. The sheet placement of oblique axes
 * is cached by updateGeometry, which must therefore run again after the axis changes, while the
 * window placement is computed at each call because it depends on the editor's mapping. Drawing
 * also records the bubble centre that hitTest compares with.
 */
#include "view2d/annotations/axis_view.h"

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

const double kPi = 3.14159265358979323846;
const double kAngleTolerance = 1e-5;
// On sheets the bubble's radius and the leader are 100 units.
const double kSheetRadius = 100.0;

// These values are the side codes kept in Axis and written to projects, so they must not be
// renumbered. getExtent also relies on them being contiguous.
enum Side : int { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

bool near(double a, double b) { return math::isEqual(a, b, kAngleTolerance); }

// A result of 1 is taken as the one usable crossing; any other counts as none. The positions along
// both segments are dropped.
bool crosses(const Point& a0, const Point& a1, const Point& b0, const Point& b1, Point& at)
{
    double ta = 0.0, tb = 0.0;
    return math::geometry2D::intersectSegments(a0, a1, b0, b1, &ta, &tb, &at) == 1;
}

// The outline edge a side code selects, reached from the axis's start s and
// end e; out is the offset of the bottom and left edges, reach how far the
// edges run past the ends.
bool edgeOf(int side, const Point& s, const Point& e, double out, double reach, Point& from, Point& to)
{
    // Only the bottom and left edges move out with the index; top and right stay on the axis's end
    // point. An unknown code leaves from and to untouched.
    switch (side) {
    case kBottom:
        from = Point(s.x - reach, s.y - out);
        to = Point(e.x + reach, s.y - out);
        return true;
    case kLeft:
        from = Point(s.x - out, s.y - reach);
        to = Point(s.x - out, e.y + reach);
        return true;
    case kTop:
        from = Point(s.x - reach, e.y);
        to = Point(e.x + reach, e.y);
        return true;
    case kRight:
        from = Point(e.x, s.y - reach);
        to = Point(e.x, e.y + reach);
        return true;
    default:
        return false;
    }
}

// Dividing by the sine (cosine) turns a distance square to a horizontal
// (vertical) edge into one along the axis.
double alongAxis(int side, double distance, double angleDegrees)
{
    // Both callers have turned away angles near 0 and 90 by now. The result may be negative, which
    // keeps the offset on the outer side: 300 from a left edge at 135 degrees gives -424.3,
    // outward turns it into +424.3, and along a direction whose x is -0.7071 that moves the point
    // 300 to the left.
    const double a = angleDegrees * kPi / 180.0;
    return side == kBottom || side == kTop ? distance / std::sin(a) : distance / std::cos(a);
}

// Bottom and left edges lie before the axis's start: points beyond them go back.
double outward(int side) { return side == kBottom || side == kLeft ? -1.0 : 1.0; }

}  // namespace

Color axisLabelColor() { return Color(0.0, static_cast<double>(0.2f), 0.5, 1.0); }

AxisView::AxisView() : View(nullptr)
{
    bubble_.setArc(Point(), kWindowRadius, 0.0, 360.0, 5.0);
}

AxisView::AxisView(const Service::Axis* axis, unsigned char windowMode, double scale)
    : View(nullptr), axis_(axis), windowMode_(windowMode), scale_(scale)
{
    bubble_.setArc(Point(), kWindowRadius * scale, 0.0, 360.0, 5.0);
    setKey(axis);
    updateGeometry();
}

Vector AxisView::direction() const
{
    // The angle -1 is a marker for "not laid out" but would be turned here into a real direction,
    // so callers that can meet it must test for it.
    const double a = axis_->getAngle() * kPi / 180.0;
    return Vector(std::cos(a), std::sin(a));
}

bool AxisView::isOblique() const
{
    const double a = axis_->getAngle();
    return !near(a, 0.0) && !near(a, 90.0) && !near(a, -1.0);
}

void AxisView::updateGeometry()
{
    clearSegments();
    if (!axis_)
        return;
    if (axis_->hasSegment())
        addSegment(model_editor::Segment{axis_->getSegmentStart(), axis_->getSegmentEnd()});
    const double a = axis_->getAngle();
    const Vector d = direction();
    // Without a layout the leader has no direction, and the zero vector shrinks it to a point at
    // the bubble centre.
    leader_ = near(a, -1.0) ? Vector(0.0, 0.0) : d * ((windowMode_ ? kWindowRadius : kSheetRadius) * scale_);
    // Cleared before the early returns, so that a crossing from an earlier layout is not used;
    // crossing_ itself is valid only while this flag is set.
    crossed_ = false;
    if (!isOblique())
        return;
    const Point p = axis_->getPosition();
    const double n = axis_->getIndex();
    // This centre stands if the side code is unknown or the probe misses the edge.
    sheetCentre_ = p - d * (onSheet(250.0) * n);
    // The probe's reach grows with the index: at scale 1, index 2 searches 6500 back and 6000
    // forward. With index 0 it shrinks to the position itself.
    const Point probeFrom = p - d * (onSheet(3250.0) * n);
    const Point probeTo = p + d * (onSheet(3000.0) * n);
    // Index 1 meets the outline itself and index 2 an edge 200 further out, at scale 1.
    const double out = onSheet(kSheetStep) * (n - 1.0);
    const int side = axis_->getSide();
    Point from, to, x;
    if (!edgeOf(side, axis_->getStart(), axis_->getEnd(), out, onSheet(6000.0), from, to) ||
        !crosses(probeFrom, probeTo, from, to, x))
        return;
    // The bubble stands outside the edge: 300 beyond a bottom or left edge
    // (where the dimension lines run), 900 beyond a top or right one.
    const double gap = onSheet(side == kBottom || side == kLeft ? 300.0 : 900.0);
    crossing_ = x + d * (outward(side) * alongAxis(side, gap, a));
    // At 45 degrees, scale 1 and a bottom edge at y = 0, crossing_ comes to y = -300; the centre
    // then goes back another 141.4 + 400 along the axis, to about y = -682.8.
    sheetCentre_ = crossing_ + d * (outward(side) * (alongAxis(side, onSheet(100.0), a) + onSheet(400.0)));
    crossed_ = true;
}

AxisView::WindowPlacement AxisView::computeWindowPlacement() const
{
    WindowPlacement w;
    if (!axis_)
        return w;
    const double n = axis_->getIndex();
    const double a = axis_->getAngle();
    // Points are mapped first and the steps taken afterwards in pixels, so the spacing of a family
    // does not change with the zoom.
    w.centre = toWindow(*this, axis_->getPosition());
    w.start = toWindow(*this, axis_->getStart());
    w.end = toWindow(*this, axis_->getEnd());
    if (near(a, 0.0)) {
        w.centre.x -= kWindowStep * n;
        return w;
    }
    if (near(a, 90.0) || near(a, -1.0)) {
        w.centre.y -= kWindowStep * n;
        return w;
    }
    const Vector d = direction();
    const Point c0 = w.centre;
    w.centre = c0 - d * (kWindowStep * n);
    // c0 keeps the unstepped position, because the centre has already moved back by one step per
    // index when the probe is laid through both.
    const Point probeFrom = w.centre - d * (10.0 * kWindowStep * n);
    const Point probeTo = c0 + d * (10.0 * kWindowStep * n);
    const int side = axis_->getSide();
    Point from, to, x;
    if (!edgeOf(side, w.start, w.end, kWindowStep * n - kWindowStep, 600.0, from, to) ||
        !crosses(probeFrom, probeTo, from, to, x))
        return w;
    // The centre goes two steps beyond the edge: 74 pixels square to it, which is about 104.7
    // along an axis at 45 degrees.
    w.centre = x + d * (outward(side) * alongAxis(side, 2.0 * kWindowStep, a));
    w.crossing = x;
    w.crossed = true;
    return w;
}

Point AxisView::sheetCentre() const
{
    // Needs an axis; callers check for null first. A horizontal axis at x = 1234.7 with index 1
    // and scale 1 gets its centre at 1234 - 500 = 734.
    const double a = axis_->getAngle();
    const Point p = axis_->getPosition();
    const double n = axis_->getIndex();
    // Bubbles of a family line up on whole units from the drawn axis.
    if (near(a, 0.0))
        return Point(std::trunc(p.x) - onSheet(kSheetStep * n + 300.0), p.y);
    if (near(a, 90.0) || near(a, -1.0))
        return Point(p.x, std::trunc(p.y) - onSheet(kSheetStep * n + 300.0));
    return sheetCentre_;
}

void AxisView::appendMarker(PrimitiveList& out, const Point& centre, const Color& color, const Color& labelColor,
                            bool sheetSize, const Point* leaderEnd) const
{
    // An axis without a name gets no bubble or leader, only the empty label.
    if (!axis_->getName().empty()) {
        // A copy is placed and coloured, so the shared bubble_ keeps its window radius for the
        // next drawing.
        auto bubble = boost::make_shared<Arc2D>(bubble_);
        if (sheetSize)
            bubble->setRadius(onSheet(kSheetRadius));
        bubble->setCenter(centre);
        bubble->setColor(color);
        out.push_back(bubble);
        // leader_ has the length of the view's own mode, so a report drawn from a window view
        // needs it worked out again at sheet size. For an axis not laid out, leader_ is already
        // zero.
        const Vector leader = sheetSize && !near(axis_->getAngle(), -1.0)
                                  ? direction() * onSheet(kSheetRadius)
                                  : leader_;
        // The line starts on the rim and by default ends six radii from the centre: from 15 to 90
        // pixels in the window at scale 1.
        out.push_back(makeLine(centre + leader, leaderEnd ? *leaderEnd : centre + leader * 5.0, color));
    }
    auto label = makeLabel(axis_->getName(), centre, labelColor, scale_);
    label->setHorizontalAlignment(1);
    label->setVerticalAlignment(1);
    label->setFlags(1, 0);
    out.push_back(label);
}

void AxisView::getPrimitives(PrimitiveList& out) const
{
    if (!axis_)
        return;
    const Color color = isHighlighted() ? getHighlightColor() : isSelected() ? getSelectedColor() : annotationColor();
    if (windowMode_) {
        const WindowPlacement w = computeWindowPlacement();
        // Stored in the units of the current mode, so hitTest expects its point in those same
        // units.
        hitCentre_ = w.centre;
        appendMarker(out, w.centre, color, axisLabelColor(), false, w.crossed ? &w.crossing : nullptr);
        return;
    }
    // Sheet markers are picked at their bubble as well.
    hitCentre_ = sheetCentre();
    appendMarker(out, hitCentre_, color, axisLabelColor(), true, nullptr);
}

void AxisView::getReportPrimitives(PrimitiveList& out) const
{
    if (!axis_)
        return;
    // hitCentre_ is left alone here, so making a report does not move the place where the marker
    // is picked on screen.
    appendMarker(out, sheetCentre(), Color::black(), Color::black(), true, nullptr);
}

bool AxisView::hitTest(const Point& p) const
{
    return axis_ && (p - hitCentre_).length() < kWindowRadius * scale_;
}

math::Extent AxisView::getExtent() const
{
    if (!axis_)
        return math::Extent();
    if (windowMode_) {
        // Computed afresh instead of read from hitCentre_, so the box does not depend on an
        // earlier drawing.
        const Point c = computeWindowPlacement().centre;
        const double r = kWindowRadius * scale_;
        const Point a = fromWindow(*this, Point(c.x + r, c.y + r));
        const Point b = fromWindow(*this, Point(c.x - r, c.y - r));
        return boxOf(a, b);
    }
    const double a = axis_->getAngle();
    const Point p = axis_->getPosition();
    const double n = axis_->getIndex();
    // The centre lies 200 per index plus 300 to the left; 450 adds the radius of 100 and a margin
    // of 50. Index 1 at scale 1 reaches from 650 left of the position up to it.
    if (a == 0.0)
        return math::Extent(p.x - onSheet(kSheetStep * n + 450.0), p.y - onSheet(150.0), p.x, p.y + onSheet(150.0),
                            0.0, 0.0);
    if (a == 90.0 || a == -1.0)
        return math::Extent(p.x - onSheet(150.0), p.y - onSheet(kSheetStep * n + 450.0), p.x + onSheet(150.0), p.y,
                            0.0, 0.0);
    const int side = axis_->getSide();
    if (!crossed_ || side < kTop || side > kRight) {
        // No edge to stand at: the bubble's own box.
        const double r = onSheet(kSheetRadius);
        return math::Extent(sheetCentre_.x - r, sheetCentre_.y - r, sheetCentre_.x + r, sheetCentre_.y + r, 0.0, 0.0);
    }
    const Point k = crossing_;
    const double rad = a * kPi / 180.0;
    const double u = k.x - onSheet(400.0 - 100.0 * std::cos(rad));
    const double w = k.y - onSheet(400.0 - 100.0 * std::sin(rad));
    const double xMin = std::min(k.x, u - onSheet(150.0)), xMax = std::max(k.x, u + onSheet(150.0));
    const double yMin = std::min(k.y, w - onSheet(150.0)), yMax = std::max(k.y, w + onSheet(150.0));
    switch (side) {
    case kTop:
        return math::Extent(xMin, k.y, xMax, k.y + onSheet(50.0), 0.0, 0.0);
    case kBottom:
        // The centre lies 100 + 400 x sin(angle) below the crossing, at most 500, so even with the
        // radius of 100 the bubble stays within the 750, all times the scale.
        return math::Extent(xMin, k.y - onSheet(750.0), xMax, k.y, 0.0, 0.0);
    case kLeft:
        return math::Extent(k.x - onSheet(750.0), yMin, k.x, yMax, 0.0, 0.0);
    // Only the right side is left, since the range check above has turned away every other code.
    default:
        return math::Extent(k.x, yMin, k.x + onSheet(50.0), yMax, 0.0, 0.0);
    }
}

}  // namespace View2D
