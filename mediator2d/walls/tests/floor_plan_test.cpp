/*
 * Checks what makeFloorViews puts into the plan for a range of courses. The foundation comes first
 * and disabled, and only in the range that starts at course 0, while stairs appear where their
 * height range meets the courses asked for. The tests fill the house directly or through the
 * basement mediator, then inspect the type, order and enabled state of the views appended to a
 * list.
 */
#include <typeinfo>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/stairs.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/foundation/basement_view.h"
#include "view2d/elements/stairs/stairs_plan_view.h"

namespace {

using math::geometry2D::Point;

class FloorPlanTest : public mediator_test::MediatorFixture {
protected:
    size_t stairsViews(int first, int last)
    {
        model_editor::ViewList views;
        walls().makeFloorViews(first, last, views);
        size_t n = 0;
        for (const auto& v : views)
            n += dynamic_cast<View2D::StairsPlanView*>(v.get()) ? 1 : 0;
        return n;
    }
    void addStairs(int level, int height)
    {
        logic_model::Stairs stairs;
        stairs.height = height;
        // The level is the stairs' lower end, so they reach from level to level + height.
        stairs.setPosition(Point(0, 0), level);
        logic_model::HouseUpdateGuard bracket;
        house().addStairs(stairs);
    }
};

TEST_F(FloorPlanTest, TheFirstCoursesStartWithTheGreyFoundationWithoutSillBeams)
{
    mediator().basement->addBandRect({0, 6000, 0, 9000});
    {
        // The beam is there to be left out: four bands and the basement make exactly five views.
        logic_model::HouseUpdateGuard bracket;
        house().addSubstrateBeam(mediator().toModelPoint(Point(0, 0)), mediator().toModelPoint(Point(0, 3000)),
                                 logic_model::BeamProfile());
    }
    model_editor::ViewList views;
    walls().makeFloorViews(0, 0, views);
    ASSERT_GE(views.size(), 5u);
    auto it = views.begin();
    for (int i = 0; i < 4; ++i, ++it) {
        EXPECT_EQ(typeid(**it), typeid(View2D::BandView));
        EXPECT_FALSE((*it)->isEnabled());
    }
    EXPECT_EQ(typeid(**it), typeid(View2D::BasementView));
    EXPECT_FALSE((*it)->isEnabled());
    EXPECT_EQ(views.size(), 5u);

    views.clear();
    walls().makeFloorViews(3, 5, views);
    EXPECT_TRUE(views.empty());

    // The caller's own views stay as they were.
    views.push_back(boost::make_shared<View2D::BasementView>(&house().getBasement()));
    // The list already holds an enabled basement view. New views are appended behind it, and only
    // those may be disabled.
    walls().makeFloorViews(0, 0, views);
    EXPECT_TRUE(views.front()->isEnabled());
}

TEST_F(FloorPlanTest, StairsShowWhereTheirHeightMeetsTheCourses)
{
    // No wall profile: courses are 170 high.
    addStairs(0, 2500);
    // Courses 3 to 5 lie at about 510 to 1020, inside the stairs' 0 to 2500. Course 20 starts at
    // 3400, above their top.
    EXPECT_EQ(stairsViews(3, 5), 1u);
    EXPECT_EQ(stairsViews(20, 22), 0u);
    project().newProject();
    addStairs(-3000, 2500);
    // These stairs reach from -3000 to -500, wholly below the walls. They are shown with course 0
    // and no longer with course 1.
    EXPECT_EQ(stairsViews(0, 0), 1u);
    EXPECT_EQ(stairsViews(1, 1), 0u);
}

}  // namespace
