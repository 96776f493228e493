// The automatic roof of a 40-corner house outline, and one edge added to it.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/roof/roof.h"
#include "platform/surface/headless_ui.h"

namespace {

using math::geometry2D::Point;

// A 12000 x 8000 house with nine 1200 x 600 bays on its long north side:
// 4 + 9 x 4 = 40 corners, counter-clockwise.
std::vector<Point> bayedOutline()
{
    std::vector<Point> outline = {Point(0, 0), Point(12000, 0), Point(12000, 8000)};
    // Bays run from high x to low x, which keeps the outline counter-clockwise along the north
    // side. Bay 8 spans x = 10400 to 11200 and bay 0 spans 800 to 1600, so each is 800 wide with
    // 400 of wall before the next.
    for (int bay = 8; bay >= 0; --bay) {
        const double right = 600.0 + bay * 1200.0 + 1200.0 - 200.0;
        const double left = right - 800.0;
        outline.emplace_back(right, 8000);
        outline.emplace_back(right, 8600);
        outline.emplace_back(left, 8600);
        outline.emplace_back(left, 8000);
    }
    outline.emplace_back(0, 8000);
    return outline;
}

void BM_AutoRoof40Corners(benchmark::State& state)
{
    platform::HeadlessUiScope ui;
    const std::vector<Point> outline = bayedOutline();
    logic_model::Roof roof;
    for (auto _ : state) {
        roof.buildFromContour(outline, 30);
        benchmark::DoNotOptimize(roof.getSurfaceCount());
    }
    state.counters["corners"] = static_cast<double>(outline.size());
    state.counters["surfaces"] = static_cast<double>(roof.getSurfaceCount());
    // A count above zero shows that something was reported to the user during the run, which puts
    // the timing in doubt.
    state.counters["messages"] = static_cast<double>(ui->messages().size());
}
BENCHMARK(BM_AutoRoof40Corners)->Unit(benchmark::kMicrosecond);

// A diagonal across the first surface of four or more corners.
bool findDiagonal(const logic_model::Roof& roof, int& a, int& b)
{
    for (int s = 0; s < static_cast<int>(roof.getSurfaceCount()); ++s) {
        std::vector<int> corners;
        roof.getSurfacePointIndices(s, corners);
        if (corners.size() < 4)
            continue;
        // The list is taken to run round the surface, so places 1 and last are neighbours of
        // corners[0] and would give a side, not a diagonal. Four corners leave only j = 2; six
        // leave 2, 3 and 4.
        for (std::size_t j = 2; j + 1 < corners.size(); ++j) {
            std::vector<logic_model::RoofSurface> out;
            if (roof.canAddEdge(logic_model::RoofEdge(corners[0], corners[j]), out)) {
                a = corners[0];
                b = corners[j];
                return true;
            }
        }
    }
    // a and b keep their old values here, so callers must test the result first.
    return false;
}

void BM_AddEdgeOn40CornerRoof(benchmark::State& state)
{
    platform::HeadlessUiScope ui;
    logic_model::Roof roof;
    roof.buildFromContour(bayedOutline(), 30);
    int a = 0;
    int b = 0;
    if (!findDiagonal(roof, a, b)) {
        // SkipWithError only marks the run as failed; the return is what keeps the loop from
        // starting.
        state.SkipWithError("no free diagonal on the roof");
        return;
    }
    for (auto _ : state) {
        const bool added = roof.addEdge(a, b);
        benchmark::DoNotOptimize(added);
        state.PauseTiming();
        // Takes the edge out again, untimed, so that each round adds it to the same roof. This
        // relies on addEdge having succeeded and placed the new edge last.
        roof.removeEdge(roof.getEdgeCount() - 1);
        state.ResumeTiming();
    }
    state.counters["edges"] = static_cast<double>(roof.getEdgeCount());
}
BENCHMARK(BM_AddEdgeOn40CornerRoof)->Unit(benchmark::kMicrosecond);

}  // namespace
