// The slab plan: floors, joists and groups of joists.
#include <gtest/gtest.h>

#include "model/core/floor.h"
#include "model/core/slab.h"
#include "model/core/slab_beams_group.h"
#include "model/core/tests/house_test_support.h"
#include "model/walls/cover_beam.h"
#include "view2d/elements/slabs/floor_view.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/elements/slabs/slab_group_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/tests/plan_test_support.h"
#include "view2d/framework/plan_mapping.h"

namespace {

using namespace element_test;
using namespace plan_test;
using namespace View2D;
using P3 = math::geometry3D::Point;

// A joist on a section 50 wide whose frame is the model's own: its axis runs
// from plan (0, 0) to (4000, 0).
class JoistViews : public ::testing::Test {
protected:
    // Each test gets a fresh joist. The section width of 50 and the length of 4000 set here are
    // the numbers behind the expected corners.
    void SetUp() override
    {
        profile.setSection(logic_model::BeamProfile(50, 150, 150, 0, "bar", "Б"));
        joist.linkProfile(&profile);
        joist.setLength(4000);
    }
    // Declared before the joist, which is linked to it by address, so it is destroyed after the
    // joist.
    logic_model::Profile profile;
    logic_model::CoverBeam joist;
};

TEST_F(JoistViews, OwnJoistIsAYellowStripLeftOfItsAxis)
{
    SlabBeamView view(&joist, true);
    const std::vector<Point> corners = view.getCorners();
    // The corners start at the far end of the axis on its left side and go round clockwise: width
    // 50 gives y = 50 on the left, and the axis itself is the right edge at y = 0.
    expectPoint(corners[0], 4000, 50);
    expectPoint(corners[1], 4000, 0);
    expectPoint(corners[2], 0, 0);
    expectPoint(corners[3], 0, 50);
    EXPECT_TRUE(view.isEnabled());
    auto polygon = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_EQ(polygon->getColor(), Color::black());
    EXPECT_EQ(polygon->getFillColor(), Color(0.79f, 0.69f, 0, 0.3f));
    EXPECT_FALSE(polygon->isTriangulated());
    view.select();
    // The primitives are fetched again after the selection instead of reusing the polygon taken
    // earlier.
    EXPECT_EQ(primitivesOf(view).front()->getColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(view.hitTest(Point(2000, 25)));
    // The strip spans y from 0 to 50, so y = 25 hits and y = 60 misses by 10.
    EXPECT_FALSE(view.hitTest(Point(2000, 60)));
    std::vector<model_editor::Segment> snaps;
    view.getSegments(snaps);
    EXPECT_EQ(snaps.size(), 5u);
    // The view is still selected here, yet the report drawing has a black outline and no fill:
    // selection colours belong to the screen drawing.
    polygon = boost::static_pointer_cast<Polygon2D>(reportPrimitivesOf(view).front());
    EXPECT_FALSE(polygon->isFilled());
    EXPECT_EQ(polygon->getColor(), Color::black());
}

TEST_F(JoistViews, ForeignJoistIsGreyAndDisabled)
{
    SlabBeamView view(&joist, false);
    EXPECT_FALSE(view.isEnabled());
    // Selecting a disabled view must not turn it red; the outline below keeps its grey.
    view.select();
    const auto polygon = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_EQ(polygon->getFillColor(), Color(0.8f, 0.8f, 0.8f, 0.3f));
    EXPECT_EQ(polygon->getColor(), Color(0.4, 0.4, 0.4, 0.4));
}

TEST(FloorViews, OutlineIsRoundedToWholeMillimetresInPlan)
{
    logic_model::Floor floor;
    // Plan x is the model's z and plan y is the model's x; the model's y, here 2700, is the height
    // and drops out. The first corner (1000.4, 2700, 2999.6) thus becomes plan (2999.6, 1000.4),
    // rounded to (3000, 1000).
    floor.setOutline({P3(1000.4, 2700, 2999.6), P3(3000, 2700, 3000), P3(3000, 2700, 0), P3(1000, 2700, 0)});
    FloorView view(&floor, true);
    expectPoint(view.getOutline()[0], 3000, 1000, 0);
    EXPECT_EQ(view.getExtent(), math::Extent(0, 1000, 3000, 3000, 0, 0));
    EXPECT_TRUE(view.hitTest(Point(1500, 2000)));
    // A point exactly on the outline, here on the edge x = 3000, counts as a hit.
    EXPECT_TRUE(view.hitTest(Point(3000, 2000)));
    EXPECT_FALSE(view.hitTest(Point(1500, 500)));
    auto polygon = boost::static_pointer_cast<Polygon2D>(primitivesOf(view).front());
    EXPECT_TRUE(polygon->isFilled());
    EXPECT_TRUE(polygon->isTriangulated());
    EXPECT_EQ(polygon->getFillColor(), Color(0.5, 0.25, 0, 0.3));
    EXPECT_EQ(polygon->getColor(), Color::black());
    EXPECT_EQ(polygon->getLineWidth(), 2.0);
    // This box covers the corner (3000, 3000) and overlaps the floor by 100 each way; the next one
    // starts 100 past the right edge.
    EXPECT_TRUE(view.hitTestRect(box(2900, 2900, 3100, 3100)));
    EXPECT_FALSE(view.hitTestRect(box(3100, 0, 3200, 100)));

    FloorView foreign(&floor, false);
    foreign.select();
    EXPECT_FALSE(foreign.isEnabled());
    EXPECT_EQ(primitivesOf(foreign).front()->getColor(), Color(0.4, 0.4, 0.4, 0.4));
    polygon = boost::static_pointer_cast<Polygon2D>(reportPrimitivesOf(foreign).front());
    EXPECT_FALSE(polygon->isFilled());

    // A diagonal strip crossing the box (0, 0)-(100, 100) only through its
    // bottom and right sides is not caught; across its left side it is.
    logic_model::Floor strip;
    // In plan the strip lies between the lines y = x - 90 and y = x - 80. It meets the bottom of
    // the first box at x from 80 to 90 and its right side at y from 10 to 20. The second box has
    // its left side at x = 85, which the lower line crosses at y = -5.
    strip.setOutline({P3(-1090, 0, -1000), P3(-1080, 0, -1000), P3(920, 0, 1000), P3(910, 0, 1000)});
    FloorView stripView(&strip, true);
    EXPECT_FALSE(stripView.hitTestRect(box(0, 0, 100, 100)));
    EXPECT_TRUE(stripView.hitTestRect(box(85, -100, 185, 0)));

    // A floor without an outline gives a default extent.
    logic_model::Floor empty;
    EXPECT_EQ(FloorView(&empty, true).getExtent(), math::Extent());
}

// Joists laid across the plan x axis at the given plan x, from plan y 0 to
// 4000, in a slab of the project's house.
class GroupViews : public house_test::HouseFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so it has to call it before house() is used.
        HouseFixture::SetUp();
        slabIndex = house().addSlab(3000, "Перекрытие");
        slab = house().getSlab(slabIndex);
        joists.setSection(logic_model::BeamProfile(50, 150, 150, 0, "bar", "Б"));
        // The joists are numbered in the order they are added: 0, 1 and 2 stand at x = 0, 500 and
        // 1000. The groups below name their members by these numbers.
        for (double x : {0.0, 500.0, 1000.0})
            slab->addCoverBeam(toModelPoint(Point(x, 0)), toModelPoint(Point(x, 4000)), &joists);
    }
    // slabOf is the slab number stored in the group and may differ from the slab that holds the
    // group, which lets a test point it at no slab. The base point (1200, 2000) is given in plan
    // coordinates, 200 beyond the right edge of the extent. The new group is read back as the last
    // one.
    logic_model::SlabBeamsGroup* addGroup(int slabOf, const std::list<int>& members, bool alongX)
    {
        slab->addBeamsGroup(slabOf, members, math::Extent(0, 0, 1000, 4000, 0, 0), alongX, "Б-1", P3(1200, 2000, 0));
        return slab->getBeamsGroup(slab->getBeamsGroupsCount() - 1);
    }
    logic_model::Profile joists;
    int slabIndex = 0;
    logic_model::Slab* slab = nullptr;
};

