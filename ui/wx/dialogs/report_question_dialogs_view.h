#pragma once
// The wx views of two report questions: one floor plan's course range and
// what to do with a report of a name that is taken. Each runs its model
// modally and answers whether the user confirmed.
class wxWindow;

namespace gui {

// The ids of the buttons and lists, each dialog's numbers as the older
// program's dialogs had them; the tests press the buttons by them.
namespace create_all_ids {
enum : int { Replace = 1148, ReplaceAll = 1144, Keep = 1212, KeepAll = 1139 };
}

class EditStoreyBoundsDlg;
class CCreateAllDialog;

bool runEditStoreyBoundsDialog(wxWindow* parent, EditStoreyBoundsDlg& model);
bool runCreateAllDialog(wxWindow* parent, CCreateAllDialog& model);

}  // namespace gui
