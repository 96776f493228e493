// Fills on houses drawn oddly: every truss kept bears at both ends and is cut
// as a workshop cuts it; the others are left out and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/polygons/polygon3d.h"
#include "model/core/house.h"
#include "model/core/plan_point.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/roof/roof.h"
#include "model/testing/house_family.h"
#include "model/testing/truss_checks.h"

namespace {

using logic_model::Roof;
using model_testing::PlanPoint;
using Point2 = math::geometry2D::Point;
using Point3 = math::geometry3D::Point;

// A house of log walls round the outline (none when walls is false) under an
// automatic roof at the slope, not yet filled.
logic_model::House& houseUnderAutoRoof(const std::vector<PlanPoint>& outline, double slope, bool walls = true)
{
    model_testing::HouseDescription d;
    d.name = "Odd";
    for (std::size_t i = 0; walls && i < outline.size(); ++i)
        d.walls.push_back({outline[i], outline[(i + 1) % outline.size()], 14});
    model_testing::FamilyRoof roof;
    roof.outline = outline;
    roof.slope = slope;
    roof.level = 2550;
    d.roofs.push_back(roof);
    const model_testing::FamilyBuild build = model_testing::buildFamilyHouse(d);
    EXPECT_TRUE(build.refused.empty());
    return *build.house;
}

std::vector<int> allSurfaces(const Roof& roof)
{
    std::vector<int> surfaces;
    for (unsigned s = 0; s < roof.getSurfaceCount(); ++s)
        surfaces.push_back(static_cast<int>(s));
    return surfaces;
}

Point2 planOf(const Roof& roof, int point) { return logic_model::toPlanPoint(roof.getWorldPoint(point)); }

// The roof's edge from a to b in the plan (either way); -1 when none runs there.
int edgeBetween(const Roof& roof, const Point2& a, const Point2& b)
{
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point2 p = planOf(roof, roof.getEdge(e).getFirstIndex());
        const Point2 q = planOf(roof, roof.getEdge(e).getSecondIndex());
        if (((p - a).length() < 1 && (q - b).length() < 1) || ((p - b).length() < 1 && (q - a).length() < 1))
            return e;
    }
    return -1;
}

// The highest point of the roof in the plan: an end of its ridge, or its apex.
Point2 highestPoint(const Roof& roof)
{
    int best = 0;
    for (int i = 1; i < roof.getPointCount(); ++i)
        if (roof.getWorldPoint(i).y() > roof.getWorldPoint(best).y())
            best = i;
    return planOf(roof, best);
}

void expectSoundTrusses(const logic_model::House& house, const std::string& name)
{
    const std::vector<std::string> faults = model_testing::trussFaults(house);
    std::string all;
    for (const std::string& f : faults)
        all += "\n" + f;
    EXPECT_TRUE(faults.empty()) << name << ": " << faults.size() << " faults:" << all;
}

const std::vector<PlanPoint> kBox{PlanPoint(0, 0), PlanPoint(10000, 0), PlanPoint(10000, 6000), PlanPoint(0, 6000)};

TEST(OddTrussFills, RowsAcrossRoofsOfEverySlopeAndSharpCornersKeepSoundTrusses)
{
    struct Case {
        std::string name;
        std::vector<PlanPoint> outline;
        double slope;
    };
    const std::vector<Case> cases = {
        {"a 1 degree hip", kBox, 1},
        {"an 89 degree hip", kBox, 89},
        {"a 5 degree corner", {PlanPoint(0, 0), PlanPoint(12000, 0), PlanPoint(12000, 1050)}, 30},
        {"a 5 degree corner of a long side",
         {PlanPoint(0, 0), PlanPoint(12000, 0), PlanPoint(12000, 4000), PlanPoint(3000, 4000)},
         30},
    };
    for (const Case& c : cases) {
        logic_model::House& house = houseUnderAutoRoof(c.outline, c.slope);
        Roof& roof = *house.getRoof(0);
        const int eave = edgeBetween(roof, c.outline[0], c.outline[1]);
        ASSERT_GE(eave, 0) << c.name;
        roof.fillTrussesPerpendicular(eave, allSurfaces(roof), 500, 0, 0, {});
        EXPECT_FALSE(roof.getTrusses().empty()) << c.name;
        expectSoundTrusses(house, c.name);
    }
}

