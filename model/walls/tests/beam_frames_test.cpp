/*
 * Pins down the frames of free and foundation beams, the angles and lengths of guide lines, and
 * how a member hands a split to its course. The frame tests read the matrix rows as the beam's
 * axes, with row 2 running along the beam. They then send points of the guide line through apply,
 * which must give back the start and end points. The split tests use a stand-alone member and a
 * fake course that records the cuts it is asked for.
 */
#include "model/walls/beam_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/core/profile.h"
#include "model/walls/beam.h"
#include "model/walls/tests/timber_test_support.h"

namespace {

using namespace logic_model;
using math::geometry3D::Affine;
using math::geometry3D::Point;
using math::geometry3D::Vector;

// Wide enough for expected values written to four decimals, such as 70.7107 for 70.71068.
constexpr double kEps = 1e-4;

// A matrix row is the direction of one frame axis in the outer coordinates, so a wrong turn shows
// up as one named axis.
void expectAxis(const Affine& f, int row, const Vector& expected)
{
    EXPECT_NEAR(f.m[row][0], expected.x, kEps) << "axis " << row;
    EXPECT_NEAR(f.m[row][1], expected.y, kEps) << "axis " << row;
    EXPECT_NEAR(f.m[row][2], expected.z, kEps) << "axis " << row;
}

void expectPoint(const Point& actual, const Point& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), kEps);
    EXPECT_NEAR(actual.y(), expected.y(), kEps);
    EXPECT_NEAR(actual.z(), expected.z(), kEps);
}

// h = 100, w = 50: the guide line is the frame's line x = 25, y = 50.
Affine freeFrame(const Point& s, const Point& e) { return freeBeamTransform(s, e, 100, 50); }

TEST(FreeBeamFrame, RisingRunAlongX)
{
    const Affine f = freeFrame(Point(0, 0, 0), Point(3000, 4000, 0));
    expectAxis(f, 2, Vector(0.6, 0.8, 0));
    expectAxis(f, 0, Vector(0, 0, -1));
    expectAxis(f, 1, Vector(-0.8, 0.6, 0));
    expectPoint(f.apply(Point(25, 50, 0)), Point(0, 0, 0));
    expectPoint(f.apply(Point(25, 50, 5000)), Point(3000, 4000, 0));
    // The frame's origin lies half a section off the guide line: -25 * (0, 0, -1) - 50 * (-0.8,
    // 0.6, 0) = (40, -30, 25).
    expectPoint(f.apply(Point(0, 0, 0)), Point(40, -30, 25));
}

TEST(FreeBeamFrame, FallingRunAlongX)
{
    const Affine f = freeFrame(Point(0, 0, 0), Point(3000, -4000, 0));
    expectAxis(f, 2, Vector(0.6, -0.8, 0));
    // Row 1 points upwards for a falling run too: its y component is 0.6, as for the rising run.
    expectAxis(f, 1, Vector(0.8, 0.6, 0));
}

TEST(FreeBeamFrame, NewelPostStandsUp)
{
    // A vertical run has no direction in plan to derive the cross axis from, so a fixed one is
    // expected: row 0 along x.
    const Affine f = freeFrame(Point(0, 0, 50), Point(0, 1100, 50));
    expectAxis(f, 2, Vector(0, 1, 0));
    expectAxis(f, 1, Vector(0, 0, -1));
    expectAxis(f, 0, Vector(1, 0, 0));
}

TEST(FreeBeamFrame, RunAlongZ)
{
    const Affine f = freeFrame(Point(0, 0, 0), Point(0, 300, 400));
    expectAxis(f, 2, Vector(0, 0.6, 0.8));
    expectAxis(f, 1, Vector(0, 0.8, -0.6));
    expectPoint(f.apply(Point(25, 50, 500)), Point(0, 300, 400));

    const Affine level = freeFrame(Point(0, 0, 0), Point(0, 0, 1000));
    // Along z the beam's axes coincide with the parent's, which leaves only the shift by half the
    // section.
    EXPECT_EQ(level, math::geometry3D::translation(-25, -50, 0));
}

TEST(FreeBeamFrame, EqualPointsLeaveTheBeamLevelAlongZ)
{
    // There is no direction to normalise, yet the result must be a usable frame: axes as for a run
    // along z, origin at (10 - 25, 20 - 50, 30).
    EXPECT_EQ(freeFrame(Point(10, 20, 30), Point(10, 20, 30)), math::geometry3D::translation(-15, -30, 30));
}

