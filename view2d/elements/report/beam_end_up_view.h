#pragma once
// The beam-end detail of the beam-end table seen from above: the
// slot, tenon or dovetail of the end and the flat cuts at it, with their
// sizes; slant, step and arc cuts show only as the line where they begin.
// The proportions are fixed; only the texts come from the end.
#include <string>

#include "view2d/elements/report/beam_end_detail.h"
#include "view2d/framework/view.h"

namespace logic_model {
class BeamEnd;
}

namespace View2D {

class BeamEndUpView : public model_editor::View {
public:
    // A missing end is drawn as a plain one without flat cuts.
    explicit BeamEndUpView(const logic_model::BeamEnd* end);

    // Appends the drawing in black; never clears the list.
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override { return beam_end_detail::pieceExtent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    const void* getModelElement() const override { return end; }

    const beam_end_detail::Points& getOutline() const { return outline; }

private:
    void appendEndShape(int kind, int cut);
    void appendEndDimensions(PrimitiveList& out, bool below) const;
    void appendFlatCutDimensions(PrimitiveList& out, bool below) const;

    const logic_model::BeamEnd* end = nullptr;
    beam_end_detail::Points outline;
    beam_end_detail::Points breakLine;
    std::string depthText;
    std::string widthText;
    std::string bevelText;
    std::string flatCutWidthText;
    std::string flatCutDepthText;
    std::string flatCutRadiusText;
};

}  // namespace View2D