// Through the ridge's end a truss keeps its joint there; within the hip end
// the cut runs along the hip face, which it leaves alone: a pair of jacks up
// to the hips.
TEST(OddTrussFills, ATrussThroughTheRidgeEndKeepsItsJointAndOneWithinAHipEndIsAPairOfJacks)
{
    logic_model::House& house = houseUnderAutoRoof(kBox, 30);
    Roof& roof = *house.getRoof(0);
    const int eave = edgeBetween(roof, kBox[0], kBox[1]);
    const Point2 ridgeEnd = highestPoint(roof);
    const Point2 onHip(1500, 1500);
    for (const auto& [given, made] : {std::pair<Point2, std::size_t>{ridgeEnd, 1}, {onHip, 2}}) {
        const std::size_t before = roof.getTrusses().size();
        const logic_model::TrussFillReport report =
            roof.fillTrussesPerpendicular(eave, allSurfaces(roof), 1000, 0, 0, {given});
        EXPECT_TRUE(report.leftOut.empty());
        ASSERT_EQ(roof.getTrusses().size(), before + made);
        for (std::size_t t = before; t < roof.getTrusses().size(); ++t)
            EXPECT_EQ(roof.getTrusses()[t]->getBeams().size(), made == 1 ? 2u : 1u);
    }
    expectSoundTrusses(house, "through the ridge end and a hip");
}

TEST(OddTrussFills, RowsAlongAHipAndFansThroughTheHipsKeepOnlyTrussesThatBear)
{
    logic_model::House& house = houseUnderAutoRoof(kBox, 30);
    Roof& roof = *house.getRoof(0);
    const Point2 ridgeEnd = highestPoint(roof);
    const Point2 corner = ridgeEnd.x < 5000 ? Point2(0, 0) : Point2(10000, 0);
    const int hip = edgeBetween(roof, corner, ridgeEnd);
    ASSERT_GE(hip, 0);
    roof.fillTrussesPerpendicular(hip, allSurfaces(roof), 700, 0, 0, {});
    roof.fillTrussesAlong(hip, Point2(5000, 3000), allSurfaces(roof), 700, 0, 0, {});
    expectSoundTrusses(house, "along a hip");
    const std::size_t rows = roof.getTrusses().size();
    EXPECT_GT(rows, 0u);
    // A fan from the ridge's end runs along its hips at 45 degrees.
    roof.fillTrussesRadial(ridgeEnd, allSurfaces(roof), 15, 0, 0,
                           {ridgeEnd + math::geometry2D::Vector(1, 0), ridgeEnd + math::geometry2D::Vector(-1, 0)});
    EXPECT_GT(roof.getTrusses().size(), rows);
    expectSoundTrusses(house, "a fan through the hips");
}

TEST(OddTrussFills, UnderARoofWithNoWallsEveryTrussIsLeftOutAndNamed)
{
    logic_model::House& house = houseUnderAutoRoof(kBox, 30, false);
    Roof& roof = *house.getRoof(0);
    const int eave = edgeBetween(roof, kBox[0], kBox[1]);
    const logic_model::TrussFillReport report =
        roof.fillTrussesPerpendicular(eave, allSurfaces(roof), 1000, 0, 0, {Point2(1000, 0), Point2(9000, 0)});
    const std::vector<Point2>& leftOut = report.leftOut;
    EXPECT_TRUE(roof.getTrusses().empty());
    // Five over the ridge, and within the hip ends two pairs of jacks each.
    ASSERT_EQ(leftOut.size(), 13u);
    // Every face named: the hip ends' own jacks bear on nothing either.
    ASSERT_EQ(report.bareFaces.size(), 4u);
    for (const logic_model::BareFace& face : report.bareFaces)
        EXPECT_EQ(face.reason, logic_model::BareFaceReason::kNoBearing);
    // Each named by an end over the plan's eaves.
    for (const Point2& p : leftOut)
        EXPECT_TRUE(std::fabs(p.y) < 1 || std::fabs(p.y - 6000) < 1 || std::fabs(p.x) < 1 ||
                    std::fabs(p.x - 10000) < 1)
            << p.x << "; " << p.y;
}

