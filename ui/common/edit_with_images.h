#pragma once
// An edit field that shows either a text or a picture instead of its
// contents. No window of the program uses it. Pictures are named by their
// resource number: "images/glyph<number>.png" under the program folder.
#include <string>

namespace gui {

class EditWithImagesCtrl {
public:
    // Shows the picture; the text is cleared.
    void setBitmap(int resourceId);
    // Shows the text; the picture number becomes -1.
    void setText(const std::string& text);

    int getBitmapId() const { return bitmapId_; }
    const std::string& getText() const { return text_; }
    bool textMode() const { return textMode_; }

    // The picture's file name inside the program folder; empty in text mode.
    std::string pictureFile() const;

private:
    int bitmapId_ = -1;
    bool textMode_ = true;
    std::string text_;
};

}  // namespace gui
