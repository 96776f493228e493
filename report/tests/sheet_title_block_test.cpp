/*
 * Calls ReportSheet::drawSheetTitleBlock with default sheet parameters and varied frame
 * parameters, then checks the primitives it appends by count, order and position. The order
 * carries meaning: the frame's outline is expected first and the block's outline second, while
 * texts are looked up by their exact wording. The last test goes through a whole ReportSheet
 * instead, where the frame parameters can be replaced between two collections.
 */
#include "report/report_sheet.h"

#include <gtest/gtest.h>

#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;
using math::geometry2D::Point;

View2D::PrimitiveList draw(int frameType, double scale = 1.0, const std::string& drawingName = "")
{
    ReportFrameParams frame;
    frame.frameType = frameType;
    frame.frameScale = scale;
    frame.drawingName = drawingName;
    View2D::PrimitiveList out;
    ReportSheet::drawSheetTitleBlock(SheetParams(), frame, out);
    return out;
}

// The pointer belongs to the list, so the list must outlive it. A temporary list will do only
// where the result is compared with null in the same expression.
const View2D::Label2D* findLabel(const View2D::PrimitiveList& list, const std::string& text)
{
    for (const auto& p : list)
        if (const auto* label = dynamic_cast<const View2D::Label2D*>(p.get()); label && label->getText() == text)
            return label;
    return nullptr;
}

void expectPoint(const Point& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
}

TEST(SheetTitleBlock, FullBlockOnA4PortraitHangsFromTheFramesLowerRightCorner)
{
    const View2D::PrimitiveList list = draw(3);
    ASSERT_EQ(list.size(), 54u);
    const auto* frame = dynamic_cast<const View2D::Polygon2D*>(list.front().get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getLineWidth(), 2.0);
    // Points 0 and 2 are opposite corners. In hundredths of a millimetre A4 is 21000 by 29700,
    // which leaves 2000 on the left and 500 on the other sides.
    expectPoint(frame->getPoints()[0], 2000, 500);
    expectPoint(frame->getPoints()[2], 20500, 29200);
    const auto* block = dynamic_cast<const View2D::Polygon2D*>(std::next(list.begin())->get());
    ASSERT_NE(block, nullptr);
    // The y axis runs down the page: a block 18500 wide and 5500 high, hung from (20500, 29200),
    // has its far corner at (2000, 23700).
    expectPoint(block->getPoints()[2], 2000, 23700);
    const View2D::Label2D* scale = findLabel(list, "1:100");
    ASSERT_NE(scale, nullptr);
    expectPoint(scale->getPosition(), 19600, 26450);
    EXPECT_EQ(scale->getHorizontalAlignment(), Text::AlignCenter);
    EXPECT_EQ(scale->getTextStyle().height, 60);
    ASSERT_NE(findLabel(list, "Разр."), nullptr);
    EXPECT_EQ(findLabel(list, "Разр.")->getHorizontalAlignment(), Text::AlignStart);
}

TEST(SheetTitleBlock, SimplifiedBlockHasThirteenPrimitivesScaleLow)
{
    const View2D::PrimitiveList list = draw(2);
    ASSERT_EQ(list.size(), 13u);
    ASSERT_NE(findLabel(list, "1:100"), nullptr);
    // The scale keeps the x of the full block but stands 500 above the frame's lower edge, against
    // 2750 there.
    expectPoint(findLabel(list, "1:100")->getPosition(), 19600, 28700);
}

TEST(SheetTitleBlock, OutlineOnlyNoneAndUnknownTypes)
{
    EXPECT_EQ(draw(1).size(), 1u);
    EXPECT_EQ(draw(0).size(), 0u);
    // A type outside the known ones still gets the outline alone.
    EXPECT_EQ(draw(7).size(), 1u);
}

TEST(SheetTitleBlock, HalfScaleShrinksTheBlockAndItsTextsNotTheFrame)
{
    const View2D::PrimitiveList list = draw(3, 0.5);
    const auto* frame = dynamic_cast<const View2D::Polygon2D*>(list.front().get());
    expectPoint(frame->getPoints()[2], 20500, 29200);
    const auto* block = dynamic_cast<const View2D::Polygon2D*>(std::next(list.begin())->get());
    // Half of 18500 by 5500 is 9250 by 2750, measured from the same corner: 20500 - 9250 = 11250
    // and 29200 - 2750 = 26450.
    expectPoint(block->getPoints()[2], 11250, 26450);
    EXPECT_DOUBLE_EQ(findLabel(list, "Масштаб")->getScale(), 0.5);

    ReportFrameParams half;
    half.frameScale = 0.5;
    const ReportSheet full{SheetParams(), ReportFrameParams()}, small{SheetParams(), half};
    // The area ends 500 above the frame, less the block's height.
    EXPECT_NEAR(small.getDrawingArea().top, 29200 - 500 - 2750, 1e-9);
    EXPECT_NEAR(full.getDrawingArea().top, 29200 - 500 - 5500, 1e-9);
    // The drawing starts 500 inside the frame's corner at (2000, 500) on both axes.
    expectPoint(full.getDrawingOrigin(), 2500, 1000);
}

TEST(SheetTitleBlock, TildeBreaksTheLinesOfTheMultiLineFieldsOnly)
{
    for (int type : {2, 3})
        EXPECT_NE(findLabel(draw(type, 1.0, "План~этажа"), "План\r\nэтажа"), nullptr) << type;
    ReportFrameParams frame;
    // This field is a single line, so its tilde must be printed as it is.
    frame.developedBy = "Иванов~И.";
    View2D::PrimitiveList out;
    ReportSheet::drawSheetTitleBlock(SheetParams(), frame, out);
    EXPECT_NE(findLabel(out, "Иванов~И."), nullptr);
}

TEST(SheetTitleBlock, PageDrawingIsTheFrameThenItsItems)
{
    ReportFrameParams none;
    none.frameType = 0;
    ReportSheet page(SheetParams(), none);
    View2D::PrimitiveList out;
    page.collectPrimitives(out);
    EXPECT_TRUE(out.empty());
    // The list is still empty here, so the 54 primitives all come from the second collection.
    // Default frame parameters give as many as type 3.
    page.setFrameParams(ReportFrameParams());
    page.collectPrimitives(out);
    EXPECT_EQ(out.size(), 54u);
}

}  // namespace
