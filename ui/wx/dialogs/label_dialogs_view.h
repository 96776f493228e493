#pragma once
// The wx views of the label dialogs: a text label and the log labels' format.
// Each runs its model modally.
class wxWindow;

namespace gui {

class LabelEditDlg;
class LabelBeamDlg;

// True when the user confirmed.
bool runLabelEditDialog(wxWindow* parent, LabelEditDlg& model);
void runLabelBeamDialog(wxWindow* parent, LabelBeamDlg& model);

}  // namespace gui
