#pragma once

#include "geometry/lines/plane.h"
#include "geometry/values/point3d.h"

namespace math {

// A bounding shape tested against the six planes of a view volume.
struct BoundShape {
    virtual ~BoundShape() = default;
    // True when the whole shape lies on the negative side of all six planes.
    virtual bool isInside(const Plane planes[6]) const = 0;
};

class BoundSphere : public BoundShape {
public:
    double radius = 0.0;
    geometry3D::Point center;

    BoundSphere() = default;
    BoundSphere(const geometry3D::Point& c, double r) : radius(r), center(c) {}
    BoundSphere(const BoundSphere&) = default;
    BoundSphere& operator=(const BoundSphere&) = default;
    // The smallest sphere enclosing both.
    BoundSphere(const BoundSphere& s1, const BoundSphere& s2);

    // Touching a plane from inside still counts as inside.
    bool isInside(const Plane planes[6]) const override;
};

}  // namespace math
