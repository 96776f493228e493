// The plan annotations and the slab part on large inputs: the axis grid of
// 40 axes with its views, and a 12 x 9 m joist fill at a 300 step with the
// undo snapshot the project takes for it.
#include <benchmark/benchmark.h>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/editor_services.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/walls/beam_profile.h"

namespace {

// Stands in for the application's editor layer and reports the plan editor as current, so code
// that asks which editor is open gets one fixed answer throughout the runs.
class PlanEditorActive : public logic_model::EditorServices {
public:
    int currentEditorKind() const override { return logic_model::PlanEditor; }
};

logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }

void start()
{
    // Static because installEditorServices is handed its address and the object has to outlive
    // this call. Both benchmarks come through here, and the second call reuses the same object.
    static PlanEditorActive editors;
    View2D::Logic2DMediatorImpl::createInstance();
    logic_model::installEditorServices(&editors);
}

// 20 axes each way, 3 m apart: one short wall per axis line.
void BM_AxisLayoutOf40Axes(benchmark::State& state)
{
    start();
    logic_model::House& h = model_testing::newHouseWithLogProfile();
    {
        // The inner braces end the guard before the timed loop starts, so the forty walls are made
        // under one bracket and its closing work is not measured.
        logic_model::HouseUpdateGuard guard;
        // The last index gives 3000 * 19 = 57000, the length of the crossing walls, so the
        // outermost walls meet at the grid's far corner.
        for (int i = 0; i < 20; ++i) {
            h.createWall({0, 0, 3000.0 * i}, {57000, 0, 3000.0 * i}, 0, 1);
            h.createWall({3000.0 * i, 0, 0}, {3000.0 * i, 0, 57000}, 0, 1);
        }
    }
    for (auto _ : state) {
        // Both containers are new in each pass, since the builders append; reused ones would grow
        // and make later passes slower. Their destruction at the end of the body is timed too.
        model_editor::EditorViewSet set;
        model_editor::ViewList views;
        mediator().walls->addAxisViews(set);
        mediator().annotations->makeViews(set, views);
        benchmark::DoNotOptimize(views.size());
    }
}
BENCHMARK(BM_AxisLayoutOf40Axes)->Unit(benchmark::kMillisecond);

void BM_JoistFill12By9AtStep300(benchmark::State& state)
{
    start();
    project().newProject();
    logic_model::Profile joist;
    joist.setKind(logic_model::Profile::kFloorBeams);
    joist.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
    project().getHouse()->getProfileLibrary()->addProfile(joist);
    View2D::SlabMediator& slabs = *mediator().slab;
    const int slab = slabs.addSlab({2800, "Перекрытие"});
    View2D::SlabFillParams fill;
    fill.step = 300;
    fill.topLevel = 2800;
    for (auto _ : state) {
        // Only this call is timed. The square is 12000 by 9000 and always meets an empty slab,
        // because the paused part below removes the joists of the previous pass.
        slabs.fillSlabSquare(slab, {0, 0}, {12000, 9000}, fill);
        state.PauseTiming();
        // Read before the joists are cleared; the counter keeps the value of the last pass.
        state.counters["joists"] = project().getHouse()->getSlab(slab)->getCoverBeamsCount();
        project().getHouse()->getSlab(slab)->clearCoverBeams();
        // Without this the undo snapshots of all passes would pile up and memory use would grow
        // with the iteration count.
        project().clearHistory();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JoistFill12By9AtStep300)->Unit(benchmark::kMillisecond);

}  // namespace
