#pragma once
// The wx views of the column, foundation, stairs, list-editor and older
// profile-editor dialogs. Each runs its dialog modally on its model and
// answers true when it ended with OK ("Применить" for the stairs); the
// callers (the editors' commands and tools) read the models afterwards.
class wxWindow;

namespace gui {

class AddColumnDlg;
class BandLedgeDlg;
class CBasementDlg;
class ColumnParamsOnWallDlg;
class CProfileEditDlg;
class StairsParamsDlg;
class UniversalListEditorDlg;

bool runAddColumnDialog(wxWindow* parent, AddColumnDlg& model);
bool runColumnOnWallDialog(wxWindow* parent, ColumnParamsOnWallDlg& model);
bool runBandLedgeDialog(wxWindow* parent, BandLedgeDlg& model);
bool runBasementDialog(wxWindow* parent, CBasementDlg& model);
bool runStairsDialog(wxWindow* parent, StairsParamsDlg& model);
void runUniversalListEditor(wxWindow* parent, UniversalListEditorDlg& model);
bool runProfileEditDialog(wxWindow* parent, CProfileEditDlg& model);

}  // namespace gui
