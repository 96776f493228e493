// The members of the family whose walls stand at any angle, and the seeded
// drawing of such houses.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "geometry/values/numeric.h"
#include "model/testing/house_family.h"
#include "model/testing/house_family_plans.h"
#include "model/testing/seeded_draw.h"
#include "model/walls/embrasure.h"

namespace model_testing {
namespace {

using Vector2 = math::geometry2D::Vector;

constexpr int kWindow = logic_model::Embrasure::kWindow;
constexpr int kDoor = logic_model::Embrasure::kDoor;
constexpr int kLastCourse = 14;
constexpr double kRowHeight = 170.0;

PlanRect boundsOf(const std::vector<PlanPoint>& outline)
{
    PlanRect r{outline.front().x, outline.front().y, outline.front().x, outline.front().y};
    for (const PlanPoint& p : outline) {
        r.x0 = std::min(r.x0, p.x);
        r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x);
        r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

FamilyOpening window(std::size_t wall, double offset, double width = 1200)
{
    return {wall, offset, 900, width, 1200, kWindow};
}

FamilyOpening door(std::size_t wall, double offset) { return {wall, offset, 0, 900, 2000, kDoor}; }

// The house of the outline's walls under an automatic roof at the slope,
// with a door in its first wall and a window in the middle of each other
// wall long enough for one.
HouseDescription houseRound(const std::string& name, const std::vector<PlanPoint>& outline, double slope)
{
    FamilyRoof roof;
    roof.slope = slope;
    const double first = (outline[1] - outline[0]).length();
    HouseDescription d = houseOnOutline(name, outline, kLastCourse, door(0, first / 2 - 450), roof);
    for (std::size_t w = 1; w < d.walls.size(); ++w)
        if ((d.walls[w].to - d.walls[w].from).length() >= 2800)
            for (const FamilyOpening& o : openingsAlong(d.walls, w, 1, window(w, 0), 600))
                d.openings.push_back(o);
    return d;
}

// Trusses `step` apart across plan x over the whole outline.
FamilyTrussRow rowAcross(const std::vector<PlanPoint>& outline, double step)
{
    const PlanRect r = boundsOf(outline);
    return rowOver(r, step, trussesFitting(r.width(), step, step / 2 + 500), true);
}

// Trusses `step` apart over the whole outline, in a row along its edge
// nearest the plan's x (or y): a fill follows an eave, and a drawn polygon
// turned at any angle may have none along the axis itself.
FamilyTrussRow rowAlongAnEave(const std::vector<PlanPoint>& outline, double step, bool alongX)
{
    const Vector2 axis = alongX ? Vector2(1, 0) : Vector2(0, 1);
    Vector2 along = axis;
    double nearest = -1.0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i];
        const double length = edge.length();
        if (length <= 0.0)
            continue;
        const double cosine = std::fabs(edge.x * axis.x + edge.y * axis.y) / length;
        if (cosine > nearest + 1e-9) {
            nearest = cosine;
            along = edge * (1.0 / length);
        }
    }
    double low = 1e300, high = -1e300;
    for (const PlanPoint& p : outline) {
        low = std::min(low, p.x * along.x + p.y * along.y);
        high = std::max(high, p.x * along.x + p.y * along.y);
    }
    FamilyTrussRow row = rowOver(boundsOf(outline), step, trussesFitting(high - low, step, step / 2 + 500), alongX);
    row.along = along;
    return row;
}

// Trusses fanned from the outline's middle, `step` degrees apart.
FamilyTrussRow fanOver(const std::vector<PlanPoint>& outline, const PlanPoint& pivot, double step)
{
    FamilyTrussRow fan;
    fan.region = boundsOf(outline);
    fan.step = step;
    fan.pivot = pivot;
    return fan;
}

// A 14 m front, its end walls at 60 and at 30 degrees, 4 m deep: hips over
// the slanted ends, trusses across the front.
HouseDescription trapezoidSlantedEnds()
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0), PlanPoint(14000, 0), PlanPoint(7072, 4000),
                                         PlanPoint(2309, 4000)};
    HouseDescription d = houseRound("TrapezoidSlantedEnds", outline, 30);
    d.roofs.front().trusses = {rowAcross(outline, 1000)};
    d.names = {"Дом-трапеция со стенами под 30° и 60°", "Иванов А.В.", "Петров П.П.", ""};
    return d;
}

