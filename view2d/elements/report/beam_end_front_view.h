#pragma once
// The beam-end detail of the beam-end table seen from the side of
// the log: a schematic piece of beam whose end shows the slant, step or arc
// cut at the corner its cut type names, or the line of a slot or tenon, with
// the end's sizes written beside it. The proportions are fixed; only the
// texts come from the end.
#include <string>

#include "view2d/elements/report/beam_end_detail.h"
#include "view2d/framework/view.h"

namespace logic_model {
class BeamEnd;
}

namespace View2D {

class BeamEndFrontView : public model_editor::View {
public:
    // A missing end is drawn as a plain one.
    explicit BeamEndFrontView(const logic_model::BeamEnd* end);

    // Appends the drawing in black; never clears the list.
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override { return beam_end_detail::pieceExtent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    const void* getModelElement() const override { return end; }

    const beam_end_detail::Points& getOutline() const { return outline; }

private:
    void appendCutDimensions(PrimitiveList& out) const;

    const logic_model::BeamEnd* end = nullptr;
    beam_end_detail::Points outline;
    beam_end_detail::Points breakLine;
    std::string widthText;
    std::string heightText;
    std::string radiusText;
};

}  // namespace View2D
