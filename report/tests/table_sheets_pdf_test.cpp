// Table sheets of the report house under a long project name, written to PDF
// and read back word by word with poppler: every word stands inside the
// sheet's frame, and every word of the table inside the border of its cell.
// The summary parts list drawn on screen shows its letters where the PDF
// prints them, in the faces it prints them in.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <filesystem>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "model/testing/report_house.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/wall.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "platform/offscreen_gl/png_file.h"
#include "report/report_mediator.h"
#include "report/pages/report_sheet.h"
#include "report/tables/report_table.h"
#include "report/tests/pdf_tool_support.h"
#include "report/tests/printed_pdf.h"
#include "report/views/report_sheet_view.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/primitive_renderer.h"
#include "view2d/framework/text/letter_metrics.h"

namespace {

using logic_model::report::Report;
using logic_model::report::ReportSheet;
using logic_model::report::ReportTable;
using printed_pdf::PrintedPage;
using printed_pdf::toPoints;
using printed_pdf::Word;
using WordBox = printed_pdf::Box;
namespace fs = std::filesystem;

// These are matched against the report titles letter for letter, so a renamed report must be
// renamed here too.
const char* const kSheets[] = {"Сводная спецификация", "Маркировки стен", "Спецификация: Типы торцов"};

// The box takes its sides as left, top, right, bottom. On the page y grows downwards, so the
// extent's bottom, its smaller y, becomes the box's top.
WordBox onPage(const math::Extent& e) { return {toPoints(e.left), toPoints(e.bottom), toPoints(e.right), toPoints(e.top)}; }

// The frame is worked out from the paper size and margins rather than from a drawn outline, so the
// check doesn't depend on how the frame is printed.
WordBox frameOf(const ReportSheet& sheet)
{
    const auto& p = sheet.getSheetParams();
    return {toPoints(p.getMarginLeft()), toPoints(p.getMarginTop()), toPoints(p.getPaperWidth() - p.getMarginRight()),
            toPoints(p.getPaperHeight() - p.getMarginBottom())};
}

// The cells' borders on the printed page.
std::vector<WordBox> cellsOf(const ReportSheet& sheet)
{
    // Each polygon among the sheet's items counts as a cell's border. Any other polygon put there
    // would also stretch the table's area that the word test derives from these boxes.
    std::vector<WordBox> cells;
    for (const auto& item : sheet.getItems())
        if (item->getTypeId() == View2D::kPolygon2D)
            cells.push_back(onPage(item->getExtent()));
    return cells;
}

std::string describe(const Word& w)
{
    return "\"" + w.text + "\" at x " + std::to_string(w.box.left) + ".." + std::to_string(w.box.right) + ", y " +
           std::to_string(w.box.top) + ".." + std::to_string(w.box.bottom);
}

class TableSheetsPdf : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        // The report mediator is installed before the base fixture sets itself up, and part()
        // dereferences it from then on.
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        logic_model::getProjectParams().reports.projectName =
            "Жилой дом из бруса с мансардой, верандой и баней на участке 15 по Сосновой улице";
        giveLogsWorkedEnds();
        fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        // The reports are built last, once the house, the long project name and the worked log
        // ends are in place, so that the tables are made from them.
        mediator().plan->runMarkPass([] { part().buildAllReports(); });
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }

    // Ends whose sketches carry their sizes: slants and steps from above and
    // below, an arc, a slot.
    static void giveLogsWorkedEnds()
    {
        // These point at the logs inside the walls' rows, so the rows must not gain or lose logs
        // while the list is in use.
        std::vector<logic_model::Beam*> logs;
        for (logic_model::Wall* wall : house().getWalls())
            for (logic_model::BeamsRow& row : wall->getRows())
                for (logic_model::Beam& log : row.getBeams())
                    logs.push_back(&log);
        // Logs 0 to 5 are indexed below.
        ASSERT_GE(logs.size(), 6u);
        // The four ends differ in form, side and size: log 0 gets a slant from above of 25 by 30,
        // log 1 a slant from below of 26 by 31, log 2 a step from above of 27 by 32 and log 3 a
        // step from below of 28 by 33. Each pass makes a new end, since the log takes it over.
        for (int i = 0; i < 4; ++i) {
            std::unique_ptr<logic_model::SlantBeamEnd> end;
            if (i < 2)
                end = std::make_unique<logic_model::SlantBeamEnd>();
            else
                end = std::make_unique<logic_model::StepBeamEnd>();
            end->setWidth(25 + i);
            end->setHeight(30 + i);
            end->setCutType(i % 2 ? logic_model::BeamEnd::kFromBelow : logic_model::BeamEnd::kFromAbove);
            logs[static_cast<std::size_t>(i)]->setStartEnd(std::move(end));
        }
        auto arc = std::make_unique<logic_model::ArcBeamEnd>();
        arc->setRadius(80);
        logs[4]->setStartEnd(std::move(arc));
        // The slot goes on the finish end and is chosen by kind alone, with no sizes set here.
        logs[5]->setFinishEndKind(logic_model::BeamEnd::kRectSlot);
    }

    // The table report of that title.
    static boost::shared_ptr<Report> sheetTitled(const std::string& title)
    {
        // Reports that are not tables are passed over even if their title matches. The result is
        // null when no table has the title, so callers assert it before use.
        for (const auto& stored : *part().getReports())
            if (auto report = boost::dynamic_pointer_cast<ReportTable>(stored))
                if (report->getTitle() == title)
                    return report;
        return nullptr;
    }
};

