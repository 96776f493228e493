// The members of the family whose roofs test how a fill frames every face:
// hip ends large and small, a half-hip of squared timber, a veranda on
// posts, a bay's slanted faces, a mansard, a T with valleys; and, as odd
// input, a mansard broken next to its ridge, a veranda on one post and an
// outline with a reflex corner.
#include <cmath>
#include <string>

#include "model/testing/house_family.h"
#include "model/testing/house_family_plans.h"

namespace model_testing {
namespace {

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

// Trusses `step` apart across plan x over the whole outline.
FamilyTrussRow rowAcross(const std::vector<PlanPoint>& outline, double step)
{
    const PlanRect r = boundsOf(outline);
    return rowOver(r, step, trussesFitting(r.width(), step, step / 2), true);
}

// The outline's walls, a door in the first, under one roof of that kind over
// the outline with a row of trusses across plan x.
HouseDescription houseUnder(const std::string& name, const std::vector<PlanPoint>& outline, RoofKind kind,
                            double slope, double step)
{
    HouseDescription d;
    d.name = name;
    for (std::size_t i = 0; i < outline.size(); ++i)
        d.walls.push_back({outline[i], outline[(i + 1) % outline.size()], kLastCourse});
    const double first = (outline[1] - outline[0]).length();
    d.openings.push_back({0, first / 2 - 450, 0, 900, 2000, 1});
    FamilyRoof roof;
    roof.kind = kind;
    roof.outline = outline;
    roof.slope = slope;
    roof.onCourse = kLastCourse;
    roof.trusses = {rowAcross(outline, step)};
    d.roofs.push_back(roof);
    d.floorPlans = {{0, kLastCourse}};
    d.names = {name, "Иванов А.В.", "", ""};
    return d;
}

// A 36 x 24 m lodge under a hip roof: its hip ends are framed with jacks,
// those of the rows up to the hips and those square to the end walls.
HouseDescription hipLodge()
{
    HouseDescription d = houseUnder("HipLodge36x24", outlineOf(PlanRect{0, 0, 36000, 24000}), RoofKind::kHip, 30, 1200);
    d.walls.push_back({PlanPoint(12000, 0), PlanPoint(12000, 24000), kLastCourse});
    d.walls.push_back({PlanPoint(24000, 0), PlanPoint(24000, 24000), kLastCourse});
    d.walls.push_back({PlanPoint(0, 12000), PlanPoint(36000, 12000), kLastCourse});
    d.names.projectName = "Гостевой дом 36х24 м";
    return d;
}

// 10 x 8 m of squared timber under a half-hip with a broken section: steep
// lower faces, a flatter upper part and small hips over the gables.
HouseDescription halfHipSquared()
{
    HouseDescription d =
        houseUnder("HalfHipSquaredTimber", outlineOf(PlanRect{0, 0, 10000, 8000}), RoofKind::kHalfHip, 30, 1000);
    d.profile = FamilyProfile{200.0, 150.0, "", true};
    d.roofs.front().shapeParameters = {{"ANGLE1", 35}, {"ANGLE2", 15}, {"ANGLE3", 30},
                                       {"ANGLE4", 30}, {"WIDTH1", 2500}, {"WIDTH2", 3000}};
    d.names.projectName = "Дом из бруса 10х8 м под полувальмовой крышей";
    return d;
}

// An 8 x 6 m block under a gable, and a veranda 3 m deep along its south
// wall under a gable of its own, its outer eave on posts (`posts` of them,
// spread evenly): the trusses between posts bear on the beam over them.
HouseDescription verandaOnPosts(const std::string& name, int posts)
{
    HouseDescription d = houseUnder(name, outlineOf(PlanRect{0, 0, 8000, 6000}), RoofKind::kGable, 30, 1000);
    d.roofs.front().name = "Основная";
    const double level = 2040;
    FamilyRoof veranda;
    veranda.name = "Веранда";
    veranda.kind = RoofKind::kGable;
    veranda.outline = outlineOf(PlanRect{0, -3000, 8000, 0});
    veranda.slope = 20;
    veranda.level = level;
    veranda.trusses = {rowOver({0, -3000, 8000, 0}, 700, 11, true)};
    d.roofs.push_back(veranda);
    for (int k = 0; k < posts; ++k)
        d.columns.push_back({PlanPoint(posts == 1 ? 4000.0 : 8000.0 * k / (posts - 1), -3000), level});
    // On one post only the truss over it bears.
    d.trussesLeftOut = posts == 1 ? 10 : 0;
    d.names.projectName = "Дом с верандой на столбах";
    return d;
}

// An 8 x 8 m block with a bay of half an octagon on its north side under one
// automatic roof, the row over the whole outline: the bay's slanted faces
// are framed from their own eaves, and where the bay's valleys meet the
// block's faces the jacks from a valley up to a hip rest on the valley.
HouseDescription bayWithSlantedFaces()
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),       PlanPoint(8000, 0),    PlanPoint(8000, 8000),
                                         PlanPoint(5811, 8000), PlanPoint(5811, 8750), PlanPoint(4750, 9811),
                                         PlanPoint(3250, 9811), PlanPoint(2189, 8750), PlanPoint(2189, 8000),
                                         PlanPoint(0, 8000)};
    HouseDescription d = houseUnder("BayWithSlantedFaces", outline, RoofKind::kAuto, 30, 1000);
    d.names.projectName = "Дом с эркером";
    return d;
}

