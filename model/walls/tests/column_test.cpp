/*
 * Checks a column that stands upright on a base point, keeps its own copy of a section and is
 * listed by the library profile it is linked to. Most tests build a column by linking a profile
 * and then setting two guide points, change one thing, and look at the base point, the section and
 * the profile's list of users. That list holds addresses of columns, so linking, copying,
 * relinking and destroying a column each have to keep it in step. Profiles are declared before the
 * columns that use them, and so outlive them.
 */
#include "model/walls/column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"
#include "timber_test_support.h"

namespace {

using logic_model::Column;
using logic_model::Profile;
using math::geometry3D::Point;
using polygon3d_fixtures::expectPointNear;

// A library profile of the column kind with the given section.
struct ColumnProfile {
    explicit ColumnProfile(const logic_model::BeamProfile& section)
    {
        profile.setKind(Profile::kColumns);
        profile.setSection(section);
    }
    Profile profile;
};

// Compares addresses, so an equal copy of the column does not count as listed.
bool lists(const Profile& p, const Column& c)
{
    const auto& users = p.getColumns();
    return std::find(users.begin(), users.end(), &c) != users.end();
}

class ColumnTest : public ::testing::Test {
protected:
    // The section is linked before the points are set, because the column's frame is offset by
    // half the section. The column is returned by value, and the caller's object has to be the one
    // the profile lists.
    Column placed(const Point& p1, const Point& p2)
    {
        Column c;
        c.linkProfile(&post);
        c.setGuidePoints(p1, p2);
        return c;
    }

