#pragma once
// Return confirms a dialog as its OK button does, from wherever the focus is
// typed into. The button becomes the dialog's default, which GTK's one-line
// edits press on Return; GTK's drop-down opens its list on Return instead,
// before wx ever sees the key, so a closed drop-down presses the default
// button too, as on Windows (the list still opens on a click, Space, Alt+Down
// or F4). A multi-line edit keeps Return for its line breaks.
class wxButton;

namespace gui {

// Makes ok the default button of its dialog and lets every drop-down list
// the dialog holds now press it on Return. Call once the dialog is built.
void returnConfirms(wxButton& ok);

}  // namespace gui
