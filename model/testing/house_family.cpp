/*
 * Turns a description of a house into a model in the singleton project, and can later apply a
 * small change to it. Building runs from the ground up: walls with their openings and bands, then
 * slabs, columns and roofs, because a roof may take its level from the walls and its trusses rest
 * on what is already there. Much of what the model does not accept is noted as text in a list
 * while the building goes on. Described walls are found again by their place in the plan, not by
 * index, since the house may hold them joined or in another order.
 */
#include "model/testing/house_family.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "model/core/plan_point.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/roof/roof_shapes.h"
#include "model/roof/truss.h"
#include "model/testing/generated_house.h"
#include "model/testing/generated_plan_elements.h"
#include "model/testing/roof_templates.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/embrasure_placement.h"
#include "model/walls/wall.h"

namespace model_testing {
namespace {

using Point3 = math::geometry3D::Point;
using Vector2 = math::geometry2D::Vector;

// Closer than this in the plan is the same place.
constexpr double kSamePlace = 1.0;
// Plan directions closer than this (the sine between them) run along each
// other: an eave drawn at an angle from corners in whole millimetres.
constexpr double kParallel = 1e-4;

Point3 model(const PlanPoint& p) { return logic_model::toModelPoint(p); }
PlanPoint plan(const Point3& p) { return logic_model::toPlanPoint(p); }

// With a unit vector first, the cross product is the distance off its line, signed by side, and
// the dot product the distance along it. The tests below are built on these two.
double cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
double dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

// Where p lies along the segment a-b, from a, when it lies on it; -1 when not.
double alongSegment(const PlanPoint& p, const PlanPoint& a, const PlanPoint& b)
{
    const Vector2 ab = b - a;
    const double length = ab.length();
    // Too short to give a direction, and this keeps the division below from meeting a zero length.
    if (length < kSamePlace)
        return -1.0;
    const Vector2 u = ab * (1.0 / length);
    const double along = dot(p - a, u);
    // On a segment from (0, 0) to (6000, 0), the point (2500, 0.5) gives 2500, while (2500, 3) is
    // too far off the line and gives -1.
    if (std::fabs(cross(u, p - a)) > kSamePlace || along < -kSamePlace || along > length + kSamePlace)
        return -1.0;
    return along;
}

// Two walls on one line sharing a stretch of it: logs in logs.
bool overlap(const logic_model::Wall& one, const logic_model::Wall& other)
{
    const PlanPoint a = plan(one.getStartPoint()), b = plan(one.getEndPoint());
    const PlanPoint c = plan(other.getStartPoint()), e = plan(other.getEndPoint());
    const double length = (b - a).length();
    if (length < kSamePlace)
        return false;
    // Both ends of the other wall must lie on this one's line; a wall that only crosses it or
    // meets it at a corner fails here.
    const Vector2 u = (b - a) * (1.0 / length);
    if (std::fabs(cross(u, c - a)) > kSamePlace || std::fabs(cross(u, e - a)) > kSamePlace)
        return false;
    const double from = dot(c - a, u), to = dot(e - a, u);
    // The shared length, whichever way the other wall runs. With this wall 6000 long, one from
    // 4000 to 9000 shares 2000; one starting at 6000 shares 0, so walls set end to end do not
    // overlap.
    return std::min(length, std::max(from, to)) - std::max(0.0, std::min(from, to)) > kSamePlace;
}

// The first wall in the house's order wins. At a corner several walls may pass through the point,
// so callers probe the middle of a wall or of an opening instead.
logic_model::Wall* wallThrough(logic_model::House& house, const PlanPoint& p)
{
    for (logic_model::Wall* wall : house.getWalls())
        if (alongSegment(p, plan(wall->getStartPoint()), plan(wall->getEndPoint())) >= 0.0)
            return wall;
    return nullptr;
}

// The contour stands in the plane x = 0, with height along y and width along z, starting from the
// corner at the origin.
logic_model::EmbrasureContour rectangle(double width, double height)
{
    logic_model::ContourPoints points{Point3(0, 0, 0), Point3(0, height, 0), Point3(0, height, width),
                                      Point3(0, 0, width)};
    logic_model::EmbrasureContour contour;
    contour.setPoints(points);
    return contour;
}

// Any kind but a door is called a window, and the offset loses its fraction; the text is for a
// reader, not for finding the opening again.
std::string openingName(const FamilyOpening& o)
{
    return std::string(o.kind == logic_model::Embrasure::kDoor ? "door" : "window") + " of wall " +
           std::to_string(o.wall) + " at " + std::to_string(static_cast<long>(o.offset));
}

// The opening cut into the house's wall that carries that stretch of the
// described wall, its offset taken from that wall's own start.
bool cutOpening(logic_model::House& house, const std::vector<FamilyWall>& walls, const FamilyOpening& o)
{
    // The index comes from the description, so a bad one is refused here before it is used.
    if (o.wall >= walls.size())
        return false;
    const FamilyWall& described = walls[o.wall];
    const Vector2 u = (described.to - described.from).getNormalized();
    const PlanPoint nearEdge = described.from + u * o.offset;
    const PlanPoint farEdge = described.from + u * (o.offset + o.width);
    // The middle of the opening is the probe, as an edge of it could lie on a corner shared with
    // another wall.
    logic_model::Wall* wall = wallThrough(house, nearEdge + u * (o.width / 2));
    if (!wall)
        return false;
    const PlanPoint start = plan(wall->getStartPoint());
    // The house's wall may run the other way. For an opening 900 wide at 1000 on a wall of 6000, a
    // wall starting at the far end sees its edges at 5000 and 4100, and the nearer one, 4100, is
    // the offset.
    const double offset = std::min((nearEdge - start).length(), (farEdge - start).length());
    return wall->addEmbrasure(logic_model::EmbrasurePlacement{offset, o.level, false}, rectangle(o.width, o.height),
                              o.kind);
}

// A new profile gets only its kind; its section stays as the default gives it. Some callers ignore
// the result and just need the library to hold such a profile before they add members.
logic_model::Profile* kindProfile(logic_model::House& house, int kind)
{
    logic_model::ProfileLibrary* library = house.getProfileLibrary();
    if (logic_model::Profile* active = library->getActiveProfile(kind))
        return active;
    logic_model::Profile profile;
    profile.setKind(kind);
    return library->addProfile(profile);
}

logic_model::House& newHouse(const FamilyProfile& p)
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    logic_model::House& house = *project.getHouse();
    logic_model::Profile profile;
    // Squared timber and round logs use different constructors, the squared one taking the row
    // height twice. An empty name falls back to a stock one.
    if (p.squared)
        profile.setSection(logic_model::BeamProfile(p.diameter, p.rowHeight, p.rowHeight, 0.0,
                                                    p.name.empty() ? "Брус" : p.name, "Б"));
    else
        profile.setSection(
            logic_model::BeamProfile(p.diameter, p.rowHeight, p.name.empty() ? "Бревно" : p.name, "Б"));
    house.getProfileLibrary()->addProfile(profile);
    return house;
}

// The bands under the walls: one along each line of walls, however many
// strokes drew its walls.
std::vector<FamilyWall> bandLines(std::vector<FamilyWall> walls)
{
    // The second stroke must start where the first ends and go on the same way; the positive dot
    // product rules out a stroke that doubles back over it.
    const auto continues = [](const FamilyWall& a, const FamilyWall& b) {
        const Vector2 u = a.to - a.from, v = b.to - b.from;
        return (a.to - b.from).length() < kSamePlace && std::fabs(cross(u.getNormalized(), v.getNormalized())) < 1e-9 &&
               dot(u, v) > 0.0;
    };
    const auto reversed = [](const FamilyWall& w) { return FamilyWall{w.to, w.from, w.lastCourse}; };
    // Joining two strokes shifts the indices behind them and can bring the longer line up to a
    // third, so the search starts over until a full pass joins nothing.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < walls.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < walls.size() && !merged; ++j)
                for (const FamilyWall& a : {walls[i], reversed(walls[i])})
                    for (const FamilyWall& b : {walls[j], reversed(walls[j])})
                        if (!merged && continues(a, b)) {
                            // A stroke 0 to 3000 and one drawn 7000 to 3000 become 0 to 7000, the
                            // second turned round first. The course is taken from the first, but
                            // the bands use only the ends.
                            walls[i] = FamilyWall{a.from, b.to, a.lastCourse};
                            walls.erase(walls.begin() + static_cast<long>(j));
                            merged = true;
                        }
    }
    return walls;
}

