// Cutting the logs of the walls on an axis along a drawn outline or along the
// contours of openings, then splitting the walls that fell apart.
#include <boost/make_shared.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "view2d/elements/composite_wall_view.h"

namespace mediator_test {
namespace {

using logic_model::Wall;

class OutlineCuts : public MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
        editorKind.kind = logic_model::WallEditor;
    }

    // The wall editor shows these walls.
    void show(std::initializer_list<Wall*> shown)
    {
        auto& views = editors.editorViews[{1, model_editor::kWallKind}];
        views.clear();
        for (Wall* wall : shown)
            views.push_back(boost::make_shared<View2D::CompositeWallView>(wall));
    }

    // A rectangle outline width x height, from its own bottom-left corner.
    static std::vector<Point> box(double width, double height)
    {
        return {Point(0, 0, 0), Point(0, height, 0), Point(0, height, width), Point(0, 0, width)};
    }

    static std::size_t logCount(const Wall& wall)
    {
        std::size_t n = 0;
        for (const logic_model::BeamsRow& row : wall.getRows())
            n += row.getBeamCount();
        return n;
    }
};

TEST_F(OutlineCuts, AFullHeightCutInTheMiddleOfAWallLeavesTwoWalls)
{
    Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 4);
    show({wall});
    project().clearHistory();
    // 300 wide, from below the wall's bottom to above its top.
    walls().cutBeamsByPolyline(wall->getStartPoint(), wall->getEndPoint(), {}, box(300.0, 5000.0),
                               Point(0, -100.0, 2850.0), false);
    ASSERT_EQ(house().getWallsCount(), 2);
    EXPECT_NEAR(house().getWall(0)->getLength(), 2850.0, 1e-6);
    EXPECT_NEAR(house().getWall(1)->getLength(), 2850.0, 1e-6);
    EXPECT_NEAR(house().getWall(1)->getAxisOffset(), 3150.0, 1e-6);
    EXPECT_EQ(editors.count("refresh"), 0);  // the cut re-fits the axis itself

    project().undo();
    EXPECT_EQ(house().getWallsCount(), 1);
    EXPECT_FALSE(project().canUndo());
}

TEST_F(OutlineCuts, AnOutlineCutsEveryWallItReachesEachInItsOwnFrame)
{
    Wall* first = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 4);
    {
        logic_model::HouseUpdateGuard guard;
        Wall copy(*first);
        copy.setGuidePoints(Point(0, 0, 6000), Point(0, 0, 12000));
        house().addWallCopy(copy);
    }
    first = house().getWall(0);
    Wall* second = house().getWall(1);
    const std::size_t logsBefore = logCount(*second);
    // From exactly the first wall's end, 1000 into the second wall, up to course 2.
    walls().cutBeamsByPolyline(first->getStartPoint(), second->getEndPoint(), {}, box(1000.0, 400.0),
                               Point(0, 0, 6000.0), false);
    EXPECT_EQ(logCount(*first), 5u);
    EXPECT_GT(logCount(*second), 0u);
    EXPECT_LT(logCount(*second), logsBefore + 1);
    // The cut courses of the second wall now start 1000 from its old start.
    const logic_model::BeamsRow& bottom = *second->getRow(0);
    ASSERT_EQ(bottom.getBeamCount(), 1u);
    EXPECT_NEAR(second->getAxisOffset() + bottom.getBeam(0)->getOrigin().z(), 7000.0, 1e-6);
}

TEST_F(OutlineCuts, AnOutlineOverThreeWallsCutsEachInItsOwnFrameFromBelowTheirBottom)
{
    Wall* first = drawWall(Point(0, 0, 0), Point(0, 0, 4000), 4);
    ASSERT_EQ(first->getWallType(), Wall::kAllFull);
    {
        logic_model::HouseUpdateGuard guard;
        for (double start : {4000.0, 8000.0}) {
            Wall copy(*house().getWall(0));
            copy.setGuidePoints(Point(0, 0, start), Point(0, 0, start + 4000.0));
            house().addWallCopy(copy);
        }
    }
    ASSERT_EQ(house().getWallsCount(), 3);
    // 9000 long from 1500 along the axis; from 100 below the walls' bottom up
    // to the top of their bottom course (170 high).
    walls().cutBeamsByPolyline(Point(0, 0, 0), Point(0, 0, 12000), {}, box(9000.0, 270.0), Point(0, -100.0, 1500.0),
                               false);
    using Spans = std::vector<std::pair<double, double>>;
    auto bottomSpans = [](const Wall& wall) {
        Spans out;
        for (const logic_model::Beam& log : wall.getRow(0)->getBeamsConst())
            out.emplace_back(log.getOrigin().z(), log.getOrigin().z() + log.getLength());
        return out;
    };
    EXPECT_EQ(bottomSpans(*house().getWall(0)), (Spans{{0.0, 1500.0}}));
    EXPECT_EQ(bottomSpans(*house().getWall(1)), Spans{});
    EXPECT_EQ(bottomSpans(*house().getWall(2)), (Spans{{2500.0, 4000.0}}));
    for (const Wall* wall : house().getWalls())
        EXPECT_EQ(wall->getRow(1)->getBeamCount(), 1u);
}

TEST_F(OutlineCuts, AnOutlineBesideEveryWallCutsNothing)
{
    Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 4);
    walls().cutBeamsByPolyline(wall->getStartPoint(), wall->getEndPoint(), {}, box(300.0, 5000.0),
                               Point(0, 0, 6100.0), false);
    ASSERT_EQ(house().getWallsCount(), 1);
    EXPECT_EQ(logCount(*house().getWall(0)), 5u);
}

TEST_F(OutlineCuts, CuttingByAnOpeningsContourCutsItsCoursesAndRefitsTheAxis)
{
    Wall* wall = drawWall(Point(0, 0, 0), Point(0, 0, 6000), 9);
    logic_model::EmbrasureContour contour;
    contour.setPoints(box(1000.0, 700.0));
    logic_model::EmbrasurePlacement placement;
    placement.offset = 2000.0;
    placement.level = 500.0;
    ASSERT_TRUE(wall->addEmbrasure(placement, contour, logic_model::Embrasure::kWindow));
    logic_model::Embrasure* opening = &wall->getEmbrasures().back();
    show({wall});
    const std::size_t logsBefore = logCount(*wall);
    project().clearHistory();

    walls().cutByOpenings({}, logic_model::OpeningCutParams(), wall->getStartPoint(), wall->getEndPoint());
    EXPECT_FALSE(project().canUndo());

    walls().cutByOpenings({opening}, logic_model::OpeningCutParams(), wall->getStartPoint(), wall->getEndPoint());
    EXPECT_GT(logCount(*house().getWall(0)), logsBefore);
    EXPECT_EQ(house().getWallsCount(), 1);  // the courses above and below still hold the wall together
    EXPECT_EQ(editors.count("refresh"), 1);
    EXPECT_TRUE(project().canUndo());
}

}  // namespace
}  // namespace mediator_test
