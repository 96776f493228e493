// The houses whose drawings are continued over sheets, and the odd input of
// long and tall walls.
#include "model/testing/house_family_continued.h"

#include <cmath>
#include <string>

#include "model/testing/house_family_plans.h"
#include "model/walls/embrasure.h"

namespace model_testing {
namespace {

constexpr double kPi = 3.14159265358979323846;

FamilyOpening window(double width = 1200, double level = 900, double height = 1200)
{
    return {0, 0.0, level, width, height, logic_model::Embrasure::kWindow};
}

FamilyOpening door(std::size_t wall, double offset)
{
    return {wall, offset, 0, 900, 2000, logic_model::Embrasure::kDoor};
}

void add(std::vector<FamilyOpening>& to, const std::vector<FamilyOpening>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// The slope in degrees of a hip that rises `rise` over half the span.
double slopeRising(double rise, double span) { return std::atan(rise / (span / 2.0)) * 180.0 / kPi; }

// A block under one hip of that slope with trusses across its longer side,
// walls across it at the given places along plan x and one along its middle.
HouseDescription hipBlock(const std::string& name, double length, double depth, int lastCourse, double slope,
                          const std::vector<double>& across)
{
    const WingedPlan plan{{0, 0, length, depth}, lastCourse, {}};
    HouseDescription d;
    d.name = name;
    d.walls = wallsOf(plan);
    d.walls.push_back({PlanPoint(0, depth / 2.0), PlanPoint(length, depth / 2.0), lastCourse});
    for (double x : across)
        d.walls.push_back({PlanPoint(x, 0), PlanPoint(x, depth), lastCourse});
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kSouth), static_cast<int>(length / 3500.0), window()));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kNorth), static_cast<int>(length / 5000.0), window()));
    add(d.openings, openingsAlong(d.walls, blockWall(BlockSide::kEast), static_cast<int>(depth / 5000.0), window()));
    d.openings.push_back(door(blockWall(BlockSide::kWest), 2500));
    FamilyRoof roof;
    roof.kind = RoofKind::kHip;
    roof.outline = outlineOf(plan.block);
    roof.slope = slope;
    roof.onCourse = lastCourse;
    roof.trusses = {rowOver(plan.block, 1000, trussesFitting(length, 1000.0, 1000.0))};
    d.roofs.push_back(roof);
    d.names = {"Дом " + name, "Иванов А.В.", "Петров П.П.", ""};
    d.floorPlans = {{0, lastCourse}};
    return d;
}

}  // namespace

std::vector<HouseDescription> continuedDrawingHouses()
{
    HouseDescription lodge = hipBlock("Lodge36x24Hip7m", 36000, 24000, 17, slopeRising(7000, 24000),
                                      {9000, 18000, 27000});
    lodge.names.projectName = "Гостевой дом 36х24 м";
    HouseDescription hip = hipBlock("Hip20x14", 20000, 14000, 17, 30.0, {10000});
    // Two storeys of 160 mm logs under a steep hip, a floor between them.
    HouseDescription steep = hipBlock("TwoStoreysUnder50", 12000, 9000, 31, 50.0, {6000});
    steep.profile = {160, 130, "Бревно 160"};
    const double upper = 16 * 130.0;
    FamilyOpening high = window(1200, upper + 700, 1000);
    add(steep.openings, openingsAlong(steep.walls, blockWall(BlockSide::kSouth), 3, high));
    steep.slabs.push_back({upper, {0, 0, 12000, 9000}, 8});
    steep.floorPlans = {{0, 15}, {16, 31}};
    return {lodge, hip, steep};
}

std::vector<HouseDescription> longAndTallBadInputHouses()
{
    HouseDescription longWall;
    longWall.name = "Wall200m";
    longWall.walls = {{PlanPoint(0, 0), PlanPoint(200000, 0), 9}};
    add(longWall.openings, openingsAlong(longWall.walls, 0, 20, window()));
    longWall.floorPlans = {{0, 9}};
    // Its foundation and anchor-board plans, at 1:200 the least a plan is
    // printed at, are a bare strip a metre long: shortened to its two ends
    // on one sheet.
    longWall.shortenedDrawings = {"План фундамента", "План закладной доски"};
    // Its twin running north-south: the strip runs up the sheet, a column of
    // pieces shortened the same way, its ends one above the other.
    HouseDescription upTheSheet = longWall;
    upTheSheet.name = "Wall200mNorthSouth";
    upTheSheet.walls = {{PlanPoint(0, 0), PlanPoint(0, 200000), 9}};
    upTheSheet.openings.clear();
    add(upTheSheet.openings, openingsAlong(upTheSheet.walls, 0, 20, window()));

    const WingedPlan plan{{0, 0, 6000, 5000}, 79, {}};
    HouseDescription tall;
    tall.name = "Walls80Courses";
    tall.walls = wallsOf(plan);
    add(tall.openings, openingsAlong(tall.walls, blockWall(BlockSide::kSouth), 2, window()));
    tall.openings.push_back(door(blockWall(BlockSide::kEast), 2000));
    FamilyRoof roof;
    roof.kind = RoofKind::kHip;
    roof.outline = outlineOf(plan.block);
    roof.slope = 45.0;
    roof.onCourse = 79;
    roof.trusses = {rowOver(plan.block, 1000, 5)};
    tall.roofs.push_back(roof);
    tall.names = {"Башня 6х5 м", "Иванов А.В.", "Петров П.П.", ""};
    tall.floorPlans = {{0, 79}};
    return {longWall, upTheSheet, tall};
}

}  // namespace model_testing
