#pragma once
// The wx views of two report questions: one floor plan's course range and
// what to do with a report of a name that is taken. Each runs its model
// modally and answers whether the user confirmed.
class wxWindow;

namespace gui {

class EditStoreyBoundsDlg;
class CCreateAllDialog;

bool runEditStoreyBoundsDialog(wxWindow* parent, EditStoreyBoundsDlg& model);
bool runCreateAllDialog(wxWindow* parent, CCreateAllDialog& model);

}  // namespace gui
