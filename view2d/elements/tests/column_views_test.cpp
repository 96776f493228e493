// Columns in plan and in an axis elevation, and the marks pinned to them.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "model/walls/column.h"
#include "view2d/elements/child_column_up_view.h"
#include "view2d/elements/column_in_wall_view.h"
#include "view2d/elements/column_mark_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/framework/view_state_memory.h"

namespace {

using namespace element_test;
using namespace View2D;
using logic_model::Column;
using math::geometry2D::Vector;

// The column is 2000 high with its foot at model (1000, 0, 3000). In plan, model z becomes x and
// model x becomes y, so the plan views place it at (3000, 1000).
class ColumnViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        posts.setKind(logic_model::Profile::kColumns);
        column = std::make_unique<Column>(nullptr, &posts, 2000.0, math::geometry3D::Point(1000, 0, 3000));
    }
    // Declared before the column, which keeps a pointer to it: members are destroyed in reverse
    // order, so the profile is still there when the column goes.
    logic_model::Profile posts;
    std::unique_ptr<Column> column;
};

TEST_F(ColumnViews, ColumnIsInTheBandWhenItsHeightRangeMeetsIt)
{
    // The column occupies heights 0 to 2000, and the band counts as met when lower <= 2000 and
    // upper >= 0. Both ends are inclusive, so a hundredth beyond either of them is already
    // outside.
    struct Case {
        double lower, upper;
        bool inBand;
    } cases[] = {
        {0, 1000, true},
        {2000, 3000, true},    // touching at its top
        {2000.01, 3000, false},
        {-500, 0, true},       // touching at its foot
        {-500, -0.01, false},
    };
    for (const Case& c : cases) {
        ChildColumnUpView view(column.get(), c.lower, c.upper);
        EXPECT_EQ(view.isInBand(), c.inBand) << c.lower << ".." << c.upper;
        PrimitiveList list;
        view.getPrimitives(list);
        // A column outside the band is still drawn, unfilled and with a broken outline, but it
        // can't be picked and is left out of the report.
        ASSERT_EQ(list.size(), 1u);
        const auto polygon = boost::static_pointer_cast<Polygon2D>(list.front());
        EXPECT_EQ(polygon->isFilled(), c.inBand);
        EXPECT_EQ(polygon->getStipple(), c.inBand ? 0xFFFF : 0xCCCC);
        EXPECT_EQ(view.hitTest(view.getPosition()), c.inBand);
        PrimitiveList report;
        view.getReportPrimitives(report);
        EXPECT_EQ(report.size(), c.inBand ? 1u : 0u);
    }
}

TEST_F(ColumnViews, RoundColumnSectionIsCentredOnItsPlanPoint)
{
    ChildColumnUpView view(column.get(), 0, 1000);
    expectPoint(view.getPosition(), 3000, 1000);
    // Measured through the extent of the outline's points, so the check doesn't depend on how many
    // points approximate the circle or where they start.
    const math::Extent box = extentOfPoints(view.getOutline());
    const double w = posts.getWidth();
    EXPECT_NEAR((box.left + box.right) / 2, 3000, 1.0);
    EXPECT_NEAR(box.width(), w, 1.0);
}

TEST_F(ColumnViews, ColumnInAnElevationStandsAtItsOffsetWithItsLabelUpright)
{
    column->setLabel("К-1");
    // The second argument is the position along the elevation: the column is centred on x = -500,
    // and its 2000 of height puts the label at y = 1000, halfway up.
    ColumnInWallView view(column.get(), -500);
    const double w = column->getWidth();
    EXPECT_NEAR(view.getBounds().minX(), -500 - w / 2, 1e-9);
    EXPECT_NEAR(view.getBounds().maxY(), 2000, 1e-9);
    PrimitiveList list;
    view.getPrimitives(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front()->getColor(), Color(0.62, 0.48, 0.13, 1));
    const auto label = boost::static_pointer_cast<Label2D>(list.back());
    EXPECT_EQ(label->getText(), "К-1");
    EXPECT_EQ(label->getAngle(), 90.0);
    EXPECT_EQ(label->getColor(), Color::black());
    expectPoint(label->getPosition(), -500, 1000);
    // The box surrounds the whole column and still doesn't catch it: this view isn't selected by a
    // box.
    EXPECT_FALSE(view.hitTestRect(math::Extent(-10000, -10000, 10000, 10000, 0, 0)));
}

TEST_F(ColumnViews, MarkKneeAnchorsItsLabelOnWholeUnits)
{
    column->setMarkPlacement(Point(0, 0), Vector(10.6, -3.2));
    ColumnMarkView mark(column.get());
    PrimitiveList list;
    mark.getPrimitives(list);
    ASSERT_EQ(list.size(), 3u);
    const auto leader = boost::static_pointer_cast<Polyline2D>(list.front());
    ASSERT_EQ(leader->getPointCount(), 3u);
    // The leader's points are the anchor, the knee at anchor plus direction, and the end of the
    // shelf 100 further along x: 10.6 + 100 = 110.6.
    expectPoint(leader->getPoints()[1], 10.6, -3.2);
    expectPoint(leader->getPoints()[2], 110.6, -3.2);
    const auto label = boost::static_pointer_cast<Label2D>(*std::next(list.begin()));
    // The label's anchor is the knee rounded down, not towards zero: 10.6 gives 10 and -3.2 gives
    // -4. Truncation would give -3.
    expectPoint(label->getPosition(), 10, -4);
    EXPECT_EQ(label->getHorizontalAlignment(), 2);
    const auto diamond = boost::static_pointer_cast<Arc2D>(list.back());
    EXPECT_TRUE(diamond->isFilled());
    expectPoint(diamond->getCenter(), 0, 0);
}

