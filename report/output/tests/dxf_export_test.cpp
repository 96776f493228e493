/*
 * Checks the DXF export from the binary records up to finished files. The record tests read fields
 * at fixed byte offsets, and one test drives the drawing store through calls in the wrong order.
 * The remaining tests export pages or reports and compare a textual summary of the resulting file
 * with expected lines, while a headless user interface collects the messages the user would see.
 * Several of them also check that no drawing stays open and that a failure leaves no stray files.
 */
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <clocale>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/surface/headless_ui.h"
#include "report/output/cad_drawing_store.h"
#include "report/output/dxf_export.h"
#include "report/output/pdf_doc.h"
#include "report/output/tests/recording_canvas.h"
#include "report/output/tests/dxf_test_support.h"
#include "report/tables/report_table.h"
#include "report/tests/table_test_support.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using namespace logic_model::report;
using output_test::contains;
using output_test::countOf;

// Reads a field by its byte offset rather than by its member name, so a shifted record layout
// fails the test even if the members still hold the right values. Copying with memcpy avoids any
// alignment demand on the address.
template <class T>
T at(const void* record, std::size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

// Reads up to the first zero byte, so the text field has to be terminated within the record.
std::string textAt(const void* record, std::size_t offset)
{
    return std::string(static_cast<const char*>(record) + offset);
}

TEST(DxfRecords, LineTypesAtTheirOffsets)
{
    std::vector<LineTypeRecord> types = dxfLineTypeRecords();
    ASSERT_EQ(types.size(), 4u);
    struct Expected {
        const char* name;
        int count;
        double total;
        std::vector<double> elements;
    };
    // The total is the sum of the elements' absolute lengths: for DASHDOT, 0.25 + 0.125 + 0 +
    // 0.125 = 0.5. In DXF a positive element is a dash, a negative one a gap and zero a dot.
    const Expected expected[] = {
        {"CONTINUOUS", 0, 0.0, {}},
        {"DASHDOT", 4, 0.5, {0.25, -0.125, 0.0, -0.125}},
        {"DASHED", 2, 0.375, {0.25, -0.125}},
        {"DOT", 2, 0.125, {0.0, -0.125}},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const void* r = &types[i];
        EXPECT_EQ(textAt(r, 0), expected[i].name);
        EXPECT_EQ(at<std::int32_t>(r, 1028), expected[i].count);
        EXPECT_DOUBLE_EQ(at<double>(r, 1032), expected[i].total);
        // The elements are consecutive doubles from offset 1040, so element 3 of DASHDOT is read
        // at 1040 + 24 = 1064.
        for (std::size_t k = 0; k < expected[i].elements.size(); ++k)
            EXPECT_DOUBLE_EQ(at<double>(r, 1040 + 8 * k), expected[i].elements[k]) << expected[i].name << k;
    }
    EXPECT_EQ(textAt(&types[2], 516), "Dashed _ _ _ _ _ _ _ _ _ _ _ _ _ _ ");
}

TEST(DxfRecords, TextAndDimensionStylesAtTheirOffsets)
{
    TextStyleRecord text = dxfTextStyleRecord();
    EXPECT_EQ(textAt(&text, 0), "ARIAL");
    EXPECT_EQ(textAt(&text, 512), "ARIAL.TTF");
    EXPECT_DOUBLE_EQ(at<double>(&text, 1040), 1.0);
    EXPECT_DOUBLE_EQ(at<double>(&text, 1048), 80.0);

    DimStyleRecord dim = dxfDimStyleRecord();
    EXPECT_EQ(textAt(&dim, 0), "LINE_DIM");
    EXPECT_EQ(at<std::int32_t>(&dim, 516), 2);
    EXPECT_DOUBLE_EQ(at<double>(&dim, 520), 0.0);
    EXPECT_EQ(at<std::int32_t>(&dim, 528), 2);
    // The 32-bit value at 528 ends at 532, and this double starts at the next multiple of eight,
    // 536. The same gap lies between 2112 and 2120, whereas the value at 2100 ends exactly where
    // the double at 2104 begins.
    EXPECT_DOUBLE_EQ(at<double>(&dim, 536), 0.18);
    EXPECT_DOUBLE_EQ(at<double>(&dim, 544), 0.0625);
    EXPECT_EQ(textAt(&dim, 552), "ClosedFilled");
    EXPECT_EQ(textAt(&dim, 1064), "ClosedFilled");
    EXPECT_DOUBLE_EQ(at<double>(&dim, 1576), 0.18);
    EXPECT_EQ(textAt(&dim, 1584), "ARIAL");
    EXPECT_EQ(at<std::int32_t>(&dim, 2100), 3);
    EXPECT_DOUBLE_EQ(at<double>(&dim, 2104), 0.18);
    EXPECT_EQ(at<std::int32_t>(&dim, 2112), 1);
    EXPECT_DOUBLE_EQ(at<double>(&dim, 2120), 0.09);
}

TEST(DxfRecords, LineTypeByPattern)
{
    // The 16 bits are the stipple of a screen line: 0xCCCC is two on and two off, 0xFF00 eight on
    // and eight off. A solid line and a pattern that is not recognised both give CONTINUOUS.
    EXPECT_STREQ(dxfLineTypeFor(0xCCCC), "DOT");
    EXPECT_STREQ(dxfLineTypeFor(0xF08F), "DASHDOT");
    EXPECT_STREQ(dxfLineTypeFor(0xFF00), "DASHED");
    EXPECT_STREQ(dxfLineTypeFor(0x1234), "CONTINUOUS");
    EXPECT_STREQ(dxfLineTypeFor(0xFFFF), "CONTINUOUS");
}

// Walks the store through its states: load, create, section, table, and back out. A refused call
// returns 0 and must leave the state as it was, since the valid calls that follow are still
// expected to succeed.
TEST(CadExportDrawing, RefusesEverythingBeforeLoadAndOutOfOrder)
{
    CadExportDrawing drawing;
    EXPECT_FALSE(drawing.create("/tmp/never.dxf"));
    EXPECT_EQ(drawing.beginSection(cad::kHeaderSection), 0);
    ASSERT_TRUE(drawing.load());
    std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_order.dxf";
    ASSERT_TRUE(drawing.create(file.string()));
    EXPECT_EQ(drawing.beginTable(cad::kLineTypeTable), 0);  // outside the tables section
    EXPECT_EQ(drawing.beginSection(cad::kTablesSection), 1);
    EXPECT_EQ(drawing.beginSection(cad::kEntitiesSection), 0);  // nested
    EXPECT_EQ(drawing.beginTable(cad::kTextStyleTable), 1);
    LineTypeRecord line = dxfLineTypeRecords()[0];
    // The record itself is valid; it is refused because the text style table is the one open.
    EXPECT_EQ(drawing.addLineType(&line), 0);  // not the open table
    EXPECT_EQ(drawing.endTable(), 1);
    EXPECT_EQ(drawing.endSection(), 1);
    // Abandoning the drawing has to delete the file that create made and release the drawing, as
    // the two checks below require.
    drawing.discard();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(cad::openDrawingCount(), 0);
}

class DxfExport : public ::testing::Test {
protected:
    platform::HeadlessUiScope ui;
};

TEST_F(DxfExport, AnEmptyListWritesTheSectionsAndTablesThenTellsTheUser)
{
    std::filesystem::path file = output_test::artifactsDir() / "empty_reports.dxf";
    // An earlier run's file is removed first, so that what is read below was written by this
    // export.
    std::filesystem::remove(file);
    ASSERT_TRUE(exportPagesToDxf({}, file.string()));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "DXF файл успешно создан:\n" + file.string());
    EXPECT_EQ(cad::openDrawingCount(), 0);

    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    std::string dxf = content.str();
    // The order of the file: header, tables (line types, layers, text
    // styles, dimension styles), entities, end of file.
    std::vector<std::string> order = {"HEADER", "$ACADVER", "AC1009", "$DWGCODEPAGE", "ANSI_1251", "ENDSEC",
                                      "TABLES", "LTYPE",   "CONTINUOUS", "DASHDOT",  "DASHED",    "DOT",
                                      "ENDTAB", "LAYER",   "ENDTAB",     "STYLE",    "ARIAL",     "ENDTAB",
                                      "DIMSTYLE", "LINE_DIM", "ENDTAB",  "ENDSEC",   "ENTITIES",  "ENDSEC", "EOF"};
    std::size_t from = 0;
    for (const std::string& word : order) {
        std::size_t found = dxf.find("\n" + word + "\n", from);
        ASSERT_NE(found, std::string::npos) << word;
        // The search resumes one character past the newline before the word. The newline after the
        // word can then open the next match, while a repeated word such as ENDTAB has to be found
        // at a later place each time.
        from = found + 1;
    }
    std::string summary = output_test::dxfSummary(file);
    EXPECT_TRUE(contains(summary, "audit errors 0 fixes 0")) << summary;
    // With no pages the entities section has to be present but empty.
    EXPECT_FALSE(contains(summary, "polyline") || contains(summary, "text ") || contains(summary, "line "));
}