// The highest course of the wall with a log at that plan point; -1 for none.
int topCourseAt(const logic_model::Wall& wall, const PlanPoint& p)
{
    const PlanPoint start = plan(wall.getStartPoint());
    // A plain distance from the wall's start, so the point must lie on the wall for the answer to
    // mean anything.
    const double along = (p - start).length();
    int top = -1;
    int index = 0;
    for (const logic_model::BeamsRow& course : wall.getRows()) {
        // A log's origin z is its place along the wall. Later courses overwrite the result, so a
        // gap lower down, such as a window, does not lower the top that is found.
        for (const logic_model::Beam& log : course.getBeamsConst())
            if (log.getOrigin().z() - kSamePlace < along && along < log.getOrigin().z() + log.getLength() + kSamePlace)
                top = index;
        // Counted for courses without a log there too, so the result is a course number and not a
        // number of logs.
        ++index;
    }
    return top;
}

void buildWalls(logic_model::House& house, const HouseDescription& d, std::vector<std::string>& refused)
{
    // Each wall a stroke of its own, as the wall tool draws it: one drawn on
    // in line from another goes on from that one's logs.
    {
        // The inner scope ends the guard before the walls are read back for the checks.
        logic_model::HouseUpdateGuard guard;
        for (const FamilyWall& w : d.walls)
            house.createWall(model(w.from), model(w.to), 0, w.lastCourse);
    }
    // The numbers in an overlap message count the house's walls, which need not match the
    // description's; the messages of the next loop use the description's numbers.
    const std::vector<logic_model::Wall*> built = house.getWalls();
    for (std::size_t i = 0; i < built.size(); ++i)
        for (std::size_t j = i + 1; j < built.size(); ++j)
            if (overlap(*built[i], *built[j]))
                refused.push_back("walls " + std::to_string(i) + " and " + std::to_string(j) + " overlap");
    // A described wall passes only if some wall runs through its middle and the top log there is
    // of exactly the course asked for; a higher one is refused as well.
    for (std::size_t i = 0; i < d.walls.size(); ++i) {
        const FamilyWall& w = d.walls[i];
        const PlanPoint middle = w.from + (w.to - w.from) * 0.5;
        const logic_model::Wall* wall = wallThrough(house, middle);
        if (!wall || topCourseAt(*wall, middle) != w.lastCourse)
            refused.push_back("wall " + std::to_string(i));
    }
    {
        logic_model::HouseUpdateGuard guard;
        for (const FamilyOpening& o : d.openings)
            if (!cutOpening(house, d.walls, o))
                refused.push_back("the " + openingName(o));
        // The board is as wide as the wall's logs and is laid along each joined line, next to its
        // foundation band.
        const logic_model::BeamProfile board(d.profile.diameter, 30, 30, 0, "Закладная доска", "ЗД");
        for (const FamilyWall& w : bandLines(d.walls)) {
            house.addBasementBand(model(w.from), model(w.to));
            house.addSubstrateBeam(model(w.from), model(w.to), board);
        }
    }
    // Comes last and outside the guard, so that it measures the logs as they stand once walls and
    // openings are in. The check of the top courses above has been made on uncut logs.
    cutLogsInto(house, 6000);
}

