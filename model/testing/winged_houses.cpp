/*
 * Fills the emptied current project with a rectangular block and its wings: profiles, walls with
 * openings, cut logs, slabs, a hip roof over each part and the floor plan range of the reports. A
 * wing's plan rectangle gives its three walls and later, grown by the overhang, its roof. Walls
 * and roofs are tied by the list of outer wall tops, filled as the walls are built and read back
 * by position, so the building order must stay as it is.
 */
#include "model/testing/winged_houses.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "model/core/plan_point.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "model/testing/generated_house.h"
#include "model/testing/generated_plan_elements.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/embrasure_placement.h"
#include "model/walls/wall.h"

namespace model_testing {
namespace {

using Point = math::geometry3D::Point;
using PlanPoint = math::geometry2D::Point;

constexpr double kTrussStep = 1200.0;
constexpr double kRoofAngle = 30.0;

Point model(double x, double y) { return logic_model::toModelPoint(PlanPoint(x, y)); }

// A wall between plan points, of courses 0 .. last, with its band.
logic_model::Wall* addWall(logic_model::House& house, PlanPoint a, PlanPoint b, int last)
{
    house.createWall(model(a.x, a.y), model(b.x, b.y), 0, last);
    house.addBasementBand(model(a.x, a.y), model(b.x, b.y));
    return house.getWalls().back();
}

logic_model::EmbrasureContour outline(double width, double height)
{
    // The contour lies in the plane x = 0, y up and z along the width, and goes up, across and
    // down: a 900 by 2000 door has its (y, z) corners at (0, 0), (2000, 0), (2000, 900) and (0,
    // 900).
    logic_model::ContourPoints points{Point(0, 0, 0), Point(0, height, 0), Point(0, height, width),
                                      Point(0, 0, width)};
    logic_model::EmbrasureContour contour;
    contour.setPoints(points);
    return contour;
}

// Windows 1200 wide every 3000 along the wall, their bottom 900 above each
// storey's floor (a storey is 2800 or more), and a door in the first gap of
// the first wall given one.
void addOpenings(logic_model::Wall& wall, double storeys, double storeyHeight, bool withDoor)
{
    const double length = wall.getLength();
    bool door = withDoor;
    // At least 800 of wall stays beyond a 1200 wide opening, so a wall under 3000 gets none, and
    // one of 9000 gets openings at 1000, 4000 and 7000.
    for (double at = 1000.0; at + 1200.0 <= length - 800.0; at += 3000.0)
        for (int storey = 0; storey < static_cast<int>(storeys); ++storey) {
            const double level = storey * storeyHeight;
            if (door && storey == 0) {
                wall.addEmbrasure(logic_model::EmbrasurePlacement{at, level, false}, outline(900, 2000),
                                  logic_model::Embrasure::kDoor);
                // The door replaces the window of the ground storey only; the storeys above it
                // still get theirs at the same place.
                door = false;
                continue;
            }
            wall.addEmbrasure(logic_model::EmbrasurePlacement{at, level + 900.0, false}, outline(1200, 1200),
                              logic_model::Embrasure::kWindow);
        }
}

// The roof's longest edge at its lowest height: an eave along its length.
int longestEave(const logic_model::Roof& roof)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    int eave = -1;
    double longest = 0.0;
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        // The strict comparison keeps the first of equal edges, such as the two long sides of a
        // rectangle; with no level edge at the bottom the result stays -1.
        if (std::fabs(a.y() - lowest) < 1 && std::fabs(b.y() - lowest) < 1 && (b - a).length() > longest) {
            longest = (b - a).length();
            eave = e;
        }
    }
    return eave;
}

