/*
 * Checks the report views by what they hand out: extents, hit answers, primitive lists and, in the
 * last test, drawn pixels. The other tests read a view's primitives through dynamic_cast; the last
 * one renders a laid-out sheet into an offscreen context and samples its colours. A view holds its
 * model by pointer, so each test declares the model first and lets it outlive the view.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <filesystem>

#include <boost/make_shared.hpp>

#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "platform/offscreen_gl/png_file.h"
#include "report/snaps/report_snap.h"
#include "report/tables/report_table.h"
#include "report/tests/table_test_support.h"
#include "report/views/report_content_views.h"
#include "report/views/report_sheet_view.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/image_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;
using math::geometry2D::Point;

// Picks out the guides by their stipple pattern in list order, which the tests rely on when they
// index left, right, top and bottom. The pointers belong to the list, so it must outlive the
// result.
std::vector<const View2D::Line2D*> guides(const View2D::PrimitiveList& list)
{
    std::vector<const View2D::Line2D*> lines;
    for (const auto& p : list)
        if (const auto* line = dynamic_cast<const View2D::Line2D*>(p.get()); line && line->getStipple() == 0xFF00)
            lines.push_back(line);
    return lines;
}

TEST(ReportSheetView, PaperWithDashedGuidesAlongTheMargins)
{
    const ReportSheet page{SheetParams(), ReportFrameParams()};
    View2D::ReportSheetView view(&page, {});
    EXPECT_EQ(view.getExtent(), math::Extent(0, 0, 21000, 29700, 0, 0));
    EXPECT_FALSE(view.hitTest(Point(100, 100)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(-1, -1, 30000, 30000, 0, 0)));
    View2D::PrimitiveList list;
    view.getPrimitives(list);
    // The paper comes first, then the four guides, then 54 primitives of the page's own drawing; a
    // change to the default frame's drawing changes that last number.
    ASSERT_EQ(list.size(), 1u + 4u + 54u);
    const auto* paper = dynamic_cast<const View2D::Polygon2D*>(list.front().get());
    ASSERT_NE(paper, nullptr);
    EXPECT_TRUE(paper->isFilled());
    const auto lines = guides(list);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->getStart().x, 2000);
    EXPECT_EQ(lines[1]->getStart().x, 20500);
    EXPECT_EQ(lines[2]->getStart().y, 29200);  // the top margin, the sheet's top edge being at y = H
    EXPECT_EQ(lines[3]->getStart().y, 500);

    // Unequal margins: the guides stay on the frame's sides.
    SheetParams sheet;
    sheet.setMargins(2000, 1000, 500, 3000);
    const ReportSheet other{sheet, ReportFrameParams()};
    View2D::ReportSheetView otherView(&other, {});
    View2D::PrimitiveList otherList;
    otherView.getPrimitives(otherList);
    // Skips the paper and the four guides to reach the first primitive of the page's drawing, the
    // frame.
    const auto* frame = dynamic_cast<const View2D::Polygon2D*>(std::next(otherList.begin(), 5)->get());
    ASSERT_NE(frame, nullptr);
    const math::Extent frameBox = frame->getExtent();
    // The default page has 500 at both top and bottom, so exchanging the two while turning the
    // page over would go unnoticed there; with unequal margins it would show here.
    EXPECT_EQ(guides(otherList)[2]->getStart().y, frameBox.top);
    EXPECT_EQ(guides(otherList)[3]->getStart().y, frameBox.bottom);
}

PixelBuffer rowsOfPixels(int rows, int perRow)
{
    PixelBuffer pixels;
    pixels.resize(rows, perRow, 4);
    return pixels;
}

TEST(ReportContentViews, PictureKeepsItsProportionsFiveThousandHigh)
{
    const PixelBuffer pixels = rowsOfPixels(800, 600);
    View2D::ImageView view(&pixels);
    // The height is fixed at 5000 and the width follows from the proportions: 600 / 800 * 5000 =
    // 3750. An empty buffer must give an empty extent and no primitives.
    EXPECT_EQ(view.getExtent(), math::Extent(0, 0, 3750, 5000, 0, 0));
    View2D::PrimitiveList list;
    view.getPrimitives(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(dynamic_cast<const View2D::Image2D&>(*list.front()).getWidth(), 3750);

    const PixelBuffer none;
    View2D::ImageView empty(&none);
    EXPECT_EQ(empty.getExtent(), math::Extent());
    View2D::PrimitiveList nothing;
    empty.getPrimitives(nothing);
    EXPECT_TRUE(nothing.empty());
}

TEST(ReportContentViews, ReportViewSpansItsContentAndTheReport)
{
    ReportSnap report;
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    outline.addPoint({0, 0});
    outline.addPoint({20000, 100});
    report.getDrawSnap().addPrimitive(outline);
    report.getDrawSnap().addSegment({{0, 0}, {10, 0}});
    View2D::ReportView view(&report);
    auto content = boost::make_shared<View2D::DrawSnapView>(&report.getDrawSnap());
    view.addChild(content);
    // Called once the child is attached, so that the extent takes in the outline's 20000 by 100;
    // the segment lies within that and adds nothing.
    view.updateGeometry();
    EXPECT_EQ(view.getExtent(), math::Extent(0, 0, 20000, 100, 0, 0));
    std::vector<model_editor::Segment> segments;
    view.getSegments(segments);
    EXPECT_EQ(segments.size(), 1u);
    EXPECT_FALSE(view.hitTest(Point(0, 0)));

    View2D::PrimitiveList first, second;
    // Both reads must give the outline: handing out the primitives may not empty the snap.
    content->getPrimitives(first);
    content->getPrimitives(second);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST(ReportContentViews, TableViewShowsTheTable)
{
    const Table table = table_test::columnOfRows(2, 300, 50);
    View2D::TableView view(&table);
    EXPECT_EQ(view.getExtent(), math::Extent(0, 0, 300, 100, 0, 0));
    View2D::PrimitiveList list;
    view.getPrimitives(list);
    EXPECT_EQ(list.size(), 4u);  // two borders, two boxes
}

TEST(ReportSheetView, DrawnOffScreenAsWhitePaperOnGrey)
{
    // One pixel covers 50 world units both ways (22000 / 440 and 30700 / 614), so x = -250 falls
    // in column (-250 + 500) / 50 = 5, inside the grey border.
    constexpr int kWidth = 440, kHeight = 614;
    ReportTable report(table_test::columnOfRows(5, 3000, 800));
    report.setSheetSettings(SheetParams(), ReportFrameParams(), 1.0);
    report.layout(true);
    View2D::ReportSheetView view(report.getSheets().front().get(), {1, 1});

    platform::OffscreenGlContext context(kWidth, kHeight);
    ASSERT_TRUE(context.makeCurrent());
    // The font manager needs the current context's token before text is drawn, and is released
    // from it at the end while the context still exists.
    Text::GLFontManager::Instance().useContext(context.token());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The print editor's world: y up; 500 units of grey around the sheet.
    gluOrtho2D(-500, 21500, -500, 30200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    view.render();
    const std::filesystem::path file = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "report_sheet_view.png";
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(platform::writeRgbaPng(file, kWidth, kHeight, context.readRgba()));
    const auto pixelAt = [&](double x, double y) {
        // Window rows count from the bottom, as the world's y does.
        return context.pixel(static_cast<int>((x + 500) / 22000 * kWidth),
                             static_cast<int>((y + 500) / 30700 * kHeight));
    };
    const auto grey = pixelAt(-250, 15000);
    // A clear value of 0.5 is 127.5 in eight bits, so either rounding is accepted.
    EXPECT_NEAR(grey.r, 128, 1);
    const auto paper = pixelAt(15000, 20000);
    EXPECT_EQ(paper.r, 255);
    EXPECT_EQ(paper.g, 255);
    bool frame = false;
    // The frame's left side at x = 2000 is 2500 units from the window's left edge, which is column
    // 50. The line may land one column off, so the neighbours are tried too and one dark pixel is
    // enough.
    for (int dx = -1; dx <= 1; ++dx) {
        const auto p = context.pixel(static_cast<int>(2500.0 / 22000 * kWidth) + dx, kHeight / 2);
        frame = frame || p.r < 100;
    }
    EXPECT_TRUE(frame);
    Text::GLFontManager::Instance().releaseContext(context.token());
}

}  // namespace
