// The wall editor on a large house: rebuilding the course layout of the
// house's longest axis (target: within a 16 ms frame).
#include <benchmark/benchmark.h>

#include "editor/editors/wall_editor.h"
#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"

namespace {

// The plan benchmark's house: 84 boxes of 6 x 6 m, 15 courses, about 5,000 logs.
constexpr int kBoxesAcross = 12;
// Twelve across by seven down gives the 84 boxes.
constexpr int kBoxesDown = 7;
constexpr double kBox = 6000.0;
constexpr double kGap = 2000.0;
// Courses count from 0, so a last course of 14 means 15 courses.
constexpr int kLastCourse = 14;

// Picks one axis of the generated house, points the wall editor at it and times the update alone;
// finding the axis stays outside the timed loop.
void BM_WallEditorUpdateOnTheLongestAxis(benchmark::State& state)
{
    View2D::Logic2DMediatorImpl::createInstance();
    logic_model::House& house = model_testing::newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        model_testing::drawWalls(house, model_testing::BoxesOfWalls{kBoxesAcross, kBoxesDown, kBox, kGap, kLastCourse});
    }
    model_editor::EditorsManagerImpl::create();
    auto& manager = *model_editor::EditorsManagerImpl::Instance();
    // The editor is taken by index without being made current, and the cast is unchecked, so index
    // 1 has to remain the wall editor.
    auto& editor = static_cast<model_editor::WallEditor&>(*manager.editorByIndex(1));
    // Longest here means the most walls, not the greatest length. The strict comparison keeps the
    // first axis when several tie.
    const logic_model::HouseAxis* longest = nullptr;
    for (const logic_model::HouseAxis& axis : house.getAxes())
        if (!longest || axis.getWallsConst().size() > longest->getWallsConst().size())
            longest = &axis;
    if (!longest) {
        state.SkipWithError("no axis");
        return;
    }
    // Two points are enough to fix the axis line, so the ends of its first wall serve.
    const logic_model::Wall* wall = longest->getWallsConst().front();
    editor.setAxisPoints(wall->getStartPoint(), wall->getEndPoint());
    for (auto _ : state) {
        editor.update();
        benchmark::DoNotOptimize(editor.getViews().size());
    }
    // Reads the axis through the pointer, so it has to come before newProject() replaces the
    // house.
    state.counters["walls"] = static_cast<double>(longest->getWallsConst().size());
    state.counters["views"] = static_cast<double>(editor.getViews().size());
    model_editor::EditorsManagerImpl::destroy();
    logic_model::ProjectSingleton::Instance().newProject();
}
BENCHMARK(BM_WallEditorUpdateOnTheLongestAxis)->Unit(benchmark::kMillisecond);

}  // namespace
