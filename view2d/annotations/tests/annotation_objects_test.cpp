// The stored annotation objects: values and texts of the dimensions, the
// defaults of the other kinds, copies.
#include <gtest/gtest.h>

#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/slab_level.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/vert_scale.h"

namespace {

using math::geometry2D::Point;
using P3 = math::geometry3D::Point;
using namespace View2D::Service;

TEST(LevelDimension, ValueIsTheRiseOfTheSecondPoint)
{
    // The value is second y less first y: 0 - 2500 = -2500. The sign is kept, so swapping the
    // points turns a drop into a rise.
    LevelDimension d(Point(0, 2500), Point(0, 0), kMarkAboveRight, true, false);
    EXPECT_DOUBLE_EQ(-2500.0, d.getValue());
    EXPECT_EQ("-2500", d.getText());
    EXPECT_EQ(kLevelDimension, d.getKind());
    EXPECT_TRUE(d.getFlag());
    LevelDimension unflagged(Point(0, 0), Point(0, 10), kMarkBelowLeft, false, true);
    EXPECT_FALSE(unflagged.getFlag());
    // The clone is held through the base class, so the cast succeeds only if clone made a real
    // LevelDimension. Mark position and flag both differ from the defaults checked below, so a
    // clone that lost them would show.
    const std::unique_ptr<Dimension> copy = unflagged.clone();
    EXPECT_EQ(kMarkBelowLeft, dynamic_cast<LevelDimension&>(*copy).getMarkPosition());
    EXPECT_FALSE(copy->getFlag());
    // The one-argument constructor sets no points, yet the text is already "0" and not empty.
    LevelDimension fresh(false);
    EXPECT_EQ(kMarkAboveRight, fresh.getMarkPosition());
    EXPECT_TRUE(fresh.getFlag());
    EXPECT_EQ("0", fresh.getText());
}

TEST(ThreePointsDimension, TheThirdPointChoosesTheSpan)
{
    struct Case {
        Point second, third;
        int mode;
        const char* text;
    };
    // The first point is (0, 0) in each case. For a slanted pair in orthogonal mode the third
    // point picks the span: above or below the box gives the width, left or right of it the
    // height, inside it "0". Aligned mode takes the straight distance, sqrt(1000² + 500²) =
    // 1118.03, shown as "1118". In the mode 5 rows a level pair has a value and a slanted one
    // gives "0", although its third point is above the box.
    const Case cases[] = {
        {Point(1000, 500), Point(500, 900), kOrthogonalValue, "1000"},   // above: the width
        {Point(1000, 500), Point(1500, 250), kOrthogonalValue, "500"},   // right: the height
        {Point(1000, 500), Point(-500, 250), kOrthogonalValue, "500"},   // left
        {Point(1000, 500), Point(500, -400), kOrthogonalValue, "1000"},  // below
        {Point(1000, 500), Point(500, 250), kOrthogonalValue, "0"},      // inside: neither level nor plumb
        {Point(1000, 500), Point(500, 250), kAlignedValue, "1118"},
        {Point(0, 800), Point(500, 400), kOrthogonalValue, "800"},       // plumb pairs: the height anywhere
        {Point(0, 800), Point(0, 2000), kOrthogonalValue, "800"},
        {Point(0, 800), Point(-30, -900), kOrthogonalValue, "800"},
        {Point(700, 0), Point(350, 0), kOrthogonalValue, "700"},         // level pairs: the width
        {Point(700, 0), Point(350, 90), 5, "700"},
        {Point(700, 300), Point(350, 900), 5, "0"},
    };
    for (const Case& c : cases) {
        ThreePointsDimension d(Point(0, 0), c.second, c.third, c.mode, true);
        // The message names the points, since the cases share this one line.
        EXPECT_EQ(c.text, d.getText()) << c.second.x << "," << c.second.y << " / " << c.third.x << "," << c.third.y;
    }
}

TEST(ThreePointsDimension, MovingTheThirdPointAloneKeepsTheOldText)
{
    ThreePointsDimension d(Point(0, 0), Point(1000, 500), Point(500, 900), kOrthogonalValue, false);
    // The new point is right of the box, which calls for the height, but setThirdPoint does not
    // work the text out again. A caller that wants a fresh text has to go through setSecondPoint
    // or setPoints.
    d.setThirdPoint(Point(1500, 250));
    EXPECT_EQ("1000", d.getText());
    // The same second point is set again; the call still refreshes the text, which now follows the
    // third point moved before.
    d.setSecondPoint(Point(1000, 500));
    EXPECT_EQ("500", d.getText());
    d.setPoints(Point(0, 0), Point(1000, 500), Point(500, 900));
    EXPECT_EQ("1000", d.getText());
    EXPECT_EQ(Point(500, 900), d.getThirdPoint());

    ThreePointsDimension fresh(true);
    EXPECT_EQ(0, fresh.getAux());
    EXPECT_EQ(kOrthogonalValue, fresh.getValueMode());
    EXPECT_EQ("0", fresh.getText());
    EXPECT_EQ(kThreePointsDimension, fresh.getKind());
}

TEST(AngleDimension, ValueIsTheRadiusAndTheTextFollowsThePoints)
{
    // The radius runs from the second point, the vertex, to the fourth: sqrt(600² + 800²) = 1000.
    AngleDimension d(Point(1000, 0), Point(0, 0), Point(0, 1000), Point(600, 800), true);
    EXPECT_DOUBLE_EQ(1000.0, d.getValue());
    EXPECT_EQ("1000", d.getText());
    // Just the fourth point differs, and the radius drops to sqrt(30² + 40²) = 50. Unlike
    // setThirdPoint on the three-points dimension, setPoints brings the text up to date itself.
    d.setPoints(Point(1000, 0), Point(0, 0), Point(0, 1000), Point(30, 40));
    EXPECT_EQ("50", d.getText());
    EXPECT_DOUBLE_EQ(50.0, d.getLength());
    const std::unique_ptr<Dimension> copy = d.clone();
    EXPECT_EQ(Point(30, 40), dynamic_cast<AngleDimension&>(*copy).getFourthPoint());
    EXPECT_EQ(kAngleDimension, copy->getKind());
}

TEST(SlopeDirectionDimension, SlopeInTenthsOfADegree)
{
    struct Case {
        std::vector<P3> points;
        const char* text;
        bool planar;
    };
    // The y coordinate is the height. The third case rises 1000 over 3000, and atan(1/3) = 18.43
    // degrees is shown as "18.4". Two points or none span no plane; they still give "0.0" and
    // count as planar. In the last case the fourth point is 1000 below the plane of the other
    // three.
    const Case cases[] = {
        {{P3(0, 0, 0), P3(0, 0, 1000), P3(1000, 1000, 1000), P3(1000, 1000, 0)}, "45.0", true},
        {{P3(0, 0, 0), P3(0, 0, 1000), P3(1000, 0, 1000), P3(1000, 0, 0)}, "0.0", true},
        {{P3(0, 0, 0), P3(0, 0, 1000), P3(3000, 1000, 1000)}, "18.4", true},
        {{P3(0, 0, 0), P3(1000, 0, 0)}, "0.0", true},
        {{}, "0.0", true},
        {{P3(0, 0, 0), P3(0, 0, 1000), P3(1000, 1000, 1000), P3(1000, 0, 0)}, nullptr, false},
    };
    for (const Case& c : cases) {
        SlopeDirectionDimension d(c.points, false);
        // The null text marks a case whose text is left open. It must be skipped, as comparing a
        // string with a null character pointer is undefined.
        if (c.text) {
            EXPECT_EQ(c.text, d.getText()) << c.points.size();
        }
        EXPECT_EQ(c.planar, d.isPlanar()) << c.points.size();
    }
}

TEST(TextLabel, NewLabelDefaultsAndCopies)
{
    TextLabel label(true);
    EXPECT_EQ(20, label.getTextStyle().height);
    EXPECT_EQ("Arial", label.getTextStyle().face);
    EXPECT_EQ(2, label.getHorizontalAlignment());
    EXPECT_EQ(2, label.getVerticalAlignment());
    EXPECT_EQ(View2D::Color(0, 0, 0, 1), label.getColor());
    EXPECT_EQ(0.0, label.getAngle());
    EXPECT_TRUE(label.isUserDefined());

    // The values set from here on differ from the defaults checked above, so a copy that dropped
    // one of them would be caught below.
    label.setText("Стена\r\n2");
    label.setPosition(Point(5, 6));
    label.setAngle(30);
    label.setHorizontalAlignment(0);
    label.setVerticalAlignment(1);
    label.setColor(View2D::Color(0.1, 0.2, 0.3, 0.4));
    TextStyle style;
    style.bold = 1;
    label.setTextStyle(style);
    const TextLabel copy(label);
    EXPECT_EQ(label.getText(), copy.getText());
    EXPECT_EQ(label.getPosition(), copy.getPosition());
    EXPECT_EQ(label.getAngle(), copy.getAngle());
    EXPECT_EQ(label.getHorizontalAlignment(), copy.getHorizontalAlignment());
    EXPECT_EQ(label.getVerticalAlignment(), copy.getVerticalAlignment());
    EXPECT_EQ(label.getColor(), copy.getColor());
    EXPECT_EQ(label.getTextStyle(), copy.getTextStyle());
    EXPECT_EQ(label.isUserDefined(), copy.isUserDefined());
}

TEST(Axis, NeverLaidOutAxisDefaults)
{
    Axis axis(false);
    // Angle and index start at -1 and not at 0, because 0 is a value that laid-out axes use.
    EXPECT_EQ(-1.0, axis.getAngle());
    EXPECT_EQ(-1, axis.getIndex());
    EXPECT_EQ(2, axis.getSide());
    EXPECT_FALSE(axis.hasSegment());
    EXPECT_TRUE(axis.getName().empty());
    // Setting the segment is enough to make hasSegment true; no separate flag has to be set.
    axis.setSegment(Point(1, 2), Point(3, 4));
    EXPECT_TRUE(axis.hasSegment());
    EXPECT_EQ(Point(3, 4), axis.getSegmentEnd());
}

TEST(SlabLevelAndVertScale, FlagConstructorsGiveZeros)
{
    SlabLevel level(true);
    EXPECT_EQ(0.0, level.getLevel());
    EXPECT_EQ(0.0, level.getEndX());
    EXPECT_FALSE(level.isBounded());
    // The last two arguments are the bounded and the upper flag. This constructor leaves the level
    // not user defined.
    const SlabLevel generated(2800, 0, 6000, true, false);
    EXPECT_FALSE(generated.isUserDefined());
    EXPECT_TRUE(generated.isBounded());
    EXPECT_FALSE(generated.isUpper());

    VertScale scale(false);
    EXPECT_EQ(0.0, scale.getHeight());
    EXPECT_EQ(0.0, scale.getRowHeight());
    // The order is height, x, base y, row height. Four different numbers are used so that swapped
    // arguments would show.
    scale.set(2800, 10, 20, 200);
    EXPECT_EQ(2800.0, scale.getHeight());
    EXPECT_EQ(10.0, scale.getX());
    EXPECT_EQ(20.0, scale.getBaseY());
    EXPECT_EQ(200.0, scale.getRowHeight());
}

}  // namespace
