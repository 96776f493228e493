// Label synchronisers: what each writes into its label from its element.
#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include "model/core/floor.h"
#include "model/core/tests/house_test_support.h"
#include "model/walls/beam.h"
#include "model/walls/house_axis.h"
#include "view2d/annotations/label_axis_syncro.h"
#include "view2d/annotations/label_beam_syncro.h"
#include "view2d/annotations/label_between_axis_syncro.h"
#include "view2d/annotations/label_floor_syncro.h"
#include "view2d/annotations/label_row_syncro.h"
#include "view2d/annotations/label_slab_beam_syncro.h"

namespace {

using math::geometry2D::Point;
using P3 = math::geometry3D::Point;
using namespace View2D::Service;

boost::shared_ptr<TextLabel> newLabel() { return boost::make_shared<TextLabel>(false); }

// Googletest does not allow TEST and TEST_F in one suite, so the tests that need no house use the
// separate name LabelSynchro.
class LabelSynchroTest : public house_test::HouseFixture {};

TEST_F(LabelSynchroTest, LogLabelSitsAtItsFarEndAlongTheAxis)
{
    // Two walls in line stand on one axis; the second starts 1200 along it.
    draw(P3(0, 0, 0), P3(0, 0, 600));
    logic_model::Wall* wall = draw(P3(0, 0, 1200), P3(0, 0, 6000));
    // Axis offsets come from this rebuild, so it has to follow both draws and precede the
    // synchroniser, which reads the offset.
    house().rebuildAxes();
    ASSERT_DOUBLE_EQ(1200.0, wall->getAxisOffset());
    logic_model::Beam log(nullptr, 3000, P3(0, 2400, 500));
    log.setLabel("Б-7");
    ASSERT_DOUBLE_EQ(2400.0, log.getEndPoint().y());

    auto label = newLabel();
    LabelBeamSyncro sync(&log, wall, label);
    // Along the axis the wall's offset, the log's start and its length add up: 1200 + 500 + 3000 =
    // 4700. The height is the log's own 2400.
    EXPECT_EQ(Point(4700, 2400), label->getPosition());
    EXPECT_EQ(1, label->getVerticalAlignment());
    EXPECT_EQ("Б-7", label->getText());
    EXPECT_EQ(label, sync.getLabel());

    // Without an axis the offset -1 enters the sum as it is.
    logic_model::Wall alone(nullptr, logic_model::Wall::wallFrame(P3(0, 0, 0), P3(0, 0, 100), 220), 100,
                            wallProfile, logic_model::Wall::kAllFull, 0, 0);
    ASSERT_DOUBLE_EQ(-1.0, alone.getAxisOffset());
    // Construction already writes the label, so this second synchroniser on the same label
    // replaces the first one's text and position: -1 + 500 + 3000 = 3499.
    LabelBeamSyncro loose(&log, &alone, label);
    EXPECT_EQ(Point(3499, 2400), label->getPosition());

    // The label follows the log at the next update.
    log.setLabel("Б-8");
    loose.update();
    EXPECT_EQ("Б-8", label->getText());
}

TEST_F(LabelSynchroTest, CourseNumberCountsFromOneAtTheBottom)
{
    logic_model::Wall* wall = draw(P3(0, 0, 0), P3(0, 0, 6000), 4);
    auto label = newLabel();
    // Rows are indexed from zero, so index 2 is the third course and its label reads 3.
    const logic_model::BeamsRow& third = *wall->getRow(2);
    LabelRowSyncro sync(&third, wall, label);
    EXPECT_EQ("3", label->getText());
    EXPECT_EQ(0, label->getHorizontalAlignment());
    // The expected place is worked out from the wall and the row, so the check holds whatever
    // offset the fixture gives: 10 before the wall's start along the axis and 20 above the
    // course's origin.
    EXPECT_DOUBLE_EQ(wall->getAxisOffset() - 10.0, label->getPosition().x);
    EXPECT_DOUBLE_EQ(wall->getStartPoint().y() + third.getOrigin().y() + 20.0, label->getPosition().y);
}

TEST(LabelSynchro, DistanceBetweenAxesIsCentredBetweenThem)
{
    auto label = newLabel();
    LabelBetweenAxisSyncro sync(P3(0, 0, 0), P3(3000, 4000, 0), label);
    // The distance is the straight line between the points, here a 3-4-5 triangle: the root of
    // 3000² + 4000² is 5000. The label sits at the midpoint.
    EXPECT_EQ("<----- 5000 ----->", label->getText());
    EXPECT_EQ(Point(1500, 2000), label->getPosition());
    EXPECT_EQ(1, label->getHorizontalAlignment());
    EXPECT_EQ(1, label->getVerticalAlignment());
}

TEST_F(LabelSynchroTest, AxisNameAtTheAxisEnd)
{
    logic_model::HouseAxis axis(draw(P3(6000, 300, 0), P3(6000, 300, 9000)));
    axis.nameWalls("Б");
    auto label = newLabel();
    LabelAxisSyncro sync(&axis, label);
    EXPECT_EQ("Б", label->getText());
    // The position takes the axis end's x and y; the wall's run along z to 9000 does not enter it.
    EXPECT_EQ(Point(axis.getEndPoint().x(), axis.getEndPoint().y()), label->getPosition());
    EXPECT_EQ(6000.0, label->getPosition().x);
}

TEST(LabelSynchro, FloorAreaInSquareMetres)
{
    logic_model::Floor floor;
    floor.setOutline({P3(0, 0, 0), P3(0, 0, 4000), P3(3000, 0, 4000), P3(3000, 0, 0)});
    auto label = newLabel();
    LabelFloorSyncro sync(&floor, label);
    // The outline is 4000 by 3000, an area of 12000000 in model units. Only the text is divided by
    // a million and given two decimals; getArea() keeps the undivided value.
    EXPECT_EQ("12.00 м.кв.", label->getText());
    EXPECT_NEAR(12000000.0, sync.getArea(), 1e-6);
    // Inside the plan outline (z across, x up).
    EXPECT_GT(label->getPosition().x, 0.0);
    EXPECT_LT(label->getPosition().x, 4000.0);
    EXPECT_GT(label->getPosition().y, 0.0);
    EXPECT_LT(label->getPosition().y, 3000.0);
    EXPECT_EQ(1, label->getHorizontalAlignment());
}

TEST(LabelSynchro, JoistSectionAndLengthAlongIt)
{
    logic_model::Beam joist(nullptr, 4000, P3(0, 0, 0));
    auto label = newLabel();
    LabelSlabBeamSyncro sync(&joist, label);
    // The joist was given a length but no section, so both section figures print as 0 and the
    // length comes last.
    EXPECT_EQ("0x0x4000", label->getText());
    // Along model z: plan x.
    EXPECT_NEAR(0.0, label->getAngle(), 1e-9);
    // Halfway along the 4000 length, with model z read as plan x.
    EXPECT_EQ(Point(2000, 0), label->getPosition());
}

}  // namespace
