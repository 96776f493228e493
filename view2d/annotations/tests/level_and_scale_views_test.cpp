// Slab level lines and vertical height rulers.
#include <gtest/gtest.h>

#include <algorithm>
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
        // Two blanks and more clear of the height figures right of the ruler.
        expectPoint(r.labels[6 + k]->getPosition(), -45, 200 * k + 10);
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

// A sheet's ruler at a scale where its courses stand closer than its
// numbers' letters numbers every second, fifth or tenth course, the first
// and the last always, the number just below the last left out where the
// two would meet; the heights every 500 likewise. The window's numbers every
// course. The text scale 1 sets 96 units of font, capitals of 69: numbers
// need 86 between their baselines.
TEST(VertScaleView, CoursesCloserThanTheirNumbersAreNumberedEverySecondFifthOrTenth)
{
    struct Case {
        double rowHeight, height;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {170, 2550, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
        {85, 1275, {"1", "3", "5", "7", "9", "11", "13", "15"}},
        {50, 800, {"1", "3", "5", "7", "9", "11", "13", "16"}},
        {25, 375, {"1", "5", "10", "15"}},
        {10, 200, {"1", "10", "20"}},
        {5, 100, {"1", "20"}},
    };
    for (const Case& c : cases) {
        VertScale scale(false);
        scale.set(c.height, 0, 0, c.rowHeight);
        VertScaleView view(&scale, VertScaleView::kSheetMode, 1.0);
        const Ruler r = draw(view);
        std::vector<std::string> numbers;
        std::vector<double> baselines;
        for (const auto& l : r.labels)
            if (l->getHorizontalAlignment() == 0) {
                numbers.push_back(l->getText());
                baselines.push_back(l->getPosition().y);
            }
        EXPECT_EQ(c.numbers, numbers) << c.rowHeight;
        for (std::size_t i = 1; i < baselines.size(); ++i)
            EXPECT_GE(baselines[i] - baselines[i - 1], 86.0) << c.rowHeight << " " << numbers[i];
        // Every course keeps its tick.
        EXPECT_EQ(view.getRowTexts().size(), static_cast<std::size_t>(std::count_if(
                                                  r.lines.begin(), r.lines.end(), [](const auto& line) {
                                                      return line->getStart().x == -60.0;
                                                  })));
        WindowHost host(800, 600, 0.1, 0, 0);
        VertScaleView window(&scale, VertScaleView::kWindowMode, 1.0);
        window.attachEditor(&host);
        std::size_t windowNumbers = 0;
        for (const auto& l : draw(window).labels)
            windowNumbers += l->getHorizontalAlignment() == 0 ? 1 : 0;
        EXPECT_EQ(view.getRowTexts().size(), windowNumbers);
    }
    // Heights 500 apart at a text scale of 10 (capitals of 690): every
    // second height, then the top.
    VertScale tall(false);
    tall.set(5300, 0, 0, 0);
    VertScaleView small(&tall, VertScaleView::kSheetMode, 10.0);
    std::vector<std::string> heights;
    for (const auto& l : draw(small).labels)
        heights.push_back(l->getText());
    EXPECT_EQ((std::vector<std::string>{"0", "1000", "2000", "3000", "5300"}), heights);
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
