// Openings placed in walls from the plan and from the wall elevation, edited
// and copied, each after the opening dialog.
#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"

namespace mediator_test {
namespace {

using logic_model::Embrasure;
using logic_model::EmbrasureContour;
using logic_model::Wall;
using Point2 = math::geometry2D::Point;

// Each test calls a walls command with points from an elevation or the plan, then looks at two
// things: the request that reached the dialog and the openings the walls hold afterwards. The
// fixture's dialog stub records requests in embrasureRequests, may change them through
// onEmbrasure, and confirms or cancels by embrasureAnswer. Many tests use two walls on one axis,
// because a position along the axis must be turned into an offset from the start of the wall it
// falls in. Where undo is checked, the history is cleared first so that the drawing of the walls
// doesn't count.
EmbrasureContour rectangle(double width, double height)
{
    EmbrasureContour contour;
    // In contour points y is the height and z the width along the wall, with x left at 0:
    // rectangle(1000, 1200) has its far corner at (0, 1200, 1000).
    contour.setPoints({Point(0, 0, 0), Point(0, height, 0), Point(0, height, width), Point(0, 0, width)});
    return contour;
}

class Openings : public MediatorFixture {
protected:
    // The base set-up comes first, and the profile must be there before a test draws walls. The
    // stub fills in a contour only where the request has none, so sizes proposed by a command
    // reach the test unchanged.
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
        // The dialog confirms with a 1000 x 1200 opening unless a test says otherwise.
        dialogs.onEmbrasure = [](View2D::EmbrasureDialogRequest& request) {
            if (request.contour.getPoints().empty())
                request.contour = rectangle(1000.0, 1200.0);
        };
    }

    // Two walls on the line x = 0, along z: 0..6000 and 6500..12500.
    void drawTwoWallsOnOneAxis()
    {
        // The gap of 500 keeps the walls apart; on one line, touching walls would be joined into
        // one.
        first = drawWall(Point(0, 0, 0), Point(0, 0, 6000));
        second = drawWall(Point(0, 0, 6500), Point(0, 0, 12500));
        ASSERT_EQ(house().getWallsCount(), 2);
        ASSERT_NEAR(second->getAxisOffset(), 6500.0, 1e-9);
    }

    // Adds the opening straight to the wall, with no dialog and no command, and returns a pointer
    // to the element the wall holds. It serves as the source of a copy or the target of an edit.
    Embrasure* openingIn(Wall* wall, double offset, double level = 340.0)
    {
        logic_model::EmbrasurePlacement placement;
        placement.offset = offset;
        placement.level = level;
        EXPECT_TRUE(wall->addEmbrasure(placement, rectangle(1000.0, 1200.0), Embrasure::kDoor));
        return &wall->getEmbrasures().back();
    }

