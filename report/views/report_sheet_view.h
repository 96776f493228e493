#pragma once
// One page of a report as a sheet of paper in the print editor: white paper
// with a heavy outline, dashed guides along the frame's sides, and the page's
// own drawing (frame, title block, contents; sheet y runs down from the
// paper's top edge) turned over into the editor's y-up world, so that the
// sheet's top edge lies at y = H. Never picked.
#include "geometry/values/affine2d.h"
#include "report/pages/report_sheet.h"
#include "view2d/framework/view.h"

namespace View2D {

class ReportSheetView : public model_editor::View {
public:
    // The page shows the number it has in its report.
    ReportSheetView(const logic_model::report::ReportSheet* sheet, const logic_model::report::SheetNumber& number);

    void getPrimitives(PrimitiveList& out) const override;
    void rebuildPrimitives() override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    // The paper: (0, 0)-(W, H).
    math::Extent getExtent() const override;
    void updateGeometry() override;
    const void* getModelElement() const override { return sheet; }

private:
    const logic_model::report::ReportSheet* sheet;
    logic_model::report::SheetNumber number;
    math::geometry2D::Affine pageTransform;
};

}  // namespace View2D