TEST_F(GroupViews, MarkingLineCrossesEveryMemberAndEndsAtTheBasePoint)
{
    SlabGroupView view(addGroup(slabIndex, {0, 1, 2}, true));
    const std::vector<Point>& points = view.getPoints();
    ASSERT_EQ(points.size(), 4u);
    expectPoint(points[0], 0, 2000);
    expectPoint(points[1], 500, 2000);
    expectPoint(points[2], 1000, 2000);
    expectPoint(points[3], 1200, 2000);
    const math::Extent e = view.getExtent();
    // The extent reaches 15 to either side of the marking line at y = 2000 but is not widened
    // along it.
    EXPECT_NEAR(e.bottom, 1985, 1e-9);
    EXPECT_NEAR(e.top, 2015, 1e-9);
    EXPECT_NEAR(e.left, 0, 1e-9);
    EXPECT_NEAR(e.right, 1200, 1e-9);

    const PrimitiveList list = primitivesOf(view);
    // One label, three arcs and one polyline. The label comes first and the line last, which
    // front() and back() below depend on.
    ASSERT_EQ(list.size(), 5u);
    const auto label = boost::static_pointer_cast<Label2D>(list.front());
    EXPECT_EQ(label->getText(), "Б-1");
    EXPECT_EQ(label->getTextStyle().height, 30);
    EXPECT_EQ(label->getAngle(), 0);
    EXPECT_EQ(label->getHorizontalAlignment(), 1);
    expectPoint(label->getPosition(), 1200, 2010);
    const auto diamonds = ofType<Arc2D>(list, kArc2D);
    ASSERT_EQ(diamonds.size(), 3u);
    expectPoint(diamonds[1]->getCenter(), 500, 2000);
    EXPECT_EQ(diamonds[1]->getRadius(), 20);
    EXPECT_TRUE(diamonds[1]->isFilled());
    const auto line = boost::static_pointer_cast<Polyline2D>(list.back());
    EXPECT_EQ(line->getPointCount(), 4u);
    // The hit band matches the extent: y = 2010 is within 15 of the line, y = 2020 is not.
    EXPECT_TRUE(view.hitTest(Point(600, 2010)));
    EXPECT_FALSE(view.hitTest(Point(600, 2020)));
    view.setHighlighted();
    EXPECT_EQ(primitivesOf(view).back()->getColor(), Color(1, 0, 0, 1));
}