// A cut along a hip end takes nothing of it, and the fill names the face; a
// rafter from the end wall up to where the hips meet leans on them.
TEST(OddTrussFills, AHipEndAloneIsFramedOnlyWhereItsRaftersFallWithIt)
{
    logic_model::House& house = houseUnderAutoRoof(kBox, 30);
    Roof& roof = *house.getRoof(0);
    // The hip end over the west wall: the triangle with corners on it.
    int hipEnd = -1;
    for (int s : allSurfaces(roof)) {
        std::vector<Point3> world;
        roof.getSurfaceWorldOutline(s, world);
        int onWestWall = 0;
        for (const Point3& p : world)
            onWestWall += std::fabs(logic_model::toPlanPoint(p).x) < 1;
        if (world.size() == 3 && onWestWall == 2)
            hipEnd = s;
    }
    ASSERT_GE(hipEnd, 0);
    const int sideEave = edgeBetween(roof, kBox[0], kBox[1]);
    const int endEave = edgeBetween(roof, kBox[3], kBox[0]);
    ASSERT_TRUE(sideEave >= 0 && endEave >= 0);
    const logic_model::TrussFillReport level =
        roof.fillTrussesPerpendicular(sideEave, {hipEnd}, 1000, 0, 0, {Point2(1000, 0)});
    EXPECT_TRUE(level.leftOut.empty());
    ASSERT_EQ(level.bareFaces.size(), 1u);
    EXPECT_EQ(level.bareFaces.front().surface, hipEnd);
    EXPECT_EQ(level.bareFaces.front().reason, logic_model::BareFaceReason::kRunsAlong);
    EXPECT_TRUE(roof.getTrusses().empty());
    const logic_model::TrussFillReport rafter =
        roof.fillTrussesPerpendicular(endEave, {hipEnd}, 1000, 0, 0, {Point2(0, 3000)});
    EXPECT_TRUE(rafter.leftOut.empty());
    EXPECT_TRUE(rafter.bareFaces.empty());
    EXPECT_EQ(roof.getTrusses().size(), 1u);
    expectSoundTrusses(house, "the hip end alone");
}

