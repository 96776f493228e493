#pragma once
// The wall editor's commands that open an element's dialog: the beam-end
// dialog on the selected logs ("Изменить параметры торцов") and the opening
// dialog on the selected opening ("Изменить параметры проема").

namespace gui {

class MainView;

void registerElementDialogCommands(MainView& view);

}  // namespace gui
