// The generated house's whole report set as a DXF drawing, and its wall logs
// as a machine job, each read back the way a workshop's readers take them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "model/testing/report_house.h"
#include "model/walls/dish_params_object.h"
#include "platform/surface/headless_ui.h"
#include "report/output/cp1251.h"
#include "report/output/ncm/machine_export.h"
#include "report/output/tests/dxf_test_support.h"
#include "report/output/tests/ncm_test_support.h"
#include "report/output/tests/print_test_support.h"
#include "report/report_mediator.h"

namespace {

using logic_model::report::Report;
using output_test::contains;
using output_test::countOf;
namespace fs = std::filesystem;

// Each test starts with a generated house, an installed report mediator and a fresh notch library.
class HouseExports : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        model_testing::newReportHouse();
        // The notch library is shared by the whole process. Creating it anew here and in TearDown
        // keeps one test's records from reaching the next.
        logic_model::ncm::DishParamsSingleton::create();
    }
    void TearDown() override
    {
        logic_model::ncm::DishParamsSingleton::create();
        MediatorFixture::TearDown();
    }
    // Dereferences the mediator without a check, so it may be called only after SetUp has
    // installed it.
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }

    platform::HeadlessUiScope ui;
};

TEST_F(HouseExports, TheReportSetIsADrawingACadReaderAccepts)
{
    // The reports are built inside the plan's mark pass, before the list is read below.
    mediator().plan->runMarkPass([] { part().buildAllReports(); });
    std::list<boost::shared_ptr<Report>> reports;
    // Entries that are not a Report fail the cast and are left out of the export.
    for (const auto& stored : *part().getReports())
        if (auto report = boost::dynamic_pointer_cast<Report>(stored))
            reports.push_back(report);
    ASSERT_GT(reports.size(), 10u);

    const fs::path file = output_test::artifactsDir() / "house_reports.dxf";
    // Removes the result of an earlier run, so a file found afterwards can only come from this
    // export.
    fs::remove(file);
    ASSERT_TRUE(part().exportReportsToDxf(reports, file.string()));
    std::size_t pages = 0;
    // A report may take several sheets; the sum is compared with the number of title blocks found
    // in the drawing.
    for (const auto& report : reports)
        pages += report->getSheets().size();
    ASSERT_GT(pages, 20u);

    const std::string summary = output_test::dxfSummary(file);
    EXPECT_TRUE(contains(summary, "audit errors 0 fixes 0")) << summary.substr(0, 2000);
    EXPECT_TRUE(contains(summary, "text 'Наименование'")) << summary.substr(0, 2000);
    EXPECT_TRUE(contains(summary, "text 'Итого:'"));
    // Every page carries its frame: the title block's "Масштаб" once a page.
    EXPECT_EQ(countOf(summary, "text 'Масштаб'"), pages);
    // The summary stays beside the drawing for reading by hand.
    std::ofstream(output_test::artifactsDir() / "house_reports_dxf_summary.txt") << summary;
}

TEST_F(HouseExports, TheWallLogsMakeAMachineJob)
{
    // Notch-library records for the bowls of the house's round logs.
    auto bowl = std::make_shared<logic_model::ncm::NCM_DishParams>();
    // The record has to match the bowl's width and the log's height to be chosen, here 220 by 220.
    bowl->profileWidth = 220;
    bowl->profileHeight = 220;
    bowl->p1 = 40;
    bowl->p2 = 20;
    bowl->p3 = 100;
    bowl->p4 = 30;
    bowl->p5 = 40;
    bowl->p6 = 25;
    logic_model::ncm::DishParamsSingleton::Instance().setParams({bowl});

    output_test::ScriptedDialogs dialogs;
    // Answering with the project's own settings accepts the dialog unchanged; with no answer set
    // the export counts as cancelled.
    dialogs.machineAnswer = logic_model::getProjectParams().machine;
    const fs::path file = output_test::artifactsDir() / "house_cnc_job.txt";
    fs::remove(file);
    ui->answerFileDialog(file);
    // The job name comes from the project file's name without folder and extension, so this path
    // gives "Дом" in the second line.
    ASSERT_TRUE(logic_model::ncm::exportToMachine(project(), "/home/user/Дом.tvp"));

    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // iconv returns non-zero on a byte that CP1251 does not define, so a zero status means the
    // whole file decodes.
    EXPECT_EQ(std::system(("iconv -f CP1251 -t UTF-8 '" + file.string() + "' > /dev/null").c_str()), 0);
    bool crlfOnly = false;
    const std::vector<std::string> lines = ncm_test::crlfLines(text, &crlfOnly);
    EXPECT_TRUE(crlfOnly);
    ASSERT_GT(lines.size(), 14u);
    EXPECT_EQ(lines[0], "[Format0]");
    EXPECT_EQ(lines[1], "Auftrag=" + logic_model::report::utf8ToCp1251("Дом"));
    int stock = 0, parts = 0, milling = 0;
    for (const std::string& line : lines) {
        // A stock heading is counted before its StgNummer line arrives, so the number equals the
        // counter as it stands.
        stock += line == "[Stange]";
        if (line.rfind("StgNummer=", 0) == 0) {
            EXPECT_EQ(line, "StgNummer=" + std::to_string(stock));
        }
        // Nummer comes before the Text line that raises the counter, hence the added one: the
        // first part is read while parts is still 0.
        if (line.rfind("Nummer=", 0) == 0) {
            EXPECT_EQ(line, "Nummer=" + std::to_string(parts + 1));
        }
        // The space after the equals sign tells a part's mark from a stock's size line such as
        // "Text=150.0x200.0x6000".
        parts += line.rfind("Text= ", 0) == 0;
        milling += line.rfind("Bearb=schalefr ", 0) == 0;
    }
    // Parts of one stock length and section share its section; equal parts
    // share one part section with their count.
    EXPECT_GE(stock, 1);
    EXPECT_GT(parts, 10);
    EXPECT_GT(milling, 0);
}

}  // namespace
