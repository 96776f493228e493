// The roof editor on a roof of 60 trusses, off screen on the software
// renderer: the update that rebuilds the roof plan's views, and a whole
// redraw. Target: both within a 16 ms frame.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "editor/bench/editor_bench_support.h"
#include "editor/editors/roof_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/testing/generated_plan_elements.h"

namespace {

// The model is built first and the editor opened last, so the editor at index 2 comes up on a
// house that already has its roof. Teardown is inherited from EditorsFixture, so a benchmark that
// holds one of these leaves a new project behind.
class SixtyTrusses : public editor_bench::EditorsFixture {
public:
    SixtyTrusses()
    {
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::House& house = model_testing::newHouseWithLogProfile();
        {
            // The inner block ends the guard's life before openEditor makes the manager.
            logic_model::HouseUpdateGuard guard;
            model_testing::addRoofs(house, model_testing::HipRoofsWithTrusses{1, 60, 36000.0, 8000.0, 550.0});
            house.setActiveRoofIndex(0);
        }
        openEditor(2u);
    }
};

void BM_RoofEditorUpdate(benchmark::State& state)
{
    // Must stay declared before the roof: locals are destroyed in reverse order, so the surface
    // outlives the editors that the fixture destroys.
    editor_bench::Surface surface(state);
    if (!surface.isReady())
        return;
    SixtyTrusses roof;
    for (auto _ : state) {
        SixtyTrusses::editor().update();
        // Waits for the renderer, so GL work an update issues is timed in its own iteration.
        glFinish();
    }
    state.counters["trusses"] = model_testing::trussCount(*logic_model::ProjectSingleton::Instance().getHouse());
    state.counters["views"] = static_cast<double>(SixtyTrusses::editor().getViews().size());
}
BENCHMARK(BM_RoofEditorUpdate)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RoofEditorRedraw(benchmark::State& state)
{
    editor_bench::Surface surface(state);
    if (!surface.isReady())
        return;
    SixtyTrusses roof;
    editor_bench::timeRedraws(state, SixtyTrusses::editor());
}
BENCHMARK(BM_RoofEditorRedraw)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
