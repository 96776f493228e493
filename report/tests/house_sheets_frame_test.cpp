// The report house's whole report set in PDF, read back word by word with
// poppler (pdftotext -bbox): every word stands inside its sheet's frame, every
// text the sheet holds is printed there, the floor plan's axis names stand in
// bubbles outside the walls and the course plans' level marks read their
// heights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/testing/report_house.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"
#include "report/pages/report_sheet.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/label_2d.h"

namespace {

using logic_model::report::Report;
using logic_model::report::ReportSheet;
using logic_model::report::ReportSnap;
namespace fs = std::filesystem;

using printed_pdf::Box;
using printed_pdf::PrintedPage;
using printed_pdf::readWords;
using printed_pdf::toPoints;
using printed_pdf::Word;

std::vector<std::string> tokensOf(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string token;
    std::istringstream in(text);
    while (in >> token)
        tokens.push_back(token);
    return tokens;
}

Box onPage(const math::Extent& e) { return {toPoints(e.left), toPoints(e.bottom), toPoints(e.right), toPoints(e.top)}; }

struct WrittenSheet {
    const Report* report;
    const ReportSheet* sheet;
};

class HouseSheetsFrame : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        mediator().plan->runMarkPass([] { part().buildAllReports(); });
        // One file per test: CTest runs the tests of this fixture side by side.
        file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/house_reports_frame_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf";
        std::list<boost::shared_ptr<Report>> reports;
        for (const auto& stored : *part().getReports())
            if (auto report = boost::dynamic_pointer_cast<Report>(stored))
                reports.push_back(report);
        ASSERT_TRUE(part().exportReportsToPdf(reports, file));
        for (const auto& report : reports)
            for (const auto& sheet : report->getSheets())
                written.push_back({report.get(), sheet.get()});
        pages = readWords(file);
        ASSERT_EQ(pages.size(), written.size());
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }

    // The written pages of the drawings whose title begins so.
    std::vector<std::size_t> pagesTitled(const std::string& start) const
    {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < written.size(); ++i)
            if (written[i].report->getTitle().rfind(start, 0) == 0 && dynamic_cast<const ReportSnap*>(written[i].report))
                found.push_back(i);
        return found;
    }

    std::string file;
    std::vector<WrittenSheet> written;
    std::vector<PrintedPage> pages;
};

TEST_F(HouseSheetsFrame, EveryWordOfEveryPageStandsInsideTheFrame)
{
    int words = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const ReportSheet& sheet = *written[i].sheet;
        const std::string where = "page " + std::to_string(i + 1) + " (" + written[i].report->getTitle() + ")";
        // 20 mm at the binding edge, 5 mm at the others.
        const auto& p = sheet.getSheetParams();
        std::vector<double> margins{p.getMarginLeft(), p.getMarginTop(), p.getMarginRight(), p.getMarginBottom()};
        std::sort(margins.begin(), margins.end());
        EXPECT_EQ(margins, (std::vector<double>{500, 500, 500, 2000})) << where;
        const Box frame = sheet_checks::sheetOnPage(*written[i].report, sheet, static_cast<int>(i) + 1).frame;
        for (const Word& w : pages[i].words) {
            ++words;
            EXPECT_TRUE(frame.contains(w.box, 0.05))
                << where << ": \"" << w.text << "\" at x " << w.box.left << ".." << w.box.right << ", y "
                << w.box.top << ".." << w.box.bottom << " outside the frame x " << frame.left << ".." << frame.right
                << ", y " << frame.top << ".." << frame.bottom;
        }
    }
    EXPECT_GT(words, 1000);
}

TEST_F(HouseSheetsFrame, EveryTextOfASheetIsPrintedOnItsPage)
{
    // A text drawn off the paper is lost to the reader: each word of each
    // label must come back from its page.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::map<std::string, int> printed;
        for (const Word& w : pages[i].words)
            ++printed[w.text];
        View2D::PrimitiveList primitives;
        written[i].sheet->collectPrimitives(primitives, {static_cast<int>(i) + 1, static_cast<int>(written.size())});
        for (const auto& primitive : primitives) {
            const auto* label = dynamic_cast<const View2D::Label2D*>(primitive.get());
            // Poppler breaks slanted texts into pieces; the frame test covers those.
            if (!label || std::fmod(label->getAngle(), 90.0) != 0.0)
                continue;
            for (const std::string& token : tokensOf(label->getText())) {
                if (printed[token] > 0) {
                    --printed[token];
                    continue;
                }
                // Texts that touch are read as one word.
                const bool within = std::any_of(pages[i].words.begin(), pages[i].words.end(),
                                                [&](const Word& w) { return w.text.find(token) != std::string::npos; });
                EXPECT_TRUE(within) << "page " << i + 1 << " (" << written[i].report->getTitle() << "): \"" << token
                                    << "\" is not printed";
            }
        }
    }
}

