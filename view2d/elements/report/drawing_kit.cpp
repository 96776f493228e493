/*
 * Makes the black primitives of the report drawings. Each factory builds a new shared object, sets
 * its colour, points and style, and returns it without putting it in a list. The two append
 * functions write to the caller's list, adding at its end and leaving what is there alone. Nothing
 * is kept between calls, so their order matters only for the order of the pieces in the list.
 */
#include "view2d/elements/report/drawing_kit.h"

#include <algorithm>
#include <utility>

#include <boost/make_shared.hpp>

#include "geometry/lines/segment_box_clip.h"
#include "geometry/values/number_text.h"

namespace View2D {
namespace drawing_kit {

boost::shared_ptr<Line2D> line(const Point& a, const Point& b, double width, int stipple)
{
    auto l = boost::make_shared<Line2D>(Color::black(), width, stipple);
    l->setPoints(a, b);
    return l;
}

boost::shared_ptr<Polyline2D> polyline(const std::vector<Point>& points, double width, int stipple)
{
    auto l = boost::make_shared<Polyline2D>(Color::black(), width, stipple);
    for (const Point& p : points)
        l->addPoint(p);
    return l;
}

void appendOpenedLine(PrimitiveList& out, const Point& a, const Point& b, const std::vector<math::AlignRect>& boxes,
                      double gap)
{
    // The stretches of the line's parameter inside each grown box.
    std::vector<std::pair<double, double>> cuts;
    // Clipping gives the stretch inside the grown box as parameters, 0 at a and 1 at b. A line
    // along x from 0 to 100 through a box from 40 to 60 with a gap of 5 is cut from 0.35 to 0.65.
    for (const math::AlignRect& box : boxes) {
        const math::AlignRect grown(box.left - gap, box.bottom - gap, box.right + gap, box.top + gap);
        double t0 = 0.0, t1 = 0.0;
        if (math::clipSegmentToBox(a, b, grown, t0, t1))
            cuts.emplace_back(t0, t1);
    }
    // The boxes come in any order, but the walk below needs the cuts by their start.
    std::sort(cuts.begin(), cuts.end());
    const double dx = b.x - a.x, dy = b.y - a.y;
    double from = 0.0;
    const auto piece = [&](double t0, double t1) {
        // Drops empty pieces, and the negative ones that arise when a cut starts before the last
        // one has ended.
        if (t1 - t0 > 1e-9)
            out.push_back(line(Point(a.x + dx * t0, a.y + dy * t0), Point(a.x + dx * t1, a.y + dy * t1)));
    };
    for (const auto& [t0, t1] : cuts) {
        piece(from, t0);
        // A cut lying inside an earlier, longer one must not move the start back, or the next
        // piece would be drawn across the opening.
        from = std::max(from, t1);
    }
    piece(from, 1.0);
}

boost::shared_ptr<Polygon2D> polygon(const std::vector<Point>& points, double width)
{
    auto p = boost::make_shared<Polygon2D>(Color::black(), false, width, kSolidStipple);
    for (const Point& q : points)
        p->addPoint(q);
    return p;
}

boost::shared_ptr<Label2D> label(const std::string& text, const Point& at, int horizontal, int vertical, double angle,
                                 int height)
{
    auto l = boost::make_shared<Label2D>();
    l->setColor(Color::black());
    l->setText(text);
    l->setPosition(at);
    l->setHorizontalAlignment(horizontal);
    l->setVerticalAlignment(vertical);
    l->setAngle(angle);
    if (height > 0) {
        TextStyle style = l->getTextStyle();
        style.height = height;
        l->setTextStyle(style);
    }
    return l;
}

boost::shared_ptr<Arc2D> arc(const Point& center, double radius, double start, double end, double step)
{
    auto a = boost::make_shared<Arc2D>(Point(), radius, start, end, step);
    a->setColor(Color::black());
    a->setCenter(center);
    return a;
}

std::string wholeNumber(double value) { return Service::numberToString(value, 0); }

void append(PrimitiveList& out, std::initializer_list<boost::shared_ptr<BaseObject2D>> pieces)
{
    out.insert(out.end(), pieces.begin(), pieces.end());
}

}  // namespace drawing_kit
}  // namespace View2D