// 10 x 8 m under a mansard: lower faces at 60 degrees 1 m wide, the upper
// part at 25 degrees; or, odd, broken 100 mm from the ridge.
HouseDescription mansard(const std::string& name, int lowerWidth, int upperWidth)
{
    HouseDescription d = houseUnder(name, outlineOf(PlanRect{0, 0, 10000, 8000}), RoofKind::kMansard, 30, 1000);
    d.roofs.front().shapeParameters = {{"ANGLE1", 60}, {"ANGLE2", 25}, {"WIDTH1", lowerWidth}, {"WIDTH2", upperWidth}};
    d.slabs.push_back({(kLastCourse + 1) * kRowHeight, {0, 0, 10000, 8000}, 8});
    // Upper faces narrower than a rafter is high take no rafter: named.
    d.facesLeftBare = upperWidth < 200 ? 2 : 0;
    d.names.projectName = "Дом с мансардой 10х8 м";
    return d;
}

// A T: a 12 x 7 m block and a 4 m wide wing 4 m out from its north side,
// under one automatic roof with valleys where they meet; a row over the
// block across plan x, one over the wing across plan y.
HouseDescription tUnderOneRoof()
{
    WingedPlan plan;
    plan.block = PlanRect{0, 0, 12000, 7000};
    plan.wings = {FamilyWing{BlockSide::kNorth, 4000, 4000, 4000, kLastCourse}};
    HouseDescription d;
    d.name = "TUnderHipWithValleys";
    d.walls = wallsOf(plan);
    FamilyRoof roof;
    roof.outline = outlineOf(plan);
    roof.slope = 30;
    const PlanRect wing = wingRect(plan, plan.wings.front());
    roof.trusses = {rowOver(plan.block, 1000, trussesFitting(12000, 1000, 500), true),
                    rowOver(wing, 1000, trussesFitting(wing.depth(), 1000, 500), wingRunsAlongX(plan.wings.front()))};
    roof.valleyBeams = true;
    d.roofs.push_back(roof);
    d.floorPlans = {{0, kLastCourse}};
    d.names = {"Дом Т-образный", "Иванов А.В.", "", ""};
    return d;
}

// An outline whose walls turn inward at 120 degrees.
HouseDescription reflexCorner()
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),       PlanPoint(10000, 0), PlanPoint(10000, 5000),
                                         PlanPoint(6000, 5000), PlanPoint(4000, 8464), PlanPoint(0, 8464)};
    HouseDescription d = houseUnder("ReflexCorner120", outline, RoofKind::kAuto, 30, 1000);
    d.names.projectName = "Дом с внутренним углом 120°";
    return d;
}

}  // namespace

std::vector<HouseDescription> framedRoofFamily()
{
    return {hipLodge(),
            halfHipSquared(),
            verandaOnPosts("VerandaOnPosts", 5),
            bayWithSlantedFaces(),
            mansard("Mansard", 1000, 3000),
            tUnderOneRoof()};
}

std::vector<HouseDescription> badFramingHouses()
{
    return {verandaOnPosts("VerandaOnOnePost", 1), mansard("MansardBrokenNearTheRidge", 3900, 100), reflexCorner()};
}

}  // namespace model_testing
