#pragma once
// Return on a closed drop-down list presses its dialog's default button, as
// on Windows. GTK's drop-down opens its list on Return instead, before wx
// ever sees the key; the list still opens on a click, Space, Alt+Down or F4.
class wxChoice;

namespace gui {

void returnPressesDefault(wxChoice& list);

}  // namespace gui
