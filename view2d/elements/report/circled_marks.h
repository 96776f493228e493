#pragma once
// Circled marks of the report drawings (notch marks over a log, marks of its
// ends, of its slab-seat kinds): a text in a hexagon drawn about the text's
// anchor, as large as the text needs and never smaller than the trade's
// 130 (at the design lettering: it grows with the drawing's letters). Marks
// over a log are laid out in rows: each stands over the place it
// marks unless a mark to its left takes that room; then the two move apart
// as far as each may (a mark stays over its own part), or it goes up a row.
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/elements/report/lettering.h"
#include "view2d/framework/primitives.h"

namespace View2D {
namespace circled_marks {

// The least radius.
double leastRadius(const Lettering& lettering);
// The hexagon's radius for the text: it holds the letters with room to spare.
double radiusFor(const std::string& text, const Lettering& lettering);
// Half the hexagon's height (its flat top and bottom) for that radius.
double halfHeight(double radius);

// The text centred on the point and its hexagon.
void append(PrimitiveList& out, const std::string& text, const math::geometry2D::Point& at,
            const Lettering& lettering);

struct Mark {
    std::string text;
    double x = 0.0;   // the place it marks
    double lo = 0.0;  // how far its centre may move either way
    double hi = 0.0;
};

// The marks in rows from the row whose centres stand at `baseY` upwards,
// rows as far apart as the tallest hexagon needs and `gap` more, marks at
// least `gap` apart in a row. Returns the top of the highest row drawn (the
// base less its half height when there is no mark).
double layOut(PrimitiveList& out, std::vector<Mark> marks, double baseY, double gap, const Lettering& lettering);

}  // namespace circled_marks
}  // namespace View2D
