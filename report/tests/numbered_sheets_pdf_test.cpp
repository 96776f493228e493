// A house's report set printed to PDF and read back as a reader meets it:
// every sheet's title block numbers it in the file, the first sheet carries
// the count, a report printed alone numbers its own pages, and a note naming
// the next sheet reads that sheet's number wherever the report is printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/testing/report_house.h"
#include "report/report_mediator.h"
#include "report/tests/pdf_tool_support.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"
#include "view2d/framework/label_2d.h"

namespace {

using logic_model::report::Report;
using ReportList = std::list<boost::shared_ptr<Report>>;

class NumberedSheetsPdf : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        std::filesystem::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
        mediator().plan->runMarkPass([] { part().buildAllReports(); });
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }
    static ReportList reports()
    {
        ReportList all;
        for (const auto& stored : *part().getReports())
            if (auto report = boost::dynamic_pointer_cast<Report>(stored))
                all.push_back(report);
        return all;
    }
    static std::string fileNamed(const std::string& name)
    {
        return std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + name + ".pdf";
    }

    // The reports into the file, and what each page's title block reads.
    struct PrintedNumbers {
        std::vector<std::string> numbers, counts;
        std::vector<printed_pdf::PrintedPage> pages;
    };
    static PrintedNumbers print(const ReportList& list, const std::string& name)
    {
        PrintedNumbers printed;
        const std::string file = fileNamed(name);
        EXPECT_TRUE(part().exportReportsToPdf(list, file));
        const pdf_test::ToolRun check = pdf_test::run("qpdf --check " + file);
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
        printed.pages = printed_pdf::readWords(file);
        std::size_t page = 0;
        for (const auto& report : list)
            for (const auto& sheet : report->getSheets()) {
                if (page >= printed.pages.size())
                    return printed;
                const sheet_checks::SheetOnPage on =
                    sheet_checks::sheetOnPage(*report, *sheet, static_cast<int>(page) + 1, name);
                printed.numbers.push_back(sheet_checks::printedSheetNumber(printed.pages[page], on));
                printed.counts.push_back(sheet_checks::printedSheetCount(printed.pages[page], on));
                ++page;
            }
        return printed;
    }
    // 1 .. n and the count n on the first page only.
    static void expectNumbered(const PrintedNumbers& printed, std::size_t sheets)
    {
        ASSERT_EQ(printed.pages.size(), sheets);
        ASSERT_EQ(printed.numbers.size(), sheets);
        for (std::size_t i = 0; i < sheets; ++i) {
            EXPECT_EQ(printed.numbers[i], std::to_string(i + 1)) << "page " << i + 1;
            EXPECT_EQ(printed.counts[i], i == 0 ? std::to_string(sheets) : "") << "page " << i + 1;
        }
    }
    static std::size_t sheetsOf(const ReportList& list)
    {
        std::size_t count = 0;
        for (const auto& report : list)
            count += report->getSheets().size();
        return count;
    }
    // The first report of more than one page, and the pages before it.
    static boost::shared_ptr<Report> longReport(const ReportList& list, std::size_t& pagesBefore)
    {
        pagesBefore = 0;
        for (const auto& report : list) {
            if (report->getSheets().size() > 1)
                return report;
            pagesBefore += report->getSheets().size();
        }
        return nullptr;
    }
};

bool printsWords(const printed_pdf::PrintedPage& page, const std::vector<std::string>& words)
{
    for (std::size_t i = 0; i + words.size() <= page.words.size(); ++i) {
        std::size_t matched = 0;
        while (matched < words.size() && page.words[i + matched].text == words[matched])
            ++matched;
        if (matched == words.size())
            return true;
    }
    return false;
}

TEST_F(NumberedSheetsPdf, TheSetIsNumberedThroughAndAReportAloneNumbersItsOwnPages)
{
    const ReportList all = reports();
    const PrintedNumbers set = print(all, "numbered_set");
    expectNumbered(set, sheetsOf(all));
    ASSERT_GT(set.pages.size(), 20u);

    std::size_t before = 0;
    const boost::shared_ptr<Report> alone = longReport(all, before);
    ASSERT_NE(alone, nullptr);
    const PrintedNumbers own = print({alone}, "numbered_report_alone");
    expectNumbered(own, alone->getSheets().size());

    // The right half of the first sheet's title block, with its number and
    // count, as a picture beside the files: 130 x 65 mm from the paper's
    // lower right corner, at 200 dots an inch.
    const auto dots = [](double points) { return std::to_string(static_cast<int>(points / 72.0 * 200.0)); };
    const double mm = 72.0 / 25.4;
    const std::string picture = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/numbered_title_block";
    const pdf_test::ToolRun cropped =
        pdf_test::run("pdftoppm -png -r 200 -f 1 -l 1 -singlefile -x " + dots(set.pages[0].width - 130 * mm) +
                      " -y " + dots(set.pages[0].height - 65 * mm) + " -W " + dots(130 * mm) + " -H " +
                      dots(65 * mm) + " " + fileNamed("numbered_set") + " " + picture);
    EXPECT_EQ(cropped.status, 0) << cropped.output;
}

TEST_F(NumberedSheetsPdf, ANoteNamingTheNextSheetReadsItsNumberInTheFileItIsPrintedIn)
{
    const ReportList all = reports();
    std::size_t before = 0;
    const boost::shared_ptr<Report> continued = longReport(all, before);
    ASSERT_NE(continued, nullptr);
    ASSERT_GT(before, 0u);
    auto note = boost::make_shared<View2D::Label2D>();
    note->setText(logic_model::report::sheetReferenceNote(1));
    note->setPosition(math::geometry2D::Point(6000.0, 3000.0));
    TextStyle style;
    style.face = "Arial";
    style.height = 60;
    note->setTextStyle(style);
    continued->getSheets().front()->getItems().push_back(note);

    const PrintedNumbers set = print(all, "numbered_set_with_note");
    ASSERT_GT(set.pages.size(), before);
    EXPECT_TRUE(printsWords(set.pages[before], {"см.", "лист", std::to_string(before + 2)}));
    const PrintedNumbers own = print({continued}, "numbered_report_alone_with_note");
    ASSERT_FALSE(own.pages.empty());
    EXPECT_TRUE(printsWords(own.pages[0], {"см.", "лист", "2"}));
}

}  // namespace
