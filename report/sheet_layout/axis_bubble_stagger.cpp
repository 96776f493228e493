#include "report/sheet_layout/axis_bubble_stagger.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "report/sheet_layout/rows_out.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"

namespace logic_model {
namespace report {
namespace {

using math::geometry2D::distanceToSegment;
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
// A leader passes another bubble at least this far (0.3 mm) off its circle.
constexpr double kLeaderGap = 30.0;
// Two bubbles stepping out together try this many steps each at most.
constexpr std::size_t kJointSteps = 16;
// A leader slanted off a nearer bubble leaves its axis by steps of this many
// degrees, up to the most.
constexpr int kSlantStep = 5;
constexpr int kSlantMost = 45;

struct Marker {
    View2D::Arc2D* bubble = nullptr;
    View2D::Line2D* leader = nullptr;
    View2D::Label2D* name = nullptr;
    Point centre;
    Point axisEnd;  // where the leader leaves the axis
    Point nameAt;   // where the name stood
    Vector out;     // from the axis to the bubble, unit
    double radius = 0.0;
    double step = 0.0;    // how far out along its axis
    double across = 0.0;  // where across the axes
    Point at;             // where it stands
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
        m.at = m.centre;
        const Vector run = m.leader->getStart() - m.leader->getEnd();
        const double length = run.length();
        if (length <= 0.0 || m.bubble->getPoints().empty())
            continue;
        m.out = run * (1.0 / length);
        m.axisEnd = m.leader->getEnd();
        m.nameAt = m.name->getPosition();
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

// Sets the bubble at the centre, its leader drawn from the axis's end
// straight to its edge.
void placeAt(Marker& m, const Point& centre)
{
    m.bubble->setCenter(centre);
    // From where it stood: a name stands at whole units, and each move from
    // the last would round it off once more.
    m.name->setPosition(m.nameAt + (centre - m.centre));
    m.at = centre;
    const Vector fromAxis = centre - m.axisEnd;
    const double length = fromAxis.length();
    const Vector towards = length > 0.0 ? fromAxis * (1.0 / length) : m.out;
    m.leader->setPoints(centre - towards * m.radius, m.axisEnd);
}

Point alongAxis(const Marker& m, double by) { return m.centre + m.out * by; }

// Sets the bubble `by` out of its place along its axis.
void moveOut(Marker& m, double by) { placeAt(m, alongAxis(m, by)); }

// How far out of its place along its axis the bubble stands.
double movedOf(const Marker& m) { return (m.at - m.centre).dot(m.out); }

bool clearOf(const Marker& m, const Point& centre, const Marker& other)
{
    return (centre - other.at).length() >= m.radius + other.radius + kBubbleGap;
}

// The leader of the bubble standing at the centre runs from the axis's end
// to the bubble's edge; it must not run through the other bubble.
bool leaderPasses(const Marker& m, const Point& centre, const Point& otherCentre, double otherRadius)
{
    Vector towards = centre - m.axisEnd;
    const double length = towards.length();
    if (length <= m.radius)
        return true;  // no leader left to draw
    towards = towards * (1.0 / length);
    return distanceToSegment(otherCentre, m.axisEnd, centre - towards * m.radius) >= otherRadius + kLeaderGap;
}

// The leader as it is drawn for the bubble standing at the centre: from
// the axis's end to the bubble's edge.
void leaderAt(const Marker& m, const Point& centre, Point& from, Point& to)
{
    const Vector fromAxis = centre - m.axisEnd;
    const double length = fromAxis.length();
    from = m.axisEnd;
    to = length > m.radius ? centre - fromAxis * (m.radius / length) : m.axisEnd;
}

// Whether the two leaders, their bubbles standing at the centres, cross or
// pass within a leader's gap of each other; where they cross, at `x`.
bool leadersMeet(const Marker& a, const Point& aCentre, const Marker& b, const Point& bCentre, Point& x)
{
    Point a0, a1, b0, b1;
    leaderAt(a, aCentre, a0, a1);
    leaderAt(b, bCentre, b0, b1);
    if ((a1 - a0).length() <= 0.0 || (b1 - b0).length() <= 0.0)
        return false;
    double ta = 0.0, tb = 0.0;
    if (math::geometry2D::intersectSegments(a0, a1, b0, b1, &ta, &tb, &x) == 1)
        return true;
    const double nearest = std::min({distanceToSegment(a0, b0, b1), distanceToSegment(a1, b0, b1),
                                     distanceToSegment(b0, a0, a1), distanceToSegment(b1, a0, a1)});
    if (nearest >= kLeaderGap)
        return false;
    // Ends touching the other leader: the crossing is where the lines meet.
    return math::geometry2D::intersectLines(a0, a1, b0, b1, &ta, &tb, nullptr, &x) >= 0;
}

// How clear two bubbles stand: their circles apart; their leaders also past
// the other bubble; and not across each other either.
enum class Clear { kCircles, kPastBubbles, kUncrossed };

// Neither bubble over the other, neither leader through the other bubble
// (and, kUncrossed, nor across the other leader).
bool standApart(const Marker& a, const Point& aCentre, const Marker& b, const Point& bCentre,
                Clear how = Clear::kPastBubbles)
{
    Point x;
    return (aCentre - bCentre).length() >= a.radius + b.radius + kBubbleGap &&
           (how == Clear::kCircles ||
            (leaderPasses(a, aCentre, bCentre, b.radius) && leaderPasses(b, bCentre, aCentre, a.radius))) &&
           (how != Clear::kUncrossed || !leadersMeet(a, aCentre, b, bCentre, x));
}

// The bubble `m` standing at the centre keeps apart from every bubble but
// itself and `beside`, as they stand.
bool apartFromTheRest(const Marker& m, const Point& centre, const std::vector<Marker>& all,
                      const Marker* beside = nullptr, Clear how = Clear::kPastBubbles)
{
    return std::all_of(all.begin(), all.end(), [&](const Marker& other) {
        return &other == &m || &other == beside || standApart(m, centre, other, other.at, how);
    });
}

double stepOf(const Marker& m) { return (2.0 * m.radius + kBubbleGap) / 4.0; }

// Moves the bubble out along its axis by the least step that clears it of
// every other bubble (and, as `how` asks, keeps the leaders out of the
// bubbles), within the area; false when none does. Each other bubble bars
// it from two bubbles' widths of its way at most.
bool moveClear(Marker& m, const std::vector<Marker>& all, const math::AlignRect& area, Clear how)
{
    const std::size_t steps = 8 * (all.size() + 1);
    for (std::size_t k = 1; k <= steps; ++k) {
        const double by = movedOf(m) + k * stepOf(m);
        const Point centre = m.centre + m.out * by;
        if (!within(area, centre, m.radius))
            return false;
        const bool clear = apartFromTheRest(m, centre, all, nullptr, how);
        if (clear) {
            moveOut(m, by);
            return true;
        }
    }
    return false;
}

// Two bubbles whose axes cross by their ends (the one's leader would run
// through the other wherever either stood alone) step out together, the
// least steps in all first: past the crossing both leaders run clear.
bool moveBothClear(Marker& a, Marker& b, const std::vector<Marker>& all, const math::AlignRect& area, Clear how)
{
    for (std::size_t total = 1; total <= 2 * kJointSteps; ++total)
        for (std::size_t k = 0; k <= total; ++k) {
            const std::size_t l = total - k;
            if (k > kJointSteps || l > kJointSteps)
                continue;
            const double aBy = movedOf(a) + k * stepOf(a), bBy = movedOf(b) + l * stepOf(b);
            const Point aCentre = alongAxis(a, aBy), bCentre = alongAxis(b, bBy);
            if (!within(area, aCentre, a.radius) || !within(area, bCentre, b.radius))
                continue;
            if (standApart(a, aCentre, b, bCentre, how) && apartFromTheRest(a, aCentre, all, &b, how) &&
                apartFromTheRest(b, bCentre, all, &a, how)) {
                moveOut(a, aBy);
                moveOut(b, bBy);
                return true;
            }
        }
    return false;
}

// A bubble a row out whose leader, drawn on along its axis, would run
// through a nearer bubble (axes closer than a bubble's width and a half)
// stands aside at its row: its leader leaves the axis's end slanted away
// from that bubble, as little as clears every bubble.
void slantPastNearerBubbles(std::vector<Marker>& all, const math::AlignRect& area)
{
    for (Marker& m : all) {
        if (movedOf(m) <= 0.0)
            continue;
        const auto crossed = std::find_if(all.begin(), all.end(), [&](const Marker& other) {
            return &other != &m && !leaderPasses(m, m.at, other.at, other.radius);
        });
        if (crossed == all.end())
            continue;
        Vector side(-m.out.y, m.out.x);
        if ((crossed->at - m.axisEnd).dot(side) > 0.0)
            side = side * -1.0;
        const double along = (m.at - m.axisEnd).dot(m.out);
        for (int degrees = kSlantStep; degrees <= kSlantMost; degrees += kSlantStep) {
            const Point centre = m.axisEnd + m.out * along + side * (along * std::tan(math::degToRad(degrees)));
            if (!within(area, centre, m.radius))
                break;
            if (apartFromTheRest(m, centre, all)) {
                placeAt(m, centre);
                break;
            }
        }
    }
}

// Bubbles of axes of different directions ending near one spot (slanted
// axes meeting a straight one's end) print over each other whatever the
// rows, or one's leader, drawn on, runs through the other: one of each such
// pair steps out along its own axis until both stand clear, their leaders
// not across each other, else both step out together; where none keeps the
// leaders from crossing, the same with the leaders past the bubbles only.
// Where no place within the area keeps the leaders clear, the circles at
// least are set apart.
void clearCrossingBubbles(std::vector<Marker>& all, const math::AlignRect& area)
{
    const auto moved = [&](Marker& a, Marker& b, Clear how) {
        return moveClear(a, all, area, how) || moveClear(b, all, area, how) || moveBothClear(a, b, all, area, how);
    };
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            Marker& a = all[i];
            Marker& b = all[j];
            // A row's leaders run past its nearer bubbles as the rows set them.
            const bool row = sameRow(a, b);
            if (standApart(a, a.at, b, b.at, row ? Clear::kPastBubbles : Clear::kUncrossed))
                continue;
            if (!row && (moved(a, b, Clear::kUncrossed) || standApart(a, a.at, b, b.at, Clear::kPastBubbles) ||
                         moved(a, b, Clear::kPastBubbles)))
                continue;
            if (!clearOf(a, a.at, b) && !moveClear(a, all, area, Clear::kCircles))
                moveClear(b, all, area, Clear::kCircles);
        }
}

// Whether the bubble's leader, standing at the centre, keeps clear of every
// other leader as they stand.
bool leaderClearOfTheRest(const Marker& m, const Point& centre, const std::vector<Marker>& all)
{
    Point x;
    return std::none_of(all.begin(), all.end(),
                        [&](const Marker& other) { return &other != &m && leadersMeet(m, centre, other, other.at, x); });
}

// The least a leader shortened past a crossing keeps: a bubble's radius,
// so that it reads as a leader and points the way of its axis.
double leastLeader(const Marker& m) { return m.radius; }

// The leader of `m` starting past the crossing `x` with the leader of
// `other`, far enough along it to stand a bubble's radius off the other's
// line; its bubble stepped out along its axis where the leader left would
// be shorter than the least. False where it cannot stand so within the area,
// clear of the other bubbles and leaders.
bool startPastCrossing(Marker& m, const Marker& other, const Point& x, const std::vector<Marker>& all,
                       const math::AlignRect& area)
{
    // Only a leader running along its own axis: one slanted off a nearer
    // bubble starts at the axis's end.
    Point from, to;
    leaderAt(m, m.at, from, to);
    const Vector run = to - from;
    const double length = run.length();
    if (length <= 0.0 || std::fabs(run.x * m.out.y - run.y * m.out.x) > kParallel * length || run.dot(m.out) <= 0.0)
        return false;
    Point of, ot;
    leaderAt(other, other.at, of, ot);
    const Vector otherRun = ot - of;
    const double otherLength = otherRun.length();
    const double sine =
        otherLength > 0.0 ? std::fabs(m.out.x * otherRun.y - m.out.y * otherRun.x) / otherLength : 0.0;
    if (sine < kParallel)
        return false;
    // A bubble's radius off the other leader: a gap that reads as one, not
    // as a leader joining the other.
    const Point start = x + m.out * (m.radius / sine);
    const Point savedEnd = m.axisEnd;
    m.axisEnd = start;
    const double edge = (m.at - start).dot(m.out) - m.radius;
    const double need = std::max(0.0, leastLeader(m) - edge);
    const std::size_t steps = 8 * (all.size() + 1);
    for (std::size_t k = 0; k <= steps; ++k) {
        const double by = movedOf(m) + need + static_cast<double>(k) * stepOf(m);
        const Point centre = alongAxis(m, by);
        if (!within(area, centre, m.radius))
            break;
        if (apartFromTheRest(m, centre, all) && leaderClearOfTheRest(m, centre, all)) {
            moveOut(m, by);
            return true;
        }
    }
    m.axisEnd = savedEnd;
    return false;
}

// Two leaders that cross (axes crossing by their bubbles, where neither
// bubble can stand before the crossing) leave a reader two ways to go: the
// one of them whose leader runs on longer past the crossing starts there
// instead, on its own axis's line, a gap past the other leader, its bubble
// stepped out where that leaves it too short; else the other one does.
void untangleCrossingLeaders(std::vector<Marker>& all, const math::AlignRect& area)
{
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < all.size(); ++j) {
            if (i == j)
                continue;
            Marker& a = all[i];
            Marker& b = all[j];
            Point x;
            if (!leadersMeet(a, a.at, b, b.at, x))
                continue;
            const double aPast = (a.at - x).length() - a.radius, bPast = (b.at - x).length() - b.radius;
            Marker& first = aPast >= bPast ? a : b;
            Marker& second = aPast >= bPast ? b : a;
            if (!startPastCrossing(first, second, x, all, area))
                startPastCrossing(second, first, x, all, area);
        }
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
        RowsOut rows(kBubbleGap);
        for (Marker* m : row) {
            for (std::size_t r = 0;; ++r) {
                const double by = static_cast<double>(r) * (2.0 * m->radius + kBubbleGap);
                if (r > 0 && !within(area, m->centre + m->out * by, m->radius))
                    break;
                if (!rows.clears(r, m->across, m->radius))
                    continue;
                if (r > 0)
                    moveOut(*m, by);
                rows.take(r, m->across, m->radius);
                break;
            }
        }
    }
    slantPastNearerBubbles(all, area);
    clearCrossingBubbles(all, area);
    untangleCrossingLeaders(all, area);
}

}  // namespace report
}  // namespace logic_model