TEST_F(TableSheetsPdf, EveryWordStandsInsideTheFrameAndInsideItsCell)
{
    std::list<boost::shared_ptr<Report>> reports;
    for (const char* title : kSheets) {
        auto report = sheetTitled(title);
        ASSERT_TRUE(report) << title;
        reports.push_back(report);
    }
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/table_sheets.pdf";
    ASSERT_TRUE(part().exportReportsToPdf(reports, file));
    struct Written {
        const Report* report;
        const ReportSheet* sheet;
    };
    // The sheets are listed in the order in which the reports were handed to the export, so that
    // page i of the PDF can be paired with written[i]. The raw pointers stay valid because the
    // reports list holds the owners.
    std::vector<Written> written;
    for (const auto& report : reports)
        for (const auto& sheet : report->getSheets())
            written.push_back({report.get(), sheet.get()});
    const std::vector<PrintedPage> pages = printed_pdf::readWords(file);
    // The pairing by index below relies on equal counts, so a difference has to stop the test
    // here.
    ASSERT_EQ(pages.size(), written.size());

    int tableWords = 0;
    bool projectNamed = false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string where = "page " + std::to_string(i + 1) + " (" + written[i].report->getTitle() + ")";
        const WordBox frame = frameOf(*written[i].sheet);
        const std::vector<WordBox> cells = cellsOf(*written[i].sheet);
        ASSERT_FALSE(cells.empty()) << where;
        // The table's area is the union of its cells, grown from the first one. Without a cell
        // there would be nothing to start from, hence the assertion above.
        WordBox table = cells.front();
        for (const WordBox& cell : cells)
            table = {std::min(table.left, cell.left), std::min(table.top, cell.top), std::max(table.right, cell.right),
                     std::max(table.bottom, cell.bottom)};
        for (const Word& w : pages[i].words) {
            // The frame allows a twentieth of a point for rounding, while the cells below allow
            // nothing.
            EXPECT_TRUE(frame.contains(w.box, 0.05)) << where << ": " << describe(w) << " outside the frame";
            projectNamed = projectNamed || w.text == "Название";
            // The word's centre decides whether it belongs to the table. A word that sticks out
            // over the table's edge is therefore still tested against its cell, and not passed
            // over as part of the title block.
            if (!table.contains(printed_pdf::Point{w.box.midX(), w.box.midY()}, 0.0))
                continue;  // the title block
            ++tableWords;
            // One and the same cell must hold both the centre and the whole box, so a word that
            // starts in one cell and runs into the next fails.
            const bool inCell = std::any_of(cells.begin(), cells.end(), [&](const WordBox& cell) {
                return cell.contains(printed_pdf::Point{w.box.midX(), w.box.midY()}, 0.0) && cell.contains(w.box, 0.0);
            });
            EXPECT_TRUE(inCell) << where << ": " << describe(w) << " crosses its cell's border";
        }
    }
    // These two guard against an empty success: if the words could not be read back, or all fell
    // outside the table, the loop above would have nothing to fail on.
    EXPECT_TRUE(projectNamed);
    EXPECT_GT(tableWords, 100);

    // The pages to look at.
    const std::string stem = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/table_sheets";
    // Only the tool's exit status is tested; the pictures are left among the artifacts for a
    // person to look at.
    EXPECT_EQ(pdf_test::run("pdftoppm -png -r 70 " + file + " " + stem).status, 0);
}

// The summary parts list's first page on screen: the print editor's
// world (y up) drawn off screen at a tenth of a millimetre to a pixel.
class SummaryOnScreen : public TableSheetsPdf {
protected:
    // A sheet unit is a hundredth of a millimetre, so a side of 210 mm, or 21000 units, becomes
    // 2100 pixels.
    static constexpr double kUnitsPerPixel = 10.0;