// Two blocks offset along a common wall: where they meet, a cut across a
// block finds a lone jack from a valley up to a hip. Its foot rests on the
// valley rafter, which stands on the walls at the inner corner, so the row
// keeps it; under no walls the valley stands on nothing and neither does it.
TEST(OddTrussFills, AJackFromAValleyUpToAHipRestsOnTheValleyRafter)
{
    const std::vector<PlanPoint> outline{PlanPoint(0, 0),        PlanPoint(6000, 0),     PlanPoint(6000, 6000),
                                         PlanPoint(10000, 6000), PlanPoint(10000, 11000), PlanPoint(3000, 11000),
                                         PlanPoint(3000, 6000),  PlanPoint(0, 6000)};
    const std::vector<Point2> innerCorners{Point2(6000, 6000), Point2(3000, 6000)};
    for (const bool walls : {true, false}) {
        logic_model::House& house = houseUnderAutoRoof(outline, 30, walls);
        Roof& roof = *house.getRoof(0);
        const int south = edgeBetween(roof, outline[0], outline[1]);
        const int north = edgeBetween(roof, outline[4], outline[5]);
        ASSERT_TRUE(south >= 0 && north >= 0);
        std::size_t leftOut = roof.fillTrussesPerpendicular(south, allSurfaces(roof), 1000, 0, 0,
                                                            {Point2(500, 0), Point2(5500, 0)})
                                  .leftOut.size();
        leftOut += roof.fillTrussesPerpendicular(north, allSurfaces(roof), 1000, 0, 0,
                                                 {Point2(9500, 11000), Point2(3500, 11000)})
                       .leftOut.size();
        if (!walls) {
            EXPECT_TRUE(roof.getTrusses().empty());
            EXPECT_GT(leftOut, 0u);
            continue;
        }
        EXPECT_EQ(leftOut, 0u);
        expectSoundTrusses(house, "offset blocks");
        // The valleys run up from the inner corners.
        std::vector<std::pair<Point2, Point2>> valleys;
        for (int e = 0; e < roof.getEdgeCount(); ++e) {
            const Point2 a = planOf(roof, roof.getEdge(e).getFirstIndex());
            const Point2 b = planOf(roof, roof.getEdge(e).getSecondIndex());
            for (const Point2& corner : innerCorners)
                if ((a - corner).length() < 1 || (b - corner).length() < 1)
                    if (std::fabs(a.x - b.x) > 1 && std::fabs(a.y - b.y) > 1)
                        valleys.emplace_back(a, b);
        }
        ASSERT_EQ(valleys.size(), 2u);
        int jacksInValleys = 0;
        for (const logic_model::Truss* truss : roof.getTrusses()) {
            const std::vector<Point2>& points = truss->getOutline();
            const math::geometry3D::Affine toWorld = truss->globalTransform();
            const Point3 first = toWorld.apply(Point3(points.front().x, points.front().y, 0));
            const Point3 last = toWorld.apply(Point3(points.back().x, points.back().y, 0));
            const Point2 foot = logic_model::toPlanPoint(first.y() < last.y() ? first : last);
            for (const auto& [a, b] : valleys)
                jacksInValleys += truss->getBeams().size() == 1 && math::geometry2D::distanceToSegment(foot, a, b) < 2;
        }
        EXPECT_GE(jacksInValleys, 2);
    }
}

}  // namespace

namespace {

// The plan segments of the roof's valley beams.
std::vector<std::pair<Point2, Point2>> valleyBeamsOf(const Roof& roof)
{
    std::vector<std::pair<Point2, Point2>> beams;
    for (const logic_model::EndaBeam* beam : roof.getEndaBeams())
        beams.emplace_back(logic_model::toPlanPoint(beam->getStartPoint()), logic_model::toPlanPoint(beam->getEndPoint()));
    return beams;
}

const std::vector<PlanPoint> kOffsetBlocks{PlanPoint(0, 0),        PlanPoint(6000, 0),      PlanPoint(6000, 6000),
                                           PlanPoint(10000, 6000), PlanPoint(10000, 11000), PlanPoint(3000, 11000),
                                           PlanPoint(3000, 6000),  PlanPoint(0, 6000)};

// The two rows of the offset blocks, from the south and from the north eave.
void fillOffsetBlocks(Roof& roof)
{
    const int south = edgeBetween(roof, kOffsetBlocks[0], kOffsetBlocks[1]);
    const int north = edgeBetween(roof, kOffsetBlocks[4], kOffsetBlocks[5]);
    ASSERT_TRUE(south >= 0 && north >= 0);
    roof.fillTrussesPerpendicular(south, allSurfaces(roof), 1000, 0, 0, {Point2(500, 0), Point2(5500, 0)});
    roof.fillTrussesPerpendicular(north, allSurfaces(roof), 1000, 0, 0, {Point2(9500, 11000), Point2(3500, 11000)});
}

}  // namespace

