/*
 * Checks a group of columns that stores its members as indices into its house's list of columns
 * and builds its name from the first member's profile and its own number. The fixture fills the
 * house with linked columns; the tests then form groups with or without that house, change the
 * members and read the name. The last two tests turn to the house itself: finding columns by index
 * and address, and copying them together with the library they are linked to.
 */
#include "model/walls/columns_group.h"

#include <gtest/gtest.h>

#include <list>

#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/tests/model_test_support.h"
#include "model/walls/column.h"
#include "timber_test_support.h"

namespace {

using logic_model::Column;
using logic_model::ColumnsGroup;
using logic_model::Profile;
using math::geometry3D::Point;

class ColumnsGroupTest : public model_test::ProjectFixture {
protected:
    // A column of the house linked to a library profile with that abbreviation.
    Column& addColumn(const char* abbreviation)
    {
        Profile source;
        source.setKind(Profile::kColumns);
        logic_model::BeamProfile section = timber_test::barSection(150, 150);
        section.abbreviation = abbreviation;
        source.setSection(section);
        // Each call adds a new profile, even for an abbreviation used before, so columns from two
        // calls do not share one.
        Profile* profile = house().getProfileLibrary()->addProfile(source);
        // Callers keep this reference while adding more columns, so the house's container must
        // leave its elements in place as it grows.
        Column& column = house().getColumns().emplace_back();
        column.linkProfile(profile);
        return column;
    }
};

TEST_F(ColumnsGroupTest, NewGroupIsEmptyUnnumberedWithLeaders)
{
    const ColumnsGroup g;
    EXPECT_TRUE(g.getColumns().empty());
    EXPECT_TRUE(g.getName().empty());
    EXPECT_EQ(g.getNumber(), -1);
    EXPECT_TRUE(g.getLeaders());
    EXPECT_EQ(g.getLabelPoint(), Point(0, 0, 0));
    EXPECT_EQ(g.getExtent(), math::Extent());
    EXPECT_EQ(g.getParent(), nullptr);
}

TEST_F(ColumnsGroupTest, NameIsTheFirstMembersAbbreviationAndTheNumber)
{
    addColumn("С");
    addColumn("СК");
    // The first member is the one listed first, index 1, and not the column that comes first in
    // the house. That is why the name starts with the second abbreviation.
    ColumnsGroup g(&house(), {1, 0}, math::Extent(), true, "", Point(0, 0, 0));
    g.setNumber(3);
    EXPECT_EQ(g.getNumber(), 3);
    EXPECT_EQ(g.getName(), "СК3");
}

TEST_F(ColumnsGroupTest, GroupWithoutAProfileOrMemberIsNamedByItsNumber)
{
    // Three ways to have no abbreviation: no member at all, a member without a profile, and an
    // index that leads to no column. In each case the number alone is the name.
    ColumnsGroup empty;
    empty.setNumber(7);
    EXPECT_EQ(empty.getName(), "7");

    Column& unlinked = house().getColumns().emplace_back();
    ColumnsGroup g(&house(), {}, math::Extent(), true, "", Point(0, 0, 0));
    ASSERT_TRUE(g.addColumn(&unlinked));
    g.setNumber(2);
    EXPECT_EQ(g.getName(), "2");

    ColumnsGroup stale;
    stale.addColumn(5);  // no such column
    stale.setNumber(4);
    EXPECT_EQ(stale.getName(), "4");
}

TEST_F(ColumnsGroupTest, MembersAreIndicesIntoTheHousesColumns)
{
    addColumn("С");
    Column& second = addColumn("С");
    ColumnsGroup g(&house(), {}, math::Extent(), true, "", Point(0, 0, 0));
    EXPECT_FALSE(g.addColumn(-1));
    EXPECT_TRUE(g.addColumn(&second));
    EXPECT_TRUE(g.addColumn(0));
    Column outside;
    EXPECT_FALSE(g.addColumn(&outside));
    // A column passed by address is stored as its index, and members stay in the order they were
    // added. A negative index or a column from outside the house is refused.
    EXPECT_EQ(g.getColumns(), (std::list<int>{1, 0}));

    // This call only renumbers: indices above the removed one drop by one, so 1 becomes 0 while 0
    // stays. removeColumn then takes out both entries equal to 0.
    g.onColumnRemoved(0);
    EXPECT_EQ(g.getColumns(), (std::list<int>{0, 0}));
    g.removeColumn(0);
    EXPECT_TRUE(g.getColumns().empty());
    g.addColumn(3);
    g.clearColumns();
    EXPECT_TRUE(g.getColumns().empty());
}

TEST_F(ColumnsGroupTest, GroupOutsideAHouseFindsNoColumnsOfTheCurrentOne)
{
    // The group answers from its own house, never from whichever house is
    // current.
    Column& column = addColumn("СК");
    ColumnsGroup loose;
    // Without a house an address cannot be turned into an index, while a plain index is accepted
    // as it is.
    EXPECT_FALSE(loose.addColumn(&column));
    ASSERT_TRUE(loose.addColumn(0));
    loose.setNumber(5);
    // The current house does have a column 0 with an abbreviation; a lookup there would have put
    // it before the 5.
    EXPECT_EQ(loose.getName(), "5");
}

TEST_F(ColumnsGroupTest, CopyTakesEveryField)
{
    ColumnsGroup g(&house(), {2, 4}, math::Extent(0, 0, 100, 50, 0, 0), false, "С1", Point(10, 20, 30));
    g.setNumber(1);
    // Replaces the extent given to the constructor, so the copy is seen to take the current
    // values.
    g.setExtent(5, 6, 7, 8, 9, 10);
    const ColumnsGroup copy(g);
    EXPECT_EQ(copy.getParent(), &house());
    EXPECT_EQ(copy.getColumns(), (std::list<int>{2, 4}));
    EXPECT_EQ(copy.getName(), g.getName());
    EXPECT_EQ(copy.getNumber(), 1);
    EXPECT_FALSE(copy.getLeaders());
    EXPECT_EQ(copy.getLabelPoint(), Point(10, 20, 30));
    EXPECT_EQ(copy.getExtent(), math::Extent(5, 6, 7, 8, 9, 10));
}

TEST_F(ColumnsGroupTest, HouseFindsItsColumnsByIndex)
{
    Column& first = addColumn("С");
    Column& second = addColumn("С");
    EXPECT_EQ(house().getColumnsCount(), 2);
    EXPECT_EQ(house().getColumn(1), &second);
    EXPECT_EQ(house().getColumnIndex(&first), 0);
    // 2 equals the count, so it is the first index past the end. Looking up an address the house
    // does not hold gives -1 instead.
    EXPECT_EQ(house().getColumn(2), nullptr);
    EXPECT_EQ(house().getColumn(-1), nullptr);
    Column outside;
    EXPECT_EQ(house().getColumnIndex(&outside), -1);
}

TEST_F(ColumnsGroupTest, HouseCopyLinksItsColumnsToItsOwnLibrary)
{
    Column& column = addColumn("СК");
    column.setGuidePoints(Point(0, 0, 0), Point(0, 2500, 0));
    const logic_model::House copy(house());
    ASSERT_EQ(copy.getColumnsCount(), 1);
    const Column* copied = copy.getColumn(0);
    EXPECT_EQ(copied->getParent(), &copy);
    // The link is carried over by place: the copied column points to profile 0 of the copy's own
    // library.
    EXPECT_EQ(copied->getLibraryProfile(), copy.getProfileLibrary()->getProfile(0));
    EXPECT_NE(copied->getLibraryProfile(), column.getLibraryProfile());
    EXPECT_DOUBLE_EQ(copied->getLength(), 2500.0);
    // The original profile still lists one column, so the copied one has not been left registered
    // there.
    EXPECT_EQ(house().getProfileLibrary()->getProfile(0)->getColumns().size(), 1u);
}

}  // namespace
