#include "mediator2d/tests/mediator_test_support.h"

#include <algorithm>
#include <cmath>

#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/house_axis.h"
#include "view2d/elements/child_embrasure_front_view.h"
#include "view2d/elements/wall_view.h"

#include <boost/make_shared.hpp>

namespace mediator_test {
namespace {

using Plan = math::geometry2D::Point;
using WallsEditing = MediatorFixture;

// The plan points of a wall's two ends, in either order.
bool wallJoins(const logic_model::Wall& wall, const Plan& a, const Plan& b)
{
    // Both orders are accepted because the tests care about where a wall lies and not about which
    // end is its start.
    const Plan s = View2D::Logic2DMediatorImpl::toPlanPoint(wall.getStartPoint());
    const Plan e = View2D::Logic2DMediatorImpl::toPlanPoint(wall.getEndPoint());
    const auto same = [](const Plan& p, const Plan& q) { return std::hypot(p.x - q.x, p.y - q.y) < 1e-6; };
    return (same(s, a) && same(e, b)) || (same(s, b) && same(e, a));
}

TEST_F(WallsEditing, ALineMustBeLongerThan100ToMakeAWall)
{
    addWallProfile();
    const struct {
        double length;
        int walls;
    } cases[] = {{100.0, 0}, {99.0, 0}, {100.001, 1}};
    // Each case starts from a new project, so neither walls nor undo steps carry over, and the
    // profile has to be added again. Exactly 100 is still too short; 100.001 is enough. A refused
    // line must leave no undo step either.
    for (const auto& c : cases) {
        project().newProject();
        addWallProfile();
        walls().addWallLine(Plan(0, 0), Plan(c.length, 0), 0, 4);
        EXPECT_EQ(house().getWallsCount(), c.walls) << c.length;
        EXPECT_EQ(mediator().canUndo(), c.walls > 0) << c.length;
    }
}

TEST_F(WallsEditing, ARectangleTooNarrowOnEitherSideAddsNothing)
{
    addWallProfile();
    // The fields are the x range, the y range and then the courses. The first rectangle is exactly
    // 100 deep, the second exactly 100 wide, and the third has its x range reversed, which counts
    // as a width of -5000 and is not turned round.
    walls().addWallRect(View2D::WallRect{0, 5000, 0, 100, 0, 4});
    walls().addWallRect(View2D::WallRect{0, 100, 0, 3000, 0, 4});
    walls().addWallRect(View2D::WallRect{5000, 0, 0, 3000, 0, 4});
    EXPECT_EQ(house().getWallsCount(), 0);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(WallsEditing, ARectangleAddsFourWallsInOrderAsOneUndoStep)
{
    addWallProfile();
    walls().addWallRect(View2D::WallRect{1000, 6000, 2000, 5000, 0, 4});

    ASSERT_EQ(house().getWallsCount(), 4);
    // The sides follow one another round the rectangle: x = 1000, y = 2000, x = 6000, y = 5000.
    // The index of each wall is part of what is checked, its direction is not.
    EXPECT_TRUE(wallJoins(*house().getWall(0), Plan(1000, 5000), Plan(1000, 2000)));
    EXPECT_TRUE(wallJoins(*house().getWall(1), Plan(1000, 2000), Plan(6000, 2000)));
    EXPECT_TRUE(wallJoins(*house().getWall(2), Plan(6000, 2000), Plan(6000, 5000)));
    EXPECT_TRUE(wallJoins(*house().getWall(3), Plan(6000, 5000), Plan(1000, 5000)));

    // One undo has to take back all four walls and leave the history empty.
    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 0);
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(WallsEditing, WithoutAWallProfileADrawingOpensTheLibraryAndGoesOnWithTheProfileAdded)
{
    walls().addWallLine(Plan(0, 0), Plan(6000, 0), 0, 4);
    walls().addWallRect(View2D::WallRect{0, 5000, 0, 3000, 0, 4});
    walls().addWallPolyline({Plan(0, 0), Plan(3000, 0), Plan(3000, 3000)}, 0, 4);

    // Each of the three commands asked for the library once. The dialog added nothing, so no wall
    // was made and no undo step was left.
    EXPECT_EQ(dialogs.profileLibraryKinds, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(house().getWallsCount(), 0);
    EXPECT_FALSE(mediator().canUndo());

    // The user adds a profile in the library: the drawing that asked for it
    // makes its wall, and the next one asks no more.
    dialogs.onProfileLibrary = [this](int) { addWallProfile(); };
    walls().addWallLine(Plan(0, 0), Plan(6000, 0), 0, 4);
    EXPECT_EQ(house().getWallsCount(), 1);
    walls().addWallLine(Plan(0, 3000), Plan(6000, 3000), 0, 4);
    EXPECT_EQ(house().getWallsCount(), 2);
    EXPECT_EQ(dialogs.profileLibraryKinds, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(WallsEditing, ABrokenLineMakesOneWallPerLongEnoughPiece)
{
    addWallProfile();
    // One point gives no piece at all, and a single piece 50 long is too short, so neither call
    // may leave an undo step.
    walls().addWallPolyline({Plan(0, 0)}, 0, 4);
    walls().addWallPolyline({Plan(0, 0), Plan(50, 0)}, 0, 4);
    EXPECT_FALSE(mediator().canUndo());

    // The pieces are 4000, 50 and 2950 long. The middle one is dropped without stopping the rest,
    // and the two walls made form a single undo step.
    walls().addWallPolyline({Plan(0, 0), Plan(4000, 0), Plan(4000, 50), Plan(4000, 3000)}, 0, 4);
    EXPECT_EQ(house().getWallsCount(), 2);
    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 0);
}

TEST_F(WallsEditing, FindAxisAnswersTheAxisHoldingAWallsSegment)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000));
    // The wall's own end points are passed, so the segment is the one the axis was made for. The
    // second query runs at a slant where no wall was drawn, and the answer is null instead of a
    // nearest axis.
    const logic_model::HouseAxis* axis = walls().findAxis(wall->getStartPoint(), wall->getEndPoint());
    ASSERT_NE(axis, nullptr);
    EXPECT_TRUE(axis->holdsWall(wall));
    EXPECT_EQ(walls().findAxis(Point(500, 0, 0), Point(900, 0, 4000)), nullptr);
}

TEST_F(WallsEditing, ShorteningAtTheStartLeavesAWallOfPositiveLengthOnly)
{
    // At the start a positive value shortens: the start moves towards the end. Taking 3000 or 3500
    // from 3000 would leave nothing, so the wall stays as it was; 2999 leaves 1, which shows that
    // the limit of 100 for drawing does not apply here; -500 lengthens to 3500.
    const struct {
        double by;
        double length;
    } cases[] = {{3000.0, 3000.0}, {3500.0, 3000.0}, {2999.0, 1.0}, {-500.0, 3500.0}};
    for (const auto& c : cases) {
        project().newProject();
        addWallProfile();
        logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 3000), 4);
        // Copied by value before the change, so it can be compared with the end afterwards.
        const Point end = wall->getEndPoint();
        walls().changeWallLengthAtStart({wall}, c.by);
        ASSERT_EQ(house().getWallsCount(), 1) << c.by;
        EXPECT_NEAR(house().getWall(0)->getLength(), c.length, 1e-6) << c.by;
        EXPECT_EQ(house().getWall(0)->getEndPoint(), end) << c.by;
    }
}

