/*
 * Draws single primitives through PdfDoc onto a RecordingCanvas, which notes each canvas call as
 * text, so the tests compare the exact calls and their order. A page has to be added first,
 * because its height is needed to flip y; the tests then clear the recorded AddPage and look at
 * what the primitive alone produced. Drawing coordinates are ten times finer than page units and y
 * runs downwards, so on upright A4 the point (1000, 2000) becomes (100, 2970 - 200) = (100, 2770).
 */
#include "report/output/pdf_doc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "report/output/tests/recording_canvas.h"
#include "view2d/framework/image_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace {

using namespace report_output;
using logic_model::report::ReportFrameParams;
using logic_model::report::ReportSheet;
using logic_model::report::SheetParams;
using math::geometry2D::Point;
using pdf_test::RecordingCanvas;

// Frame type 0 leaves the page bare, so AddPage is the only call that adding the sheet records.
ReportSheet blankA4(int orientation = SheetParams::Portrait)
{
    SheetParams sheet;
    sheet.setOrientation(orientation);
    ReportFrameParams none;
    none.frameType = 0;
    return ReportSheet(sheet, none);
}

// The stipple is a 16-bit mask and the width is the line's own, not the canvas value: below,
// 0xFF00 becomes the dash [3,7] and 1.2 becomes 2.4, while a width of 1.0 stays 1.
View2D::Line2D line(Point a, Point b, int stipple, double width)
{
    View2D::Line2D result;
    result.setStart(a);
    result.setEnd(b);
    result.setStipple(stipple);
    result.setLineWidth(width);
    return result;
}

TEST(PdfDoc, PagesHaveTheirTrueSizeAndUserSpaceInTenthsOfAMillimetre)
{
    RecordingCanvas canvas;
    PdfDoc doc(canvas);
    doc.addSheetPage(blankA4(), {});
    doc.addSheetPage(blankA4(SheetParams::Landscape), {});
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"AddPage(595.2800,841.8900,0.2835)",
                                                      "AddPage(841.8900,595.2800,0.2835)"}));
    // The document reports the size of the page added last, here the landscape one.
    EXPECT_EQ(doc.getPageWidth(), 2970);
    EXPECT_EQ(doc.getPageHeight(), 2100);
}

TEST(PdfDoc, DashedThickLineIsScaledFlippedAndResetsTheDash)
{
    RecordingCanvas canvas;
    PdfDoc doc(canvas);
    doc.addSheetPage(blankA4(), {});
    canvas.calls.clear();
    doc.drawPrimitive(line({1000, 2000}, {3000, 2000}, 0xFF00, 1.2));
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"SetDash([3,7],2,2)", "SetLineWidth(2.4)", "MoveTo(100,2770)",
                                                      "LineTo(300,2770)", "Stroke", "SetDash([],0,0)"}));
}

// A polyline leaves its dash set after stroking, while a line resets it. The mask 0x1234 has no
// dash of its own, so the line sends no SetDash before its stroke and is drawn with the polyline's
// [3,7]; the reset comes after it.
TEST(PdfDoc, PathsKeepTheirDashForAnUnknownPattern)
{
    RecordingCanvas canvas;
    PdfDoc doc(canvas);
    doc.addSheetPage(blankA4(), {});
    canvas.calls.clear();
    View2D::Polyline2D path(View2D::Color::black(), 1.0, 0xFF00);
    path.addPoint({0, 0});
    path.addPoint({100, 0});
    doc.drawPrimitive(path);
    doc.drawPrimitive(line({0, 0}, {10, 0}, 0x1234, 1.0));
    const std::vector<std::string> expected = {"SetDash([3,7],2,2)", "SetLineWidth(1)", "MoveTo(0,2970)",
                                               "LineTo(10,2970)",    "Stroke",          "SetLineWidth(1)",
                                               "MoveTo(0,2970)",     "LineTo(1,2970)",  "Stroke",
                                               "SetDash([],0,0)"};
    EXPECT_EQ(canvas.calls, expected);
}

