#pragma once
// The wx views of the slab dialogs: a slab's name and level, the floor's
// thickness, the visible zone, the slab managers, a cover beam's level and
// the fill of a slab's area with joists. Each runs its model modally and
// answers whether the user confirmed.
class wxWindow;

namespace gui {

// The ids of the buttons and lists, each dialog's numbers as the older
// program's dialogs had them; the tests press the buttons by them.
namespace zone_ids {
enum : int { Ok = 1350 };
}
namespace fill_slab_square_ids {
enum : int { Apply = 1147, Cancel = 1139 };
}
namespace slab_manager_ids {
enum : int { Add = 1145, Edit = 1139, Rename = 1140, Delete = 1070, DeleteAll = 1144, Close = 1142 };
}
// The older manager's list and its buttons, in the order of buttonTexts.
namespace older_slab_manager_ids {
enum : int { List = 1133, Edit = 1139, Delete = 1070, Close = 1142 };
}

class CSlabParamDlg;
class WidthFloorDlg;
class ZoneVisibilityDlg;
class SlabManagerDlg;
class CAddCoverBeamDlg;
class FillSlabSquareDlg;

bool runSlabParamDialog(wxWindow* parent, CSlabParamDlg& model);
bool runWidthFloorDialog(wxWindow* parent, WidthFloorDlg& model);
bool runZoneVisibilityDialog(wxWindow* parent, ZoneVisibilityDlg& model);
void runSlabManagerDialog(wxWindow* parent, SlabManagerDlg& model);
// "Менеджер перекрытий" of the older kind: its buttons do nothing.
void runCSlabManagerDialog(wxWindow* parent);
bool runCoverBeamDialog(wxWindow* parent, CAddCoverBeamDlg& model);
bool runFillSlabSquareDialog(wxWindow* parent, FillSlabSquareDlg& model);

}  // namespace gui
