/*
 * Times the triangulation of random points in a square at growing sizes and fits a growth curve to
 * the results.
 */
#include "geometry/delaunay.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<math::DelaunayVertex> randomPoints(int count)
{
    // The fixed seed gives the same points on every run, so timings can be compared.
    std::mt19937 generator(20240601u);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::vector<math::DelaunayVertex> points;
    for (int i = 0; i < count; ++i) {
        // Drawn in its own statement because the evaluation order of function arguments is
        // unspecified, which could swap x and y between compilers.
        const double x = coordinate(generator);
        points.emplace_back(i, x, coordinate(generator));
    }
    return points;
}

// Each point's neighbour search sorts every point by distance, so the time
// grows about as n^2 log n.
void BM_DelaunayTriangulate(benchmark::State& state)
{
    const std::vector<math::DelaunayVertex> input = randomPoints(static_cast<int>(state.range(0)));
    std::vector<math::delaunay::TriangleRecord> triangles;
    for (auto _ : state) {
        // Each pass starts from the same input; the copy is inside the timed loop and counts
        // towards the result.
        std::vector<math::DelaunayVertex> points = input;
        benchmark::DoNotOptimize(math::delaunay::triangulate(points, triangles, false));
    }
    state.counters["triangles"] = static_cast<double>(triangles.size());
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_DelaunayTriangulate)->Arg(16)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
