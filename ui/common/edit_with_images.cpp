/*
 * Switches the field between text and picture: setting one resets the other, so pictureFile names
 * a glyph only in picture mode.
 */
#include "ui/common/edit_with_images.h"

namespace gui {

void EditWithImagesCtrl::setBitmap(int resourceId)
{
    bitmapId_ = resourceId;
    textMode_ = false;
    text_.clear();
}

void EditWithImagesCtrl::setText(const std::string& text)
{
    text_ = text;
    textMode_ = true;
    bitmapId_ = -1;
}

std::string EditWithImagesCtrl::pictureFile() const
{
    return textMode_ ? std::string() : "images/glyph" + std::to_string(bitmapId_) + ".png";
}

}  // namespace gui
