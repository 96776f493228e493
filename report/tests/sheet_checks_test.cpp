// The sheet checks themselves, on pages of the report house that keep every
// rule: each check passes such a page, and names a fault planted on it (a
// word moved over the frame, a line through a figure, a word over a word, a
// cell text or sketch line out of its cell, letters too small, a scale off
// the standard row, two figures run together, two axis bubbles over each
// other) while a shelf under a text or a border touching it passes. The content streams' texts agree with the words
// poppler reads.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <filesystem>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/testing/report_house.h"
#include "report/report.h"
#include "report/report_mediator.h"
#include "report/pages/report_sheet.h"
#include "report/tests/printed_bubbles.h"
#include "report/tests/printed_course_scale.h"
#include "report/tests/printed_marks.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace {

using logic_model::report::Report;
using logic_model::report::ReportSheet;
using printed_pdf::PrintedPage;
using sheet_checks::Finding;
using sheet_checks::PrintedWord;
using sheet_checks::SheetOnPage;
namespace fs = std::filesystem;

// Page points back to sheet units (hundredths of a millimetre).
double toSheet(double points) { return points / 72.0 * 2540.0; }

struct Printed {
    PrintedPage page;
    SheetOnPage sheet;
};

class SheetChecks : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        mediator().plan->runMarkPass([] { View2D::reportMediator()->buildAllReports(); });
    }

    static boost::shared_ptr<Report> report(const std::string& titleStart)
    {
        for (const auto& stored : *View2D::reportMediator()->getReports())
            if (stored->getTitle().rfind(titleStart, 0) == 0)
                return boost::dynamic_pointer_cast<Report>(stored);
        ADD_FAILURE() << "no report " << titleStart;
        return {};
    }
    static ReportSheet& firstSheet(const boost::shared_ptr<Report>& r) { return *r->getSheets().front(); }

    // The report's first page, written alone and read back.
    static Printed print(const boost::shared_ptr<Report>& r)
    {
        fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/sheet_checks_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf";
        // A drawing is laid out again on export: its items are planted on
        // the page the export then writes.
        EXPECT_TRUE(View2D::reportMediator()->exportReportsToPdf({r}, file));
        std::string error;
        std::vector<PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
        EXPECT_FALSE(pages.empty()) << error;
        Printed printed;
        if (!pages.empty())
            printed.page = pages.front();
        printed.sheet = sheet_checks::sheetOnPage(*r, firstSheet(r), 1);
        return printed;
    }

    static std::vector<Finding> everyFinding(const Printed& p)
    {
        std::vector<Finding> all;
        for (auto check : {sheet_checks::findFrameNotAsTheTradeDraws, sheet_checks::findOutsideTheFrame,
                           sheet_checks::findWordsOverWords, sheet_checks::findWordsCrossedByLines,
                           sheet_checks::findOutsideTheCells, sheet_checks::findLettersTooSmall,
                           sheet_checks::findTableScaleOffTheRow, sheet_checks::findWordsTouching,
                           printed_bubbles::findBubblesOverlapping, sheet_checks::findBindingEdgeNotAtTheLeft,
                           sheet_checks::findTextLinesTouching, sheet_checks::findWordsOnCellBorders,
                           sheet_checks::findSameFiguresPiled}) {
            std::vector<Finding> found = check(p.page, p.sheet);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    static const PrintedWord* word(const std::vector<PrintedWord>& words, const std::string& text)
    {
        for (const PrintedWord& w : words)
            if (w.text == text)
                return &w;
        ADD_FAILURE() << "\"" << text << "\" is not printed";
        return nullptr;
    }

    static View2D::Label2D* label(ReportSheet& sheet, const std::string& text)
    {
        for (const auto& item : sheet.getItems())
            if (auto* l = dynamic_cast<View2D::Label2D*>(item.get()); l && l->getText() == text)
                return l;
        ADD_FAILURE() << "no label \"" << text << "\"";
        return nullptr;
    }

    // A thin solid line between two page points, planted on the sheet.
    static void plantLine(ReportSheet& sheet, const printed_pdf::Point& a, const printed_pdf::Point& b)
    {
        auto line = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 1.0, 0xFFFF);
        line->addPoint({toSheet(a.x), toSheet(a.y)});
        line->addPoint({toSheet(b.x), toSheet(b.y)});
        sheet.getItems().push_back(line);
    }

    static bool names(const std::vector<Finding>& found, const std::string& part)
    {
        return std::any_of(found.begin(), found.end(),
                           [&](const Finding& f) { return sheet_checks::describe(f).find(part) != std::string::npos; });
    }
};

