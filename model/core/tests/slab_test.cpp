// Slabs: joists, floors and joist groups, their height range, the load repair,
// and the area fill that lays joists along a beam line.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "geometry/values/point3d.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/slab.h"
#include "model/core/tests/model_test_support.h"

namespace {

using logic_model::CoverBeam;
using logic_model::Floor;
using logic_model::House;
using logic_model::Profile;
using logic_model::ProfileLibrary;
using logic_model::Slab;
using logic_model::SlabBeamLine;
using logic_model::SlabBeamsGroup;
using math::geometry3D::Point;

// The middle of a joist's bottom face at distance z along it, in the slab's frame.
Point bottomMiddle(const CoverBeam& beam, double z)
{
    // Half the width cancels the offset of the joist's local origin, so the result can be compared
    // directly with the line the joist was laid on.
    return beam.localTransform().apply(Point(beam.getWidth() / 2.0, 0.0, z));
}

// Copies the indices in their stored order, so comparing the result with a vector checks the order
// as well as the members.
std::vector<int> indicesOf(const SlabBeamsGroup& group)
{
    return std::vector<int>(group.getBeamIndices()->begin(), group.getBeamIndices()->end());
}

// Gives the slab tests a project with a house, and helpers that build profiles, slabs, joists and
// floors in it. Slabs made through the house can reach its profile library; tests that need a slab
// without a house declare a plain local one.
class SlabTest : public model_test::ProjectFixture {
protected:
    ProfileLibrary& library() { return *house().getProfileLibrary(); }

    // A user profile of the slab-beam kind, active once added.
    Profile* addJoistProfile(double width, double height)
    {
        // This object ends with the function, so callers have to use the pointer the library
        // returns.
        Profile p;
        p.setKind(Profile::kFloorBeams);
        p.setSection(logic_model::BeamProfile(width, height, height, 0, "Балка", "Б"));
        return library().addProfile(p);
    }

    Slab& addSlab(double level)
    {
        // Callers keep this reference while they add further slabs to the house, as the test with
        // two slabs does, so adding a slab must not move the existing ones.
        return *house().getSlab(house().addSlab(level, "Перекрытие"));
    }

    // Four joists along x at z 0, 1000, 2000, 3000, tops at the level.
    static void addFourJoists(Slab& slab, Profile* profile)
    {
        // Joist i lies at z = 1000 * i, so the indices used in the groups below run 0 to 3.
        for (int i = 0; i < 4; ++i)
            slab.addCoverBeam(Point(0, 0, 1000.0 * i), Point(5000, 0, 1000.0 * i), profile);
    }

