#pragma once
// Where a camera stands to show the whole house: how far from the middle of
// the house's box a lens of the given angles sees all of it, looking from a
// side or straight down.
#include <irrlicht.h>

namespace irr3D {

// A camera's lens: the vertical field of view in radians and the picture's
// width over its height.
struct Lens {
    irr::f32 fovy = 0.0f;
    irr::f32 aspect = 1.0f;
};

// The distance from the box's middle at which the whole box shows, whichever
// way the camera looks at that middle: the box's sphere within the narrower
// half-angle of the picture.
irr::f32 framingDistance(const irr::core::vector3df& boxSize, const Lens& lens);

// The same looking straight down, the box's x up the picture and its z
// across: its top face, the nearest and so the widest, within the picture.
irr::f32 topFramingDistance(const irr::core::vector3df& boxSize, const Lens& lens);

// The eye moved back along its line of sight until it stands at least that
// far from the target; an eye on the target looks from the default side
// (down at 45 degrees from the negative x and z).
irr::core::vector3df standBack(const irr::core::vector3df& target, const irr::core::vector3df& eye,
                               irr::f32 distance);

}  // namespace irr3D