void addSlab(logic_model::House& house, const FamilySlab& s)
{
    logic_model::Profile* joists = kindProfile(house, logic_model::Profile::kFloorBeams);
    const int index = house.addSlab(s.level, "Перекрытие");
    logic_model::Slab* slab = house.getSlab(index);
    std::list<int> members;
    const PlanRect& a = s.area;
    for (int k = 0; k < s.joists; ++k) {
        // Each joist stands in the middle of its share of the area: 3 joists over 1000 to 7000
        // stand at 2000, 4000 and 6000.
        const double x = a.x0 + a.width() * (k + 0.5) / s.joists;
        slab->addCoverBeam(model(PlanPoint(x, a.y0)), model(PlanPoint(x, a.y1)), joists);
        // Indices within this slab, which was empty until now, so they start from 0.
        members.push_back(k);
    }
    slab->addBeamsGroup(index, members, math::Extent(a.x0, a.y0, a.x1, a.y1, 0, 0), true, "Б-1",
                        Point3(a.x1 + 500, (a.y0 + a.y1) / 2, 0));
}

// The top of the walls of courses 0 .. course: where a roof on them stands.
double wallTopOf(const logic_model::House& house, int course)
{
    // A wall ending on exactly that course answers at once. Otherwise the highest of the lower
    // walls counts: asked for 14 with walls ending at 9 and 20, the height of the first is given.
    // With no wall that low the result is 0.
    double top = 0.0;
    for (const logic_model::Wall* wall : house.getWalls())
        if (wall->getLastFilledRow() == course)
            return wall->getHeight();
        else if (wall->getLastFilledRow() < course)
            top = std::max(top, wall->getHeight());
    return top;
}

