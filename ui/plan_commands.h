#pragma once
// The floor plan editor's commands: the wall tools, the half-log and door
// commands, deleting a wall. Registered into the main view's command map.

namespace gui {

class MainView;

void registerPlanCommands(MainView& view);

}  // namespace gui
