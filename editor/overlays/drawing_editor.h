#pragma once
// The cursor and caption overlays need more of their editor than a view
// host offers (its current tool, its name): this finds the editor that
// attached them for the draw.
namespace model_editor {
class ModelEditor;
class View;

// Null when the view is detached or attached to a host that is no editor.
const ModelEditor* drawingEditor(const View& view);

}  // namespace model_editor
