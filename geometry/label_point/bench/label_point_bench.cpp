#include <benchmark/benchmark.h>

#include <vector>

#include "geometry/label_point/label_point.h"

namespace {

// A comb of n vertices: a bar along the bottom, split by straight corners to
// make up the count, with (n - 2) / 4 teeth standing on it. Every tooth root
// is a reflex corner, the usual worst case for a medial-axis walk.
std::vector<math::geometry2D::Point> comb(int n)
{
    const int teeth = (n - 2) / 4;
    const int barPoints = n - 4 * teeth;
    const double pitch = 100.0;
    std::vector<math::geometry2D::Point> p;
    for (int k = 0; k < barPoints; ++k)
        p.emplace_back(teeth * pitch * k / (barPoints - 1), 0.0);
    for (int t = teeth - 1; t >= 0; --t) {
        const double right = (t + 1) * pitch;
        const double left = right - pitch / 2;
        p.emplace_back(right, 1000.0);
        p.emplace_back(left, 1000.0);
        p.emplace_back(left, 200.0);
        p.emplace_back(left - pitch / 2, 200.0);
    }
    return p;
}

void BM_InnerPoint(benchmark::State& state)
{
    const auto polygon = comb(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(math::geometry2D::innerPoint(polygon));
}
BENCHMARK(BM_InnerPoint)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
