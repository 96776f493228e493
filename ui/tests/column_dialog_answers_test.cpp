/*
 * Runs gui::answerNewColumn with a callback in the user's place: the callback reads and types the
 * dialog's texts, and its return value decides whether the request takes them.
 */
#include "ui/column_dialog_answers.h"

#include <gtest/gtest.h>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "platform/headless_ui.h"
#include "ui/column_dialogs.h"

namespace {

using gui::AddColumnDlg;
using logic_model::Profile;

// Courses 3 to 7 of the plan on 170 courses: the dialog opens on 340 above
// the base, 850 high, and OK hands back what was entered.
TEST(ColumnAnswers, ANewColumnOpensOnItsCoursesAndReturnsTheEnteredValues)
{
    platform::HeadlessUiScope ui;
    logic_model::ProfileLibrary library;
    library.addProfile(Profile());
    Profile column;
    column.setKind(Profile::kColumns);
    library.addProfile(column);
    model_editor::ColumnRequest request;
    request.x = 1000;
    request.y = 2000;
    // firstCourse counts from zero and courseAfter is the first one past the column: 2 courses of
    // 170 below give 340, and 7 - 2 = 5 courses give 850.
    request.firstCourse = 2;
    request.courseAfter = 7;
    request.courseCount = 5;
    EXPECT_TRUE(gui::answerNewColumn(request, &library, [](AddColumnDlg& dialog) {
        EXPECT_EQ(dialog.texts[AddColumnDlg::FieldX], "1000");
        EXPECT_EQ(dialog.texts[AddColumnDlg::FieldBaseHeight], "340");
        EXPECT_EQ(dialog.texts[AddColumnDlg::FieldHeight], "850");
        dialog.texts[AddColumnDlg::FieldY] = "2500";
        return dialog.confirm(nullptr) == -1;
    }));
    EXPECT_DOUBLE_EQ(request.x, 1000);
    EXPECT_DOUBLE_EQ(request.y, 2500);
    EXPECT_DOUBLE_EQ(request.baseHeight, 340);
    EXPECT_DOUBLE_EQ(request.height, 850);

    // Cancel leaves the request.
    EXPECT_FALSE(gui::answerNewColumn(request, &library, [](AddColumnDlg& dialog) {
        dialog.texts[AddColumnDlg::FieldY] = "0";
        // confirm runs here too, so only the callback's false marks the cancel; the 0 typed above
        // must not reach request.y.
        dialog.confirm(nullptr);
        return false;
    }));
    EXPECT_DOUBLE_EQ(request.y, 2500);
}

}  // namespace
