/*
 * Checks the lists a house owns as elements are added, removed, copied and loaded. Positions
 * outside a list are harmless: reads give null or an empty string and removals do nothing. The
 * active roof is kept as an index, and an index equal to the number of roofs means that none is
 * active. A copied house has to be complete in itself, with elements that name it as parent and
 * use profiles from its own library.
 */
#include "model/core/house.h"

#include <gtest/gtest.h>

#include "model/core/tests/house_test_support.h"
#include "platform/surface/headless_ui.h"

using house_test::HouseFixture;
using logic_model::House;
using math::geometry3D::Point;

namespace {

class HouseContainers : public HouseFixture {};

}  // namespace

TEST_F(HouseContainers, NewHouseIsEmptyAndStandsAtTheModelOffset)
{
    House fresh;
    EXPECT_EQ(fresh.getWallsCount(), 0);
    EXPECT_EQ(fresh.getSlabsCount(), 0);
    EXPECT_EQ(fresh.getRoofsCount(), 0);
    EXPECT_EQ(fresh.getColumnsCount(), 0);
    EXPECT_EQ(fresh.getBasement().getBandsCount(), 0u);
    EXPECT_EQ(fresh.getActiveRoof(), nullptr);
    EXPECT_TRUE(fresh.hasNoActiveRoof());
    // With no roofs the count is 0, so index 0 already means that none is active.
    EXPECT_EQ(fresh.getActiveRoofIndex(), 0);
    EXPECT_EQ(fresh.getDowelCount(), 0u);
    EXPECT_NE(fresh.getProfileLibrary(), nullptr);
    EXPECT_TRUE(fresh.getTransform() == math::geometry3D::translation(100000, 0, 100000));
}

TEST_F(HouseContainers, ActiveRoofFollowsAddsAndRemovals)
{
    House& h = house();
    h.addRoof("A", 0);
    h.addRoof("B", 0);
    h.addRoof("C", 0);
    // Each added roof becomes the active one, so C at index 2 is active now.
    EXPECT_EQ(h.getActiveRoofIndex(), 2);
    EXPECT_EQ(h.getActiveRoof(), h.getRoof(2));
    h.removeRoof(1);
    // Removing B moves the choice to A at index 0; it does not follow C, which has slid down to
    // index 1.
    EXPECT_EQ(h.getActiveRoofIndex(), 0);
    // Passing the count, now 2, is the way to choose no roof.
    h.setActiveRoofIndex(h.getRoofsCount());
    EXPECT_TRUE(h.hasNoActiveRoof());
    EXPECT_EQ(h.getActiveRoofIndex(), 2);
    h.setActiveRoofIndex(1);
    h.removeActiveRoof();
    EXPECT_TRUE(h.hasNoActiveRoof());  // it was the last one
    // One roof is left, so the second of these calls meets an empty list.
    h.removeRoof(0);
    h.removeRoof(0);
    EXPECT_EQ(h.getRoofsCount(), 0);
    EXPECT_TRUE(h.hasNoActiveRoof());
    h.removeRoof(5);  // outside the list: nothing
    EXPECT_EQ(h.getRoof(0), nullptr);
}

TEST_F(HouseContainers, CopyKeepsTheActiveRoofIndex)
{
    House& h = house();
    h.addRoof("A", 0);
    h.addRoof("B", 0);
    h.setActiveRoofIndex(1);
    EXPECT_EQ(House(h).getActiveRoofIndex(), 1);
    // With two roofs, 2 is the "none active" index, and the copy has to carry that state over as
    // well.
    h.setActiveRoofIndex(2);
    EXPECT_TRUE(House(h).hasNoActiveRoof());
}

TEST_F(HouseContainers, NewSlabIsNumberedAboveTheLargest)
{
    House& h = house();
    // addSlab returns the position in the list, not the slab's number.
    EXPECT_EQ(h.addSlab(0.0, "first"), 0);
    EXPECT_EQ(h.addSlab(3000.0, "second"), 1);
    // Pulls the largest number away from the count: the next slab must get 4 + 1 = 5, where
    // counting slabs would give 3.
    h.getSlab(1)->setNumber(4);
    // A second slab at a level is the one the caller goes on to edit.
    EXPECT_EQ(h.addSlab(3000.0, "third"), 2);
    EXPECT_EQ(h.getSlab(2)->getNumber(), 5);
    h.removeSlab(7);
    EXPECT_EQ(h.getSlabsCount(), 3);
}

