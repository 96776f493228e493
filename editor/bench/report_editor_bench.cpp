// The report editor on a drawing of the plan of a large house (about 5,000
// logs), off screen on the software renderer: the update that rebuilds the
// sheet's views, and a whole redraw. Target: both within a 16 ms frame.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/tests/offscreen_surface.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "model/testing/generated_house.h"
#include "report/report_mediator.h"
#include "report/report_snap.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 900;

// The plan of 84 boxes of 6 x 6 m, 15 courses, frozen into a drawing that the
// report editor shows.
class LargeDrawing {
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
        model_editor::EditorsManagerImpl::create();
        manager().currentEditor()->resize(kWidth, kHeight);
        manager().switchEditor(0u);
        model_editor::ModelEditor& plan = *manager().currentEditor();
        View2D::ReportMediator& reports = *View2D::reportMediator();
        auto* drawing = reports.createDrawingReport(plan.getViews(), &plan, "План");
        drawing->layout(true);
        drawing->setCurrentSheetIndex(0);
        reports.addReport(drawing);
        reports.setCurrentReport(drawing);
        manager().switchEditor(6u);
    }
    ~LargeDrawing()
    {
        model_editor::EditorsManagerImpl::destroy();
        logic_model::ProjectSingleton::Instance().newProject();
    }
    static model_editor::EditorsManagerImpl& manager() { return *model_editor::EditorsManagerImpl::Instance(); }
    static model_editor::ModelEditor& editor() { return *manager().currentEditor(); }
};

void BM_ReportEditorUpdate(benchmark::State& state)
{
    editor_test::OffscreenSurface surface(kWidth, kHeight);
    if (!surface.isReady()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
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
    editor_test::OffscreenSurface surface(kWidth, kHeight);
    if (!surface.isReady()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    LargeDrawing drawing;
    model_editor::ModelEditor& editor = LargeDrawing::editor();
    editor.render();
    glFinish();
    for (auto _ : state) {
        editor.render();
        glFinish();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportEditorRedraw)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
