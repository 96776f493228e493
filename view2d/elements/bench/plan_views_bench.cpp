// Building the plan views of a generated house's foundation, slabs and roofs
// and drawing them into a 1280 x 1024 off-screen buffer, as the editors do
// for every frame after a change (their budget is a 16 ms frame).
#include <benchmark/benchmark.h>

#include <boost/make_shared.hpp>

#include "model/core/basement.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "model/testing/generated_plan_elements.h"
#include "view2d/elements/bench/bench_canvas.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/foundation/basement_view.h"
#include "view2d/elements/marks/truss_mark_view.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/roof_point_view.h"
#include "view2d/elements/roof/roof_surface_view.h"
#include "view2d/elements/roof/truss_up_view.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/elements/slabs/slab_group_view.h"

namespace {

constexpr double kGrid = 5000.0;
constexpr int kGridLines = 5;                       // 5 x 5 lines, 4 bands each: 40 bands
constexpr double kSpan = kGrid * (kGridLines - 1);  // 20 m square

// A house of its own (not the project's, which other benchmarks of this
// program replace): 40 foundation bands on a 5 m grid, four slabs of 200
// joists and four hip roofs of 50 trusses side by side. Built once.
logic_model::House& generatedHouse()
{
    static logic_model::House* house = [] {
        auto* h = new logic_model::House();
        model_testing::addBands(*h, model_testing::FoundationGrid{kGridLines, kGrid});
        model_testing::addSlabs(*h, model_testing::JoistedSlabs{4, 200, kSpan, 3000});
        model_testing::addRoofs(*h, model_testing::HipRoofsWithTrusses{4, 50, kSpan, kSpan / 4 - 500, 300});
        return h;
    }();
    return *house;
}

model_editor::ViewList buildPlanViews(logic_model::House& house)
{
    model_editor::ViewList views;
    logic_model::Basement& basement = house.getBasement();
    for (logic_model::BasementBand* band : basement.getBands())
        views.push_back(boost::make_shared<View2D::BandView>(band));
    views.push_back(boost::make_shared<View2D::BasementView>(&basement));
    for (int s = 0; s < house.getSlabsCount(); ++s) {
        logic_model::Slab* slab = house.getSlab(s);
        for (logic_model::CoverBeam& joist : slab->getCoverBeams())
            views.push_back(boost::make_shared<View2D::SlabBeamView>(&joist, s == 0));
        for (int g = 0; g < slab->getBeamsGroupsCount(); ++g)
            views.push_back(boost::make_shared<View2D::SlabGroupView>(slab->getBeamsGroup(g)));
    }
    for (int r = 0; r < house.getRoofsCount(); ++r) {
        logic_model::Roof* roof = house.getRoof(r);
        for (int p = 0; p < roof->getPointCount(); ++p)
            views.push_back(boost::make_shared<View2D::RoofPointView>(roof, p));
        for (int e = 0; e < roof->getEdgeCount(); ++e)
            views.push_back(boost::make_shared<View2D::RoofEdgeView>(roof, e));
        for (logic_model::Truss* truss : roof->getTrusses()) {
            if (truss->isLabelPlaced())
                views.push_back(boost::make_shared<View2D::TrussMarkView>(truss));
            views.push_back(boost::make_shared<View2D::TrussUpView>(truss));
        }
        for (unsigned s = 0; s < roof->getSurfaceCount(); ++s)
            views.push_back(boost::make_shared<View2D::RoofSurffaceView>(roof, static_cast<int>(s)));
    }
    return views;
}

// The plan with a margin, the group marks on the right.
class PlanCanvas : public view2d_bench::Canvas {
public:
    PlanCanvas() : Canvas(-1000, kSpan + 1500, -1000, kSpan + 1000) {}
    void draw(const model_editor::ViewList& views)
    {
        clear();
        for (const auto& view : views)
            view->render();
        glFinish();
    }
};

void BM_FoundationSlabAndRoofPlansBuiltAndDrawn(benchmark::State& state)
{
    logic_model::House& house = generatedHouse();
    PlanCanvas canvas;
    if (!canvas.ready()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    std::size_t viewCount = 0;
    for (auto _ : state) {
        const model_editor::ViewList views = buildPlanViews(house);
        canvas.draw(views);
        viewCount = views.size();
    }
    state.counters["views"] = static_cast<double>(viewCount);
    state.counters["trusses"] = model_testing::trussCount(house);
}
BENCHMARK(BM_FoundationSlabAndRoofPlansBuiltAndDrawn)->Unit(benchmark::kMillisecond);

// The views alone, without drawing: what a change costs before the frame.
void BM_FoundationSlabAndRoofPlansBuilt(benchmark::State& state)
{
    logic_model::House& house = generatedHouse();
    for (auto _ : state)
        benchmark::DoNotOptimize(buildPlanViews(house));
}
BENCHMARK(BM_FoundationSlabAndRoofPlansBuilt)->Unit(benchmark::kMillisecond);

// A redraw without a change: the views are kept.
void BM_FoundationSlabAndRoofPlansRedrawn(benchmark::State& state)
{
    logic_model::House& house = generatedHouse();
    PlanCanvas canvas;
    if (!canvas.ready()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    const model_editor::ViewList views = buildPlanViews(house);
    for (auto _ : state)
        canvas.draw(views);
    state.counters["views"] = static_cast<double>(views.size());
}
BENCHMARK(BM_FoundationSlabAndRoofPlansRedrawn)->Unit(benchmark::kMillisecond);

}  // namespace
