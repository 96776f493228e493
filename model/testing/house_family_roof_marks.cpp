// The members of the family whose roof plans and floor plans crowd their
// marks: a T under one hip roof whose faces meet at valleys and inner
// corners, a two-storey block with a bay of walls at 45 degrees whose axes
// cross by their bubbles, blocks with bays at 30 and 60 degrees whose axes
// cross by the straight axes' bubbles; and, as odd input, a pyramid of
// eight small faces meeting at one point and forty axes along one side.
#include <cmath>
#include <string>

#include "geometry/values/numeric.h"
#include "model/testing/house_family.h"
#include "model/testing/house_family_plans.h"
#include "model/walls/embrasure.h"

namespace model_testing {
namespace {

constexpr int kWindow = logic_model::Embrasure::kWindow;
constexpr int kDoor = logic_model::Embrasure::kDoor;
constexpr double kRowHeight = 170.0;

FamilyOpening window(std::size_t wall, double level = 900.0)
{
    return {wall, 0.0, level, 1200.0, 1200.0, kWindow};
}

FamilyOpening door(std::size_t wall, double offset) { return {wall, offset, 0.0, 900.0, 2000.0, kDoor}; }

void add(std::vector<FamilyOpening>& to, const std::vector<FamilyOpening>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// A T: a 12 x 6 m bar with a 5 x 5 m stem from the middle of its north
// side, under one automatic roof with hips at the bar's ends and at the
// stem's end, valleys from both inner corners, trusses over the bar and the
// stem and beams in the valleys and under the ridges.
HouseDescription tUnderOneHip()
{
    WingedPlan plan{{0, 0, 12000, 6000}, 14, {{BlockSide::kNorth, 3500, 5000, 5000, 14}}};
    HouseDescription d;
    d.name = "TUnderOneHip";
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(6000, 0), PlanPoint(6000, 6000), 14});
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), 4, window(0)));
    add(d.openings, openingsAlong(d.walls, wingOuterWall(0), 2, window(0)));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kEast), 1, window(0)));
    d.openings.push_back(door(blockWall(BlockSide::kWest), 2500));
    d.slabs.push_back({(14 + 1) * kRowHeight, plan.block, 8});
    FamilyRoof roof;
    roof.name = "Кровля";
    roof.outline = outlineOf(plan);
    roof.onCourse = 14;
    roof.trusses = {rowOver(plan.block, 1000, 9, true), rowOver(wingRect(plan, plan.wings[0]), 1000, 3, false)};
    roof.ridgeBeams = roof.valleyBeams = true;
    d.roofs.push_back(roof);
    d.names = {"Дом Т-образный под вальмовой кровлей", "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, 14}};
    return d;
}

// A 9 x 8 m block of two storeys (32 courses of 130 mm) with a bay on its
// north side, half an octagon of 1.5 m sides whose slanted walls stand at
// 45 degrees: their axes cross just beyond the bay, by their bubbles and by
// the bubble of the bay's front wall. A floor between the storeys, a floor
// plan of each, an automatic roof over the whole outline.
HouseDescription bayAt45OnTwoStoreys()
{
    constexpr int kLast = 31;
    constexpr double kRow = 130.0;
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),       PlanPoint(9000, 0),    PlanPoint(9000, 8000),
                                         PlanPoint(6311, 8000), PlanPoint(6311, 8750), PlanPoint(5250, 9811),
                                         PlanPoint(3750, 9811), PlanPoint(2689, 8750), PlanPoint(2689, 8000),
                                         PlanPoint(0, 8000)};
    HouseDescription d;
    d.name = "BayAt45OnTwoStoreys";
    d.profile = {160, kRow, "Бревно 160"};
    for (std::size_t i = 0; i < outline.size(); ++i)
        d.walls.push_back({outline[i], outline[(i + 1) % outline.size()], kLast});
    d.walls.push_back({PlanPoint(4500, 0), PlanPoint(4500, 8000), kLast});
    const double upper = 16 * kRow;
    d.openings.push_back(door(0, 1500));
    add(d.openings, openingsAlong(d.walls, 0, 2, window(0), 600));
    add(d.openings, openingsAlong(d.walls, 0, 2, window(0, upper + 700), 600));
    add(d.openings, openingsAlong(d.walls, 5, 1, window(5), 300));
    add(d.openings, openingsAlong(d.walls, 5, 1, window(5, upper + 700), 300));
    add(d.openings, openingsAlong(d.walls, 1, 2, window(1, upper + 700), 600));
    d.slabs.push_back({upper, {0, 0, 9000, 8000}, 8});
    FamilyRoof roof;
    roof.outline = outline;
    roof.onCourse = kLast;
    roof.trusses = {rowOver({0, 0, 9000, 8000}, 1000, 8, true)};
    d.roofs.push_back(roof);
    d.names = {"Дом двухэтажный с эркером", "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, 15}, {16, kLast}};
    return d;
}

