// Openings in plan (gap, pane, door leaf and swing) and in elevation.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "model/walls/embrasure.h"
#include "view2d/elements/child_embrasure_front_view.h"
#include "view2d/elements/child_embrasure_up_view.h"
#include "view2d/elements/composite_wall_view.h"
#include "view2d/elements/tests/element_test_support.h"

namespace {

using namespace element_test;
using namespace View2D;
using logic_model::Embrasure;

class OpeningViews : public WallFixture {
protected:
    void SetUp() override
    {
        makeSquared(bar, 200, 170);
        wall = makeWallOn(bar, 0, 12, 6000);
    }
    // Uses EXPECT_TRUE because ASSERT_TRUE returns without a value and does not compile in a
    // function that returns one. The result refers to the wall's own opening, so changes made
    // through it reach the model the views read.
    Embrasure& addOpening(int kind, double offset = 1000, double width = 900, double level = 170)
    {
        EXPECT_TRUE(wall->addEmbrasure(logic_model::EmbrasurePlacement{offset, level, false},
                                       rectangle(width, 1190), kind));
        return wall->getEmbrasures().back();
    }

    // Declared before the wall, so it is destroyed after the wall that was built on it.
    logic_model::Profile bar;
    std::unique_ptr<logic_model::Wall> wall;
};

// Orientations 0 and 1 hinge at the opening's start, x 1000, and 2 and 3 at its end, 1000 + 900 =
// 1900. Even ones swing out from the face at y 200, odd ones from the face at y 0. The leaf is as
// long as the opening is wide, so it ends at 200 + 900 = 1100 or at -900. The sector runs
// counter-clockwise, which is why the leaf lies at its end for 0 and 3 but at its start for 1 and
// 2.
TEST_F(OpeningViews, DoorHingeAndLeafFollowTheOrientation)
{
    Embrasure& door = addOpening(Embrasure::kDoor);
    struct Case {
        int orientation;
        Point hinge, leafEnd, sectorStart, sectorEnd;
    } cases[] = {
        {0, Point(1000, 200), Point(1000, 1100), Point(1900, 200), Point(1000, 1100)},
        {1, Point(1000, 0), Point(1000, -900), Point(1000, -900), Point(1900, 0)},
        {2, Point(1900, 200), Point(1900, 1100), Point(1900, 1100), Point(1000, 200)},
        {3, Point(1900, 0), Point(1900, -900), Point(1000, 0), Point(1900, -900)},
    };
    for (const Case& c : cases) {
        door.setOrientation(c.orientation);
        ChildEmbrasureUpView view(&door, wall.get());
        PrimitiveList list;
        view.getPrimitives(list);
        const auto arcs = ofType<Arc2D>(list, kArc2D);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_TRUE(arcs[0]->isSector());
        expectPoint(arcs[0]->getCenter(), c.hinge.x, c.hinge.y, 1e-3);
        expectPoint(arcs[0]->getPoints().front(), c.sectorStart.x, c.sectorStart.y, 1e-3);
        expectPoint(arcs[0]->getPoints().back(), c.sectorEnd.x, c.sectorEnd.y, 1e-3);
        const auto lines = ofType<Line2D>(list, kLine2D);
        ASSERT_EQ(lines.size(), 2u);  // the axis, then the leaf
        expectPoint(lines[1]->getStart(), c.hinge.x, c.hinge.y);
        expectPoint(lines[1]->getEnd(), c.leafEnd.x, c.leafEnd.y);
        EXPECT_EQ(lines[0]->getStipple(), 0xF08F);
    }
}

// On the 200 wide wall the pane lies between y 80 and 120. The order of the polygons matters: the
// white gap comes first, and a pane before it would be painted over.
TEST_F(OpeningViews, WindowPaneSpansTheMiddleFifthOfTheWall)
{
    Embrasure& window = addOpening(Embrasure::kWindow);
    ChildEmbrasureUpView view(&window, wall.get());
    PrimitiveList list;
    view.getPrimitives(list);
    const auto polygons = ofType<Polygon2D>(list, kPolygon2D);
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(polygons[0]->getFillColor(), Color(1, 1, 1, 1));
    const math::Extent pane = polygons[1]->getExtent();
    EXPECT_NEAR(pane.bottom, 0.4 * 200, 1e-9);
    EXPECT_NEAR(pane.top, 0.6 * 200, 1e-9);
    EXPECT_NEAR(pane.left, 1000, 1e-9);
    EXPECT_NEAR(pane.right, 1900, 1e-9);
}

// The view is both disabled and selected, and neither changes the colour or adds a primitive.
TEST_F(OpeningViews, PlainOpeningIsTheWhiteGapAndTheAxis)
{
    Embrasure& opening = addOpening(Embrasure::kEmptyOpening);
    ChildEmbrasureUpView view(&opening, wall.get());
    view.disable();
    view.select();
    PrimitiveList list;
    view.getPrimitives(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front()->getTypeId(), kPolygon2D);
    EXPECT_EQ(list.back()->getTypeId(), kLine2D);
    for (const auto& p : list)
        EXPECT_EQ(p->getColor(), Color::black());  // a disabled plan view stays black
}

TEST_F(OpeningViews, ElevationContourSitsAtThePositionOnceAfterUpdates)
{
    Embrasure& window = addOpening(Embrasure::kWindow, 1000, 900, 340);
    auto composite = boost::make_shared<CompositeWallView>(wall.get());
    auto front = boost::make_shared<ChildEmbrasureFrontView>(&window, wall.get());
    composite->addChild(front);
    // A second update after addChild must not add the contour again: four points are expected, not
    // eight.
    composite->refreshTree();
    EXPECT_EQ(front->getContour().size(), 4u);

    PrimitiveList list;
    front->getPrimitives(list);
    ASSERT_EQ(list.size(), 1u);
    const math::Extent box = list.front()->getExtent();
    EXPECT_NEAR(box.left, 1000, 1e-9);
    EXPECT_NEAR(box.bottom, 340, 1e-9);
    EXPECT_NEAR(box.right, 1900, 1e-9);
    EXPECT_NEAR(box.top, 340 + 1190, 1e-9);
    EXPECT_EQ(list.front()->getLineWidth(), 1.0);

    front->select();
    // getPrimitives appends, so without clearing, front() would still be the unselected contour.
    list.clear();
    front->getPrimitives(list);
    EXPECT_EQ(list.front()->getLineWidth(), 2.0);
    EXPECT_EQ(list.front()->getColor(), Color(1, 0, 0, 1));
    front->deselect();
    front->disable();
    list.clear();
    front->getPrimitives(list);
    EXPECT_EQ(list.front()->getColor(), model_editor::View::getDisabledColor());
}

}  // namespace
