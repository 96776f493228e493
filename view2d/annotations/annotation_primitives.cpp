/*
 * Small builders and geometric tests shared by annotation views. The builders return new
 * primitives that the caller adds to its own list; recolorFrom can then change the colour of the
 * list's tail. The tests work on plain boxes and points and keep no state.
 */
#include "view2d/annotations/annotation_primitives.h"

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"

namespace View2D {

using math::geometry2D::Point;

namespace {
// Slack for rounding: a box ending at 10 meets one starting at 10.000005.
const double kBoxTolerance = 0.00001;
}  // namespace

boost::shared_ptr<Line2D> makeLine(const Point& from, const Point& to, const Color& color, int stipple)
{
    auto l = boost::make_shared<Line2D>(color, 1.0, stipple);
    l->setPoints(from, to);
    return l;
}

boost::shared_ptr<Polyline2D> makePolyline(const std::vector<Point>& points, const Color& color)
{
    auto l = boost::make_shared<Polyline2D>(color, 1.0, kSolidStipple);
    for (const Point& p : points)
        l->addPoint(p);
    return l;
}

// A height of 16 at scale 1.3 is 20.8 and becomes 21.
int scaledTextHeight(int height, double scale) { return static_cast<int>(math::round(height * scale, 0)); }

boost::shared_ptr<Label2D> makeLabel(const std::string& text, const Point& at, const Color& color, double scale)
{
    auto label = boost::make_shared<Label2D>();
    label->setText(text);
    label->setPosition(at);
    label->setColor(color);
    // The scale rides on the label rather than on a rounded height, so that
    // a sheet's placement sets the printed size to the unit whatever the
    // drawing's scale.
    label->setTextStyle(TextStyle());
    label->setScale(scale);
    return label;
}

bool boxesMeet(const math::AlignRect& a, const math::AlignRect& b)
{
    return a.left <= b.right + kBoxTolerance && b.left <= a.right + kBoxTolerance &&
           a.bottom <= b.top + kBoxTolerance && b.bottom <= a.top + kBoxTolerance;
}

bool crossesSegment(const Point& a0, const Point& a1, const Point& b0, const Point& b1)
{
    // The call needs these outputs, but only its result is used; anything other than 1 counts as
    // no crossing.
    double ta = 0.0, tb = 0.0;
    Point at;
    return math::geometry2D::intersectSegments(a0, a1, b0, b1, &ta, &tb, &at) == 1;
}

math::Extent boxOf(const Point& a, const Point& b) { return math::Extent(a.x, a.y, b.x, b.y, 0.0, 0.0); }

void recolorFrom(PrimitiveList& list, std::size_t first, const Color& color)
{
    // In a list of five, first = 3 recolours the last two; a first at or past the size changes
    // nothing.
    std::size_t i = 0;
    for (auto& p : list)
        if (i++ >= first)
            p->setColor(color);
}

}  // namespace View2D
