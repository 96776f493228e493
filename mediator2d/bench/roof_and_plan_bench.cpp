// The roof and plan parts on large houses: the mark pass over a house of
// about 5,000 logs with four roofs of 50 trusses each (numbering included),
// the roof editor's plan of a roof of 100 trusses, and the placement of the
// embedded boards over 40 foundation bands.
#include <benchmark/benchmark.h>

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/core/editor_services.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/testing/generated_house.h"
#include "model/testing/generated_plan_elements.h"

namespace {

// The plan editor is active, so every edit leaves an undo snapshot, as in the
// program.
class PlanEditorActive : public logic_model::EditorServices {
public:
    int currentEditorKind() const override { return logic_model::PlanEditor; }
};

View2D::Logic2DMediatorImpl& mediator()
{
    static PlanEditorActive editors;
    logic_model::installEditorServices(&editors);
    return *View2D::Logic2DMediatorImpl::createInstance();
}

logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }

// A grid of crossing walls of 25 courses cut into 1.5 m logs (about 5,000)
// under four hip roofs of 50 trusses each.
void prepareMarkedHouse()
{
    mediator();
    logic_model::House& h = model_testing::newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        model_testing::drawWalls(h, model_testing::CrossingWalls{6, 7, 4000.0, 24});
        h.refitAllWalls();
        model_testing::cutLogsInto(h, 1500.0);
        model_testing::addRoofs(h, model_testing::HipRoofsWithTrusses{4, 50, 30000.0, 8000.0, 500.0});
    }
    project().clearHistory();
}

void BM_MarkPassWithTrussNumbering(benchmark::State& state)
{
    prepareMarkedHouse();
    logic_model::House& h = *project().getHouse();
    for (auto _ : state) {
        mediator().plan->runMarkPass([] {});
        // Only the last snapshots matter to the program; the history is kept
        // short so that memory stays that of one run.
        state.PauseTiming();
        project().clearHistory();
        state.ResumeTiming();
    }
    state.counters["logs"] = static_cast<double>(model_testing::logCount(h));
    state.counters["trusses"] = model_testing::trussCount(h);
}
BENCHMARK(BM_MarkPassWithTrussNumbering)->Unit(benchmark::kMillisecond);

void BM_RoofPlanViewsOfAHundredTrusses(benchmark::State& state)
{
    mediator();
    logic_model::House& h = model_testing::newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        model_testing::addRoofs(h, model_testing::HipRoofsWithTrusses{1, 100, 52000.0, 8000.0, 500.0});
    }
    for (auto _ : state) {
        model_editor::ViewList views;
        mediator().roof->makeRoofPlanViews(0, views);
        benchmark::DoNotOptimize(views.size());
    }
    state.counters["trusses"] = model_testing::trussCount(h);
}
BENCHMARK(BM_RoofPlanViewsOfAHundredTrusses)->Unit(benchmark::kMillisecond);

// An edit of the roof editor: the 100 trusses of a roof moved, with the
// undo snapshot the project takes for it.
void BM_MoveHundredTrussesWithUndoSnapshot(benchmark::State& state)
{
    mediator();
    logic_model::House& h = model_testing::newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        model_testing::addRoofs(h, model_testing::HipRoofsWithTrusses{1, 100, 52000.0, 8000.0, 500.0});
    }
    const std::vector<logic_model::Truss*> trusses = h.getRoof(0)->getTrusses();
    double step = 10.0;
    for (auto _ : state) {
        mediator().roof->moveSelection(0, {}, trusses, {}, {}, math::geometry2D::Vector(step, 0));
        step = -step;
        state.PauseTiming();
        project().clearHistory();
        state.ResumeTiming();
    }
    state.counters["trusses"] = static_cast<double>(trusses.size());
}
BENCHMARK(BM_MoveHundredTrussesWithUndoSnapshot)->Unit(benchmark::kMillisecond);

void BM_EmbeddedBoardsOverFortyBands(benchmark::State& state)
{
    mediator();
    logic_model::House& h = model_testing::newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        // Five lines each way: 2 x 5 x 4 = 40 bands under the crossing walls.
        model_testing::drawWalls(h, model_testing::CrossingWalls{5, 5, 4000.0, 4});
        h.refitAllWalls();
        model_testing::addBands(h, model_testing::FoundationGrid{5, 4000.0});
    }
    for (auto _ : state) {
        mediator().plan->placeEmbeddedBoards();
        state.PauseTiming();
        project().clearHistory();
        state.ResumeTiming();
    }
    state.counters["bands"] = static_cast<double>(h.getBasement().getBandsCount());
    state.counters["boards"] = static_cast<double>(h.getSubstrateBeams().size());
}
BENCHMARK(BM_EmbeddedBoardsOverFortyBands)->Unit(benchmark::kMillisecond);

}  // namespace
