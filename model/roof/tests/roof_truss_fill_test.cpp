#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/values/numeric.h"
#include "model/roof/roof.h"
#include "roof_fill_test_support.h"
#include "roof_test_support.h"

namespace {

using logic_model::Roof;
using logic_model::RoofEdge;
using roof_fill_test::P3;
using roof_fill_test::trussPoints;
using Point2 = math::geometry2D::Point;

// The x of every truss (each stands in a plane x = constant), in the order made.
std::vector<double> trussXs(const Roof& roof)
{
    std::vector<double> xs;
    for (const logic_model::Truss* truss : roof.getTrusses()) {
        const std::vector<P3> points = trussPoints(*truss);
        EXPECT_EQ(points.size(), 3u);  // eave, ridge, eave
        EXPECT_NEAR(points.front().x(), points.back().x(), 1e-6);
        xs.push_back(points.front().x());
    }
    return xs;
}

void expectXs(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6) << i;
}

// A gable 2000 long along x: the fills run along its eave, edge 0.
class PerpendicularFillTest : public ::testing::Test {
protected:
    void SetUp() override { roof_fill_test::makeGable(roof, 2000, 3000, 30, 3000); }

    void fill(double step, double fromStart, double fromEnd, std::vector<Point2> points)
    {
        roof.fillTrussesPerpendicular(0, {0, 1}, step, fromStart, fromEnd, std::move(points));
    }

    Roof roof;
};

TEST_F(PerpendicularFillTest, StepsFromTheStartAndEndsAtTheEnd)
{
    fill(600, 0, 0, {Point2(0, -500), Point2(2000, -500)});
    expectXs(trussXs(roof), {0, 600, 1200, 1800, 2000});
    for (const logic_model::Truss* truss : roof.getTrusses())
        EXPECT_NEAR(trussPoints(*truss)[1].z(), 3000 * std::tan(math::degToRad(30)), 1e-6);
}

TEST_F(PerpendicularFillTest, OffsetsShiftTheFirstAndTheLastTruss)
{
    fill(600, 100, 200, {Point2(2000, 0), Point2(0, 0)});
    expectXs(trussXs(roof), {100, 700, 1300, 1800});
}

TEST_F(PerpendicularFillTest, ASharedPointGetsOneTruss)
{
    fill(600, 0, 0, {Point2(0, 0), Point2(1000, 0), Point2(2000, 0)});
    expectXs(trussXs(roof), {0, 600, 1000, 1600, 2000});
}

TEST_F(PerpendicularFillTest, AnOffsetLongerThanTheIntervalPlacesNothing)
{
    fill(600, 2500, 0, {Point2(0, 0), Point2(2000, 0)});
    EXPECT_TRUE(roof.getTrusses().empty());
}

TEST_F(PerpendicularFillTest, NoGivenPointFillsTheWholeSpan)
{
    fill(600, 0, 0, {});
    expectXs(trussXs(roof), {0, 600, 1200, 1800, 2000});
}

TEST_F(PerpendicularFillTest, OneGivenPointPlacesExactlyOneTruss)
{
    fill(0, 0, 0, {Point2(700, 2500)});
    expectXs(trussXs(roof), {700});
    roof.clear();
    roof_fill_test::makeGable(roof, 2000, 3000, 30, 3000);
    // Outside the span: one truss at the span's start, never a row 1 mm apart.
    fill(0, 0, 0, {Point2(5000, 0)});
    expectXs(trussXs(roof), {0});
}

TEST_F(PerpendicularFillTest, OneTwoAndThreeGivenPointsAtTheDialogsStep)
{
    const struct {
        std::vector<double> points;  // plan x, on the eave's line
        double fromStart, fromEnd;
        std::vector<double> xs;
    } cases[] = {
        {{700}, 0, 0, {700}},
        {{700}, 100, 200, {700}},
        {{5000}, 0, 0, {0}},  // outside the span: one truss at the span's start
        {{700, 700}, 0, 0, {700}},
        {{0, 2000}, 0, 0, {0, 600, 1200, 1800, 2000}},
        {{0, 2000}, 100, 200, {100, 700, 1300, 1800}},
        {{0, 1000, 2000}, 0, 0, {0, 600, 1000, 1600, 2000}},
        {{0, 0, 2000}, 0, 0, {0, 600, 1200, 1800, 2000}},
    };
    for (const auto& c : cases) {
        roof.clear();
        roof_fill_test::makeGable(roof, 2000, 3000, 30, 3000);
        std::vector<Point2> points;
        for (double x : c.points)
            points.emplace_back(x, 0);
        fill(600, c.fromStart, c.fromEnd, points);
        SCOPED_TRACE(testing::PrintToString(c.points));
        expectXs(trussXs(roof), c.xs);
    }
}

