#pragma once
// The commands that enter the interactive 3D view.

namespace gui {

class MainView;

// 4097 (F7 and the selector toolbar): the 3D view.
void registerView3DCommands(MainView& view);

}  // namespace gui
