#pragma once
// The foundation editor's commands: the band, plate and pillar tools, the
// band ledges; the tools also become choosable by their Ctrl keys.
// Registered into the main view's command map.

namespace gui {

class MainView;

void registerBasementCommands(MainView& view);

}  // namespace gui
