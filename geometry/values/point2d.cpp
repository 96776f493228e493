/*
 * Builds a plane point from a model-space one and streams x and y only, so reading leaves the
 * target's weight as it was.
 */
#include "geometry/values/point2d.h"

#include <istream>
#include <ostream>

#include "geometry/values/point3d.h"

namespace math {
namespace geometry2D {

Point::Point(const geometry3D::Point& p) : x(p.x()), y(p.y()), w(1.0) {}

std::ostream& operator<<(std::ostream& out, const Point& p) { return out << p.x << '\n' << p.y << '\n'; }

std::istream& operator>>(std::istream& in, Point& p) { return in >> p.x >> p.y; }

}  // namespace geometry2D
}  // namespace math
