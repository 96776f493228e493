#pragma once
// The current sheet of the current report as a page with its frame and title
// block, beside the print panel (paper, margins, scale, pages). A grey
// background, no grid, no grid snap, no anchor; nothing on the page is
// edited here. Without a current sheet it hands over to the report editor.
// Editor kind 7.
#include "editor/model_editor.h"

namespace model_editor {

class PrintEditor : public ModelEditor {
public:
    PrintEditor();

    int getKind() const override { return 7; }
    void resize(int width, int height) override;
    void onWindowPosChanged() override;
    // "Чертеж: " + title + ". Лист №" + the page's number in its report.
    void update() override;
    void activate() override;
    void deactivate() override;
    void refreshPanel() override;
    void deleteSelection(ViewPointerList) override {}
    void moveSelection(ViewPointerList, const math::geometry2D::Vector&) override {}
    void copySelection(ViewPointerList, const math::geometry2D::Vector&) override {}
    void rotateSelection(ViewPointerList, const math::geometry2D::Point&, double) override {}
};

}  // namespace model_editor