    void SetUp() override
    {
        TableSheetsPdf::SetUp();
        report = sheetTitled("Сводная спецификация");
        ASSERT_TRUE(report);
        ASSERT_FALSE(report->getSheets().empty());
        const logic_model::report::SheetParams& paper = report->getSheets().front()->getSheetParams();
        width = static_cast<int>(paper.getPaperWidth() / kUnitsPerPixel);
        height = static_cast<int>(paper.getPaperHeight() / kUnitsPerPixel);
        // The view and the list of all primitives go away with SetUp; the kept labels live on
        // through the shared entries in the labels list.
        View2D::ReportSheetView view(report->getSheets().front().get(), logic_model::report::SheetNumber{1, 1});
        View2D::PrimitiveList all;
        view.getPrimitives(all);
        // Empty labels and labels of blanks leave no ink, and the test of the drawn letters
        // demands ink from the labels it measures, so they are left out here.
        for (const auto& primitive : all)
            if (primitive->getTypeId() == View2D::kLabel2D &&
                static_cast<const View2D::Label2D&>(*primitive).getText().find_first_not_of(" ") != std::string::npos)
                labels.push_back(primitive);
    }

    // The labels drawn black on white as the print editor draws its world.
    std::vector<unsigned char> drawnLabels(platform::OffscreenGlContext& context)
    {
        // The caller must have made the context current before this, and must release the same
        // token from the font manager while the context still exists.
        Text::GLFontManager::Instance().useContext(context.token());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The projection spans exactly the picture's size in world units, so each pixel covers 10
        // by 10 units and y rises with the window rows. The pixel arithmetic of the test depends
        // on both.
        gluOrtho2D(0, width * kUnitsPerPixel, 0, height * kUnitsPerPixel);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        Text::GLFontManager::Instance().setWorldMode();
        View2D::renderPrimitives(labels);
        glFinish();
        return context.readRgba();
    }

    // Holding the report keeps its sheets alive for the tests that follow SetUp.
    boost::shared_ptr<Report> report;
    View2D::PrimitiveList labels;
    int width = 0, height = 0;
};