TEST_F(DxfExport, AnUncreatableFileIsAnErrorAndLeavesNoFile)
{
    // The folder does not exist, so the file cannot be created, and the single message must name
    // the path without claiming success.
    std::string file = "/nonexistent-folder/reports.dxf";
    EXPECT_FALSE(exportPagesToDxf({}, file));
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_FALSE(contains(ui->messages()[0].text, "успешно"));
    EXPECT_TRUE(contains(ui->messages()[0].text, file));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(cad::openDrawingCount(), 0);
}

TEST_F(DxfExport, AFailedWriteKeepsTheEarlierFile)
{
    // A folder of the target's name: the rename over it fails.
    std::filesystem::path target = std::filesystem::temp_directory_path() / "tarvel_dxf_target_dir.dxf";
    // The inner folder makes the target non-empty, and its survival shows that the export did not
    // clear the way for its own file.
    std::filesystem::create_directories(target / "inside");
    EXPECT_FALSE(exportPagesToDxf({}, target.string()));
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    // The temporary file is looked for beside the target; the failed rename must not leave it
    // behind.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        EXPECT_FALSE(contains(entry.path().filename().string(), "tarvel_dxf_target_dir.dxf.tmp"));
    std::filesystem::remove_all(target);
}

// A page as the report part hands it out: frame, title-block words, a
// dashed guide and a two-line label.
DxfPage framedPage(const std::string& word)
{
    DxfPage page;
    // Page units are 0.01 mm, so this is an upright A4 sheet of 210 × 297 mm.
    page.paperWidth = 21000.0;
    page.paperHeight = 29700.0;
    auto frame = boost::make_shared<View2D::Polygon2D>();
    for (auto [x, y] : {std::pair{2000.0, 500.0}, {20500.0, 500.0}, {20500.0, 29200.0}, {2000.0, 29200.0}})
        frame->addPoint(math::geometry2D::Point(x, y));
    page.primitives.push_back(frame);
    auto guide = boost::make_shared<View2D::Line2D>(View2D::Color(), 1.0, 0xFF00);
    guide->setStart(math::geometry2D::Point(3000.0, 2000.0));
    guide->setEnd(math::geometry2D::Point(9000.0, 2000.0));
    page.primitives.push_back(guide);
    // The list includes an empty text and one with a line break; the latter has to come out as two
    // separate texts.
    for (const char* text : {"Масштаб", "Разр.", "", "План\r\nэтажа"}) {
        auto label = boost::make_shared<View2D::Label2D>();
        label->setText(text);
        label->setPosition(math::geometry2D::Point(15000.0, 27000.0));
        page.primitives.push_back(label);
    }
    auto tail = boost::make_shared<View2D::Label2D>();
    tail->setText(word);
    tail->setPosition(math::geometry2D::Point(5000.0, 5000.0));
    tail->setAngle(90.0);
    page.primitives.push_back(tail);
    return page;
}

