#pragma once
// The foundation plan ("План фундамента: "): foundation bands, plates and
// embedded boards are drawn, moved, copied, turned and deleted here over the
// walls and columns of the first course, shown greyed as a guide, and the
// axis grid. Editor kind 5; it has no side panel.
#include "editor/model_editor.h"

namespace model_editor {

// Tool codes of the foundation editor (besides the common ones, 1-9, and 10).
enum BasementToolId : unsigned {
    kAddBandLineToolCode = 40,
    kAddBandRectToolCode = 41,
    kAddBandBrokenLineToolCode = 42,
    kAddPlateRectToolCode = 43,
    kAddPlateBrokenLineToolCode = 44,
    kAddSubstrateBeamToolCode = 45,
    kAddPlateColumnToolCode = 46,
};

// The editor-toolbar buttons the foundation tools check.
enum BasementToolButton : int {
    kButtonAddBandLine = 2003,
    kButtonAddBandRect = 2016,
    kButtonAddBandBrokenLine = 2286,
    kButtonAddPlateRect = 2740,
    kButtonAddPlateBrokenLine = 2741,
};

class BasementEditor : public ModelEditor {
public:
    BasementEditor();
    ~BasementEditor() override;

    int getKind() const override { return 5; }
    void setTool(unsigned id) override;
    // The foundation's bands, plates, boards and outline over the greyed
    // first course and the axes.
    void update() override;
    void activate() override;
    // Bands, plates, then embedded boards, one undo step for the whole
    // Delete; the greyed walls are no foundation elements.
    void deleteSelection(ViewPointerList views) override;
    // Bands, plates and boards together: one mediator call, one undo step.
    void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void copySelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle) override;

    // The ledge dialog of the one selected band, its sides labelled "1" and
    // "2" meanwhile; nothing unless exactly one band is selected.
    void editBandLedges();
    // Whether the house has embedded boards (the delete command needs some).
    static bool hasEmbeddedBoards();
    // Every embedded board of the house removed, one undo step; then update.
    void deleteEmbeddedBoards();
    // The embedded boards laid anew under the first course's walls where
    // they stand on bands, one undo step; then update.
    void arrangeEmbeddedBoards();
};

}  // namespace model_editor
