#pragma once
// The foundation views' colour by state: red while highlighted or selected,
// else black; a disabled view is a lighter grey than the other plans'
// (0.7 in single precision).
#include "view2d/elements/single_precision.h"
#include "view2d/framework/view.h"

namespace View2D {

inline Color foundationColor(const model_editor::View& view)
{
    if (!view.isEnabled()) {
        return Color(single(0.7f), single(0.7f), single(0.7f), 1.0);
    }
    if (view.isHighlighted())
        return model_editor::View::getHighlightColor();
    if (view.isSelected())
        return model_editor::View::getSelectedColor();
    return Color::black();
}

}  // namespace View2D
