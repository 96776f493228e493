/*
 * Turns a pair of guide points into the frame or a direction angle of a beam. Both frame builders
 * follow one scheme: shift the section so that its reference point sits on the local origin,
 * rotate it, then move it to start. degreesOf supplies the angles in degrees.
 */
#include "model/walls/beam_frames.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/values/vector3d.h"
#include "model/walls/common_beam.h"

namespace logic_model {

namespace {
double degreesOf(double y, double x) { return math::radToDeg(std::atan2(y, x)); }
}  // namespace

math::geometry3D::Affine freeBeamTransform(const math::geometry3D::Point& start, const math::geometry3D::Point& end,
                                           double height, double width)
{
    using math::geometry3D::Affine;
    const math::geometry3D::Vector d = end - start;
    const double plan = degreesOf(d.x, d.z);
    // The tilt is the angle of the guide line from the vertical, measured in the
    // vertical plane of the plan direction, so local z reaches end for every
    // direction. Equal points keep the beam level along +z.
    const double run = std::sqrt(d.x * d.x + d.z * d.z);
    // Equal points need their own case because atan2(0, 0) is 0, and 0 - 90 would stand the beam
    // upright. For d = (3, 4, 0) run is 3, tilt is 36.9 and the rotation about x is -53.1, which
    // raises local z 53.1 degrees above the horizontal.
    const double tilt = (run == 0.0 && d.y == 0.0) ? 90.0 : degreesOf(run, d.y);
    // The product acts from right to left: centre the section, tilt it, turn it to the plan
    // direction, move it to start. Another order would rotate about a different point.
    return ((math::geometry3D::translation(start.x(), start.y(), start.z()) * Affine::rotationY(plan)) *
            Affine::rotationX(tilt - 90.0)) *
           math::geometry3D::translation(width * -0.5, height * -0.5, 0.0);
}

math::geometry3D::Affine substrateBeamTransform(const math::geometry3D::Point& start,
                                                const math::geometry3D::Point& end, double height, double width)
{
    const math::geometry3D::Vector d = end - start;
    // Shifting by the full -height hangs the section below the guide line: the section point
    // (width / 2, height, 0) lands on start.
    return (math::geometry3D::translation(start.x(), start.y(), start.z()) *
            math::geometry3D::Affine::rotationY(degreesOf(d.x, d.z))) *
           math::geometry3D::translation(width * -0.5, -height, 0.0);
}

double directionAngleYZ(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    const math::geometry3D::Vector d = end - start;
    return degreesOf(d.y, d.z);
}

double directionAngleXZ(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    const math::geometry3D::Vector d = end - start;
    return degreesOf(d.x, d.z);
}

double directionAngleXY(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    const math::geometry3D::Vector d = end - start;
    return degreesOf(d.x, d.y);
}

// Equal lengths give false both ways, as a sort order requires.
bool isShorter(const CommonBeam& a, const CommonBeam& b) { return a.getLength() < b.getLength(); }

}  // namespace logic_model
