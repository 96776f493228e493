/*
 * Streams a model-space point as four numbers; reading changes the target only when all four were
 * extracted.
 */
#include "geometry/values/point3d.h"

#include <istream>
#include <ostream>

namespace math {
namespace geometry3D {

std::ostream& operator<<(std::ostream& out, const Point& p)
{
    return out << p.x() << '\n' << p.y() << '\n' << p.z() << '\n' << p.w() << '\n';
}

std::istream& operator>>(std::istream& in, Point& p)
{
    double v[4];
    if (in >> v[0] >> v[1] >> v[2] >> v[3]) {
        // set() keeps the old weight, so the fourth number is stored through p[3].
        p.set(v[0], v[1], v[2]);
        *p[3] = v[3];
    }
    return in;
}

}  // namespace geometry3D
}  // namespace math