TEST_F(SheetChecks, PagesThatKeepTheRulesPassEveryCheck)
{
    for (const char* title : {"План фундамента", "Схема стропил", "Спецификация столбов", "Спецификация: ось 1"}) {
        const Printed p = print(report(title));
        EXPECT_FALSE(p.page.lines.empty()) << title;
        EXPECT_FALSE(p.page.paths.empty()) << title;
        const std::vector<Finding> found = everyFinding(p);
        EXPECT_TRUE(found.empty()) << title << ": " << sheet_checks::describe(found, 20);
    }
}

TEST_F(SheetChecks, AWordMovedOverTheFrameIsNamed)
{
    const auto table = report("Спецификация столбов");
    ReportSheet& sheet = firstSheet(table);
    View2D::Label2D* moved = label(sheet, "Ст1");
    ASSERT_TRUE(moved);
    // 3 mm short of the paper's right edge: past the frame, 5 mm in from it.
    const auto& paper = sheet.getSheetParams();
    moved->setPosition({paper.getPaperWidth() - 300.0, moved->getPosition().y});
    const Printed p = print(table);
    const std::vector<Finding> found = sheet_checks::findOutsideTheFrame(p.page, p.sheet);
    EXPECT_TRUE(names(found, "\"Ст1\"") && names(found, "right edge")) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "page 1 (Спецификация столбов")) << sheet_checks::describe(found, 10);
}

TEST_F(SheetChecks, ALineThroughAFigureIsNamedButAShelfUnderItOrABorderAtItsEndIsNot)
{
    const auto table = report("Спецификация: ось 1");
    const Printed clean = print(table);
    const std::vector<PrintedWord> words = sheet_checks::wordsOf(clean.page);
    const PrintedWord* figure = word(words, "6.842");
    ASSERT_TRUE(figure);
    const double em = figure->line->size;
    const printed_pdf::TextLine& l = *figure->line;
    // A shelf just under the baseline, and a border at the word's end.
    plantLine(firstSheet(table), l.at(figure->start - em, -0.05 * em), l.at(figure->end + em, -0.05 * em));
    plantLine(firstSheet(table), l.at(figure->end + 0.02 * em, -0.3 * em), l.at(figure->end + 0.02 * em, em));
    const Printed edged = print(table);
    EXPECT_TRUE(sheet_checks::findWordsCrossedByLines(edged.page, edged.sheet).empty())
        << sheet_checks::describe(sheet_checks::findWordsCrossedByLines(edged.page, edged.sheet), 10);
    // A line struck through the figure's middle.
    plantLine(firstSheet(table), l.at(figure->start - em, 0.35 * em), l.at(figure->end + em, 0.35 * em));
    const Printed struck = print(table);
    const std::vector<Finding> found = sheet_checks::findWordsCrossedByLines(struck.page, struck.sheet);
    ASSERT_EQ(found.size(), 1u) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "\"6.842\" at x ")) << sheet_checks::describe(found, 10);
}

TEST_F(SheetChecks, AWordPrintedOverAnotherIsNamed)
{
    const auto table = report("Спецификация: ось 1");
    ReportSheet& sheet = firstSheet(table);
    View2D::Label2D* original = label(sheet, "Итого:");
    ASSERT_TRUE(original);
    auto copy = boost::make_shared<View2D::Label2D>(*original);
    copy->setText("Всего");
    copy->setPosition({original->getPosition().x + 150.0, original->getPosition().y + 50.0});
    sheet.getItems().push_back(copy);
    const Printed p = print(table);
    const std::vector<Finding> found = sheet_checks::findWordsOverWords(p.page, p.sheet);
    ASSERT_EQ(found.size(), 1u) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "\"Итого:\"") && names(found, "\"Всего\"")) << sheet_checks::describe(found, 10);
}

TEST_F(SheetChecks, ACellTextOrSketchLineOutOfItsCellIsNamed)
{
    const auto table = report("Спецификация: ось 1");
    const Printed clean = print(table);
    const std::vector<PrintedWord> words = sheet_checks::wordsOf(clean.page);
    const PrintedWord* mark = word(words, "1.1-2");
    ASSERT_TRUE(mark);
    // The mark pushed down until its baseline is a little below its row's
    // lower border, however tall the row is.
    const printed_pdf::Box markBox = sheet_checks::fontBounds(*mark);
    const printed_pdf::Box* cell = nullptr;
    const std::vector<printed_pdf::Box> cells = sheet_checks::tableCells(clean.page, clean.sheet);
    for (const printed_pdf::Box& c : cells)
        if (c.contains(markBox, 0.5))
            cell = &c;
    ASSERT_TRUE(cell);
    View2D::Label2D* moved = label(firstSheet(table), "1.1-2");
    ASSERT_TRUE(moved);
    const double down = cell->bottom - mark->line->origin.y + 0.2 * mark->line->size;
    moved->setPosition({moved->getPosition().x, moved->getPosition().y + toSheet(down)});
    // A sketch line from the middle of the mark's cell out past its right border.
    const printed_pdf::Point from = mark->line->at(mark->end, 0.3 * mark->line->size);
    plantLine(firstSheet(table), from, {from.x + 80.0, from.y});
    const Printed p = print(table);
    const std::vector<Finding> found = sheet_checks::findOutsideTheCells(p.page, p.sheet);
    EXPECT_TRUE(names(found, "\"1.1-2\"") && names(found, "bottom border")) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "a line 0.1 mm wide") && names(found, "border of its cell"))
        << sheet_checks::describe(found, 10);
    EXPECT_EQ(found.size(), 2u) << sheet_checks::describe(found, 10);
}