TEST_F(WallsEditing, LengtheningAtTheEndMovesOnlyTheEnd)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 3000), 4);
    const Point start = wall->getStartPoint();
    // At the end a positive value lengthens, the opposite of the start. 3000 + 400 gives 3400.
    walls().changeWallLengthAtEnd({wall}, 400.0);
    EXPECT_NEAR(wall->getLength(), 3400.0, 1e-6);
    EXPECT_EQ(wall->getStartPoint(), start);
    // This would bring the length to 0 and is refused. The undo that follows returns straight to
    // 3000, so the refused call left no step of its own.
    walls().changeWallLengthAtEnd({wall}, -3400.0);
    EXPECT_NEAR(wall->getLength(), 3400.0, 1e-6);
    mediator().undo();
    EXPECT_NEAR(house().getWall(0)->getLength(), 3000.0, 1e-6);
}

// Two walls on one line with a gap of 500 between them, for checking when lengthening one makes
// them a single wall.
class WallsJoining : public MediatorFixture {
protected:
    // Wall A 0..3000 and wall B 3500..6500 on one axis; B has an opening.
    void drawPair(bool sameProfile)
    {
        // ASSERT macros need a function returning void, so the two walls are handed over through
        // the members a and b.
        logic_model::Profile* first = addWallProfile();
        drawWall(Point(0, 0, 0), Point(0, 0, 3000), 4);
        if (!sameProfile) {
            logic_model::Profile squared;
            squared.setSection(logic_model::BeamProfile(200, 200, 200, 0.0, "bar", "Б"));
            house().getProfileLibrary()->addProfile(squared);
            // Index 1 is the profile just added. It must be active before the second wall is
            // drawn, because the first wall is to keep the earlier profile.
            house().getProfileLibrary()->setActiveProfile(1, logic_model::Profile::kWalls);
        }
        (void)first;
        drawWall(Point(0, 0, 3500), Point(0, 0, 6500), 4);
        ASSERT_EQ(house().getWallsCount(), 2);
        a = house().getWall(0);
        b = house().getWall(1);
        logic_model::EmbrasurePlacement placement;
        // Offsets count from the start of the wall that holds the opening, so this one stands 3500
        // + 1000 = 4500 along the axis.
        placement.offset = 1000.0;
        placement.level = 0.0;
        logic_model::EmbrasureContour contour;
        contour.setPoints({Point(0, 0, 0), Point(0, 300, 0), Point(0, 300, 800), Point(0, 0, 800)});
        ASSERT_TRUE(b->addEmbrasure(placement, contour, logic_model::Embrasure::kWindow));
        // With the drawing steps gone, one undo after a join leads back to this pair.
        mediator().clearHistory();
    }

