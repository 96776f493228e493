#pragma once
// The roof plan ("План крыши"): one roof of the house from above (points,
// edges, surfaces, trusses with their marks, ridge and valley beams) over
// the walls and columns under it, greyed. Contours, automatic and shaped
// roofs, slopes, truss fills, ridge and valley beams and overhangs are made
// here. The shown roof follows the house's active roof. Editor kind 2.
#include "editor/model_editor.h"

namespace model_editor {

// Tool codes of the roof editor (besides the common ones, 1-9).
enum RoofToolId : unsigned {
    kRoofEdgesByHandToolCode = 29,
    kAutoRoofToolCode = 30,
    kSurfaceSlopeToolCode = 31,
    kRoofShapeContourToolCode = 32,
    kRoofShapeRectToolCode = 33,
    kTrussMarkToolCode = 34,
    kFillTrussToolCode = 35,
    kFillTrussAltToolCode = 36,
    kFillTrussRadToolCode = 37,
    kRidgeMarkToolCode = 38,
    kValleyMarkToolCode = 39,
};

// The roof toolbar's buttons the tools check.
enum RoofToolButton : int {
    kButtonRoofEdges = 2768,
    kButtonSurfaceSlope = 2771,
    kButtonRafters = 2777,
};

class RoofEditor : public ModelEditor {
public:
    RoofEditor();

    int getKind() const override { return 2; }
    void resize(int width, int height) override;
    void onWindowPosChanged() override;
    void setTool(unsigned id) override;
    // The active roof's plan and the caption "План крыши: " + name +
    // ", уровень: " + its lowest height; "План крыши" without a roof.
    void update() override;
    // Shows the frame again.
    void activate() override;
    void deactivate() override;
    void refreshPanel() override;
    // Points, edges (frame shown), trusses, truss marks, ridge and valley
    // beams (frame hidden).
    void deleteSelection(ViewPointerList views) override;
    void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    // Roof elements are not copied.
    void copySelection(ViewPointerList, const math::geometry2D::Vector&) override {}
    void rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle) override;

    // The manager calls it once after construction; the panel is the
    // program's, installed for editor kind 2.
    void createPanel() {}

    // The roof kept while the house has no active roof; -1 for none.
    void setCurrentRoof(int index);
    int getCurrentRoof() const { return currentRoof_; }
    bool hasCurrentRoof() const;
    void selectPreviousRoof();
    bool canSelectPreviousRoof() const;
    void selectNextRoof();
    bool canSelectNextRoof() const;
    void deleteCurrentRoof();
    // Every ridge and valley beam of the shown roof.
    void removeAllRoofBeams();
    void toggleFrame() { showFrame_ = !showFrame_; }
    bool isFrameShown() const { return showFrame_; }
    // The point dialog on the first picked roof point, relative to the
    // reference point.
    void editRoofPoint();
    // The overhang dialog on the first selected roof edge.
    void addOverhang();
    // Valley beams on, and ridge beams along, the selected edges.
    void placeEndaBeams();
    void placeRidgeBeams();

private:
    int currentRoof_ = -1;
    bool showFrame_ = true;
};

}  // namespace model_editor
