#pragma once
// A member that shears its slant ends (CommonBeam::shearsSlantEnds: rafters
// and valley beams) takes them into its body by shearing the end faces of the
// plain extrusion over the full section height.
#include "geometry/polyhedra/polyhedron.h"

namespace logic_model {

class CommonBeam;

// The body's first half of points lies on the start face, the second half on
// the finish face. A slant end cut from above moves the top edge of its face
// its width into the member, one cut from below the bottom edge; other end
// kinds and cut types leave the face as it is.
void shearSlantEnds(const CommonBeam& beam, math::geometry3D::Polyhedron& body);

// How far along the member the sheared start (atStart) or finish face stands
// at the height y of the section from where the plain extrusion ends it:
// into the member at the start, back from the finish (negative) there; 0 for
// an end that is not slant. Whatever draws the member's ends draws them
// here, so that it spans what the body spans.
double slantEndShift(const CommonBeam& beam, bool atStart, double y);

}  // namespace logic_model
