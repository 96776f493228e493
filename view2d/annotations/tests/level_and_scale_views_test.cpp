// Slab level lines and vertical height rulers.
#include <gtest/gtest.h>

#include <cmath>

#include "view2d/annotations/slab_level_view.h"
#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/annotations/tests/annotation_view_support.h"
#include "view2d/annotations/vert_scale_view.h"

namespace {

using namespace annotations_test;
using View2D::SlabLevelView;
using View2D::VertScaleView;
using View2D::Service::SlabLevel;
using View2D::Service::VertScale;

TEST(SlabLevelView, ReportLineRunsFromStartToEnd)
{
    SlabLevel level(2800, 0, 6000, true, false);
    SlabLevelView view(&level, SlabLevelView::kSheetMode);
    View2D::PrimitiveList out;
    view.getReportPrimitives(out);
    ASSERT_EQ(1u, out.size());
    const auto line = lines(out).at(0);
    expectSegment(*line, Point(0, 2800), Point(6000, 2800));
    EXPECT_EQ(0xFF00, line->getStipple());
    EXPECT_EQ(View2D::Color::black(), line->getColor());
    EXPECT_FALSE(view.hitTest(Point(3000, 2800)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(-1e6, -1e6, 1e6, 1e6, 0, 0)));
    std::vector<model_editor::Segment> snaps;
    view.getSegments(snaps);
    ASSERT_EQ(1u, snaps.size());
    EXPECT_EQ(Point(0, 2800), snaps[0].start);
    EXPECT_EQ(Point(1, 2800), snaps[0].end);
}

TEST(SlabLevelView, EditorLineSpansTheWindowWhereverItScrolls)
{
    SlabLevel level(2800, 0, 6000, true, false);
    for (double left : {-5000.0, 0.0, 9000.0}) {
        WindowHost host(800, 600, 0.1, left, 2000);
        SlabLevelView view(&level, SlabLevelView::kWindowMode);
        view.attachEditor(&host);
        view.select();
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        ASSERT_EQ(1u, out.size());
        // 2800 is 80 px above the window's bottom at y 2000.
        expectSegment(*lines(out)[0], Point(-800, 80), Point(800, 80));
        EXPECT_EQ(View2D::Color::black(), out.front()->getColor());
    }
}

struct Ruler {
    std::vector<boost::shared_ptr<View2D::Line2D>> lines;
    std::vector<boost::shared_ptr<View2D::Label2D>> labels;
};

Ruler draw(const VertScaleView& view)
{
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    return Ruler{lines(out), labels(out)};
}

TEST(VertScaleView, SheetRulerOfAStorey)
{
    VertScale scale(false);
    scale.set(2800, 0, 0, 200);
    VertScaleView view(&scale, VertScaleView::kSheetMode, 1.0);
    const Ruler r = draw(view);
    // The axis, six height ticks, fourteen row marks, 28 short ticks, the top tick.
    ASSERT_EQ(1u + 6 + 14 + 28 + 1, r.lines.size());
    ASSERT_EQ(6u + 14 + 1, r.labels.size());
    expectSegment(*r.lines[0], Point(0, 2800), Point(0, 0));
    for (int k = 0; k < 6; ++k) {
        expectSegment(*r.lines[1 + k], Point(0, 500 * k), Point(30, 500 * k));
        EXPECT_EQ(std::to_string(500 * k), r.labels[k]->getText());
        expectPoint(r.labels[k]->getPosition(), 15, 500 * k + 10);
    }
    for (int k = 0; k < 14; ++k) {
        expectSegment(*r.lines[7 + k], Point(-60, 200 * k), Point(0, 200 * k));
        EXPECT_EQ(std::to_string(k + 1), r.labels[6 + k]->getText());
        EXPECT_EQ(0, r.labels[6 + k]->getHorizontalAlignment());
        expectPoint(r.labels[6 + k]->getPosition(), -15, 200 * k + 10);
    }
    for (int k = 0; k < 28; ++k)
        expectSegment(*r.lines[21 + k], Point(0, 100 * k), Point(15, 100 * k));
    expectSegment(*r.lines.back(), Point(0, 2800), Point(30, 2800));
    EXPECT_EQ("2800", r.labels.back()->getText());
    expectPoint(r.labels.back()->getPosition(), 30, 2810);
    for (const auto& l : r.lines)
        EXPECT_EQ(View2D::Color::black(), l->getColor());
    const math::Extent e = view.getExtent();
    EXPECT_EQ(0.0, e.left);
    EXPECT_EQ(0.0, e.right);
    EXPECT_EQ(0.0, e.bottom);
    EXPECT_EQ(2800.0, e.top);
    EXPECT_FALSE(view.hitTest(Point(0, 100)));
}

TEST(VertScaleView, RowHeightsThatNeverRiseDrawNoRowMarks)
{
    for (double rowHeight : {0.0, -200.0}) {
        VertScale scale(false);
        scale.set(2800, 0, 0, rowHeight);
        VertScaleView view(&scale, VertScaleView::kSheetMode, 1.0);
        EXPECT_TRUE(view.getRowTexts().empty());
        const Ruler r = draw(view);
        EXPECT_EQ(1u + 6 + 28 + 1, r.lines.size()) << rowHeight;
        EXPECT_EQ(7u, r.labels.size());
    }
    VertScale flat(false);
    flat.set(0, 0, 0, 200);
    VertScaleView view(&flat, VertScaleView::kSheetMode, 0.5);
    const Ruler r = draw(view);
    ASSERT_EQ(2u, r.lines.size());
    ASSERT_EQ(1u, r.labels.size());
    EXPECT_EQ("0", r.labels[0]->getText());
    EXPECT_EQ(8, r.labels[0]->getTextStyle().height);
}

TEST(VertScaleView, TopTextTakesThePlaceOfAHeightTextJustBelowItOnSheetsAndInEditors)
{
    // Heights 2550 and 2500 would print over each other; the tick stays. The
    // editor's ruler leaves out what the sheet's does.
    struct Case {
        double height, textScale;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {2550, 1.0, {"0", "500", "1000", "1500", "2000", "2550"}},
        {2700, 1.0, {"0", "500", "1000", "1500", "2000", "2500", "2700"}},
        {2700, 2.0, {"0", "500", "1000", "1500", "2000", "2700"}},
    };
    for (const Case& c : cases) {
        for (const int mode : {VertScaleView::kSheetMode, VertScaleView::kWindowMode}) {
            VertScale scale(false);
            scale.set(c.height, 0, 0, 0);
            WindowHost host(800, 600, 0.1, 0, 0);
            VertScaleView view(&scale, mode, c.textScale);
            view.attachEditor(&host);
            const Ruler r = draw(view);
            std::vector<std::string> texts;
            for (const auto& l : r.labels)
                texts.push_back(l->getText());
            EXPECT_EQ(c.texts, texts) << c.height << " x" << c.textScale << " mode " << mode;
            // Every 500 keeps its long tick.
            EXPECT_EQ(1u + view.getHeightTexts().size() + static_cast<std::size_t>(std::ceil(c.height / 100)) + 1,
                      r.lines.size());
        }
    }
}

TEST(VertScaleView, EditorRulerStaysInTheWindow)
{
    VertScale scale(false);
    scale.set(2800, 1000, 0, 200);
    struct Case {
        double left;    // visible model x at the window's left edge
        double rulerX;  // pixels
    };
    // 0.1 px per mm: in view at 1000 - left; once it would leave, 20 px.
    for (const Case c : {Case{0, 100}, Case{700, 30}, Case{900, 20}, Case{5000, 20}}) {
        WindowHost host(800, 600, 0.1, c.left, 0);
        VertScaleView view(&scale, VertScaleView::kWindowMode, 1.0);
        view.attachEditor(&host);
        const Ruler r = draw(view);
        SCOPED_TRACE(c.left);
        expectSegment(*r.lines[0], Point(c.rulerX, 280), Point(c.rulerX, 0));
        // The first height tick: 6 px out to the axis; its text 3 px out.
        expectSegment(*r.lines[1], Point(c.rulerX + 6, 0), Point(c.rulerX, 0));
        expectPoint(r.labels[0]->getPosition(), c.rulerX + 3, 0);
        EXPECT_EQ(View2D::Color(0, 0, static_cast<double>(0.8f), 1), r.lines[0]->getColor());
        expectSegment(*r.lines.back(), Point(c.rulerX, 280), Point(c.rulerX + 6, 280));
    }
}

}  // namespace
