// The plan editor on a large house, off screen on the software renderer: a
// whole redraw (target: 60 frames per second or more), one snap of the
// cursor per mouse move, the rebuild of the snap candidates after an
// update, and what every update after an edit adds to keep the drawing in
// view: its extent with the annotations' drawn figures, against the update.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>

#include "editor/editors/plan_editor.h"
#include "editor/editors_manager.h"
#include "editor/tests/offscreen_surface.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"
#include "view2d/framework/frame_backdrop.h"

namespace {

using math::geometry2D::Point;

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
// Blocks of 6 x 6 m four-wall boxes, 15 courses each: 84 boxes make about
// 5,000 logs, the size of the benchmarks that time one size.
constexpr int kLogs = 5000;

// The project, mediator and editor manager of the program, with the plan
// editor current on a house of many boxes.
class LargePlan {
public:
    explicit LargePlan(int logs = kLogs)
    {
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::House& house = model_testing::newHouseWithLogProfile();
        {
            logic_model::HouseUpdateGuard guard;
            model_testing::drawWalls(house, model_testing::boxesOfAboutLogs(logs));
        }
        model_editor::EditorsManagerImpl::create();
        manager().currentEditor()->resize(kWidth, kHeight);
        manager().switchEditor(0u);
    }
    ~LargePlan()
    {
        model_editor::EditorsManagerImpl::destroy();
        project().newProject();
    }

    static model_editor::EditorsManagerImpl& manager() { return *model_editor::EditorsManagerImpl::Instance(); }
    static model_editor::FloorEditor& plan()
    {
        return static_cast<model_editor::FloorEditor&>(*manager().editorByIndex(0));
    }
    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }

    static long long logCount() { return model_testing::logCount(*project().getHouse()); }
};

void BM_PlanEditorRedraw(benchmark::State& state)
{
    editor_test::OffscreenSurface surface(kWidth, kHeight);
    if (!surface.isReady()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    LargePlan plan(static_cast<int>(state.range(0)));
    model_editor::FloorEditor& editor = LargePlan::plan();
    if (state.range(1) == 0)
        editor.hideGrid();
    // The first frame makes the fonts and compiles the renderer's shaders.
    editor.render();
    glFinish();
    const std::size_t restoredBefore = View2D::restoredFrameBackdrops();
    for (auto _ : state) {
        editor.render();
        glFinish();
    }
    state.counters["restored"] = static_cast<double>(View2D::restoredFrameBackdrops() - restoredBefore);
    state.counters["logs"] = static_cast<double>(LargePlan::logCount());
    state.counters["views"] = static_cast<double>(LargePlan::plan().getViews().size());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Arguments: the house's size in logs; 1 with the grid, as the editor starts,
// 0 without it. Expected growth: linear in the logs (the whole house is in
// view, every wall drawn).
BENCHMARK(BM_PlanEditorRedraw)
    ->ArgNames({"logs", "grid"})
    ->ArgsProduct({{2500, 5000, 10000, 20000}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Panning: every frame shows the plan a few pixels off the one before (back
// and forth between two places away from the first frame's), so none starts
// with the backdrop of the frame before and the kept one never comes back.
void BM_PlanEditorPanFrame(benchmark::State& state)
{
    editor_test::OffscreenSurface surface(kWidth, kHeight);
    if (!surface.isReady()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    LargePlan plan(static_cast<int>(state.range(0)));
    model_editor::FloorEditor& editor = LargePlan::plan();
    editor.render();
    constexpr double kStep = 250.0;
    editor.panBy(kStep, 0.0);
    editor.render();
    glFinish();
    double step = kStep;
    const std::size_t restoredBefore = View2D::restoredFrameBackdrops();
    for (auto _ : state) {
        editor.panBy(step, 0.0);
        step = -step;
        editor.render();
        glFinish();
    }
    state.counters["restored"] = static_cast<double>(View2D::restoredFrameBackdrops() - restoredBefore);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Argument: the house's size in logs. Expected growth: linear in the logs,
// as the whole redraw.
BENCHMARK(BM_PlanEditorPanFrame)
    ->ArgName("logs")
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_SnapPointPerMouseMove(benchmark::State& state)
{
    LargePlan plan;
    model_editor::EditorCanvas& canvas = *LargePlan::plan().getCanvas();
    int step = 0;
    for (auto _ : state) {
        // Wander over the house, near and far from the wall faces.
        const double x = (step % 997) * 97.0;
        const double y = (step % 613) * 89.0;
        ++step;
        const Point p(x, y);
        benchmark::DoNotOptimize(canvas.snapPoint(canvas.worldToScreen(p), p));
    }
    state.counters["candidates"] = static_cast<double>(canvas.snapData().candidates().size());
}
BENCHMARK(BM_SnapPointPerMouseMove);

void BM_RebuildSnapCandidates(benchmark::State& state)
{
    LargePlan plan;
    for (auto _ : state)
        LargePlan::plan().rebuildSnapCandidates();
    state.counters["candidates"] = static_cast<double>(LargePlan::plan().getCanvas()->snapData().candidates().size());
}
BENCHMARK(BM_RebuildSnapCandidates)->Unit(benchmark::kMillisecond);

// Argument 0: the drawing's extent alone; 1: the whole update it is part of.
// Target: the extent a small share of the update.
void BM_DrawingExtentBesideTheUpdate(benchmark::State& state)
{
    LargePlan plan;
    model_editor::FloorEditor& editor = LargePlan::plan();
    editor.hideGrid();
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(editor.drawingExtent());
        else
            editor.update();
    }
    state.counters["views"] = static_cast<double>(editor.getViews().size() + editor.getSegmentViews().size());
}
BENCHMARK(BM_DrawingExtentBesideTheUpdate)->ArgName("update")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
