#pragma once
// Window pixels and scene coordinates of whatever GL context, matrices and
// viewport are current. Window coordinates have their origin at the
// viewport's lower-left corner, y upwards; callers convert mouse positions.
// The matrices are left as they were found.
#include <string>

#include "geometry/values/point3d.h"

namespace View2D {

// The scene point the pixel shows: its depth is read back (the far plane
// where nothing was drawn).
math::geometry3D::Point screenToWorld(double x, double y);
// Window x and y of the point, and its depth-buffer value (0 near, 1 far).
math::geometry3D::Point worldToScreen(const math::geometry3D::Point& p);
// Draws the text at the window position under a pixel projection, with the
// font, colour, angle and alignment the caller set; lighting is off for the
// text and every GL state comes back afterwards.
void drawScreenText(const std::string& text, const math::geometry3D::Point& windowPosition);

}  // namespace View2D
