/*
 * Works out what a three-point dimension measures and keeps its text in step. The constructors,
 * setPoints and onAfterLoad set the points and then have the text recomputed, so the third point
 * and the mode must be in place before that happens.
 */
#include "view2d/annotations/three_points_dimension.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/vector2d.h"

namespace View2D {
namespace Service {

using math::geometry2D::Point;

ThreePointsDimension::ThreePointsDimension(bool userDefined) : LineDimension(userDefined) { refreshText(); }

// The text is refreshed here as well because, while the base constructor runs, virtual calls do
// not reach this class and the third point and mode are not yet set.
ThreePointsDimension::ThreePointsDimension(const Point& first, const Point& second, const Point& third,
                                           int mode, bool userDefined)
    : LineDimension(first, second, userDefined), third_(third), valueMode_(mode)
{
    refreshText();
}

double ThreePointsDimension::getValue() const
{
    const Point a = getFirstPoint();
    const Point b = getSecondPoint();
    if (valueMode_ == kAlignedValue)
        return (b - a).length();
    const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    const double w = maxX - minX;
    const double h = maxY - minY;
    if (valueMode_ == kOrthogonalValue) {
        // A zero width or height gives infinities or NaN here, which fail the
        // comparisons they enter, so such pairs reach the fallback below.
        const double dx = third_.x - (minX + maxX) / 2.0;
        const double dy = third_.y - (minY + maxY) / 2.0;
        const double k = h / w;
        // The horizontal distance at which a diagonal reaches the height dy. For points (0, 0) and
        // (1000, 500) with the third at (500, -250), t is -500 / 0.5 = -1000; dx = 0 lies between
        // -1000 and 1000, so the width 1000 is returned.
        const double t = dy / k;
        if (-k * dx < dy && dy < k * dx && third_.x > maxX)
            return h;
        if (k * dx < dy && dy < -k * dx && third_.x < minX)
            return h;
        if (t < dx && dx < -t && third_.y < minY)
            return w;
        if (-t < dx && dx < t && third_.y > maxY)
            return w;
    }
    if (std::fabs(maxY - minY) < 0.00001)
        return w;
    if (std::fabs(maxX - minX) < 0.00001)
        return h;
    return 0.0;
}

std::unique_ptr<Dimension> ThreePointsDimension::clone() const
{
    return std::make_unique<ThreePointsDimension>(*this);
}

void ThreePointsDimension::setPoints(const Point& first, const Point& second, const Point& third)
{
    // Stored before the base call, whose recomputing of the text depends on the third point.
    third_ = third;
    LineDimension::setPoints(first, second);
}

void ThreePointsDimension::onAfterLoad(unsigned version)
{
    if (version == 0)
        third_ = Point(storedThird_);
    refreshText();
}

}  // namespace Service
}  // namespace View2D
