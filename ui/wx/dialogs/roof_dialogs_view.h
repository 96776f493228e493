#pragma once
// The wx views of the roof dialogs: the roof's shape, a new roof, its
// overhang, a vertex, a surface, the ends of a roof member and the truss fill.
// Each runs its model modally and answers whether the user confirmed.
class wxWindow;

namespace gui {

// The ids of the buttons and lists, each dialog's numbers as the older
// program's dialogs had them; the tests press the buttons by them.
namespace fill_roof_surface_ids {
enum : int { Apply = 1147, Cancel = 1139 };
}

class RoofShapeDlg;
class RoofCreateDlg;
class RoofOutputDlg;
class RoofVertexPositionDlg;
class RoofBeamEndsDlg;
class SurffaceParamDlg;
class FillRoofSurfaceDlg;

bool runRoofShapeDialog(wxWindow* parent, RoofShapeDlg& model);
bool runRoofCreateDialog(wxWindow* parent, RoofCreateDlg& model);
bool runRoofOutputDialog(wxWindow* parent, RoofOutputDlg& model);
bool runRoofVertexPositionDialog(wxWindow* parent, RoofVertexPositionDlg& model);
bool runRoofBeamEndsDialog(wxWindow* parent, RoofBeamEndsDlg& model);
bool runSurfaceParamDialog(wxWindow* parent, SurffaceParamDlg& model);
bool runFillRoofSurfaceDialog(wxWindow* parent, FillRoofSurfaceDlg& model);

}  // namespace gui