TEST_F(HouseContainers, CopyIsItsElementsParentAndUsesItsOwnLibrary)
{
    House& h = house();
    draw(Point(0, 0, 0), Point(0, 0, 5000));
    h.addSlab(3000, "slab");
    h.addRoof("roof", 0);
    h.addSubstrateBeam(Point(0, 0, 0), Point(0, 0, 5000), logic_model::BeamProfile::makeFloorBeamProfile());
    // Goes in behind the fixture's wall profile, so it has library index 1, which the profile
    // checks below rely on. It also becomes the active column profile that addColumn needs.
    h.getProfileLibrary()->addProfile([] {
        logic_model::Profile p;
        p.setKind(logic_model::Profile::kColumns);
        return p;
    }());
    h.addColumn(Point(1000, 0, 1000), 2500);
    h.addColumnsGroup({h.getColumn(0)}, math::Extent(), Point(), 1, "g");

    House copy(h);
    ASSERT_EQ(copy.getWallsCount(), 1);
    EXPECT_EQ(copy.getWall(0)->getParent(), &copy);
    EXPECT_EQ(copy.getSlab(0)->getParent(), &copy);
    EXPECT_EQ(copy.getRoof(0)->getParent(), &copy);
    EXPECT_EQ(copy.getColumn(0)->getParent(), &copy);
    EXPECT_EQ(copy.getColumnsGroup(0)->getParent(), &copy);
    EXPECT_EQ(copy.getSubstrateBeams().front().getParent(), &copy);
    EXPECT_EQ(copy.getBasement().getParent(), &copy);
    // Compared by address: a link still leading to the source's library would fail, even to an
    // equal profile.
    EXPECT_EQ(copy.getWall(0)->getLinkedProfile(), copy.getProfileLibrary()->getProfile(0));
    EXPECT_EQ(copy.getColumn(0)->getLibraryProfile(), copy.getProfileLibrary()->getProfile(1));
    // The source's column is unknown to the copy, which shows that the columns were duplicated and
    // not shared.
    EXPECT_EQ(copy.getColumnIndex(h.getColumn(0)), -1);
    EXPECT_EQ(copy.getAxes().size(), 1u);
    // The axes hold wall pointers, so the copy needs axes that lead to its own walls.
    EXPECT_EQ(copy.getAxes().front().getWallsConst().front(), copy.getWall(0));
}

TEST_F(HouseContainers, ColumnNeedsAnActiveColumnProfile)
{
    // Collects the messages shown while it is in scope, so it has to exist before the refused
    // call.
    platform::HeadlessUiScope ui;
    house().addColumn(Point(0, 0, 0), 2500);
    EXPECT_EQ(house().getColumnsCount(), 0);
    // A refused column must not leave an undo step behind.
    EXPECT_FALSE(project().canUndo());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Выберете активный профиль столба");

    logic_model::Profile post;
    post.setKind(logic_model::Profile::kColumns);
    house().getProfileLibrary()->addProfile(post);
    house().addColumn(Point(0, 0, 0), 2500);
    ASSERT_EQ(house().getColumnsCount(), 1);
    EXPECT_EQ(house().getColumn(0)->getLabel(), "Ст1");
}

TEST_F(HouseContainers, IndexAccessorsGiveNullOutsideTheLists)
{
    EXPECT_EQ(house().getWall(-1), nullptr);
    EXPECT_EQ(house().getWall(0), nullptr);
    EXPECT_EQ(house().getSlab(0), nullptr);
    EXPECT_EQ(house().getColumnsGroup(3), nullptr);
    EXPECT_EQ(house().getAxisName(0, 4), "");
    house().eraseWallAt(3);
    house().removeStairsAt(2);
    house().removeSubstrateBeamAt(1);
    house().removeColumnAt(0);
    EXPECT_EQ(house().getWallsCount(), 0);
}

TEST_F(HouseContainers, OlderArchivesLoadWithoutTheListsTheyLack)
{
    struct Case {
        unsigned version;
        bool columns;
        bool groups;
    };
    for (const Case c : {Case{0, false, false}, Case{2, false, false}, Case{3, true, false}, Case{4, true, true}}) {
        // The tests fill the house's inner data directly, one entry in each list, so that
        // onAfterLoad has something to drop.
        House::Impl impl;
        impl.columns.emplace_back();
        impl.substrateBeams.emplace_back();
        impl.columnsGroups.emplace_back();
        impl.onAfterLoad(c.version);
        // Columns and substrate beams are kept from version 3 on, column groups from version 4 on.
        // The cases 2, 3 and 4 stand on both sides of each limit.
        EXPECT_EQ(!impl.columns.empty(), c.columns) << c.version;
        EXPECT_EQ(!impl.substrateBeams.empty(), c.columns) << c.version;
        EXPECT_EQ(!impl.columnsGroups.empty(), c.groups) << c.version;
    }
}
