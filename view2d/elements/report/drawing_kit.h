#pragma once
// The black pieces every report detail is drawn with: lines, polylines,
// arrowheads, labels and circled marks. Report drawings are printed, so
// nothing here carries a state colour.
#include <initializer_list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/values/align_rect.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/primitives.h"

namespace View2D {
namespace drawing_kit {

using math::geometry2D::Point;

inline constexpr int kDashed = 0xFF00;
inline constexpr int kDashDot = 0xF08F;
// The style height of a label given none: the detail drawings' texts.
inline constexpr int kDefaultTextHeight = 16;

boost::shared_ptr<Line2D> line(const Point& a, const Point& b, double width = 1.0, int stipple = kSolidStipple);
boost::shared_ptr<Polyline2D> polyline(const std::vector<Point>& points, double width = 1.0,
                                       int stipple = kSolidStipple);
// The line from a to b opened where it would pass through a box grown by
// the gap: the pieces left of it, in order from a.
void appendOpenedLine(PrimitiveList& out, const Point& a, const Point& b, const std::vector<math::AlignRect>& boxes,
                      double gap);
// An unfilled outline.
boost::shared_ptr<Polygon2D> polygon(const std::vector<Point>& points, double width = 1.0);
// A label anchored at the point floored to whole units; a height of 0 keeps
// the default style's height.
boost::shared_ptr<Label2D> label(const std::string& text, const Point& at, int horizontal, int vertical,
                                 double angle = 0.0, int height = 0);
// An arc about the origin moved to the centre.
boost::shared_ptr<Arc2D> arc(const Point& center, double radius, double start, double end, double step);
// A whole number in the dimension format.
std::string wholeNumber(double value);

// Appends each piece in order.
void append(PrimitiveList& out, std::initializer_list<boost::shared_ptr<BaseObject2D>> pieces);

}  // namespace drawing_kit
}  // namespace View2D
