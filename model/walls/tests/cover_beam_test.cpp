/*
 * Checks floor beams that hang on a library profile: where they lie, how their top level behaves
 * and which profile lists them as users. A beam takes its section from the profile it is linked to
 * and keeps it after the link is cut. Linking, copying, assigning and destroying a beam each have
 * to keep the profile's user list in step. The relink tests move a beam from one library to
 * another. Heights run along y here, and the beam itself stays level.
 */
#include "model/walls/cover_beam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/tests/model_test_support.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"
#include "timber_test_support.h"

namespace {

using logic_model::CoverBeam;
using logic_model::Profile;
using math::geometry3D::Point;
using polygon3d_fixtures::expectPointNear;

// Compares addresses, so a copy with equal values does not count as the beam itself.
bool lists(const Profile& p, const CoverBeam& b)
{
    const auto& users = p.getCoverBeams();
    return std::find(users.begin(), users.end(), &b) != users.end();
}

Profile floorProfile(double width, double height)
{
    Profile p;
    p.setKind(Profile::kFloorBeams);
    p.setSection(timber_test::barSection(width, height));
    return p;
}

class CoverBeamTest : public ::testing::Test {
protected:
    // Profiles live in the fixture and so outlast the beams made inside a test, which take
    // themselves off the user list when destroyed.
    Profile joist = floorProfile(50, 150);
    Profile deepJoist = floorProfile(50, 200);
};

TEST_F(CoverBeamTest, PointsAreTheMiddleOfTheBottomFace)
{
    // The constructor's points give the underside at 3000. With a height of 150, the points read
    // back at mid-height, 3075, and the top is 3150.
    const CoverBeam b(nullptr, &joist, Point(0, 3000, 0), Point(4000, 3000, 0));
    expectPointNear(b.getStartPoint(), Point(0, 3075, 0));
    expectPointNear(b.getEndPoint(), Point(4000, 3075, 0));
    EXPECT_DOUBLE_EQ(b.getLength(), 4000.0);
    EXPECT_DOUBLE_EQ(b.getTopLevel(), 3150.0);
    EXPECT_EQ(b.getKind(), logic_model::CommonBeam::kCoverBeamKind);
    EXPECT_TRUE(lists(joist, b));
}

// The length keeps the slope, sqrt(300² + 4000²), about 4011.2, but the height comes from the
// first point alone. The far end is therefore at z = 4011.2 and not at 4000.
TEST_F(CoverBeamTest, BeamBetweenDifferentHeightsStaysLevel)
{
    const CoverBeam b(nullptr, &joist, Point(0, 3000, 0), Point(0, 3300, 4000));
    const double sloped = std::sqrt(300.0 * 300.0 + 4000.0 * 4000.0);
    EXPECT_DOUBLE_EQ(b.getLength(), sloped);
    expectPointNear(b.getStartPoint(), Point(0, 3075, 0));
    expectPointNear(b.getEndPoint(), Point(0, 3075, sloped));
}

TEST_F(CoverBeamTest, DeeperSectionKeepsTheTopAndLowersTheBottom)
{
    CoverBeam b(nullptr, &joist, Point(0, 3000, 0), Point(4000, 3000, 0));
    // With the top held at 3150, a height of 200 puts the underside at 2950 and mid-height at
    // 3050. The beam also changes user lists.
    b.setProfile(&deepJoist);
    EXPECT_DOUBLE_EQ(b.getTopLevel(), 3150.0);
    EXPECT_NEAR(b.getTopLevel() - b.getHeight(), 2950.0, 1e-9);
    expectPointNear(b.getStartPoint(), Point(0, 3050, 0));
    EXPECT_TRUE(lists(deepJoist, b));
    EXPECT_FALSE(lists(joist, b));
    EXPECT_EQ(b.getHeight(), 200.0);
}

TEST_F(CoverBeamTest, NullProfileUnlinksAndAFirstProfileLinksWithoutAShift)
{
    CoverBeam b(nullptr, &joist, Point(0, 3000, 0), Point(4000, 3000, 0));
    // Cutting the link leaves the section in place, so the height is still 150 although no profile
    // is behind it.
    b.setProfile(nullptr);
    EXPECT_EQ(b.getLibraryProfile(), nullptr);
    EXPECT_TRUE(joist.getCoverBeams().empty());
    EXPECT_EQ(b.getHeight(), 150.0);
    b.setProfile(&deepJoist);
    EXPECT_TRUE(lists(deepJoist, b));
    EXPECT_EQ(b.getHeight(), 200.0);
    EXPECT_NEAR(b.getTopLevel(), 3200.0, 1e-9);  // bottom stays: no shift without an old profile
}

TEST_F(CoverBeamTest, TopLevelMovesTheBeamUpAndDownOnly)
{
    CoverBeam b(nullptr, &joist, Point(0, 3000, 0), Point(4000, 3000, 3000));
    // A top of 3500 puts mid-height at 3500 - 75 = 3425. x, z and the 5000 length (4000 by 3000 in
    // plan) stay as they were.
    b.setTopLevel(3500);
    EXPECT_DOUBLE_EQ(b.getTopLevel(), 3500.0);
    expectPointNear(b.getStartPoint(), Point(0, 3425, 0));
    expectPointNear(b.getEndPoint(), Point(4000, 3425, 3000));
    EXPECT_DOUBLE_EQ(b.getLength(), 5000.0);
}

TEST_F(CoverBeamTest, GuidePointsAreTakenIntoTheSlabFrame)
{
    model_test::ProbeElement slab;
    slab.frame = math::geometry3D::Affine::translation(0, 1000, 0);
    // The constructor reads its points in the slab's frame: 2000 + 75 becomes 3075 once the slab's
    // 1000 is added.
    CoverBeam b(&slab, &joist, Point(0, 2000, 0), Point(4000, 2000, 0));
    expectPointNear(b.getStartPoint(), Point(0, 3075, 0));
    // These points are in model coordinates and mark mid-height, unlike the constructor's. 3000
    // becomes 2000 in the slab, so the top is 2075.
    b.setGuidePoints(Point(0, 3000, 500), Point(2000, 3000, 500));
    expectPointNear(b.getStartPoint(), Point(0, 3000, 500));
    expectPointNear(b.getEndPoint(), Point(2000, 3000, 500));
    EXPECT_DOUBLE_EQ(b.getLength(), 2000.0);
    EXPECT_DOUBLE_EQ(b.getTopLevel(), 2075.0);  // in the slab's frame
}

TEST_F(CoverBeamTest, CopiesRegisterAndDestroyedBeamsLeave)
{
    const CoverBeam b(nullptr, &joist, Point(0, 3000, 0), Point(4000, 3000, 0));
    {
        CoverBeam copy(b);
        EXPECT_EQ(joist.getCoverBeams().size(), 2u);
        expectPointNear(copy.getStartPoint(), Point(0, 3075, 0));
        CoverBeam assigned(nullptr, &deepJoist, Point(0, 0, 0), Point(1, 0, 0));
        // Assignment must leave the old profile's list before joining the new one, which then
        // holds b, copy and assigned.
        assigned = b;
        EXPECT_TRUE(deepJoist.getCoverBeams().empty());
        EXPECT_EQ(joist.getCoverBeams().size(), 3u);
    }
    EXPECT_EQ(joist.getCoverBeams().size(), 1u);
    EXPECT_TRUE(b.isEquivalentTo(nullptr));
}

TEST_F(CoverBeamTest, CopyOfAnUnlinkedBeamKeepsItsSection)
{
    CoverBeam b(nullptr, &deepJoist, Point(0, 3000, 0), Point(4000, 3000, 0));
    // With no profile to read from, the copy must take the section from the beam itself; 200 shows
    // that it did not fall back to the default height of 150.
    b.linkProfile(nullptr);
    const CoverBeam copy(b);
    EXPECT_EQ(copy.getLibraryProfile(), nullptr);
    EXPECT_EQ(copy.getHeight(), 200.0);
}

TEST_F(CoverBeamTest, RelinkTakesTheProfileAtTheSamePositionOfTheNewLibrary)
{
    logic_model::ProfileLibrary oldLibrary;
    logic_model::ProfileLibrary newLibrary;
    Profile* inOld = oldLibrary.addProfile(joist);
    Profile* inNew = newLibrary.addProfile(joist);
    CoverBeam b(nullptr, inOld, Point(0, 3000, 0), Point(4000, 3000, 0));
    b.relinkProfile(newLibrary, oldLibrary);
    EXPECT_EQ(b.getLibraryProfile(), inNew);
    EXPECT_TRUE(inOld->getCoverBeams().empty());
    // The fixture's joist has no place in the old library, so there is nothing to map and the link
    // ends up null.
    b.linkProfile(&joist);
    b.relinkProfile(newLibrary, oldLibrary);
    EXPECT_EQ(b.getLibraryProfile(), nullptr);
    b.linkProfile(nullptr);
}

TEST_F(CoverBeamTest, DefaultBeamHasTheBuiltInFloorSectionAndNoLink)
{
    const CoverBeam b;
    EXPECT_EQ(b.getLibraryProfile(), nullptr);
    EXPECT_EQ(b.getWidth(), 50.0);
    EXPECT_EQ(b.getHeight(), 150.0);
    // The built-in floor profile must not list the beam, since a default beam holds no link that
    // could later be undone.
    Profile* builtIn = logic_model::currentHouse()->getProfileLibrary()->getDefaultProfile(Profile::kFloorBeams);
    EXPECT_FALSE(lists(*builtIn, b));
}

TEST_F(CoverBeamTest, RelinkMapsABuiltInProfileToTheNewLibrarysBuiltIn)
{
    logic_model::ProfileLibrary oldLibrary;
    logic_model::ProfileLibrary newLibrary;
    Profile* oldBuiltIn = oldLibrary.getDefaultProfile(Profile::kFloorBeams);
    CoverBeam b(nullptr, oldBuiltIn, Point(0, 3000, 0), Point(4000, 3000, 0));
    // A built-in profile is matched by its role and not by a place among the added ones.
    b.relinkProfile(newLibrary, oldLibrary);
    EXPECT_EQ(b.getLibraryProfile(), newLibrary.getDefaultProfile(Profile::kFloorBeams));
    EXPECT_TRUE(lists(*newLibrary.getDefaultProfile(Profile::kFloorBeams), b));
    EXPECT_FALSE(lists(*oldBuiltIn, b));
    b.linkProfile(nullptr);
}

TEST_F(CoverBeamTest, LoadedPlaceLinksOnlyWhenResolved)
{
    logic_model::ProfileLibrary library;
    // A profile is made available so that a link made by mistake would show up in its user list.
    Profile* inLibrary = library.addProfile(deepJoist);
    CoverBeam b;
    b.resolveProfileLink(library);  // nothing was read: stays unlinked
    EXPECT_EQ(b.getLibraryProfile(), nullptr);
    EXPECT_EQ(inLibrary->getCoverBeams().size(), 0u);
}

}  // namespace
