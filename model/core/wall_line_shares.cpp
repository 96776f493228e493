/*
 * Finds the walls that lie along a drawn plan line and divides the line's length among them. The
 * line becomes a start, a unit direction and a length, and each collinear wall becomes an interval
 * measured from that start. The sorted intervals set the cuts, and alongWall turns each stretch
 * back into positions measured from the wall's own start.
 */
#include "model/core/wall_line_shares.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/point2d.h"
#include "model/core/plan_point.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

using Point2 = math::geometry2D::Point;
using Vector2 = math::geometry2D::Vector;

// Plan distance within which a point lies on a line, and lengths count as none.
constexpr double kOnLine = 0.00001;

double cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// The drawn line: its start, unit direction and length in the plan.
struct DrawnLine {
    Point2 start;
    Vector2 along;
    double length = 0.0;
};

bool makeLine(const math::geometry3D::Point& a, const math::geometry3D::Point& b, DrawnLine& line)
{
    line.start = toPlanPoint(a);
    const Vector2 v = toPlanPoint(b) - line.start;
    line.length = std::hypot(v.x, v.y);
    // Written as a negation so that a NaN length fails too; a purely vertical line has no plan
    // length and stops here.
    if (!(line.length > kOnLine))
        return false;
    line.along = Vector2(v.x / line.length, v.y / line.length);
    return true;
}

// A wall on the line and where it lies along it, from the line's start.
struct WallOnLine {
    Wall* wall = nullptr;
    double from = 0.0;
    double to = 0.0;
};

bool placeOnLine(Wall* wall, const DrawnLine& line, WallOnLine& placed)
{
    const Point2 s = toPlanPoint(wall->getStartPoint());
    const Point2 e = toPlanPoint(wall->getEndPoint());
    // along has unit length, so the cross product is the distance from the line; both ends must
    // pass.
    if (std::fabs(cross(line.along, s - line.start)) > kOnLine || std::fabs(cross(line.along, e - line.start)) > kOnLine)
        return false;
    const double ts = line.along.dot(s - line.start);
    const double te = line.along.dot(e - line.start);
    // A wall may run against the line, hence min and max: ends at 3000 and 1000 become from 1000,
    // to 3000.
    placed = WallOnLine{wall, std::min(ts, te), std::max(ts, te)};
    // Touching end to end is enough: on a line of 6000, a wall from 6000 to 8000 stays, one from
    // 6001 does not.
    return placed.to - placed.from > kOnLine && placed.to > -kOnLine && placed.from < line.length + kOnLine;
}

std::vector<WallOnLine> placeAll(const std::vector<Wall*>& walls, const DrawnLine& line)
{
    std::vector<WallOnLine> placed;
    for (Wall* wall : walls) {
        WallOnLine w;
        if (placeOnLine(wall, line, w))
            placed.push_back(w);
    }
    return placed;
}

// A position along the drawn line as a position along the wall.
double alongWall(const Wall& wall, const DrawnLine& line, double t)
{
    const Point2 s = toPlanPoint(wall.getStartPoint());
    const Vector2 d = toPlanPoint(wall.getEndPoint()) - s;
    const double length = std::hypot(d.x, d.y);
    const Point2 p = line.start + line.along * t;
    // placeOnLine has turned away walls without length, so the divisor is not zero.
    return (p - s).dot(d) / length;
}

}  // namespace

std::vector<Wall*> wallsOnLine(const std::vector<Wall*>& walls, const math::geometry3D::Point& a,
                               const math::geometry3D::Point& b)
{
    std::vector<Wall*> found;
    DrawnLine line;
    if (!makeLine(a, b, line))
        return found;
    for (const WallOnLine& w : placeAll(walls, line))
        found.push_back(w.wall);
    return found;
}

std::vector<WallShare> shareLineAmongWalls(const std::vector<Wall*>& walls, const math::geometry3D::Point& a,
                                           const math::geometry3D::Point& b, const Profile* profile)
{
    std::vector<WallShare> shares;
    DrawnLine line;
    if (!makeLine(a, b, line))
        return shares;
    std::vector<WallOnLine> placed = placeAll(walls, line);
    const bool overlaps = std::any_of(placed.begin(), placed.end(), [&line](const WallOnLine& w) {
        return std::min(w.to, line.length) - std::max(w.from, 0.0) > kOnLine;
    });
    // The profile matters only when the walls merely touch the line's ends; with one real overlap,
    // all placed walls stay.
    if (!overlaps) {
        placed.erase(std::remove_if(placed.begin(), placed.end(),
                                    [profile](const WallOnLine& w) { return w.wall->getLinkedProfile() != profile; }),
                     placed.end());
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const WallOnLine& p, const WallOnLine& q) { return p.from < q.from; });
    const auto clamp = [&line](double t) { return std::min(std::max(t, 0.0), line.length); };
    for (std::size_t k = 0; k < placed.size(); ++k) {
        // The first share reaches back to the line's start and the last on to its end: on a line
        // of 6000, walls at 1000-2000 and 4000-5000 take 0-4000 and 4000-6000, which is -1000 to
        // 3000 and 0 to 2000 along walls running the same way.
        const double lo = k == 0 ? 0.0 : clamp(placed[k].from);
        const double hi = k + 1 == placed.size() ? line.length : clamp(placed[k + 1].from);
        // A wall starting at the line's end gets nothing when another comes before it: lo and hi
        // are both the length.
        if (!(hi - lo > kOnLine))
            continue;
        Wall& wall = *placed[k].wall;
        const double p = alongWall(wall, line, lo);
        const double q = alongWall(wall, line, hi);
        shares.push_back(WallShare{&wall, std::min(p, q), std::max(p, q)});
    }
    return shares;
}

}  // namespace logic_model