TEST_F(ColumnViews, MarkShelfTurnsBackFrom90To270Degrees)
{
    // The shelf goes left from 90 to 270 degrees with both ends included, so straight up and
    // straight down give -100. The second case, (0.5, -0.866), points at 300 degrees and goes
    // right again. The alignment follows the side: 2 with a shelf to the right, 0 with one to the
    // left.
    struct Case {
        Vector direction;
        double shelf;
        int alignment;
    } cases[] = {{Vector(1, 0), 100, 2},  {Vector(0.5, -0.866), 100, 2}, {Vector(0, 1), -100, 0},
                 {Vector(0, -1), -100, 0}, {Vector(-1, 0.2), -100, 0}};
    for (const Case& c : cases) {
        column->setMarkPlacement(Point(0, 0), c.direction);
        ColumnMarkView mark(column.get());
        EXPECT_EQ(mark.getShelf().x, c.shelf);
        EXPECT_EQ(mark.getHorizontalAlignment(), c.alignment);
    }
}

TEST_F(ColumnViews, MarkIsGreenWhenSelectedAndGreyWhenDisabled)
{
    column->setMarkPlacement(Point(0, 0), Vector(100, 100));
    ColumnMarkView mark(column.get());
    struct Case {
        bool highlighted, selected, enabled;
        Color color;
    } cases[] = {
        {false, true, true, Color(0, 1, 0, 1)},
        {false, true, false, model_editor::View::getDisabledColor()},
        {true, false, true, Color::black()},
    };
    // One mark passes through all the cases, so each case sets all three states explicitly;
    // otherwise a state left by the previous case would leak into the next. The second case shows
    // that disabled wins over selected, the third that a highlight alone leaves the mark black.
    for (const Case& c : cases) {
        c.highlighted ? mark.setHighlighted() : mark.clearHighlighted();
        c.selected ? mark.select() : mark.deselect();
        c.enabled ? mark.enable() : mark.disable();
        PrimitiveList list;
        mark.getPrimitives(list);
        for (const auto& p : list)
            EXPECT_EQ(p->getColor(), c.color);
    }
    // The mark is still highlighted from the last case, and the report has to ignore that.
    PrimitiveList report;
    mark.getReportPrimitives(report);
    for (const auto& p : report)
        EXPECT_EQ(p->getColor(), Color::black());
    EXPECT_EQ(boost::static_pointer_cast<Label2D>(*std::next(report.begin()))->getTextStyle().height, 28);
}

TEST_F(ColumnViews, MarkIsPickedAlongItsLeaderOnly)
{
    column->setMarkPlacement(Point(0, 0), Vector(100, 0));
    ColumnMarkView mark(column.get());
    // The leader runs from (0, 0) to (100, 0) and is picked at a distance strictly below 10: 9.9
    // hits, 10 misses. The shelf continues to x = 200 but isn't part of the pickable line.
    EXPECT_TRUE(mark.hitTest(Point(50, 9.9)));
    EXPECT_FALSE(mark.hitTest(Point(50, 10)));
    EXPECT_FALSE(mark.hitTest(Point(150, 0)));  // on the shelf
    EXPECT_FALSE(mark.hitTest(Point(-5, 0)));   // beyond the anchor
    EXPECT_FALSE(mark.hitTestRect(math::Extent(-1000, -1000, 1000, 1000, 0, 0)));
}

// The editor keeps states under (key, kind): a mark and its column's plan
// view, and the marks of two columns, are remembered apart.
class MemoryHost : public model_editor::ViewHost {
public:
    // Both callbacks pass straight to one memory, so a state recorded by one view can be restored
    // into another view made later for the same element.
    void recordViewState(model_editor::View& v) override { memory.record(v); }
    void restoreViewState(model_editor::View& v) override { memory.restore(v); }
    model_editor::ViewStateMemory memory;
};

TEST_F(ColumnViews, MarkStateIsKeptApartFromItsColumnAndFromOtherMarks)
{
    // Shares the profile with the fixture's column but is a separate object, so the two marks must
    // get different keys.
    Column other(nullptr, &posts, 2000.0, math::geometry3D::Point(0, 0, 0));
    column->setMarkPlacement(Point(0, 0), Vector(100, 100));
    other.setMarkPlacement(Point(0, 0), Vector(100, 100));
    MemoryHost host;
    {
        // This mark is destroyed at the end of the block. What sameMark shows afterwards can
        // therefore have come from the host's memory alone.
        ColumnMarkView mark(column.get());
        mark.attachEditor(&host);
        mark.select();
        mark.notifyEditor();
    }
    ColumnMarkView sameMark(column.get());
    ColumnMarkView otherMark(&other);
    ChildColumnUpView plan(column.get(), 0, 1000);
    // Attaching to the host is what gives a new view its remembered state, so the views are
    // attached before the selection is checked. The host is declared ahead of them and outlives
    // them.
    for (model_editor::View* v : std::initializer_list<model_editor::View*>{&sameMark, &otherMark, &plan})
        v->attachEditor(&host);
    EXPECT_TRUE(sameMark.isSelected());
    EXPECT_FALSE(otherMark.isSelected());
    EXPECT_FALSE(plan.isSelected());
}

}  // namespace
