#pragma once
// "Редактировать" (E) and "Маркировать" (K) of the plan, wall, foundation
// and slab editors: the dialog of the selected element, or the marking tool
// of the selected kind. Registered into the main view's command map.

namespace gui {

class MainView;

void registerMarkEditCommands(MainView& view);

}  // namespace gui
