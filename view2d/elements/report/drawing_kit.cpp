#include "view2d/elements/report/drawing_kit.h"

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
