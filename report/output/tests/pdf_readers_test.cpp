// The PDF file of three reports checked by the real readers of the poppler
// and qpdf tools: structure, page sizes, the embedded font, texts, the one
// picture and a few rendered pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <boost/make_shared.hpp>

#include "platform/surface/headless_ui.h"
#include "report/output/pdf_export.h"
#include "report/snaps/report_snap.h"
#include "report/snaps/report_snap_3d.h"
#include "report/tables/report_table.h"
#include "report/tests/pdf_tool_support.h"
#include "report/tests/table_test_support.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;
namespace fs = std::filesystem;

using pdf_test::countOf;
using pdf_test::run;
using pdf_test::ToolRun;

// An outline of 10000 x 5000, which at the expected scale of 1:40 takes 250 x 125 mm and so needs
// the sheet across.
boost::shared_ptr<Report> rectangleDrawing()
{
    auto report = boost::make_shared<ReportSnap>();
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(10000, 0),
                          math::geometry2D::Point(10000, 5000), math::geometry2D::Point(0, 5000)})
        outline.addPoint(p);
    report->getDrawSnap().addPrimitive(outline);
    ReportFrameParams frame;
    frame.drawingName = "План~этажа";
    report->setSheetSettings(SheetParams(), frame, 0.0);
    return report;
}

// The red block of 80 x 40 pixels lies inside a white margin, so the size listed by pdfimages
// tells whether the export cropped the picture.
boost::shared_ptr<Report> redPicture()
{
    PixelBuffer pixels;
    pixels.resize(100, 200, 4);
    unsigned char* data = pixels.getData();
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 200; ++j) {
            unsigned char* p = data + (i * 200 + j) * 4;
            const bool red = i >= 30 && i < 70 && j >= 60 && j < 140;
            p[0] = red ? 0 : 255;
            p[1] = red ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    auto report = boost::make_shared<ReportSnap3D>(View3D::Snap3D(View3D::Snap3DParams(), pixels));
    report->layout(true);
    return report;
}

// Laid out here, because pages() counts the table's sheets.
boost::shared_ptr<Report> tableOfRows(int count)
{
    auto report = boost::make_shared<ReportTable>(table_test::textRowsTable(count));
    report->setSheetSettings(SheetParams(), ReportFrameParams(), 10.0);
    report->layout(true);
    return report;
}

// The red, green and blue of the pixel (x, y) of a binary PPM file.
std::array<int, 3> pixelAt(const std::string& ppm, int x, int y)
{
    std::ifstream in(ppm, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    // One whitespace character separates the header from the pixel data. Left unread, it would
    // shift each colour by a byte.
    in.get();
    // Rows follow one another without padding, three bytes a pixel, so pixel (x, y) starts (y *
    // width + x) * 3 bytes after the header.
    in.seekg(static_cast<std::streamoff>((static_cast<long>(y) * width + x) * 3), std::ios::cur);
    // -1 marks a pixel that could not be read, such as one outside the picture; callers test for
    // values of at least 0 before taking a low value for a dark colour.
    std::array<int, 3> rgb{-1, -1, -1};
    if (magic != "P6" || x >= width || y >= height)
        return rgb;
    for (int& c : rgb)
        c = in.get();
    return rgb;
}

// Writes one PDF of three reports before the first test and lets the tests read it with outside
// tools. The order of the reports fixes the page numbers used below: the drawing is page 1, the
// picture page 2, and the table starts on page 3.
class PdfReaders : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        // Every test of the suite runs in a process of its own, several at a
        // time: the writer replaces the file in one rename, so a reader never
        // sees a half-written one, but a removal here could pull it away from
        // under another process's reader.
        file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/report_sheets.pdf";
        // Set before the export, which takes the table from this member. 150 rows are enough to
        // spread it over more than one sheet.
        table = tableOfRows(150);
        written = exportReportsToPdfFile();
    }
    static bool exportReportsToPdfFile()
    {
        return report_output::exportReportsToPdf({rectangleDrawing(), redPicture(), table}, file);
    }
    static int pages() { return 2 + static_cast<int>(table->getSheets().size()); }
    // Page numbers start at 1, and giving the same first and last page limits the text to that
    // page.
    static std::string text(int page)
    {
        return run("pdftotext -enc UTF-8 -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + file +
                   " -")
            .output;
    }

    static inline std::string file;
    static inline boost::shared_ptr<Report> table;
    static inline bool written = false;
};

TEST_F(PdfReaders, FileIsWellFormedWithTrueSizedPages)
{
    ASSERT_TRUE(written);
    ASSERT_GT(table->getSheets().size(), 1u);
    const ToolRun check = run("qpdf --check " + file);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
    const ToolRun info = run("pdfinfo -f 1 -l " + std::to_string(pages()) + " " + file);
    EXPECT_NE(info.output.find("Haru"), std::string::npos) << info.output;
    // The 10 x 5 m drawing on landscape A4, the picture and the table on
    // portrait.
    EXPECT_NE(info.output.find("Page    1 size:  841.89 x 595.28 pts"), std::string::npos) << info.output;
    // Every page but the landscape drawing is upright, which leaves one less than the page count.
    EXPECT_EQ(countOf(info.output, "595.28 x 841.89 pts"), pages() - 1) << info.output;
}