// Where the page prints a label's ink, in the world's units: the letters'
// frame the PDF sets them in, at the label's anchor.
WordBox printedInk(const View2D::Label2D& label, Text::LetterMetrics& letters, bool& inked)
{
    // The box means something only when inked comes back true; callers must test that first.
    Text::PrintedTextFrame f;
    inked = letters.letterFrame(label, f);
    const double k = Text::kDrawingUnitsPerPageUnit;
    const auto at = label.getPosition();
    // The box starts inside out, so the first corner replaces all four sides.
    WordBox box{1e300, 1e300, -1e300, -1e300};
    for (const double u : {0.0, f.width})
        for (const double v : {f.low, f.high}) {
            // All four corners are turned by the text's angle before the box is taken, which keeps
            // it right for upright texts. With cosA 0 and sinA 1, a width of 50 and letters from
            // -2 to 10 give x from -10 to 2 and y from 0 to 50, before the offset and the scale.
            const double x = at.x + k * (f.x + u * f.cosA - v * f.sinA);
            const double y = at.y + k * (f.y + u * f.sinA + v * f.cosA);
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    return box;  // top and bottom here are the world's low and high y
}

TEST_F(SummaryOnScreen, ShowsEveryLetterWhereThePdfPrintsIt)
{
    ASSERT_GT(labels.size(), 20u);
    platform::OffscreenGlContext context(width, height);
    ASSERT_TRUE(context.makeCurrent());
    const std::vector<unsigned char> rgba = drawnLabels(context);
    // The pixels are already copied, so the font manager can let go of the context here, before it
    // is destroyed at the end of the test.
    Text::GLFontManager::Instance().releaseContext(context.token());
    const std::filesystem::path picture = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "summary_on_screen.png";
    EXPECT_TRUE(platform::writeRgbaPng(picture, width, height, rgba));
    // Window rows count from the bottom, as the world's y does.
    const auto inked = [&](int x, int y) {
        // A pixel has four bytes and the first one is enough, as the text is black on white: below
        // 128 it is more than half ink. With a width of 2100, pixel (3, 2) starts at byte 4 * (2 *
        // 2100 + 3) = 16812.
        return rgba[4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x))] < 128;
    };

    // Each label's drawn ink fills the box its printed letters take, to
    // a pixel and a half; no ink lies outside those boxes.
    Text::LetterMetrics letters;
    const double slack = 1.5 * kUnitsPerPixel;
    std::vector<WordBox> boxes;
    for (const auto& primitive : labels) {
        const auto& label = static_cast<const View2D::Label2D&>(*primitive);
        bool hasInk = false;
        const WordBox expected = printedInk(label, letters, hasInk);
        // Such a label adds no box either, so any ink it did leave on screen would be counted as
        // astray below unless another label's box covers it.
        if (!hasInk)
            continue;
        boxes.push_back(expected);
        WordBox drawn{1e300, 1e300, -1e300, -1e300};
        // The search reaches three pixels beyond the printed box, twice the slack, so that letters
        // drawn slightly off are measured and reported instead of being cut off at the limit. A
        // left side at 1000 starts the search at (1000 - 30) / 10 = 97. The limits are clamped so
        // that no pixel outside the picture is read.
        const int x0 = std::max(0, static_cast<int>((expected.left - 3 * kUnitsPerPixel) / kUnitsPerPixel));
        const int x1 = std::min(width - 1, static_cast<int>((expected.right + 3 * kUnitsPerPixel) / kUnitsPerPixel));
        const int y0 = std::max(0, static_cast<int>((expected.top - 3 * kUnitsPerPixel) / kUnitsPerPixel));
        const int y1 = std::min(height - 1, static_cast<int>((expected.bottom + 3 * kUnitsPerPixel) / kUnitsPerPixel));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (inked(x, y)) {
                    // Ink is placed at the pixel's centre: pixel 97 covers 970 to 980 and counts
                    // as 975.
                    const double cx = (x + 0.5) * kUnitsPerPixel, cy = (y + 0.5) * kUnitsPerPixel;
                    drawn = {std::min(drawn.left, cx), std::min(drawn.top, cy), std::max(drawn.right, cx),
                             std::max(drawn.bottom, cy)};
                }
        // If no ink was found the box is still inside out, with left far above right, and the
        // comparison fails before the sides are compared.
        ASSERT_LT(drawn.left, drawn.right) << "\"" << label.getText() << "\" is not drawn";
        // Each side is held from both directions, so letters drawn too small fail as well as
        // letters drawn too large or shifted.
        EXPECT_NEAR(drawn.left, expected.left, slack) << label.getText();
        EXPECT_NEAR(drawn.right, expected.right, slack) << label.getText();
        EXPECT_NEAR(drawn.top, expected.top, slack) << label.getText();
        EXPECT_NEAR(drawn.bottom, expected.bottom, slack) << label.getText();
    }
    int astray = 0;
    // The second pass covers the whole picture, because the search around each label can't see ink
    // farther than three pixels from it. A pixel is accepted if its centre lies in some label's
    // box widened by the same 15 units.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!inked(x, y))
                continue;
            const printed_pdf::Point centre{(x + 0.5) * kUnitsPerPixel, (y + 0.5) * kUnitsPerPixel};
            const bool held = std::any_of(boxes.begin(), boxes.end(),
                                          [&](const WordBox& b) { return b.contains(centre, slack); });
            astray += held ? 0 : 1;
        }
    EXPECT_EQ(astray, 0) << "pixels of text drawn where the page prints none";
}

TEST_F(SummaryOnScreen, PrintsTheBoldAndItalicFacesTheScreenShows)
{
    bool bold = false, boldItalic = false;
    for (const auto& primitive : labels) {
        const TextStyle style = static_cast<const View2D::Label2D&>(*primitive).getTextStyle();
        // Bold italic labels don't count as bold, so each face has to be present on its own.
        bold = bold || (style.bold && !style.italic);
        boldItalic = boldItalic || (style.bold && style.italic);
    }
    // Without both faces on screen, finding them in the PDF would say nothing about the two
    // agreeing.
    ASSERT_TRUE(bold && boldItalic) << "the summary's headings are bold, its section titles bold italic";
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/summary_specification.pdf";
    ASSERT_TRUE(part().exportReportsToPdf({report}, file));
    const pdf_test::ToolRun fonts = pdf_test::run("pdffonts " + file);
    ASSERT_EQ(fonts.status, 0) << fonts.output;
    // The comma keeps the bold italic name from passing for the bold one, and the blank after the
    // regular name two lines below keeps out both bold names.
    EXPECT_NE(fonts.output.find("LiberationSans-Bold,"), std::string::npos) << fonts.output;
    EXPECT_NE(fonts.output.find("LiberationSans-BoldItalic"), std::string::npos) << fonts.output;
    EXPECT_NE(fonts.output.find("LiberationSans "), std::string::npos) << fonts.output;
    // Only the first page is turned into a picture, the same page that the screen test draws.
    EXPECT_EQ(pdf_test::run("pdftoppm -png -r 100 -f 1 -l 1 " + file + " " + std::string(TARVEL_TEST_ARTIFACTS_DIR) +
                            "/summary_specification")
                  .status,
              0);
}

}  // namespace
