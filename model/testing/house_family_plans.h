#pragma once
// The plan shapes of the house family: a rectangular block with wings built
// against its sides, each wing three walls of its own course count. One wing
// makes an L or a T, two on a side a U, one on every side a cross. And the
// house of walls round any outline.
#include <string>
#include <vector>

#include "model/testing/house_family.h"

namespace model_testing {

// The block's sides, counter-clockwise from the one along plan x at its
// bottom; each is walked from its counter-clockwise start.
enum class BlockSide { kSouth, kEast, kNorth, kWest };

struct FamilyWing {
    BlockSide side = BlockSide::kNorth;
    double offset = 0.0;  // of its first wall along the side, from the side's start
    double width = 4000.0;
    double depth = 4000.0;
    int lastCourse = 14;
};

struct WingedPlan {
    PlanRect block;
    int lastCourse = 14;
    std::vector<FamilyWing> wings;
};

// The block's four walls (south, east, north, west), then three walls for
// each wing in turn, all drawn counter-clockwise around the house.
std::vector<FamilyWall> wallsOf(const WingedPlan& plan);
// The index in wallsOf of the block's wall on that side.
std::size_t blockWall(BlockSide side);
// The index in wallsOf of the wing's outer wall (the one parallel to the block).
std::size_t wingOuterWall(std::size_t wing);

PlanRect wingRect(const WingedPlan& plan, const FamilyWing& wing);
// Whether the wing's rows of trusses under a roof over the whole outline run
// along plan x: its ridge runs out from the block.
bool wingRunsAlongX(const FamilyWing& wing);

// The house's outline counter-clockwise, without points in line.
std::vector<PlanPoint> outlineOf(const WingedPlan& plan);
// The rectangle counter-clockwise, for a roof over it.
std::vector<PlanPoint> outlineOf(const PlanRect& r);

// Up to `count` openings of that size centred in equal bays along the wall,
// those that would come nearer than `clearance` to the wall's ends or to a
// wall meeting it left out.
std::vector<FamilyOpening> openingsAlong(const std::vector<FamilyWall>& walls, std::size_t wall, int count,
                                         const FamilyOpening& size, double clearance = 700.0);

// `count` trusses `step` apart over the rectangle, across its longer side
// (alongX when it is at least as wide as deep) unless told.
FamilyTrussRow rowOver(const PlanRect& region, double step, int count);
FamilyTrussRow rowOver(const PlanRect& region, double step, int count, bool alongX);
// As many trusses `step` apart as the rectangle's length takes with `margin`
// left at either end.
int trussesFitting(double length, double step, double margin);

// Corners of a regular polygon round the centre, the first at `start`
// degrees from plan x, counter-clockwise, in whole millimetres as a designer
// types them.
std::vector<PlanPoint> regularPolygon(const PlanPoint& centre, double radius, int sides, double start);

// The house of walls round the outline, one a side in its order, of courses
// 0 .. lastCourse, with the door, under the roof, which follows the outline
// and stands on the walls' last course; one floor plan of all the courses.
HouseDescription houseOnOutline(const std::string& name, const std::vector<PlanPoint>& outline, int lastCourse,
                                const FamilyOpening& door, FamilyRoof roof);

}  // namespace model_testing