TEST_F(SheetChecks, LettersUnderTheLeastOnATableOrInItsTitleBlockAreNamed)
{
    const auto table = report("Спецификация: ось 1");
    View2D::Label2D* small = label(firstSheet(table), "Итого:");
    ASSERT_TRUE(small);
    // 2.28 mm: a style height of 38 on the sheet.
    TextStyle style = small->getTextStyle();
    style.height = 38;
    small->setTextStyle(style);
    small->setScale(1.0);
    const Printed p = print(table);
    const std::vector<Finding> found = sheet_checks::findLettersTooSmall(p.page, p.sheet);
    ASSERT_EQ(found.size(), 1u) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "\"Итого:\"") && names(found, "2.28 mm font")) << sheet_checks::describe(found, 10);
}

TEST_F(SheetChecks, ATableScaleOffTheStandardRowIsNamed)
{
    for (const char* text : {"1:1", "2:1", "2.5:1", "1:2.5", "1:100", "100:1"})
        EXPECT_TRUE(sheet_checks::isStandardScale(text)) << text;
    for (const char* text : {"1:46", "1:19", "1:3", "3:1", "", "1:1 1:1"})
        EXPECT_FALSE(sheet_checks::isStandardScale(text)) << text;
    const auto table = report("Спецификация: ось 1");
    ReportSheet& sheet = firstSheet(table);
    logic_model::report::ReportFrameParams frame = sheet.getFrameParams();
    frame.scaleText = "1:46";
    sheet.setFrameParams(frame);
    const Printed p = print(table);
    const std::vector<Finding> found = sheet_checks::findTableScaleOffTheRow(p.page, p.sheet);
    ASSERT_EQ(found.size(), 1u) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "\"1:46\"")) << sheet_checks::describe(found, 10);
}

TEST_F(SheetChecks, FiguresOfOneLineCloserThanABlankAreNamed)
{
    const auto table = report("Спецификация: ось 1");
    const Printed clean = print(table);
    const std::vector<PrintedWord> words = sheet_checks::wordsOf(clean.page);
    const PrintedWord* figure = word(words, "6.842");
    ASSERT_TRUE(figure);
    View2D::Label2D* original = label(firstSheet(table), "6.842");
    ASSERT_TRUE(original);
    // A second figure on its line, a fifth of a blank after its end: read as
    // "6.8426.842"; another a blank and a half after, read apart.
    const double blank = 0.278 * figure->line->size;
    for (const double after : {0.2 * blank, 1.5 * blank}) {
        auto copy = boost::make_shared<View2D::Label2D>(*original);
        copy->setHorizontalAlignment(2);
        copy->setVerticalAlignment(3);
        const printed_pdf::Point start = figure->line->at(figure->end + after, 0.0);
        copy->setPosition({toSheet(start.x), toSheet(start.y)});
        firstSheet(table).getItems().push_back(copy);
        const Printed p = print(table);
        const std::vector<Finding> found = sheet_checks::findWordsTouching(p.page, p.sheet);
        if (after < blank) {
            EXPECT_TRUE(names(found, "\"6.842\"") && names(found, "on one line")) << sheet_checks::describe(found, 10);
        } else {
            EXPECT_TRUE(found.empty()) << sheet_checks::describe(found, 10);
        }
        firstSheet(table).getItems().pop_back();
    }
}

