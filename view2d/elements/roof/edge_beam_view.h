#pragma once
// A ridge or valley beam in the roof plan: a coloured line along the beam,
// heavier while selected with the red marker at its start; grey when
// disabled. Highlighting does not show.
#include "view2d/elements/roof/selectable_line.h"
#include "view2d/framework/view.h"

namespace logic_model {
class CommonBeam;
}

namespace View2D {

class EdgeBeamView : public model_editor::View {
public:
    void getPrimitives(PrimitiveList& out) const override;
    // Black, width 2, no marker.
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point& p) const override { return line.hitTest(p); }
    math::Extent getExtent() const override { return line.getExtent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override { return line.hitTestRect(e); }
    const void* getModelElement() const override { return beam; }

    const math::geometry2D::Point& getStart() const { return line.getStart(); }
    const math::geometry2D::Point& getEnd() const { return line.getEnd(); }

protected:
    EdgeBeamView(logic_model::CommonBeam* beam, const Color& colour);

private:
    logic_model::CommonBeam* beam = nullptr;
    Color ownColour;
    SelectableLine line;
};

}  // namespace View2D
