/*
 * Converts a space vector to the plane and streams x and y; the weight is never written, and
 * reading leaves it unchanged.
 */
#include "geometry/values/vector2d.h"

#include <istream>
#include <ostream>

#include "geometry/values/vector3d.h"

namespace math {
namespace geometry2D {

Vector::Vector(const geometry3D::Vector& v) : x(v.x), y(v.y), w(0.0) {}

std::ostream& operator<<(std::ostream& out, const Vector& v) { return out << v.x << '\n' << v.y << '\n'; }

std::istream& operator>>(std::istream& in, Vector& v) { return in >> v.x >> v.y; }

}  // namespace geometry2D
}  // namespace math
