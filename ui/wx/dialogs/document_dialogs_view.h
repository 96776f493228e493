#pragma once
// The wx views of the document dialogs: the notch library, the optimisation
// and CNC export parameters, and the print dialog.
namespace logic_model {
struct ProjectParams;
struct ProjectParamsMachine;
}
namespace View2D {
struct PrintDialogRequest;
}

class wxWindow;

namespace gui {

// "Библиотека вензовых узлов" on the program's library; it ends only by its
// "OK" (which stores and saves) or by the program's end.
void runDishLibraryDialog(wxWindow* parent);
// "Параметры оптимизации" on the settings; true after "Выполнить
// оптимизацию". The values are stored also after Esc.
bool runOptimizationParamsDialog(wxWindow* parent, logic_model::ProjectParams& params);
// "Параметры выгрузки"; true after "Выгрузить данные", which stores.
bool runExportToMachineDialog(wxWindow* parent, logic_model::ProjectParamsMachine& settings);
// "Печать" over the request's printers; true and the request filled on OK.
bool runPrintDialog(wxWindow* parent, View2D::PrintDialogRequest& request);

}  // namespace gui
