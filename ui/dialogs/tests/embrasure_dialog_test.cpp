/*
 * Tests the opening dialog and the dialog for cutting an opening without any window. Texts are
 * typed through the setters, the dialog works out the matching lengths, courses and absolute
 * positions, and confirm() either accepts them or names the refused field and shows one message.
 * The fixtures call setup() with a request and the slabs, then initDialog(), before a test touches
 * the dialog. An accepted answer goes back to the request through writeResult().
 */
#include "ui/dialogs/embrasure_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/surface/headless_ui.h"
#include "ui/dialogs/tests/opening_request.h"

namespace {

using gui::CEmbrasureDlg;

// A wall of 170 mm courses crossed by an axis "Б" at 3000, an opening of
// "Форма №1" 1200 × 900 at the wall start; one slab at 3000 with beams of
// 200 and 150 (twice) and a floor of 40.
struct Fixture {
    CEmbrasureDlg dialog;
    // Kept as a member so that a test can write the answer back into the request the dialog was
    // opened on.
    View2D::EmbrasureDialogRequest request = gui_test::formOneOpeningRequest();
    Fixture() {
        CEmbrasureDlg::SlabLevels slab;
        slab.height = 3000.0;
        // The order and the nearly equal pair are deliberate: the dialog has to sort the heights
        // and show 150 and 150.000001 as one line.
        slab.beamHeights = {200.0, 150.0, 150.000001};
        slab.floorThicknesses = {40.0};
        dialog.setup(request, {slab});
        dialog.initDialog();
    }
};

TEST(CEmbrasureDlg, KindsFollowTheRegistry) {
    const auto names = CEmbrasureDlg::kindNames();
    // Six forms, then the undefined kind last, so the index of a form is its number less one.
    ASSERT_EQ(7u, names.size());
    EXPECT_EQ("Форма №1", names[0]);
    EXPECT_EQ("Форма №6", names[5]);
    EXPECT_EQ("Не определена", names[6]);
}

TEST(CEmbrasureDlg, AnOffsetFromAnAxisMovesWithItsReference) {
    Fixture f;
    EXPECT_EQ((std::vector<std::string>{"Начала стены", "Б"}), f.dialog.referenceTexts());
    f.dialog.selectReference(1);
    f.dialog.setOffsetText("1000");
    // The axis stands at 3000, so 1000 from it is 4000 from the wall start.
    EXPECT_EQ("4000", f.dialog.absoluteOffsetText());
    f.dialog.selectReference(0);
    EXPECT_EQ("1000", f.dialog.absoluteOffsetText());
    // Changing the reference keeps the typed text and moves the opening: the same 1000 is now
    // counted from the wall start.
    EXPECT_EQ("1000", f.dialog.offsetText());
}

TEST(CEmbrasureDlg, LevelInMillimetresAndCoursesMirrorEachOther) {
    Fixture f;
    f.dialog.setLevelText("340");
    // With courses of 170 mm, 340 / 170 gives 2.00; the other way, 1.5 × 170 gives 255. A dot and
    // a comma are both decimal signs.
    EXPECT_EQ("2.00", f.dialog.levelCoursesText());
    for (const char* courses : {"1.5", "1,5"}) {
        f.dialog.setLevelCoursesText(courses);
        EXPECT_EQ("255", f.dialog.levelText()) << courses;
        EXPECT_EQ(255.0, f.dialog.level()) << courses;
    }
}

TEST(CEmbrasureDlg, ASlabItsBeamAndBackToTheBase) {
    Fixture f;
    EXPECT_EQ((std::vector<std::string>{"Основание сруба - 0.0", "Перекрытие №1 - 3000"}), f.dialog.levelBaseTexts());
    f.dialog.selectLevelBase(1);
    EXPECT_EQ((std::vector<std::string>{"Без балок - 0.0", "Высота балки - 150", "Высота балки - 200"}),
              f.dialog.beamTexts());
    EXPECT_EQ((std::vector<std::string>{"Без пола - 0.0", "Высота пола - 40"}), f.dialog.floorTexts());
    f.dialog.selectBeam(2);
    f.dialog.setLevelText("0");
    EXPECT_EQ(3200.0, f.dialog.level());
    EXPECT_EQ("3200", f.dialog.absoluteLevelText());
    f.dialog.selectLevelBase(0);
    // The base has no beams or floors, so just the "none" lines stay. The beam selection must
    // return to 0, or it would point past the end of the list and its 200 would still count.
    EXPECT_EQ(1u, f.dialog.beamTexts().size());
    EXPECT_EQ(1u, f.dialog.floorTexts().size());
    EXPECT_EQ(0, f.dialog.beamSelection());
    EXPECT_EQ(0.0, f.dialog.level());
}

TEST(CEmbrasureDlg, AnotherKindKeepsCommonSizesAndAddsOrDropsTheRest) {
    Fixture f;
    ASSERT_EQ(2u, f.dialog.params().size());
    EXPECT_EQ("1200", f.dialog.valueText());
    f.dialog.selectKind(3);  // "Форма №4": h, w, h1, w1
    ASSERT_EQ(4u, f.dialog.params().size());
    // The sizes both kinds have keep their values, 1200 and 900, while an added one starts at 0.
    // Going back to the first kind drops the added ones.
    EXPECT_EQ(1200.0, f.dialog.params()[0].value);
    EXPECT_EQ(900.0, f.dialog.params()[1].value);
    EXPECT_EQ(0.0, f.dialog.params()[3].value);
    f.dialog.selectKind(0);
    EXPECT_EQ(2u, f.dialog.params().size());
    EXPECT_NE(std::string::npos, f.dialog.picturePath().find("embrasureForm1.png"));
}

TEST(CEmbrasureDlg, ATypedSizeShowsInCoursesAndInItsLine) {
    Fixture f;
    f.dialog.selectParam(1);
    f.dialog.setValueText("340");
    // Either field rewrites the other: 340 / 170 is 2.00 courses, and 3 courses are 510 mm.
    EXPECT_EQ("2.00", f.dialog.valueCoursesText());
    EXPECT_EQ(340.0, f.dialog.params()[1].value);
    f.dialog.setValueCoursesText("3");
    EXPECT_EQ("510", f.dialog.valueText());
    // Looks for a part of the line only; the spaces before the number belong to the check, since
    // the values are padded to a fixed width.
    EXPECT_NE(std::string::npos, f.dialog.paramLines()[1].find("=    510 мм"));
}

TEST(CEmbrasureDlg, AContourThatCannotBeBuiltKeepsTheDialogOpen) {
    platform::HeadlessUiScope ui;
    Fixture f;
    f.dialog.selectKind(2);  // a sloping top whose height starts at 0
    // The sizes are changed freely, and whether they make a contour is found out at confirm().
    EXPECT_FALSE(f.dialog.confirm());
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Параметры контура проема заданы неверно", ui->messages()[0].text);
    f.dialog.selectParam(2);
    // With the third size above 0 the contour can be built, and the same dialog is confirmed after
    // its refusal.
    f.dialog.setValueText("300");
    f.dialog.openingKind = 1;
    ASSERT_TRUE(f.dialog.confirm());
    // Called only after confirm() has succeeded; it carries both the sizes and the opening kind
    // into the request.
    f.dialog.writeResult(f.request);
    EXPECT_EQ(300.0, f.request.contour.getParams()[2].value);
    EXPECT_EQ(1, f.request.kind);
}

TEST(CEmbrasureDlg, ASizeOrOffsetNoHouseHasIsRefusedAndTheLinesShowNoValue) {
    struct Case {
        int field;
        std::string text;
        const char* message;
    };
    // The texts fail in different ways: a negative size, numbers far too large, a letter among the
    // digits, and a level one below the lower limit. The 300 sevens still fit in a double, so it
    // is the range that stops them.
    const Case cases[] = {
        {gui::CEmbrasureDlg::FieldValue, "-900", "Введите число от 1 до 99999."},
        {gui::CEmbrasureDlg::FieldValue, "99999999999999999999", "Введите число от 1 до 99999."},
        {gui::CEmbrasureDlg::FieldOffset, "99999999999999999999", "Введите число от -1000000 до 1000000."},
        {gui::CEmbrasureDlg::FieldOffset, std::string(300, '7'), "Введите число от -1000000 до 1000000."},
        {gui::CEmbrasureDlg::FieldOffset, "3o00", "Введите число от -1000000 до 1000000."},
        {gui::CEmbrasureDlg::FieldLevel, "-1000001", "Введите число от -1000000 до 1000000."},
    };
    for (const Case& c : cases) {
        platform::HeadlessUiScope ui;
        Fixture f;
        // A valid offset first, so that the check below can see its absolute text disappear.
        f.dialog.setOffsetText("3");
        const std::string before = f.dialog.absoluteOffsetText();
        // A copy, so that later edits in the dialog cannot change the values compared with.
        const std::vector<logic_model::contur_param> params = f.dialog.params();
        if (c.field == gui::CEmbrasureDlg::FieldValue)
            f.dialog.setValueText(c.text);
        else if (c.field == gui::CEmbrasureDlg::FieldOffset)
            f.dialog.setOffsetText(c.text);
        else
            f.dialog.setLevelText(c.text);
        EXPECT_FALSE(f.dialog.confirm()) << c.text;
        EXPECT_EQ(c.field, f.dialog.refusedField()) << c.text;
        ASSERT_EQ(1u, ui->messages().size()) << c.text;
        EXPECT_EQ(c.message, ui->messages()[0].text) << c.text;
        // The refused text does not reach the size: the last valid value stays.
        EXPECT_EQ(params[0].value, f.dialog.params()[0].value);
        if (c.field == gui::CEmbrasureDlg::FieldOffset) {
            // "3o00" no longer reads "от начала стены: 3 мм".
            EXPECT_EQ("3", before);
            // The derived text is emptied, not left at the last valid value, so the user is not
            // shown a position that does not match what was typed.
            EXPECT_EQ("", f.dialog.absoluteOffsetText()) << c.text;
            EXPECT_EQ("Положение проема от начала стены:", f.dialog.offsetLine()) << c.text;
        }
        if (c.field == gui::CEmbrasureDlg::FieldLevel) {
            EXPECT_EQ("Высота проема от основания сруба:", f.dialog.levelLine());
            EXPECT_EQ("", f.dialog.levelCoursesText());
        }
        if (c.field == gui::CEmbrasureDlg::FieldValue) {
            // The same rule for a size: no number of courses is shown for a text that was refused.
            EXPECT_EQ("", f.dialog.valueCoursesText());
        }
    }
}

// The opening of the fixture (1200 high, 900 wide) in a wall 6000 long and
// 16 courses (2720) high: it fits with its near edge from 0 to 5100 and its
// bottom from 0 to 1520.
struct WallFixture {
    CEmbrasureDlg dialog;
    WallFixture() {
        View2D::EmbrasureDialogRequest request = gui_test::formOneOpeningRequest();
        // With the wall's length and height given, a refusal names the range of this wall instead
        // of the wide -1000000 to 1000000 seen above.
        request.wallLength = 6000.0;
        request.wallHeight = 2720.0;
        CEmbrasureDlg::SlabLevels slab;
        slab.height = 3000.0;
        dialog.setup(request, {slab});
        dialog.initDialog();
    }
};

TEST(CEmbrasureDlg, APlaceOffItsWallIsRefusedWithTheWallsOwnRange) {
    struct Case {
        const char* what;
        std::function<void(CEmbrasureDlg&)> type;
        int field;
        const char* message;  // empty: taken
    };
    // Limits are told in the unit and from the reference in use. In courses 1520 / 170 is 8.9, so
    // the highest whole number is 8, and 9 courses would be 1530 mm. From the slab at 3000 the
    // range 0 to 1520 becomes -3000 to -1480, and from the axis at 3000 the offsets 0 to 5100
    // become -3000 to 2100.
    const Case cases[] = {
        {"a level of 100 m", [](CEmbrasureDlg& d) { d.setLevelText("100000"); }, CEmbrasureDlg::FieldLevel,
         "Введите число от 0 до 1520."},
        {"a level that is no number", [](CEmbrasureDlg& d) { d.setLevelText("1e3"); }, CEmbrasureDlg::FieldLevel,
         "Введите число от 0 до 1520."},
        {"the highest level", [](CEmbrasureDlg& d) { d.setLevelText("1520"); }, -1, ""},
        {"a level under the wall", [](CEmbrasureDlg& d) { d.setLevelText("-1"); }, CEmbrasureDlg::FieldLevel,
         "Введите число от 0 до 1520."},
        {"courses above the wall", [](CEmbrasureDlg& d) { d.setLevelCoursesText("9"); },
         CEmbrasureDlg::FieldLevelCourses, "Введите число от 0 до 8."},
        {"a level above the slab, told from it",
         [](CEmbrasureDlg& d) {
             d.selectLevelBase(1);
             d.setLevelText("0");
         },
         CEmbrasureDlg::FieldLevel, "Введите число от -3000 до -1480."},
        {"a level typed from the slab that lies in the wall",
         [](CEmbrasureDlg& d) {
             d.selectLevelBase(1);
             // 3000 - 2000 is 1000 above the base, which is inside 0 to 1520, so a negative level
             // is right here.
             d.setLevelText("-2000");
         },
         -1, ""},
        {"an offset past the wall's end", [](CEmbrasureDlg& d) { d.setOffsetText("5101"); },
         CEmbrasureDlg::FieldOffset, "Введите число от 0 до 5100."},
        {"an offset from the axis", [](CEmbrasureDlg& d) {
             d.selectReference(1);
             d.setOffsetText("2101");
         },
         CEmbrasureDlg::FieldOffset, "Введите число от -3000 до 2100."},
        {"a higher opening, at a level that fitted the lower one",
         [](CEmbrasureDlg& d) {
             d.selectParam(0);
             // The limit follows the size just typed: 2720 - 2000 leaves 720, and the level of
             // 1000, good for a height of 1200, is now too high.
             d.setValueText("2000");
             d.setLevelText("1000");
         },
         CEmbrasureDlg::FieldLevel, "Введите число от 0 до 720."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::HeadlessUiScope ui;
        WallFixture f;
        const double level = f.dialog.level();
        c.type(f.dialog);
        // A field of -1 marks a place that must be accepted without a message.
        if (c.field < 0) {
            EXPECT_TRUE(f.dialog.confirm());
            EXPECT_TRUE(ui->messages().empty());
            continue;
        }
        EXPECT_FALSE(f.dialog.confirm());
        EXPECT_EQ(c.field, f.dialog.refusedField());
        ASSERT_EQ(1u, ui->messages().size());
        EXPECT_EQ(c.message, ui->messages()[0].text);
        // A refused level must not move the opening, so the level read before typing has to be
        // unchanged.
        EXPECT_EQ(level, f.dialog.level()) << "the opening moved to a level it cannot have";
    }
}

TEST(CutEmbrasureParamsDlg, OpensWithBothBoxesOnAndTheFlatCutOffGivesZeros) {
    gui::CutEmbrasureParamsDlg dialog;
    EXPECT_TRUE(dialog.flatCut);
    EXPECT_TRUE(dialog.keyGrooves);
    EXPECT_EQ("Спереди", gui::CutEmbrasureParamsDlg::sideTexts()[dialog.sideSelection]);
    EXPECT_EQ("1", dialog.logsAboveText);
    EXPECT_EQ("1", dialog.logsBelowText);
    dialog.sideSelection = 2;
    dialog.logsAboveText = "3";
    // confirm() turns the texts and the selection into the result fields; side 3 is selection 2
    // counted from 1.
    dialog.confirm();
    EXPECT_EQ(3, dialog.flatCutSide);
    EXPECT_EQ(3, dialog.logsAbove);
    dialog.setFlatCut(false);
    EXPECT_FALSE(dialog.flatCutControlsEnabled());
    // The results are worked out again on each confirm(), so the 3 stored before is replaced by 0
    // once the flat cut is off.
    dialog.confirm();
    EXPECT_EQ(0, dialog.flatCutSide);
    EXPECT_EQ(0, dialog.logsAbove);
    EXPECT_EQ(0, dialog.logsBelow);
}

}  // namespace
