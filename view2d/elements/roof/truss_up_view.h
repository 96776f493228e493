#pragma once
// A truss seen from above in the roof plan: one line across its span,
// heavier and dark green while selected with the red marker at its start.
// Highlighting does not show.
#include "view2d/elements/roof/selectable_line.h"
#include "view2d/elements/roof/truss_view.h"

namespace View2D {

class TrussUpView : public TrussView {
public:
    explicit TrussUpView(logic_model::Truss* truss);

    void getPrimitives(PrimitiveList& out) const override;
    // Black, width 3.
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point& p) const override { return hasLine && line.hitTest(p); }
    // A truss without rafters has no line: it draws nothing, is never hit
    // and offers no snap segment.
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override { return hasLine && line.hitTestRect(e); }

    bool hasSpan() const { return hasLine; }
    const math::geometry2D::Point& getStart() const { return line.getStart(); }
    const math::geometry2D::Point& getEnd() const { return line.getEnd(); }

    static Color selectedTrussColor() { return Color(0.0, 0.5, 0.0, 1.0); }

private:
    SelectableLine line;
    bool hasLine = false;
};

}  // namespace View2D
