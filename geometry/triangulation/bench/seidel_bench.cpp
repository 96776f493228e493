/*
 * Times triangulateContour on two kinds of outline, a regular polygon and a jagged star, at 16 to
 * 1024 points. Each benchmark builds its outline from the range argument and passes it to one
 * shared loop, so building it is not timed.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/values/numeric.h"
#include "geometry/triangulation/seidel_triangulator.h"

namespace {

using math::geometry2D::Point;

std::vector<Point> regularOutline(int n)
{
    std::vector<Point> p;
    for (int k = 0; k < n; ++k)
        p.emplace_back(5000 * std::cos(2 * math::pi * k / n), 5000 * std::sin(2 * math::pi * k / n));
    return p;
}

// Star-shaped: one vertex per sector at a seeded random angle and radius, so
// a horizontal line crosses many edges.
std::vector<Point> randomStarOutline(int n)
{
    std::mt19937 gen(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Point> p;
    for (int k = 0; k < n; ++k) {
        // The factor 0.8 leaves at least a fifth of a sector between neighbours, so the angles
        // keep rising and the outline does not cross itself: with n = 16, vertex 0 stays below 18
        // degrees and vertex 1 starts at 22.5.
        const double a = (k + 0.8 * unit(gen)) / n * 2 * math::pi;
        const double r = 500 + 4500 * unit(gen);
        p.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return p;
}

void triangulate(benchmark::State& state, const std::vector<Point>& outline)
{
    std::vector<int> triangles;
    for (auto _ : state) {
        // Clearing keeps the capacity, so later passes can reuse the storage.
        triangles.clear();
        benchmark::DoNotOptimize(math::geometry2D::triangulateContour(outline, triangles));
        benchmark::DoNotOptimize(triangles.data());
    }
    // Items are contour points, not triangles, which makes rates comparable across sizes.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(outline.size()));
}

void BM_SeidelRegularOutline(benchmark::State& state) { triangulate(state, regularOutline(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_SeidelRegularOutline)->Arg(16)->Arg(64)->Arg(256)->Arg(1024);

void BM_SeidelRandomStarOutline(benchmark::State& state)
{
    triangulate(state, randomStarOutline(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SeidelRandomStarOutline)->Arg(16)->Arg(64)->Arg(256)->Arg(1024);

}  // namespace
