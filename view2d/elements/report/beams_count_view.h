#pragma once
// The count pictogram of a part-list table: one square per piece of a
// group of equal parts, laid out in rows across the cell. The squares are
// as large as the table's lettering makes the part drawing's marks.
#include "view2d/elements/report/lettering.h"
#include "view2d/framework/view.h"

namespace View2D {

class BeamsCountView : public model_editor::View {
public:
    BeamsCountView(double width, int count, const Lettering& lettering = Lettering());

    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    const void* getModelElement() const override { return nullptr; }

    // Squares per row: as many pitches (300 at the design lettering) as the
    // width holds, at least 15.
    int perRow() const;

private:
    double pitch() const;

    double width = 0.0;
    int count = 0;
    Lettering lettering;
};

}  // namespace View2D