TEST_F(PerpendicularFillTest, AZeroStepNeverMarchesAlongAnInterval)
{
    fill(0, 0, 0, {Point2(0, 0), Point2(2000, 0)});
    EXPECT_LE(roof.getTrusses().size(), 2u);
    EXPECT_FALSE(roof.getTrusses().empty());
}

TEST_F(PerpendicularFillTest, NoChosenSurfacePlacesNothing)
{
    roof.fillTrussesPerpendicular(0, {}, 600, 0, 0, {Point2(0, 0), Point2(2000, 0)});
    EXPECT_TRUE(roof.getTrusses().empty());
}

TEST_F(PerpendicularFillTest, OnlyTheChosenSurfacesMakeTheTrusses)
{
    roof.fillTrussesPerpendicular(0, {0}, 1000, 0, 0, {Point2(0, 0), Point2(2000, 0)});
    ASSERT_EQ(roof.getTrusses().size(), 3u);
    for (const logic_model::Truss* truss : roof.getTrusses())
        EXPECT_EQ(trussPoints(*truss).size(), 2u);  // eave to ridge on one side
}

// Across the side eave, a cut within a hip end runs along the end's face and
// takes nothing of it: a pair of jacks up to the hips; past the hip end one
// truss over the ridge. The end the row ran along is then framed from its
// own eave, its jacks square to it; the far end, which no cut reached, is
// named.
TEST(HipFillTest, ARowAcrossTheSideFramesTheHipEndWithJacks)
{
    Roof roof;
    roof.buildFromContour({Point2(0, 0), Point2(10000, 0), Point2(10000, 6000), Point2(0, 6000)}, 30);
    ASSERT_EQ(roof.getSurfaceCount(), 4u);
    int eave = -1;
    for (int e = 0; e < roof.getEdgeCount(); ++e)
        if (roof.getPoint(roof.getEdge(e).getFirstIndex()).y() == 0 &&
            roof.getPoint(roof.getEdge(e).getSecondIndex()).y() == 0)
            eave = e;
    ASSERT_GE(eave, 0);
    const logic_model::TrussFillReport report =
        roof.fillTrussesPerpendicular(eave, {0, 1, 2, 3}, 600, 0, 0, {Point2(600, 0), Point2(5400, 0)});
    const double top = 3000 * std::tan(math::degToRad(30));
    int jacksOfTheRow = 0;
    int overTheRidge = 0;
    int jacksOfTheEnd = 0;
    for (const logic_model::Truss* truss : roof.getTrusses()) {
        std::vector<P3> points = trussPoints(*truss);
        ASSERT_GE(points.size(), 2u);
        if (points.size() == 2 && points.front().z() > points.back().z())
            std::swap(points.front(), points.back());  // from the eave up
        EXPECT_NEAR(points.front().z(), 0, 0.5);
        const bool squareToTheEnd = std::fabs(points.front().y() - points.back().y()) < 0.5;
        if (squareToTheEnd) {
            // From the end wall up to a hip.
            ASSERT_EQ(points.size(), 2u);
            EXPECT_NEAR(points.front().x(), 0, 0.5);
            EXPECT_NEAR(points.back().z(), std::min(points.back().y(), 6000 - points.back().y()) * top / 3000, 1.0);
            ++jacksOfTheEnd;
            continue;
        }
        const double x = points.front().x();
        for (const P3& p : points)
            EXPECT_NEAR(p.x(), x, 0.5);
        if (x < 3000 - 1) {
            ASSERT_EQ(points.size(), 2u) << x;  // from the eave up to the hip
            EXPECT_NEAR(points.back().z(), x * top / 3000, 1.0);
            ++jacksOfTheRow;
        } else {
            ASSERT_EQ(points.size(), 3u) << x;
            EXPECT_NEAR(points[1].z(), top, 1.0);
            EXPECT_NEAR(points.back().z(), 0, 0.5);
            ++overTheRidge;
        }
    }
    EXPECT_EQ(jacksOfTheRow, 8);  // 600 .. 2400, on both sides
    EXPECT_EQ(overTheRidge, 5);   // 3000 .. 5400
    EXPECT_EQ(jacksOfTheEnd, 10);  // 300 .. 5700 along the end
    ASSERT_EQ(report.bareFaces.size(), 1u);
    EXPECT_EQ(report.bareFaces.front().reason, logic_model::BareFaceReason::kNotReached);
}

TEST(SurfaceAcrossCutTest, TheSteepestLineMustLieInTheCut)
{
    Roof roof;
    roof_fill_test::makeGable(roof, 2000, 3000, 30, 3000);
    EXPECT_TRUE(roof.isSurfaceAcrossCut(0, math::geometry3D::Vector(1, 0, 0), P3()));
    EXPECT_FALSE(roof.isSurfaceAcrossCut(0, math::geometry3D::Vector(0, 1, 0), P3()));
    EXPECT_TRUE(roof.isSurfaceAcrossCut(0, math::geometry3D::Vector(-1, 0, 5), P3(7, 7, 7)));
}

