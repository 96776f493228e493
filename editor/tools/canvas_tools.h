#pragma once
// Moving the canvas with the mouse: panning by dragging (code 3) and zooming
// by dragging up (in) or down (out) (code 4).
#include "editor/tools/editor_tool.h"
#include "geometry/values/point2d.h"

namespace model_editor {

class MoveCanvasTool : public EditorTool {
public:
    explicit MoveCanvasTool(ModelEditor& editor) : EditorTool(editor) {}
    std::string prompt() const override;

    int getId() const override { return kMoveCanvasToolId; }
    void onLButtonDown(double x, double y, int flags) override;
    // The grabbed model point stays under the mouse.
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonUp(double, double, int) override { finish(); }
    void finish() override { cancel(); }
    void cancel() override { dragging_ = false; }

    bool isDragging() const { return dragging_; }

private:
    math::geometry2D::Point anchor_;
    bool dragging_ = false;
};

class ZoomCanvasTool : public EditorTool {
public:
    explicit ZoomCanvasTool(ModelEditor& editor) : EditorTool(editor) {}
    std::string prompt() const override;

    void onLButtonDown(double x, double y, int flags) override;
    // Each move zooms about the cursor by how far it went up or down, in
    // proportion to the window height.
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonUp(double, double, int) override { finish(); }
    void finish() override { cancel(); }
    void cancel() override { dragging_ = false; }

    // The factor of a vertical drag of dy pixels (up positive) in a window
    // of that height: 1 / (1 + 19 dy / h) up, 1 / (1 - 0.95 |dy| / h) down.
    static double zoomFactor(double dy, int windowHeight);

private:
    math::geometry2D::Point previous_;
    bool dragging_ = false;
};

}  // namespace model_editor
