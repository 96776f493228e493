#pragma once
// The wx views of the slab dialogs: a slab's name and level, the floor's
// thickness, the visible zone, the slab managers, a cover beam's level and
// the fill of a slab's area with joists. Each runs its model modally and
// answers whether the user confirmed.
class wxWindow;

namespace gui {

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