bool applyTemplate(logic_model::Roof& roof, logic_model::RoofShape&& shape, const FamilyRoof& r)
{
    // Each parameter is read, given its new value and written back, so its other fields are kept.
    // One refused value stops the work before the roof is touched.
    for (const auto& [name, value] : r.shapeParameters) {
        logic_model::RoofShapeParam param = shape.getParameters().get(name);
        param.value = value;
        if (!shape.getParameters().set(name, param))
            return false;
    }
    return applyRoofShape(roof, shape, r.outline, r.slope);
}

// The height of the roof's point over the plan point; the lowest height
// when no point stands there.
double heightAt(const logic_model::Roof& roof, const PlanPoint& p)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    for (int i = 0; i < roof.getPointCount(); ++i)
        if ((plan(roof.getWorldPoint(i)) - p).length() < kSamePlace)
            return roof.getWorldPoint(i).y();
    return lowest;
}

// The single slope high along the outline's third side: the template rises
// from the edge it picks, or towards it, as the designer sets its fall.
bool makeLeanTo(logic_model::Roof& roof, const FamilyRoof& r)
{
    // Both settings are tried in turn, each shaping the roof anew, and the first that rises the
    // right way is kept. If neither does, the roof is left as the second try made it and false is
    // returned.
    for (const int fall : {0, 1}) {
        logic_model::RoofShape1SlopingSurface shape;
        logic_model::RoofShapeParam downwash = shape.getParameters().get("DOWNWASH");
        downwash.value = fall;
        shape.getParameters().set("DOWNWASH", downwash);
        if (!applyRoofShape(roof, shape, r.outline, r.slope))
            return false;
        // A corner without a roof point counts as the lowest height, so a shape that misses the
        // third corner cannot pass as the high side.
        if (heightAt(roof, r.outline[2]) > heightAt(roof, r.outline[1]) + kSamePlace)
            return true;
    }
    return false;
}

bool makeRoofShape(logic_model::Roof& roof, const FamilyRoof& r)
{
    switch (r.kind) {
    case RoofKind::kAuto: {
        std::vector<Point3> contour;
        for (const PlanPoint& p : r.outline)
            contour.push_back(model(p));
        roof.createAutoRoof(contour, r.slope);
        // The automatic roof is judged by its result: no surfaces means that it failed.
        return roof.getSurfaceCount() > 0;
    }
    case RoofKind::kGable: return applyTemplate(roof, logic_model::RoofShape2SlopingSurfaces(), r);
    case RoofKind::kHip: return applyTemplate(roof, logic_model::RoofShapeHip(), r);
    case RoofKind::kHalfHip: return applyTemplate(roof, logic_model::RoofShape4SlopingSurfaces(), r);
    // The corner count is checked first because makeLeanTo indexes into the outline.
    case RoofKind::kLeanTo: return r.outline.size() == 4 && makeLeanTo(roof, r);
    case RoofKind::kMansard: return applyTemplate(roof, logic_model::RoofShapeMansard(), r);
    }
    return false;
}