    logic_model::Wall* a = nullptr;
    logic_model::Wall* b = nullptr;
};

TEST_F(WallsJoining, LengtheningAOverBWithTheSameProfileLeavesACarryingBsLogsAndOpenings)
{
    drawPair(true);
    // The first wall now reaches 3700, which is 200 past the start of the second at 3500. The
    // result has to span 0 to 6500, not the sum of both lengths.
    walls().changeWallLengthAtEnd({a}, 700.0);

    ASSERT_EQ(house().getWallsCount(), 1);
    logic_model::Wall* joined = house().getWall(0);
    EXPECT_NEAR(joined->getLength(), 6500.0, 1e-6);
    // Every course must end up with one log over the full length. Two logs meeting or overlapping
    // at the old joint would fail here.
    for (const logic_model::BeamsRow& course : joined->getRows()) {
        ASSERT_EQ(course.getBeamsConst().size(), 1u);
        EXPECT_NEAR(course.getBeamsConst().front().getOrigin().z(), 0.0, 1e-6);
        EXPECT_NEAR(course.getBeamsConst().front().getLength(), 6500.0, 1e-6);
    }
    ASSERT_EQ(joined->getEmbrasureCount(), 1);
    // The opening keeps its place on the axis, so its offset is recounted from the joined wall's
    // start: 1000 becomes 3500 + 1000 = 4500.
    EXPECT_NEAR(joined->getEmbrasure(0)->getOffset(), 4500.0, 1e-6);
    EXPECT_GE(editors.count("update"), 1);

    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 2);
}

TEST_F(WallsJoining, WallsOfDifferentProfilesStaySeparate)
{
    drawPair(false);
    // The same 700 makes the walls overlap as before, but with different profiles both must
    // remain.
    walls().changeWallLengthAtEnd({a}, 700.0);
    EXPECT_EQ(house().getWallsCount(), 2);
}

TEST_F(WallsJoining, TouchingWallsJoinWithoutOverlap)
{
    drawPair(true);
    // 3000 + 500 meets the second wall's start exactly, and meeting is enough. The length and the
    // opening's offset come out as with an overlap.
    walls().changeWallLengthAtEnd({a}, 500.0);
    ASSERT_EQ(house().getWallsCount(), 1);
    EXPECT_NEAR(house().getWall(0)->getLength(), 6500.0, 1e-6);
    ASSERT_EQ(house().getWall(0)->getEmbrasureCount(), 1);
    EXPECT_NEAR(house().getWall(0)->getEmbrasure(0)->getOffset(), 4500.0, 1e-6);
}

