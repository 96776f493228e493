// The feedback of the dimension tools at one window pixel per model unit:
// red markers and box, a red cross where nothing would be made, the blue
// dimension the next click makes.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/feedback/dimension_tool_views.h"
#include "editor/tests/editor_test_support.h"
#include "editor/tests/window_host_fake.h"
#include "editor/tools/dimension/dimension_tools.h"
#include "geometry/lines/lines2d.h"
#include "view2d/framework/primitives.h"

namespace {

using math::geometry2D::Point;
using View2D::PrimitiveList;

const View2D::Color kRed(1, 0, 0, 1);
// 0.3f widened to double is not equal to 0.3, and count() compares colours with ==, so the
// constant is made from the float.
const View2D::Color kBlue(0, static_cast<double>(0.3f), 1, 1);

// Feeds mouse calls straight to a tool and examines the primitives its view produces, without a
// real window. The visible world runs from -1000 to 2000 in both directions.
class DimensionFeedback : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.getCanvas()->setWindowSize(3000, 3000);
        editor.getCanvas()->setWorldRectXYWH(-1000, -1000, 3000, 3000);
    }
    PrimitiveList drawn(model_editor::View& view) { return editor_test::primitivesOn(view, editor); }
    static void clicks(model_editor::Tool& tool, std::initializer_list<Point> points)
    {
        for (const Point& p : points) {
            tool.onMouseMove(p.x, p.y, 0);
            tool.onLButtonDown(p.x, p.y, 0);
        }
    }
    static int count(const PrimitiveList& list, const View2D::Color& color)
    {
        int n = 0;
        for (const auto& p : list)
            n += p->getColor() == color ? 1 : 0;
        return n;
    }
    // Picks the text primitives by type id, which is what makes the static_cast valid. The
    // pointers are not owned and die with the list.
    static std::vector<const View2D::Label2D*> labels(const PrimitiveList& list)
    {
        std::vector<const View2D::Label2D*> out;
        for (const auto& p : list)
            if (p->getTypeId() == View2D::kLabel2D)
                out.push_back(static_cast<const View2D::Label2D*>(p.get()));
        return out;
    }

    model_editor::test::TestEditor editor;
};

TEST_F(DimensionFeedback, AxisDimensionCrossedInsideTheBoxBlueBeyondIt)
{
    model_editor::ThreePointsDimTool tool(editor, false, 0);
    const auto view = tool.createView();
    view->updateGeometry();
    // Before the first click there is nothing to show.
    EXPECT_TRUE(view->isHidden());
    clicks(tool, {{0, 0}, {1000, 500}});
    // The middle of the box spanned by the two clicks, where no dimension can be placed.
    tool.onMouseMove(500, 250, 0);
    view->updateGeometry();
    EXPECT_FALSE(view->isHidden());
    PrimitiveList list = drawn(*view);
    EXPECT_EQ(count(list, kBlue), 0);
    EXPECT_EQ(list.size(), 4u + 1u + 2u);  // two markers, the box, the cross
    int dashed = 0;
    for (const auto& p : list)
        if (p->getTypeId() == View2D::kLine2D && static_cast<const View2D::Line2D&>(*p).getStipple() == 0xFF00)
            ++dashed;
    EXPECT_EQ(dashed, 2);

    // To the right of the box the tool measures along y: 500 - 0 gives the text 500, turned by 90
    // degrees to follow the upright line.
    tool.onMouseMove(1500, 250, 0);
    list = drawn(*view);
    const auto texts = labels(list);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->getText(), "500");
    EXPECT_DOUBLE_EQ(texts[0]->getAngle(), 90.0);
    EXPECT_EQ(texts[0]->getColor(), kBlue);
    EXPECT_EQ(count(list, kBlue), 2);  // the dimension line and its text
}

