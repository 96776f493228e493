// Columns copied along the wall editor's axis by an elevation displacement.
#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/column.h"

namespace mediator_test {
namespace {

// Columns are put straight into the house here, so that only the copying itself goes through the
// mediator.
class ColumnCopies : public MediatorFixture {
protected:
    void addColumnProfile()
    {
        logic_model::Profile profile;
        profile.setKind(logic_model::Profile::kColumns);
        house().getProfileLibrary()->addProfile(profile);
    }

    logic_model::Column* standColumn(const Point& base, double height)
    {
        // A new column goes to the end of the house's list, which is where it is picked up.
        house().addColumn(base, height);
        return &house().getColumns().back();
    }
};

TEST_F(ColumnCopies, ACopyMovesAlongTheAxisAndUpKeepingItsHeight)
{
    addColumnProfile();
    // The axis runs along model z from z = 1000; columns on its line, one behind its start.
    const Point a(500, 0, 1000);
    const Point b(500, 0, 7000);
    logic_model::Column* inside = standColumn(Point(500, 0, 3000), 2400.0);
    logic_model::Column* behind = standColumn(Point(500, 0, 800), 2000.0);
    ASSERT_EQ(house().getColumnsCount(), 2);
    project().clearHistory();

    walls().copyColumnsAlongAxis(a, b, {inside, behind}, 1500.0, 300.0);
    ASSERT_EQ(house().getColumnsCount(), 4);
    // Copies are appended in the order of the list passed in, after the two originals.
    const logic_model::Column* first = house().getColumn(2);
    const logic_model::Column* second = house().getColumn(3);
    // The copy moves 1500 along the axis and 300 up model y: z 3000 becomes 4500, and z 800
    // becomes 2300. The second column starts before the axis does and is still moved by the full
    // distance.
    EXPECT_EQ(first->getStartPoint(), Point(500, 300, 4500));
    EXPECT_NEAR(first->getLength(), 2400.0, 1e-9);
    EXPECT_EQ(second->getStartPoint(), Point(500, 300, 2300));
    EXPECT_NEAR(second->getLength(), 2000.0, 1e-9);
    EXPECT_TRUE(project().canUndo());
}

TEST_F(ColumnCopies, NothingIsCopiedForAnEmptyListOrWithoutAColumnProfile)
{
    addColumnProfile();
    logic_model::Column* column = standColumn(Point(0, 0, 3000), 2400.0);
    // With the history emptied, canUndo() tells whether the copy call alone recorded a step.
    project().clearHistory();
    walls().copyColumnsAlongAxis(Point(0, 0, 0), Point(0, 0, 6000), {}, 1000.0, 0.0);
    EXPECT_FALSE(project().canUndo());

    logic_model::ProfileLibrary& library = *house().getProfileLibrary();
    // The profile stays in the library but none is active for columns any more, which is enough to
    // stop the copy.
    library.setActiveProfile(-1, logic_model::Profile::kColumns);
    walls().copyColumnsAlongAxis(Point(0, 0, 0), Point(0, 0, 6000), {column}, 1000.0, 0.0);
    EXPECT_EQ(house().getColumnsCount(), 1);
}

}  // namespace
}  // namespace mediator_test
