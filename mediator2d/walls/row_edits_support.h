#pragma once
// The pass that follows an edit of logs in the wall editor (cuts, clearing,
// deleting and resizing logs): the editor re-fits its axis, and the walls it
// shows are split where no course has logs any more.

namespace View2D {

class WallsMediator;

namespace wall_edits {

// Every wall shown by the wall editor is split where no course has logs.
// The walls are read from the views first: a split may rebuild the views.
void splitWallEditorWalls(WallsMediator& walls);

// The wall editor's re-fit of its axis (when it is current), then the split.
void afterLogEdit(WallsMediator& walls);

}  // namespace wall_edits
}  // namespace View2D
