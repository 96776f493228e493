#pragma once
// The report and print editors' commands (menu 236 "Отчет", toolbar 243):
// print preparation, the way back to the drawing, the dimension and label
// tools, and the edits of texts, dimension lines and text positions.
// Registered into the main view's command map.

namespace gui {

class MainView;

void registerReportCommands(MainView& view);

}  // namespace gui