TEST_F(HouseSheetsFrame, FloorPlanAxisNamesStandInBubblesOutsideTheWalls)
{
    const std::vector<std::size_t> plans = pagesTitled("План этажа");
    ASSERT_EQ(plans.size(), 1u);
    const std::size_t i = plans.front();
    const auto& report = dynamic_cast<const ReportSnap&>(*written[i].report);
    // The drawing comes first among the page's items, then the annotations.
    const std::size_t drawn = report.getDrawSnap().getPrimitives().size();
    std::vector<math::Extent> walls;
    std::vector<Box> bubbles;
    std::size_t n = 0;
    for (const auto& item : written[i].sheet->getItems()) {
        if (n++ < drawn) {
            if (item->getTypeId() != View2D::kLabel2D)
                walls.push_back(item->getExtent());
        } else if (item->getTypeId() == View2D::kArc2D) {
            bubbles.push_back(onPage(item->getExtent()));
        }
    }
    ASSERT_FALSE(walls.empty());
    const Box outline = onPage(math::Extent::unionOf(walls));
    std::vector<std::string> names;
    for (const auto& axis : const_cast<ReportSnap&>(report).getAxes())
        names.push_back(axis->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"А", "Б", "В", "1", "2"}));
    for (const std::string& name : names) {
        const auto word = std::find_if(pages[i].words.begin(), pages[i].words.end(),
                                       [&](const Word& w) { return w.text == name; });
        ASSERT_NE(word, pages[i].words.end()) << name;
        EXPECT_FALSE(outline.meets(word->box)) << name << " stands on the walls";
        const bool inBubble = std::any_of(bubbles.begin(), bubbles.end(), [&](const Box& b) {
            return b.contains(word->box, 0.0) && std::abs(b.midX() - word->box.midX()) < 1.0 &&
                   std::abs(b.midY() - word->box.midY()) < 1.0;
        });
        EXPECT_TRUE(inBubble) << name << " has no bubble around it";
    }
}

TEST_F(HouseSheetsFrame, CoursePlansReadTheirLevelMarksApart)
{
    // The figures of each page, and of each plan over all the sheets it
    // goes on over.
    const auto numbersOf = [&](std::size_t page) {
        std::vector<Word> numbers;
        for (const Word& w : pages[page].words)
            if (!w.text.empty() && w.text.find_first_not_of("0123456789") == std::string::npos)
                numbers.push_back(w);
        return numbers;
    };
    std::map<const Report*, std::vector<Word>> planNumbers;
    const std::vector<std::size_t> plans = pagesTitled("План порядовки");
    for (const std::size_t i : plans) {
        const std::vector<Word> numbers = numbersOf(i);
        auto& all = planNumbers[written[i].report];
        all.insert(all.end(), numbers.begin(), numbers.end());
        // Heights, levels and dimensions do not print over one another: the
        // figures' ink, from the baseline to the capitals' tops, stays apart
        // though their fonts' boxes may meet where the figures stand a
        // course apart.
        const auto ink = [](const Box& font) {
            // Liberation Sans: the box spans 0.905 of the size above the
            // baseline and 0.212 below; capitals and figures stand 0.72.
            const double size = (font.bottom - font.top) / 1.117;
            const double baseline = font.bottom - 0.212 * size;
            return Box{font.left, baseline - 0.72 * size, font.right, baseline};
        };
        for (std::size_t a = 0; a < numbers.size(); ++a)
            for (std::size_t b = a + 1; b < numbers.size(); ++b)
                EXPECT_FALSE(ink(numbers[a].box).meets(ink(numbers[b].box)))
                    << written[i].report->getTitle() << ": \"" << numbers[a].text << "\" and \"" << numbers[b].text
                    << "\" overlap";
    }
    ASSERT_EQ(planNumbers.size(), 5u);
    int marks = 0;
    for (const auto& [plan, numbers] : planNumbers) {
        auto& report = const_cast<ReportSnap&>(dynamic_cast<const ReportSnap&>(*plan));
        for (const auto& dimension : report.getDimensions()) {
            if (dimension->getKind() != View2D::Service::kLevelDimension)
                continue;
            ++marks;
            const std::string text = dimension->getText();
            EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [&](const Word& w) { return w.text == text; }))
                << plan->getTitle() << ": level " << text;
        }
    }
    // The slabs' levels on every axis and the sills and lintels of the openings.
    EXPECT_GE(marks, 14);
    const auto axisOne = pagesTitled("План порядовки: ось 1");
    ASSERT_FALSE(axisOne.empty());
    const std::vector<Word>& axisOneNumbers = planNumbers[written[axisOne.front()].report];
    for (const char* level : {"900", "2100", "1300", "2600"})
        EXPECT_TRUE(std::any_of(axisOneNumbers.begin(), axisOneNumbers.end(),
                                [&](const Word& w) { return w.text == level; }))
            << level;
}

}  // namespace
