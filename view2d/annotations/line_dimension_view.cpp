/*
 * Draws and picks a line dimension in window pixels. layout maps the measured points to the window
 * and derives the extension lines, the dimension line and the text place from them. Drawing and
 * both hit tests start from that one layout, so they agree on the picture, and they draw or hit
 * nothing when it fails. getExtent does not use it and stays in the dimension's own coordinates.
 */
#include "view2d/annotations/line_dimension_view.h"

#include <cmath>
#include <limits>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

const double kPi = 3.14159265358979323846;
const double kHitPixels = 10.0;

// The nearest of p's foot on the segment (when it falls on it) and the given
// distance so far.
double nearerFoot(const Point& p, const Point& from, const Point& to, double best)
{
    const Vector d = to - from;
    const double len2 = d.squaredLength();
    if (len2 <= 0.0)
        return best;
    // t is 0 at from and 1 at to, with a little slack for rounding. From (0, 0) to (10, 0), the
    // point (5, 3) gives t = 0.5, foot (5, 0) and distance 3.
    const double t = (p - from).dot(d) / len2;
    if (t < -0.00001 || t > 1.00001)
        return best;
    return std::min(best, (p - (from + d * t)).length());
}


}  // namespace

LineDimensionView::LineDimensionView(Service::LineDimension* dimension)
    : View(nullptr), dimension_(dimension), tier_(dimension ? dimension->getMode() : 1)
{
    setKey(dimension);
    updateGeometry();
}

// On false, out may be partly filled and must not be read. The stand-off uses the view's tier_,
// not the dimension's current mode.
bool LineDimensionView::layout(Layout& out) const
{
    if (!dimension_)
        return false;
    out.a = toWindow(*this, dimension_->getFirstPoint());
    out.b = toWindow(*this, dimension_->getSecondPoint());
    const Vector v = out.b - out.a;
    Vector n = v.perpendicular();
    // A zero-length dimension has no direction to stand off from.
    if (!std::isfinite(n.x) || !std::isfinite(n.y) || math::isEqual(n.length(), 0.0, math::kPointTolerance))
        return false;
    n.normalize();
    const double c = 40.0 * tier_;
    out.da = out.a + n * c;
    out.db = out.b + n * c;
    out.ea = out.a + n * (c + 10.0);
    out.eb = out.b + n * (c + 10.0);
    const Point middle = out.da + v / 2.0;
    const double a = v.angle();
    out.directionAngle = a;
    // Text running leftwards would be upside down, so it is turned by half a circle: 180 becomes
    // 360. Its offset changes sign too, which keeps the text on the same side relative to its own
    // reading direction.
    if (90.0 < a && a <= 270.0) {
        out.textAngle = a + 180.0;
        out.text = middle - n * 10.0;
    } else {
        out.textAngle = a;
        out.text = middle + n * 10.0;
    }
    return true;
}

void LineDimensionView::getPrimitives(PrimitiveList& out) const
{
    Layout g;
    if (!layout(g))
        return;
    const Color color = isEnabled() && isHighlighted() ? getHighlightColor() : dimensionColor();

    auto label = boost::make_shared<Label2D>();
    label->setColor(color);
    label->setPosition(g.text);
    label->setHorizontalAlignment(1);
    label->setText(dimension_->getText());
    label->setAngle(g.textAngle);
    out.push_back(label);

    out.push_back(makeLine(g.a, g.ea, color));
    out.push_back(makeLine(g.b, g.eb, color));
    out.push_back(makeLine(g.db, g.da, color));

    // The extension line is square to the dimension line, so 45 degrees off it gives a slanted
    // tick. Each tick is 10 pixels long and centred on an end of the dimension line; the angle is
    // in degrees and needs converting for cos and sin.
    const double au = (g.b - g.eb).angle() - 45.0;
    const Vector t(std::cos(au * kPi / 180.0), std::sin(au * kPi / 180.0));
    out.push_back(makeLine(g.db - t * 5.0, g.db + t * 5.0, color));
    out.push_back(makeLine(g.da - t * 5.0, g.da + t * 5.0, color));
}

bool LineDimensionView::hitTest(const Point& p) const
{
    Layout g;
    if (!layout(g))
        return false;
    double best = std::numeric_limits<double>::infinity();
    // nearerFoot ignores a foot beyond a segment's ends, so the distances to the ends are taken
    // separately.
    for (const Point& q : {g.a, g.ea, g.b, g.eb})
        best = std::min(best, (p - q).length());
    best = nearerFoot(p, g.a, g.ea, best);
    best = nearerFoot(p, g.b, g.eb, best);
    best = nearerFoot(p, g.db, g.da, best);
    return best < kHitPixels;
}

bool LineDimensionView::hitTestRect(const math::Extent& e) const
{
    Layout g;
    if (!layout(g))
        return false;
    // One of these points inside the rectangle is enough; the dimension need not lie wholly within
    // it.
    for (const Point& q : {g.a, g.ea, g.b, g.eb, g.db, g.da})
        if (e.contains(math::geometry3D::Point(q.x, q.y, 0.0)))
            return true;
    const Point topLeft(e.left, e.top), topRight(e.right, e.top), bottomLeft(e.left, e.bottom);
    const Point lines[3][2] = {{g.a, g.ea}, {g.b, g.eb}, {g.db, g.da}};
    for (const auto& l : lines)
        if (crossesSegment(l[0], l[1], bottomLeft, topLeft) || crossesSegment(l[0], l[1], topLeft, topRight))
            return true;
    return false;
}

math::Extent LineDimensionView::getExtent() const
{
    // A zero-length dimension, which layout refuses, still reports its place here.
    if (!dimension_)
        return math::Extent();
    const Point a = dimension_->getFirstPoint();
    const Point b = dimension_->getSecondPoint();
    return math::Extent(a.x, a.y, b.x, b.y, 0.0, 0.0);
}

}  // namespace View2D
