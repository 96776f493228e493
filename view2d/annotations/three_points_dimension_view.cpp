/*
 * Lays out a three-point dimension and draws and picks it from that layout. updateGeometry tries
 * the orthogonal layout and falls back to the aligned one; drawing, picking and the extent then
 * share the result. Moved points or a changed mode show only after updateGeometry, whereas the
 * text, the flipped flag and the offset point are read at each drawing.
 */
#include "view2d/annotations/three_points_dimension_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/vector2d.h"
#include "view2d/annotations/annotation_primitives.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {
const double kPi = 3.14159265358979323846;
const double kExtension = 40.0;   // orthogonal extension lines past the dimension line
// Reach to each side in both x and y, so a slash is about 71 long in all.
const double kSlash = 25.0;
// Half the length of a tick, measured along it.
const double kTick = 35.0;
const double kShelf = 200.0;      // the leader's shelf under a flipped text
// Used as it stands, not passed through onSheet, so the scale does not change the reach.
const double kHitDistance = 30.0;

// A zero vector stays zero instead of being divided by its length.
Vector unit(const Vector& v)
{
    const double l = std::sqrt(v.squaredLength());
    return l > 0.0 ? Vector(v.x / l, v.y / l) : Vector(0.0, 0.0);
}
}  // namespace

ThreePointsDimensionView::ThreePointsDimensionView(Service::ThreePointsDimension* dimension, double scale)
    : View(nullptr), dimension_(dimension), scale_(scale)
{
    setKey(dimension);
    updateGeometry();
}

// Equal points have neither a box nor a direction, so layout, drawing and picking all stop on this
// check first.
bool ThreePointsDimensionView::drawable() const
{
    return dimension_ && !(dimension_->getFirstPoint() == dimension_->getSecondPoint());
}

void ThreePointsDimensionView::updateGeometry()
{
    g_ = Layout();
    if (!drawable())
        return;
    g_.p1 = dimension_->getFirstPoint();
    g_.p2 = dimension_->getSecondPoint();
    g_.p3 = dimension_->getThirdPoint();
    // Starts the extension line with no length, so the check below can tell whether the orthogonal
    // layout really moved its end. When that layout does not apply it leaves the layout untouched,
    // and the aligned one starts from the original points.
    g_.x1 = g_.p1;
    if (dimension_->getValueMode() == Service::kOrthogonalValue && orthogonalLayout() && !(g_.x1 == g_.p1))
        return;
    g_.slashes = false;
    alignedLayout();
}

// The third point right or left of the box of the points (between its
// diagonals) measures the height, above or below it the width.
bool ThreePointsDimensionView::orthogonalLayout()
{
    const Point p1 = g_.p1, p2 = g_.p2, p3 = g_.p3;
    const double xmin = std::min(p1.x, p2.x), xmax = std::max(p1.x, p2.x);
    const double ymin = std::min(p1.y, p2.y), ymax = std::max(p1.y, p2.y);
    const double cx = (xmin + xmax) / 2.0, cy = (ymin + ymax) / 2.0;
    // May be infinite or zero. A plumb pair gives infinity, so any third point beside it selects
    // the height; a level pair gives 0, and dividing by it below makes any third point above or
    // under it select the width. NaN fails the comparisons and leads to the aligned layout.
    const double k = (ymax - ymin) / (xmax - xmin);
    const double dx = p3.x - cx, dy = p3.y - cy;
    if ((std::fabs(dy) < k * dx && p3.x > xmax) || (std::fabs(dy) < -k * dx && p3.x < xmin)) {
        g_.d1 = Point(p3.x, p1.y);
        g_.d2 = Point(p3.x, p2.y);
        // Purely horizontal, pointing from the box to the third point. That point is outside the
        // box here, so the same direction suits both extension lines.
        const Vector u = unit(p3 - Point(p1.x, p3.y));
        g_.x1 = g_.d1 + u * onSheet(kExtension);
        g_.x2 = g_.d2 + u * onSheet(kExtension);
        g_.textAngle = 90.0;
        g_.middle = Point(p3.x, cy);
        g_.text = Point(g_.middle.x - onSheet(20.0), g_.middle.y);
        const double slash = onSheet(kSlash);
        // The slashes of the horizontal layout turned by 90 degrees, just as the text is.
        g_.s1a = Point(p3.x + slash, p1.y - slash);
        g_.s1b = Point(p3.x - slash, p1.y + slash);
        g_.s2a = Point(p3.x + slash, p2.y - slash);
        g_.s2b = Point(p3.x - slash, p2.y + slash);
        g_.slashes = true;
        return true;
    }
    // The same wedge test with the axes exchanged: dy / k is how far the diagonals have spread
    // sideways at the third point's height.
    if ((std::fabs(dx) < -dy / k && p3.y < ymin) || (std::fabs(dx) < dy / k && p3.y > ymax)) {
        g_.d1 = Point(p1.x, p3.y);
        g_.d2 = Point(p2.x, p3.y);
        const Vector u = unit(p3 - Point(p3.x, p1.y));
        g_.x1 = g_.d1 + u * onSheet(kExtension);
        g_.x2 = g_.d2 + u * onSheet(kExtension);
        g_.textAngle = 0.0;
        g_.middle = Point(cx, p3.y);
        g_.text = Point(g_.middle.x, g_.middle.y + onSheet(20.0));
        const double slash = onSheet(kSlash);
        g_.s1a = Point(p1.x - slash, p3.y - slash);
        g_.s1b = Point(p1.x + slash, p3.y + slash);
        g_.s2a = Point(p2.x - slash, p3.y - slash);
        g_.s2b = Point(p2.x + slash, p3.y + slash);
        g_.slashes = true;
        return true;
    }
    return false;
}

