#pragma once
// The count pictogram of a part-list table: one square per piece of a
// group of equal parts, laid out in rows across the cell.
#include "view2d/framework/view.h"

namespace View2D {

class BeamsCountView : public model_editor::View {
public:
    BeamsCountView(double width, int count);

    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    const void* getModelElement() const override { return nullptr; }

    // Squares per row: as many 300 pitches as the width holds, at least 15.
    int perRow() const;

private:
    double width = 0.0;
    int count = 0;
};

}  // namespace View2D