// The same kind of plan with straight end walls: the back wall runs at a
// slant, 4 m deep at one end and 7 m at the other; a wall across.
HouseDescription trapezoidStraightEnds()
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0), PlanPoint(12000, 0), PlanPoint(12000, 7000),
                                         PlanPoint(0, 4000)};
    HouseDescription d = houseRound("TrapezoidStraightEnds", outline, 25);
    d.walls.push_back({PlanPoint(6000, 0), PlanPoint(6000, 5500), kLastCourse});
    d.roofs.front().trusses = {rowAcross(outline, 1000)};
    d.names = {"Дом-трапеция с прямыми торцами", "Иванов А.В.", "", ""};
    return d;
}

// A hexagonal pavilion, 8 m across its corners, its roof a pyramid of six
// faces: trusses fanned from the apex, or in rows across it.
HouseDescription hexagonPavilion(bool fanned)
{
    const PlanPoint centre(4000, 3464);
    const std::vector<PlanPoint> outline = regularPolygon(centre, 4000, 6, 0);
    HouseDescription d = houseRound(fanned ? "HexagonPavilionFanned" : "HexagonPavilionRows", outline, 30);
    d.roofs.front().trusses = {fanned ? fanOver(outline, centre, 30) : rowAcross(outline, 1000)};
    d.names = {"Беседка шестигранная", "Иванов А.В.", "Петров П.П.", ""};
    return d;
}

// An octagonal pavilion, 9 m across its corners, trusses fanned from the apex.
HouseDescription octagonPavilion()
{
    const PlanPoint centre(4500, 4500);
    const std::vector<PlanPoint> outline = regularPolygon(centre, 4500, 8, 22.5);
    HouseDescription d = houseRound("OctagonPavilion", outline, 35);
    d.roofs.front().trusses = {fanOver(outline, centre, 22.5)};
    d.names = {"Беседка восьмигранная", "Иванов А.В.", "", ""};
    return d;
}

// An 8 x 8 m block with a bay of five walls, half an octagon of 1.5 m sides
// meeting at 135 degrees, on its north side, and a veranda on columns along
// its south side under a lean-to against the block's wall.
HouseDescription bayAndVeranda()
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),       PlanPoint(8000, 0),    PlanPoint(8000, 8000),
                                         PlanPoint(5811, 8000), PlanPoint(5811, 8750), PlanPoint(4750, 9811),
                                         PlanPoint(3250, 9811), PlanPoint(2189, 8750), PlanPoint(2189, 8000),
                                         PlanPoint(0, 8000)};
    HouseDescription d = houseRound("BayAndVeranda", outline, 30);
    d.walls.push_back({PlanPoint(0, 4000), PlanPoint(8000, 4000), kLastCourse});
    d.roofs.front().name = "Основная";
    d.roofs.front().trusses = {rowOver({0, 0, 8000, 8000}, 1000, 7, true)};
    d.slabs.push_back({(kLastCourse + 1) * kRowHeight, {0, 0, 8000, 8000}, 6});
    const double level = 2040;
    FamilyRoof veranda;
    veranda.name = "Веранда";
    veranda.kind = RoofKind::kLeanTo;
    veranda.outline = {PlanPoint(0, -2500), PlanPoint(8000, -2500), PlanPoint(8000, 0), PlanPoint(0, 0)};
    veranda.slope = 10;
    veranda.level = level;
    veranda.trusses = {rowOver({0, -2500, 8000, 0}, 1500, 5, true)};
    d.roofs.push_back(veranda);
    for (const double x : {0.0, 1000.0, 2500.0, 4000.0, 5500.0, 7000.0, 8000.0})
        d.columns.push_back({PlanPoint(x, -2500), level});
    d.names = {"Дом с эркером и верандой", "Иванов А.В.", "Петров П.П.", "Сидоров С.С."};
    return d;
}

// An L whose wings, 5 m wide and 12 m along their outer walls, meet at 60
// degrees: an acute outer corner, its axes at 0 and 60 degrees.
HouseDescription lAt60Degrees()
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),       PlanPoint(12000, 0),    PlanPoint(12000, 5000),
                                         PlanPoint(8660, 5000), PlanPoint(10330, 7892), PlanPoint(6000, 10392)};
    HouseDescription d = houseRound("LAt60Degrees", outline, 30);
    d.names = {"Дом углом 60°", "Иванов А.В.", "Петров П.П.", ""};
    return d;
}

