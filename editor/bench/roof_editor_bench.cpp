// The roof editor on a roof of 60 trusses, off screen on the software
// renderer: the update that rebuilds the roof plan's views, and a whole
// redraw. Target: both within a 16 ms frame.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "editor/editors/roof_editor.h"
#include "editor/editors_manager.h"
#include "editor/tests/offscreen_surface.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/testing/generated_plan_elements.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 900;

class SixtyTrusses {
public:
    SixtyTrusses()
    {
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::House& house = model_testing::newHouseWithLogProfile();
        {
            logic_model::HouseUpdateGuard guard;
            model_testing::addRoofs(house, model_testing::HipRoofsWithTrusses{1, 60, 36000.0, 8000.0, 550.0});
            house.setActiveRoofIndex(0);
        }
        model_editor::EditorsManagerImpl::create();
        manager().currentEditor()->resize(kWidth, kHeight);
        manager().switchEditor(2u);
    }
    ~SixtyTrusses()
    {
        model_editor::EditorsManagerImpl::destroy();
        logic_model::ProjectSingleton::Instance().newProject();
    }
    static model_editor::EditorsManagerImpl& manager() { return *model_editor::EditorsManagerImpl::Instance(); }
    static model_editor::ModelEditor& editor() { return *manager().currentEditor(); }
};

void BM_RoofEditorUpdate(benchmark::State& state)
{
    editor_test::OffscreenSurface surface(kWidth, kHeight);
    if (!surface.isReady()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    SixtyTrusses roof;
    for (auto _ : state) {
        SixtyTrusses::editor().update();
        glFinish();
    }
    state.counters["trusses"] = model_testing::trussCount(*logic_model::ProjectSingleton::Instance().getHouse());
    state.counters["views"] = static_cast<double>(SixtyTrusses::editor().getViews().size());
}
BENCHMARK(BM_RoofEditorUpdate)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RoofEditorRedraw(benchmark::State& state)
{
    editor_test::OffscreenSurface surface(kWidth, kHeight);
    if (!surface.isReady()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    SixtyTrusses roof;
    model_editor::ModelEditor& editor = SixtyTrusses::editor();
    editor.render();
    glFinish();
    for (auto _ : state) {
        editor.render();
        glFinish();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoofEditorRedraw)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