    static Floor squareFloor(double level)
    {
        Floor floor;
        // The corners go round the square in order, without repeating the first. In another order
        // the sides could cross and addFloor would refuse the outline.
        floor.setOutline({Point(0, level, 0), Point(4000, level, 0), Point(4000, level, 4000), Point(0, level, 4000)});
        return floor;
    }
};

// With no joists and no floors the height range depends on the active joist profile. Before one
// exists, bottom and top both equal the level; a profile 200 high then lowers the bottom to 3000 -
// 200 = 2800 and leaves the top alone.
TEST_F(SlabTest, EmptySlabReachesDownByTheActiveJoistProfile)
{
    Slab& slab = addSlab(3000);
    EXPECT_DOUBLE_EQ(slab.getBottom(), 3000);
    EXPECT_DOUBLE_EQ(slab.getTop(), 3000);
    addJoistProfile(50, 200);
    EXPECT_DOUBLE_EQ(slab.getBottom(), 2800);
    EXPECT_DOUBLE_EQ(slab.getTop(), 3000);
}

// The joist is laid with its bottom at 2800 and is 200 high, so it ends at 3000. The floor starts
// there and adds its thickness: 3000 + 60 = 3060. The bottom therefore comes from the joist and
// the top from the floor.
TEST_F(SlabTest, HeightRangeCoversJoistsAndFloors)
{
    Profile* profile = addJoistProfile(50, 200);
    Slab& slab = addSlab(3000);
    slab.addCoverBeam(Point(0, 2800, 0), Point(4000, 2800, 0), profile);
    Floor floor = squareFloor(3000);
    floor.setThickness(60);
    ASSERT_TRUE(slab.addFloor(floor));
    EXPECT_NEAR(slab.getBottom(), 2800, 1e-9);
    EXPECT_NEAR(slab.getTop(), 3060, 1e-9);
}

TEST_F(SlabTest, MoveToLevelIgnoresTinyChangesAndLiftsJoistsAndFloors)
{
    Profile* profile = addJoistProfile(50, 200);
    Slab& slab = addSlab(3000);
    slab.addCoverBeam(Point(0, 2800, 0), Point(4000, 2800, 0), profile);
    ASSERT_TRUE(slab.addFloor(squareFloor(3000)));
    // The later checks measure a shift from this height, so the test stops here if the joist did
    // not start with its top at 3000.
    ASSERT_NEAR(slab.getCoverBeam(0)->getTopLevel(), 3000, 1e-9);

    // A change of 0.000001 counts as none: the stored level stays at 3000 and does not take the
    // new value.
    slab.moveToLevel(3000.000001);
    EXPECT_DOUBLE_EQ(slab.getLevel(), 3000);
    EXPECT_NEAR(slab.getCoverBeam(0)->getTopLevel(), 3000, 1e-9);

    slab.moveToLevel(3100);
    EXPECT_DOUBLE_EQ(slab.getLevel(), 3100);
    EXPECT_NEAR(slab.getCoverBeam(0)->getTopLevel(), 3100, 1e-9);
    for (const Point& p : slab.getFloor(0)->getOutlineRef())
        EXPECT_DOUBLE_EQ(p.y(), 3100);
    // The far end still lies at x 4000, so the move changed the height without shifting or turning
    // the joist in plan.
    EXPECT_NEAR(bottomMiddle(*slab.getCoverBeam(0), 4000).x(), 4000, 1e-6);
}

// Groups refer to joists by index, so removing one must drop its index from the group and lower
// the higher ones. Taking joist 1 out of {1, 3} drops the 1 and turns 3 into 2; {0, 2} loses no
// member but becomes {0, 1}. A group left empty, as {1} is, disappears. Removal by index and by
// pointer must agree on this.
TEST_F(SlabTest, RemovingAJoistKeepsGroupsInStep)
{
    struct Case {
        const char* what;
        std::list<int> group;
        bool byPointer;
        size_t groupsLeft;
        std::vector<int> members;
    };
    const std::vector<Case> cases = {
        {"index, group {1, 3}", {1, 3}, false, 1, {2}},
        {"index, group {1}", {1}, false, 0, {}},
        {"pointer, group {1, 3}", {1, 3}, true, 1, {2}},
        {"pointer, group {0, 2}", {0, 2}, true, 1, {0, 1}},
    };
    Profile* profile = addJoistProfile(50, 150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new slab for each case keeps removals from adding up; the slabs of earlier cases stay
        // in the same house.
        Slab& slab = addSlab(3000);
        addFourJoists(slab, profile);
        slab.addBeamsGroup(0, c.group, math::Extent(), true, "", Point());
        if (c.byPointer)
            slab.removeCoverBeam(slab.getCoverBeam(1));
        else
            slab.removeCoverBeam(1);
        EXPECT_EQ(slab.getCoverBeamsCount(), 3);
        ASSERT_EQ(static_cast<size_t>(slab.getBeamsGroupsCount()), c.groupsLeft);
        // In the case that expects no group, getBeamsGroup(0) has nothing to return and must not
        // be dereferenced.
        if (c.groupsLeft) {
            EXPECT_EQ(indicesOf(*slab.getBeamsGroup(0)), c.members);
        }
    }
}

TEST_F(SlabTest, GettersGiveNullOutOfRangeAndForeignJoistsHaveNoIndex)
{
    Profile* profile = addJoistProfile(50, 150);
    Slab& a = addSlab(3000);
    Slab& b = addSlab(6000);
    addFourJoists(a, profile);
    addFourJoists(b, profile);
    EXPECT_EQ(a.getCoverBeam(4), nullptr);
    EXPECT_EQ(a.getCoverBeam(-1), nullptr);
    EXPECT_EQ(a.getFloor(0), nullptr);
    EXPECT_EQ(a.getBeamsGroup(0), nullptr);
    // Both slabs hold joists laid on the same coordinates, so the search must go by identity and
    // not by geometry.
    EXPECT_EQ(a.indexOfCoverBeam(b.getCoverBeam(0)), -1);
    EXPECT_EQ(a.indexOfCoverBeam(a.getCoverBeam(2)), 2);
    // A joist of another slab and an index past the end are both ignored, so the four joists
    // remain.
    a.removeCoverBeam(b.getCoverBeam(0));
    a.removeCoverBeam(7);
    EXPECT_EQ(a.getCoverBeamsCount(), 4);
}

TEST_F(SlabTest, CrossedFloorOutlineIsRefused)
{
    Slab& slab = addSlab(0);
    Floor bowTie;
    // The first side runs from (0, 0) to (1000, 1000) in x and z and the third from (1000, 0) to
    // (0, 1000), so they cross at (500, 500).
    bowTie.setOutline({Point(0, 0, 0), Point(1000, 0, 1000), Point(1000, 0, 0), Point(0, 0, 1000)});
    EXPECT_FALSE(Slab::isValidFloorOutline(bowTie.getOutlineRef()));
    EXPECT_FALSE(slab.addFloor(bowTie));
    // A refused floor must not stay behind in the list.
    EXPECT_EQ(slab.getFloorsCount(), 0);
    EXPECT_TRUE(slab.addFloor(squareFloor(0)));
    EXPECT_EQ(slab.getFloorsCount(), 1);
}

// A group's label is its number with a prefix taken from the profile of its first joist. The group
// holding joist 0 gets the prefix of the built-in profile, while the empty group has no joist to
// ask and shows the bare number.
TEST_F(SlabTest, GroupLabelTakesTheFirstJoistsProfilePrefix)
{
    Slab& slab = addSlab(3000);
    Profile* builtIn = library().getDefaultProfile(Profile::kFloorBeams);
    slab.addCoverBeam(Point(0, 0, 0), Point(4000, 0, 0), builtIn);
    slab.addBeamsGroup(0, {0}, math::Extent(), true, "", Point());
    slab.addBeamsGroup(0, {}, math::Extent(), true, "", Point());
    slab.getBeamsGroup(0)->setNumber(7);
    slab.getBeamsGroup(1)->setNumber(7);
    EXPECT_EQ(slab.getBeamsGroup(0)->getText(), "БП7");
    EXPECT_EQ(slab.getBeamsGroup(1)->getText(), "7");
    EXPECT_EQ(slab.getBeamsGroup(0)->getNumber(), 7);
}

// Follows one group through adding, removing and shifting. A joist given by pointer must first be
// turned into an index through the group's slab, so that call fails while the slab index is -1. A
// plain index needs no slab, but a negative one is refused, and so is removing an index that is no
// longer there.
TEST_F(SlabTest, GroupMembership)
{
    Profile* profile = addJoistProfile(50, 150);
    Slab& slab = addSlab(3000);
    addFourJoists(slab, profile);
    slab.addBeamsGroup(-1, {}, math::Extent(), true, "", Point());
    SlabBeamsGroup& group = *slab.getBeamsGroup(0);
    EXPECT_FALSE(group.addBeamIndex(-1));
    EXPECT_FALSE(group.addBeam(slab.getCoverBeam(2)));  // no slab index yet
    group.setSlabIndex(0);
    EXPECT_TRUE(group.addBeam(slab.getCoverBeam(2)));
    EXPECT_TRUE(group.addBeamIndex(3));
    EXPECT_EQ(indicesOf(group), (std::vector<int>{2, 3}));
    EXPECT_TRUE(group.removeBeamIndex(2));
    EXPECT_FALSE(group.removeBeamIndex(2));
    // Index 3 is the one left and lies above 1, so it drops to 2, as it would after joist 1 was
    // removed.
    group.shiftIndicesAbove(1);
    EXPECT_EQ(indicesOf(group), (std::vector<int>{2}));
}

// The hook run after loading repairs a slab according to the version it was stored with. Version 0
// takes the level from the transform, 2500, where later ones keep the stored 1000. Versions 0 and
// 1 raise the floor to 150 and leave the slab waiting for a name. Up to version 2 the level mode
// is switched on, and version 3 keeps the false set here.
TEST_F(SlabTest, LoadHooksByVersion)
{
    Profile* profile = addJoistProfile(50, 150);
    struct Case {
        unsigned version;
        double level;
        double floorY;
        bool named;
    };
    // Stored level 1000, transform at 2500; a floor placed at 0.
    const Case cases[] = {{0, 2500, 150, true}, {1, 1000, 150, true}, {2, 1000, 0, false}, {3, 1000, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Slab slab;
        slab.setLevel(1000);
        slab.setLevelMode(false);
        // The transform's height differs from the stored level on purpose, so the result shows
        // which of the two the hook used.
        slab.setTransform(math::geometry3D::translation(0, 2500, 0));
        slab.addCoverBeam(Point(0, 0, 0), Point(4000, 0, 0), profile);
        slab.addFloor(squareFloor(0));
        slab.onAfterLoad(c.version);
        EXPECT_DOUBLE_EQ(slab.getLevel(), c.level);
        // Row 3 of the matrix holds the translation, and element 1 of that row is its y part.
        EXPECT_DOUBLE_EQ(slab.getFloor(0)->getTransform().m[3][1], c.floorY);
        EXPECT_EQ(slab.getLevelMode(), c.version <= 2);
        EXPECT_EQ(slab.isAwaitingLoadName(), c.named);
    }
}

// Naming takes two steps: the load hook marks an old slab as waiting, and takeLoadName later names
// it with the house passed in. Calling it in list order gives numbers 0, 1, 2 and names that count
// from 1, so the third slab has number 2 and a name ending in 3.
TEST_F(SlabTest, OldSlabsAreNamedInListOrderByTheirOwnHouse)
{
    House other;  // not the project's house
    for (int i = 0; i < 3; ++i) {
        Slab slab;
        slab.onAfterLoad(1);
        // The slab is copied into the list, so the copy has to carry the waiting mark along; the
        // loop below asserts that it does.
        other.getSlabs().push_back(slab);
    }
    for (Slab& slab : other.getSlabs()) {
        ASSERT_TRUE(slab.isAwaitingLoadName());
        slab.takeLoadName(other);
        EXPECT_FALSE(slab.isAwaitingLoadName());
    }
    int n = 0;
    for (const Slab& slab : other.getSlabs()) {
        EXPECT_EQ(slab.getName(), "Перекрытие №" + std::to_string(n + 1));
        EXPECT_EQ(slab.getNumber(), n);
        ++n;
    }
    // The fixture's own house must not gain slabs from naming those of another house.
    EXPECT_EQ(house().getSlabsCount(), 0);
}

// Four joists make 0 to 3 the valid indices. From {1, 7, -2, 3} the load hook keeps 1 and 3 in
// their order. In {4, 9} even 4 is one past the end, so nothing remains and the group is dropped.
// Version 3, which skips the other repairs tested above, still gets this one.
TEST_F(SlabTest, LoadDropsGroupIndicesThatNameNoJoist)
{
    Profile* profile = addJoistProfile(50, 150);
    Slab slab;
    addFourJoists(slab, profile);
    slab.addBeamsGroup(0, {1, 7, -2, 3}, math::Extent(), true, "", Point());
    slab.addBeamsGroup(0, {4, 9}, math::Extent(), true, "", Point());
    slab.onAfterLoad(3);
    ASSERT_EQ(slab.getBeamsGroupsCount(), 1);
    EXPECT_EQ(indicesOf(*slab.getBeamsGroup(0)), (std::vector<int>{1, 3}));
}

// A copied slab keeps the source's parent, name and number, but its joists and groups must point
// to the copy as their parent. Pointing to the source would tie them to a slab they do not belong
// to and that may go away first.
TEST_F(SlabTest, CopyTakesItsOwnChildren)
{
    Profile* profile = addJoistProfile(50, 150);
    Slab& slab = addSlab(3000);
    addFourJoists(slab, profile);
    slab.addBeamsGroup(0, {1}, math::Extent(), true, "", Point());
    Slab copy(slab);
    EXPECT_EQ(copy.getParent(), slab.getParent());
    EXPECT_EQ(copy.getCoverBeamsCount(), 4);
    EXPECT_EQ(copy.getCoverBeam(0)->getParent(), &copy);
    EXPECT_EQ(copy.getBeamsGroup(0)->getParent(), &copy);
    EXPECT_EQ(copy.getName(), slab.getName());
    EXPECT_EQ(copy.getNumber(), slab.getNumber());
}

// Version 0 replaces a floor's current thickness, outline and transform with its separately saved
// fields, while version 1 leaves them as they are. The copy is taken before either hook runs, so
// both start from the same values of 80, four points and a shift of 500.
TEST_F(SlabTest, FloorVersionZeroTakesTheSavedFields)
{
    Floor floor = squareFloor(500);
    floor.setThickness(80);
    floor.setTransform(math::geometry3D::translation(0, 500, 0));
    Floor kept = floor;
    kept.onAfterLoad(1);
    EXPECT_DOUBLE_EQ(kept.getThickness(), 80);
    EXPECT_EQ(kept.getOutlineRef().size(), 4u);
    floor.onAfterLoad(0);
    // The saved fields of a floor never read from a file are the defaults.
    EXPECT_DOUBLE_EQ(floor.getThickness(), 60);
    EXPECT_TRUE(floor.getOutlineRef().empty());
    EXPECT_TRUE(floor.getTransform() == math::geometry3D::Affine());
}

// The level is read from the first outline point, or is 0 for an empty outline, but setting it
// writes to the other points too: the second goes from 7 to 40. The zero-height test accepts an
// empty outline and a tiny positive height such as 0.000005, but refuses 0.00002 and even a
// smaller negative one.
TEST(FloorLevel, LevelIsTheFirstPointsHeight)
{
    Floor floor;
    EXPECT_DOUBLE_EQ(floor.getLevel(), 0);
    floor.setOutline({Point(0, 5, 0), Point(1, 7, 0)});
    EXPECT_DOUBLE_EQ(floor.getLevel(), 5);
    floor.setLevel(40);
    EXPECT_DOUBLE_EQ(floor.getOutlineRef()[1].y(), 40);
    EXPECT_TRUE(logic_model::isAtZeroHeight({}));
    EXPECT_TRUE(logic_model::isAtZeroHeight({Point(1, 0.000005, 2)}));
    EXPECT_FALSE(logic_model::isAtZeroHeight({Point(1, -0.000001, 2)}));
    EXPECT_FALSE(logic_model::isAtZeroHeight({Point(1, 0.00002, 2)}));
}

// --- Area fill

class SlabFillTest : public SlabTest {
protected:
    // x 0..6000, z 0..4000, walked from the corner at the origin.
    static std::vector<Point> rectangle(bool closed)
    {
        // The fill needs the first point repeated at the end; the open variant exists to show that
        // without it no joists are laid.
        std::vector<Point> o = {Point(0, 0, 0), Point(6000, 0, 0), Point(6000, 0, 4000), Point(0, 0, 4000)};
        if (closed)
            o.push_back(o.front());
        return o;
    }

    static SlabBeamLine lineAlongX(std::vector<Point> outline, double z, double startExt = 0, double endExt = 0)
    {
        SlabBeamLine line;
        line.outline = std::move(outline);
        // The line overshoots the rectangle by 1000 at both ends, so the joist ends have to come
        // from the outline and not from the ends of the line.
        line.first = Point(-1000, 0, z);
        line.second = Point(7000, 0, z);
        line.startExtension = startExt;
        line.endExtension = endExt;
        return line;
    }

    // Each joist as (from, to) along x, with its z.
    static std::vector<std::vector<double>> joistsAlongX(const Slab& slab)
    {
        std::vector<std::vector<double>> result;
        for (int i = 0; i < slab.getCoverBeamsCount(); ++i) {
            const CoverBeam& b = *slab.getCoverBeam(i);
            const Point s = bottomMiddle(b, 0);
            const Point e = bottomMiddle(b, b.getLength());
            result.push_back({s.x(), e.x(), s.z(), e.z()});
        }
        return result;
    }

    // Compares joists in the order they were laid. The size assertion leaves only this helper, so
    // a calling loop goes on with its next case.
    static void expectJoists(const Slab& slab, const std::vector<std::vector<double>>& expected)
    {
        const auto actual = joistsAlongX(slab);
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
            for (size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(actual[i][k], expected[i][k], 1e-6) << "joist " << i << " value " << k;
    }
};

// The part of the line inside the outline becomes joists, one for each stretch. Extensions
// lengthen a joist beyond the outline: 0 - 100 = -100 and 6000 + 150 = 6150. The notch reaches z
// 2010, past the line at 2000, so it splits the joist into 0..2000 and 3000..6000. A line at z
// 5000 misses the rectangle, which ends at 4000.
TEST_F(SlabFillTest, JoistsFillTheStretchesInsideTheOutline)
{
    // A notch from z 0 into the strip, x 2000..3000, up to z 2010.
    const std::vector<Point> notched = {Point(0, 0, 0),       Point(2000, 0, 0),    Point(2000, 0, 2010),
                                        Point(3000, 0, 2010), Point(3000, 0, 0),    Point(6000, 0, 0),
                                        Point(6000, 0, 4000), Point(0, 0, 4000),    Point(0, 0, 0)};
    struct Case {
        const char* what;
        SlabBeamLine line;
        std::vector<std::vector<double>> joists;
    };
    const std::vector<Case> cases = {
        {"closed rectangle", lineAlongX(rectangle(true), 2000), {{0, 6000, 2000, 2000}}},
        {"extensions", lineAlongX(rectangle(true), 2000, 100, 150), {{-100, 6150, 2000, 2000}}},
        {"no closing point", lineAlongX(rectangle(false), 2000), {}},
        {"notch into the strip", lineAlongX(notched, 2000), {{0, 2000, 2000, 2000}, {3000, 6000, 2000, 2000}}},
        {"line outside", lineAlongX(rectangle(true), 5000), {}},
    };
    // Added once, since the profile stays active in the house's library for the slabs of the
    // following cases.
    addJoistProfile(50, 150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slab& slab = addSlab(0);
        slab.layBeamsAlongX(c.line);
        expectJoists(slab, c.joists);
    }
}

TEST_F(SlabFillTest, AlongZIsTheSameFillWithXAndZExchanged)
{
    addJoistProfile(50, 150);
    SlabBeamLine line;
    // Swapping x and z turns the 6000 by 4000 rectangle on its side, so the fill along z must give
    // the same -100 and 6150 as the extended case along x.
    for (const Point& p : rectangle(true))
        line.outline.emplace_back(p.z(), p.y(), p.x());
    line.first = Point(2000, 0, -1000);
    line.second = Point(2000, 0, 7000);
    line.startExtension = 100;
    line.endExtension = 150;
    Slab& slab = addSlab(0);
    slab.layBeamsAlongZ(line);
    ASSERT_EQ(slab.getCoverBeamsCount(), 1);
    const CoverBeam& b = *slab.getCoverBeam(0);
    const Point s = bottomMiddle(b, 0);
    const Point e = bottomMiddle(b, b.getLength());
    EXPECT_NEAR(s.z(), -100, 1e-6);
    EXPECT_NEAR(e.z(), 6150, 1e-6);
    EXPECT_NEAR(s.x(), 2000, 1e-6);
    EXPECT_NEAR(e.x(), 2000, 1e-6);
}

TEST_F(SlabFillTest, NoActiveJoistProfileLaysNothing)
{
    // Makes sure the fixture starts without an active joist profile; otherwise the empty result
    // below would prove nothing. The fill does not fall back on the built-in default profile.
    ASSERT_EQ(library().getActiveProfile(Profile::kFloorBeams), nullptr);
    Slab& slab = addSlab(0);
    slab.layBeamsAlongX(lineAlongX(rectangle(true), 2000));
    EXPECT_EQ(slab.getCoverBeamsCount(), 0);
    // A slab outside any house has no library to take a profile from.
    Slab alone;
    alone.layBeamsAlongX(lineAlongX(rectangle(true), 2000));
    EXPECT_EQ(alone.getCoverBeamsCount(), 0);
}

TEST_F(SlabFillTest, LaidJoistsAreRegroupedInTheHouse)
{
    addJoistProfile(50, 150);
    Slab& slab = addSlab(0);
    slab.layBeamsAlongX(lineAlongX(rectangle(true), 2000));
    ASSERT_EQ(slab.getCoverBeamsCount(), 1);
    // No call to regroup is made here: laying the joists must itself update the house, which can
    // then give the joist part number 1.
    EXPECT_EQ(house().getSlabBeamPartNumber(slab.getCoverBeam(0)), 1);
}

}  // namespace
