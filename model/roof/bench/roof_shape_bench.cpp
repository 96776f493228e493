#include "model/roof/roof_shapes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using math::geometry3D::Point;

// generate appends, so every round works on a copy of a fresh shape (the
// parameter table is copied with it; finding the program folder is not timed).
template <class Shape>
void BM_RoofShapeGenerate(benchmark::State& state)
{
    const std::vector<Point> contour{Point(0, 0, 0), Point(0, 0, 12000), Point(6000, 0, 12000), Point(6000, 0, 0)};
    Shape fresh;
    fresh.setContour(contour);
    for (auto _ : state) {
        Shape shape = fresh;
        benchmark::DoNotOptimize(shape.generate(true));
        benchmark::DoNotOptimize(shape.getPoints().data());
    }
}

BENCHMARK_TEMPLATE(BM_RoofShapeGenerate, logic_model::RoofShape1SlopingSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_RoofShapeGenerate, logic_model::RoofShape2SlopingSurfaces)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_RoofShapeGenerate, logic_model::RoofShapeHip)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_RoofShapeGenerate, logic_model::RoofShape4SlopingSurfaces)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_RoofShapeGenerate, logic_model::RoofShapeMansard)->Unit(benchmark::kMicrosecond);

}  // namespace