// Along the points, at the third point's distance from their line; the
// points are ordered so that the text reads from left to right or upwards.
void ThreePointsDimensionView::alignedLayout()
{
    Point p1 = g_.p1, p2 = g_.p2;
    const Point p3 = g_.p3;
    double h = 0.0;
    // Gives only the distance of the third point from the line; the side is decided further down.
    math::geometry2D::projectPointOnLine(p3, p1, p2, &h, nullptr);
    bool f = false;
    // After the exchange the direction never points upwards, so its angle is 0 or from 180 to 360.
    // f marks the pairs whose text would stand on its head and needs another half turn: (0, 0) to
    // (1000, 1000) becomes 225 and then 405.
    if (p2.y > p1.y) {
        f = p2.x >= p1.x;
        std::swap(p1, p2);
    }
    // A pair given from upper right to lower left was not exchanged but needs the same half turn.
    if (p2.x < p1.x && p2.y < p1.y)
        f = true;
    const Vector v = p2 - p1;
    const double angle = v.angle();
    g_.textAngle = f ? angle + 180.0 : angle;
    // A level pair pointing right has angle 0; taken as 360, its range becomes 180 to 360, which
    // the angles to points below it fall into.
    const double o = math::isEqual(angle, 0.0, 1e-5) ? 360.0 : angle;
    const double c = (p3 - p1).angle();
    // True when the third point is on the right of the direction from p1 to p2. For (0, 0) to
    // (1000, 0) and a third point (500, -300), c is about 329, within 180 to 360, so the normal
    // points down.
    const bool s = f ? (o - 180.0 < c && c < o) : (o - 180.0 <= c && c <= o);
    const Vector n = s ? unit(Vector(v.y, -v.x)) : unit(Vector(-v.y, v.x));
    g_.p1 = p1;
    g_.p2 = p2;
    g_.x1 = p1 + n * (h + onSheet(30.0));
    g_.x2 = p2 + n * (h + onSheet(30.0));
    g_.d1 = p1 + n * h;
    g_.d2 = p2 + n * h;
    g_.middle = p1 + v * 0.5 + n * h;
    g_.text = p1 + v * 0.5 + n * (f == s ? h + onSheet(5.0) : h - onSheet(5.0));
}

