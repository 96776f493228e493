/*
 * Draws a count as rows of squares running right and down from the origin; the extent and the
 * squares both break rows by perRow(), so they agree.
 */
#include "view2d/elements/report/beams_count_view.h"

#include <cmath>

#include "view2d/elements/report/drawing_kit.h"

namespace View2D {

using math::geometry2D::Point;

namespace {

constexpr double kPitch = 300.0;
constexpr double kSquare = 250.0;
constexpr int kLeastPerRow = 15;

}  // namespace

BeamsCountView::BeamsCountView(double w, int n, const Lettering& l) : width(w), count(n), lettering(l)
{
    updateGeometry();
}

double BeamsCountView::pitch() const { return lettering.scaled(kPitch); }

int BeamsCountView::perRow() const
{
    const double fit = std::trunc(width / pitch());
    // A width of no use (negative, not a number, beyond an int) gives the least row.
    if (!(fit > kLeastPerRow))
        return kLeastPerRow;
    // An infinite or huge width stops at the cap, since casting a double beyond int's range is
    // undefined.
    return fit < 1e9 ? static_cast<int>(fit) : 1000000000;
}

void BeamsCountView::updateGeometry()
{
    const int n = perRow();
    // Rounds up: 45 pieces at 20 per row take (45 + 19) / 20 = 3 rows. The sum is long long
    // because n can reach 1000000000.
    const long long rows = count > 0 ? (static_cast<long long>(count) + n - 1) / n : 0;
    extent_ = math::Extent(0.0, 0.0, width, -pitch() * static_cast<double>(rows), 0.0, 0.0);
}

void BeamsCountView::getPrimitives(PrimitiveList& out) const
{
    const int n = perRow();
    const double side = lettering.scaled(kSquare);
    for (int i = 0; i < count; ++i) {
        const double x = pitch() * (i % n);
        // Integer division gives the row: with n = 20, i = 20 starts the second one, a pitch down.
        const double y = -pitch() * (i / n);
        out.push_back(drawing_kit::polyline({Point(x, y), Point(x + side, y), Point(x + side, y - side),
                                             Point(x, y - side), Point(x, y)},
                                            2.0));
    }
}

}  // namespace View2D
