/*
 * Checks that the edit control holds either a text or a picture: setting one clears the other, and
 * -1 with an empty file name means no picture.
 */
#include "ui/common/edit_with_images.h"

#include <gtest/gtest.h>

namespace {

TEST(EditWithImages, TextAndPictureReplaceEachOther)
{
    gui::EditWithImagesCtrl edit;
    EXPECT_TRUE(edit.textMode());
    EXPECT_EQ(-1, edit.getBitmapId());
    edit.setText("abc");
    edit.setBitmap(362);
    EXPECT_FALSE(edit.textMode());
    EXPECT_EQ("", edit.getText());
    EXPECT_EQ("images/glyph362.png", edit.pictureFile());
    edit.setText("Текст");
    EXPECT_TRUE(edit.textMode());
    EXPECT_EQ(-1, edit.getBitmapId());
    EXPECT_EQ("Текст", edit.getText());
    EXPECT_EQ("", edit.pictureFile());
}

}  // namespace
