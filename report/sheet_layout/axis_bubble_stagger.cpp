#include "report/sheet_layout/axis_bubble_stagger.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "view2d/framework/arc_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"

namespace logic_model {
namespace report {
namespace {

using math::geometry2D::Point;
using math::geometry2D::Vector;

// Two bubbles keep this far (0.5 mm) apart, so that their circles read as two.
constexpr double kBubbleGap = 50.0;
// Bubbles stand in one row when their steps out along parallel axes differ
// by less than this (0.1 mm), and their axes run parallel within this sine.
constexpr double kSameRow = 10.0;
constexpr double kParallel = 0.01;
// A bubble measured to reach the area's edge stands within it.
constexpr double kAtTheEdge = 0.5;

struct Marker {
    View2D::Arc2D* bubble = nullptr;
    View2D::Line2D* leader = nullptr;
    View2D::Label2D* name = nullptr;
    Point centre;
    Vector out;  // from the axis to the bubble, unit
    double radius = 0.0;
    double step = 0.0;    // how far out along its axis
    double across = 0.0;  // where across the axes
    double moved = 0.0;   // how far out of its place it stands
    int row = 0;
};

void collect(View2D::PrimitiveList& list, std::vector<Marker>& out)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!*it || (*it)->getTypeId() != View2D::kArc2D)
            continue;
        auto leader = std::next(it);
        if (leader == list.end() || !*leader || (*leader)->getTypeId() != View2D::kLine2D)
            continue;
        auto name = std::next(leader);
        if (name == list.end() || !*name || (*name)->getTypeId() != View2D::kLabel2D)
            continue;
        Marker m;
        m.bubble = static_cast<View2D::Arc2D*>(it->get());
        m.leader = static_cast<View2D::Line2D*>(leader->get());
        m.name = static_cast<View2D::Label2D*>(name->get());
        m.centre = m.bubble->getCenter();
        const Vector run = m.leader->getStart() - m.leader->getEnd();
        const double length = run.length();
        if (length <= 0.0 || m.bubble->getPoints().empty())
            continue;
        m.out = run * (1.0 / length);
        m.radius = (m.bubble->getPoints().front() - m.centre).length();
        m.step = m.centre.x * m.out.x + m.centre.y * m.out.y;
        m.across = m.centre.y * m.out.x - m.centre.x * m.out.y;
        out.push_back(m);
    }
}

bool sameRow(const Marker& a, const Marker& b)
{
    return std::fabs(a.out.x * b.out.y - a.out.y * b.out.x) < kParallel && a.out.dot(b.out) > 0.0 &&
           std::fabs(a.step - b.step) < kSameRow;
}

bool within(const math::AlignRect& area, const Point& c, double r)
{
    return c.x - r >= area.left - kAtTheEdge && c.x + r <= area.right + kAtTheEdge &&
           c.y - r >= area.bottom - kAtTheEdge && c.y + r <= area.top + kAtTheEdge;
}

// Sets the bubble `by` out of its place along its axis.
void moveOut(Marker& m, double by)
{
    const Vector shift = m.out * by;
    m.bubble->setCenter(m.centre + shift);
    m.name->setPosition(m.name->getPosition() + m.out * (by - m.moved));
    m.moved = by;
    // The leader reaches on from the axis to the moved bubble's edge.
    m.leader->setPoints(m.centre + shift - m.out * m.radius, m.leader->getEnd());
}

Point centreOf(const Marker& m) { return m.centre + m.out * m.moved; }

bool clearOf(const Marker& m, const Point& centre, const Marker& other)
{
    return (centre - centreOf(other)).length() >= m.radius + other.radius + kBubbleGap;
}

// Moves the bubble out along its axis by the least step that clears it of
// every other bubble, within the area; false when none does. Each other
// bubble bars it from two bubbles' widths of its way at most.
bool moveClear(Marker& m, const std::vector<Marker>& all, const math::AlignRect& area)
{
    const double step = (2.0 * m.radius + kBubbleGap) / 4.0;
    const std::size_t steps = 8 * (all.size() + 1);
    for (std::size_t k = 1; k <= steps; ++k) {
        const double by = m.moved + k * step;
        const Point centre = m.centre + m.out * by;
        if (!within(area, centre, m.radius))
            return false;
        const bool clear = std::all_of(all.begin(), all.end(),
                                       [&](const Marker& other) { return &other == &m || clearOf(m, centre, other); });
        if (clear) {
            moveOut(m, by);
            return true;
        }
    }
    return false;
}

// Bubbles of axes of different directions ending near one spot (slanted
// axes meeting a straight one's end) print over each other whatever the rows:
// one of each such pair steps out along its own axis until it clears them.
void clearCrossingBubbles(std::vector<Marker>& all, const math::AlignRect& area)
{
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (!clearOf(all[i], centreOf(all[i]), all[j]) && !moveClear(all[i], all, area))
                moveClear(all[j], all, area);
}

}  // namespace

void staggerCloseBubbles(const std::vector<View2D::PrimitiveList*>& markers)
{
    const double far = std::numeric_limits<double>::infinity();
    staggerCloseBubbles(markers, math::AlignRect(-far, -far, far, far));
}

void staggerCloseBubbles(const std::vector<View2D::PrimitiveList*>& markers, const math::AlignRect& area)
{
    std::vector<Marker> all;
    for (View2D::PrimitiveList* list : markers)
        if (list)
            collect(*list, all);
    std::vector<bool> done(all.size(), false);
    for (std::size_t first = 0; first < all.size(); ++first) {
        if (done[first])
            continue;
        std::vector<Marker*> row;
        for (std::size_t k = first; k < all.size(); ++k)
            if (!done[k] && sameRow(all[first], all[k])) {
                done[k] = true;
                row.push_back(&all[k]);
            }
        std::sort(row.begin(), row.end(), [](const Marker* a, const Marker* b) { return a->across < b->across; });
        // Each bubble takes the nearest row out where it clears the last
        // bubble set in that row, as many rows out as the group needs; past
        // the area's edge it stays in its place.
        std::vector<const Marker*> last;
        for (Marker* m : row) {
            for (std::size_t r = 0;; ++r) {
                if (r == last.size())
                    last.push_back(nullptr);
                const Marker* before = last[r];
                const bool clears =
                    !before || m->across - before->across >= m->radius + before->radius + kBubbleGap;
                const double by = static_cast<double>(r) * (2.0 * m->radius + kBubbleGap);
                if (r > 0 && !within(area, m->centre + m->out * by, m->radius))
                    break;
                if (!clears)
                    continue;
                if (r > 0)
                    moveOut(*m, by);
                m->row = static_cast<int>(r);
                last[r] = m;
                break;
            }
        }
    }
    clearCrossingBubbles(all, area);
}

}  // namespace report
}  // namespace logic_model
