// The whole report set and the cutting maps of a generated house, written to
// PDF and read back by the real readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "model/testing/report_house.h"
#include "report/report_mediator.h"
#include "report/tests/pdf_tool_support.h"

namespace {

using logic_model::report::Report;
using pdf_test::run;
namespace fs = std::filesystem;

// Both tests follow one path: build the reports inside the plan mediator's mark pass, write them
// with writeAll, then hand its page count to expectReadable, so the sheets in memory are compared
// with the pages an outside reader finds.
class HouseReportsPdf : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        // Installed before anything else because part() dereferences the mediator pointer.
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }

    // Every report into the file; the number of pages written.
    static int writeAll(const std::string& file)
    {
        // Stored entries that are not a Report give a null cast and are skipped.
        std::list<boost::shared_ptr<Report>> reports;
        int pages = 0;
        for (const auto& stored : *part().getReports())
            if (auto report = boost::dynamic_pointer_cast<Report>(stored))
                reports.push_back(report);
        // The export lays out the reports that have no pages yet.
        EXPECT_TRUE(part().exportReportsToPdf(reports, file));
        // Count only after the export: a report that had no pages before it would add 0 here.
        for (const auto& report : reports)
            pages += static_cast<int>(report->getSheets().size());
        return pages;
    }
    static void expectReadable(const std::string& file, int pages)
    {
        // A zero exit status is not enough: the output is also searched for warnings, and it is
        // shown when either check fails.
        const auto check = run("qpdf --check " + file);
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
        const auto info = run("pdfinfo " + file);
        // The assertion has to come before the parsing, since npos + 6 wraps round to 5 and would
        // read from the wrong place. After "Pages:", six characters long, stoi skips the blanks
        // and stops at the line's end, so "Pages:    24" gives 24.
        const auto at = info.output.find("Pages:");
        ASSERT_NE(at, std::string::npos) << info.output;
        EXPECT_EQ(std::stoi(info.output.substr(at + 6)), pages) << info.output;
    }
    // The closing dash sends the text to standard output, which run captures. UTF-8 lets the
    // Cyrillic titles be found by plain byte comparison.
    static std::string text(const std::string& file) { return run("pdftotext -enc UTF-8 " + file + " -").output; }
};

TEST_F(HouseReportsPdf, TheWholeReportSetReadsBack)
{
    mediator().plan->runMarkPass([] { part().buildAllReports(); });
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/house_reports.pdf";
    const int pages = writeAll(file);
    ASSERT_GT(pages, 20);
    expectReadable(file, pages);
    const std::string all = text(file);
    for (const char* title :
         {"План этажа: 1-15 ряд", "План фундамента", "План закладной доски", "План порядовки: ось",
          "Спецификация: ось", "Перекрытие №1", "Спецификация: Перекрытие №2", "Спецификация столбов",
          "Спецификация: ряд 1-100", "План кровли: Кровля", "Схема стропил: Кровля", "Спецификация: Кровля",
          "Стропильная пара - 1", "Сводная спецификация", "Венцовые пазы",
          "Маркировки стен", "Маркировки перекрытий", "Маркировки столбов", "Маркировки крыши", "Наименование",
          "Итого:"})
        EXPECT_NE(all.find(title), std::string::npos) << title;
    // The house has no beam ends: their list, which would hold nothing but
    // its captions, is not printed.
    EXPECT_EQ(all.find("Типы торцов"), std::string::npos);

    // A page at low resolution is not blank.
    const std::string stem = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/house_reports_page";
    // Only page 1 is drawn. The tool adds a page number and an extension to the stem, and the
    // number's width depends on the page count, so the file is found below by its prefix.
    ASSERT_EQ(run("pdftoppm -r 20 -gray -f 1 -l 1 " + file + " " + stem).status, 0);
    std::string page;
    for (const auto& entry : fs::directory_iterator(TARVEL_TEST_ARTIFACTS_DIR))
        if (entry.path().string().rfind(stem, 0) == 0)
            page = entry.path().string();
    ASSERT_FALSE(page.empty());
    std::ifstream in(page, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The gray image holds one byte per pixel after a short header. Starting at the middle skips
    // the header and looks at the lower half of the page. The cast matters where char is signed:
    // white, 255, would read as -1 and count as dark.
    int dark = 0;
    for (std::size_t i = bytes.size() / 2; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) < 128)
            ++dark;
    EXPECT_GT(dark, 10);
    // A leftover page would match the same prefix in a later run and could be examined in place of
    // the new one.
    fs::remove(page);
}

TEST_F(HouseReportsPdf, TheCuttingMapsReadBack)
{
    logic_model::getProjectParams().optimization.optimiseWalls = 1;
    mediator().plan->runMarkPass([] { part().buildCuttingMaps(); });
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/house_cutting_maps.pdf";
    // No least page count is asked here; the texts looked for below are what fails if the maps
    // come out empty.
    const int pages = writeAll(file);
    expectReadable(file, pages);
    const std::string all = text(file);
    for (const char* expected :
         {"Длина 6000. Ряд 0-50. Бревна.", "Маркировки стен", "Карта раскроя. Сводная.", "Деловые"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected;
}

}  // namespace
