/*
 * Tests the functions that carry an editor's request into a column dialog and the answer back.
 * Each takes a callback in place of the running dialog: it reads the opening texts, types new ones
 * and returns true for OK or false for Cancel. The request may change only after true, even when
 * confirm has already accepted the values inside the dialog.
 */
#include "ui/dialogs/column_dialog_answers.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/column_dialogs.h"

namespace {

using gui::AddColumnDlg;
using logic_model::Profile;

// Courses 3 to 7 of the plan on 170 courses: the dialog opens on 340 above
// the base, 850 high, and OK hands back what was entered.
TEST(ColumnAnswers, ANewColumnOpensOnItsCoursesAndReturnsTheEnteredValues)
{
    platform::HeadlessUiScope ui;
    logic_model::ProfileLibrary library;
    // The default profile supplies the course height of 170, and the column profile added after it
    // lets confirm succeed without opening the library.
    library.addProfile(Profile());
    Profile column;
    column.setKind(Profile::kColumns);
    library.addProfile(column);
    model_editor::ColumnRequest request;
    request.x = 1000;
    request.y = 2000;
    // Courses count from 0 here, so 2 is the third one. The base is 2 × 170 = 340 and the height 5
    // × 170 = 850; courseAfter is the first course above the column, 2 + 5 = 7.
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
        // The callback types a new Y and presses OK but ends with false, so the request must keep
        // the 2500 from the first run.
        dialog.texts[AddColumnDlg::FieldY] = "0";
        dialog.confirm(nullptr);
        return false;
    }));
    EXPECT_DOUBLE_EQ(request.y, 2500);
}

using gui::ColumnParamsOnWallDlg;

// "Установка столба" opens on what the wall editor hands over; OK by courses
// brings back the range and the way, a refused length or Cancel changes
// nothing.
TEST(ColumnAnswers, TheColumnOnWallOpensOnTheRequestAndOkReturnsTheEnteredWay)
{
    platform::HeadlessUiScope ui;
    model_editor::ColumnOnWallRequest request;
    request.offset = 1200;
    // The half millimetre checks that the level is shown and returned without rounding.
    request.level = 340.5;
    request.length = 2000;
    EXPECT_TRUE(gui::answerColumnOnWall(request, [](ColumnParamsOnWallDlg& dialog) {
        EXPECT_EQ(dialog.texts[ColumnParamsOnWallDlg::FieldOffset], "1200");
        EXPECT_EQ(dialog.texts[ColumnParamsOnWallDlg::FieldLevel], "340.5");
        EXPECT_EQ(dialog.texts[ColumnParamsOnWallDlg::FieldLength], "2000");
        EXPECT_FALSE(dialog.byCourses);
        dialog.texts[ColumnParamsOnWallDlg::FieldOffset] = "1500";
        dialog.texts[ColumnParamsOnWallDlg::FieldFromCourse] = "2";
        dialog.texts[ColumnParamsOnWallDlg::FieldToCourse] = "4";
        dialog.byCourses = true;
        return dialog.confirm() == -1;
    }));
    EXPECT_DOUBLE_EQ(request.offset, 1500);
    EXPECT_DOUBLE_EQ(request.level, 340.5);
    EXPECT_DOUBLE_EQ(request.fromCourse, 2);
    EXPECT_DOUBLE_EQ(request.toCourse, 4);
    EXPECT_TRUE(request.byCourses);

    // Taken after the accepted run, so the comparisons below are against offset 1500 and the way
    // by courses, not the values the test began with.
    const model_editor::ColumnOnWallRequest before = request;
    const std::function<bool(ColumnParamsOnWallDlg&)> endings[] = {
        [](ColumnParamsOnWallDlg& dialog) {
            dialog.texts[ColumnParamsOnWallDlg::FieldLength] = "50";
            return dialog.confirm() == -1;  // "Длина столба должна быть больше 100"
        },
        [](ColumnParamsOnWallDlg& dialog) {
            dialog.texts[ColumnParamsOnWallDlg::FieldOffset] = "0";
            dialog.confirm();
            return false;  // Cancel after an accepted OK press
        },
    };
    for (const auto& ending : endings) {
        EXPECT_FALSE(gui::answerColumnOnWall(request, ending));
        EXPECT_DOUBLE_EQ(request.offset, before.offset);
        EXPECT_DOUBLE_EQ(request.length, before.length);
        EXPECT_TRUE(request.byCourses);
    }
    // With no callback to run the dialog, the answer is the same as Cancel.
    EXPECT_FALSE(gui::answerColumnOnWall(request, nullptr));
}

}  // namespace
