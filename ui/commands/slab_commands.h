#pragma once
// The slab editor's commands: browsing and deleting slabs, the joist,
// area, floor and group-mark tools, the levels of slabs, joists and floors,
// floor thickness and the visibility zone. Registered into the main view's
// command map; the slab keys' operations get their handlers here.

namespace gui {

class MainView;

void registerSlabCommands(MainView& view);

}  // namespace gui
