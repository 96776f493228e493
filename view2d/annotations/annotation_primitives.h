#pragma once
// The primitives every annotation view builds, made one way.
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/color.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

// The own colour of the annotation views.
inline Color annotationColor() { return Color(0.0, 0.1, 0.5, 1.0); }

boost::shared_ptr<Line2D> makeLine(const math::geometry2D::Point& from, const math::geometry2D::Point& to,
                                   const Color& color, int stipple = kSolidStipple);
boost::shared_ptr<Polyline2D> makePolyline(const std::vector<math::geometry2D::Point>& points, const Color& color);
// A text in the default style ("Arial", plain) at round(16 x scale) high.
boost::shared_ptr<Label2D> makeLabel(const std::string& text, const math::geometry2D::Point& at, const Color& color,
                                     double scale);
// The text height of a view's scale: round(height x scale), a whole number.
int scaledTextHeight(int height, double scale);

// Whether two axis-parallel boxes share a point (within 1e-5): a corner of one
// in the other or crossing edges.
bool boxesMeet(const math::AlignRect& a, const math::AlignRect& b);
// Whether the two segments cross inside both.
bool crossesSegment(const math::geometry2D::Point& a0, const math::geometry2D::Point& a1,
                   const math::geometry2D::Point& b0, const math::geometry2D::Point& b1);
// The box of two opposite corners.
math::Extent boxOf(const math::geometry2D::Point& a, const math::geometry2D::Point& b);

// Every primitive of the list from the index on takes the colour.
void recolorFrom(PrimitiveList& list, std::size_t first, const Color& color);

}  // namespace View2D
