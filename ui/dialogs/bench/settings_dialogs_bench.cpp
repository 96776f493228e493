// The project properties' pages as the user flips through them: building a
// page's rows into the property list, and the redraw of every row after one
// edit (target: under 16 ms, one frame). The roof shape dialog's OK on a
// 12 x 9 m rectangle for each catalogue shape (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "geometry/values/point3d.h"
#include "model/core/project_params.h"
#include "ui/dialogs/project_params_dialog.h"
#include "ui/dialogs/roof_shape_dialog.h"

namespace {

void BM_ProjectPropertiesPage(benchmark::State& state) {
    logic_model::ProjectParams params;
    gui::ProjectParamsDlg dialog(params);
    dialog.initDialog();
    const int page = static_cast<int>(state.range(0));
    for (auto _ : state) {
        dialog.selectPage(page);
        benchmark::DoNotOptimize(dialog.propertyList().lineCount());
    }
}
BENCHMARK(BM_ProjectPropertiesPage)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_ProjectPropertiesEditRefresh(benchmark::State& state) {
    logic_model::ProjectParams params;
    gui::ProjectParamsDlg dialog(params);
    dialog.initDialog();
    dialog.selectPage(gui::ProjectParamsDlg::Reports);
    gui::PropertyListCtrl& list = dialog.propertyList();
    // "Название проекта" sits under the closed groups: open every group first.
    for (int line = 0; line < list.lineCount(); ++line) {
        if (list.itemHasChildren(list.rowAt(line)) && list.rowAt(line)->isCollapsed())
            list.expand(list.rowAt(line), line);
    }
    const int last = list.lineCount() - 1;
    int n = 0;
    for (auto _ : state) {
        list.editSubItem(2, 1);
        list.endEdit(std::string(n++ % 2 ? "Да" : "Нет"));
        benchmark::DoNotOptimize(list.cellText(last, 1));
    }
}
BENCHMARK(BM_ProjectPropertiesEditRefresh)->Unit(benchmark::kMicrosecond);

void BM_RoofShapeOk(benchmark::State& state) {
    using math::geometry3D::Point;
    gui::RoofShapeDlg dialog;
    dialog.setBaseOutline({Point(0, 0, 0), Point(12000, 0, 0), Point(12000, 0, 9000), Point(0, 0, 9000)});
    dialog.initDialog();
    dialog.selectShape(static_cast<int>(state.range(0)));
    state.SetLabel(dialog.shapeNames()[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) {
        const bool built = dialog.confirm();
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BM_RoofShapeOk)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
