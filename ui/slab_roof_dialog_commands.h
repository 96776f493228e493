#pragma once
// The slab and roof commands that open a dialog of their own: "Добавить
// перекрытие" (a new slab's name and level), "Добавить крышу" (a new roof's
// name and base height) and "Изменить торцы брусков" (the ends of the
// selected trusses, ridge and valley beams).
#include <functional>

namespace gui {

class MainView;
class CSlabParamDlg;
class RoofCreateDlg;

// How the program shows the two dialogs; true on OK.
struct SlabRoofDialogs {
    std::function<bool(CSlabParamDlg&)> slabParams;
    std::function<bool(RoofCreateDlg&)> createRoof;
};

void registerSlabRoofDialogCommands(MainView& view, SlabRoofDialogs dialogs);

}  // namespace gui
