// Houses drawn from a seed, for long runs over many shapes: the same seed
// draws the same house on every machine (the drawing does its own
// arithmetic rather than the standard distributions, whose results differ
// between libraries).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/testing/house_family.h"
#include "model/testing/house_family_plans.h"
#include "model/testing/seeded_draw.h"
#include "model/walls/embrasure.h"

namespace model_testing {
namespace {

enum class Shape { kBox, kL, kT, kU, kCross };

double sideOf(const PlanRect& block, BlockSide side)
{
    return side == BlockSide::kSouth || side == BlockSide::kNorth ? block.width() : block.depth();
}

WingedPlan drawPlan(Draw& r, Shape shape, int lastCourse, int wingCourse)
{
    WingedPlan plan;
    // A U needs room for two wings of 3 m and a yard between them.
    const double w = r.steps(shape == Shape::kU ? 9000 : 6000, 16000, 500);
    const double d = r.steps(5000, std::min(w, 12000.0), 500);
    plan.block = {0, 0, w, d};
    plan.lastCourse = lastCourse;
    const auto wing = [&](BlockSide side, double widest) {
        const double width = r.steps(3000, std::max(3000.0, std::min(widest, 8000.0)), 500);
        return FamilyWing{side, 0.0, width, r.steps(2500, 7000, 500), wingCourse};
    };
    switch (shape) {
    case Shape::kBox: break;
    case Shape::kL: {
        // Flush with a corner of the block, its side wall drawn on in line
        // from the block's, whatever the wing's courses.
        FamilyWing one = wing(BlockSide::kNorth, w - 2000);
        one.offset = r.chance(50) ? 0.0 : w - one.width;
        plan.wings.push_back(one);
        break;
    }
    case Shape::kT: {
        const BlockSide side = r.chance(50) ? BlockSide::kNorth : BlockSide::kEast;
        FamilyWing one = wing(side, sideOf(plan.block, side) - 2000);
        one.offset = r.steps(1000, sideOf(plan.block, side) - one.width - 1000, 500);
        plan.wings.push_back(one);
        break;
    }
    case Shape::kU: {
        FamilyWing left = wing(BlockSide::kNorth, w / 2 - 1000);
        FamilyWing right = wing(BlockSide::kNorth, w / 2 - 1000);
        right.depth = left.depth;
        left.offset = 0.0;
        right.offset = w - right.width;
        plan.wings = {left, right};
        break;
    }
    case Shape::kCross:
        for (BlockSide side : {BlockSide::kSouth, BlockSide::kEast, BlockSide::kNorth, BlockSide::kWest}) {
            FamilyWing one = wing(side, sideOf(plan.block, side) - 2000);
            one.offset = std::round((sideOf(plan.block, side) - one.width) / 1000) * 500;
            plan.wings.push_back(one);
        }
        break;
    }
    return plan;
}

void drawOpenings(Draw& r, HouseDescription& d, const WingedPlan& plan, double rowHeight)
{
    const int kWindow = logic_model::Embrasure::kWindow;
    const int kDoor = logic_model::Embrasure::kDoor;
    const std::size_t outer = 4 + 3 * plan.wings.size();
    for (std::size_t wall = 0; wall < outer; ++wall) {
        const FamilyWall& w = d.walls[wall];
        const double length = (w.to - w.from).length();
        const int count = r.between(0, static_cast<int>(length / 2000));
        const double width = r.steps(500, 1500, 100);
        const double height = r.steps(400, 1500, 100);
        const FamilyOpening window{wall, 0, 900, width, height, kWindow};
        for (const FamilyOpening& o : openingsAlong(d.walls, wall, count, window, 600))
            d.openings.push_back(o);
        const double top = (w.lastCourse + 1) * rowHeight;
        if (top > 5000)  // a second storey
            for (FamilyOpening o : openingsAlong(d.walls, wall, count, window, 600)) {
                o.level = top / 2 + 700;
                d.openings.push_back(o);
            }
    }
    const FamilyOpening entrance{static_cast<std::size_t>(r.between(0, 3)), 0, 0, 900, 2000, kDoor};
    for (const FamilyOpening& o : openingsAlong(d.walls, entrance.wall, 1, entrance, 600))
        d.openings.push_back(o);
}

// As many trusses as the region takes a step from its ends: a short one
// takes a single truss at its middle.
FamilyTrussRow drawnRow(Draw& r, const PlanRect& region, bool alongX)
{
    const double step = r.pick(std::array<double, 4>{600, 800, 1000, 1200});
    const double length = alongX ? region.width() : region.depth();
    return rowOver(region, step, trussesFitting(length, step, step), alongX);
}

void drawRoofs(Draw& r, HouseDescription& d, const WingedPlan& plan, bool oneHeight)
{
    const double slope = r.between(20, 45);
    const bool blockAlongX = plan.block.width() >= plan.block.depth();
    const int bare = r.chance(15) ? r.between(0, static_cast<int>(plan.wings.size())) : -1;
    if (!plan.wings.empty() && oneHeight && r.chance(60)) {
        FamilyRoof roof;
        roof.name = "Кровля";
        roof.outline = outlineOf(plan);
        roof.slope = slope;
        roof.onCourse = plan.lastCourse;
        if (bare != 0) {
            roof.trusses.push_back(drawnRow(r, plan.block, blockAlongX));
            // A wing shallower than half its width is all hip end under
            // the one roof: no rows of its own.
            for (const FamilyWing& wing : plan.wings)
                if (wing.depth > wing.width / 2)
                    roof.trusses.push_back(drawnRow(r, wingRect(plan, wing), wingRunsAlongX(wing)));
        }
        roof.ridgeBeams = r.chance(30);
        roof.valleyBeams = r.chance(30);
        d.roofs.push_back(roof);
        return;
    }
    const std::array<RoofKind, 4> kinds{RoofKind::kAuto, RoofKind::kGable, RoofKind::kHip, RoofKind::kHalfHip};
    FamilyRoof block;
    block.name = "Основная";
    block.kind = r.pick(kinds);
    block.outline = outlineOf(plan.block);
    block.slope = slope;
    block.onCourse = plan.lastCourse;
    if (bare != 0)
        block.trusses.push_back(drawnRow(r, plan.block, blockAlongX));
    block.ridgeBeams = r.chance(30);
    d.roofs.push_back(block);
    for (std::size_t i = 0; i < plan.wings.size(); ++i) {
        const PlanRect area = wingRect(plan, plan.wings[i]);
        FamilyRoof wing;
        wing.name = "Пристройка " + std::to_string(i + 1);
        wing.kind = r.pick(std::array<RoofKind, 3>{RoofKind::kAuto, RoofKind::kGable, RoofKind::kHip});
        wing.outline = outlineOf(area);
        wing.slope = slope;
        wing.onCourse = plan.wings[i].lastCourse;
        if (bare != static_cast<int>(i + 1))
            wing.trusses.push_back(drawnRow(r, area, area.width() >= area.depth()));
        d.roofs.push_back(wing);
    }
}

}  // namespace

HouseDescription drawnHouse(std::uint64_t seed)
{
    // A share of the seeds draws a plan with walls at any angle; a draw of
    // its own decides, so that the other seeds draw the houses they drew.
    if (Draw(seed ^ 0x5A7ED5EEDull).chance(35))
        return slantedHouse(seed);
    Draw r(seed);
    HouseDescription d;
    d.name = "Drawn" + std::to_string(seed);
    const double diameter = r.pick(std::array<double, 6>{160, 180, 200, 220, 240, 260});
    const double rowHeight = std::round(diameter * 0.078) * 10;
    d.profile = {diameter, rowHeight, ""};
    const int lowest = static_cast<int>(std::ceil(2300 / rowHeight)) - 1;
    const int lastCourse = r.between(lowest, lowest + 18);
    const bool oneHeight = r.chance(60);
    const int wingCourse = oneHeight ? lastCourse : std::max(lowest, lastCourse - r.between(3, 6));
    const Shape shape = static_cast<Shape>(r.between(0, 4));
    const WingedPlan plan = drawPlan(r, shape, lastCourse, wingCourse);
    d.walls = wallsOf(plan);
    const PlanRect& b = plan.block;
    const bool alongX = b.width() >= b.depth();
    // An inner wall stands in line with a wall (it is drawn on from that
    // one's end, whatever the courses of each) or a metre at least from every
    // wall along it, so that no two axes crowd each other.
    const auto lineOf = [](const FamilyWall& w, bool runsAlongX) { return runsAlongX ? w.from.y : w.from.x; };
    const auto runsAlong = [](const FamilyWall& w, bool alongX) {
        return alongX ? std::fabs(w.to.y - w.from.y) < 1.0 : std::fabs(w.to.x - w.from.x) < 1.0;
    };
    const auto fits = [&](double at, bool runsAlongX, std::size_t except) {
        for (std::size_t i = 0; i < d.walls.size(); ++i) {
            const FamilyWall& w = d.walls[i];
            const double gap = std::fabs(lineOf(w, runsAlongX) - at);
            if (i != except && runsAlong(w, runsAlongX) && gap >= 1.0 && gap < 1000.0)
                return false;
        }
        return true;
    };
    std::size_t innerWall = 0;
    const auto addInnerWall = [&](double at, bool runsAlongX) {
        for (const double tried : {at, at + 500, at - 500, at + 1000, at - 1000})
            if (fits(tried, runsAlongX, d.walls.size())) {
                innerWall = d.walls.size();
                d.walls.push_back(runsAlongX ? FamilyWall{PlanPoint(b.x0, tried), PlanPoint(b.x1, tried), lastCourse}
                                             : FamilyWall{PlanPoint(tried, b.y0), PlanPoint(tried, b.y1), lastCourse});
                return;
            }
    };
    if (r.chance(50))  // a bearing wall along the middle
        addInnerWall(alongX ? b.depth() / 2 : b.width() / 2, alongX);
    if (r.chance(50))  // a wall across
        addInnerWall(r.steps(2500, (alongX ? b.width() : b.depth()) - 2500, 500), !alongX);
    drawOpenings(r, d, plan, rowHeight);
    const double top = (lastCourse + 1) * rowHeight;
    if (r.chance(60))
        d.slabs.push_back({top, b, r.between(3, 12)});
    if (top > 5000)
        d.slabs.push_back({std::round(top / 2), b, r.between(3, 12)});
    drawRoofs(r, d, plan, oneHeight);
    const std::array<const char*, 4> signers{"Иванов А.В.", "Иванов-Красногорский А.В.", "", "Ли"};
    d.names = {r.pick(std::array<const char*, 3>{"Жилой дом", "Дом из бревна по проекту заказчика", ""}),
               r.pick(signers), r.pick(signers), r.pick(signers)};
    if (top > 5000)
        d.floorPlans = {{0, lastCourse / 2}, {lastCourse / 2 + 1, lastCourse}};
    else
        d.floorPlans = {{0, lastCourse}};
    if (innerWall > 0 && r.chance(25)) {
        const FamilyWall& moved = d.walls[innerWall];
        const bool runsAlongX = runsAlong(moved, true);
        double shift = r.steps(300, 800, 100);
        if (!fits(lineOf(moved, runsAlongX) + shift, runsAlongX, innerWall))
            shift = -shift;
        if (fits(lineOf(moved, runsAlongX) + shift, runsAlongX, innerWall))
            d.change = FamilyChange{FamilyOpening{blockWall(BlockSide::kSouth), r.steps(600, b.width() - 1800, 100), 900,
                                              1200, 1200, logic_model::Embrasure::kWindow},
                                innerWall, runsAlongX ? 0.0 : shift, runsAlongX ? shift : 0.0};
    }
    // Drawn last, so that a seed draws the same house as before, in logs or
    // in squared timber.
    d.profile.squared = r.chance(30);
    return d;
}

}  // namespace model_testing