// A hip roof over the plan rectangle at that level, trusses about 1200 apart
// across all its surfaces along its longest eave, each truss's mark placed
// halfway along it and dragged off as the mark tool leaves it: a quarter of
// the way would bring the marks of a hip end's short jacks by a corner, the
// row's and those square to the end, onto one another.
void addHipRoof(logic_model::House& house, const std::string& name, double x0, double y0, double x1, double y1,
                double level)
{
    house.addRoof(name, level);
    logic_model::Roof* roof = house.getRoof(house.getRoofsCount() - 1);
    roof->createAutoRoof({model(x0, y0), model(x1, y0), model(x1, y1), model(x0, y1)}, kRoofAngle);
    const int eave = longestEave(*roof);
    if (eave < 0)
        return;
    const PlanPoint a = logic_model::toPlanPoint(roof->getWorldPoint(roof->getEdge(eave).getFirstIndex()));
    const PlanPoint b = logic_model::toPlanPoint(roof->getWorldPoint(roof->getEdge(eave).getSecondIndex()));
    const double length = (b - a).length();
    // An eave of 11000 gives 9800 / 1200 = 8 whole steps and 9 trusses, and the margin below is
    // (11000 - 9600) / 2 = 700 at both ends. An eave under 2400 gets a count of one, with both end
    // points at its middle.
    const int count = std::max(1, static_cast<int>((length - 1200.0) / kTrussStep) + 1);
    const math::geometry2D::Vector along = (b - a).getNormalized();
    const double margin = (length - kTrussStep * (count - 1)) / 2;
    std::vector<int> surfaces;
    for (unsigned s = 0; s < roof->getSurfaceCount(); ++s)
        surfaces.push_back(static_cast<int>(s));
    roof->fillTrussesPerpendicular(eave, surfaces, kTrussStep, 0, 0, {a + along * margin, b - along * margin});
    for (logic_model::Truss* truss : roof->getTrusses()) {
        const PlanPoint from = logic_model::toPlanPoint(truss->getStartPoint());
        const PlanPoint to = logic_model::toPlanPoint(truss->getEndPoint());
        truss->setLabelPlacement(from + (to - from) * 0.5, math::geometry2D::Vector(300, 300));
    }
}

struct Rect {
    double x0, y0, x1, y1;
};

// The wing's plan rectangle: from the block's side outwards.
Rect wingRect(const WingedHouse& shape, const Wing& wing)
{
    // For positive sizes each case keeps x0 below x1 and y0 below y1, which wingWalls and wingRoof
    // rely on. On a block 10000 long, a right wing of offset 2000, width 4000 and depth 3000 spans
    // (10000, 2000) to (13000, 6000).
    const double l = shape.length, w = shape.width;
    switch (wing.side) {
    case WingSide::kBottom:
        return {wing.offset, -wing.depth, wing.offset + wing.width, 0.0};
    case WingSide::kTop:
        return {wing.offset, w, wing.offset + wing.width, w + wing.depth};
    case WingSide::kLeft:
        return {-wing.depth, wing.offset, 0.0, wing.offset + wing.width};
    default:
        return {l, wing.offset, l + wing.depth, wing.offset + wing.width};
    }
}

// The wing's three walls, from the block's side round its far corners.
std::vector<std::pair<PlanPoint, PlanPoint>> wingWalls(const Rect& r, WingSide side)
{
    // The corners go round from the lowest one, and each case leaves out the side lying on the
    // block, which the block's own wall closes: d to c for a bottom wing.
    const PlanPoint a(r.x0, r.y0), b(r.x1, r.y0), c(r.x1, r.y1), d(r.x0, r.y1);
    switch (side) {
    case WingSide::kBottom:
        return {{d, a}, {a, b}, {b, c}};
    case WingSide::kTop:
        return {{a, d}, {d, c}, {c, b}};
    case WingSide::kLeft:
        return {{b, a}, {a, d}, {d, c}};
    default:
        return {{a, b}, {b, c}, {c, d}};
    }
}

// The roof's rectangle: the wing's grown by the overhang on its free sides.
Rect wingRoof(const Rect& r, WingSide side, double o)
{
    // The edge on the block's wall line stays put, so in plan the wing's roof overlaps the block's
    // overhang up to that wall. With an overhang of 500, a bottom wing from (1000, -3000) to
    // (5000, 0) gets a roof from (500, -3500) to (5500, 0).
    switch (side) {
    case WingSide::kBottom:
        return {r.x0 - o, r.y0 - o, r.x1 + o, r.y1};
    case WingSide::kTop:
        return {r.x0 - o, r.y0, r.x1 + o, r.y1 + o};
    case WingSide::kLeft:
        return {r.x0 - o, r.y0 - o, r.x1, r.y1 + o};
    default:
        return {r.x0, r.y0 - o, r.x1 + o, r.y1 + o};
    }
}

// The first log of every other course cut to half the trade's length.
void cutEveryOtherCourseShort(logic_model::House& house)
{
    for (logic_model::Wall* wall : house.getWalls()) {
        bool odd = false;
        for (logic_model::BeamsRow& course : wall->getRows()) {
            // Course 0 stays whole and the splitting starts with course 1; the limit of 4000
            // leaves more than 1000 beyond the cut at 3000.
            if (odd && !course.getBeams().empty() && course.getBeams().front().getLength() > 4000.0)
                course.getBeams().front().split(3000.0);
            odd = !odd;
        }
    }
}