// Two blocks, 6 x 6 and 7 x 5 m, offset along a common wall: a Z under one
// automatic roof, trusses in rows over each block.
HouseDescription offsetBlocks()
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),        PlanPoint(6000, 0),     PlanPoint(6000, 6000),
                                         PlanPoint(10000, 6000), PlanPoint(10000, 11000), PlanPoint(3000, 11000),
                                         PlanPoint(3000, 6000),  PlanPoint(0, 6000)};
    HouseDescription d = houseRound("OffsetBlocksZ", outline, 30);
    d.walls.push_back({PlanPoint(3000, 6000), PlanPoint(6000, 6000), kLastCourse});
    d.roofs.front().trusses = {rowOver({0, 0, 6000, 6000}, 1000, 5, true),
                               rowOver({3000, 6000, 10000, 11000}, 1000, 6, true)};
    d.names = {"Дом из двух смещённых срубов", "Иванов А.В.", "Петров П.П.", ""};
    return d;
}

// A rectangle under an automatic roof (hips at every corner) at the slope,
// walls across it every `bay` millimetres, trusses `step` apart.
HouseDescription hippedBox(const std::string& name, double width, double depth, double slope, double step,
                           double bay = 0.0)
{
    const std::vector<PlanPoint> outline = outlineOf(PlanRect{0, 0, width, depth});
    HouseDescription d = houseRound(name, outline, slope);
    for (double x = bay; bay > 0.0 && x < width - 1.0; x += bay)
        d.walls.push_back({PlanPoint(x, 0), PlanPoint(x, depth), kLastCourse});
    d.roofs.front().trusses = {rowAcross(outline, step)};
    d.names = {"Дом " + std::to_string(static_cast<int>(width / 1000)) + "х" +
                   std::to_string(static_cast<int>(depth / 1000)) + " м",
               "Иванов А.В.", "", ""};
    return d;
}

// A template roof over a rectangle.
HouseDescription templateBox(const std::string& name, RoofKind kind, double width, double depth, double slope,
                             double step, int lastCourse = kLastCourse)
{
    const std::vector<PlanPoint> outline = outlineOf(PlanRect{0, 0, width, depth});
    HouseDescription d = houseRound(name, outline, slope);
    for (FamilyWall& w : d.walls)
        w.lastCourse = lastCourse;
    FamilyRoof& roof = d.roofs.front();
    roof.kind = kind;
    roof.onCourse = lastCourse;
    roof.trusses = {rowOver(PlanRect{0, 0, width, depth}, step,
                            trussesFitting(std::max(width, depth), step, step / 2), width >= depth)};
    d.floorPlans = {{0, lastCourse}};
    d.names = {name, "Иванов А.В.", "", ""};
    return d;
}

// 12 x 9 m of six rooms: a wall along the middle and two across.
HouseDescription sixRooms()
{
    HouseDescription d = hippedBox("SixRoomsAutoRoof12", 12000, 9000, 12, 1000, 4000);
    d.walls.push_back({PlanPoint(0, 4500), PlanPoint(12000, 4500), kLastCourse});
    d.slabs.push_back({(kLastCourse + 1) * kRowHeight, {0, 0, 12000, 9000}, 10});
    return d;
}

PlanPoint rounded(double x, double y) { return PlanPoint(std::round(x), std::round(y)); }

// A trapezoid on a base along plan x, its end walls drawn at angles of 30 to
// 90 degrees to it, its back wall at least 1.5 m long.
std::vector<PlanPoint> drawnTrapezoid(Draw& r)
{
    const double base = r.steps(7000, 16000, 500);
    const double depth = r.steps(3000, 8000, 500);
    double left = depth / std::tan(math::degToRad(r.steps(30, 90, 5)));
    double right = depth / std::tan(math::degToRad(r.steps(30, 90, 5)));
    if (base - left - right < 1500)
        right = 0.0;
    if (base - left - right < 1500)
        left = 0.0;
    return {rounded(0, 0), rounded(base, 0), rounded(base - right, depth), rounded(left, depth)};
}

// A block with a bay of half an octagon centred on its north side.
std::vector<PlanPoint> drawnBlockWithBay(Draw& r)
{
    const double width = r.steps(7000, 12000, 500);
    const double depth = r.steps(6000, 10000, 500);
    const double side = r.steps(1000, 2000, 250);
    const double half = side * (1.0 + std::sqrt(2.0)) / 2.0;
    const double middle = r.steps(half + 1000, width - half - 1000, 250);
    const double diagonal = side / std::sqrt(2.0);
    return {rounded(0, 0),
            rounded(width, 0),
            rounded(width, depth),
            rounded(middle + half, depth),
            rounded(middle + half, depth + side / 2),
            rounded(middle + side / 2, depth + side / 2 + diagonal),
            rounded(middle - side / 2, depth + side / 2 + diagonal),
            rounded(middle - half, depth + side / 2),
            rounded(middle - half, depth),
            rounded(0, depth)};
}

