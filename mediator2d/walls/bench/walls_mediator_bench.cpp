// The walls part on a large house: rebuilding every view an editor shows
// after a change (the floor plan of all courses and the elevation of every
// axis), a course fill with the undo snapshot the project takes for it, and
// the division of the long logs of one axis.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/editor_services.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "model/testing/generated_house.h"

namespace {

using Point3 = math::geometry3D::Point;

constexpr int kLastCourse = 24;
constexpr double kGrid = 4000.0;
constexpr int kLinesAlongZ = 6;  // walls at x = 0, 4000, ... running along z
constexpr int kLinesAlongX = 7;  // walls at z = 0, 4000, ... running along x
constexpr double kPieceLength = 1500.0;
// Crossed in the middle of the walls along z, not at their ends.
constexpr int kMiddleWallAlongX = kLinesAlongZ + kLinesAlongX / 2;

// The plan editor is active, so every edit leaves an undo snapshot.
class PlanEditorActive : public logic_model::EditorServices {
public:
    int currentEditorKind() const override { return logic_model::PlanEditor; }
};

logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
logic_model::House& house() { return *project().getHouse(); }
View2D::WallsMediator& walls() { return *View2D::Logic2DMediatorImpl::Instance()->walls; }

// A grid of crossing walls of 25 courses, their joints fitted, their logs cut
// into 1.5 m pieces: about 5,000 logs. Built once, before any timing.
void prepareHouse()
{
    static const bool prepared = [] {
        static PlanEditorActive editors;
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::installEditorServices(&editors);
        logic_model::House& h = model_testing::newHouseWithLogProfile();
        logic_model::HouseUpdateGuard guard;
        model_testing::drawWalls(h, model_testing::CrossingWalls{kLinesAlongZ, kLinesAlongX, kGrid, kLastCourse});
        h.refitAllWalls();
        model_testing::cutLogsInto(h, kPieceLength);
        return true;
    }();
    (void)prepared;
    project().clearHistory();
}

int logCount() { return static_cast<int>(model_testing::logCount(house())); }

void BM_RebuildFloorAndElevationViews(benchmark::State& state)
{
    prepareHouse();
    std::size_t views = 0;
    for (auto _ : state) {
        model_editor::ViewList plan;
        walls().makeFloorViews(0, kLastCourse, plan);
        views = plan.size();
        for (const logic_model::HouseAxis& axis : house().getAxes()) {
            model_editor::ViewList elevation;
            walls().makeWallElevationViews(axis, elevation);
            views += elevation.size();
        }
        benchmark::DoNotOptimize(views);
    }
    state.counters["logs"] = logCount();
    state.counters["top views"] = static_cast<double>(views);
}
BENCHMARK(BM_RebuildFloorAndElevationViews)->Unit(benchmark::kMillisecond);

// The two halves of the rebuild apart: the plan's wall views, and the
// elevations, whose log views make most of the work.
void BM_FloorViewsOfAllCourses(benchmark::State& state)
{
    prepareHouse();
    for (auto _ : state) {
        model_editor::ViewList plan;
        walls().makeFloorViews(0, kLastCourse, plan);
        benchmark::DoNotOptimize(plan.size());
    }
}
BENCHMARK(BM_FloorViewsOfAllCourses)->Unit(benchmark::kMillisecond);

void BM_ElevationViewsOfEveryAxis(benchmark::State& state)
{
    prepareHouse();
    for (auto _ : state) {
        for (const logic_model::HouseAxis& axis : house().getAxes()) {
            model_editor::ViewList elevation;
            walls().makeWallElevationViews(axis, elevation);
            benchmark::DoNotOptimize(elevation.size());
        }
    }
}
BENCHMARK(BM_ElevationViewsOfEveryAxis)->Unit(benchmark::kMillisecond);

// One course of the first wall filled with one log; the project copies the
// house for its undo history as the edit begins.
// The row layout sheet of the longest axis with its views and the elevation
// views under it: what the wall editor rebuilds after each change.
void BM_RowLayoutSheetOfOneAxis(benchmark::State& state)
{
    prepareHouse();
    const logic_model::HouseAxis* longest = nullptr;
    for (const logic_model::HouseAxis& axis : house().getAxes())
        if (!longest || axis.getWallsConst().size() > longest->getWallsConst().size())
            longest = &axis;
    std::size_t logs = 0;
    for (const logic_model::Wall* wall : longest->getWallsConst())
        for (const logic_model::BeamsRow& row : wall->getRows())
            logs += row.getBeamsConst().size();
    for (auto _ : state) {
        model_editor::EditorViewSet set;
        model_editor::ViewList views;
        walls().makeRowLayoutViews(*longest, set);
        View2D::Logic2DMediatorImpl::Instance()->annotations->makeViews(set, views);
        walls().makeWallElevationViews(*longest, views);
        benchmark::DoNotOptimize(views.size());
    }
    state.counters["walls"] = static_cast<double>(longest->getWallsConst().size());
    state.counters["logs"] = static_cast<double>(logs);
}
BENCHMARK(BM_RowLayoutSheetOfOneAxis)->Unit(benchmark::kMillisecond);

void BM_FillCourseWithUndoSnapshot(benchmark::State& state)
{
    prepareHouse();
    for (auto _ : state) {
        walls().fillRows({house().getWall(0)->getRow(kLastCourse / 2)});
        state.PauseTiming();
        project().clearHistory();
        state.ResumeTiming();
    }
    state.counters["logs"] = logCount();
}
BENCHMARK(BM_FillCourseWithUndoSnapshot)->Unit(benchmark::kMillisecond);

// Every course of a middle wall along x holds one 20 m log crossed by a wall
// every 4 m; the division cuts them within the 6 m maximum. Each run is
// undone untimed, and so is the fill that prepares it.
void BM_DivideLongBeamsOverAxis(benchmark::State& state)
{
    prepareHouse();
    int cut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        logic_model::Wall* wall = house().getWall(kMiddleWallAlongX);
        View2D::WallsMediator::RowList rows;
        for (logic_model::BeamsRow& row : wall->getRows())
            rows.push_back(&row);
        walls().fillRows(rows);
        const std::size_t before = wall->getRow(1)->getBeamCount();
        const Point3 start = wall->getStartPoint();
        const Point3 end = wall->getEndPoint();
        state.ResumeTiming();

        walls().divideLongBeams(start, end);

        state.PauseTiming();
        cut = static_cast<int>(house().getWall(kMiddleWallAlongX)->getRow(1)->getBeamCount() - before);
        project().undo();
        project().undo();
        // The restored courses have lost their own notch records (copies of a
        // house do not keep them), so the next fill would give notchless logs:
        // the joints of the axis are fitted again.
        walls().updateAxisWalls(start, end);
        project().clearHistory();
        state.ResumeTiming();
    }
    state.counters["pieces added per course"] = cut;
}
BENCHMARK(BM_DivideLongBeamsOverAxis)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The two halves of the rebuild again, on the boxes houses of 2,500 to
// 20,000 logs (15 courses, their joints fitted). Last in the program: they
// replace the crossing grid the benchmarks above share.
void prepareBoxes(benchmark::State& state)
{
    static PlanEditorActive editors;
    View2D::Logic2DMediatorImpl::createInstance();
    logic_model::installEditorServices(&editors);
    logic_model::House& h = model_testing::newHouseWithLogProfile();
    logic_model::HouseUpdateGuard guard;
    model_testing::drawWalls(h, model_testing::boxesOfAboutLogs(static_cast<int>(state.range(0))));
    h.refitAllWalls();
    project().clearHistory();
}

constexpr int kBoxesLastCourse = 14;

// Expected growth: linear in the logs.
void BM_FloorViewsByHouseSize(benchmark::State& state)
{
    prepareBoxes(state);
    std::size_t views = 0;
    for (auto _ : state) {
        model_editor::ViewList plan;
        walls().makeFloorViews(0, kBoxesLastCourse, plan);
        views = plan.size();
        benchmark::DoNotOptimize(views);
    }
    state.counters["logs"] = logCount();
    state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_FloorViewsByHouseSize)
    ->ArgName("logs")
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// Expected growth: linear in the logs.
void BM_ElevationViewsByHouseSize(benchmark::State& state)
{
    prepareBoxes(state);
    std::size_t views = 0;
    for (auto _ : state) {
        views = 0;
        for (const logic_model::HouseAxis& axis : house().getAxes()) {
            model_editor::ViewList elevation;
            walls().makeWallElevationViews(axis, elevation);
            views += elevation.size();
        }
        benchmark::DoNotOptimize(views);
    }
    state.counters["logs"] = logCount();
    state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_ElevationViewsByHouseSize)
    ->ArgName("logs")
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
