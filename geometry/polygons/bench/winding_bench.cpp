/*
 * Times two point-in-polygon tests on the same ring and the same inside point, so that their
 * figures can be set side by side.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/polygons/polygon2d.h"
#include "geometry/polygons/random_ray2d.h"

namespace {

// A wavy ring of n vertices, neither convex nor trivial for the octant count.
math::geometry2D::Polygon wavyRing(int n)
{
    math::geometry2D::Polygon p;
    for (int k = 0; k < n; ++k) {
        // The radius stays between 850 and 1150, so the point (10, 20), about 22 from the centre,
        // is well inside.
        const double a = 2 * math::pi * k / n;
        const double r = 1000 + 150 * std::sin(17 * a);
        p.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return p;
}

void BM_WindingTest(benchmark::State& state)
{
    const auto polygon = wavyRing(static_cast<int>(state.range(0)));
    const math::geometry2D::Point inside(10, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(math::geometry2D::windingTest(inside, polygon));
    // Counts vertices as items, so the reported rate is per vertex and not per call.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WindingTest)->Arg(1000);

void BM_RandomRayTest(benchmark::State& state)
{
    const auto polygon = wavyRing(static_cast<int>(state.range(0)));
    const math::geometry2D::Point inside(10, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(math::geometry2D::isInsideByRandomRay(polygon, inside));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RandomRayTest)->Arg(1000);

}  // namespace
