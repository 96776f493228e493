#include "view2d/framework/arc_2d.h"

#include <cmath>

#include "geometry/values/numeric.h"

namespace View2D {

using math::geometry2D::Point;

namespace {

// Whole turns off an angle above 360 until it is 360 or less (390 -> 30,
// 720 -> 360); smaller angles, negative ones included, stay as they are.
double withoutWholeTurns(double angle)
{
    if (angle > 360.0 && std::isfinite(angle))
        angle -= 360.0 * std::ceil((angle - 360.0) / 360.0);
    return angle;
}

}  // namespace

Arc2D::Arc2D() { tessellate(); }

Arc2D::Arc2D(const Point& center, double radius, double start, double end, double step) : center_(center)
{
    storeAngles(start, end);
    storeRadius(radius);
    storeStep(step);
    tessellate();
}

void Arc2D::storeAngles(double start, double end)
{
    start = withoutWholeTurns(start);
    end = withoutWholeTurns(end);
    if (end < start)
        end += 360.0;
    start_ = static_cast<float>(start);
    end_ = static_cast<float>(end);
}

void Arc2D::storeRadius(double radius) { radius_ = radius > 0.0 ? static_cast<float>(radius) : 1.0f; }

void Arc2D::storeStep(double step)
{
    if (step > 0.0 && std::isfinite(step))
        step_ = static_cast<float>(step);
}

void Arc2D::tessellate()
{
    points_.clear();
    const double start = start_, end = end_, r = radius_;
    if (std::isfinite(start) && std::isfinite(end) && step_ > 0.0f) {
        // Points at start + i x step below the end; a step too fine for the
        // span is coarsened so the count stays bounded.
        double step = step_;
        if ((end - start) / step > kMaxPoints - 1)
            step = (end - start) / (kMaxPoints - 1);
        for (int i = 0; i < kMaxPoints - 1; ++i) {
            const double a = start + i * step;
            if (!(a < end))
                break;
            points_.emplace_back(r * std::cos(math::pi * a / 180.0), r * std::sin(math::pi * a / 180.0));
        }
    }
    points_.emplace_back(r * std::cos(math::pi * end / 180.0), r * std::sin(math::pi * end / 180.0));
}

void Arc2D::setAngles(double start, double end) { storeAngles(start, end); }

void Arc2D::setRadius(double radius)
{
    storeRadius(radius);
    tessellate();
}

void Arc2D::setStep(double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return;
    storeStep(step);
    tessellate();
}

void Arc2D::setCenter(const Point& center)
{
    const math::geometry2D::Vector shift = center - center_;
    for (Point& p : points_)
        p += shift;
    center_ = center;
}

void Arc2D::setArc(const Point& center, double radius, double start, double end, double step)
{
    center_ = center;
    storeAngles(start, end);
    storeRadius(radius);
    storeStep(step);
    tessellate();
}

void Arc2D::transform(const math::geometry2D::Affine& a)
{
    Polygon2D::transform(a);
    center_ = a.apply(center_);
}

math::Extent Arc2D::getExtent() const
{
    std::vector<Point> all(points_);
    all.push_back(center_);
    return extentOfPoints(all);
}

int Arc2D::testExtent(const math::Extent& e) const
{
    std::vector<Point> all(points_);
    all.push_back(center_);
    return testPointsAgainstExtent(all, e);
}

void Arc2D::onAfterLoad(unsigned /*version*/)
{
    // A damaged file must not leave a step that a later rebuild cannot end with.
    if (!(step_ > 0.0f) || !std::isfinite(step_))
        step_ = 30.0f;
    if (!(radius_ > 0.0f))
        radius_ = 1.0f;
}

}  // namespace View2D
