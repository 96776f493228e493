#pragma once
// The conversions of the views that draw in window pixels. They go through
// the editor the view is attached to; a view attached to none maps as an
// editor without a window would (identity, empty rectangles).
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace View2D {

math::geometry2D::Point toWindow(const model_editor::View& view, const math::geometry2D::Point& p);
// The model point under a window point.
math::geometry2D::Point fromWindow(const model_editor::View& view, const math::geometry2D::Point& p);
math::AlignRect windowRect(const model_editor::View& view);
math::AlignRect visibleModelRect(const model_editor::View& view);

// The crossings of the infinite line through p and q with the edges of the
// rectangle: the left and right edges kept where bottom <= y <= top, the top
// and bottom edges where left < x < right (so a corner is kept once), in the
// order left, top, right, bottom. Edges parallel to the line give nothing.
std::vector<math::geometry2D::Point> clipLineToRect(const math::geometry2D::Point& p, const math::geometry2D::Point& q,
                                                    const math::AlignRect& r);

}  // namespace View2D
