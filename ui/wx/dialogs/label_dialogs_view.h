#pragma once
// The wx views of the label dialogs: a text label and the log labels' format.
// Each runs its model modally.
class wxWindow;

namespace gui {

// The ids of the buttons and lists, each dialog's numbers as the older
// program's dialogs had them; the tests press the buttons by them.
namespace label_edit_ids {
enum : int { Font = 1147, Colour = 1139, Ok = 1177 };
}

class LabelEditDlg;
class LabelBeamDlg;

// True when the user confirmed.
bool runLabelEditDialog(wxWindow* parent, LabelEditDlg& model);
void runLabelBeamDialog(wxWindow* parent, LabelBeamDlg& model);

}  // namespace gui
