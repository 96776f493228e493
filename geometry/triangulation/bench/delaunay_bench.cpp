#include "geometry/triangulation/delaunay.h"
#include "geometry/triangulation/tests/delaunay_points.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Each point's neighbour search sorts every point by distance, so the time
// grows about as n^2 log n.
void BM_DelaunayTriangulate(benchmark::State& state)
{
    const std::vector<math::DelaunayVertex> input =
        delaunay_test::randomPoints(static_cast<int>(state.range(0)), 20240601u);
    std::vector<math::delaunay::TriangleRecord> triangles;
    for (auto _ : state) {
        std::vector<math::DelaunayVertex> points = input;
        benchmark::DoNotOptimize(math::delaunay::triangulate(points, triangles, false));
    }
    state.counters["triangles"] = static_cast<double>(triangles.size());
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_DelaunayTriangulate)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
