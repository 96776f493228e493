// Level marks: the four placements in the editor, the report variant, colours
// and the state each mark keeps.
#include <gtest/gtest.h>

#include "view2d/annotations/level_dimension_view.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/annotations/tests/annotation_view_support.h"

namespace {

using namespace annotations_test;
using View2D::LevelDimensionView;
using View2D::Service::LevelDimension;

// Each case gives its offsets from the mark's foot, which itself sits dx beside the marked point
// (100, 100). For position 1 the foot is (150, 100), so the leader is expected through (150, 100),
// (150, 120) and (180, 120), with the text at (150, 125). Position 7 lies outside 0 to 3 and has
// to give the same picture as position 1.
TEST(LevelDimensionView, EditorMarkByPosition)
{
    struct Case {
        int position;
        double dx;                  // of the mark's foot from the point
        std::vector<Point> leader;  // relative to the foot
        std::vector<Point> v;
        double lineHalf;
        Point text;
    };
    const Case cases[] = {
        {1, 50, {{0, 0}, {0, 20}, {30, 20}}, {{-5, 10}, {0, 0}, {5, 10}}, 10, Point(0, 25)},
        {2, -25, {{0, 0}, {0, -20}, {-30, -20}}, {{-5, -10}, {0, 0}, {5, -10}}, -10, Point(-30, -65)},
        {0, -25, {{0, 0}, {0, 20}, {-30, 20}}, {{-5, 10}, {0, 0}, {5, 10}}, -10, Point(-30, 25)},
        {3, 50, {{0, 0}, {0, -20}, {30, -20}}, {{-5, -10}, {0, 0}, {5, -10}}, 10, Point(0, -35)},
        {7, 50, {{0, 0}, {0, 20}, {30, 20}}, {{-5, 10}, {0, 0}, {5, 10}}, 10, Point(0, 25)},  // as position 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        LevelDimension dim(Point(0, 0), Point(100, 100), c.position, true, false);
        // No editor is attached, so model coordinates come out unchanged and the expected pixels
        // can be worked out straight from the model points.
        LevelDimensionView view(&dim, LevelDimensionView::kWindowMode, 1.0);
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        // One line, two polylines and one label make up the mark. Stopping here keeps the indexing
        // below from running past a shorter list.
        ASSERT_EQ(4u, out.size());
        const Point q(100 + c.dx, 100);
        auto shift = [&](const std::vector<Point>& pts) {
            std::vector<Point> r;
            for (const Point& p : pts)
                r.push_back(Point(q.x + p.x, q.y + p.y));
            return r;
        };
        // A negative lineHalf swaps the expected ends: at position 2 the foot is (75, 100), so the
        // line starts at (85, 100) and ends at (65, 100).
        expectSegment(*lines(out)[0], Point(q.x - c.lineHalf, q.y), Point(q.x + c.lineHalf, q.y));
        expectPoints(*polylines(out)[0], shift(c.leader));
        expectPoints(*polylines(out)[1], shift(c.v));
        const auto label = labels(out).at(0);
        expectPoint(label->getPosition(), q.x + c.text.x, q.y + c.text.y);
        // The figure is the difference in height, 100 - 0, not the straight distance of about 141.
        EXPECT_EQ("100", label->getText());
        EXPECT_EQ(16, label->getTextStyle().height);
        EXPECT_EQ(2, label->getHorizontalAlignment());
    }
}

TEST(LevelDimensionView, EditorMarkFollowsTheWindowMapping)
{
    // Half a pixel per unit, with x counted from -100: (100 + 100) * 0.5 = 100 and 100 * 0.5 = 50.
    WindowHost host(1000, 500, 0.5, -100, 0);
    LevelDimension dim(Point(0, 0), Point(100, 100), 1, true, false);
    LevelDimensionView view(&dim, LevelDimensionView::kWindowMode, 1.0);
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    // (100, 100) is the pixel (100, 50); the mark keeps its pixel size.
    expectSegment(*lines(out)[0], Point(140, 50), Point(160, 50));
    // Picked over the point it marks: 10 px left of it to the leader's run,
    // up to the text's anchor.
    EXPECT_TRUE(view.hitTest(Point(91, 51)));
    // This hit and the two misses after it pin the box's right edge between x 129 and 131 and its
    // top between y 94 and 96.
    EXPECT_TRUE(view.hitTest(Point(129, 94)));
    EXPECT_FALSE(view.hitTest(Point(131, 60)));
    EXPECT_FALSE(view.hitTest(Point(100, 96)));
    EXPECT_TRUE(view.hitTestRect(math::Extent(120, 90, 200, 200, 0, 0)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(140, 90, 200, 200, 0, 0)));
}

TEST(LevelDimensionView, ColourIgnoresSelectionButNotHighlight)
{
    LevelDimension dim(Point(0, 0), Point(100, 100), 1, true, false);
    LevelDimensionView view(&dim, LevelDimensionView::kWindowMode, 1.0);
    // Selected and disabled at once, the mark must still have its plain colour. It stays disabled
    // below, so highlighting alone decides the red.
    view.select();
    view.disable();
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    for (const auto& p : out)
        EXPECT_EQ(View2D::Color(0, 0.1, 0.5, 1), p->getColor());
    view.setHighlighted();
    out.clear();
    view.getPrimitives(out);
    for (const auto& p : out)
        EXPECT_EQ(View2D::Color(1, 0, 0, 1), p->getColor());
}

TEST(LevelDimensionView, ReportVariantIsBlackAndLarger)
{
    LevelDimension dim(Point(0, 0), Point(0, 1000), 1, true, false);
    LevelDimensionView view(&dim, LevelDimensionView::kSheetMode, 1.0);
    // Highlighting would turn the editor's mark red; it is set here to show that the report
    // ignores it.
    view.setHighlighted();
    View2D::PrimitiveList out;
    view.getSheetReportPrimitives(out);
    ASSERT_EQ(4u, out.size());
    for (const auto& p : out)
        EXPECT_EQ(View2D::Color::black(), p->getColor());
    expectSegment(*lines(out)[0], Point(50, 1000), Point(250, 1000));
    expectPoints(*polylines(out)[0], {Point(150, 1000), Point(150, 1080), Point(350, 1080)});
    expectPoints(*polylines(out)[1], {Point(140, 1060), Point(150, 1000), Point(160, 1060)});
    const auto label = labels(out).at(0);
    expectPoint(label->getPosition(), 150, 1100);
    EXPECT_EQ("1000", label->getText());
    EXPECT_FALSE(label->isFixedSize());

    // The sheet picture of the same view: shifted 800 right of its anchor.
    out.clear();
    // The foot moves from x 150 to 150 + 800 = 950, and the line reaches 50 to either side instead
    // of the report's 100.
    view.getPrimitives(out);
    expectSegment(*lines(out)[0], Point(900, 1000), Point(1000, 1000));

    LevelDimensionView half(&dim, LevelDimensionView::kSheetMode, 0.5);
    out.clear();
    half.getSheetReportPrimitives(out);
    EXPECT_EQ(8, labels(out).at(0)->getTextStyle().height);
}

TEST(LevelDimensionView, EachMarkKeepsItsOwnStateAcrossARebuild)
{
    // The host and both dimensions outlive the inner block, while the views made in it do not.
    // Whatever the second pair of views shows must therefore have been kept outside the views.
    WindowHost host(1000, 500);
    LevelDimension first(Point(0, 0), Point(100, 100), 1, true, false);
    LevelDimension second(Point(0, 0), Point(300, 100), 1, true, false);
    {
        LevelDimensionView a(&first, LevelDimensionView::kWindowMode, 1.0);
        LevelDimensionView b(&second, LevelDimensionView::kWindowMode, 1.0);
        a.attachEditor(&host);
        b.attachEditor(&host);
        a.select();
        a.notifyEditor();
        // The unselected mark reports last on purpose: if both shared one slot, this call would
        // overwrite the selection of the first.
        b.notifyEditor();
    }
    LevelDimensionView a(&first, LevelDimensionView::kWindowMode, 1.0);
    LevelDimensionView b(&second, LevelDimensionView::kWindowMode, 1.0);
    a.attachEditor(&host);
    b.attachEditor(&host);
    EXPECT_TRUE(a.isSelected());
    EXPECT_FALSE(b.isSelected());
}

TEST(LevelDimensionView, CoincidentPointsStillDrawAMark)
{
    // With no distance between the points the mark is still complete, unlike a line dimension,
    // which draws nothing at zero length.
    LevelDimension dim(Point(5, 5), Point(5, 5), 1, true, false);
    LevelDimensionView view(&dim, LevelDimensionView::kWindowMode, 1.0);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    ASSERT_EQ(4u, out.size());
    EXPECT_EQ("0", labels(out).at(0)->getText());
}

}  // namespace
