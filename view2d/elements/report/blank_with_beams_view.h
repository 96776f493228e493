#pragma once
// One stock log of the cutting plan: the parts cut from it laid end to end,
// the positions of the cuts (and, on request, of the notches) written below
// it as they fall along the stock log, one saw cut after each part, and the
// remainder shaded grey with the stock length at its end.
//
// A workshop cuts from this drawing, so every text on it stays readable
// however many parts, notches and marks crowd the bar: a part's mark stands
// in its part clear of the part's strokes, or over the part in rows above
// the bar; the notch marks stand over their notches in rows, giving way to
// the right within their own part; the chain of every part's notches runs
// on one row, a text too wide for its span going below it; the positions
// stand along their lines in rows below all that, each beside its own line.
// Rows are added as the texts need them, so the drawing grows taller rather
// than letting one text strike another.
#include <list>

#include "view2d/elements/report/lettering.h"
#include "view2d/framework/view.h"

namespace logic_model {
class CommonBeam;
}

namespace View2D {

class BlankWithBeamsView : public model_editor::View {
public:
    // A bar of the cutting plan as the optimiser hands it out.
    struct Bar {
        double stockLength = 0.0;
        double remainingLength = 0.0;
        double thirdValue = 0.0;  // carried, not drawn
        std::list<logic_model::CommonBeam*> parts;  // in cutting order, not owned
    };

    // Takes the saw cut, the end trim and the notch-position flag of the
    // current project's optimisation settings.
    explicit BlankWithBeamsView(const Bar& bar);

    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    // Never computed: the all-zero box.
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override {}
    const void* getModelElement() const override { return nullptr; }

    // The remainder's shade: 0.7 grey in single precision.
    static Color remainderFill();

    // The size of the drawing's texts; the design lettering unless set.
    void setLettering(const Lettering& value) { lettering = value; }

private:
    double stockLength = 0.0;
    double remainingLength = 0.0;
    double thirdValue = 0.0;
    std::list<logic_model::CommonBeam*> parts;
    double sawCutWidth = 0.0;
    double endTrim = 0.0;
    bool notchPositions = false;
    Lettering lettering;
};

}  // namespace View2D
