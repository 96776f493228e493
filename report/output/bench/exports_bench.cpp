// The exports at the sizes of a large house: the DXF drawing of a report set
// of about fifty pages, and the machine job of 2,000 wall logs.
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>
#include <filesystem>
#include <sstream>

#include "model/core/project.h"
#include "model/testing/generated_house.h"
#include "model/walls/dish_params_object.h"
#include "platform/surface/headless_ui.h"
#include "report/output/dxf_export.h"
#include "report/output/ncm/krusi_ncm.h"
#include "report/output/ncm/machine_export.h"
#include "report/output/tests/ncm_test_support.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace {

using math::geometry2D::Point;

// A table page: frame, 40 ruled rows of six cells with a text in each.
logic_model::report::DxfPage tablePage(int number)
{
    // One page holds 281 primitives: the frame, then 40 rows of one rule and six labels (1 + 40 *
    // 7). Fifty pages give 14,050.
    logic_model::report::DxfPage page;
    page.paperWidth = 21000.0;
    page.paperHeight = 29700.0;
    auto frame = boost::make_shared<View2D::Polygon2D>();
    for (auto [x, y] : {std::pair{2000.0, 500.0}, {20500.0, 500.0}, {20500.0, 29200.0}, {2000.0, 29200.0}})
        frame->addPoint(Point(x, y));
    page.primitives.push_back(frame);
    for (int row = 0; row < 40; ++row) {
        // Rows run from y = 1000 to 1000 + 39 * 600 = 24400, which keeps rules and labels inside
        // the frame's top edge at 29200.
        double y = 1000.0 + row * 600.0;
        auto rule = boost::make_shared<View2D::Line2D>(View2D::Color(), 1.0, 0xFFFF);
        rule->setStart(Point(2500.0, y));
        rule->setEnd(Point(20000.0, y));
        page.primitives.push_back(rule);
        for (int cell = 0; cell < 6; ++cell) {
            auto label = boost::make_shared<View2D::Label2D>();
            // The row number runs on across pages, so no two labels of the set share a text: page
            // 1, row 0 gives 40, following 39 on page 0.
            label->setText("Строка " + std::to_string(number * 40 + row) + " / " + std::to_string(cell));
            label->setPosition(Point(2600.0 + cell * 2900.0, y + 300.0));
            page.primitives.push_back(label);
        }
    }
    return page;
}

void BM_DxfOfFiftyPages(benchmark::State& state)
{
    platform::HeadlessUiScope ui;
    std::vector<logic_model::report::DxfPage> pages;
    // The pages are built before the timed loop, so the result covers the export alone.
    for (int i = 0; i < 50; ++i)
        pages.push_back(tablePage(i));
    std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvel_bench_reports.dxf";
    for (auto _ : state)
        benchmark::DoNotOptimize(logic_model::report::exportPagesToDxf(pages, file.string()));
    // Each pass exports to the same path, so one removal after the loop is enough.
    std::filesystem::remove(file);
}
BENCHMARK(BM_DxfOfFiftyPages)->Unit(benchmark::kMillisecond);

void BM_MachineJobOf2000Logs(benchmark::State& state)
{
    using namespace logic_model;
    ncm::DishParamsSingleton::create();
    auto record = std::make_shared<ncm::NCM_DishParams>();
    record->profileWidth = 150;
    record->profileHeight = 200;
    ncm::DishParamsSingleton::Instance().setParams({record});
    ncm_test::LogFactory whole;
    ncm_test::LogFactory half(Profile::kLowerHalfSection);
    ncm::PartList parts;
    for (int i = 0; i < 2000; ++i) {
        // Every tenth log comes from the half-section factory: 200 of the 2,000, against 1,800
        // whole ones.
        ncm_test::LogFactory& factory = i % 10 == 0 ? half : whole;
        // There are 37 lengths, from 2000 to 5600 in steps of 100.
        double length = 2000.0 + (i % 37) * 100.0;
        // The number after the dash is the same remainder that sets the length, so logs with equal
        // marks have equal lengths. Log 40, for example, is marked 1.4-3 and is 2300 long.
        Beam& log = factory.log(length, "1." + std::to_string(i % 12) + "-" + std::to_string(i % 37));
        log.addDish(ncm_test::LogFactory::bowl(500, 150));
        // The second bowl mirrors the first: for a length of 2000 they are given 500 and 1500.
        log.addDish(ncm_test::LogFactory::bowl(length - 500, 150));
        // Only the address is kept, so the logs must stay alive until the timed loop has ended.
        parts.push_back(&log);
    }
    ncm::JobInfo info{"Дом", "Проект", 6000};
    for (auto _ : state) {
        // Each pass has its own stream and writer, so output doesn't pile up from one pass to the
        // next. Grouping the parts is timed too.
        std::ostringstream out;
        ncm::Krusi_NCM writer(1);
        writer.prepareJob();
        ncm::JobReport report = writer.writeJob(ncm::groupForMachine(parts, false), info, out);
        benchmark::DoNotOptimize(report);
    }
    ncm::DishParamsSingleton::create();
}
BENCHMARK(BM_MachineJobOf2000Logs)->Unit(benchmark::kMillisecond);

// The run on a house of 2,000 wall logs: marks from the template, the logs
// collected, grouped and written, the marks cleared.
void BM_MachineExportOfAHouse(benchmark::State& state)
{
    using namespace logic_model;
    House& house = model_testing::newHouseWithLogProfile();
    model_testing::drawWalls(house, model_testing::ParallelWalls{10, 3000.0, 12000.0, 24});
    model_testing::cutLogsInto(house, 1500.0);
    // The template is copied once outside the loop, so reading the project parameters is not
    // timed.
    const std::string markTemplate = getProjectParams().machine.machineMarkTemplate;
    for (auto _ : state) {
        std::ostringstream out;
        // Collecting, grouping and writing all happen inside the callback, so a pass measures the
        // complete run and not the writing alone.
        ncm::markWallLogsFor(markTemplate, [&] {
            ncm::SectionGroups groups = ncm::groupForMachine(ncm::collectMachineParts(house, true, true), false);
            ncm::Krusi_NCM writer(1);
            writer.prepareJob();
            benchmark::DoNotOptimize(writer.writeJob(groups, {"Дом", "", 6000.0}, out));
        });
    }
    // The number of logs depends on how the walls were cut, so it is counted and reported beside
    // the time.
    state.counters["logs"] = static_cast<double>(model_testing::logCount(house));
    ProjectSingleton::Instance().newProject();
}
BENCHMARK(BM_MachineExportOfAHouse)->Unit(benchmark::kMillisecond);

}  // namespace
