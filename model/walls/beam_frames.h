#pragma once
// Frames of the beams placed from two guide points and their section sizes: the
// free beams of staircases (guide line through the section's centre) and the
// sill beams (guide line along the top face), and the direction angles of a
// guide line. A frame maps the member's local coordinates (section in x-y,
// length along +z) into its parent's.
#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"

namespace logic_model {

class CommonBeam;

// Local z runs from start towards end, local x stays horizontal, and the
// section is centred on the guide line: the frame point (w/2, h/2, |end - start|)
// lands on end. Equal points give the beam along +z from start.
math::geometry3D::Affine freeBeamTransform(const math::geometry3D::Point& start, const math::geometry3D::Point& end,
                                           double height, double width);

// A level beam (the height of end does not enter) whose top face carries the
// guide line through start, turned to the plan direction of end.
math::geometry3D::Affine substrateBeamTransform(const math::geometry3D::Point& start,
                                                const math::geometry3D::Point& end, double height, double width);

// Angles of d = end - start in degrees, -180 to 180: atan2(d.y, d.z),
// atan2(d.x, d.z) (the plan direction, from +z towards +x) and atan2(d.x, d.y).
double directionAngleYZ(const math::geometry3D::Point& start, const math::geometry3D::Point& end);
double directionAngleXZ(const math::geometry3D::Point& start, const math::geometry3D::Point& end);
double directionAngleXY(const math::geometry3D::Point& start, const math::geometry3D::Point& end);

// Whether a is strictly shorter than b.
bool isShorter(const CommonBeam& a, const CommonBeam& b);

}  // namespace logic_model