// Axis bubbles are read as printed: the foundation plan's, apart; two
// planted 6 mm apart (7.3 mm across) are named, two 8 mm apart and a circle
// without a name over a bubble (a round log's section) are not.
TEST_F(SheetChecks, BubblesOverlappingAreNamed)
{
    const Printed plan = print(report("План фундамента"));
    const std::vector<printed_bubbles::PrintedBubble> bubbles = printed_bubbles::bubblesOf(plan.page);
    EXPECT_GE(bubbles.size(), 4u);
    EXPECT_TRUE(std::any_of(bubbles.begin(), bubbles.end(), [](const auto& b) { return b.name == "А"; }));
    EXPECT_TRUE(printed_bubbles::findBubblesOverlapping(plan.page, plan.sheet).empty())
        << sheet_checks::describe(printed_bubbles::findBubblesOverlapping(plan.page, plan.sheet), 10);

    const auto table = report("Спецификация столбов");
    ReportSheet& sheet = firstSheet(table);
    const auto plant = [&sheet](const std::string& name, double x, double y) {
        auto circle = boost::make_shared<View2D::Arc2D>(math::geometry2D::Point(), 365.0, 0.0, 360.0, 5.0);
        circle->setCenter({x, y});
        sheet.getItems().push_back(circle);
        if (name.empty())
            return;
        auto text = boost::make_shared<View2D::Label2D>();
        text->setText(name);
        text->setPosition({x, y});
        text->setHorizontalAlignment(1);
        text->setVerticalAlignment(1);
        text->setTextStyle(TextStyle());
        text->setScale(350.0 / (6.0 * 16.0));
        sheet.getItems().push_back(text);
    };
    plant("Ж", 6000.0, 20000.0);
    plant("И", 6600.0, 20000.0);
    plant("К", 12000.0, 20000.0);
    plant("Л", 12800.0, 20000.0);
    plant("", 12400.0, 20000.0);
    const Printed p = print(table);
    EXPECT_EQ(printed_bubbles::bubblesOf(p.page).size(), 4u);
    const std::vector<Finding> found = printed_bubbles::findBubblesOverlapping(p.page, p.sheet);
    ASSERT_EQ(found.size(), 1u) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "\"Ж\"") && names(found, "\"И\"") && names(found, "overlap by 1.3 mm"))
        << sheet_checks::describe(found, 10);
}

// Marks are read by their ink: the rafter scheme's and the course plan's
// keep clear of the lines passing them and of each other. Planted on a page
// read as a drawing's: a line running past a one-figure mark 0.1 mm off its
// ink, and a mark 0.1 mm under another, are named; a line 0.4 mm off, a
// leader ending at a mark and a shelf under it are not.
TEST_F(SheetChecks, ALineRunningPastAMarkOrAMarkOverAnotherIsNamed)
{
    for (const char* title : {"Схема стропил", "План порядовки: ось 1"}) {
        const Printed p = print(report(title));
        EXPECT_FALSE(printed_marks::marksOf(p.page, p.sheet).empty()) << title;
        for (auto check : {printed_marks::findLinesByMarks, printed_marks::findMarksOverMarks})
            EXPECT_TRUE(check(p.page, p.sheet).empty()) << title << ": "
                                                        << sheet_checks::describe(check(p.page, p.sheet), 10);
    }

    const auto table = report("Спецификация столбов");
    ReportSheet& sheet = firstSheet(table);
    const auto plant = [&sheet](const std::string& text, double x, double y) {
        auto label = boost::make_shared<View2D::Label2D>();
        label->setText(text);
        label->setPosition({x, y});
        label->setTextStyle(TextStyle());
        label->setScale(350.0 / (6.0 * 16.0));
        sheet.getItems().push_back(label);
    };
    plant("4", 6000.0, 20000.0);
    plant("Ф1", 12000.0, 20000.0);
    const auto asDrawing = [](Printed p) {
        p.sheet.table = false;
        return p;
    };
    const Printed before = asDrawing(print(table));
    // The planted mark, where it was planted (the table has figures of its own).
    const auto planted = [&](const Printed& p, const std::string& text, double x, double y) {
        for (const printed_marks::PrintedMark& m : printed_marks::marksOf(p.page, p.sheet))
            if (m.text == text && std::hypot(toSheet(m.line->origin.x) - x, toSheet(m.line->origin.y) - y) < 300.0)
                return m;
        ADD_FAILURE() << "no mark " << text;
        return printed_marks::PrintedMark{};
    };
    const printed_marks::PrintedMark four = planted(before, "4", 6000.0, 20000.0);
    const printed_marks::PrintedMark f1 = planted(before, "Ф1", 12000.0, 20000.0);
    ASSERT_TRUE(four.line && f1.line);
    const double mm = 72.0 / 25.4;
    const auto inkAt = [](const printed_marks::PrintedMark& m, double s, double t) { return m.line->at(s, t); };
    // Past "4" 0.1 mm right of its ink; 0.4 mm left of it.
    plantLine(sheet, inkAt(four, four.right + 0.1 * mm, four.bottom - 3 * mm),
              inkAt(four, four.right + 0.1 * mm, four.top + 3 * mm));
    plantLine(sheet, inkAt(four, four.left - 0.4 * mm, four.bottom - 3 * mm),
              inkAt(four, four.left - 0.4 * mm, four.top + 3 * mm));
    // A leader ending at "Ф1" and a shelf under it.
    plantLine(sheet, inkAt(f1, f1.left - 3 * mm, f1.bottom - 3 * mm), inkAt(f1, f1.left, f1.bottom - 0.05 * mm));
    plantLine(sheet, inkAt(f1, f1.left - 1 * mm, f1.bottom - 0.1 * mm),
              inkAt(f1, f1.right + 1 * mm, f1.bottom - 0.1 * mm));
    const Printed lined = asDrawing(print(table));
    const auto added = [&](const std::vector<Finding>& was, const std::vector<Finding>& is) {
        std::vector<Finding> fresh;
        for (const Finding& f : is)
            if (std::none_of(was.begin(), was.end(),
                             [&](const Finding& w) { return sheet_checks::describe(w) == sheet_checks::describe(f); }))
                fresh.push_back(f);
        return fresh;
    };
    const std::vector<Finding> found = added(printed_marks::findLinesByMarks(before.page, before.sheet),
                                             printed_marks::findLinesByMarks(lined.page, lined.sheet));
    ASSERT_EQ(found.size(), 1u) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "the mark \"4\"") && names(found, "running past 0.")) << sheet_checks::describe(found, 10);

    // "Ф2" 0.1 mm under the ink of "Ф1".
    const double baseline = f1.bottom - 0.1 * mm - f1.top;
    plant("Ф2", 12000.0, 20000.0 + toSheet(-baseline));
    const Printed stacked = asDrawing(print(table));
    const std::vector<Finding> over = added(printed_marks::findMarksOverMarks(before.page, before.sheet),
                                            printed_marks::findMarksOverMarks(stacked.page, stacked.sheet));
    ASSERT_EQ(over.size(), 1u) << sheet_checks::describe(over, 10);
    EXPECT_TRUE(names(over, "\"Ф1\"") && names(over, "\"Ф2\"") && names(over, "one over the other"))
        << sheet_checks::describe(over, 10);
}

