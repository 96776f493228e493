// A wall from the side: its frame in an axis elevation, and its cross-section
// at one position along it.
#include <gtest/gtest.h>

#include "view2d/elements/composite_wall_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/wall_side_view.h"

namespace {

using namespace element_test;
using namespace View2D;

class WallSides : public WallFixture {};

// Outside a house no axis holds the wall: its offset is -1.
TEST_F(WallSides, CompositeOutlineSpansTheWallShiftedByItsAxisOffset)
{
    auto wall = makeWall(0, 3);
    CompositeWallView view(wall.get());
    const double H = 4 * 170;
    expectPoint(view.getOutline().vertices[0], 6000 - 1, H);
    expectPoint(view.getOutline().vertices[2], -1, 0);
    expectPoint(view.getLocalTransform().apply(Point(0, 0)), -1, 0);
    std::vector<model_editor::Segment> segments;
    view.getSegments(segments);
    ASSERT_EQ(segments.size(), 1u);
    expectPoint(segments[0].start, 6000 - 1, 0);
    PrimitiveList report;
    view.getReportPrimitives(report);
    EXPECT_TRUE(report.empty());
}

TEST_F(WallSides, SectionShowsEveryLogCrossingTheCut)
{
    auto wall = makeWall(0, 2);
    logic_model::BeamsRow& middle = *wall->getRow(1);
    middle.clear();
    middle.addBeam(0, 3000);  // ends exactly at the cut: does not cross it
    logic_model::BeamsRow& top = *wall->getRow(2);
    top.clear();
    top.addBeam(0, 3500);
    top.addBeam(2500, 3500);
    WallSideView view(wall.get(), 3000, 0, 2, Point(100, 50));
    const auto& outlines = view.getSectionOutlines();
    ASSERT_EQ(outlines.size(), 4u);
    EXPECT_FALSE(outlines[0].empty());
    EXPECT_TRUE(outlines[1].empty());
    EXPECT_FALSE(outlines[2].empty());
    EXPECT_FALSE(outlines[3].empty());
    // The top course's sections stand two course heights up, left of the axis by half the width.
    const math::Extent box = extentOfPoints(outlines[2]);
    EXPECT_NEAR(box.left, 100 - 110, 1.0);
    EXPECT_GE(box.bottom, 50 + 2 * 170 - 60);
    PrimitiveList list;
    view.getPrimitives(list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(view.getExtent(), math::Extent());
    EXPECT_FALSE(view.hitTest(Point(100, 100)));
}

// A plane crossing the wall at 30 degrees cuts each log twice as wide,
// still centred on the axis, as high as before.
TEST_F(WallSides, ASlantedCutWidensTheSectionAboutTheAxis)
{
    auto wall = makeWall(0, 0);
    const math::Extent square =
        extentOfPoints(WallSideView(wall.get(), 3000, 0, 0, Point(100, 50)).getSectionOutlines()[0]);
    const math::Extent slanted =
        extentOfPoints(WallSideView(wall.get(), 3000, 0, 0, Point(100, 50), 2.0).getSectionOutlines()[0]);
    EXPECT_NEAR(slanted.right - slanted.left, 2 * (square.right - square.left), 1e-9);
    EXPECT_NEAR((slanted.left + slanted.right) / 2, (square.left + square.right) / 2, 1e-9);
    EXPECT_NEAR(slanted.left, 100 - 220, 1.0);
    EXPECT_NEAR(slanted.top - slanted.bottom, square.top - square.bottom, 1e-9);
}

}  // namespace