    Wall* first = nullptr;
    Wall* second = nullptr;
};

TEST_F(Openings, AClickAtTheStartOfAnAxisSecondWallPlacesTheOpeningThereAtOffsetZero)
{
    drawTwoWallsOnOneAxis();
    // The two end points span the whole axis, so the command has to find the wall itself: z 6500
    // is the start of the second wall and gives offset 6500 - 6500 = 0, and y 510 becomes the
    // level.
    walls().addEmbrasureAtPoint(first->getStartPoint(), second->getEndPoint(), Point(0, 510, 6500));
    ASSERT_EQ(dialogs.embrasureRequests.size(), 1u);
    const View2D::EmbrasureDialogRequest& asked = dialogs.embrasureRequests[0];
    EXPECT_DOUBLE_EQ(asked.placement.offset, 0.0);
    EXPECT_DOUBLE_EQ(asked.placement.level, 510.0);
    EXPECT_EQ(asked.kind, Embrasure::kWindow);
    EXPECT_DOUBLE_EQ(asked.courseHeight, second->getSection().getRowHeight());
    EXPECT_EQ(first->getEmbrasureCount(), 0);
    ASSERT_EQ(second->getEmbrasureCount(), 1);
    EXPECT_DOUBLE_EQ(second->getEmbrasure(0)->getOffset(), 0.0);
}

TEST_F(Openings, ARectangleGivesTheDialogItsSizesAndACancelAddsNothing)
{
    drawTwoWallsOnOneAxis();
    dialogs.embrasureAnswer = false;
    project().clearHistory();
    // The corners give a height of 1500 - 300 = 1200, a width of 1900 - 1000 = 900 and an offset
    // of 1000 in the first wall.
    walls().addEmbrasureRect(first->getStartPoint(), second->getEndPoint(), Point(0, 300, 1000), Point(0, 1500, 1900));
    ASSERT_EQ(dialogs.embrasureRequests.size(), 1u);
    const EmbrasureContour& contour = dialogs.embrasureRequests[0].contour;
    EXPECT_DOUBLE_EQ(contour.getHeight(), 1200.0);
    EXPECT_DOUBLE_EQ(contour.getWidth(), 900.0);
    EXPECT_DOUBLE_EQ(dialogs.embrasureRequests[0].placement.offset, 1000.0);
    EXPECT_EQ(first->getEmbrasureCount(), 0);
    // A cancelled dialog must leave no undo step behind, not even an empty one.
    EXPECT_FALSE(project().canUndo());
}

TEST_F(Openings, APlanClickInsideAFootprintProposesAFloorLevelOpeningWithARoundedOffset)
{
    drawTwoWallsOnOneAxis();
    project().clearHistory();
    // Plan (x, y) is the model (y, 0, x): 2500.4 along the first wall, 30 across its axis.
    EXPECT_TRUE(walls().addEmbrasureInPlan(Point2(2500.4, 30.0)));
    ASSERT_EQ(dialogs.embrasureRequests.size(), 1u);
    const View2D::EmbrasureDialogRequest& asked = dialogs.embrasureRequests[0];
    EXPECT_DOUBLE_EQ(asked.placement.offset, 2500.0);
    EXPECT_DOUBLE_EQ(asked.placement.level, 0.0);
    // The height of 1400 comes from the command: the stub's own contour would be 1200 high.
    EXPECT_DOUBLE_EQ(asked.contour.getHeight(), 1400.0);
    EXPECT_DOUBLE_EQ(asked.contour.getWidth(), 1000.0);
    EXPECT_EQ(asked.kind, Embrasure::kWindow);
    ASSERT_EQ(first->getEmbrasureCount(), 1);
    EXPECT_TRUE(project().canUndo());

    // 400 across the axis is outside the footprint, so the call returns false and the number of
    // requests stays at one.
    EXPECT_FALSE(walls().addEmbrasureInPlan(Point2(2500.0, 400.0)));  // beside the wall
    EXPECT_EQ(dialogs.embrasureRequests.size(), 1u);
}

TEST_F(Openings, TheDialogIsToldTheAxesCrossingTheWall)
{
    first = drawWall(Point(0, 0, 0), Point(0, 0, 6000));
    drawWall(Point(0, 0, 0), Point(4000, 0, 0));
    drawWall(Point(0, 0, 6000), Point(4000, 0, 6000));
    drawWall(Point(0, 0, 2500), Point(4000, 0, 2500));
    std::vector<double> positions;
    std::vector<std::string> names;
    walls().crossingAxisNames(first->getStartPoint(), first->getEndPoint(), positions, names);
    // Crossings come in order along the wall, not in order of drawing: the wall at 2500 was drawn
    // last and is listed second.
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_NEAR(positions[0], 0.0, 1e-6);
    EXPECT_NEAR(positions[1], 2500.0, 1e-6);
    EXPECT_NEAR(positions[2], 6000.0, 1e-6);
    ASSERT_EQ(names.size(), 3u);

    walls().addEmbrasureAtPoint(first->getStartPoint(), first->getEndPoint(), Point(0, 0, 1000));
    ASSERT_EQ(dialogs.embrasureRequests.size(), 1u);
    EXPECT_EQ(dialogs.embrasureRequests[0].axisPositions, positions);
    EXPECT_EQ(dialogs.embrasureRequests[0].axisNames, names);
}

TEST_F(Openings, CopyingNearAWallStartMovesTheCopyToTheStart)
{
    first = drawWall(Point(0, 0, 0), Point(0, 0, 6000));
    Embrasure* opening = openingIn(first, 3000.0);
    // Every copy is cancelled, so the wall keeps its one opening and both targets are tried
    // against the same state.
    dialogs.embrasureAnswer = false;
    struct Case {
        double target;
        double offset;
    };
    // A target at 300 is pulled to the start of the wall, while one at 600 stays where it was put.
    for (const Case c : {Case{300.0, 0.0}, Case{600.0, 600.0}}) {
        dialogs.embrasureRequests.clear();
        walls().copyEmbrasure(Point(0, 340, c.target), opening, first->getStartPoint(), first->getEndPoint(), false);
        ASSERT_EQ(dialogs.embrasureRequests.size(), 1u) << c.target;
        EXPECT_DOUBLE_EQ(dialogs.embrasureRequests[0].placement.offset, c.offset) << c.target;
        EXPECT_EQ(dialogs.embrasureRequests[0].kind, Embrasure::kDoor);
    }
    // Above the wall's height: nothing, not even the dialog.
    dialogs.embrasureRequests.clear();
    walls().copyEmbrasure(Point(0, first->getHeight() + 10.0, 2000.0), opening, first->getStartPoint(),
                          first->getEndPoint(), false);
    EXPECT_TRUE(dialogs.embrasureRequests.empty());
    EXPECT_EQ(first->getEmbrasureCount(), 1);
}

TEST_F(Openings, ACopyInThePlanGoesToTheWallUnderTheTargetAtTheSourceLevel)
{
    drawTwoWallsOnOneAxis();
    Embrasure* opening = openingIn(first, 1000.0, 500.0);
    // With the last argument true the target is a plan point and the wall's end points are not
    // needed. Plan x 8000 is z 8000 in the model, which is 8000 - 6500 = 1500 into the second
    // wall; the level of 500 is taken from the source.
    walls().copyEmbrasure(Point(8000.0, 20.0, 0.0), opening, Point(), Point(), true);
    ASSERT_EQ(second->getEmbrasureCount(), 1);
    EXPECT_NEAR(second->getEmbrasure(0)->getOffset(), 1500.0, 1e-6);
    EXPECT_NEAR(second->getEmbrasure(0)->getLevel(), 500.0, 1e-6);
}

TEST_F(Openings, EditingAppliesTheConfirmedValuesAsOneUndoStep)
{
    first = drawWall(Point(0, 0, 0), Point(0, 0, 6000));
    Embrasure* opening = openingIn(first, 1000.0);
    project().clearHistory();
    dialogs.onEmbrasure = [](View2D::EmbrasureDialogRequest& request) {
        request.placement.offset = 2000.0;
        request.kind = Embrasure::kEmptyOpening;
        request.contour = rectangle(800.0, 1000.0);
    };
    walls().editEmbrasure(opening);
    // Read through the pointer taken before the edit, so the command must change the opening in
    // place and not replace it.
    EXPECT_DOUBLE_EQ(opening->getOffset(), 2000.0);
    EXPECT_DOUBLE_EQ(opening->getWidth(), 800.0);
    EXPECT_EQ(opening->getKind(), Embrasure::kEmptyOpening);
    EXPECT_TRUE(project().canUndo());

    project().clearHistory();
    dialogs.embrasureAnswer = false;
    walls().editEmbrasure(opening);
    EXPECT_DOUBLE_EQ(opening->getOffset(), 2000.0);
    EXPECT_FALSE(project().canUndo());
}

TEST_F(Openings, CopiesAlongTheAxisLandInTheWallAtTheirNewPlace)
{
    first = drawWall(Point(0, 0, 0), Point(0, 0, 6000));
    {
        // Drawing would join touching walls on one line; a moved copy stays apart.
        logic_model::HouseUpdateGuard guard;
        Wall copy(*first);
        copy.setGuidePoints(Point(0, 0, 6000), Point(0, 0, 12000));
        house().addWallCopy(copy);
    }
    ASSERT_EQ(house().getWallsCount(), 2);
    // Both walls are fetched from the house after the copy was added, so the pointers are taken
    // from its present list.
    first = house().getWall(0);
    second = house().getWall(1);
    ASSERT_NEAR(second->getAxisOffset(), 6000.0, 1e-9);
    Embrasure* opening = openingIn(first, 1000.0);
    const Point a = first->getStartPoint();
    const Point b = second->getEndPoint();
    // The opening stands at 1000 on the axis and moves by 6000 to 7000, which is 7000 - 6000 =
    // 1000 into the second wall.
    walls().copyEmbrasuresAlongAxis(a, b, {opening}, 6000.0, 0.0);
    ASSERT_EQ(second->getEmbrasureCount(), 1);
    EXPECT_NEAR(second->getEmbrasure(0)->getOffset(), 1000.0, 1e-6);
    EXPECT_EQ(second->getEmbrasure(0)->getKind(), Embrasure::kDoor);

    // 1000 + 12000 = 13000 lies past the axis end at 12000, so no wall can take the copy and none
    // is added.
    walls().copyEmbrasuresAlongAxis(a, b, {opening}, 12000.0, 0.0);  // beyond the last wall
    walls().copyEmbrasuresAlongAxis(a, b, {opening}, 0.0, first->getHeight());  // above the wall
    EXPECT_EQ(first->getEmbrasureCount(), 1);
    EXPECT_EQ(second->getEmbrasureCount(), 1);
}

TEST_F(Openings, AnOutlineDrawnOverTheSecondWallIsMeasuredFromThatWallsStart)
{
    drawTwoWallsOnOneAxis();
    const std::vector<Point> outline = {Point(0, 0, 0), Point(0, 900, 0), Point(0, 900, 700), Point(0, 0, 700)};
    // The outline starts at zero and is placed by the last two arguments, the level and then the
    // position along the axis: 7000 - 6500 gives an offset of 500 in the second wall.
    walls().addEmbrasureOutline(first->getStartPoint(), second->getEndPoint(), outline, 400.0, 7000.0);
    EXPECT_EQ(first->getEmbrasureCount(), 0);
    ASSERT_EQ(second->getEmbrasureCount(), 1);
    const Embrasure& added = *second->getEmbrasure(0);
    EXPECT_NEAR(added.getOffset(), 500.0, 1e-6);
    EXPECT_NEAR(added.getLevel(), 400.0, 1e-6);
    EXPECT_EQ(added.getKind(), Embrasure::kEmptyOpening);
    EXPECT_DOUBLE_EQ(added.getWidth(), 700.0);
}

}  // namespace
}  // namespace mediator_test