TEST(PdfDoc, MultiLineLabelIsLowered)
{
    RecordingCanvas canvas;
    PdfDoc doc(canvas);
    doc.addSheetPage(blankA4(), {});
    canvas.calls.clear();
    View2D::Label2D label;
    label.setText("a\r\nbcd");
    // The anchor lands at 2970 - 200 = 2770, and the first baseline 14 above it gives the 2784 in
    // the text matrix.
    label.setPosition({1000, 2000});
    label.setHorizontalAlignment(2);
    label.setVerticalAlignment(1);
    TextStyle style;
    // The font size is 0.6 of the style height: 100 gives 60 here, and 30 gives 18 in the next
    // test.
    style.height = 100;
    label.setTextStyle(style);
    doc.drawPrimitive(label);
    // Size 60, leading 1.25 x 60 = 75, the block 0.8 x 60 + 75 = 123 high
    // centred on the anchor: the last baseline 61 below it, the first a
    // leading above that, 14 above the anchor (page units, y up).
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"SetFontAndSize(60)", "BeginText", "SetTextLeading(75)",
                                                      "SetTextMatrix(1,0,-0,1,100,2784)", "ShowText(a)",
                                                      "ShowTextNextLine(bcd)", "EndText"}));
    EXPECT_EQ(PdfDoc::splitLines(label), (std::vector<std::string>{"a", "bcd"}));
}

TEST(PdfDoc, TextsAreWrittenAsTypedEachCharacterInAFaceThatHasIt)
{
    RecordingCanvas canvas;
    PdfDoc doc(canvas);
    doc.addSheetPage(blankA4(), {});
    View2D::Label2D label;
    // "Ø" is Arial's, the diameter sign only the fallback face's; the G clef
    // (beyond 16 bits) no face's, so it prints as the replacement mark.
    label.setText("Лист №1 Ø160\r\n\xE2\x8C\x80" "160 \xF0\x9D\x84\x9E");
    TextStyle style;
    style.height = 30;
    label.setTextStyle(style);
    canvas.calls.clear();
    doc.drawPrimitive(label);
    ASSERT_GT(canvas.calls.size(), 4u);
    // Skips the font, BeginText, leading and matrix calls that open a label. What remains shows a
    // new run wherever the face changes; ShowTextNextLine appears once, at the line break, and
    // later runs of that line use ShowText.
    const std::vector<std::string> texts(canvas.calls.begin() + 4, canvas.calls.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"ShowText(Лист №1 Ø160)", "SetFallbackFontAndSize(18)",
                                               "ShowTextNextLine(\xE2\x8C\x80)", "SetFontAndSize(18)",
                                               "ShowText(160 )", "SetFallbackFontAndSize(18)",
                                               "ShowText(\xEF\xBF\xBD)", "EndText"}));
}

PixelBuffer redBlockInWhite()
{
    // 100 rows of 200 pixels, white, with a red block of 40 rows of 80 pixels.
    PixelBuffer pixels;
    pixels.resize(100, 200, 4);
    unsigned char* data = pixels.getData();
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 200; ++j) {
            unsigned char* p = data + (i * 200 + j) * 4;
            const bool red = i >= 30 && i < 70 && j >= 60 && j < 140;
            p[0] = red ? 0 : 255;  // blue
            p[1] = red ? 0 : 255;  // green
            p[2] = 255;            // red
            p[3] = 255;
        }
    return pixels;
}

// The red block spans columns 60 to 139 and rows 30 to 69, hence 80 x 40 pixels. Enlarged 20 times
// it is 1600 x 800, and centring gives (2100 - 1600) / 2 = 250 and (2970 - 800) / 2 = 1085.
TEST(PdfDoc, PictureIsCroppedToItsDrawnPixelsAndCentred)
{
    RecordingCanvas canvas;
    PdfDoc doc(canvas);
    doc.addSheetPage(blankA4(), {});
    canvas.calls.clear();
    doc.drawPrimitive(View2D::Image2D({0, 0}, redBlockInWhite()));
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"DrawImage80x40(250,1085,1600,800)"}));
    ASSERT_EQ(canvas.images.size(), 1u);
    // Three bytes a pixel: the fourth channel is dropped and blue, green, red is turned into red,
    // green, blue.
    EXPECT_EQ(canvas.images[0].size(), 80u * 40u * 3u);
    EXPECT_EQ(canvas.images[0][0], 255);  // red first
    EXPECT_EQ(canvas.images[0][1], 0);
}

// White counts as not drawn, so an all-white picture is skipped just like an empty buffer.
TEST(PdfDoc, PictureWithoutDrawnPixelsIsLeftOut)
{
    RecordingCanvas canvas;
    PdfDoc doc(canvas);
    doc.addSheetPage(blankA4(), {});
    canvas.calls.clear();
    PixelBuffer white;
    white.resize(10, 10, 4);
    std::fill(white.getData(), white.getData() + white.getByteSize(), 255);
    doc.drawPrimitive(View2D::Image2D({0, 0}, white));
    doc.drawPrimitive(View2D::Image2D({0, 0}, PixelBuffer()));
    EXPECT_TRUE(canvas.calls.empty());
}

}  // namespace
