#include "geometry/values/bound_sphere.h"

namespace math {

BoundSphere::BoundSphere(const BoundSphere& s1, const BoundSphere& s2)
{
    const geometry3D::Vector u = (s2.center - s1.center).getNormalized();
    if (u == geometry3D::Vector()) {
        // Centres (nearly) together: the line through them is undefined, so
        // keep the larger sphere, grown by the offset if the smaller one
        // would poke out.
        const BoundSphere& big = s1.radius >= s2.radius ? s1 : s2;
        const BoundSphere& small = s1.radius >= s2.radius ? s2 : s1;
        const double reach = small.radius + (small.center - big.center).length();
        center = big.center;
        radius = maxOf(big.radius, reach);
        return;
    }
    // The extreme points of both spheres along the line of the centres.
    const geometry3D::Point points[4] = {s1.center + u * s1.radius, s1.center - u * s1.radius,
                                         s2.center + u * s2.radius, s2.center - u * s2.radius};
    int lowest = 0;
    int highest = 0;
    double tLow = 0.0;
    double tHigh = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double t = (points[i] - s1.center).dot(u);
        if (i == 0 || t < tLow) {
            tLow = t;
            lowest = i;
        }
        if (i == 0 || t > tHigh) {
            tHigh = t;
            highest = i;
        }
    }
    radius = (points[highest] - points[lowest]).length() / 2.0;
    center = geometry3D::midpoint(points[lowest], points[highest]);
}

bool BoundSphere::isInside(const Plane planes[6]) const
{
    for (int i = 0; i < 6; ++i) {
        if (!(planes[i].signedDistance(center) <= -radius))
            return false;
    }
    return true;
}

}  // namespace math
