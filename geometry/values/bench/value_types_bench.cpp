/*
 * Times common geometry operations with Google Benchmark: point transforms, frame products, vector
 * length, rectangle containment and extent union. Inputs are built before each timing loop, so
 * their setup is not measured. Results pass through DoNotOptimize, which keeps the compiler from
 * dropping the work.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "geometry/geometry.h"

namespace {

void BM_TransformPoints3D(benchmark::State& state)
{
    using namespace math::geometry3D;
    // Applied from right to left: scale, then rotate, then translate.
    const Affine frame = math::geometry3D::translation(10, 20, 30) * Affine::rotationY(33) * scaling(2, 2, 2);
    std::vector<Point> pts(static_cast<std::size_t>(state.range(0)), Point(1, 2, 3));
    for (auto _ : state) {
        math::transformPoints3D(pts, frame);
        benchmark::DoNotOptimize(pts.data());
    }
    // Counts points, not passes, so the reported rate is per point.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TransformPoints3D)->Arg(1024);

void BM_ComposeFrames3D(benchmark::State& state)
{
    using math::geometry3D::Affine;
    const Affine parent = Affine::rotationZ(12) * math::geometry3D::translation(1, 2, 3);
    Affine local = Affine::rotation(30, 0, 1, 0);
    for (auto _ : state) {
        // Each product is the input of the next, so the multiplications form a chain and cannot be
        // computed once and reused.
        local = parent * local;
        benchmark::DoNotOptimize(local.m);
    }
}
BENCHMARK(BM_ComposeFrames3D);

void BM_VectorLength2D(benchmark::State& state)
{
    math::geometry2D::Vector v(3.5, 4.25);
    double sum = 0;
    for (auto _ : state) {
        sum += v.length();
        // The tiny step changes the input, so length cannot be hoisted out of the loop.
        v.x += 1e-9;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_VectorLength2D);

void BM_RectContains(benchmark::State& state)
{
    const Rect r(math::geometry2D::Vector(10, 10), math::geometry2D::Point(0, 0), 2);
    math::geometry2D::Point p(5, 5.3);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.contains(p));
}
BENCHMARK(BM_RectContains);

void BM_ExtentUnion(benchmark::State& state)
{
    std::vector<math::Extent> extents;
    for (int i = 0; i < 1000; ++i)
        extents.emplace_back(i, -i, i + 5, i * 0.5, 0, i);
    // One iteration covers all 1000 extents, so the time is per union, not per extent.
    for (auto _ : state)
        benchmark::DoNotOptimize(math::Extent::unionOf(extents));
}
BENCHMARK(BM_ExtentUnion);

}  // namespace
