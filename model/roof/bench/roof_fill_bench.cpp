// A perpendicular truss fill of a hip roof, and the raised outlines of the
// automatic roof of a 40-corner outline.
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

// The eave along y = 0 of a roof built on a contour starting there.
int eaveAlongX(const logic_model::Roof& roof)
{
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const auto& a = roof.getPoint(roof.getEdge(e).getFirstIndex());
        const auto& b = roof.getPoint(roof.getEdge(e).getSecondIndex());
        if (a.y() == 0.0 && b.y() == 0.0)
            return e;
    }
    return 0;
}

void BM_PerpendicularFillHipRoof(benchmark::State& state)
{
    platform::HeadlessUiScope ui;
    logic_model::Roof hip;
    hip.buildFromContour({Point(0, 0), Point(10000, 0), Point(10000, 6000), Point(0, 6000)}, 30);
    const int eave = eaveAlongX(hip);
    std::vector<int> all;
    for (int s = 0; s < static_cast<int>(hip.getSurfaceCount()); ++s)
        all.push_back(s);
    std::size_t trusses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        logic_model::Roof roof(hip);
        state.ResumeTiming();
        roof.fillTrussesPerpendicular(eave, all, 600, 0, 0, {Point(0, 0), Point(10000, 0)});
        trusses = roof.getTrusses().size();
        benchmark::DoNotOptimize(trusses);
    }
    state.counters["trusses"] = static_cast<double>(trusses);
}
BENCHMARK(BM_PerpendicularFillHipRoof)->Unit(benchmark::kMicrosecond);

void BM_RaisedOutlines40Corners(benchmark::State& state)
{
    platform::HeadlessUiScope ui;
    logic_model::Roof roof;
    roof.buildFromContour(bayedOutline(), 30);
    std::vector<std::vector<math::geometry3D::Point>> outlines;
    for (auto _ : state) {
        roof.getRaisedSurfaceOutlines(150, outlines);
        benchmark::DoNotOptimize(outlines.data());
    }
    state.counters["surfaces"] = static_cast<double>(roof.getSurfaceCount());
}
BENCHMARK(BM_RaisedOutlines40Corners)->Unit(benchmark::kMicrosecond);

}  // namespace