// A 9 x 8 m block with a bay on its south side whose slanted walls leave
// the block's wall at that angle to it, a wall across the block at the bay's
// middle: the slanted walls' axes cross below the bay on the middle wall's
// axis, by the row of the straight axes' bubbles along the plan's bottom
// edge and by its dimension chains.
HouseDescription slantedAxesCrossing(int degrees)
{
    const double rise = std::round(1061.0 * std::tan(math::degToRad(degrees)));
    const double front = -750.0 - rise;
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),        PlanPoint(2689, 0),     PlanPoint(2689, -750),
                                         PlanPoint(3750, front), PlanPoint(5250, front), PlanPoint(6311, -750),
                                         PlanPoint(6311, 0),     PlanPoint(9000, 0),     PlanPoint(9000, 8000),
                                         PlanPoint(0, 8000)};
    HouseDescription d;
    d.name = "SlantedAxesCrossingAt" + std::to_string(degrees);
    for (std::size_t i = 0; i < outline.size(); ++i)
        d.walls.push_back({outline[i], outline[(i + 1) % outline.size()], 14});
    d.walls.push_back({PlanPoint(4500, 0), PlanPoint(4500, 8000), 14});
    d.openings.push_back(door(9, 2500));
    add(d.openings, openingsAlong(d.walls, 3, 1, window(3), 150));
    add(d.openings, openingsAlong(d.walls, 8, 2, window(8), 600));
    FamilyRoof roof;
    roof.outline = outline;
    roof.onCourse = 14;
    d.roofs.push_back(roof);
    d.names = {"Дом с эркером " + std::to_string(degrees) + "°", "Иванов А.В.", "", ""};
    d.floorPlans = {{0, 14}};
    return d;
}

// A pavilion of eight walls 1.2 m long under a pyramid: eight small faces
// meeting at one point, each too narrow at its top for a slope's mark.
HouseDescription eightFacesAtOnePoint()
{
    const std::vector<PlanPoint> outline{PlanPoint(1109, 0),    PlanPoint(2309, 0),    PlanPoint(3157, 848),
                                         PlanPoint(3157, 2048), PlanPoint(2309, 2897), PlanPoint(1109, 2897),
                                         PlanPoint(260, 2048),  PlanPoint(260, 848)};
    FamilyRoof roof;
    roof.slope = 40.0;
    HouseDescription d = houseOnOutline("EightFacesAtOnePoint", outline, 9, door(0, 150), roof);
    d.names = {"Беседка малая восьмигранная", "Иванов А.В.", "", ""};
    return d;
}

// Forty walls a metre long across a 16 m wall, 400 mm apart, each standing
// clear of it (a joint's room between): forty axes along one side of the
// plan, their bubbles all on it.
HouseDescription fortyAxesOnOneSide()
{
    HouseDescription d;
    d.name = "FortyAxesOnOneSide";
    d.walls.push_back({PlanPoint(0, 0), PlanPoint(16000, 0), 9});
    for (int k = 0; k < 40; ++k) {
        const double x = 200.0 + 400.0 * k;
        d.walls.push_back({PlanPoint(x, 600), PlanPoint(x, 1600), 9});
    }
    d.floorPlans = {{0, 9}};
    d.names = {"Гребёнка из сорока стен", "Иванов А.В.", "", ""};
    return d;
}

}  // namespace

std::vector<HouseDescription> roofMarkHouseFamily()
{
    return {tUnderOneHip(), bayAt45OnTwoStoreys(), slantedAxesCrossing(30), slantedAxesCrossing(60)};
}

std::vector<HouseDescription> badRoofMarkHouses() { return {eightFacesAtOnePoint(), fortyAxesOnOneSide()}; }

}  // namespace model_testing