TEST_F(DimensionFeedback, AlignedTextReadsUpwardsFiveUnitsOffTheLine)
{
    model_editor::ThreePointsDimTool tool(editor, false, 1);
    const auto view = tool.createView();
    const Point f(1000, 500), s(0, 0);
    clicks(tool, {f, s});
    tool.onMouseMove(0, 1000, 0);
    // The labels point into the drawn list: it must outlive them.
    const PrimitiveList list = drawn(*view);
    const auto texts = labels(list);
    ASSERT_EQ(texts.size(), 1u);
    // The direction from f to s points left and down, so half a turn is added to make the text
    // read upwards.
    EXPECT_NEAR(texts[0]->getAngle(), (s - f).angle() + 180.0, 1e-9);
    // The root of 1000² + 500² is about 1118.03, shown without decimals.
    EXPECT_EQ(texts[0]->getText(), "1118");
    // The text's anchor (whole pixels) stands 5 units beyond the dimension
    // line, which runs through the cursor parallel to f-s.
    const Point at = editor.screenToWorld(texts[0]->getPosition());
    double fromMeasured = 0.0, fromCursor = 0.0;
    math::geometry2D::projectPointOnLine(at, f, s, &fromMeasured, nullptr);
    math::geometry2D::projectPointOnLine(Point(0, 1000), f, s, &fromCursor, nullptr);
    // Both distances are taken from the line f-s, about 894.4 for the cursor, so their difference
    // is the gap between text and dimension line. The tolerance of 1.5 allows for the anchor's
    // rounding to whole pixels.
    EXPECT_NEAR(fromMeasured - fromCursor, 5.0, 1.5);
}

TEST_F(DimensionFeedback, ChainPreviewTakesASharedCoordinateOnce)
{
    model_editor::AddNPointsDimension tool(editor);
    const auto view = tool.createView();
    // The x values are 0, 0, 300 and, with the press below, 300 again. Only two differ, so the
    // chain has a single link of 300.
    clicks(tool, {{0, 0}, {0, 100}, {300, 50}});
    tool.onMouseMove(300, 50, 0);
    tool.onLButtonDown(300, 50, 0);
    // The double click ends the collecting of points; the next move only places the dimension
    // line.
    tool.onLButtonDblClk(300, 50, 0);
    tool.onMouseMove(150, 600, 0);
    view->updateGeometry();
    EXPECT_FALSE(view->isHidden());
    // The labels point into the drawn list: it must outlive them.
    const PrimitiveList list = drawn(*view);
    const auto texts = labels(list);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->getText(), "300");
    EXPECT_DOUBLE_EQ(texts[0]->getAngle(), 0.0);
}

TEST_F(DimensionFeedback, AngleShowsTheInnerOrTheOuterAngle)
{
    struct Case {
        Point radius;
        const char* text;
    };
    // The arms run from the origin along x and y. A cursor between them gives 90 degrees, one on
    // the opposite side the remaining 360 - 90 = 270.
    for (const Case& c : {Case{{300, 300}, "90°"}, Case{{-300, -300}, "270°"}}) {
        model_editor::AngleDimensionTool tool(editor);
        const auto view = tool.createView();
        clicks(tool, {{1000, 0}, {0, 0}, {0, 1000}});
        tool.onMouseMove(c.radius.x, c.radius.y, 0);
        const PrimitiveList list = drawn(*view);
        const auto texts = labels(list);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->getText(), c.text);
        const auto arcs = std::count_if(list.begin(), list.end(), [](const auto& p) {
            return p->getTypeId() == View2D::kArc2D && static_cast<const View2D::Arc2D&>(*p).isSector();
        });
        EXPECT_EQ(arcs, 1);
    }
}

TEST_F(DimensionFeedback, TextMoveLeaderShelfPointsAwayFromHome)
{
    model_editor::DimOuterTool tool(editor);  // nothing selected: home at the origin
    const auto view = tool.createView();
    tool.onMouseMove(-500, 200, 0);
    const PrimitiveList list = drawn(*view);
    ASSERT_GE(list.size(), 3u);
    ASSERT_EQ(list.front()->getTypeId(), View2D::kPolyline2D);
    const auto& leader = static_cast<const View2D::Polyline2D&>(*list.front());
    ASSERT_EQ(leader.getPoints().size(), 3u);
    // The cursor is to the left of home, so the last piece of the leader runs 50 units further
    // left.
    EXPECT_DOUBLE_EQ(leader.getPoints()[2].x, leader.getPoints()[1].x - 50);
    EXPECT_EQ(labels(list)[0]->getHorizontalAlignment(), 0);
    // Every primitive in the list has to be red, the text included.
    EXPECT_EQ(count(list, kRed), static_cast<int>(list.size()));
}

}  // namespace