// The mean of the corners, not the centre of the area: for an L-shaped outline it can be off the
// middle or even outside. No corners give the origin.
PlanPoint centroid(const std::vector<PlanPoint>& outline)
{
    double x = 0.0, y = 0.0;
    for (const PlanPoint& p : outline)
        x += p.x, y += p.y;
    return outline.empty() ? PlanPoint(0, 0) : PlanPoint(x / outline.size(), y / outline.size());
}

// A positive grow lets in points just outside, a negative one keeps out those on the border or
// barely within it.
bool inside(const PlanRect& r, const PlanPoint& p, double grow)
{
    return p.x > r.x0 - grow && p.x < r.x1 + grow && p.y > r.y0 - grow && p.y < r.y1 + grow;
}

// Counts the edges met going from the point towards larger x; an odd number means inside. In a
// square from 0 to 10, the point (5, 5) meets only the side at x = 10.
bool insidePolygon(const std::vector<PlanPoint>& polygon, const PlanPoint& p)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PlanPoint& a = polygon[i];
        const PlanPoint& b = polygon[j];
        // An edge counts only when its ends lie on different sides of the point's height, which
        // also keeps level edges away from the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Whether the surface's plan outline covers part of the region.
bool meets(const std::vector<PlanPoint>& outline, const PlanRect& r)
{
    if (inside(r, centroid(outline), kSamePlace))
        return true;
    for (const PlanPoint& p : outline)
        if (inside(r, p, -kSamePlace))
            return true;
    // Catches a surface so large that the region lies within it. Each corner is drawn in by a
    // hundredth of the way to the middle, so in a region of 6000 by 4000 the corner (0, 0) is
    // tested at (30, 20), and a surface that only shares the border does not count.
    for (const PlanPoint& corner : {PlanPoint(r.x0, r.y0), PlanPoint(r.x1, r.y0), PlanPoint(r.x1, r.y1),
                                    PlanPoint(r.x0, r.y1)})
        if (insidePolygon(outline, corner + (PlanPoint((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2) - corner) * 0.01))
            return true;
    return false;
}

// The surfaces the designer picks for a fill over the region: those lying
// in it, and those reaching into it whose slope falls across the rows (the
// slopes of a wing's roof that run on over the block stay out of the
// block's rows, and the other way round).
std::vector<int> surfacesOfRow(const logic_model::Roof& roof, const FamilyTrussRow& row, const Vector2& along)
{
    std::vector<int> surfaces;
    const math::geometry3D::Vector cut(along.x, along.y, 0.0);
    for (unsigned s = 0; s < roof.getSurfaceCount(); ++s) {
        std::vector<Point3> world;
        roof.getSurfaceWorldOutline(static_cast<int>(s), world);
        std::vector<PlanPoint> outline;
        for (const Point3& p : world)
            outline.push_back(plan(p));
        const bool within = std::all_of(outline.begin(), outline.end(),
                                        [&](const PlanPoint& p) { return inside(row.region, p, kSamePlace); });
        // A surface wholly in the region is taken whatever its slope, which keeps hip ends in; the
        // slope decides only for those that reach in from outside.
        if (within || (meets(outline, row.region) && roof.isSurfaceAcrossCut(static_cast<int>(s), cut, Point3())))
            surfaces.push_back(static_cast<int>(s));
    }
    return surfaces;
}

// The eave the fill's rows follow: the lowest roof edge running along the
// row's direction, the one nearest the region's middle.
int eaveAlong(const logic_model::Roof& roof, const Vector2& along, const PlanRect& region)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    const PlanPoint middle((region.x0 + region.x1) / 2, (region.y0 + region.y1) / 2);
    int best = -1;
    double bestDistance = 0.0;
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point3 a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point3 b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        const Vector2 v = plan(b) - plan(a);
        // Edges without a plan length go first, as they have no direction. The direction of the
        // row must be a unit vector for the comparison to be a sine; which way the edge was drawn
        // does not matter.
        if (v.length() < kSamePlace || std::fabs(cross(v.getNormalized(), along)) > kParallel)
            continue;
        if (std::fabs(a.y() - lowest) > kSamePlace || std::fabs(b.y() - lowest) > kSamePlace)
            continue;
        const PlanPoint m = plan(a) + (plan(b) - plan(a)) * 0.5;
        const double distance = (m - middle).length();
        // Distances are taken between middles, and on a tie the edge found first stays.
        if (best < 0 || distance < bestDistance)
            best = e, bestDistance = distance;
    }
    return best;
}

