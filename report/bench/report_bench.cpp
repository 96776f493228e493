// The cutting optimisation of a large house's wall logs, and the layout and
// PDF writing of a long table report.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <list>
#include <memory>
#include <random>
#include <vector>

#include <boost/make_shared.hpp>

#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/wall.h"
#include "report/cutting/cutting_optimizer.h"
#include "report/output/haru_canvas.h"
#include "report/output/pdf_doc.h"
#include "report/tables/report_table.h"
#include "report/tests/table_test_support.h"

namespace {

using namespace logic_model;
using namespace logic_model::report;

// Walls of four sections, 30 courses each, their logs cut to random lengths.
struct LogHouse {
    // Times the cutting optimiser on generated wall logs, and the layout and PDF output of a long
    // table. The constructor makes the profiles, builds walls on them and collects pointers to
    // exactly logCount logs. Those pointers lead into the walls, so the house must outlive each
    // optimiser run that uses its parts.
    LogHouse(int logCount)
    {
        // The fixed seed repeats the same lengths on each construction, which keeps runs
        // comparable.
        std::mt19937 random(7);
        const double widths[] = {150, 180, 200, 220};
        for (double width : widths) {
            profiles.push_back(std::make_unique<Profile>());
            *profiles.back()->getBeamProfile(0) = BeamProfile(width, 200, 200, 0, "Брус", "Б");
        }
        int made = 0;
        // Walls take the profiles in turn: walls 0 and 4 both get width 150. The 4 must match the
        // number of widths.
        for (int w = 0; made < logCount; ++w) {
            Profile* profile = profiles[static_cast<std::size_t>(w % 4)].get();
            walls.push_back(std::make_unique<Wall>(nullptr, Wall::wallFrame({0, 0, 0}, {0, 0, 6000}, profile->getWidth()),
                                                   6000.0, profile, 0, 0, 29));
            for (BeamsRow& course : walls.back()->getRows())
                for (Beam& log : course.getBeams()) {
                    // This break leaves one course only; the remaining courses of the wall then
                    // stop at their first log, so no further part is added.
                    if (made++ >= logCount)
                        break;
                    log.setLength(std::uniform_int_distribution<int>(400, 5900)(random));
                    parts.push_back(&log);
                }
        }
    }
    // Declared before the walls, so the profiles are destroyed after the walls built with them.
    std::vector<std::unique_ptr<Profile>> profiles;
    std::vector<std::unique_ptr<Wall>> walls;
    CuttingPartList parts;
};

void BM_CuttingOptimizationOf2000WallLogs(benchmark::State& state)
{
    LogHouse house(2000);
    for (auto _ : state) {
        std::list<CuttingPartList> leftOut;
        // A saw cut of 5, no end trim, stock of 6000, a useful remainder of 300 and three row
        // bounds. The longest log, 5900, is shorter than the stock.
        CuttingResults results = runCuttingOptimization(house.parts, 5, 0, 6000, 300, {10, 20, 30}, leftOut);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_CuttingOptimizationOf2000WallLogs)->Unit(benchmark::kMillisecond);

void BM_LayoutAndPdfOf3000RowTable(benchmark::State& state)
{
    ReportTable report(table_test::textRowsTable(3000));
    const std::string file = (std::filesystem::temp_directory_path() / "tarvel_bench_table.pdf").string();
    for (auto _ : state) {
        report.setSheetSettings(SheetParams(), ReportFrameParams(), 1.5);
        report.layout(true);
        // The canvas is declared before the document that draws on it, so it is destroyed last.
        report_output::HaruCanvas canvas;
        report_output::PdfDoc document(canvas);
        // Read after layout, which settles the pages; three sheets would be numbered {1, 3}, {2,
        // 3} and {3, 3}.
        const int count = static_cast<int>(report.getSheets().size());
        int number = 0;
        for (const auto& sheet : report.getSheets())
            document.addSheetPage(*sheet, {++number, count});
        canvas.saveToFile(file);
        state.counters["pages"] = static_cast<double>(report.getSheets().size());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_LayoutAndPdfOf3000RowTable)->Unit(benchmark::kMillisecond);

}  // namespace
