// Whole-house operations: drawing and joining a house, undo snapshots and
// project archives of a large one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/testing/generated_house.h"
#include "model/walls/log_marks.h"
#include "model/walls/notch_marks.h"

namespace {

using logic_model::House;
using math::geometry3D::Point;

House& freshHouse() { return model_testing::newHouseWithLogProfile(); }

// 12 x 9 m, 20 courses, one inner wall each way: drawn, joined, doweled, marked.
void BM_DrawJoinDowelMarkHouse(benchmark::State& state)
{
    for (auto _ : state) {
        House& house = freshHouse();
        house.createWall(Point(0, 0, 0), Point(0, 0, 9000), 0, 19);
        house.createWall(Point(12000, 0, 0), Point(12000, 0, 9000), 0, 19);
        house.createWall(Point(6000, 0, 0), Point(6000, 0, 9000), 0, 19);
        house.createWall(Point(0, 0, 0), Point(12000, 0, 0), 0, 19);
        house.createWall(Point(0, 0, 9000), Point(12000, 0, 9000), 0, 19);
        house.createWall(Point(0, 0, 4500), Point(12000, 0, 4500), 0, 19);
        house.refitAllWalls();
        house.placeDowels();
        std::list<logic_model::NotchMarkItem> items;
        logic_model::collectNotches(house.getWalls(), items);
        std::list<logic_model::NotchGroup> groups;
        logic_model::groupNotches(items, groups);
        logic_model::markNotchGroups(groups);
        logic_model::expandAxisMarks("%a.%w-%i", house.getAxes(), false);
        benchmark::DoNotOptimize(house.getWallsCount());
    }
}
BENCHMARK(BM_DrawJoinDowelMarkHouse)->Unit(benchmark::kMillisecond);

// Walls of 20 courses, 500 of them by default: 10,000 logs.
House& largeHouse(int logs = 10000)
{
    House& house = freshHouse();
    model_testing::drawWalls(house, model_testing::ParallelWalls{logs / 20, 500.0, 3000.0, 19});
    return house;
}

void BM_CopyLargeHouse(benchmark::State& state)
{
    House& house = largeHouse();
    for (auto _ : state) {
        House copy(house);
        benchmark::DoNotOptimize(copy.getWallsCount());
    }
}
BENCHMARK(BM_CopyLargeHouse)->Unit(benchmark::kMillisecond);

// A project file written and read back, as the Save and Open commands do.
void BM_SaveAndLoadLargeHouse(benchmark::State& state)
{
    largeHouse(static_cast<int>(state.range(0)));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tarvel_house_bench_" + std::to_string(::getpid()) + ".tvp")).string();
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    for (auto _ : state) {
        project.save(path);
        benchmark::DoNotOptimize(project.load(path));
    }
    std::filesystem::remove(path);
}
// Grows linearly with the logs: every log is written, packed and read once.
BENCHMARK(BM_SaveAndLoadLargeHouse)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