std::string placeName(const PlanPoint& p)
{
    return std::to_string(std::lround(p.x)) + "; " + std::to_string(std::lround(p.y));
}

// The bounds of the fans of trusses around the pivot: from plan x all round
// in three fans, the last ending a step short of the first truss, so that no
// truss is placed twice.
std::vector<PlanPoint> fanBounds(const PlanPoint& pivot, double step)
{
    std::vector<PlanPoint> points;
    // Angles are in degrees. With a step of 15 the bounds are 0, 120, 240 and 345; a truss at 360
    // would lie on the one at 0.
    for (const double degrees : {0.0, 120.0, 240.0, 360.0 - step}) {
        const double a = math::degToRad(degrees);
        points.push_back(pivot + Vector2(std::cos(a), std::sin(a)) * 1000.0);
    }
    return points;
}

// The roof tool's fill as the designer gives it: the surfaces picked, the
// eave, the two interval points (or the pivot and the bounds of the fans);
// then the marks of the new trusses. False when the fill placed none; what
// it could not do goes to report, the faces it picked to picked.
bool fillRow(logic_model::Roof& roof, const FamilyTrussRow& row, logic_model::TrussFillReport& report,
             std::vector<int>& picked)
{
    // An explicit direction wins over the choice between the two plan axes; it is expected to be
    // of unit length, as the eave search and the spacing below rely on it.
    const Vector2 along = row.along ? *row.along : row.alongX ? Vector2(1, 0) : Vector2(0, 1);
    // The new trusses are told from the old by this count, which relies on the roof adding new
    // ones at the end.
    const std::size_t before = roof.getTrusses().size();
    const PlanPoint middle((row.region.x0 + row.region.x1) / 2, (row.region.y0 + row.region.y1) / 2);
    if (row.pivot) {
        // A fan takes only surfaces lying wholly in the region; there is no single direction to
        // judge their slope by.
        std::vector<int> surfaces;
        for (unsigned s = 0; s < roof.getSurfaceCount(); ++s) {
            std::vector<Point3> world;
            roof.getSurfaceWorldOutline(static_cast<int>(s), world);
            if (std::all_of(world.begin(), world.end(),
                            [&](const Point3& p) { return inside(row.region, plan(p), kSamePlace); }))
                surfaces.push_back(static_cast<int>(s));
        }
        picked = surfaces;
        report = roof.fillTrussesRadial(*row.pivot, surfaces, row.step, 0, 0, fanBounds(*row.pivot, row.step));
    } else {
        // Leaving early here or below keeps the report and the picked faces empty, so the caller
        // can read them either way.
        const int eave = eaveAlong(roof, along, row.region);
        if (eave < 0)
            return false;
        const std::vector<int> surfaces = surfacesOfRow(roof, row, along);
        if (surfaces.empty())
            return false;
        // Half the length of the row: 5 trusses 1000 apart reach 2000 to each side of the region's
        // middle. A single truss has no length, so it is given one point and not the same point
        // twice.
        const Vector2 half = along * (row.step * (row.count - 1) / 2);
        std::vector<PlanPoint> points{middle - half};
        if (row.count > 1)
            points.push_back(middle + half);
        picked = surfaces;
        report = roof.fillTrussesPerpendicular(eave, surfaces, row.step, 0, 0, points);
    }
    const std::vector<logic_model::Truss*> all = roof.getTrusses();
    const std::vector<logic_model::Truss*> made(all.begin() + static_cast<long>(before), all.end());
    // A row is marked as one guide line crosses it: the full trusses and each
    // hip end's jacks apart; a fan, which no guide line crosses but at its
    // pivot, is left unmarked as the tool leaves it.
    if (row.pivot)
        placeTrussMarks(made, Vector2(300, 300));
    else
        for (const std::vector<logic_model::Truss*>& marked : trussRows(made))
            placeTrussMarks(marked, Vector2(300, 300));
    // One truss is enough for success; those left out are told by the report alone.
    return !made.empty();
}