TEST_F(PdfReaders, FontIsEmbedded)
{
    const ToolRun fonts = run("pdffonts " + file);
    std::istringstream lines(fonts.output);
    // Without this flag a listing that names neither font would pass, since no expectation in the
    // loop would run.
    bool found = false;
    for (std::string line; std::getline(lines, line);)
        if (line.find("LiberationSans") != std::string::npos || line.find("DejaVuSans") != std::string::npos) {
            found = true;
            EXPECT_NE(line.find(" yes "), std::string::npos) << line;
        }
    EXPECT_TRUE(found) << fonts.output;
}

TEST_F(PdfReaders, TextsReadBackInCyrillic)
{
    const std::string first = text(1);
    // The drawing's scale the largest of the standard row it fits at.
    for (const char* expected : {"План", "этажа", "1:40", "Масштаб", "Разр."})
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    // The line break after the 1 keeps "Строка 10" and its like from matching.
    EXPECT_NE(text(3).find("Строка 1\n"), std::string::npos);
    EXPECT_NE(text(pages()).find("Строка 150"), std::string::npos);
}

TEST_F(PdfReaders, OnePictureCroppedToItsRedBlock)
{
    const ToolRun images = run("pdfimages -list " + file);
    std::istringstream lines(images.output);
    std::string line;
    // The listing opens with two lines, the column titles and a rule; the image rows come after
    // them.
    std::getline(lines, line);
    std::getline(lines, line);
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        std::istringstream fields(line);
        std::string page, number, type;
        int width = 0, height = 0;
        fields >> page >> number >> type >> width >> height;
        EXPECT_EQ(page, "2");
        EXPECT_EQ(width, 80);
        EXPECT_EQ(height, 40);
    }
    EXPECT_EQ(rows, 1) << images.output;
}

TEST_F(PdfReaders, RenderedPagesShowTheFrameAndTheRedPicture)
{
    const std::string prefix = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/report_sheets_page";
    // At 72 dpi a pixel is one point, so the upright A4 page is about 595 x 842 pixels. With
    // -singlefile the tool adds just ".ppm" to the prefix, which gives the names read below.
    for (int page : {1, 2}) {
        const std::string number = std::to_string(page);
        const ToolRun render =
            run("pdftoppm -r 72 -singlefile -f " + number + " -l " + number + " " + file + " " + prefix + "-" + number);
        ASSERT_EQ(render.status, 0) << render.output;
    }
    // 20 mm from the left edge at 72 dpi: the frame's left side.
    const int frameX = static_cast<int>(20.0 / 25.4 * 72.0 + 0.5);
    bool dark = false;
    // 20 mm is 56.69 points, rounded to 57. Columns 56 to 58 are tried because the rendered line
    // may fall into a neighbouring column.
    for (int x = frameX - 1; x <= frameX + 1; ++x) {
        const auto rgb = pixelAt(prefix + "-1.ppm", x, 400);
        dark = dark || (rgb[0] >= 0 && rgb[0] < 128 && rgb[1] >= 0 && rgb[1] < 128 && rgb[2] >= 0 && rgb[2] < 128);
    }
    EXPECT_TRUE(dark);
    // The middle of the upright page, which the centred red block covers.
    const auto centre = pixelAt(prefix + "-2.ppm", 297, 421);
    EXPECT_GT(centre[0], 200);
    EXPECT_GE(centre[1], 0);
    EXPECT_LT(centre[1], 60);
    EXPECT_GE(centre[2], 0);
    EXPECT_LT(centre[2], 60);
}

TEST(PdfExport, FailureIsToldAndLeavesTheOldFile)
{
    auto ui = std::make_shared<platform::HeadlessUi>();
    platform::installUserInterface(ui);
    const fs::path dir = fs::path(TARVEL_TEST_ARTIFACTS_DIR) / "pdf_failure";
    fs::create_directories(dir);
    const std::string target = (dir / "old.pdf").string();
    {
        // The inner block closes the stream, so the old content is on disk before the export
        // starts.
        std::ofstream old(target);
        old << "old";
    }
    // The font file does not exist, so the export fails although the target could be written; one
    // message must name the target.
    EXPECT_FALSE(report_output::exportReportsToPdf({rectangleDrawing()}, target, "/no/such/font.ttf"));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_NE(ui->messages()[0].text.find(target), std::string::npos);
    std::ifstream in(target);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "old");

    // Its folder "missing" is never created, so this time the target itself cannot be written.
    const std::string unreachable = (dir / "missing" / "new.pdf").string();
    EXPECT_FALSE(report_output::exportReportsToPdf({rectangleDrawing()}, unreachable));
    EXPECT_EQ(ui->messages().size(), 2u);
    EXPECT_FALSE(fs::exists(unreachable));
    // Neither failure may leave a partly written file in the folder or below it.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    platform::installUserInterface(nullptr);
}

}  // namespace