// A course plan's ruler is read as printed: its numbers from "1" up, each a
// capital's height over the one below and two blanks clear of the heights
// beside them. Planted on a page read as a course plan's: numbers 2 mm apart
// (under their 2.5 mm capitals) and a "0" a blank from "1" are named.
TEST_F(SheetChecks, CourseNumbersCrowdedOrBesideAHeightAreNamed)
{
    const Printed plan = print(report("План порядовки: ось 1"));
    const auto numbers = printed_course_scale::courseNumbersOf(plan.page, plan.sheet);
    ASSERT_GE(numbers.size(), 10u);
    EXPECT_EQ(numbers.front().number, 1);
    EXPECT_TRUE(printed_course_scale::findCourseNumbersCrowded(plan.page, plan.sheet).empty())
        << sheet_checks::describe(printed_course_scale::findCourseNumbersCrowded(plan.page, plan.sheet), 10);

    const auto table = report("Спецификация столбов");
    ReportSheet& sheet = firstSheet(table);
    const auto plant = [&sheet](const std::string& text, double x, double y, int alignment) {
        auto label = boost::make_shared<View2D::Label2D>();
        label->setText(text);
        label->setPosition({x, y});
        label->setHorizontalAlignment(alignment);
        label->setTextStyle(TextStyle());
        label->setScale(350.0 / (6.0 * 16.0));
        sheet.getItems().push_back(label);
    };
    // Right-aligned at x 60 mm, 4 mm apart, then 2 mm; the "0" 1 mm right of "1".
    plant("1", 6000.0, 20000.0, 0);
    plant("2", 6000.0, 19600.0, 0);
    plant("3", 6000.0, 19400.0, 0);
    plant("0", 6100.0, 20000.0, 2);
    Printed p = print(table);
    p.sheet.title = "План порядовки: ось 1";
    p.sheet.table = false;
    ASSERT_EQ(printed_course_scale::courseNumbersOf(p.page, p.sheet).size(), 3u);
    const std::vector<Finding> found = printed_course_scale::findCourseNumbersCrowded(p.page, p.sheet);
    EXPECT_TRUE(names(found, "\"3\" at y") && names(found, "less than its capitals' height"))
        << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "\"1\" at y") && names(found, "from \"0\" on its line"))
        << sheet_checks::describe(found, 10);
    EXPECT_EQ(found.size(), 2u) << sheet_checks::describe(found, 10);
}

