#pragma once
// Rafters and valley beams take their slant ends into the body by shearing
// the end faces of the plain extrusion over the full section height.
#include "geometry/polyhedra/polyhedron.h"

namespace logic_model {

class CommonBeam;

// The body's first half of points lies on the start face, the second half on
// the finish face. A slant end cut from above moves the top edge of its face
// its width into the member, one cut from below the bottom edge; other end
// kinds and cut types leave the face as it is.
void shearSlantEnds(const CommonBeam& beam, math::geometry3D::Polyhedron& body);

}  // namespace logic_model
