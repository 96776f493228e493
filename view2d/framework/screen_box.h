#pragma once
// What a primitive drawn in window pixels covers on the screen. A text's
// extent is its anchor and its world measure (Label2D::getExtent); on the
// screen it is set by the screen's fonts, placed by its alignment and turned
// by its angle, which is what a view that must keep it inside the window
// needs to know.
#include "geometry/values/extent.h"
#include "view2d/framework/base_object_2d.h"

namespace View2D {

// In the pixels the primitive is drawn in (y up): a text's box as the
// screen's fonts set it, anything else its extent.
math::Extent screenBox(const BaseObject2D& primitive);

}  // namespace View2D
