#pragma once
// What every tool feedback view shares: the colours of the gesture pictures
// and the conversion of model points to the window pixels they draw in.
#include <boost/shared_ptr.hpp>

#include "geometry/values/affine2d.h"
#include "geometry/values/point2d.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/color.h"
#include "view2d/framework/line_2d.h"

namespace model_editor {
class View;
}

namespace View2D {

// Rubber bands and selection windows.
inline Color rubberBandColor() { return Color(0.0, 0.3, 1.0, 1.0); }
// Ghosts of a moved or rotated selection.
inline Color ghostColor() { return Color(0.5, 0.5, 0.5, 0.5); }
// The displacement line and the displaced box.
inline Color displacementColor() { return Color(0.5, 0.0, 0.0, 1.0); }
inline constexpr int kDashedStipple = 0xFF00;

// The model-to-window mapping of the attached editor as one transform, to
// carry whole primitives (ghosts) into window pixels.
math::geometry2D::Affine windowMapping(const model_editor::View& view);

// Grey copies of the ghost primitives, each carried by the transform.
void appendGhosts(const PrimitiveList& ghosts, const math::geometry2D::Affine& placed, PrimitiveList& out);

}  // namespace View2D