TEST_F(DxfExport, PagesStandSideBySideAndARealReaderAcceptsThem)
{
    std::filesystem::path file = output_test::artifactsDir() / "hand_made_pages.dxf";
    const std::string typed = "Лист 2 — № ✓ брус 150 × 200, Ø160, 12 м²";
    ASSERT_TRUE(exportPagesToDxf({framedPage("Лист 1"), framedPage(typed)}, file.string()));
    std::string summary = output_test::dxfSummary(file);
    EXPECT_TRUE(contains(summary, "version AC1009")) << summary;
    EXPECT_TRUE(contains(summary, "codepage ANSI_1251"));
    EXPECT_TRUE(contains(summary, "audit errors 0 fixes 0")) << summary;
    for (const char* ltype : {"ltype CONTINUOUS", "ltype DASHDOT", "ltype DASHED", "ltype DOT"})
        EXPECT_TRUE(contains(summary, ltype)) << ltype;
    EXPECT_TRUE(contains(summary, "ltype DASHED 'Dashed _ _ _ _ _ _ _ _ _ _ _ _ _ _ ' 0.375 [0.25, -0.125]"));
    EXPECT_TRUE(contains(summary, "style ARIAL ARIAL.TTF 1.0 80.0"));
    EXPECT_TRUE(contains(summary, "dimstyle LINE_DIM"));
    // Both pages carry the same title-block words, hence two of each.
    EXPECT_EQ(countOf(summary, "text 'Масштаб' 0"), 2u);
    EXPECT_EQ(countOf(summary, "text 'Разр.' 0"), 2u);
    EXPECT_EQ(countOf(summary, "text 'План' 0"), 2u);
    EXPECT_EQ(countOf(summary, "text 'этажа' 0"), 2u);
    // Every character reads back as typed: "—" and "№" from the code page,
    // the others from the escapes written for them.
    EXPECT_TRUE(contains(summary, "text '" + typed + "' 0")) << summary;
    // Read as raw bytes because the summary shows the text already decoded. Here "—" must be the
    // single byte 97 and "№" the byte B9, while "✓" must be spelled as an escape.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(contains(bytes, "\x97 \xB9 \\U+2713 \xE1\xF0\xF3\xF1 150 \\U+00D7 200, \\U+00D8" "160, 12 \xEC\\U+00B2"));
    // Units become millimetres and y is turned over: the frame's 2000 to 20500 across gives 20 to
    // 205, and its 500 to 29200 down gives 297 − 292 = 5 to 297 − 5 = 292. The second page is
    // shifted by 230 mm, its neighbour's 210 plus a gap of 20, so 20 becomes 250 and 205 becomes
    // 435.
    EXPECT_TRUE(contains(summary, "polyline closed CONTINUOUS 20.000 5.000 205.000 292.000")) << summary;
    EXPECT_TRUE(contains(summary, "polyline closed CONTINUOUS 250.000 5.000 435.000 292.000"));
    // The guide at 2000 units from the top lands at 297 − 20 = 277, and its pattern 0xFF00 selects
    // DASHED.
    EXPECT_TRUE(contains(summary, "line DASHED 30.000 277.000 90.000 277.000"));
    EXPECT_TRUE(contains(summary, "line DASHED 260.000 277.000 320.000 277.000"));
}