// Two blocks along a common wall line, the second offset along it.
std::vector<PlanPoint> drawnOffsetBlocks(Draw& r, std::vector<FamilyWall>& inner)
{
    const double w1 = r.steps(5000, 9000, 500);
    const double d1 = r.steps(4000, 7000, 500);
    const double d2 = r.steps(4000, 7000, 500);
    const double from = r.steps(1500, w1 - 2000, 500);
    // The second block reaches past the first's end.
    const double w2 = r.steps(w1 - from + 1500, w1 - from + 6000, 500);
    inner.push_back({rounded(from, d1), rounded(w1, d1), kLastCourse});
    return {rounded(0, 0),        rounded(w1, 0),       rounded(w1, d1),      rounded(from + w2, d1),
            rounded(from + w2, d1 + d2), rounded(from, d1 + d2), rounded(from, d1), rounded(0, d1)};
}

}  // namespace

HouseDescription slantedHouse(std::uint64_t seed)
{
    Draw r(seed);
    std::vector<PlanPoint> outline;
    std::vector<FamilyWall> inner;
    std::optional<PlanPoint> pivot;
    double fanStep = 30.0;
    switch (r.between(0, 3)) {
    case 0: outline = drawnTrapezoid(r); break;
    case 1: {
        const int sides = r.between(5, 8);
        const double radius = r.steps(3000, 6000, 250);
        const PlanPoint centre(radius, radius);
        outline = regularPolygon(centre, radius, sides, r.steps(0, 45, 7.5));
        if (r.chance(60)) {
            pivot = centre;
            fanStep = 360.0 / sides / r.between(1, 3);
        }
        break;
    }
    case 2: outline = drawnBlockWithBay(r); break;
    default: outline = drawnOffsetBlocks(r, inner); break;
    }
    const double slope = r.pick(std::array<double, 9>{5, 12, 20, 25, 30, 35, 40, 45, 60});
    HouseDescription d = houseRound("Drawn" + std::to_string(seed), outline, slope);
    d.walls.insert(d.walls.end(), inner.begin(), inner.end());
    const double step = r.pick(std::array<double, 4>{600, 800, 1000, 1200});
    if (pivot)
        d.roofs.front().trusses = {fanOver(outline, *pivot, fanStep)};
    else
        d.roofs.front().trusses = {rowAlongAnEave(outline, step, r.chance(70))};
    d.roofs.front().ridgeBeams = r.chance(30);
    d.roofs.front().valleyBeams = r.chance(30);
    d.profile.squared = r.chance(30);
    d.names = {"Дом с косыми стенами", r.pick(std::array<const char*, 3>{"Иванов А.В.", "", "Ли"}), "", ""};
    return d;
}

// A 20 x 8 m block, one end wall at 60 degrees to the front (a corner of
// 120 degrees at the back), trusses 600 mm apart across it: on a sheet of
// 1:200 they stand 3 mm apart, the width of a two-figure mark and its room.
HouseDescription trussesCloseTogether()
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0), PlanPoint(20000, 0), PlanPoint(20000, 8000),
                                         PlanPoint(4619, 8000)};
    HouseDescription d = houseRound("TrussesCloseTogether", outline, 30);
    d.roofs.front().trusses = {rowAcross(outline, 600)};
    d.names = {"Дом с углом 120°", "Иванов А.В.", "Петров П.П.", ""};
    return d;
}

// A house long enough that the course plan of its long wall goes on over
// several sheets.
HouseDescription house40x12()
{
    HouseDescription d = hippedBox("House40x12", 40000, 12000, 30, 1200, 8000);
    return d;
}

std::vector<HouseDescription> slantedHouseFamily()
{
    return {trapezoidSlantedEnds(),
            trapezoidStraightEnds(),
            hexagonPavilion(true),
            hexagonPavilion(false),
            octagonPavilion(),
            lAt60Degrees(),
            bayAndVeranda(),
            offsetBlocks(),
            house40x12(),
            trussesCloseTogether(),
            templateBox("Shed55", RoofKind::kGable, 2500, 2000, 55, 600, 11),
            templateBox("Hip10", RoofKind::kHip, 10000, 10000, 10, 1000),
            hippedBox("PyramidOverSquare", 8000, 8000, 35, 1000),
            templateBox("Hip5", RoofKind::kHip, 9000, 6000, 5, 1000),
            templateBox("Hip60", RoofKind::kHip, 9000, 6000, 60, 1000),
            sixRooms()};
}

}  // namespace model_testing
