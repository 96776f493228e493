// The report editor on a drawing of the plan of a large house (about 5,000
// logs), off screen on the software renderer: the update that rebuilds the
// sheet's views, and a whole redraw. Target: both within a 16 ms frame.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "editor/bench/editor_bench_support.h"
#include "editor/model_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap.h"

namespace {

// The plan of 84 boxes of 6 x 6 m, 15 courses, frozen into a drawing that the
// report editor shows.
class LargeDrawing : public editor_bench::EditorsFixture {
public:
    LargeDrawing()
    {
        View2D::installReportMediator();
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::House& house = model_testing::newHouseWithLogProfile();
        {
            logic_model::HouseUpdateGuard guard;
            model_testing::drawWalls(house, model_testing::BoxesOfWalls{12, 7, 6000.0, 2000.0, 14});
        }
        openEditor(0u);
        model_editor::ModelEditor& plan = *manager().currentEditor();
        View2D::ReportMediator& reports = *View2D::reportMediator();
        auto* drawing = reports.createDrawingReport(plan.getViews(), &plan, "План");
        drawing->layout(true);
        drawing->setCurrentSheetIndex(0);
        reports.addReport(drawing);
        reports.setCurrentReport(drawing);
        manager().switchEditor(6u);
    }
};

void BM_ReportEditorUpdate(benchmark::State& state)
{
    editor_bench::Surface surface(state);
    if (!surface.isReady())
        return;
    LargeDrawing drawing;
    for (auto _ : state) {
        LargeDrawing::editor().update();
        glFinish();
    }
    state.counters["primitives"] = static_cast<double>(
        dynamic_cast<logic_model::report::ReportSnap*>(View2D::reportMediator()->getCurrentReport())
            ->getDrawSnap()
            .getPrimitives()
            .size());
}
BENCHMARK(BM_ReportEditorUpdate)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ReportEditorRedraw(benchmark::State& state)
{
    editor_bench::Surface surface(state);
    if (!surface.isReady())
        return;
    LargeDrawing drawing;
    editor_bench::timeRedraws(state, LargeDrawing::editor());
}
BENCHMARK(BM_ReportEditorRedraw)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
