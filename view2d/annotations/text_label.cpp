#include "view2d/annotations/text_label.h"

namespace View2D {
namespace Service {

namespace {
// Labels stand out a little from the drawing's 16-unit texts.
const int kLabelTextHeight = 20;
}  // namespace

TextLabel::TextLabel(bool userDefined) : ServiceObject(userDefined) { style_.height = kLabelTextHeight; }

void TextLabel::onAfterLoad(unsigned version)
{
    if (version <= 1)
        position_ = math::geometry2D::Point(storedPosition_);
}

}  // namespace Service
}  // namespace View2D
