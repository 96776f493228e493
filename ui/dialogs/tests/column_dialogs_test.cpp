/*
 * Tests the column, band ledge and foundation dialogs directly, without the editors that open
 * them. The tests fill the public members, open the dialog by initDialog or its constructor, type
 * into texts and call confirm. It returns -1 when everything is taken and otherwise the index of
 * the refused field; the new column dialog also has -2 for a missing column profile. Messages are
 * collected by the headless interface instead of being shown.
 */
#include "ui/dialogs/column_dialogs.h"

#include <gtest/gtest.h>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "platform/surface/headless_ui.h"

namespace {

using gui::AddColumnDlg;
using gui::ColumnParamsOnWallDlg;
using logic_model::Profile;

logic_model::Project& project() {
    return logic_model::ProjectSingleton::Instance();
}

// Each test gets an empty library of its own, while the project is shared and therefore renewed on
// both sides of a test.
class ColumnDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { project().newProject(); }
    void TearDown() override { project().newProject(); }
    platform::HeadlessUiScope ui;
    logic_model::ProfileLibrary library;
};

TEST_F(ColumnDialogsTest, ANewColumnSpansItsCoursesOfTheWallProfile) {
    library.addProfile(Profile());  // a log of row height 170
    AddColumnDlg dialog;
    dialog.library = &library;
    // The first course counts from 0: two courses lie below, so the base is 2 × 170 = 340 and
    // three courses give a height of 510.
    dialog.firstCourse = 2;
    dialog.courseCount = 3;
    dialog.initDialog();
    EXPECT_EQ(510.0, dialog.height);
    EXPECT_EQ(340.0, dialog.baseHeight);
    EXPECT_EQ("510", dialog.texts[AddColumnDlg::FieldHeight]);

    AddColumnDlg bare;  // no wall profile: 170 a course
    bare.courseCount = 2;
    bare.initDialog();
    EXPECT_EQ(340.0, bare.height);
}

TEST_F(ColumnDialogsTest, OkWithoutAColumnProfileOpensTheLibraryAndStays) {
    AddColumnDlg dialog;
    dialog.library = &library;
    dialog.courseCount = 10;
    dialog.initDialog();
    std::vector<std::pair<int, bool>> opened;
    // Records how the library was opened but adds nothing, so confirm still finds no column
    // profile and returns -2. The kind is left unlocked on this path.
    const auto runLibrary = [&](int kind, bool locked) { opened.emplace_back(kind, locked); };
    EXPECT_EQ(-2, dialog.confirm(runLibrary));
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(Profile::kColumns, opened[0].first);
    EXPECT_FALSE(opened[0].second);

    Profile column;
    column.setKind(Profile::kColumns);
    column.getBeamProfile(0)->name = "Столб 150";
    // Plays the user who creates a column profile while the library is open; the dialog must pick
    // it up when the call returns.
    const auto addColumnProfile = [&](int kind, bool locked) {
        opened.emplace_back(kind, locked);
        library.addProfile(column);
    };
    dialog.chooseProfile(addColumnProfile);
    EXPECT_TRUE(opened.back().second);  // "..." locks the kind
    EXPECT_EQ("Столб 150", dialog.profileName());
    // One height too small, one too large and one that is no number; each must name the height
    // field.
    for (const char* refused : {"50", "25000", "abc"}) {
        dialog.texts[AddColumnDlg::FieldHeight] = refused;
        EXPECT_EQ(AddColumnDlg::FieldHeight, dialog.confirm(runLibrary)) << refused;
    }
    dialog.texts[AddColumnDlg::FieldHeight] = "2500";
    // A comma is accepted as the decimal sign: "1200,5" is read as 1200.5.
    dialog.texts[AddColumnDlg::FieldX] = "1200,5";
    EXPECT_EQ(-1, dialog.confirm(runLibrary));
    EXPECT_EQ(2500.0, dialog.height);
    EXPECT_EQ(1200.5, dialog.x);
    EXPECT_EQ(library.getActiveProfile(Profile::kColumns), dialog.profile);
}

TEST_F(ColumnDialogsTest, OnAWallCoursesMustRiseAndALengthReachAHundred) {
    struct Case {
        bool byCourses;
        const char* from;
        const char* to;
        const char* length;
        int refused;
        const char* message;
    };
    // Only the chosen way is checked. By courses, 5 to 5 is refused and 5 to 6 passes in spite of
    // length 0; by length, the equal courses do not matter, 99 is refused and exactly 100 passes.
    const Case cases[] = {
        {true, "5", "5", "0", ColumnParamsOnWallDlg::FieldToCourse, "Начальный ряд должен быть меньше конечного"},
        {true, "5", "6", "0", -1, nullptr},
        {false, "5", "5", "99", ColumnParamsOnWallDlg::FieldLength, "Длина столба должна быть больше 100"},
        {false, "5", "5", "100", -1, nullptr},
    };
    for (const Case& c : cases) {
        ColumnParamsOnWallDlg dialog;
        dialog.initDialog();
        dialog.byCourses = c.byCourses;
        dialog.texts[ColumnParamsOnWallDlg::FieldFromCourse] = c.from;
        dialog.texts[ColumnParamsOnWallDlg::FieldToCourse] = c.to;
        dialog.texts[ColumnParamsOnWallDlg::FieldLength] = c.length;
        // The message list grows over the whole loop, so each row compares against the count
        // before its own confirm.
        const std::size_t before = ui->messages().size();
        EXPECT_EQ(c.refused, dialog.confirm()) << c.length;
        if (c.message) {
            ASSERT_EQ(before + 1, ui->messages().size());
            EXPECT_EQ(c.message, ui->messages().back().text);
        }
    }
}

TEST_F(ColumnDialogsTest, BandLedgesComeSideTwoFirstAndStayWithinTenMetres) {
    // The second argument, 100, lands in the first edit, and that edit is written back to
    // ledgeSide2.
    gui::BandLedgeDlg dialog(200, 100);
    EXPECT_EQ("100", dialog.texts[0]);
    EXPECT_EQ("200", dialog.texts[1]);
    // 10001 is one over the limit, so the second edit is refused; zero is allowed on both sides.
    dialog.texts = {"0", "10001"};
    EXPECT_EQ(1, dialog.confirm());
    dialog.texts = {"0", "0"};
    EXPECT_EQ(-1, dialog.confirm());
    EXPECT_EQ(0.0, dialog.ledgeSide2);
}

TEST_F(ColumnDialogsTest, FoundationLevelStaysWithinTheHeight) {
    auto params = project().getParams();
    // The edits show whole millimetres by rounding: 800.4 gives 800 and 500.6 gives 501.
    params.basement.foundationHeight = 800.4;
    params.basement.foundationLevel = 500.6;
    project().setParams(params);
    gui::CBasementDlg dialog;
    EXPECT_EQ((std::array<std::string, 3>{"800", "501", "400"}), dialog.texts);
    // The level's upper limit is the height in the first edit: 900 is refused with 800 named in
    // the message, and 800 itself is accepted.
    dialog.texts[1] = "900";
    EXPECT_EQ(1, dialog.confirm());
    EXPECT_EQ("Введите число от 1 до 800.", ui->messages().back().text);
    dialog.texts[1] = "800";
    EXPECT_EQ(-1, dialog.confirm());
    EXPECT_EQ(800.0, dialog.level);
}

}  // namespace
