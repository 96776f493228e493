#pragma once
// The wall editor's commands: the opening, gap, cutting, dowel and notch
// tools, the course commands, merging and dividing logs, the cut under the
// roof. Registered into the main view's command map; the tools also become
// choosable by their Ctrl keys.

namespace gui {

class MainView;

void registerWallCommands(MainView& view);

}  // namespace gui
