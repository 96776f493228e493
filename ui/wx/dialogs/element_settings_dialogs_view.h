#pragma once
// The wx views of the slab, roof, fill and label dialogs. Each runs its
// model modally and answers whether the user confirmed.
class wxWindow;

namespace gui {

class RoofShapeDlg;
class RoofCreateDlg;
class RoofOutputDlg;
class RoofVertexPositionDlg;
class RoofBeamEndsDlg;
class CSlabParamDlg;
class WidthFloorDlg;
class SurffaceParamDlg;
class ZoneVisibilityDlg;
class SlabManagerDlg;
class CAddCoverBeamDlg;
class FillRoofSurfaceDlg;
class FillSlabSquareDlg;
class EditStoreyBoundsDlg;
class CCreateAllDialog;
class LabelEditDlg;
class LabelBeamDlg;

bool runRoofShapeDialog(wxWindow* parent, RoofShapeDlg& model);
bool runRoofCreateDialog(wxWindow* parent, RoofCreateDlg& model);
bool runRoofOutputDialog(wxWindow* parent, RoofOutputDlg& model);
bool runRoofVertexPositionDialog(wxWindow* parent, RoofVertexPositionDlg& model);
bool runRoofBeamEndsDialog(wxWindow* parent, RoofBeamEndsDlg& model);
bool runSlabParamDialog(wxWindow* parent, CSlabParamDlg& model);
bool runWidthFloorDialog(wxWindow* parent, WidthFloorDlg& model);
bool runSurfaceParamDialog(wxWindow* parent, SurffaceParamDlg& model);
bool runZoneVisibilityDialog(wxWindow* parent, ZoneVisibilityDlg& model);
void runSlabManagerDialog(wxWindow* parent, SlabManagerDlg& model);
// "Менеджер перекрытий" of the older kind: its buttons do nothing.
void runCSlabManagerDialog(wxWindow* parent);
bool runCoverBeamDialog(wxWindow* parent, CAddCoverBeamDlg& model);
bool runFillRoofSurfaceDialog(wxWindow* parent, FillRoofSurfaceDlg& model);
bool runFillSlabSquareDialog(wxWindow* parent, FillSlabSquareDlg& model);
bool runEditStoreyBoundsDialog(wxWindow* parent, EditStoreyBoundsDlg& model);
bool runCreateAllDialog(wxWindow* parent, CCreateAllDialog& model);
bool runLabelEditDialog(wxWindow* parent, LabelEditDlg& model);
void runLabelBeamDialog(wxWindow* parent, LabelBeamDlg& model);

}  // namespace gui
