#pragma once
// The wx views of "Параметры торцов", "Параметры лыски" and "Параметры паза".
class wxWindow;

namespace gui {

class BeamEndsDlg;

// Runs the dialog modally on the model (beams set); true when OK applied it.
bool runBeamEndsDialog(wxWindow* parent, BeamEndsDlg& model);
// Each writes the project settings on OK; true then.
bool runFlatCutParamsDialog(wxWindow* parent);
bool runSlotEndParamsDialog(wxWindow* parent);

}  // namespace gui
