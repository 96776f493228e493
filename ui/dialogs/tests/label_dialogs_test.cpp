/*
 * Drives the label dialog model without a window: each test builds a TextLabel, opens the dialog
 * on it, changes fields or calls the choose methods, and reads the label back. Font choices reach
 * the label at once, while the text is written by confirm.
 */
#include "ui/dialogs/label_dialogs.h"

#include <gtest/gtest.h>

#include "view2d/annotations/text_label.h"
#include "view2d/framework/text_style.h"

namespace {

TEST(LabelEditDlg, ANewLabelIsLeftBottomArialSixteen) {
    View2D::Service::TextLabel label(true);
    // The label starts at 0, so the 2 read below comes from opening the dialog with a point. The
    // dialog opened without one, in the last edit test, shows a stored alignment of 0 unchanged.
    label.setHorizontalAlignment(0);
    gui::LabelEditDlg dialog(label, math::geometry3D::Point(100.0, 200.0, 0.0));
    dialog.initDialog();
    EXPECT_EQ(2, dialog.horizontal);  // "L"
    EXPECT_EQ(2, dialog.vertical);    // "B"
    EXPECT_EQ("Arial, 16 pt", dialog.fontDescription());
    dialog.text = "Надпись 1";
    ASSERT_TRUE(dialog.confirm());
    EXPECT_EQ("Надпись 1", label.getText());
    EXPECT_DOUBLE_EQ(100.0, label.getPosition().x);
    EXPECT_DOUBLE_EQ(200.0, label.getPosition().y);
}

TEST(LabelEditDlg, ABoldItalicTwelvePointFontIsDescribedAndTheHeight) {
    View2D::Service::TextLabel label(true);
    gui::LabelEditDlg dialog(label);
    TextStyle style;
    style.face = "DejaVu Sans";
    style.height = 12;
    style.bold = 1;
    style.italic = 1;
    dialog.chooseFont(style);
    EXPECT_EQ("DejaVu Sans, 12 pt, жирный, курсив", dialog.fontDescription());
    EXPECT_EQ(12, label.getTextStyle().height);
}

TEST(LabelEditDlg, AnEmptyTextEndsAsCancelButFontAndColourStay) {
    View2D::Service::TextLabel label(true);
    label.setText("Старый");
    label.setVerticalAlignment(0);
    gui::LabelEditDlg dialog(label);
    dialog.initDialog();
    EXPECT_EQ(0, dialog.vertical);
    TextStyle style;
    style.height = 20;
    dialog.chooseFont(style);
    dialog.chooseColour(255, 0, 51);
    dialog.text.clear();
    // The false result does not mean the label is untouched: the empty text has replaced "Старый".
    EXPECT_FALSE(dialog.confirm());
    EXPECT_EQ("", label.getText());
    EXPECT_EQ(20, label.getTextStyle().height);
    EXPECT_DOUBLE_EQ(1.0, label.getColor().red);
    // The dialog takes components from 0 to 255 and the label keeps fractions: 51 / 255 = 0.2, and
    // colour() gives 51 again.
    EXPECT_DOUBLE_EQ(0.2, label.getColor().blue);
    int r = 0, g = 0, b = 0;
    dialog.colour(r, g, b);
    EXPECT_EQ(255, r);
    EXPECT_EQ(51, b);
}

TEST(LabelBeamDlg, ListsTheSevenPlaceholders) {
    EXPECT_EQ(7u, gui::LabelBeamDlg::helpLines().size());
    EXPECT_EQ("%w -номер стены на оси (wall)", gui::LabelBeamDlg::helpLines().back());
}

}  // namespace
