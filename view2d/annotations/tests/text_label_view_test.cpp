// Text label views: the drawn text, colours by state, picking by the text's
// rectangle.
#include <gtest/gtest.h>

#include "view2d/annotations/tests/annotation_test_support.h"
#include "view2d/annotations/tests/annotation_view_support.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using namespace annotations_test;
using View2D::TextLabelView;
using View2D::Service::TextLabel;

// Measuring needs the fonts, and they a GL context.
class TextLabelViewTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no label is measured without a
    // working context.
    void SetUp() override { ASSERT_TRUE(canvas.isReady()); }
    view2d_test::OffscreenCanvas canvas{64, 64};
    TextLabel label{true};
};

// The expected size comes from the same measuring call the view makes in window mode, so the
// checks hold whatever the font's exact metrics. No editor is attached, and the model point (300,
// 200) is expected to serve as the window point.
TEST_F(TextLabelViewTest, CentredLabelIsHitWithinHalfItsSize)
{
    label.setText("Стена 1");
    label.setPosition(Point(300, 200));
    label.setAngle(45);  // ignored by picking
    label.setHorizontalAlignment(1);
    label.setVerticalAlignment(1);
    TextLabelView view(&label, TextLabelView::kWindowMode, 1.0);
    const math::Extent size = Text::GLFontManager::Instance().measureScreenText("Стена 1", label.getTextStyle());
    const double w = size.width(), h = size.height();
    // The checks below step 0.5 inside and 1 outside the edges, which tells nothing about a text
    // that measured as empty, so the test stops here if it did.
    ASSERT_GT(w, 10.0);
    ASSERT_GT(h, 5.0);
    EXPECT_TRUE(view.hitTest(Point(300, 200)));
    EXPECT_TRUE(view.hitTest(Point(300 + w / 2 - 0.5, 200 - h / 2 + 0.5)));
    EXPECT_TRUE(view.hitTest(Point(300 - w / 2 + 0.5, 200 + h / 2 - 0.5)));
    EXPECT_FALSE(view.hitTest(Point(300 + w / 2 + 1, 200)));
    EXPECT_FALSE(view.hitTest(Point(300, 200 + h / 2 + 1)));
    // The arguments run left, bottom, right, top: the first rectangle overlaps the label's right
    // edge by 1, the second starts 1 past it.
    EXPECT_TRUE(view.hitTestRect(math::Extent(300 + w / 2 - 1, 0, 1000, 1000, 0, 0)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(300 + w / 2 + 1, 0, 1000, 1000, 0, 0)));
    const math::Extent e = view.getExtent();
    EXPECT_NEAR(e.left, 300 - w / 2, 1e-9);
    EXPECT_NEAR(e.top, 200 + h / 2, 1e-9);
}

// Code 2 puts the rectangle's left or bottom edge on the anchor, 0 its right or top edge, 1 its
// middle. The vertical 7 is no known code and has to behave like 2.
TEST_F(TextLabelViewTest, RectangleFollowsTheAlignments)
{
    label.setText("AB");
    const math::Extent size = Text::drawnTextSize("AB", label.getTextStyle());
    struct Case {
        int h, v;
        double left, bottom;  // in widths and heights
    };
    for (const Case c : {Case{2, 2, 0, 0}, Case{0, 0, -1, -1}, Case{1, 1, -0.5, -0.5}, Case{0, 7, -1, 0}}) {
        label.setHorizontalAlignment(c.h);
        label.setVerticalAlignment(c.v);
        // A new view for each case, because the rectangle is worked out in the constructor and
        // does not follow later changes of the label.
        TextLabelView view(&label, TextLabelView::kSheetMode, 1.0);
        EXPECT_NEAR(c.left * size.width(), view.getTextRect().left, 1e-9) << c.h;
        EXPECT_NEAR(c.bottom * size.height(), view.getTextRect().bottom, 1e-9) << c.v;
        EXPECT_NEAR(size.width(), view.getTextRect().width(), 1e-9);
    }
}

TEST_F(TextLabelViewTest, ColourByStateAndScaledHeight)
{
    label.setText("x");
    label.setColor(View2D::Color(0, 0.5, 0, 1));
    label.setPosition(Point(10, 20));
    TextLabelView view(&label, TextLabelView::kSheetMode, 2.5);
    // Builds the primitives afresh on each call, so every check sees the view's current state.
    auto drawn = [&] {
        View2D::PrimitiveList out;
        view.getPrimitives(out);
        return labels(out).at(0);
    };
    EXPECT_EQ(View2D::Color(0, 0.5, 0, 1), drawn()->getColor());
    // The label's default height 20 times the view's scale 2.5.
    EXPECT_EQ(50, drawn()->getTextStyle().height);
    EXPECT_EQ(Point(10, 20), drawn()->getPosition());
    view.select();
    EXPECT_EQ(View2D::Color(1, 0, 0, 1), drawn()->getColor());
    // The view is still selected here: the disabled colour has to win over the selected one.
    view.disable();
    EXPECT_EQ(model_editor::View::getDisabledColor(), drawn()->getColor());
    EXPECT_EQ(model_editor::kTextLabelKind, view.getKind());
}

TEST_F(TextLabelViewTest, WindowModeDrawsAtTheWindowPoint)
{
    WindowHost host(1000, 500, 0.5, 100, 0);
    label.setPosition(Point(300, 200));
    TextLabelView view(&label, TextLabelView::kWindowMode, 1.0);
    // Attaching after construction is enough, since the window point is worked out at each drawing
    // and not stored.
    view.attachEditor(&host);
    View2D::PrimitiveList out;
    view.getPrimitives(out);
    expectPoint(labels(out).at(0)->getPosition(), 100, 100);
    EXPECT_EQ(20, labels(out).at(0)->getTextStyle().height);
}

}  // namespace
