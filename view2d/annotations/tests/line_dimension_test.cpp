// Line dimensions: the value and its text, and the view's picture in window
// pixels (offsets, text side and angle, colour, picking).
#include <cmath>

#include <gtest/gtest.h>

#include "view2d/annotations/line_dimension.h"
#include "view2d/annotations/line_dimension_view.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/framework/primitives.h"

namespace {

using math::geometry2D::Point;
using View2D::LineDimensionView;
using View2D::Service::LineDimension;

// The fraction is dropped, so 1000.5 reads "1000", and (300, 400) gives sqrt(90000 + 160000) =
// 500. Coinciding points give "0" rather than an empty text.
TEST(LineDimension, TextIsTheLengthInWholeUnits)
{
    struct Case {
        Point second;
        const char* text;
    };
    const Case cases[] = {{Point(1000.5, 0), "1000"}, {Point(300, 400), "500"}, {Point(0, 0), "0"}};
    for (const Case& c : cases) {
        LineDimension d(Point(0, 0), c.second, true);
        EXPECT_EQ(c.text, d.getText());
    }
    LineDimension d(false);
    EXPECT_EQ("0", d.getText());
    EXPECT_FALSE(d.isUserDefined());
    EXPECT_EQ(1, d.getMode());
    // The text follows each change of a point: from (0, 0) to (0, 250) it reads 250, and once the
    // first point moves to (0, 50) it reads 250 - 50 = 200.
    d.setSecondPoint(Point(0, 250));
    EXPECT_EQ("250", d.getText());
    d.setFirstPoint(Point(0, 50));
    EXPECT_EQ("200", d.getText());
    // The copy is held through the base type, so its kind has to be asked for to see that it is
    // still a line dimension.
    std::unique_ptr<View2D::Service::Dimension> copy = d.clone();
    EXPECT_EQ("200", copy->getText());
    EXPECT_EQ(View2D::Service::kLineDimension, copy->getKind());
}

// The pointers are borrowed from the primitive list passed to split, so that list must outlive
// this struct and must not be cleared while it is in use.
struct Drawn {
    const View2D::Label2D* label = nullptr;
    std::vector<const View2D::Line2D*> lines;
};

// Sorts by type id, which is what makes the static casts valid. Lines keep their drawing order,
// and the tests rely on it: 0 and 1 are the extension lines, 2 the dimension line, 3 and 4 the
// ticks. With no label in the list the pointer stays null, hence the null checks in the tests.
Drawn split(const View2D::PrimitiveList& list)
{
    Drawn d;
    for (const auto& p : list) {
        if (p->getTypeId() == View2D::kLabel2D)
            d.label = static_cast<const View2D::Label2D*>(p.get());
        else if (p->getTypeId() == View2D::kLine2D)
            d.lines.push_back(static_cast<const View2D::Line2D*>(p.get()));
    }
    return d;
}

class LineDimensionViewTest : public ::testing::Test {
protected:
    // With these arguments one model unit is one pixel and the origin stays in place, so the tests
    // use the same numbers for both.
    annotations_test::WindowHost host{1000, 500};
};

TEST_F(LineDimensionViewTest, LeftToRightStandsAboveWithUprightText)
{
    LineDimension dim(Point(0, 0), Point(1000, 0), false);
    LineDimensionView view(&dim);
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    const Drawn d = split(out);
    ASSERT_NE(nullptr, d.label);
    ASSERT_EQ(5u, d.lines.size());
    EXPECT_EQ("1000", d.label->getText());
    EXPECT_DOUBLE_EQ(0.0, d.label->getAngle());
    // Halfway along the line at 1000 / 2 = 500, and 10 px above the dimension line at 40.
    EXPECT_EQ(Point(500, 50), d.label->getPosition());
    EXPECT_EQ(1, d.label->getHorizontalAlignment());
    // Extension lines from the points 50 px up, the dimension line 40 px up.
    EXPECT_EQ(Point(0, 0), d.lines[0]->getStart());
    EXPECT_EQ(Point(0, 50), d.lines[0]->getEnd());
    EXPECT_EQ(Point(1000, 50), d.lines[1]->getEnd());
    EXPECT_EQ(Point(1000, 40), d.lines[2]->getStart());
    EXPECT_EQ(Point(0, 40), d.lines[2]->getEnd());
    // Ticks: 10 px long across the line ends at 45 degrees.
    for (int i = 3; i < 5; ++i) {
        // Only length and steepness are checked: each part is about 7.07 px, and a tick may lean
        // either way.
        const math::geometry2D::Vector t = d.lines[i]->getEnd() - d.lines[i]->getStart();
        EXPECT_NEAR(10.0, t.length(), 1e-9);
        EXPECT_NEAR(std::fabs(t.x), std::fabs(t.y), 1e-9);
    }
    EXPECT_EQ(LineDimensionView::dimensionColor(), d.label->getColor());
}

TEST_F(LineDimensionViewTest, RightToLeftTurnsTheTextAndKeepsItAboveTheLine)
{
    // The offset goes to the left of the direction from first to second point. Swapping the points
    // therefore moves the line from y 40 to y -40, while the text must stay on its upper side, at
    // -40 + 10 = -30.
    LineDimension dim(Point(1000, 0), Point(0, 0), false);
    LineDimensionView view(&dim);
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    const Drawn d = split(out);
    ASSERT_NE(nullptr, d.label);
    // A full turn reads the same as 0, but the comparison is with the number, so an angle brought
    // back to 0 would fail here.
    EXPECT_DOUBLE_EQ(360.0, d.label->getAngle());
    // The dimension line lies 40 px below; the text 10 px above that line.
    EXPECT_EQ(Point(1000, -40), d.lines[2]->getEnd());
    EXPECT_EQ(Point(500, -30), d.label->getPosition());
}

TEST_F(LineDimensionViewTest, TierZeroRunsThroughThePoints)
{
    LineDimension dim(Point(0, 0), Point(1000, 0), false);
    // Tier 0 takes away the 40 px offset that the other tests see at the default tier. The
    // extension lines still run 10 px past the dimension line, so they end at 10 instead of 50.
    dim.setMode(0);
    LineDimensionView view(&dim);
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    const Drawn d = split(out);
    EXPECT_EQ(Point(0, 10), d.lines[0]->getEnd());
    EXPECT_EQ(Point(0, 0), d.lines[2]->getEnd());
}

TEST_F(LineDimensionViewTest, ZeroLengthDrawsAndCatchesNothing)
{
    // Coinciding points give no direction to offset the line along. Nothing is drawn, and even a
    // rectangle around the point finds nothing to pick.
    LineDimension dim(Point(300, 300), Point(300, 300), false);
    LineDimensionView view(&dim);
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(view.hitTest(Point(300, 300)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(0, 0, 1000, 1000, 0, 0)));
}

TEST_F(LineDimensionViewTest, ColourIsRedOnlyWhenEnabledAndHighlighted)
{
    LineDimension dim(Point(0, 0), Point(1000, 0), false);
    LineDimensionView view(&dim);
    view.attachEditor(&host);
    struct Case {
        bool highlighted, disabled, selected;
        View2D::Color expected;
    };
    const Case cases[] = {
        {true, false, false, View2D::Color(1, 0, 0, 1)},
        {true, true, false, LineDimensionView::dimensionColor()},
        {false, false, true, LineDimensionView::dimensionColor()},
    };
    // One view serves all the cases, so each state is set or cleared explicitly; otherwise the
    // highlight of one case would leak into the next.
    for (const Case& c : cases) {
        c.highlighted ? view.setHighlighted() : view.clearHighlighted();
        c.disabled ? view.disable() : view.enable();
        c.selected ? view.select() : view.deselect();
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        EXPECT_EQ(c.expected, out.front()->getColor());
    }
}

TEST_F(LineDimensionViewTest, PickedNearItsLinesInPixels)
{
    LineDimension dim(Point(0, 0), Point(1000, 0), false);
    LineDimensionView view(&dim);
    view.attachEditor(&host);
    // Both hits lie 5 px from a line: the dimension line at y 40, then the extension line at x 0.
    // The misses lie 20 px from the dimension line, and the one at y 60 shows that being 10 px
    // from the text's position is not enough.
    EXPECT_TRUE(view.hitTest(Point(500, 45)));
    EXPECT_TRUE(view.hitTest(Point(-5, 20)));
    EXPECT_FALSE(view.hitTest(Point(500, 20)));
    EXPECT_FALSE(view.hitTest(Point(500, 60)));
    // The rectangle holds neither end of the dimension line; crossing it at y 40 is enough.
    EXPECT_TRUE(view.hitTestRect(math::Extent(400, 30, 600, 100, 0, 0)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(400, 100, 600, 200, 0, 0)));
    const math::Extent e = view.getExtent();
    // The extent ends exactly at the second point, with nothing added for the tick across the
    // line's end or for the picking distance.
    EXPECT_DOUBLE_EQ(1000.0, e.right);
}

}  // namespace