TEST(AlongFillTest, CutsAimAtThePivot)
{
    Roof roof;
    roof_fill_test::makeGable(roof, 2000, 3000, 30, 3000);
    // A pivot far along y: every cut runs nearly across the ridge and ends
    // where the plan line toward the pivot leaves the roof.
    const Point2 pivot(1000, 100000);
    roof.fillTrussesAlong(0, pivot, {0, 1}, 500, 0, 0, {Point2(0, 0), Point2(2000, 0)});
    const auto trusses = roof.getTrusses();
    ASSERT_EQ(trusses.size(), 5u);
    for (const logic_model::Truss* truss : trusses) {
        const std::vector<P3> points = trussPoints(*truss);
        ASSERT_EQ(points.size(), 3u);
        // the three points lie on one plan line through the pivot
        const double cross = (points[2].x() - points[0].x()) * (pivot.y - points[0].y()) -
                             (points[2].y() - points[0].y()) * (pivot.x - points[0].x());
        EXPECT_NEAR(cross, 0, 1e-3);
    }
}

TEST(AlongFillTest, OneGivenPointPlacesOneTruss)
{
    Roof roof;
    roof_fill_test::makeGable(roof, 2000, 3000, 30, 3000);
    roof.fillTrussesAlong(0, Point2(1000, 100000), {0, 1}, 0, 0, 0, {Point2(-3000, 0)});
    EXPECT_EQ(roof.getTrusses().size(), 1u);
    roof.fillTrussesAlong(0, Point2(1000, 100000), {}, 500, 0, 0, {});
    EXPECT_EQ(roof.getTrusses().size(), 1u);
    // The same with the dialog's step and offsets.
    roof.fillTrussesAlong(0, Point2(1000, 100000), {0, 1}, 500, 100, 200, {Point2(700, 0)});
    ASSERT_EQ(roof.getTrusses().size(), 2u);
    EXPECT_NEAR(trussPoints(*roof.getTrusses().back()).front().x(), 700, 1);
}

// A pyramid over the square [-3000, 3000]^2 with its apex over the origin.
class RadialFillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        roof.setGeometry({P3(-3000, -3000, 0), P3(3000, -3000, 0), P3(3000, 3000, 0), P3(-3000, 3000, 0),
                          P3(0, 0, 2000)},
                         {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(3, 0), RoofEdge(0, 4),
                          RoofEdge(1, 4), RoofEdge(2, 4), RoofEdge(3, 4)});
        ASSERT_EQ(roof.getSurfaceCount(), 4u);
    }

    // Plan direction of each truss from the apex to its eave end, degrees.
    std::vector<double> directions() const
    {
        std::vector<double> out;
        for (const logic_model::Truss* truss : roof.getTrusses()) {
            std::vector<P3> points = trussPoints(*truss);
            EXPECT_EQ(points.size(), 2u);
            if (points.front().z() < points.back().z())
                std::swap(points.front(), points.back());
            roof_test::expectNear(points.front(), P3(0, 0, 2000), 1e-6);
            out.push_back(math::radToDeg(std::atan2(points.back().y(), points.back().x())));
        }
        return out;
    }

    Point2 at(double degrees) const
    {
        return Point2(1000 * std::cos(math::degToRad(degrees)), 1000 * std::sin(math::degToRad(degrees)));
    }

    Roof roof;
};

TEST_F(RadialFillTest, AnIntervalAcrossZeroRunsCounterClockwise)
{
    roof.fillTrussesRadial(Point2(0, 0), {0, 1, 2, 3}, 10, 0, 0, {at(350), at(10)});
    expectXs(directions(), {-10, 0, 10});
}

TEST_F(RadialFillTest, NoGivenPointGivesOnePositionAtAFullTurn)
{
    roof.fillTrussesRadial(Point2(0, 0), {0, 1, 2, 3}, 30, 0, 0, {});
    expectXs(directions(), {0});
}

TEST_F(RadialFillTest, OneGivenPointPlacesOneTrussTowardIt)
{
    roof.fillTrussesRadial(Point2(0, 0), {0, 1, 2, 3}, 0, 0, 0, {at(120)});
    expectXs(directions(), {120});
}

TEST_F(RadialFillTest, OneGivenPointPlacesOneTrussWhateverTheStepAndOffsets)
{
    roof.fillTrussesRadial(Point2(0, 0), {0, 1, 2, 3}, 10, 5, 5, {at(120)});
    expectXs(directions(), {120});
}

TEST_F(RadialFillTest, NoChosenSurfacePlacesNothing)
{
    roof.fillTrussesRadial(Point2(0, 0), {}, 10, 0, 0, {at(350), at(10)});
    EXPECT_TRUE(roof.getTrusses().empty());
}

}  // namespace