    // Only the kind is set; the section stays at its default, which the tests expect to be 220 by
    // 220.
    Profile post = [] {
        Profile p;
        p.setKind(Profile::kColumns);
        return p;
    }();
};

TEST_F(ColumnTest, StandsUprightOnTheFirstPointWithTheDistanceAsLength)
{
    const Column c = placed(Point(1000, 0, 2000), Point(1500, 2500, 2000));
    const double length = std::sqrt(500.0 * 500.0 + 2500.0 * 2500.0);
    EXPECT_NEAR(c.getLength(), 2549.5098, 1e-4);
    expectPointNear(c.getStartPoint(), Point(1000, 0, 2000));
    // The second point gives the length and no direction: the end lies straight above the base, at
    // x 1000 rather than 1500.
    expectPointNear(c.getEndPoint(), Point(1000, length, 2000));
    EXPECT_EQ(c.getKind(), logic_model::CommonBeam::kColumnKind);
    EXPECT_EQ(c.getWidth(), 220.0);
    EXPECT_EQ(c.getHeight(), 220.0);
}

TEST_F(ColumnTest, SectionIsCentredOnTheVerticalThroughTheBase)
{
    ColumnProfile bar(timber_test::barSection(100, 300));
    Column c;
    c.linkProfile(&bar.profile);
    c.setGuidePoints(Point(0, 0, 0), Point(0, 1000, 0));
    const math::geometry3D::Affine frame = c.localTransform();
    // Width along the parent's z, height along its x.
    expectPointNear(frame.apply(Point(0, 0, 0)), Point(150, 0, 50));
    expectPointNear(frame.apply(Point(100, 300, 0)), Point(-150, 0, -50));
    expectPointNear(frame.apply(Point(50, 150, 1000)), Point(0, 1000, 0));
}

TEST_F(ColumnTest, RotationStaysWithinATurnAndKeepsTheBase)
{
    Column c = placed(Point(1000, 0, 2000), Point(1000, 3000, 2000));
    // 350 + 20 = 370 wraps to 10.
    c.rotate(350);
    c.rotate(20);
    EXPECT_EQ(c.getRotation(), 10);
    c.rotate(0);
    // A negative turn is ignored; had it been applied, the rotation would now be 0. The 1080 below
    // is three full turns and changes nothing either.
    c.rotate(-10);
    EXPECT_EQ(c.getRotation(), 10);
    c.rotate(1080);
    EXPECT_EQ(c.getRotation(), 10);
    expectPointNear(c.getStartPoint(), Point(1000, 0, 2000));
    expectPointNear(c.getEndPoint(), Point(1000, 3000, 2000));
    EXPECT_DOUBLE_EQ(c.getLength(), 3000.0);
}

TEST_F(ColumnTest, EquivalentColumnsAgreeInWholeMillimetresAndSection)
{
    // Each length is rounded to a whole millimetre before comparing, so closeness alone does not
    // decide: 2500.3 and 2499.8 both give 2500, while 2500.6 and 2499.4 give 2501 and 2499.
    const struct {
        double a;
        double b;
        bool equivalent;
    } cases[] = {
        {2500.3, 2499.8, true},
        {2500.6, 2499.4, false},
        {2500.0, 2500.000009, true},
        {2499.5, 2500.4, false},  // 2499.5 rounds down to 2499
    };
    for (const auto& c : cases) {
        Column a = placed(Point(0, 0, 0), Point(0, c.a, 0));
        Column b = placed(Point(0, 0, 0), Point(0, c.b, 0));
        EXPECT_EQ(a.isEquivalentTo(&b), c.equivalent) << c.a << " " << c.b;
    }
    ColumnProfile bar(timber_test::barSection(150, 150));
    Column a = placed(Point(0, 0, 0), Point(0, 2500, 0));
    Column b = placed(Point(0, 0, 0), Point(0, 2500, 0));
    // Same length as a, but 150 by 150 against 220 by 220.
    b.linkProfile(&bar.profile);
    EXPECT_FALSE(a.isEquivalentTo(&b));
    timber_test::SectionedMember other(timber_test::barSection(220, 220));
    // An equal section is not enough: the other member is not a column.
    EXPECT_FALSE(a.isEquivalentTo(&other));
}

TEST_F(ColumnTest, LinkingMovesTheRegistrationAndCopiesTheSection)
{
    ColumnProfile bar(timber_test::barSection(150, 200));
    Column c;
    c.linkProfile(&post);
    EXPECT_TRUE(lists(post, c));
    c.linkProfile(&bar.profile);
    EXPECT_FALSE(lists(post, c));
    EXPECT_TRUE(lists(bar.profile, c));
    EXPECT_EQ(c.getLibraryProfile(), &bar.profile);
    EXPECT_EQ(c.getWidth(), 150.0);

    c.linkProfile(nullptr);
    EXPECT_TRUE(bar.profile.getColumns().empty());
    EXPECT_EQ(c.getLibraryProfile(), nullptr);
    // The column holds its own copy of the section, so unlinking leaves the last one in place.
    EXPECT_EQ(c.getWidth(), 150.0);
}

TEST_F(ColumnTest, CopiesRegisterAndDestroyedColumnsLeave)
{
    Column c = placed(Point(0, 0, 0), Point(0, 2000, 0));
    c.rotate(45);
    c.setMarkPlacement({10, 20}, {1, 0});
    {
        const Column copy(c);
        // The copy lists itself with the profile on its own account, and its destructor at the end
        // of the block takes only that entry out again.
        EXPECT_EQ(post.getColumns().size(), 2u);
        EXPECT_EQ(copy.getRotation(), 45);
        EXPECT_TRUE(copy.isMarkPlaced());
        EXPECT_EQ(copy.getMarkPoint(), math::geometry2D::Point(10, 20));
        EXPECT_DOUBLE_EQ(copy.getLength(), 2000.0);
    }
    EXPECT_EQ(post.getColumns().size(), 1u);
    EXPECT_TRUE(lists(post, c));
}

TEST_F(ColumnTest, CopyOfAnUnlinkedColumnKeepsItsSection)
{
    ColumnProfile bar(timber_test::barSection(150, 200));
    Column c;
    c.linkProfile(&bar.profile);
    c.linkProfile(nullptr);
    // With no profile to read from, the copy has to take the section from the column itself.
    const Column copy(c);
    EXPECT_EQ(copy.getLibraryProfile(), nullptr);
    EXPECT_EQ(copy.getWidth(), 150.0);
    EXPECT_EQ(copy.getHeight(), 200.0);
}

TEST_F(ColumnTest, NewSectionKeepsTheBasePoint)
{
    ColumnProfile bar(timber_test::barSection(100, 300));
    for (int rotation : {0, 30}) {
        Column c = placed(Point(1000, 500, 2000), Point(1000, 3000, 2000));
        c.rotate(rotation);
        // Unlike linkProfile, setProfile is called here on a column already in place. The
        // half-section offsets change from 110 and 110 to 150 and 50, so the frame must be moved
        // to hold the base still. The turn of 30 checks that the offset is turned along with the
        // section.
        c.setProfile(&bar.profile);
        EXPECT_TRUE(lists(bar.profile, c));
        EXPECT_FALSE(lists(post, c));
        EXPECT_EQ(c.getWidth(), 100.0);
        expectPointNear(c.getStartPoint(), Point(1000, 500, 2000));
        expectPointNear(c.getEndPoint(), Point(1000, 3000, 2000));
        EXPECT_EQ(c.getRotation(), rotation);
    }
}

TEST_F(ColumnTest, NullProfileUnlinksWithoutTouchingTheSection)
{
    Column c = placed(Point(0, 0, 0), Point(0, 2000, 0));
    c.setProfile(nullptr);
    EXPECT_EQ(c.getLibraryProfile(), nullptr);
    EXPECT_TRUE(post.getColumns().empty());
    EXPECT_EQ(c.getWidth(), 220.0);
    // Repeating the call on an unlinked column changes nothing.
    c.setProfile(nullptr);
    EXPECT_EQ(c.getLibraryProfile(), nullptr);
}

TEST_F(ColumnTest, RelinkTakesTheProfileAtTheSamePositionOfTheNewLibrary)
{
    logic_model::ProfileLibrary oldLibrary;
    logic_model::ProfileLibrary newLibrary;
    ColumnProfile bar(timber_test::barSection(150, 200));
    oldLibrary.addProfile(post);
    // The second place in both libraries, so a relink that took the first profile would be
    // noticed.
    Profile* inOld = oldLibrary.addProfile(bar.profile);
    newLibrary.addProfile(post);
    Profile* inNew = newLibrary.addProfile(bar.profile);
    {
        Column c;
        c.linkProfile(inOld);
        c.relinkProfile(newLibrary, oldLibrary);
        EXPECT_EQ(c.getLibraryProfile(), inNew);
        EXPECT_TRUE(inOld->getColumns().empty());

        // A profile the old library does not hold: the column is left unlinked.
        c.linkProfile(&post);
        c.relinkProfile(newLibrary, oldLibrary);
        EXPECT_EQ(c.getLibraryProfile(), nullptr);
        EXPECT_TRUE(post.getColumns().empty());
    }
    // The block above has ended, and the column's destructor has removed it from the new profile's
    // list.
    EXPECT_TRUE(inNew->getColumns().empty());
}

TEST_F(ColumnTest, MarkPlacementIsStoredAndReset)
{
    Column c;
    EXPECT_FALSE(c.isMarkPlaced());
    c.setMarkPlacement({100, 200}, {0, 1});
    EXPECT_TRUE(c.isMarkPlaced());
    EXPECT_EQ(c.getMarkPoint(), math::geometry2D::Point(100, 200));
    EXPECT_FALSE(c.getMarkDirection() != math::geometry2D::Vector(0, 1));
    // Clears the stored point and direction to zero as well as the flag.
    c.resetMarkPlacement();
    EXPECT_FALSE(c.isMarkPlaced());
    EXPECT_EQ(c.getMarkPoint(), math::geometry2D::Point(0, 0));
    EXPECT_FALSE(c.getMarkDirection() != math::geometry2D::Vector(0, 0));
}

TEST_F(ColumnTest, LoadedColumnWaitsForItsPlaceToBeResolved)
{
    // A read column names its profile by place; the house links it after the
    // load (see the archive tests). The load hook itself links nothing.
    Column c = placed(Point(0, 0, 0), Point(0, 2000, 0));
    ASSERT_TRUE(lists(post, c));
    // The hook drops the link made before the load along with its entry in the profile's list.
    c.onAfterLoad(1);
    EXPECT_FALSE(lists(post, c));
    EXPECT_EQ(c.getLibraryProfile(), nullptr);
    EXPECT_EQ(c.getWidth(), post.getWidth());  // the section stays
    logic_model::ProfileLibrary library;
    c.resolveProfileLink(library);  // nothing was read: nothing to resolve
    EXPECT_EQ(c.getLibraryProfile(), nullptr);
}

TEST_F(ColumnTest, RelinkMapsABuiltInProfileToTheNewLibrarysBuiltIn)
{
    logic_model::ProfileLibrary oldLibrary;
    logic_model::ProfileLibrary newLibrary;
    Column c;
    // Neither library has had a profile added, so the match comes from the built-in profile of the
    // column kind and not from a place in the list.
    c.linkProfile(oldLibrary.getDefaultProfile(Profile::kColumns));
    c.relinkProfile(newLibrary, oldLibrary);
    EXPECT_EQ(c.getLibraryProfile(), newLibrary.getDefaultProfile(Profile::kColumns));
    EXPECT_TRUE(oldLibrary.getDefaultProfile(Profile::kColumns)->getColumns().empty());
    c.linkProfile(nullptr);
}

}  // namespace