void ThreePointsDimensionView::build(PrimitiveList& out, const Color& color) const
{
    auto label = makeLabel(dimension_->getText(), g_.text, color, scale_);
    const bool onLeader = dimension_->isFlipped();
    const Point o = dimension_->getOffsetPoint();
    if (onLeader) {
        label->setPosition(Point(o.x, o.y + onSheet(10.0)));
        // The text runs away from the dimension, over the shelf: it starts at the offset point
        // when that is to the right of the middle and ends there otherwise.
        label->setHorizontalAlignment(g_.middle.x < o.x ? 2 : 0);
    } else {
        label->setHorizontalAlignment(1);
        label->setAngle(g_.textAngle);
    }
    out.push_back(label);
    if (onLeader)
        out.push_back(makePolyline(
            {g_.middle, o, Point(o.x > g_.middle.x ? o.x + onSheet(kShelf) : o.x - onSheet(kShelf), o.y)}, color));
    out.push_back(makeLine(g_.p1, g_.x1, color));
    out.push_back(makeLine(g_.p2, g_.x2, color));
    out.push_back(makeLine(g_.d2, g_.d1, color));
    // The ticks cross the dimension line at 45 degrees. The vector's angle is in degrees, while
    // cos and sin take radians.
    const double a = ((g_.d1 - g_.d2).angle() + 45.0) * kPi / 180.0;
    const Vector t(std::cos(a), std::sin(a));
    const double tick = onSheet(kTick);
    out.push_back(makeLine(g_.d2 + t * tick, g_.d2 - t * tick, color));
    out.push_back(makeLine(g_.d1 + t * tick, g_.d1 - t * tick, color));
    if (g_.slashes) {
        out.push_back(makeLine(g_.s1a, g_.s1b, color));
        out.push_back(makeLine(g_.s2a, g_.s2b, color));
    }
}

void ThreePointsDimensionView::getPrimitives(PrimitiveList& out) const
{
    if (!drawable())
        return;
    // The order sets the priority: a disabled view shows neither highlight nor selection, and
    // highlight wins over selection.
    const Color color = !isEnabled()      ? annotationColor()
                        : isHighlighted() ? getHighlightColor()
                        : isSelected()    ? getSelectedColor()
                                          : annotationColor();
    build(out, color);
}

void ThreePointsDimensionView::getReportPrimitives(PrimitiveList& out) const
{
    if (drawable())
        build(out, Color::black());
}

bool ThreePointsDimensionView::hitTest(const Point& p) const
{
    if (!drawable())
        return false;
    double best = std::numeric_limits<double>::infinity();
    // The end points cover positions past the end of a segment, which the loop below skips. d1 and
    // d2 can be left out because they lie on the extension lines.
    for (const Point& q : {g_.p1, g_.x1, g_.p2, g_.x2})
        best = std::min(best, (p - q).length());
    const Point segments[3][2] = {{g_.d2, g_.d1}, {g_.p2, g_.x2}, {g_.p1, g_.x1}};
    for (const auto& s : segments) {
        // Without this check the distance to the endless line would pick points far beyond the
        // segment.
        if (!math::geometry2D::projectsOntoSegment(p, s[0], s[1]))
            continue;
        double d = 0.0;
        math::geometry2D::projectPointOnLine(p, s[0], s[1], &d, nullptr);
        best = std::min(best, d);
    }
    // Exactly 30 is already a miss. The text and the leader are not tested.
    return best < kHitDistance;
}

bool ThreePointsDimensionView::hitTestRect(const math::Extent& e) const
{
    if (!drawable())
        return false;
    // Catches lines that end inside the rectangle; those passing through it are left to the edge
    // tests below.
    for (const Point& q : {g_.p1, g_.x1, g_.p2, g_.x2, g_.d2, g_.d1})
        if (e.contains(math::geometry3D::Point(q.x, q.y, 0.0)))
            return true;
    const Point topLeft(e.left, e.top), topRight(e.right, e.top), bottomLeft(e.left, e.bottom);
    const Point lines[3][2] = {{g_.p1, g_.x1}, {g_.p2, g_.x2}, {g_.d2, g_.d1}};
    for (const auto& l : lines)
        if (crossesSegment(l[0], l[1], bottomLeft, topLeft) || crossesSegment(l[0], l[1], topLeft, topRight))
            return true;
    return false;
}

math::Extent ThreePointsDimensionView::getExtent() const
{
    // Taken from the drawn primitives, so the text, leader, ticks and slashes count too, unlike in
    // picking.
    PrimitiveList scratch;
    getPrimitives(scratch);
    if (scratch.empty())
        return math::Extent();
    // Starts from a real primitive, as a default extent would be merged into the result.
    math::Extent box = scratch.front()->getExtent();
    for (const auto& p : scratch) {
        const math::Extent e = p->getExtent();
        box.left = std::min(box.left, e.left);
        box.right = std::max(box.right, e.right);
        box.bottom = std::min(box.bottom, e.bottom);
        box.top = std::max(box.top, e.top);
    }
    return box;
}

}  // namespace View2D
