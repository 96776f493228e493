/*
 * Builds the geometry of test houses from either a block with wings or a bare outline. Wings are
 * placed through one walking frame per block side, so walls, wing rectangles and outlines agree on
 * where a wing stands. Wall indices tie the results together: the order in which walls are
 * appended is what the index helpers compute and what each opening stores. Truss rows and polygon
 * corners come from small helpers that take plain numbers, and the last function joins walls,
 * door, roof and floor plan into one description.
 */
#include "model/testing/house_family_plans.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/numeric.h"

namespace model_testing {
namespace {

using Vector2 = math::geometry2D::Vector;

// A block side as a walking frame: a point is reached by going some way along the side from its
// start, then outward from the block.
struct SideLine {
    PlanPoint start;
    Vector2 along;    // unit, counter-clockwise
    Vector2 outward;  // unit
};

// Each side starts where the previous one ends, so north runs from (x1, y1) towards smaller x. A
// wing's offset on north is therefore measured from the east corner.
SideLine sideLine(const PlanRect& b, BlockSide side)
{
    switch (side) {
    case BlockSide::kSouth: return {PlanPoint(b.x0, b.y0), Vector2(1, 0), Vector2(0, -1)};
    case BlockSide::kEast: return {PlanPoint(b.x1, b.y0), Vector2(0, 1), Vector2(1, 0)};
    case BlockSide::kNorth: return {PlanPoint(b.x1, b.y1), Vector2(-1, 0), Vector2(0, 1)};
    case BlockSide::kWest: return {PlanPoint(b.x0, b.y1), Vector2(0, -1), Vector2(-1, 0)};
    }
    return {};
}

// The cross product near zero means no turn at b; the positive dot product also demands that the
// path goes on forwards, so a spike that doubles back is not taken as straight.
bool inLine(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c)
{
    const Vector2 u = b - a, v = c - b;
    return std::fabs(u.x * v.y - u.y * v.x) < 1.0 && u.x * v.x + u.y * v.y > 0.0;
}

}  // namespace

std::vector<FamilyWall> wallsOf(const WingedPlan& plan)
{
    const PlanRect& b = plan.block;
    const int c = plan.lastCourse;
    // The order must match BlockSide, since blockWall casts the enum straight to an index.
    std::vector<FamilyWall> walls{{PlanPoint(b.x0, b.y0), PlanPoint(b.x1, b.y0), c},
                                  {PlanPoint(b.x1, b.y0), PlanPoint(b.x1, b.y1), c},
                                  {PlanPoint(b.x1, b.y1), PlanPoint(b.x0, b.y1), c},
                                  {PlanPoint(b.x0, b.y1), PlanPoint(b.x0, b.y0), c}};
    for (const FamilyWing& w : plan.wings) {
        const SideLine s = sideLine(b, w.side);
        const PlanPoint p0 = s.start + s.along * w.offset;
        const PlanPoint p1 = s.start + s.along * (w.offset + w.width);
        const PlanPoint q0 = p0 + s.outward * w.depth;
        const PlanPoint q1 = p1 + s.outward * w.depth;
        // Out from the block, along the outer wall, then back. The block's own wall stays whole
        // behind the wing, so the wing's side walls end on it.
        walls.push_back({p0, q0, w.lastCourse});
        walls.push_back({q0, q1, w.lastCourse});
        walls.push_back({q1, p1, w.lastCourse});
    }
    return walls;
}

std::size_t blockWall(BlockSide side) { return static_cast<std::size_t>(side); }

// Skips the four block walls, three walls for each earlier wing, and this wing's first side wall:
// wing 0 gives 5, wing 1 gives 8.
std::size_t wingOuterWall(std::size_t wing) { return 4 + 3 * wing + 1; }

PlanRect wingRect(const WingedPlan& plan, const FamilyWing& w)
{
    const SideLine s = sideLine(plan.block, w.side);
    const PlanPoint p0 = s.start + s.along * w.offset;
    const PlanPoint q1 = s.start + s.along * (w.offset + w.width) + s.outward * w.depth;
    // The two opposite corners come in either order depending on the side, hence the min and max.
    // On a 12000 x 6000 block, a north wing with offset 3500, width 5000 and depth 5000 has
    // corners (8500, 6000) and (3500, 11000).
    return {std::min(p0.x, q1.x), std::min(p0.y, q1.y), std::max(p0.x, q1.x), std::max(p0.y, q1.y)};
}

bool wingRunsAlongX(const FamilyWing& wing) { return wing.side == BlockSide::kEast || wing.side == BlockSide::kWest; }

std::vector<PlanPoint> outlineOf(const WingedPlan& plan)
{
    std::vector<PlanPoint> points;
    for (BlockSide side : {BlockSide::kSouth, BlockSide::kEast, BlockSide::kNorth, BlockSide::kWest}) {
        const SideLine s = sideLine(plan.block, side);
        points.push_back(s.start);
        std::vector<FamilyWing> wings;
        for (const FamilyWing& w : plan.wings)
            if (w.side == side)
                wings.push_back(w);
        // Points are appended in walking order, so wings listed in another order would make the
        // outline run back over itself.
        std::sort(wings.begin(), wings.end(), [](const FamilyWing& a, const FamilyWing& b) { return a.offset < b.offset; });
        for (const FamilyWing& w : wings) {
            const PlanPoint p0 = s.start + s.along * w.offset;
            const PlanPoint p1 = s.start + s.along * (w.offset + w.width);
            points.insert(points.end(), {p0, p0 + s.outward * w.depth, p1 + s.outward * w.depth, p1});
        }
    }
    // Wings flush with a corner leave repeated points and points in line.
    std::vector<PlanPoint> clean;
    for (const PlanPoint& p : points)
        if (clean.empty() || (p - clean.back()).length() > 1.0)
            clean.push_back(p);
    // The outline is closed, so its last point may repeat the first, as when a west wing ends at
    // the south-west corner.
    while (clean.size() > 1 && (clean.front() - clean.back()).length() <= 1.0)
        clean.pop_back();
    // Erasing a point gives its neighbours new neighbours and shifts the indices, so each removal
    // starts a fresh pass. A triangle is left as it is.
    for (bool removed = true; removed && clean.size() > 3;) {
        removed = false;
        const std::size_t n = clean.size();
        for (std::size_t i = 0; i < n; ++i)
            if (inLine(clean[(i + n - 1) % n], clean[i], clean[(i + 1) % n])) {
                clean.erase(clean.begin() + static_cast<long>(i));
                removed = true;
                break;
            }
    }
    return clean;
}

std::vector<PlanPoint> outlineOf(const PlanRect& r)
{
    return {PlanPoint(r.x0, r.y0), PlanPoint(r.x1, r.y0), PlanPoint(r.x1, r.y1), PlanPoint(r.x0, r.y1)};
}

std::vector<FamilyOpening> openingsAlong(const std::vector<FamilyWall>& walls, std::size_t wall, int count,
                                         const FamilyOpening& size, double clearance)
{
    const FamilyWall& w = walls.at(wall);
    const double length = (w.to - w.from).length();
    const Vector2 u = (w.to - w.from).getNormalized();
    // Distances along the wall that openings must keep clear of, starting with its own two ends.
    std::vector<double> joints{0.0, length};
    for (std::size_t i = 0; i < walls.size(); ++i)
        for (const PlanPoint& end : {walls[i].from, walls[i].to}) {
            const Vector2 d = end - w.from;
            const double along = d.x * u.x + d.y * u.y;
            // As u is a unit vector, the cross product is the distance of the end from this wall's
            // line. Only walls that end on the line count; one passing through without an end
            // there adds no joint.
            if (i != wall && std::fabs(d.x * u.y - d.y * u.x) < 1.0 && along > 1.0 && along < length - 1.0)
                joints.push_back(along);
        }
    std::vector<FamilyOpening> openings;
    const double bay = length / count;
    for (int k = 0; k < count; ++k) {
        // On a 12000 wall, four openings 1200 wide get bays of 3000 and near edges at 900, 3900,
        // 6900 and 9900. With a clearance of 700 and a joint at 6000 all four stay, the second
        // reaching 5800 with its clearance.
        const double nearEdge = bay * (k + 0.5) - size.width / 2;
        const bool clear = std::all_of(joints.begin(), joints.end(), [&](double j) {
            return j < nearEdge - clearance || j > nearEdge + size.width + clearance;
        });
        if (!clear)
            continue;
        // The wall and offset in the given size are overwritten; its other fields carry over to
        // each opening.
        FamilyOpening o = size;
        o.wall = wall;
        o.offset = nearEdge;
        openings.push_back(o);
    }
    return openings;
}

FamilyTrussRow rowOver(const PlanRect& region, double step, int count)
{
    return rowOver(region, step, count, region.width() >= region.depth());
}

FamilyTrussRow rowOver(const PlanRect& region, double step, int count, bool alongX)
{
    FamilyTrussRow row;
    row.region = region;
    row.alongX = alongX;
    row.count = count;
    row.step = step;
    return row;
}

// The count is one more than the whole steps between the margins: length 12000, step 1000 and
// margin 1000 give 11. A length too short for the margins still gives one truss.
int trussesFitting(double length, double step, double margin)
{
    return std::max(1, static_cast<int>(std::floor((length - 2 * margin) / step)) + 1);
}

std::vector<PlanPoint> regularPolygon(const PlanPoint& centre, double radius, int sides, double start)
{
    std::vector<PlanPoint> corners;
    for (int k = 0; k < sides; ++k) {
        const double a = math::degToRad(start + 360.0 * k / sides);
        // Rounding moves corners slightly off the circle, so sides may differ a little in length.
        // For centre (4000, 3464), radius 4000, six sides and start 0, the second corner is (6000,
        // 6928).
        corners.emplace_back(std::round(centre.x + radius * std::cos(a)), std::round(centre.y + radius * std::sin(a)));
    }
    return corners;
}

// The roof is taken by value because its outline and course are replaced here, while settings such
// as slope are kept. The door's wall index counts the outline's sides, side i running from point i
// to the next and the last one closing on point 0.
HouseDescription houseOnOutline(const std::string& name, const std::vector<PlanPoint>& outline, int lastCourse,
                                const FamilyOpening& door, FamilyRoof roof)
{
    HouseDescription d;
    d.name = name;
    for (std::size_t i = 0; i < outline.size(); ++i)
        d.walls.push_back({outline[i], outline[(i + 1) % outline.size()], lastCourse});
    d.openings.push_back(door);
    roof.outline = outline;
    roof.onCourse = lastCourse;
    d.roofs.push_back(roof);
    d.floorPlans = {{0, lastCourse}};
    return d;
}

}  // namespace model_testing