// A sheet bound at its top, and a word 10 mm from the paper's left edge, are
// named.
TEST_F(SheetChecks, ASheetBoundAtItsTopOrAWordInTheBindingStripIsNamed)
{
    const auto table = report("Спецификация столбов");
    ReportSheet& sheet = firstSheet(table);
    const logic_model::report::SheetParams bound = sheet.getSheetParams();
    // The margins a sheet turned across took before: 20 mm at the top.
    logic_model::report::SheetParams atTheTop = bound;
    atTheTop.setMargins(500, 2000, 500, 500);
    sheet.setSheetParams(atTheTop);
    const Printed turned = print(table);
    const std::vector<Finding> found = sheet_checks::findBindingEdgeNotAtTheLeft(turned.page, turned.sheet);
    EXPECT_TRUE(names(found, "left edge stands 5.0 mm in")) << sheet_checks::describe(found, 10);
    // Bound at its left, but a word moved 10 mm in from the paper's edge.
    sheet.setSheetParams(bound);
    View2D::Label2D* moved = label(sheet, "Ст1");
    ASSERT_TRUE(moved);
    moved->setPosition({1000.0, moved->getPosition().y});
    const Printed p = print(table);
    const std::vector<Finding> strayed = sheet_checks::findBindingEdgeNotAtTheLeft(p.page, p.sheet);
    ASSERT_EQ(strayed.size(), 1u) << sheet_checks::describe(strayed, 10);
    EXPECT_TRUE(names(strayed, "\"Ст1\"") && names(strayed, "into the binding strip"))
        << sheet_checks::describe(strayed, 10);
}

// Two lines of one text (one text object of the stream) whose boxes overlap
// by more than a tenth of their height touch: steps of 0.8 and 1.0 of the
// size do, 1.02 and 1.25 do not, and lines of two texts are no lines of one.
TEST(TextLinesTouching, LinesOfOneTextCloserThanTheirLettersAreNamed)
{
    const auto line = [](const std::string& text, double y, int textObject) {
        printed_pdf::TextLine l;
        l.text = text;
        l.origin = {100.0, y};
        l.size = 10.0;
        l.ascent = 9.05;
        l.descent = 2.12;
        l.capHeight = 7.16;
        l.textObject = textObject;
        for (const char c : text) {
            l.characters.push_back(std::string(1, c));
            l.advances.push_back(5.56);
        }
        return l;
    };
    struct Case {
        double step;
        int secondText;
        bool touch;
    };
    for (const Case& c :
         {Case{8.0, 0, true}, Case{10.0, 0, true}, Case{10.2, 0, false}, Case{12.5, 0, false}, Case{8.0, 1, false}}) {
        PrintedPage page;
        page.width = 595.0;
        page.height = 842.0;
        page.lines = {line("B.1-2(7),", 200.0, 0), line("Gy.1-2(7)", 200.0 + c.step, c.secondText)};
        const std::vector<Finding> found = sheet_checks::findTextLinesTouching(page, SheetOnPage{});
        EXPECT_EQ(!found.empty(), c.touch) << c.step << ": " << sheet_checks::describe(found, 5);
    }
}

TEST_F(SheetChecks, ACellTextTouchingItsBorderIsNamed)
{
    const auto table = report("Спецификация: ось 1");
    const Printed clean = print(table);
    const std::vector<PrintedWord> words = sheet_checks::wordsOf(clean.page);
    const PrintedWord* mark = word(words, "1.1-2");
    ASSERT_TRUE(mark);
    const printed_pdf::Box markBox = sheet_checks::fontBounds(*mark);
    const printed_pdf::Box* cell = nullptr;
    const std::vector<printed_pdf::Box> cells = sheet_checks::tableCells(clean.page, clean.sheet);
    for (const printed_pdf::Box& c : cells)
        if (c.contains(markBox, 0.5))
            cell = &c;
    ASSERT_TRUE(cell);
    // Raised until its box's top meets its cell's top border.
    View2D::Label2D* moved = label(firstSheet(table), "1.1-2");
    ASSERT_TRUE(moved);
    moved->setPosition({moved->getPosition().x, moved->getPosition().y - toSheet(markBox.top - cell->top)});
    const Printed p = print(table);
    const std::vector<Finding> found = sheet_checks::findWordsOnCellBorders(p.page, p.sheet);
    ASSERT_EQ(found.size(), 1u) << sheet_checks::describe(found, 10);
    EXPECT_TRUE(names(found, "\"1.1-2\"") && names(found, "top border")) << sheet_checks::describe(found, 10);
}

