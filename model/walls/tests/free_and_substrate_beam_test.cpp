/*
 * Checks how two kinds of beam turn a pair of points into a position and a length. The helpers
 * give a beam its section, and the tests then place it and read back its ends, its length or its
 * transformed corners. A free beam runs directly between its guide points, while a substrate beam
 * lies with its top on the line and can also be placed by a direction plus an extension. Ends are
 * compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/walls/free_beam.h"
#include "model/walls/substrate_beam.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"
#include "timber_test_support.h"

namespace {

using logic_model::FreeBeam;
using logic_model::SubstrateBeam;
using math::geometry3D::Point;
using polygon3d_fixtures::expectPointNear;

FreeBeam freeBeam(const Point& p1, const Point& p2)
{
    FreeBeam b;
    b.setSection(timber_test::barSection(40, 200));
    b.setGuidePoints(p1, p2);
    return b;
}

TEST(FreeBeam, RunsFromStartToEndAlongTheGuideLine)
{
    const struct {
        Point start;
        Point end;
    } cases[] = {
        {Point(0, 0, 0), Point(0, 1000, 1000)},   // a stair stringer at 45 degrees
        {Point(0, 0, 0), Point(0, 0, 3000)},      // flat along z
        {Point(100, 0, 0), Point(-2900, 0, 0)},   // along -x
        {Point(0, 0, 0), Point(1000, 1000, 0)},
        {Point(500, 200, 300), Point(-700, 1500, -900)},
    };
    for (const auto& c : cases) {
        const FreeBeam b = freeBeam(c.start, c.end);
        // The length is the straight distance in space, so the first case gives about 1414.2 for a
        // rise and a run of 1000 each.
        const double length = (c.end - c.start).length();
        EXPECT_DOUBLE_EQ(b.getLength(), length);
        expectPointNear(b.getStartPoint(), c.start);
        expectPointNear(b.getEndPoint(), c.end);
    }
}

TEST(FreeBeam, CopyTakesTheSectionAndCountsAsTheSamePart)
{
    const FreeBeam b = freeBeam(Point(0, 0, 0), Point(0, 1000, 1000));
    const FreeBeam copy(b);
    EXPECT_EQ(copy.getWidth(), 40.0);
    EXPECT_EQ(copy.getHeight(), 200.0);
    EXPECT_DOUBLE_EQ(copy.getLength(), b.getLength());
    EXPECT_TRUE(copy.isEquivalentTo(&b));
    // Setting a section directly does not link the beam to a library profile, and the copy has
    // none either.
    EXPECT_EQ(copy.getLibraryProfile(), nullptr);
    EXPECT_EQ(copy.getKind(), logic_model::CommonBeam::kCommonBeamKind);
}

SubstrateBeam sill()
{
    SubstrateBeam b;
    b.setSection(timber_test::barSection(150, 100));
    return b;
}

TEST(SubstrateBeam, HangsBelowItsGuideLine)
{
    SubstrateBeam b = sill();
    b.setGuidePoints(Point(0, 0, 0), Point(3000, 0, 0));
    expectPointNear(b.getStartPoint(), Point(0, 0, 0));
    expectPointNear(b.getEndPoint(), Point(3000, 0, 0));
    // Top face at y = 0, bottom at -h, centred across the line.
    expectPointNear(b.globalTransform().apply(Point(0, 0, 0)), Point(0, -100, 75));
    // The far corner in beam coordinates. From (0, -100, 75), the width of 150 leads to z = -75,
    // the height of 100 up to y = 0, and the length of 3000 along x.
    expectPointNear(b.globalTransform().apply(Point(150, 100, 3000)), Point(3000, 0, -75));
    EXPECT_EQ(b.getKind(), logic_model::CommonBeam::kCommonBeamKind);
}

TEST(SubstrateBeam, PlaceAlongExtendsOrShortensBeyondTheThroughPoint)
{
    // The extension is added to the distance between the two points: 1000 + 110 = 1110 and 1000 -
    // 110 = 890. A negative value therefore stops the beam short of the second point.
    const struct {
        double extension;
        double length;
    } cases[] = {{110, 1110}, {-110, 890}, {0, 1000}};
    for (const auto& c : cases) {
        SubstrateBeam b = sill();
        ASSERT_TRUE(b.placeAlong(Point(0, 0, 0), Point(1000, 0, 0), c.extension));
        EXPECT_DOUBLE_EQ(b.getLength(), c.length);
        expectPointNear(b.getEndPoint(), Point(c.length, 0, 0));
    }
}

TEST(SubstrateBeam, PlaceAlongWithoutADirectionIsRefused)
{
    SubstrateBeam b = sill();
    // A valid placement comes first, so that the checks below can tell an untouched beam from one
    // that was reset.
    b.setGuidePoints(Point(0, 0, 0), Point(0, 0, 2000));
    // Equal points give no direction. The call returns false, and the extension of 110 is not
    // applied to the old position.
    EXPECT_FALSE(b.placeAlong(Point(500, 0, 500), Point(500, 0, 500), 110));
    EXPECT_DOUBLE_EQ(b.getLength(), 2000.0);
    expectPointNear(b.getEndPoint(), Point(0, 0, 2000));
}

}  // namespace