// Members standing in a valley stand on the valley's own beam: a fill places
// it where none runs, of the house's valley profile or else the library's
// own, and lists it with the roof's other valley beams; where the designer
// placed one, or where no valley is reached, it places none.
TEST(OddTrussFills, AFillPlacesTheValleyBeamItsMembersStandOn)
{
    struct Case {
        std::string name;
        std::vector<PlanPoint> outline;
        bool beamsFirst;  // the designer's valley beams placed before the fill
        std::size_t beams;
    };
    const std::vector<Case> cases = {
        {"offset blocks", kOffsetBlocks, false, 2},
        {"offset blocks with their valley beams", kOffsetBlocks, true, 2},
        {"a box", kBox, false, 0},
    };
    for (const Case& c : cases) {
        logic_model::House& house = houseUnderAutoRoof(c.outline, 30);
        Roof& roof = *house.getRoof(0);
        if (c.beamsFirst)
            for (const Point2& corner : {Point2(6000, 6000), Point2(3000, 6000)})
                for (int e = 0; e < roof.getEdgeCount(); ++e) {
                    const Point2 a = planOf(roof, roof.getEdge(e).getFirstIndex());
                    const Point2 b = planOf(roof, roof.getEdge(e).getSecondIndex());
                    if (((a - corner).length() < 1 || (b - corner).length() < 1) && std::fabs(a.x - b.x) > 1 &&
                        std::fabs(a.y - b.y) > 1)
                        roof.addEndaBeam(e);
                }
        const std::size_t before = valleyBeamsOf(roof).size();
        if (c.outline.size() == kOffsetBlocks.size()) {
            fillOffsetBlocks(roof);
        } else {
            roof.fillTrussesPerpendicular(edgeBetween(roof, c.outline[0], c.outline[1]), allSurfaces(roof), 1000, 0, 0,
                                          {});
        }
        ASSERT_FALSE(roof.getTrusses().empty()) << c.name;
        const std::vector<std::pair<Point2, Point2>> beams = valleyBeamsOf(roof);
        EXPECT_EQ(beams.size(), c.beams) << c.name;
        EXPECT_EQ(beams.size() - before, c.beamsFirst ? 0u : c.beams) << c.name;
        // Each from an inner corner up its valley.
        for (const auto& [a, b] : beams)
            EXPECT_TRUE((a - Point2(6000, 6000)).length() < 1 || (a - Point2(3000, 6000)).length() < 1 ||
                        (b - Point2(6000, 6000)).length() < 1 || (b - Point2(3000, 6000)).length() < 1)
                << c.name;
        if (!c.beamsFirst) {
            for (const logic_model::EndaBeam* beam : roof.getEndaBeams())
                EXPECT_EQ(beam->getLibraryProfile(),
                          house.getProfileLibrary()->getDefaultProfile(logic_model::Profile::kValleyBeams))
                    << c.name;
        }
        // The check of every truss finds each valley foot on its beam.
        expectSoundTrusses(house, c.name);
    }
}

// Without its valley beam a jack standing in a valley bears on nothing.
TEST(OddTrussFills, AMemberInAValleyWithoutItsBeamBearsOnNothing)
{
    logic_model::House& house = houseUnderAutoRoof(kOffsetBlocks, 30);
    Roof& roof = *house.getRoof(0);
    fillOffsetBlocks(roof);
    ASSERT_EQ(roof.getEndaBeamCount(), 2);
    EXPECT_TRUE(model_testing::trussFaults(house).empty());
    roof.removeAllBeams();
    EXPECT_FALSE(model_testing::trussFaults(house).empty());
}