// Every direction, the stairs' ones and all others, reaches the end point with
// the cross axis level.
TEST(FreeBeamFrame, AxisRunsFromStartToEndInEveryDirection)
{
    const Point start(100, 0, 0);
    // The ends include runs straight up, straight down and backwards along x and z, where a
    // formula built on one plan direction would divide by zero or flip.
    const std::vector<Point> ends = {
        Point(-2900, 0, 0), Point(101, 1, 1),  Point(100, 0, -1000), Point(100, -500, -1000), Point(-500, 300, 700),
        Point(100, -800, 0), Point(100, 800, 0), Point(900, -300, -400), Point(3100, 4000, 0),
    };
    for (const Point& end : ends) {
        const Affine f = freeFrame(start, end);
        const double length = (end - start).length();
        expectPoint(f.apply(Point(25, 50, 0)), start);
        expectPoint(f.apply(Point(25, 50, length)), end);
        // The height component of the cross axis, held to 1e-12 because a level axis should have
        // it at zero, not merely near it.
        EXPECT_NEAR(f.m[0][1], 0.0, 1e-12) << end.x() << " " << end.y() << " " << end.z();
    }
    const Affine along = freeFrame(Point(0, 0, 0), Point(1, 1, 1));
    expectAxis(along, 2, Vector(1, 1, 1).getNormalized());
}

TEST(SubstrateBeamFrame, TopFaceCarriesTheGuideLine)
{
    const Affine f = substrateBeamTransform(Point(0, 0, 0), Point(1000, 0, 1000), 150, 200);
    const double r = std::sqrt(0.5);
    expectAxis(f, 2, Vector(r, 0, r));
    expectAxis(f, 0, Vector(r, 0, -r));
    expectAxis(f, 1, Vector(0, 1, 0));
    expectPoint(f.apply(Point(100, 150, 0)), Point(0, 0, 0));
    // Here the guide line is at x = 100, y = 150, so the origin is -100 * (r, 0, -r) - 150 * (0,
    // 1, 0).
    expectPoint(f.apply(Point(0, 0, 0)), Point(-70.7107, -150, 70.7107));
}

TEST(SubstrateBeamFrame, StaysLevelWhateverTheHeightOfTheEnd)
{
    const Affine back = substrateBeamTransform(Point(500, 0, 200), Point(500, 0, -800), 150, 200);
    expectAxis(back, 2, Vector(0, 0, -1));
    expectPoint(back.apply(Point(100, 150, 1000)), Point(500, 0, -800));

    // The end is 300 higher, but only the plan direction turns the beam. The point 500 along it,
    // the distance between the two points in space, lands at (0, 0, 500) and not at the end point.
    const Affine rising = substrateBeamTransform(Point(0, 0, 0), Point(0, 300, 400), 150, 200);
    expectAxis(rising, 2, Vector(0, 0, 1));
    expectPoint(rising.apply(Point(100, 150, 500)), Point(0, 0, 500));
}

TEST(BeamDirection, AnglesOfTheGuideLine)
{
    // Zero lies on the z axis for the XZ and YZ angles; for XY it lies along positive y, so a run
    // against y gives 180.
    EXPECT_DOUBLE_EQ(directionAngleXZ(Point(0, 0, 0), Point(-1000, 0, 0)), -90);
    EXPECT_DOUBLE_EQ(directionAngleYZ(Point(0, 0, 0), Point(0, 1000, 0)), 90);
    EXPECT_DOUBLE_EQ(directionAngleXY(Point(0, 0, 0), Point(0, -5, 0)), 180);
}

TEST(BeamDirection, ShorterIsStrict)
{
    timber_test::SectionedMember a(timber_test::barSection(50, 150));
    timber_test::SectionedMember b(timber_test::barSection(50, 150));
    a.setLength(1000);
    b.setLength(2000);
    EXPECT_TRUE(isShorter(a, b));
    EXPECT_FALSE(isShorter(b, a));
    a.setLength(2000);
    EXPECT_FALSE(isShorter(a, b));
}

TEST(BeamSplit, CourseCutsTheLogStrictlyInside)
{
    Profile profile;
    timber_test::FakeCourse course(&profile);
    Beam log(&course, 6000, Point(0, 0, 0));
    // Neither an end, a point beyond it nor NaN may reach the course. Comparisons with NaN are
    // false, so the guard has to ask whether x is inside, not whether it is outside.
    for (double x : {0.0, 6000.0, -5.0, 6500.0, std::numeric_limits<double>::quiet_NaN()})
        log.split(x);
    for (double x : {0.0, 6000.0, -5.0})
        log.splitFromEnd(x);
    EXPECT_TRUE(course.cuts.empty());

    log.split(1500);
    log.splitFromEnd(1500);
    // Both cuts arrive as distances from the start, the second as 6000 - 1500 = 4500. The fake
    // only records, so the log is still 6000 long at the second call.
    ASSERT_EQ(course.cuts.size(), 2u);
    EXPECT_EQ(course.cuts[0].first, &log);
    EXPECT_EQ(course.cuts[0].second, std::make_pair(1500.0, 0.0));
    EXPECT_EQ(course.cuts[1].second, std::make_pair(4500.0, 0.0));
}

TEST(BeamSplit, MemberOutsideACourseIsLeftAlone)
{
    timber_test::SectionedMember member(timber_test::barSection(50, 150));
    member.setLength(3000);
    member.split(1000);
    member.splitFromEnd(1000);
    EXPECT_EQ(member.getLength(), 3000);
}

}  // namespace