bool sideHasWing(const WingedHouse& shape, WingSide side)
{
    return std::any_of(shape.wings.begin(), shape.wings.end(), [side](const Wing& w) { return w.side == side; });
}

}  // namespace

logic_model::House& newWingedHouse(const WingedHouse& shape)
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    logic_model::House& house = *project.getHouse();
    logic_model::Profile logs;
    logs.setSection(logic_model::BeamProfile(shape.logDiameter, shape.courseHeight, "Бревно", "Б"));
    house.getProfileLibrary()->addProfile(logs);
    logic_model::Profile rafters;
    rafters.setKind(logic_model::Profile::kRafters);
    rafters.setSection(logic_model::BeamProfile::makeRafterProfile());
    house.getProfileLibrary()->addProfile(rafters);

    const double l = shape.length, w = shape.width;
    const double blockTop = shape.courseHeight * (shape.lastCourse + 1);
    // Rounding down keeps storeys from falling below 2800: a block of 6000 makes two of 3000, not
    // three of 2000. The minimum of one serves a block lower than 2800, where the division below
    // would otherwise be by zero.
    const double storeys = std::max(1.0, std::floor(blockTop / 2800.0));
    const double storeyHeight = blockTop / storeys;
    // Where each part's roof stands: the block's first wall's top, then each
    // wing's.
    std::vector<double> tops;
    {
        logic_model::HouseUpdateGuard guard;
        const std::pair<PlanPoint, PlanPoint> block[] = {{PlanPoint(0, 0), PlanPoint(l, 0)},
                                                         {PlanPoint(l, 0), PlanPoint(l, w)},
                                                         {PlanPoint(l, w), PlanPoint(0, w)},
                                                         {PlanPoint(0, w), PlanPoint(0, 0)}};
        // Must match the order of the walls in block, which run along y = 0, x = l, y = w and x =
        // 0.
        const WingSide sides[] = {WingSide::kBottom, WingSide::kRight, WingSide::kTop, WingSide::kLeft};
        bool door = true;
        for (int i = 0; i < 4; ++i) {
            logic_model::Wall* wall = addWall(house, block[i].first, block[i].second, shape.lastCourse);
            tops.push_back(wall->getHeight());
            // A side with a wing gets no openings at all, and the door waits for the first side
            // without one.
            if (!sideHasWing(shape, sides[i])) {
                addOpenings(*wall, storeys, storeyHeight, door);
                door = false;
            }
        }
        // This wall's top is not recorded, since one more entry would shift the wings' places in
        // tops.
        addWall(house, PlanPoint(l / 2, 0), PlanPoint(l / 2, w), shape.lastCourse);
        for (const Wing& wing : shape.wings) {
            const Rect r = wingRect(shape, wing);
            for (const auto& [a, b] : wingWalls(r, wing.side)) {
                logic_model::Wall* wall = addWall(house, a, b, wing.lastCourse);
                tops.push_back(wall->getHeight());
                if ((b - a).length() > 4000.0)
                    addOpenings(*wall, 1, storeyHeight, false);
            }
        }
    }
    // Done before the logs are cut to 6000, while the first log of a course is still as the wall
    // was built.
    if (shape.staggeredJoints)
        cutEveryOtherCourseShort(house);
    cutLogsInto(house, 6000);
    {
        logic_model::HouseUpdateGuard guard;
        if (storeys > 1)
            addSlabs(house, JoistedSlabs{static_cast<int>(storeys) - 1, static_cast<int>(l / 1000), w, storeyHeight,
                                         l});
        for (int i = 0; i < house.getSlabsCount(); ++i)
            house.getSlab(i)->setName("Перекрытие №" + std::to_string(i + 1));
        const double o = shape.overhang;
        addHipRoof(house, "Кровля", -o, -o, l + o, w + o, tops.front());
        for (std::size_t n = 0; n < shape.wings.size(); ++n) {
            const Rect r = wingRoof(wingRect(shape, shape.wings[n]), shape.wings[n].side, o);
            // The four block walls fill places 0 to 3 and each wing three more, so wing 0 reads
            // place 4 and wing 1 place 7: the top of its own first wall, which may differ in
            // height from the block's.
            addHipRoof(house, "Кровля крыла " + std::to_string(n + 1), r.x0, r.y0, r.x1, r.y1, tops[4 + 3 * n]);
        }
    }
    // One range of courses spans the block's whole height, however many storeys it was divided
    // into.
    logic_model::getProjectParams().reports.floorPlans = {logic_model::StoreyBounds{0, shape.lastCourse}};
    return house;
}

}  // namespace model_testing
