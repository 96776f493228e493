#pragma once
// The floor plan editor's commands: the wall, column and stairs tools, the
// half-log and door commands, deleting a wall, editing a column or stairs,
// mirroring stairs, and the plan part's house-wide commands (placing the
// embedded boards, laying out and removing every wall's dowels). Registered
// into the main view's command map.

namespace gui {

class MainView;

void registerPlanCommands(MainView& view);

}  // namespace gui