TEST_F(WallsJoining, BothWallsListedDoNotBreakTheJoin)
{
    drawPair(true);
    // A join takes one of the listed walls out of the house while the list still names it, and the
    // first wall is listed twice. Only the number of walls is checked, not the final length.
    walls().changeWallLengthAtEnd({a, b, a}, 700.0);
    EXPECT_EQ(house().getWallsCount(), 1);
}

TEST_F(WallsJoining, InTheWallEditorAJoinRefitsRedrawsAndUpdatesIt)
{
    drawPair(true);
    editorKind.kind = logic_model::WallEditor;
    // Drawing the pair may already have noted calls, so the list is emptied before the exact
    // sequence is compared.
    editors.calls.clear();
    // The gap from 3000 to 3500 is still open, so nothing is joined and the answer is false. In
    // the wall editor the three calls are expected all the same, in this order.
    EXPECT_FALSE(walls().joinAxisNeighbours(a));
    EXPECT_EQ(editors.calls, (std::vector<std::string>{"refresh", "render", "update"}));

    editorKind.kind = logic_model::PlanEditor;
    editors.calls.clear();
    // In the plan editor the walls do join, and a single update is all that is expected.
    walls().changeWallLengthAtEnd({a}, 700.0);
    EXPECT_EQ(house().getWallsCount(), 1);
    EXPECT_EQ(editors.calls, std::vector<std::string>{"update"});
}

TEST_F(WallsEditing, InvertingHalfCoursesTogglesTheWallTypeAtOneEnd)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 4);
    // The type is read instead of assumed, so the check holds whatever type a newly drawn wall
    // has: one inversion changes it and a second restores it.
    const int before = wall->getWallType();
    walls().invertLowerHalfLog(wall);
    EXPECT_NE(wall->getWallType(), before);
    walls().invertLowerHalfLog(wall);
    EXPECT_EQ(wall->getWallType(), before);

    // Each end is switched without touching the other. Adding the lower half to a top half gives
    // both, and then taking the upper one away leaves only the bottom half.
    wall->setWallType(logic_model::Wall::kTopHalf);
    walls().invertLowerHalfLog(wall);
    EXPECT_EQ(wall->getWallType(), logic_model::Wall::kBothHalves);
    walls().invertUpperHalfLog(wall);
    EXPECT_EQ(wall->getWallType(), logic_model::Wall::kBottomHalf);
}

TEST_F(WallsEditing, MovingAnOpeningShiftsItAlongTheWall)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 9);
    logic_model::EmbrasurePlacement placement;
    placement.offset = 1000.0;
    logic_model::EmbrasureContour contour;
    contour.setPoints({Point(0, 0, 0), Point(0, 500, 0), Point(0, 500, 800), Point(0, 0, 800)});
    ASSERT_TRUE(wall->addEmbrasure(placement, contour, 0));
    mediator().clearHistory();

    // The wall runs along plan x, so the whole 250 goes into the offset: 1000 becomes 1250. The
    // placement afterwards is a length and not a count of courses.
    walls().moveEmbrasures({wall->getEmbrasure(0)}, math::geometry2D::Vector(250, 0));
    EXPECT_NEAR(wall->getEmbrasure(0)->getOffset(), 1250.0, 1e-6);
    EXPECT_FALSE(wall->getEmbrasure(0)->getPlacement().inCourses);
    EXPECT_TRUE(mediator().canUndo());

    // The same opening is listed twice and must be deleted only once.
    walls().deleteEmbrasures({wall->getEmbrasure(0), wall->getEmbrasure(0)});
    EXPECT_EQ(wall->getEmbrasureCount(), 0);
}