// The drawing is one document: its sheets are numbered through it, and a
// note naming the next sheet reads that sheet's number in the drawing.
TEST_F(DxfExport, TheSheetsOfAllReportsAreNumberedThroughTheDrawing)
{
    auto twoPages = boost::make_shared<ReportTable>(table_test::columnOfRows(22 * 2, 1000, 1000));
    auto onePage = boost::make_shared<ReportTable>(table_test::columnOfRows(3, 1000, 1000));
    for (const auto& report : {twoPages, onePage}) {
        report->setSheetSettings(SheetParams(), ReportFrameParams(), 1.0);
        report->layout(true);
    }
    // The expected numbers below hold only if the first report fills exactly two sheets, which
    // makes the second report's sheet number 3.
    ASSERT_EQ(twoPages->getSheets().size(), 2u);
    auto note = boost::make_shared<View2D::Label2D>();
    // The note stands on sheet 2 and refers one sheet ahead, into the other report. It must
    // therefore read 2 + 1 = 3, a number that comes from numbering the whole drawing.
    note->setText(sheetReferenceNote(1));
    note->setPosition(math::geometry2D::Point(5000.0, 5000.0));
    twoPages->getSheets().back()->getItems().push_back(note);

    std::filesystem::path file = output_test::artifactsDir() / "numbered_sheets.dxf";
    ASSERT_TRUE(exportReportsToDxf({twoPages, onePage}, file.string()));
    const std::string summary = output_test::dxfSummary(file);
    EXPECT_TRUE(contains(summary, "audit errors 0 fixes 0")) << summary;
    EXPECT_EQ(countOf(summary, "text '1' 0"), 1u) << summary;
    EXPECT_EQ(countOf(summary, "text '2' 0"), 1u);
    // The third sheet's number, and the count on the first.
    EXPECT_EQ(countOf(summary, "text '3' 0"), 2u);
    EXPECT_EQ(countOf(summary, "text 'см. лист 3' 0"), 1u);
}

