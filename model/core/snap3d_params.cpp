/*
 * Compares two camera settings: first the fields common to both projections, then only the sizes
 * or angles the current projection uses, so a leftover orthographic width cannot make two
 * perspective views differ.
 */
#include "model/core/snap3d_params.h"

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"

namespace View3D {

namespace {
bool near(double a, double b) { return math::isEqual(a, b, math::kPointTolerance); }
}  // namespace

bool Snap3DParams::operator==(const Snap3DParams& o) const {
    if (!(eye == o.eye && target == o.target && up == o.up && name == o.name && code == o.code &&
          projectionType == o.projectionType && visibility == o.visibility)) {
        return false;
    }
    switch (projectionType) {
        case Orthographic:
            return near(orthoWidth, o.orthoWidth) && near(orthoHeight, o.orthoHeight);
        case Perspective:
            return near(fovy, o.fovy) && near(aspect, o.aspect) && near(farPlane, o.farPlane) &&
                   near(nearPlane, o.nearPlane);
        // An unknown projection type has no values of its own, so the common fields decide.
        default:
            return true;
    }
}

}  // namespace View3D
