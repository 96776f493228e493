// Where the roofs cut the vertical plane of a wall axis, drawn first in the
// axis elevation.
#include <gtest/gtest.h>

#include <cmath>

#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/roof/roof.h"
#include "model/roof/tests/roof_fill_test_support.h"
#include "model/walls/house_axis.h"
#include "view2d/elements/roof/roof_on_axis_view.h"
#include "view2d/framework/view_kind.h"

namespace {

using math::geometry2D::Point;

class ElevationRoofCuts : public mediator_test::MediatorFixture {
protected:
    // A 6 x 6 m house cut by one axis across a gable roof whose ridge runs
    // along plan x at plan y 3000, 30 degrees each side.
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
        drawWall(mediator().toModelPoint(Point(3000, 0)), mediator().toModelPoint(Point(3000, 6000)));
        mediator().roof->addRoof("Крыша", 0.0);
        roof_fill_test::makeGable(*house().getRoof(0), 6000, 3000, 30, 3000);
    }
    model_editor::ViewList elevation()
    {
        model_editor::ViewList views;
        walls().makeWallElevationViews(house().getAxes().front(), views);
        return views;
    }
};

TEST_F(ElevationRoofCuts, AnUnraisedGableGivesTwoCutsMeetingAtTheRidgeBeforeTheWalls)
{
    ASSERT_EQ(house().getRoof(0)->getRafterProfileSize(), 0.0);
    const model_editor::ViewList views = elevation();
    std::vector<std::pair<Point, Point>> cuts;
    bool wallSeen = false;
    for (const auto& view : views) {
        if (const auto* cut = dynamic_cast<const View2D::RoofOnAxisView*>(view.get())) {
            EXPECT_FALSE(wallSeen) << "a roof cut after the walls";
            Point s, e;
            cut->getLine(s, e);
            cuts.emplace_back(s, e);
        } else if (view->getKind() == model_editor::kWallKind) {
            wallSeen = true;
        }
    }
    EXPECT_TRUE(wallSeen);
    ASSERT_EQ(cuts.size(), 2u);
    const double ridge = 3000 * std::tan(30 * math::pi / 180.0);
    int atRidge = 0;
    for (const auto& [s, e] : cuts) {
        for (const Point& p : {s, e})
            if (std::fabs(p.y - ridge) < 1e-3) {
                ++atRidge;
                EXPECT_NEAR(std::fabs(p.x), 3000.0, 1e-3);
            }
        EXPECT_NEAR(std::min(s.y, e.y), 0.0, 1e-3);
    }
    EXPECT_EQ(atRidge, 2);
}

// A porch roof further along the axis's line, past the end of its wall,
// stands on something else: the elevation draws only the house's roof.
TEST_F(ElevationRoofCuts, ARoofPastTheWallsEndOnTheAxisLineIsLeftOut)
{
    const std::size_t houseRoofCuts = [this] {
        std::size_t n = 0;
        for (const auto& view : elevation())
            n += dynamic_cast<const View2D::RoofOnAxisView*>(view.get()) ? 1 : 0;
        return n;
    }();
    ASSERT_EQ(houseRoofCuts, 2u);
    mediator().roof->addRoof("Навес", 0.0);
    using P3 = math::geometry3D::Point;
    house().getRoof(1)->setGeometry(
        {P3(2000, 7000, 500), P3(4000, 7000, 500), P3(4000, 8500, 0), P3(2000, 8500, 0)},
        {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 2), logic_model::RoofEdge(2, 3),
         logic_model::RoofEdge(3, 0)});
    ASSERT_GT(house().getRoof(1)->getSurfaceCount(), 0u);
    std::size_t cuts = 0;
    for (const auto& view : elevation())
        if (const auto* cut = dynamic_cast<const View2D::RoofOnAxisView*>(view.get())) {
            ++cuts;
            Point s, e;
            cut->getLine(s, e);
            EXPECT_LT(std::max(std::fabs(s.x), std::fabs(e.x)), 6500.0) << "a cut past the wall's end";
        }
    EXPECT_EQ(cuts, houseRoofCuts);
}

}  // namespace
