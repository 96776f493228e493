// Triangulating 5,000 notched log sides, as the elevations of a large house
// fill them: ear clipping against the general triangulation.
#include <benchmark/benchmark.h>

#include <vector>

#include "geometry/triangulation/ear_clipping.h"
#include "geometry/triangulation/seidel_triangulator.h"

namespace {

using math::geometry2D::Point;

// Log sides of six to ten points, a third of them with notches (not convex),
// as a house of crossing walls has them.
std::vector<std::vector<Point>> logOutlines()
{
    std::vector<std::vector<Point>> outlines;
    for (int i = 0; i < 5000; ++i) {
        const double length = 1500.0 + (i % 7) * 100.0;
        std::vector<Point> p{Point(0, 0)};
        if (i % 3 == 0) {
            p.insert(p.end(), {Point(200, 0), Point(200, 60), Point(420, 60), Point(420, 0)});
        }
        p.insert(p.end(), {Point(length - 100, 0), Point(length, 100), Point(length, 200)});
        if (i % 3 == 0) {
            p.insert(p.end(), {Point(length - 300, 200), Point(length - 300, 140), Point(length - 520, 140),
                               Point(length - 520, 200)});
        }
        p.push_back(Point(0, 200));
        outlines.push_back(p);
    }
    return outlines;
}

void BM_EarClipping5000LogSides(benchmark::State& state)
{
    const auto outlines = logOutlines();
    std::vector<int> triangles;
    for (auto _ : state) {
        for (const auto& outline : outlines) {
            triangles.clear();
            math::geometry2D::clipEars(outline, triangles);
            benchmark::DoNotOptimize(triangles.data());
        }
    }
}
BENCHMARK(BM_EarClipping5000LogSides)->Unit(benchmark::kMillisecond);

void BM_GeneralTriangulation5000LogSides(benchmark::State& state)
{
    const auto outlines = logOutlines();
    std::vector<int> triangles;
    for (auto _ : state) {
        for (const auto& outline : outlines) {
            triangles.clear();
            math::geometry2D::triangulateContour(outline, triangles);
            benchmark::DoNotOptimize(triangles.data());
        }
    }
}
BENCHMARK(BM_GeneralTriangulation5000LogSides)->Unit(benchmark::kMillisecond);

}  // namespace