// Every upright word the content streams show is the word poppler reads at
// that place, and every word poppler reads is one the streams show.
TEST_F(SheetChecks, TheStreamsShowTheWordsPopplerReads)
{
    int compared = 0;
    for (const char* title : {"План порядовки: ось 1", "Спецификация: ось 1", "Сводная спецификация"}) {
        const Printed p = print(report(title));
        const std::vector<PrintedWord> words = sheet_checks::wordsOf(p.page);
        for (const PrintedWord& w : words) {
            if (w.line->along.x < 0.9999)
                continue;
            ++compared;
            const printed_pdf::Box box{w.line->at(w.start, 0).x, w.line->origin.y - w.line->ascent,
                                       w.line->at(w.end, 0).x, w.line->origin.y + w.line->descent};
            const bool read = std::any_of(p.page.words.begin(), p.page.words.end(), [&](const printed_pdf::Word& r) {
                return std::fabs(r.box.top - box.top) < 0.1 && std::fabs(r.box.bottom - box.bottom) < 0.1 &&
                       r.box.contains(box, 0.1) && r.text.find(w.text) != std::string::npos;
            });
            EXPECT_TRUE(read) << title << ": \"" << w.text << "\" is not read where the stream shows it";
        }
        for (const printed_pdf::Word& r : p.page.words) {
            const bool shown = std::any_of(words.begin(), words.end(), [&](const PrintedWord& w) {
                return sheet_checks::fontBounds(w).contains(printed_pdf::Point{r.box.midX(), r.box.midY()}, 0.1);
            });
            EXPECT_TRUE(shown) << title << ": poppler reads \"" << r.text << "\" that no stream shows";
        }
    }
    EXPECT_GT(compared, 200);
}

}  // namespace

// A level's figure printed again a fifth of its letters' size under itself
// reads as one figure piled twice; a letter's size away, or beside itself on
// its own baseline (two equal spans of a chain), it is another thing's figure;
// a log's mark repeats on every course and is no figure.
TEST_F(SheetChecks, OneFigurePiledTwiceIsNamed)
{
    const auto textLine = [](const std::string& text, double x, double y) {
        printed_pdf::TextLine line;
        line.text = text;
        line.origin = {x, y};
        line.size = 10.0;
        line.ascent = 9.0;
        line.descent = 2.0;
        for (const char c : text) {
            line.characters.emplace_back(1, c);
            line.advances.push_back(5.5);
        }
        return line;
    };
    struct Case {
        const char* text;
        double dx, dy;  // the second print's baseline from the first's, points
        bool named;
    };
    const Case cases[] = {
        {"2990", 0.0, 11.0 + 2.0, true},  // a fifth of the size under the first's box
        {"2990", 8.0, 11.0 + 2.0, true},  // piled, half a figure aside
        {"2990", 0.0, 11.0 + 10.0, false},
        {"2990", 40.0, 0.0, false},  // a chain's equal spans
        {"2990", 22.0 + 1.0, 0.0, false},
        {"100", 12.0, 13.0, false},  // a chain's figures staggered a short span apart
        {"1.1-2", 0.0, 11.0 + 1.0, false},
        {"+3.150", 0.0, 11.0 + 1.0, true},
    };
    for (const Case& c : cases) {
        PrintedPage page;
        page.width = page.height = 600.0;
        page.lines = {textLine(c.text, 100.0, 100.0), textLine(c.text, 100.0 + c.dx, 100.0 + c.dy)};
        const std::vector<Finding> found = sheet_checks::findSameFiguresPiled(page, SheetOnPage{});
        EXPECT_EQ(!found.empty(), c.named) << c.text << " " << c.dx << ", " << c.dy << "\n"
                                          << sheet_checks::describe(found, 5);
    }
}

// A page made by hand: its frame, and words each in a box of its own.
struct HandPage {
    PrintedPage page;
    SheetOnPage sheet;
    HandPage(bool table, int pieces)
    {
        sheet.frame = {56.7, 14.2, 1176.4, 827.7};
        sheet.titleBlock = {652.0, 671.8, 1176.4, 827.7};
        sheet.table = table;
        sheet.pieces = pieces;
        sheet.piece = pieces - 1;
        sheet.title = "hand";
        rectangle(56.7, 14.2, 1176.4, 827.7);
    }
    void stroke(const std::vector<printed_pdf::Point>& points, bool closed = false)
    {
        page.paths.push_back({points, closed, 0.5, false});
    }
    void rectangle(double left, double top, double right, double bottom)
    {
        stroke({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, true);
    }
    void word(const std::string& text, double x, double y) { page.words.push_back({{x, y, x + 20.0, y + 8.0}, text}); }
};

TEST(ContinuedSheets, APieceWithNothingButASectionLineIsNamedAndOneWithLogsIsNot)
{
    HandPage bare(false, 6);
    bare.stroke({{100, 500}, {600, 200}});
    bare.word("см.", 100, 30);
    bare.word("лист", 125, 30);
    bare.word("3", 150, 30);
    EXPECT_EQ(sheet_checks::findContinuedSheetWithoutItsDrawing(bare.page, bare.sheet).size(), 1u);
    HandPage logs = bare;
    for (int i = 0; i < 6; ++i)
        logs.rectangle(100, 500 + 20 * i, 600, 518 + 20 * i);
    EXPECT_TRUE(sheet_checks::findContinuedSheetWithoutItsDrawing(logs.page, logs.sheet).empty());
    // One sheet is no continued drawing.
    HandPage single = bare;
    single.sheet.pieces = 1;
    single.sheet.piece = 0;
    EXPECT_TRUE(sheet_checks::findContinuedSheetWithoutItsDrawing(single.page, single.sheet).empty());
}

TEST(TableTotals, APageHoldingOnlyClosingLinesIsNamedAndOneWithRowsBeforeThemIsNot)
{
    HandPage alone(true, 1);
    alone.rectangle(60, 20, 400, 40);
    alone.rectangle(400, 20, 460, 40);
    alone.rectangle(460, 20, 560, 40);
    alone.word("Итого:", 200, 26);
    alone.word("52", 410, 26);
    alone.word("13.854", 470, 26);
    alone.rectangle(60, 40, 560, 60);
    alone.word("Общая", 70, 46);
    alone.word("площадь", 95, 46);
    const std::vector<Finding> found = sheet_checks::findTableTotalAlone(alone.page, alone.sheet);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found.front().what.find("Итого: 52 13.854"), std::string::npos) << found.front().what;
    HandPage withRows = alone;
    withRows.rectangle(60, 100, 400, 120);
    withRows.word("Б1", 70, 106);
    EXPECT_TRUE(sheet_checks::findTableTotalAlone(withRows.page, withRows.sheet).empty());
}