// The outline's corners where it turns inward: the feet of the valleys.
std::vector<PlanPoint> inwardCorners(const std::vector<PlanPoint>& outline)
{
    std::vector<PlanPoint> corners;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlanPoint& prev = outline[(i + n - 1) % n];
        const PlanPoint& next = outline[(i + 1) % n];
        // A negative cross product is a turn to the right, which is inward only when the outline
        // runs counterclockwise in the plan. Going along x and then down y gives -1; a corner on a
        // straight line gives 0 and is not taken.
        if (cross(outline[i] - prev, next - outline[i]) < 0.0)
            corners.push_back(outline[i]);
    }
    return corners;
}

void addRidgeAndValleyBeams(logic_model::House& house, logic_model::Roof& roof, const FamilyRoof& r)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    std::vector<int> ridges;
    std::vector<int> valleys;
    const std::vector<PlanPoint> feet = inwardCorners(r.outline);
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point3 a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point3 b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        // Any level edge above the eaves counts as a ridge.
        if (std::fabs(a.y() - b.y()) < kSamePlace && a.y() > lowest + kSamePlace)
            ridges.push_back(e);
        // A valley is known by its lower end, which must lie at the lowest height and on an inward
        // corner of the outline.
        const Point3& foot = a.y() < b.y() ? a : b;
        if (std::fabs(foot.y() - lowest) < kSamePlace &&
            std::any_of(feet.begin(), feet.end(),
                        [&](const PlanPoint& f) { return (f - plan(foot)).length() < kSamePlace; }))
            valleys.push_back(e);
    }
    // The ridge profile is made sure of only when there is a ridge to carry, and before the beams
    // are added.
    if (r.ridgeBeams && !ridges.empty()) {
        kindProfile(house, logic_model::Profile::kRidgeBeams);
        roof.addRidgeBeams(ridges);
    }
    if (r.valleyBeams) {
        kindProfile(house, logic_model::Profile::kValleyBeams);
        for (int e : valleys)
            roof.addEndaBeam(e);
    }
}

void buildRoof(logic_model::House& house, const FamilyRoof& r, FamilyBuild& build)
{
    std::vector<std::string>& refused = build.refused;
    kindProfile(house, logic_model::Profile::kRafters);
    logic_model::HouseUpdateGuard guard;
    // A level given outright wins; otherwise the roof stands on the walls, which must have been
    // built by now.
    house.addRoof(r.name, r.level ? *r.level : wallTopOf(house, r.onCourse));
    logic_model::Roof& roof = *house.getRoof(house.getRoofsCount() - 1);
    // A roof that could not be shaped gets no beams or trusses, but stays in the house, so the
    // numbers of the roofs after it still count it.
    if (!makeRoofShape(roof, r)) {
        refused.push_back("the roof \"" + r.name + "\"");
        return;
    }
    // The beams first: the trusses that end on them bear there.
    addRidgeAndValleyBeams(house, roof, r);
    for (std::size_t i = 0; i < r.trusses.size(); ++i) {
        const std::string row = "truss row " + std::to_string(i) + " of the roof \"" + r.name + "\"";
        logic_model::TrussFillReport report;
        std::vector<int> picked;
        if (!fillRow(roof, r.trusses[i], report, picked))
            refused.push_back(row);
        for (const PlanPoint& p : report.leftOut)
            build.leftOut.push_back(row + " at " + placeName(p));
        // The reason is written as its number in the enum, 0 for kNoBearing to 3 for kNotReached,
        // so reordering the enum changes these texts.
        for (const logic_model::BareFace& face : report.bareFaces)
            build.bareFaces.push_back(row + ": the face at " + placeName(face.at) + " left bare (" +
                                      std::to_string(static_cast<int>(face.reason)) + ")");
        for (int surface : picked) {
            // Tells whether the fill itself reported this face as bare, so that a caller can look
            // for picked faces that have no rafter and no reason given.
            const bool named = std::any_of(report.bareFaces.begin(), report.bareFaces.end(),
                                           [&](const logic_model::BareFace& f) { return f.surface == surface; });
            build.picked.push_back({house.getRoofsCount() - 1, surface, named});
        }
    }
}

