#include "view2d/elements/report/drawing_kit.h"

#include <algorithm>
#include <utility>

#include <boost/make_shared.hpp>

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
    const double dx = b.x - a.x, dy = b.y - a.y;
    for (const math::AlignRect& box : boxes) {
        double enter = 0.0, leave = 1.0;
        bool misses = false;
        const std::pair<double, double> sides[] = {{-dx, a.x - (box.left - gap)},
                                                   {dx, (box.right + gap) - a.x},
                                                   {-dy, a.y - (box.bottom - gap)},
                                                   {dy, (box.top + gap) - a.y}};
        for (const auto& [direction, room] : sides) {
            if (direction == 0.0) {
                misses = misses || room < 0.0;
                continue;
            }
            const double t = room / direction;
            if (direction < 0.0)
                enter = std::max(enter, t);
            else
                leave = std::min(leave, t);
        }
        if (!misses && enter < leave)
            cuts.emplace_back(enter, leave);
    }
    std::sort(cuts.begin(), cuts.end());
    double from = 0.0;
    const auto piece = [&](double t0, double t1) {
        if (t1 - t0 > 1e-9)
            out.push_back(line(Point(a.x + dx * t0, a.y + dy * t0), Point(a.x + dx * t1, a.y + dy * t1)));
    };
    for (const auto& [t0, t1] : cuts) {
        piece(from, t0);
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