TEST_F(DxfExport, ARussianNumberLocaleKeepsDecimalPoints)
{
    // The program runs under a Russian locale, whose decimal separator is a comma.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_locale.dxf";
    bool written = exportPagesToDxf({framedPage("Лист")}, file.string());
    // Restored before the assertion, which leaves the function on failure and would otherwise pass
    // the comma locale on to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(written);
    std::string summary = output_test::dxfSummary(file);
    EXPECT_TRUE(contains(summary, "audit errors 0 fixes 0")) << summary;
    EXPECT_TRUE(contains(summary, "polyline closed CONTINUOUS 20.000 5.000 205.000 292.000")) << summary;
    std::filesystem::remove(file);
}

// The drawing sets each line of a text where the PDF page prints it: a text
// of several lines hangs from its first line on both.
TEST_F(DxfExport, TextLinesStandWhereThePageFilePrintsThem)
{
    View2D::Label2D label;
    label.setText("План\r\nэтажа");
    label.setPosition(math::geometry2D::Point(15000.0, 27000.0));
    label.setHorizontalAlignment(1);
    label.setVerticalAlignment(1);
    pdf_test::RecordingCanvas canvas;
    report_output::PdfDoc pdf(canvas);
    ReportFrameParams none;
    none.frameType = 0;
    pdf.addSheetPage(ReportSheet(SheetParams(), none), {});
    // Drops the calls made by adding the page, so the recording holds the label's calls alone.
    canvas.calls.clear();
    pdf.drawPrimitive(label);
    double x = 0.0, y = 0.0;
    for (const std::string& call : canvas.calls) {
        if (call.rfind("SetTextMatrix(", 0) == 0) {
            // The first four numbers of the text matrix are skipped and the last two, its
            // translation, are stored, so a full match returns 2. If the label makes several such
            // calls, the last one counts.
            ASSERT_EQ(std::sscanf(call.c_str(), "SetTextMatrix(%*[^,],%*[^,],%*[^,],%*[^,],%lf,%lf)", &x, &y), 2);
        }
    }

    DxfPage page;
    page.paperWidth = 21000.0;
    page.paperHeight = 29700.0;
    // The page holds shared pointers, so it gets a copy of the label that lives on the stack.
    page.primitives.push_back(boost::make_shared<View2D::Label2D>(label));
    std::filesystem::path file = output_test::artifactsDir() / "text_lines.dxf";
    ASSERT_TRUE(exportPagesToDxf({page}, file.string()));
    const std::string summary = output_test::dxfSummary(file);
    // Page units are tenths of a millimetre, the drawing's millimetres.
    char first[64];
    // Only the scale differs: 1500 page units become 150.000 mm. No turning over is needed, as y
    // grows upwards in both PDF and DXF.
    std::snprintf(first, sizeof first, "text 'План' 0 %.3f %.3f", x / 10.0, y / 10.0);
    EXPECT_TRUE(contains(summary, first)) << first << "\n" << summary;
}

}  // namespace