// A cut grazing a corner of the roof finds a sliver there: by the end of a
// wing's ridge it crosses both side faces within millimetres of their
// valleys, a piece no longer than the rafters are high that, its bump over
// the ridge dropped, lies level in a face; it makes no truss. A cut crossing
// a steep hip end at a slant bends over one hip and meets the far slope at
// the other: the member across the hip end, mitred there, would run past its
// piece by more than its cuts allow, and the truss is parted at that apex,
// each part leaning on the hip.
TEST(OddTrussFills, ASliverAtARidgesEndMakesNoTrussAndATooLongApexPartsTheTruss)
{
    struct Case {
        std::string name;
        std::vector<PlanPoint> outline;
        double slope;
        std::size_t eave;  // from this outline corner to the next
        Point2 given;
        std::size_t trusses;
        // The inner corners whose valleys the designer gave their beams
        // before the fill: the sliver's ends stand on them.
        std::vector<Point2> valleyFeet;
    };
    const std::vector<Case> cases = {
        // The wing's ridge ends over (4500, 4500), where its valleys meet;
        // besides the sliver the cut takes a jack in each hip end.
        {"a cut by the end of a wing's ridge",
         {PlanPoint(0, 0), PlanPoint(10000, 0), PlanPoint(10000, 6000), PlanPoint(6000, 6000), PlanPoint(6000, 9000),
          PlanPoint(3000, 9000), PlanPoint(3000, 6000), PlanPoint(0, 6000)},
         12,
         7,
         Point2(0, 4515),
         2,
         {Point2(3000, 6000), Point2(6000, 6000)}},
        {"a cut across a steep hip end at a slant",
         {PlanPoint(0, 0), PlanPoint(10000, 0), PlanPoint(6224, 4500), PlanPoint(1638, 4500)},
         60,
         0,
         Point2(2000, 0),
         2,
         {}},
    };
    for (const Case& c : cases) {
        logic_model::House& house = houseUnderAutoRoof(c.outline, c.slope);
        Roof& roof = *house.getRoof(0);
        const int eave = edgeBetween(roof, c.outline[c.eave], c.outline[(c.eave + 1) % c.outline.size()]);
        ASSERT_GE(eave, 0) << c.name;
        for (const Point2& foot : c.valleyFeet)
            for (int e = 0; e < roof.getEdgeCount(); ++e) {
                const Point2 a = planOf(roof, roof.getEdge(e).getFirstIndex());
                const Point2 b = planOf(roof, roof.getEdge(e).getSecondIndex());
                if (((a - foot).length() < 1 || (b - foot).length() < 1) && std::fabs(a.x - b.x) > 1 &&
                    std::fabs(a.y - b.y) > 1)
                    roof.addEndaBeam(e);
            }
        const logic_model::TrussFillReport report =
            roof.fillTrussesPerpendicular(eave, allSurfaces(roof), 1000, 0, 0, {c.given});
        EXPECT_TRUE(report.leftOut.empty()) << c.name;
        EXPECT_EQ(roof.getTrusses().size(), c.trusses) << c.name;
        expectSoundTrusses(house, c.name);
    }
}

namespace {

// The positions along the plan direction u of the members square to u that
// lie in the surface: a rafter falling with it, cut as the row's cuts are.
std::vector<double> membersAcross(const Roof& roof, int surface, const math::geometry2D::Vector& u)
{
    std::vector<Point3> world;
    roof.getSurfaceWorldOutline(surface, world);
    const math::geometry3D::Vector normal = math::geometry3D::polygonNormal(world).getNormalized();
    math::geometry2D::Polygon plan;
    for (const Point3& p : world)
        plan.push_back(logic_model::toPlanPoint(p));
    std::vector<double> positions;
    for (const logic_model::Truss* truss : roof.getTrusses()) {
        const std::vector<Point2>& points = truss->getOutline();
        const math::geometry3D::Affine toWorld = truss->globalTransform();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Point3 a = toWorld.apply(Point3(points[i].x, points[i].y, 0));
            const Point3 b = toWorld.apply(Point3(points[i + 1].x, points[i + 1].y, 0));
            const Point3 middle = a + (b - a) * 0.5;
            const Point2 m = logic_model::toPlanPoint(middle);
            const math::geometry2D::Vector run = logic_model::toPlanPoint(b) - logic_model::toPlanPoint(a);
            if (std::fabs(normal.dot(middle - world.front())) > 5 || !math::geometry2D::isInsideOrOnPolygon(m, plan) ||
                std::fabs(run.x * u.x + run.y * u.y) > 0.02 * run.length() + 2)
                continue;
            positions.push_back(m.x * u.x + m.y * u.y);
        }
    }
    return positions;
}

