#pragma once
// The wx view of "Выберите тип притяжки".
class wxWindow;

namespace gui {

// Runs the dialog with kind preselected; true on OK with the choice in kind.
bool runSegmentKindDialog(wxWindow* parent, int& kind);

}  // namespace gui
