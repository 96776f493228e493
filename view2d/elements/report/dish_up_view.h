#pragma once
// The notch detail of the notch table seen from above: a piece of
// the log drawn to its width, the crossing member at the notch angle (passing
// through, ending inside the log, or a dovetail tenon), both axes, the angle
// with its arc and text, and the entry's dimensions. Built anew at each call.
#include "view2d/elements/report/dish_and_section.h"
#include "view2d/framework/view.h"

namespace View2D {

class DishUpView : public model_editor::View {
public:
    explicit DishUpView(const DishAndSection* source);

    // Appends the drawing in black; never clears the list. A crossing along
    // the log (0 or 180 degrees) has no picture: the log alone, infinitely
    // long, which the notch table shows as a blank cell.
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override {}
    bool hitTestRect(const math::Extent&) const override { return false; }
    const void* getModelElement() const override { return source; }

private:
    const DishAndSection* source = nullptr;
};

}  // namespace View2D
