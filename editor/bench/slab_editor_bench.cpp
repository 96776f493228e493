// The slab editor on a large slab: rebuilding the plan of a slab of 500
// joists over a house of walls (target: within a 16 ms frame).
#include <benchmark/benchmark.h>

#include "editor/editors/slab_editor.h"
#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "model/walls/beam_profile.h"

namespace {

// Must stay in step with the layout below: 500 joists at 50 to a row give the ten rows.
constexpr int kJoists = 500;
constexpr double kStep = 600.0;

// Builds walls, slab and joists through the model and mediator, then times only update(); no
// surface is made here because nothing is rendered.
void BM_SlabEditorUpdateOf500Joists(benchmark::State& state)
{
    View2D::Logic2DMediatorImpl::createInstance();
    logic_model::House& house = model_testing::newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        model_testing::drawWalls(house, model_testing::BoxesOfWalls{5, 1, 6000.0, 0.0, 14});
    }
    logic_model::Profile joist;
    joist.setKind(logic_model::Profile::kFloorBeams);
    joist.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
    house.getProfileLibrary()->addProfile(joist);
    View2D::SlabMediator& slabs = *View2D::Logic2DMediatorImpl::Instance()->slab;
    // The returned value ties the joists to this slab and later selects it in the editor.
    const int slab = slabs.addSlab({2550, "Перекрытие"});
    // Ten rows of 50 joists, each 6 m long.
    for (int i = 0; i < kJoists; ++i) {
        // The remainder picks the place in the row and the integer division picks the row: joist
        // 137 gets x = 37 * 600 = 22,200 and y = 2 * 6,000 = 12,000, and ends at y = 18,000.
        const double x = (i % 50) * kStep;
        const double y = (i / 50) * 6000.0;
        slabs.addSlabBeam({slab, math::geometry2D::Point(x, y), math::geometry2D::Point(x, y + 6000.0), 2550});
    }
    model_editor::EditorsManagerImpl::create();
    // The cast is unchecked, so index 4 has to remain the slab editor's place in the manager.
    auto& editor = static_cast<model_editor::SlabEditor&>(*model_editor::EditorsManagerImpl::Instance()->editorByIndex(4));
    editor.setCurrentSlab(slab);
    for (auto _ : state) {
        editor.update();
        benchmark::DoNotOptimize(editor.getViews().size());
    }
    state.counters["views"] = static_cast<double>(editor.getViews().size());
    // Done by hand as no fixture is used: the editors go first, then the project they show is
    // replaced.
    model_editor::EditorsManagerImpl::destroy();
    logic_model::ProjectSingleton::Instance().newProject();
}
BENCHMARK(BM_SlabEditorUpdateOf500Joists)->Unit(benchmark::kMillisecond);

}  // namespace
