#pragma once
// The commands that give selected elements a profile chosen in the library:
// "Редактировать профиль бруса стен" (the plan editor's walls, kind 0) and
// the slab-beam profile (the slab editor's beams, kind 1). Both run the
// library in its choosing mode and act only on OK.
#include <functional>

namespace gui {

class MainView;

// Runs the profile library locked on a kind in its choosing mode; true on OK.
using ProfileChooser = std::function<bool(int kind)>;

void registerProfileCommands(MainView& view, ProfileChooser choose);

}  // namespace gui
