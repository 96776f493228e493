#pragma once
// The roof editor's commands (menu 237 "Крыша", toolbar 354) and its Ctrl
// keys: roofs added, browsed, deleted and renamed, the contour and surface
// tools, overhangs, truss fills, valley and ridge beams, the roof's height,
// member ends and the frame. Registered into the main view's command map.

namespace gui {

class MainView;

void registerRoofCommands(MainView& view);

}  // namespace gui