TEST_F(WallsEditing, MovingCopyingTurningAndDeletingWalls)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 4);
    // The vector is in plan coordinates: the ends (0, 0) and (6000, 0) become (100, 200) and
    // (6100, 200).
    walls().moveWalls({wall}, math::geometry2D::Vector(100, 200));
    EXPECT_TRUE(wallJoins(*house().getWall(0), Plan(100, 200), Plan(6100, 200)));

    walls().copyWalls({house().getWall(0)}, math::geometry2D::Vector(0, 3000));
    ASSERT_EQ(house().getWallsCount(), 2);
    EXPECT_TRUE(wallJoins(*house().getWall(1), Plan(100, 3200), Plan(6100, 3200)));

    // The copy is turned about one of its own ends. It ran along plan x, which is the model's z,
    // so after 90 degrees both ends share one z. The sense of rotation is not checked.
    walls().rotateWalls({house().getWall(1)}, Plan(100, 3200), 90.0);
    const logic_model::Wall& turned = *house().getWall(1);
    EXPECT_NEAR(turned.getLength(), 6000.0, 1e-6);
    EXPECT_NEAR(std::fabs(turned.getStartPoint().z() - turned.getEndPoint().z()), 0.0, 1e-6);

    // A wall listed twice counts once, so the copy must survive.
    walls().deleteWalls({house().getWall(0), house().getWall(0)});
    EXPECT_EQ(house().getWallsCount(), 1);
    // Deleting nothing must leave no undo step. If it did, the undo below would take back that
    // step and the count would stay at 1.
    walls().deleteWalls({});
    mediator().undo();
    EXPECT_EQ(house().getWallsCount(), 2);
}

TEST_F(WallsEditing, TurningDoorsTurnsTheOpeningsOfTheOpeningViewsOnly)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 9);
    logic_model::EmbrasureContour contour;
    contour.setPoints({Point(0, 0, 0), Point(0, 500, 0), Point(0, 500, 800), Point(0, 0, 800)});
    logic_model::EmbrasurePlacement placement;
    placement.offset = 500.0;
    ASSERT_TRUE(wall->addEmbrasure(placement, contour, logic_model::Embrasure::kDoor));
    placement.offset = 3000.0;
    ASSERT_TRUE(wall->addEmbrasure(placement, contour, logic_model::Embrasure::kWindow));
    logic_model::Embrasure* door = wall->getEmbrasure(0);
    logic_model::Embrasure* window = wall->getEmbrasure(1);
    mediator().clearHistory();

    // A wall view stands between the two opening views, so the command has to pass over it and
    // still reach the one behind.
    model_editor::ViewList views{boost::make_shared<View2D::ChildEmbrasureFrontView>(door, wall),
                                 boost::make_shared<View2D::WallView>(wall, 0, 9),
                                 boost::make_shared<View2D::ChildEmbrasureFrontView>(window, wall)};
    walls().turnDoors(views);
    EXPECT_EQ(door->getOrientation(), 2);
    EXPECT_EQ(window->getOrientation(), 1);
    EXPECT_TRUE(mediator().canUndo());

    mediator().clearHistory();
    // With no opening view in the list nothing changes, and so no undo step may appear.
    walls().turnDoors({boost::make_shared<View2D::WallView>(wall, 0, 9)});
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(WallsEditing, TheSelectedWallsTakeTheActiveWallProfile)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 4);
    logic_model::Profile squared;
    squared.setSection(logic_model::BeamProfile(200, 200, 200, 0.0, "bar", "Б"));
    // Added and made active only after the wall was drawn, so the wall still has the earlier
    // profile when the command runs.
    house().getProfileLibrary()->addProfile(squared);
    house().getProfileLibrary()->setActiveProfile(1, logic_model::Profile::kWalls);
    mediator().clearHistory();

    // Nothing is selected yet, so the command has nothing to change and leaves no undo step.
    walls().applyActiveWallProfile();
    EXPECT_FALSE(mediator().canUndo());

    editors.selected[model_editor::kWallKind] = {boost::make_shared<View2D::WallView>(wall, 0, 4)};
    walls().applyActiveWallProfile();
    EXPECT_EQ(wall->getLinkedProfile(), house().getProfileLibrary()->getProfile(1));
    EXPECT_NEAR(wall->getSection().getWidth(), 200.0, 1e-9);
    EXPECT_TRUE(mediator().canUndo());
}

}  // namespace
}  // namespace mediator_test
