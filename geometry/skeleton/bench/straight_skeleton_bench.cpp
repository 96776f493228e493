/*
 * Times the straight skeleton on regular polygons, random stars and a fixed set of house outlines,
 * and CGAL's skeleton on the same houses for comparison. The outlines come from formulas or fixed
 * seeds, so repeated runs measure the same work.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/values/numeric.h"
#include "geometry/skeleton/straight_skeleton.h"
#include "geometry/skeleton/tests/reference_skeleton.h"
#include "geometry/skeleton/tests/skeleton_outlines.h"

namespace {

using math::geometry2D::Point;

// Corners lie counterclockwise on a circle of radius 20000. All sides are equally far from the
// centre, so the bisectors all meet there at once.
std::vector<Point> regularOutline(int n)
{
    std::vector<Point> outline;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * math::pi * i / n;
        outline.emplace_back(20000.0 * std::cos(a), 20000.0 * std::sin(a));
    }
    return outline;
}

// Star-shaped about the origin (radii drawn per corner at equal angle steps),
// so always simple; about half the corners are reflex. Seeded for repeatable
// runs.
std::vector<Point> randomStarOutline(int n)
{
    // The size is part of the seed, so each n draws its own radii, yet the same n gives the same
    // outline on each run with the same standard library.
    std::mt19937 random(12345u + static_cast<unsigned>(n));
    std::uniform_real_distribution<double> radius(10000.0, 20000.0);
    std::vector<Point> outline;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * math::pi * i / n;
        const double r = radius(random);
        outline.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return outline;
}

void runSkeleton(benchmark::State& state, const std::vector<Point>& outline)
{
    std::vector<math::geometry3D::Point> points;
    std::vector<logic_model::RoofEdge> edges;
    for (auto _ : state) {
        math::geometry2D::straightSkeleton(outline, points, edges);
        // Keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(points.data());
        benchmark::DoNotOptimize(edges.data());
    }
    // Read after the loop, so these are the sizes left by the last iteration.
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["edges"] = static_cast<double>(edges.size());
}

void BM_StraightSkeletonRegular(benchmark::State& state)
{
    runSkeleton(state, regularOutline(static_cast<int>(state.range(0))));
}

void BM_StraightSkeletonRandomStar(benchmark::State& state)
{
    runSkeleton(state, randomStarOutline(static_cast<int>(state.range(0))));
}

// The same seeded house outlines (half of them chamfered, 4 to 40 corners)
// for our skeleton and CGAL's: the pair gives the ratio of the two.
const std::vector<std::vector<Point>>& houseOutlines()
{
    static const std::vector<std::vector<Point>> outlines = [] {
        std::vector<std::vector<Point>> made;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            // A fresh generator per seed makes each outline independent of the others. Even seeds
            // pass true, which is 100 of the 200.
            std::mt19937 random(seed);
            made.push_back(skeleton_outlines::houseOutline(random, seed % 2 == 0));
        }
        return made;
    }();
    return outlines;
}

void BM_StraightSkeletonHouses(benchmark::State& state)
{
    std::vector<math::geometry3D::Point> points;
    std::vector<logic_model::RoofEdge> edges;
    for (auto _ : state) {
        for (const std::vector<Point>& outline : houseOutlines()) {
            math::geometry2D::straightSkeleton(outline, points, edges);
            benchmark::DoNotOptimize(edges.data());
        }
    }
    // One iteration covers the whole set, so the reported time must be divided by this count to
    // get the time per outline.
    state.counters["outlines"] = static_cast<double>(houseOutlines().size());
}

void BM_CgalSkeletonHouses(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::vector<Point>& outline : houseOutlines()) {
            // A new result object is made for each outline, while the benchmark above writes into
            // two vectors kept across the loop; the ratio includes that difference.
            const reference_skeleton::Skeleton skeleton = reference_skeleton::cgalSkeleton(outline);
            benchmark::DoNotOptimize(skeleton.arcs.data());
        }
    }
    state.counters["outlines"] = static_cast<double>(houseOutlines().size());
}

BENCHMARK(BM_StraightSkeletonHouses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CgalSkeletonHouses)->Unit(benchmark::kMillisecond);
// Runs the sizes 16, 64, 256 and 1024, so the growth of the time with the number of corners can be
// read off.
BENCHMARK(BM_StraightSkeletonRegular)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StraightSkeletonRandomStar)->RangeMultiplier(4)->Range(16, 1024)->Unit(benchmark::kMillisecond);

}  // namespace
