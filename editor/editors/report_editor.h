#pragma once
// The current sheet of the current report as a drawing ("Чертеж: " + title):
// the editor of the user's dimensions and labels (tools 54-63). It keeps no
// report data: every update reads the project's current report anew, and
// without one it hands over to the floor plan. Editor kind 6.
#include "editor/model_editor.h"

namespace model_editor {

// Tool codes of the report editor (besides the common ones, 1-9).
enum ReportToolId : unsigned {
    kAxisDimensionToolCode = 54,
    kAlignedDimensionToolCode = 55,
    kChainDimensionToolCode = 56,
    kAngleDimensionToolCode = 57,
    kDimensionLineEditToolCode = 58,
    kPerpendicularDimensionToolCode = 59,
    kDimensionTextToolCode = 60,
    kTextLabelToolCode = 61,
    kRectAreaLabelToolCode = 62,
    kPolygonAreaLabelToolCode = 63,
};

// The report toolbar's buttons the tools check.
enum ReportToolButton : int {
    kButtonDimension = 2413,
    kButtonTextLabel = 2415,
};

class ReportEditor : public ModelEditor {
public:
    ReportEditor();

    int getKind() const override { return 6; }
    void setTool(unsigned id) override;
    void update() override;
    void activate() override;
    // Three-point and angle dimensions and text labels.
    void deleteSelection(ViewPointerList views) override;
    // Three-point dimensions and text labels; angle dimensions stay.
    void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void copySelection(ViewPointerList, const math::geometry2D::Vector&) override {}
    void rotateSelection(ViewPointerList, const math::geometry2D::Point&, double) override {}
};

}  // namespace model_editor
