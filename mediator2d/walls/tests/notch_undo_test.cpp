// The wall editor's notch tool after an undo: the restored logs must still
// carry their notch cuts, or the tool finds nothing to cut at.
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"

#include "model/walls/beam.h"
#include "model/walls/beams_row.h"

namespace mediator_test {
namespace {

using NotchUndo = MediatorFixture;

TEST_F(NotchUndo, TheNotchToolCutsAgainAfterItsCutIsUndone)
{
    addWallProfile();
    drawWall(Point(0, 0, 0), Point(0, 0, 6000), 5);
    drawWall(Point(0, 0, 3000), Point(4000, 0, 3000), 5);
    mediator().plan->recomputeDishes();
    mediator().clearHistory();
    logic_model::Wall* through = house().getWall(0);
    ASSERT_DOUBLE_EQ(through->getLength(), 6000.0);
    const Point a = through->getStartPoint();
    const Point b = through->getEndPoint();
    const logic_model::BeamsRow& course = *through->getRow(2);
    ASSERT_EQ(course.getBeamCount(), 1u);
    ASSERT_GT(course.getBeamsConst().front().getDishCount(), 0u);
    const Point atTheJoint(0, course.getOrigin().y() + course.getHeight() / 2, 3000);

    walls().cutAtNotch(a, b, atTheJoint);
    EXPECT_EQ(house().getWall(0)->getRow(2)->getBeamCount(), 2u);
    mediator().undo();
    ASSERT_EQ(house().getWall(0)->getRow(2)->getBeamCount(), 1u);
    EXPECT_GT(house().getWall(0)->getRow(2)->getBeamsConst().front().getDishCount(), 0u);
    walls().cutAtNotch(a, b, atTheJoint);
    EXPECT_EQ(house().getWall(0)->getRow(2)->getBeamCount(), 2u);
}

}  // namespace
}  // namespace mediator_test
