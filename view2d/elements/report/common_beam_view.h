#pragma once
// The sketch of a part that is not a log (cover beam, column, free, sill or
// roof member) for the part-list tables and cutting maps: its rectangle
// of length by section height and one overall length dimension below it.
#include "view2d/elements/report/lettering.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class CommonBeam;
}

namespace View2D {

class CommonBeamView : public model_editor::CompositeView {
public:
    explicit CommonBeamView(const logic_model::CommonBeam* beam);

    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    // The part and its dimension's extension lines, not the children's union.
    math::Extent getExtent() const override { return extent; }
    void updateGeometry() override;
    int getKind() const override { return model_editor::kCommonBeamKind; }
    const void* getModelElement() const override { return beam; }
    void refreshTree() override {}

    // Added to the length text: the part's place in its stock log, so that
    // the text gives where the cut at its end falls.
    void setOrdinateOffset(double offset) { ordinateOffset = offset; }
    // The size of the drawing's texts; the design lettering unless set.
    void setLettering(const Lettering& value)
    {
        lettering = value;
        updateGeometry();
    }

private:
    double length = 0.0;
    double height = 0.0;
    math::Extent extent;
    double ordinateOffset = 0.0;
    Lettering lettering;
    const logic_model::CommonBeam* beam = nullptr;
};

}  // namespace View2D