namespace {

// A bubble drawn by hand: a circle of 24 points, its name centred in it,
// and its leader from the circle along `out` (a unit vector) `length` long;
// its axis a dashed line on from the leader's end where `axis`.
void handBubble(HandPage& p, const std::string& name, printed_pdf::Point centre, printed_pdf::Point out,
                double length, bool axis)
{
    constexpr double kRadius = 10.0;
    std::vector<printed_pdf::Point> circle;
    for (int k = 0; k < 24; ++k) {
        const double a = k * M_PI / 12.0;
        circle.push_back({centre.x + kRadius * std::cos(a), centre.y + kRadius * std::sin(a)});
    }
    p.stroke(circle, true);
    printed_pdf::TextLine line;
    line.text = name;
    line.size = 10.0;
    line.capHeight = 7.0;
    line.advances = {8.0};
    line.characters = {name};
    line.origin = {centre.x - 4.0, centre.y + 3.5};
    p.page.lines.push_back(line);
    const printed_pdf::Point from{centre.x + out.x * kRadius, centre.y + out.y * kRadius};
    const printed_pdf::Point to{from.x + out.x * length, from.y + out.y * length};
    p.stroke({from, to});
    if (axis)
        p.page.paths.push_back({{to, {to.x + out.x * 200.0, to.y + out.y * 200.0}}, false, 0.5, true});
}

}  // namespace

// A leader that runs to its axis's line passes; one whose axis line runs
// beside its end, and two leaders across each other, are named; a scheme
// drawn over the walls, which leaves their lines out, and a piece of a
// continued plan are held to the crossing alone.
TEST(LeadersToTheirAxes, ALeaderOffItsAxisOrAcrossAnotherIsNamed)
{
    const double h = std::sqrt(0.5);
    HandPage plan(false, 1);
    plan.sheet.title = "План этажа: 1-15 ряд";
    handBubble(plan, "А", {300, 400}, {0, -1}, 50, true);
    EXPECT_TRUE(printed_bubbles::findLeadersAstray(plan.page, plan.sheet).empty())
        << sheet_checks::describe(printed_bubbles::findLeadersAstray(plan.page, plan.sheet), 5);

    HandPage aside = plan;
    aside.page.paths.back().points = {{320, 340}, {320, 100}};
    const std::vector<Finding> off = printed_bubbles::findLeadersAstray(aside.page, aside.sheet);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_NE(off.front().what.find("on no axis line"), std::string::npos) << off.front().what;
    HandPage scheme = aside;
    scheme.sheet.title = "Схема стропил: Основная";
    EXPECT_TRUE(printed_bubbles::findLeadersAstray(scheme.page, scheme.sheet).empty());
    HandPage piece = aside;
    piece.sheet.pieces = 3;
    EXPECT_TRUE(printed_bubbles::findLeadersAstray(piece.page, piece.sheet).empty());

    HandPage crossing = plan;
    handBubble(crossing, "А*", {500, 400}, {h, -h}, 60, true);
    handBubble(crossing, "Б*", {560, 400}, {-h, -h}, 60, true);
    const std::vector<Finding> across = printed_bubbles::findLeadersAstray(crossing.page, crossing.sheet);
    ASSERT_EQ(across.size(), 1u) << sheet_checks::describe(across, 5);
    EXPECT_NE(across.front().what.find("cross"), std::string::npos) << across.front().what;
}
