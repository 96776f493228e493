#pragma once
// The wx view of "Параметры профиля": the type list, name and prefix edits and
// one labelled field per size row of the model.
class wxWindow;

namespace logic_model {
class ProfileLibrary;
}

namespace gui {

class BeamProfileParamsDlg;

// Runs the dialog modally on the model (already set to its profile); true when
// "Применить" was accepted and the profile rewritten. Prefixes are made unique
// among library's profiles.
bool runBeamProfileDialog(wxWindow* parent, BeamProfileParamsDlg& model, const logic_model::ProfileLibrary* library);

}  // namespace gui