// The project name is kept in two places, for the reports and for the frame, and both must be set.
// These are settings of the whole project, so this has to follow newHouse, which starts the
// project anew.
void setNames(const FamilyNames& names)
{
    logic_model::ProjectParams& params = logic_model::getProjectParams();
    params.reports.projectName = names.projectName;
    params.frame.projectName = names.projectName;
    params.frame.developedBy = names.developedBy;
    params.frame.checkedBy = names.checkedBy;
    params.frame.approvedBy = names.approvedBy;
}

}  // namespace

FamilyBuild buildFamilyHouse(const HouseDescription& d)
{
    FamilyBuild build;
    logic_model::House& house = newHouse(d.profile);
    // The house stays the project's; the pointer is good only while that project is the current
    // one.
    build.house = &house;
    buildWalls(house, d, build.refused);
    if (!d.slabs.empty()) {
        logic_model::HouseUpdateGuard guard;
        for (const FamilySlab& s : d.slabs)
            addSlab(house, s);
        // Slabs are named by their place in the house, counted from 1.
        for (int i = 0; i < house.getSlabsCount(); ++i)
            house.getSlab(i)->setName("Перекрытие №" + std::to_string(i + 1));
    }
    if (!d.columns.empty()) {
        // Made sure of first, as adding a column names no profile.
        kindProfile(house, logic_model::Profile::kColumns);
        logic_model::HouseUpdateGuard guard;
        for (const FamilyColumn& c : d.columns)
            house.addColumn(model(c.at), c.height);
    }
    for (const FamilyRoof& r : d.roofs)
        buildRoof(house, r, build);
    setNames(d.names);
    std::vector<logic_model::StoreyBounds>& plans = logic_model::getProjectParams().reports.floorPlans;
    // The list belongs to the project, so it is emptied before the described storeys go in.
    plans.clear();
    for (const auto& [first, last] : d.floorPlans)
        plans.push_back(logic_model::StoreyBounds{first, last});
    return build;
}

// The description must be the one the house was built from, as the change names its walls by their
// index there. An empty list means that nothing was refused.
std::vector<std::string> changeFamilyHouse(logic_model::House& house, const FamilyChange& change,
                                           const HouseDescription& d)
{
    std::vector<std::string> refused;
    logic_model::HouseUpdateGuard guard;
    // The window goes in before the wall is moved: its wall is looked for where the description
    // puts it, and after the move it might no longer be there.
    if (!cutOpening(house, d.walls, change.addedWindow))
        refused.push_back("the added " + openingName(change.addedWindow));
    // An index beyond the walls means that no wall is moved, and is not noted as refused.
    if (change.movedWall < d.walls.size()) {
        const FamilyWall& w = d.walls[change.movedWall];
        logic_model::Wall* wall = wallThrough(house, w.from + (w.to - w.from) * 0.5);
        if (!wall) {
            refused.push_back("the move of wall " + std::to_string(change.movedWall));
        } else {
            // Taking the origin away turns the shift from a plan point into a model vector. Added
            // to both ends, it keeps the wall's length and direction.
            const math::geometry3D::Vector v =
                logic_model::toModelPoint(PlanPoint(change.shiftX, change.shiftY)) - Point3(0, 0, 0);
            wall->setGuidePoints(wall->getStartPoint() + v, wall->getEndPoint() + v);
        }
    }
    return refused;
}

}  // namespace model_testing
