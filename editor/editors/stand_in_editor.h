#pragma once
// The editors whose own views and tools are still to come: each shows its
// menu and toolbar set, its side panel where it has one, and otherwise
// behaves as the editor base (no views, the common tools).
#include "editor/model_editor.h"

namespace model_editor {

class StandInEditor : public ModelEditor {
public:
    int getKind() const override { return kind_; }
    void update() override;
    void activate() override;
    void deactivate() override;
    void resize(int width, int height) override;
    void onWindowPosChanged() override;
    void refreshPanel() override;
    void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void copySelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle) override;

protected:
    StandInEditor(int kind, int menuId, bool hasSidePanel);

private:
    int kind_;
    int menuId_;
    bool hasSidePanel_;
};

}  // namespace model_editor
