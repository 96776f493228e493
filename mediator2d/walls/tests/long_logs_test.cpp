// Division of logs longer than the maximum log length at notches, with the
// joints of a course kept off the joints of the course below.
#include <utility>
#include <vector>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project_params.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/notch_request.h"

namespace mediator_test {
namespace {

using logic_model::BeamsRow;
using logic_model::Wall;

class LongLogs : public MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
        ASSERT_EQ(logic_model::getProjectParams().basic.maxLogLength, 6000.0);
    }

    // A wall along the z axis with two courses, each one log over the length
    // with notches at the given places.
    Wall* wallWithNotches(double length, const std::vector<double>& notches,
                          int kind = logic_model::Dish::kLowerHalfBowl, double x = 0.0)
    {
        Wall* wall = drawWall(Point(x, 0, 0), Point(x, 0, length), 1);
        for (BeamsRow& row : wall->getRows()) {
            for (double at : notches) {
                logic_model::NotchRequest request;
                request.position = at;
                request.width = 100.0;
                request.depth = 40.0;
                request.kind = kind;
                row.addNotch(request);
            }
        }
        return wall;
    }

    void divide(const Wall& wall) { walls().divideLongBeams(wall.getStartPoint(), wall.getEndPoint()); }

    static std::vector<std::pair<double, double>> spans(const BeamsRow& row)
    {
        std::vector<std::pair<double, double>> out;
        for (const logic_model::Beam& log : row.getBeamsConst())
            out.emplace_back(log.getOrigin().z(), log.getOrigin().z() + log.getLength());
        return out;
    }
    using Spans = std::vector<std::pair<double, double>>;
};

TEST_F(LongLogs, ACourseIsCutAtTheLastNotchWithinTheMaximumAndTheNextOneOffTheJointBelow)
{
    Wall* wall = wallWithNotches(7500.0, {300.0, 3000.0, 5800.0, 7200.0});
    ASSERT_EQ(wall->getRow(0)->getBeam(0)->getDishCount(), 4u);
    divide(*wall);
    // 300 and 7200 lie within 500 of an end; 5800 is the last notch within 6000.
    EXPECT_EQ(spans(*wall->getRow(0)), (Spans{{0.0, 5800.0}, {5800.0, 7500.0}}));
    // 5800 is a joint below, and the 4500 rest after 3000 fits.
    EXPECT_EQ(spans(*wall->getRow(1)), (Spans{{0.0, 3000.0}, {3000.0, 7500.0}}));
}

TEST_F(LongLogs, LogsWithoutAUsableNotchOrNotLongerThanTheMaximumStayWhole)
{
    struct Case {
        double length;
        std::vector<double> notches;
        int kind;
    };
    const Case cases[] = {
        {9000.0, {200.0, 8900.0}, logic_model::Dish::kLowerHalfBowl},  // both within 500 of an end
        {6000.0, {3000.0}, logic_model::Dish::kLowerHalfBowl},         // exactly the maximum
        {7500.0, {3000.0}, logic_model::Dish::kSlabSeat},              // no joint at a slab seat
    };
    for (const Case& c : cases) {
        house().removeAllWalls();
        Wall* wall = wallWithNotches(c.length, c.notches, c.kind);
        divide(*wall);
        for (const BeamsRow& row : wall->getRows())
            EXPECT_EQ(spans(row), (Spans{{0.0, c.length}})) << c.length;
    }
}

TEST_F(LongLogs, TheCommandIsOneUndoStepEvenWhenItCutsNothing)
{
    Wall* wall = wallWithNotches(5000.0, {2500.0});
    project().clearHistory();
    divide(*wall);
    EXPECT_TRUE(project().canUndo());

    wall = wallWithNotches(7500.0, {300.0, 3000.0, 5800.0, 7200.0}, logic_model::Dish::kLowerHalfBowl, 4000.0);
    project().clearHistory();
    divide(*wall);
    ASSERT_EQ(wall->getRow(1)->getBeamCount(), 2u);
    project().undo();
    EXPECT_FALSE(project().canUndo());
    for (Wall* w : house().getWalls())
        for (const BeamsRow& row : w->getRows())
            EXPECT_EQ(row.getBeamCount(), 1u);
}

}  // namespace
}  // namespace mediator_test