TEST_F(GroupViews, AcrossTheOtherWayTheMarkReadsUpwards)
{
    // This becomes joist 3. It is 800 long, so its middle is at y = 400.
    slab->addCoverBeam(toModelPoint(Point(1500, 0)), toModelPoint(Point(1500, 800)), &joists);
    SlabGroupView view(addGroup(slabIndex, {3}, false));
    // The joist runs along the marking line: its crossing lies half its
    // length from the extent's edge.
    ASSERT_EQ(view.getPoints().size(), 2u);
    expectPoint(view.getPoints()[0], 1200, 400);
    EXPECT_EQ(view.getLabelAngle(), 90);
    // With the text turned by 90 degrees, the offset of 10 from the base point goes to the left
    // instead of up.
    expectPoint(view.getLabelPosition(), 1190, 2000);
    EXPECT_NEAR(view.getExtent().left, 1185, 1e-9);
    EXPECT_NEAR(view.getExtent().right, 1215, 1e-9);
}

TEST_F(GroupViews, MissingSlabOrJoistIsSkipped)
{
    // Only joists 0 to 2 exist, so 7 adds neither a point nor an arc. What remains is x = 0, x =
    // 1000 and the base point.
    SlabGroupView stale(addGroup(slabIndex, {0, 7, 2}, true));
    ASSERT_EQ(stale.getPoints().size(), 3u);
    expectPoint(stale.getPoints()[1], 1000, 2000);
    EXPECT_EQ(ofType<Arc2D>(primitivesOf(stale), kArc2D).size(), 2u);

    // With slab number -1 no joist can be looked up, and only the base point is left.
    SlabGroupView noSlab(addGroup(-1, {0, 1}, true));
    ASSERT_EQ(noSlab.getPoints().size(), 1u);
    expectPoint(noSlab.getPoints()[0], 1200, 2000);
    EXPECT_EQ(primitivesOf(noSlab).size(), 2u);  // the mark and a line of one point
}

}  // namespace
