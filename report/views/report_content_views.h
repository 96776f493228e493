#pragma once
// The report editor's views of the current report, before it is laid out on
// pages: the report itself (a composite holding the content view) and one
// content view by kind, a drawing, a table or a picture. All are passive:
// selection finds the annotation views built beside them only.
#include "report/snaps/draw_snap.h"
#include "report/pages/report_base.h"
#include "report/tables/table.h"
#include "view2d/framework/composite_view.h"
#include "view2d/framework/pixel_buffer.h"

namespace View2D {

class ReportView : public model_editor::CompositeView {
public:
    explicit ReportView(const logic_model::report::Report* report);

    // Its own list stays empty: the picture is the children's.
    void getPrimitives(PrimitiveList& out) const override;
    void rebuildPrimitives() override { cachedPrimitives_.clear(); }
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    // The children's extents and the report's own.
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    void refreshTree() override { updateGeometry(); }
    const void* getModelElement() const override { return report; }

private:
    const logic_model::report::Report* report;
};

class DrawSnapView : public model_editor::View {
public:
    DrawSnapView() { updateGeometry(); }
    explicit DrawSnapView(logic_model::report::DrawSnap* drawing);

    // Clones of the stored primitives, walked from the start every time.
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    const void* getModelElement() const override { return drawing; }

private:
    logic_model::report::DrawSnap* drawing = nullptr;
};

class TableView : public model_editor::View {
public:
    explicit TableView(const logic_model::report::Table* table);

    void getPrimitives(PrimitiveList& out) const override;
    void rebuildPrimitives() override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    const void* getModelElement() const override { return table; }

private:
    const logic_model::report::Table* table;
};

// The picture 5000 units high, as wide as its proportions ask; nothing for a
// picture without pixels.
class ImageView : public model_editor::View {
public:
    explicit ImageView(const PixelBuffer* picture);

    void getPrimitives(PrimitiveList& out) const override;
    void rebuildPrimitives() override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    math::Extent getExtent() const override;
    void updateGeometry() override { rebuildPrimitives(); }
    const void* getModelElement() const override { return picture; }

private:
    const PixelBuffer* picture;
};

}  // namespace View2D