// The widest stretch along u of the surface's plan that holds none of the
// positions: from an end of its extent to the nearest, or between two.
double widestGap(const Roof& roof, int surface, const math::geometry2D::Vector& u, std::vector<double> positions)
{
    std::vector<Point3> world;
    roof.getSurfaceWorldOutline(surface, world);
    std::vector<double> extent;
    for (const Point3& p : world) {
        const Point2 q = logic_model::toPlanPoint(p);
        extent.push_back(q.x * u.x + q.y * u.y);
    }
    positions.push_back(*std::min_element(extent.begin(), extent.end()));
    positions.push_back(*std::max_element(extent.begin(), extent.end()));
    std::sort(positions.begin(), positions.end());
    double widest = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
        widest = std::max(widest, positions[i] - positions[i - 1]);
    return widest;
}

}  // namespace

// A T: a 12 x 6 m block and a 4 m wide wing 4 m out from its north side under
// one hip roof, valleys from the inner corners. The wing's faces run on over
// the block to where the valleys meet the wing's ridge; a row over the wing
// alone frames them there too. Along each row every face it picked holds its
// rafters all along, none farther than a step and a half from the next or
// from the face's end (a member within half a step of a hip's corner would
// be a stub), or the fill names the face.
TEST(OddTrussFills, ARowFramesEachOfItsFacesAllAlongOrNamesIt)
{
    const std::vector<PlanPoint> t{PlanPoint(0, 0),        PlanPoint(12000, 0),    PlanPoint(12000, 6000),
                                   PlanPoint(8000, 6000),  PlanPoint(8000, 10000), PlanPoint(4000, 10000),
                                   PlanPoint(4000, 6000),  PlanPoint(0, 6000)};
    logic_model::House& house = houseUnderAutoRoof(t, 30);
    Roof& roof = *house.getRoof(0);
    struct Row {
        std::string name;
        Point2 eaveFrom, eaveTo;
        std::vector<Point2> points;
        bool overWing;  // the faces reaching out over the wing, else those over the block alone
    };
    const double step = 1000;
    const std::vector<Row> rows = {
        {"the block's row", Point2(0, 0), Point2(12000, 0), {Point2(500, 0), Point2(11500, 0)}, false},
        {"the wing's row", Point2(4000, 6000), Point2(4000, 10000), {Point2(4000, 6500), Point2(4000, 9500)}, true},
    };
    for (const Row& row : rows) {
        const int eave = edgeBetween(roof, row.eaveFrom, row.eaveTo);
        ASSERT_GE(eave, 0) << row.name;
        const math::geometry2D::Vector u = (row.eaveTo - row.eaveFrom) * (1.0 / (row.eaveTo - row.eaveFrom).length());
        // The faces the designer picks: those falling across the row, over
        // the block or reaching out over the wing.
        std::vector<int> picked;
        for (int s : allSurfaces(roof)) {
            std::vector<Point3> world;
            roof.getSurfaceWorldOutline(s, world);
            const bool overWing = std::any_of(world.begin(), world.end(), [](const Point3& p) {
                return logic_model::toPlanPoint(p).y > 6001;
            });
            if (overWing == row.overWing && roof.isSurfaceAcrossCut(s, math::geometry3D::Vector(u.x, u.y, 0), Point3()))
                picked.push_back(s);
        }
        ASSERT_GE(picked.size(), 2u) << row.name;
        const logic_model::TrussFillReport report = roof.fillTrussesPerpendicular(eave, picked, step, 0, 0, row.points);
        EXPECT_TRUE(report.leftOut.empty()) << row.name;
        for (int s : picked) {
            const bool named = std::any_of(report.bareFaces.begin(), report.bareFaces.end(),
                                           [s](const logic_model::BareFace& face) { return face.surface == s; });
            if (named)
                continue;
            const std::vector<double> members = membersAcross(roof, s, u);
            EXPECT_FALSE(members.empty()) << row.name << ", face " << s;
            EXPECT_LE(widestGap(roof, s, u, members), 1.5 * step + 2) << row.name << ", face " << s;
        }
    }
    expectSoundTrusses(house, "a T");
}
