#include "view2d/elements/report/circled_marks.h"

#include <algorithm>
#include <cmath>

#include "view2d/elements/report/drawing_kit.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/page_fonts.h"

namespace View2D {
namespace circled_marks {

using math::geometry2D::Point;

namespace {

// The hexagon has a corner at 0 degrees: flat top and bottom at sin 60.
const double kSin60 = std::sqrt(3.0) / 2.0;

}  // namespace

double leastRadius(const Lettering& lettering) { return lettering.scaled(130.0); }

double radiusFor(const std::string& text, const Lettering& lettering)
{
    const double size = lettering.fontSize();
    // A centred text's letters stand from 0.4 of the size below its anchor
    // (the baseline) to 0.32 above (the capitals' tops); a slanted side of
    // the hexagon passes a corner of them at |x| + |y| / tan 60.
    const double halfWidth = 0.5 * size * Text::PageFonts::standard().advance(text);
    const double needed = halfWidth + 0.4 * size / std::sqrt(3.0) + 0.05 * size;
    return std::max(leastRadius(lettering), std::ceil(needed));
}

double halfHeight(double radius) { return radius * kSin60; }

void append(PrimitiveList& out, const std::string& text, const Point& at, const Lettering& lettering)
{
    auto mark = drawing_kit::label(text, at, 1, 1, 0.0, lettering.textHeight());
    out.push_back(mark);
    out.push_back(drawing_kit::arc(mark->getPosition(), radiusFor(text, lettering), 0.0, 360.0, 60.0));
}

double layOut(PrimitiveList& out, std::vector<Mark> marks, double baseY, double gap, const Lettering& lettering)
{
    if (marks.empty())
        return baseY - halfHeight(leastRadius(lettering));
    std::stable_sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.x < b.x; });
    double largest = leastRadius(lettering);
    for (const Mark& m : marks)
        largest = std::max(largest, radiusFor(m.text, lettering));
    const double pitch = 2.0 * halfHeight(largest) + gap;
    struct Placed {
        const Mark* mark;
        double x, r;
    };
    std::vector<std::vector<Placed>> rows;
    for (const Mark& m : marks) {
        const double r = radiusFor(m.text, lettering);
        for (std::size_t row = 0;; ++row) {
            if (row == rows.size())
                rows.emplace_back();
            std::vector<Placed>& placed = rows[row];
            if (placed.empty() || placed.back().x + placed.back().r + gap + r <= m.x) {
                placed.push_back({&m, m.x, r});
                break;
            }
            // The two share the room they lack: the one on the left gives way
            // as far as its own range and its left neighbour let it.
            Placed& left = placed.back();
            const double lacking = left.x + left.r + gap + r - m.x;
            double leftmost = std::min(left.mark->lo, left.x);
            if (placed.size() > 1) {
                const Placed& before = placed[placed.size() - 2];
                leftmost = std::max(leftmost, before.x + before.r + gap + left.r);
            }
            const double slack = std::max(0.0, left.x - leftmost);
            const double room = std::max(0.0, m.hi - m.x);
            const double shift = std::min(slack, std::max(lacking / 2.0, lacking - room));
            if (lacking - shift > room)
                continue;
            left.x -= shift;
            placed.push_back({&m, left.x + left.r + gap + r, r});
            break;
        }
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (const Placed& p : rows[row])
            append(out, p.mark->text, Point(p.x, baseY + pitch * static_cast<double>(row)), lettering);
    return baseY + pitch * static_cast<double>(rows.size() - 1) + halfHeight(largest);
}

}  // namespace circled_marks
}  // namespace View2D
