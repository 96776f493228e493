#pragma once
// The commands every 2D editor shares: choosing the editor, undo and redo,
// the selection, copy, move, rotate, delete and ruler tools, snapping and the
// grid. Registered into the main view's command map.

namespace gui {

class MainView;

void registerEditCommands(MainView& view);

}  // namespace gui
