// The report set of a generated 12 x 9 m house built and written to PDF, and
// its cutting maps of all four categories.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <list>

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "model/core/project.h"
#include "model/testing/report_house.h"
#include "report/report_mediator.h"

namespace {

using logic_model::report::Report;

// Times three jobs on a generated house: building the report set and writing it to PDF, writing an
// already built set to DXF, and building the cutting maps. Each benchmark fetches the shared
// report mediator here, then asks for a new house before its timed loop. The mediators and the
// project parameters are process-wide, so what one benchmark leaves in them is still there for the
// next. Builds run inside the plan's runMarkPass.
View2D::ReportMediator& reportPart()
{
    // A static local is initialised once, so later calls skip the set-up. The report mediator is
    // installed before the 2D mediator instance is created.
    static const bool made = [] {
        View2D::installReportMediator();
        View2D::Logic2DMediatorImpl::createInstance();
        return true;
    }();
    (void)made;
    return *View2D::reportMediator();
}

void BM_HouseReportSetToPdf(benchmark::State& state)
{
    View2D::ReportMediator& part = reportPart();
    model_testing::newReportHouse();
    const std::string file = (std::filesystem::temp_directory_path() / "tarvel_house_reports_bench.pdf").string();
    std::size_t reports = 0;
    for (auto _ : state) {
        // Build and export both sit inside the loop, so the reported time is their sum.
        View2D::Logic2DMediatorImpl::Instance()->plan->runMarkPass([&] { part.buildAllReports(); });
        std::list<boost::shared_ptr<Report>> all;
        for (const auto& stored : *part.getReports())
            if (auto report = boost::dynamic_pointer_cast<Report>(stored))
                all.push_back(report);
        part.exportReportsToPdf(all, file);
        // Assigned, not added up, so the counter shows one set however many iterations ran.
        // Entries that are not a Report are left out.
        reports = all.size();
    }
    state.counters["reports"] = static_cast<double>(reports);
    std::filesystem::remove(file);
}
BENCHMARK(BM_HouseReportSetToPdf)->Unit(benchmark::kMillisecond);

// The drawing a CAD reader opens: every page of the set, frames and tables.
void BM_HouseReportSetToDxf(benchmark::State& state)
{
    View2D::ReportMediator& part = reportPart();
    model_testing::newReportHouse();
    // Built once ahead of the loop, so only the DXF writing is timed.
    View2D::Logic2DMediatorImpl::Instance()->plan->runMarkPass([&] { part.buildAllReports(); });
    std::list<boost::shared_ptr<Report>> all;
    for (const auto& stored : *part.getReports())
        if (auto report = boost::dynamic_pointer_cast<Report>(stored))
            all.push_back(report);
    const std::string file = (std::filesystem::temp_directory_path() / "tarvel_house_reports_bench.dxf").string();
    for (auto _ : state)
        part.exportReportsToDxf(all, file);
    std::size_t pages = 0;
    for (const auto& report : all)
        pages += report->getSheets().size();
    state.counters["pages"] = static_cast<double>(pages);
    std::filesystem::remove(file);
}
BENCHMARK(BM_HouseReportSetToDxf)->Unit(benchmark::kMillisecond);

void BM_HouseCuttingMapsAllCategories(benchmark::State& state)
{
    View2D::ReportMediator& part = reportPart();
    model_testing::newReportHouse();
    // A reference, so the ticks reach the parameters buildCuttingMaps reads; a category left at 0
    // would be skipped.
    auto& optimisation = logic_model::getProjectParams().optimization;
    optimisation.optimiseWalls = optimisation.optimiseColumns = optimisation.optimiseSlabs =
        optimisation.optimiseRafters = 1;
    // Each pass first removes the earlier cutting map reports, so they do not pile up from one
    // iteration to the next.
    for (auto _ : state)
        View2D::Logic2DMediatorImpl::Instance()->plan->runMarkPass([&] { part.buildCuttingMaps(); });
    state.counters["reports"] = static_cast<double>(part.getReports()->size());
}
BENCHMARK(BM_HouseCuttingMapsAllCategories)->Unit(benchmark::kMillisecond);

}  // namespace
