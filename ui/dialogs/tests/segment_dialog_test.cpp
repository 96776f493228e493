/*
 * Checks that the segment dialog opens on the horizontal kind, ignores a choice outside its three
 * kinds and falls back to horizontal for a stored kind out of range.
 */
#include "ui/dialogs/segment_dialog.h"

#include <gtest/gtest.h>

namespace {

using gui::AddSegmetnDlg;

TEST(AddSegmetnDlg, OpensHorizontalAndTakesOnlyTheThreeKinds)
{
    AddSegmetnDlg dialog;
    EXPECT_EQ(dialog.checkedButton(), AddSegmetnDlg::Horizontal);
    dialog.choose(AddSegmetnDlg::Inclined);
    EXPECT_EQ(dialog.lineKind, 2);
    dialog.choose(3);
    dialog.choose(-1);
    EXPECT_EQ(dialog.lineKind, 2);
    // Writing the field goes round choose(), so checkedButton() has to cope with the 7 itself.
    dialog.lineKind = 7;
    EXPECT_EQ(dialog.checkedButton(), AddSegmetnDlg::Horizontal);
    EXPECT_EQ(AddSegmetnDlg::kindTexts(),
              (std::vector<std::string>{"Горизонтальная", "Вертикальная", "Наклонная"}));
}

}  // namespace
