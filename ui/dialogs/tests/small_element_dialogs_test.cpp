/*
 * Drives the models behind several small element dialogs without a window: a test sets fields,
 * calls the change handlers a view would call, then confirms. A refused confirm returns false and
 * leaves its text with the HeadlessUiScope alive at that moment; where a dialog has badField, it
 * gives the index of the edit at fault. Tests whose limits depend on levels build HouseWithASlab
 * first, because the levels come from a project singleton shared by all tests.
 */
#include "ui/dialogs/small_element_dialogs.h"

#include <gtest/gtest.h>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "platform/surface/headless_ui.h"

namespace {

// An empty log gives an empty string, so a missing message fails the comparison instead of calling
// back() on an empty list.
std::string lastMessage(platform::HeadlessUiScope& ui) {
    return ui->messages().empty() ? "" : ui->messages().back().text;
}

// The project's house holds the slab the levels below are told from, at
// 2900: its levels run from a storey below the base to a storey above the
// slab, -3000 to 5900.
struct HouseWithASlab {
    HouseWithASlab() {
        // The fresh project comes first: it drops levels left by earlier tests, and a slab added
        // before it would be dropped as well.
        logic_model::ProjectSingleton::Instance().newProject();
        logic_model::currentHouse()->addSlab(2900.0, "Перекрытие №1");
    }
    // Replaces the project again so that the slab does not change the level ranges seen by later
    // tests.
    ~HouseWithASlab() { logic_model::ProjectSingleton::Instance().newProject(); }
};

TEST(CAddCoverBeamDlg, EachHeightFollowsTheOtherBySlabLevel) {
    HouseWithASlab house;
    gui::CAddCoverBeamDlg dialog;
    dialog.slabLevel = 2900.0;
    // With the slab at 2900, 150 above it is 2900 + 150 = 3050 above the base; the other way
    // round, 3000 - 2900 = 100.
    dialog.onFromSlabChanged("150");
    EXPECT_EQ("3050", dialog.fromBaseText());
    dialog.onFromBaseChanged("3000");
    EXPECT_EQ("100", dialog.fromSlabText());
}

TEST(CAddCoverBeamDlg, AnEmptyOrWordyHeightIsRefusedAndNothingTaken) {
    HouseWithASlab house;
    platform::HeadlessUiScope ui;
    gui::CAddCoverBeamDlg dialog;
    dialog.slabLevel = 2900.0;
    // Accepted heights set beforehand, so that the check of fromBase after each refusal can show
    // that nothing was overwritten.
    dialog.fromSlab = 100.0;
    dialog.fromBase = 3000.0;
    struct Case {
        const char* fromSlab;
        const char* fromBase;
        // Index of the edit to blame: 0 is the height from the slab, 1 the height from the base.
        int bad;
        const char* message;
    };
    // Typed as the view hands them over: the other edit shows nothing then.
    for (const Case& c : {Case{"", "", 0, "Введите число от -5900 до 3000."},
                          Case{"", "высоко", 1, "Введите число от -3000 до 5900."},
                          Case{"", "100000", 1, "Введите число от -3000 до 5900."}}) {
        // Only the handler of the edit being typed into runs. Text that is no number, or lies
        // outside the range, clears the other edit, since no height can be told from it.
        if (c.bad == 0)
            dialog.onFromSlabChanged(c.fromSlab);
        else
            dialog.onFromBaseChanged(c.fromBase);
        EXPECT_EQ("", c.bad == 0 ? dialog.fromBaseText() : dialog.fromSlabText());
        EXPECT_FALSE(dialog.confirm(c.fromSlab, c.fromBase)) << c.fromSlab << " " << c.fromBase;
        // In the last two cases the slab edit is empty too, yet the blame goes to the edit holding
        // the wrong text. The slab range is the base range less the slab level: -3000 - 2900 =
        // -5900 and 5900 - 2900 = 3000.
        EXPECT_EQ(c.bad, dialog.badField());
        ASSERT_FALSE(ui->messages().empty());
        EXPECT_EQ(c.message, ui->messages().back().text);
        EXPECT_DOUBLE_EQ(3000.0, dialog.fromBase);
    }
    // The two texts agree, 2900 - 50 = 2850, and a negative height from the slab is allowed.
    ASSERT_TRUE(dialog.confirm("-50", "2850"));
    EXPECT_DOUBLE_EQ(-50.0, dialog.fromSlab);
    EXPECT_DOUBLE_EQ(2850.0, dialog.fromBase);
}

TEST(FillRoofSurfaceDlg, StepsFromFiveAndOffsetsFromMinusAThousand) {
    struct Case {
        std::string start, end, step;
        bool accepted;
        // -1 when no field is refused.
        int badField;
    };
    // The cases sit next to the limits: a step of 3 is refused and 5 taken, while -1001 is just
    // too low for the start and 10001 is too high for the end.
    const Case cases[] = {
        {"0", "0", "0", false, gui::FillRoofSurfaceDlg::Step},
        {"0", "0", "3", false, gui::FillRoofSurfaceDlg::Step},
        {"0", "0", "5", true, -1},
        {"-500", "0", "600", true, -1},
        {"-1001", "0", "600", false, gui::FillRoofSurfaceDlg::StartOffset},
        {"0", "10001", "600", false, gui::FillRoofSurfaceDlg::EndOffset},
    };
    for (const Case& c : cases) {
        // A new scope for each case, so that an empty message list speaks for this case alone.
        platform::HeadlessUiScope ui;
        gui::FillRoofSurfaceDlg dialog;
        EXPECT_EQ(c.accepted, dialog.confirm({c.start, c.end, c.step})) << c.start << " " << c.step;
        EXPECT_EQ(c.badField, dialog.badField());
        EXPECT_EQ(c.accepted, ui->messages().empty());
    }
    gui::FillRoofSurfaceDlg dialog;
    ASSERT_TRUE(dialog.confirm({"-500", "20", "600"}));
    // The enum that names the bad field also indexes the accepted numbers.
    EXPECT_DOUBLE_EQ(-500.0, dialog.values[gui::FillRoofSurfaceDlg::StartOffset]);
    EXPECT_DOUBLE_EQ(600.0, dialog.values[gui::FillRoofSurfaceDlg::Step]);
}

TEST(FillSlabSquareDlg, OpensOnVerticalBeamsWithZeroOffsetsAndAStepOf500) {
    HouseWithASlab house;
    gui::FillSlabSquareDlg dialog;
    // The levels are given before initDialog, which writes them into the edits as text: 2900 + 0
    // shows as "2900".
    dialog.setSlabLevel(2900);
    dialog.setLevelAboveSlab(0);
    dialog.initDialog();
    using F = gui::FillSlabSquareDlg;
    EXPECT_TRUE(dialog.vertical);
    EXPECT_TRUE(dialog.fromFirstEdge);
    for (int field : {F::FirstSide, F::SecondSide, F::FirstEnd, F::SecondEnd})
        EXPECT_EQ("0", dialog.fields[field]);
    EXPECT_EQ("500", dialog.fields[F::Step]);
    EXPECT_EQ("2900", dialog.fields[F::LevelAboveBase]);
    EXPECT_STREQ("От левого края", dialog.labels().firstEdge);
    EXPECT_STREQ("С левого края:", dialog.labels().firstSide);
    // The labels are asked for again after the switch and follow the direction without another
    // initDialog.
    dialog.vertical = false;
    EXPECT_STREQ("От верхнего края", dialog.labels().firstEdge);
    EXPECT_STREQ("С верхнего края:", dialog.labels().firstSide);
    dialog.fields[F::LevelAboveSlab] = "150";
    // Putting text into a field is only half of an edit; the handler then works out the other
    // level, 2900 + 150 = 3050.
    dialog.onLevelAboveSlabChanged();
    EXPECT_EQ("3050", dialog.fields[F::LevelAboveBase]);
}

TEST(FillSlabSquareDlg, AnEmptyOffsetStepOrLevelAsksForEveryField) {
    using F = gui::FillSlabSquareDlg;
    struct Case {
        int field;
        std::string text;
    };
    // A lone space counts as empty. FirstEnd and SecondEnd are not among the cases because they
    // may be left empty.
    const Case cases[] = {{F::FirstSide, ""}, {F::SecondSide, " "}, {F::Step, ""}, {F::LevelAboveSlab, ""}};
    for (const Case& c : cases) {
        platform::HeadlessUiScope ui;
        gui::FillSlabSquareDlg dialog;
        // Fills in the defaults, so the field overwritten next is the only one at fault.
        dialog.initDialog();
        dialog.fields[c.field] = c.text;
        EXPECT_FALSE(dialog.confirm()) << c.field;
        EXPECT_EQ(c.field, dialog.badField());
        EXPECT_EQ("Заполните все поля", lastMessage(ui));
    }
}

TEST(FillSlabSquareDlg, AStepOfZeroOrBelowIsNamedByItsRange) {
    using F = gui::FillSlabSquareDlg;
    // "-0" is refused just as "0" is, and 100000 is one above the upper limit.
    for (const char* step : {"0", "-500", "-0", "100000"}) {
        platform::HeadlessUiScope ui;
        gui::FillSlabSquareDlg dialog;
        dialog.initDialog();
        dialog.fields[F::Step] = step;
        EXPECT_FALSE(dialog.confirm()) << step;
        EXPECT_EQ(F::Step, dialog.badField());
        ASSERT_EQ(1u, ui->messages().size());
        EXPECT_EQ("Введите число от 1 до 99999.", lastMessage(ui)) << step;
        // The refused text stays in the edit; the getter still gives the default step.
        EXPECT_EQ(500, dialog.getStep());
    }
}

TEST(FillSlabSquareDlg, ALevelThatIsNoNumberIsRefused) {
    using F = gui::FillSlabSquareDlg;
    HouseWithASlab house;
    // Each pass spoils one level and runs that level's own handler, which empties the other.
    for (int field : {F::LevelAboveSlab, F::LevelAboveBase}) {
        platform::HeadlessUiScope ui;
        gui::FillSlabSquareDlg dialog;
        dialog.setSlabLevel(2900);
        dialog.setLevelAboveSlab(0);
        dialog.initDialog();
        dialog.fields[field] = "высоко";
        if (field == F::LevelAboveSlab)
            dialog.onLevelAboveSlabChanged();
        else
            dialog.onLevelAboveBaseChanged();
        EXPECT_EQ("", dialog.fields[field == F::LevelAboveSlab ? F::LevelAboveBase : F::LevelAboveSlab]);
        EXPECT_FALSE(dialog.confirm()) << field;
        // The other level is empty by now, but the range of the wrongly typed one is reported, not
        // the request to fill in every field.
        EXPECT_EQ(field, dialog.badField());
        EXPECT_EQ(field == F::LevelAboveSlab ? "Введите число от -5900 до 3000." : "Введите число от -3000 до 5900.",
                  lastMessage(ui));
        // The level from before the edit, 2900 + 0, survives the refusal.
        EXPECT_EQ(2900, dialog.getLevelAboveBase());
    }
}

TEST(FillSlabSquareDlg, ApplyReadsTheEditsWithEmptyOverhangsAsZero) {
    using F = gui::FillSlabSquareDlg;
    gui::FillSlabSquareDlg dialog;
    dialog.setSlabLevel(2000);
    dialog.setLevelAboveBase(2100);
    dialog.initDialog();
    // The level above the slab is derived: 2100 - 2000 = 100.
    EXPECT_EQ("100", dialog.fields[F::LevelAboveSlab]);
    dialog.fields[F::FirstSide] = "50";
    dialog.fields[F::SecondSide] = "60";
    // An empty end offset is read as 0, unlike an empty side offset or step, which would be
    // refused.
    dialog.fields[F::FirstEnd] = "";
    dialog.fields[F::SecondEnd] = "70";
    dialog.fields[F::Step] = "600";
    dialog.fromFirstEdge = false;
    ASSERT_TRUE(dialog.confirm());
    // With the default vertical beams the sides map to left and right, and the ends to bottom and
    // top. The four values differ, so a swapped pair would show.
    EXPECT_EQ(50, dialog.getLeftOffset());
    EXPECT_EQ(60, dialog.getRightOffset());
    EXPECT_EQ(0, dialog.getBottomOffset());
    EXPECT_EQ(70, dialog.getTopOffset());
    EXPECT_EQ(600, dialog.getStep());
    EXPECT_FALSE(dialog.isFromFirstEdge());
    EXPECT_EQ(100, dialog.getLevelAboveSlab());
    EXPECT_EQ(2100, dialog.getLevelAboveBase());
}

TEST(EditStoreyBoundsDlg, CoursesThreeToThreeAreRowsTwoAndReversedOrZeroRefused) {
    platform::HeadlessUiScope ui;
    // Declared before the dialog, which writes its bounds and text into this row.
    gui::EditStoreyBoundsDlg::Row row;
    gui::EditStoreyBoundsDlg dialog(row);
    dialog.initDialog();
    ASSERT_TRUE(row.bounds);
    EXPECT_EQ(1, dialog.first);
    EXPECT_EQ(1, dialog.last);
    // "0" to "3" is in ascending order but still refused, since courses are typed from 1; the
    // message is the same as for a reversed pair.
    for (auto [a, b] : {std::pair<const char*, const char*>{"4", "3"}, {"0", "3"}, {"3", "0"}}) {
        EXPECT_FALSE(dialog.confirm(a, b)) << a << " " << b;
        EXPECT_EQ("Начальный ряд должен быть меньше либо равен конечному!", lastMessage(ui));
    }
    ASSERT_TRUE(dialog.confirm("3", "3"));
    // Typed courses count from 1 and stored rows from 0, so 3 to 3 is stored as {2, 2} while the
    // text keeps the typed numbers.
    EXPECT_EQ((logic_model::StoreyBounds{2, 2}), *row.bounds);
    EXPECT_EQ("С 3 по 3 ряд", row.valueText);
}

TEST(CCreateAllDialog, EachChoiceSetsReplaceAndForAll) {
    using D = gui::CCreateAllDialog;
    struct Case {
        D::Choice choice;
        bool replace, forAll;
    };
    for (const Case& c : {Case{D::Replace, true, false}, Case{D::ReplaceAll, true, true}, Case{D::Keep, false, false},
                          Case{D::KeepAll, false, true}}) {
        D dialog;
        // The dialog starts out cancelled, so closing it without a choice counts as a cancel;
        // choose clears the flag even for Keep.
        EXPECT_TRUE(dialog.cancelled);
        dialog.choose(c.choice);
        EXPECT_FALSE(dialog.cancelled);
        EXPECT_EQ(c.replace, dialog.replace);
        EXPECT_EQ(c.forAll, dialog.forAll);
    }
}

}  // namespace
