// The slab, zone and roof dialogs' models.
#include <gtest/gtest.h>

#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beam_profile.h"
#include "model/walls/substrate_beam.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/roof_dialogs.h"
#include "ui/dialogs/roof_shape_dialog.h"
#include "ui/dialogs/slab_dialogs.h"

namespace {

using math::geometry3D::Point;

std::string lastMessage(platform::HeadlessUiScope& ui) {
    return ui->messages().empty() ? "" : ui->messages().back().text;
}

// ---- Slabs

TEST(CSlabParamDlg, AnEmptyHouseOffersTheBaseAndAFoundationOfZero) {
    logic_model::House house;
    gui::CSlabParamDlg dialog(&house);
    dialog.initDialog();
    EXPECT_EQ((std::vector<std::string>{"Основание сруба - 0.0", "Фундамент - (- 0)"}), dialog.references().texts());
    // The base stands a tenth above zero, which is where the .1 in the levels further down comes
    // from.
    EXPECT_DOUBLE_EQ(0.1, dialog.references().levels()[0]);
    EXPECT_EQ("Перекрытие №1", dialog.name);
    EXPECT_DOUBLE_EQ(0.0, dialog.level);
    EXPECT_EQ(0, dialog.reference());
}

TEST(CSlabParamDlg, ANewSlabTakesTheFirstFreeNumber) {
    logic_model::House house;
    house.addSlab(3000.0, "Перекрытие №1");
    house.addSlab(6000.0, "Перекрытие №3");
    gui::CSlabParamDlg dialog(&house);
    dialog.initDialog();
    // Numbers 1 and 3 are taken, so the gap is filled instead of going on to 4.
    EXPECT_EQ("Перекрытие №2", dialog.name);
    // References run base, foundation, then the slabs, so index 3 is the second slab. Its text is
    // numbered by position: the slab named "Перекрытие №3" is listed as №2.
    EXPECT_EQ("Перекрытие №2 - 6000", dialog.references().texts()[3]);
}

TEST(CSlabParamDlg, ALevelTypedOnTheBaseIsATenthHigherAndShowsAgainstTheFoundation) {
    logic_model::House house;
    house.addSubstrateBeam(Point(0, 0, 0), Point(6000, 0, 0), logic_model::BeamProfile(100, 300, 300, 0, "Брус", "Бр"));
    // The expected texts and ranges below all rest on this height of 300.
    ASSERT_DOUBLE_EQ(300.0, house.getSubstrateBeams().front().getHeight());
    gui::CSlabParamDlg dialog(&house);
    dialog.initDialog();
    EXPECT_EQ("Фундамент - (- 300)", dialog.references().texts()[1]);
    dialog.onLevelTextChanged("2800");
    // The typed 2800 counts from the base at 0.1, which gives 2800.1.
    EXPECT_DOUBLE_EQ(2800.1, dialog.level);
    EXPECT_EQ("2800", dialog.levelText());
    dialog.selectReference(1);
    // The foundation lies 300 below, so the same level reads 2800 + 300 = 3100. Choosing a
    // reference changes only the text, not the level.
    EXPECT_EQ("3100", dialog.levelText());
    EXPECT_DOUBLE_EQ(2800.1, dialog.level);
    // Text that is no number leaves the level; OK refuses it, naming the
    // levels the house has, told from the foundation: a storey below and
    // above the empty house.
    dialog.onLevelTextChanged("abc");
    EXPECT_DOUBLE_EQ(2800.1, dialog.level);
    platform::HeadlessUiScope ui;
    EXPECT_FALSE(dialog.confirm("abc"));
    EXPECT_DOUBLE_EQ(2800.1, dialog.level);
    ASSERT_EQ(1u, ui->messages().size());
    // An empty house allows 3000 either way; told from the foundation 300 lower, that is -3000 +
    // 300 = -2700 to 3000 + 300 = 3300.
    EXPECT_EQ("Введите число от -2700 до 3300.", ui->messages()[0].text);
}

TEST(CSlabParamDlg, ALevelOffTheHouseIsRefusedWithTheHousesLevels) {
    logic_model::House house;
    house.addSlab(2720.0, "Перекрытие №1");
    gui::CSlabParamDlg dialog(&house);
    dialog.initDialog();
    platform::HeadlessUiScope ui;
    EXPECT_FALSE(dialog.confirm("100000"));
    EXPECT_DOUBLE_EQ(0.0, dialog.level);
    ASSERT_EQ(1u, ui->messages().size());
    // The lower limit is a storey of 3000 below the base, the upper one a storey above the slab:
    // 2720 + 3000 = 5720.
    EXPECT_EQ("Введите число от -3000 до 5720.", ui->messages()[0].text);
    // A storey above the highest slab is a level the house can have.
    EXPECT_TRUE(dialog.confirm("5720"));
    // The same levels told from that slab.
    dialog.selectReference(2);
    EXPECT_FALSE(dialog.confirm("3001"));
    // Reference 2 is the slab at 2720, so both limits drop by that much: -3000 - 2720 = -5720 and
    // 5720 - 2720 = 3000. The 3001 is one too many.
    EXPECT_EQ("Введите число от -5720 до 3000.", ui->messages().back().text);
}

TEST(CSlabParamDlg, AnEditedSlabOpensOnItsOwnLevel) {
    logic_model::House house;
    house.addSlab(3000.0, "Перекрытие №1");
    gui::CSlabParamDlg dialog(&house);
    // The index has to be set before initDialog(), which reads the slab's level from it; a dialog
    // left at -1 is for a new slab.
    dialog.slabIndex = 0;
    dialog.initDialog();
    EXPECT_DOUBLE_EQ(3000.0, dialog.level);
    EXPECT_EQ("3000", dialog.levelText());
}

TEST(SlabFieldDialogs, RangesOfFloorThicknessAndSurface) {
    platform::HeadlessUiScope ui;
    gui::WidthFloorDlg floor;
    floor.thickness = 50;
    EXPECT_FALSE(floor.confirm("0"));
    EXPECT_FALSE(floor.confirm("1001"));
    EXPECT_EQ("Введите число от 1 до 1000.", lastMessage(ui));
    // Both refusals, just below and just above the range, leave the earlier thickness in place.
    EXPECT_EQ(50, floor.thickness);
    EXPECT_TRUE(floor.confirm("120"));
    EXPECT_EQ(120, floor.thickness);

    gui::SurffaceParamDlg surface;
    // badField() names the field that was refused: first the angle of 81 with a good height, then
    // the empty height with a good angle.
    EXPECT_FALSE(surface.confirm("2000", "81"));
    EXPECT_EQ(gui::SurffaceParamDlg::Angle, surface.badField());
    EXPECT_FALSE(surface.confirm("", "30"));
    EXPECT_EQ(gui::SurffaceParamDlg::Height, surface.badField());
    EXPECT_TRUE(surface.confirm("2000", "30,5"));
    EXPECT_DOUBLE_EQ(30.5, surface.angle);
    // The height is still held, but the field is shown empty.
    surface.blankHeight = true;
    EXPECT_EQ("", surface.heightText());
}

// ---- Zones

TEST(ZoneVisibilityDlg, ALowerBoundAboveTheUpperBecomesTheUpperOnOk) {
    logic_model::House house;
    gui::ZoneVisibilityDlg dialog(&house);
    // 2500.4 is shown as a whole number, and the bound is taken from that number plus the base's
    // tenth: 2500.1.
    dialog.lowerText = 2500.4;
    dialog.upperText = 3000.0;
    dialog.initDialog();
    EXPECT_EQ("2500", dialog.lowerField());
    EXPECT_DOUBLE_EQ(2500.1, dialog.lower);
    // readBounds() accepts each number by itself and does not compare them. confirm() does: 3500
    // is above 3000, so the lower bound becomes 3000 and both bounds end at 3000.1.
    ASSERT_TRUE(dialog.readBounds("3500", "3000"));
    dialog.confirm();
    EXPECT_DOUBLE_EQ(3000.0, dialog.lowerText);
    EXPECT_DOUBLE_EQ(3000.1, dialog.lower);
    EXPECT_DOUBLE_EQ(3000.1, dialog.upper);
}

TEST(ZoneVisibilityDlg, AutomaticMakesTheBoundsReadOnlyAndAnEmptyBoundIsRefused) {
    platform::HeadlessUiScope ui;
    logic_model::House house;
    house.addSlab(2000.0, "Перекрытие №1");
    gui::ZoneVisibilityDlg dialog(&house);
    dialog.automatic = true;
    dialog.upperText = 2400.0;
    dialog.initDialog();
    EXPECT_TRUE(dialog.boundsReadOnly());
    dialog.automatic = false;
    // The answer follows the flag at once, with no new initDialog().
    EXPECT_FALSE(dialog.boundsReadOnly());
    EXPECT_FALSE(dialog.readBounds("", "2400"));
    EXPECT_EQ("Введите число от 0 до 999999.", lastMessage(ui));
    // A refused reading leaves the lower bound at its earlier 0.
    EXPECT_DOUBLE_EQ(0.0, dialog.lowerText);
    // Against the slab the bounds read 2000 less.
    dialog.selectReference(2);
    // Reference 2 is the slab at 2000, so 2400 reads 400; the bound itself does not move.
    EXPECT_EQ("400", dialog.upperField());
    EXPECT_DOUBLE_EQ(2400.0, dialog.upper);
}

TEST(SlabManagerDlg, RenamesAndDeletesSlabs) {
    platform::HeadlessUiScope ui;
    logic_model::House house;
    house.addSlab(0.0, "A");
    house.addSlab(1000.0, "B");
    gui::SlabManagerDlg dialog(house);
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), dialog.names());
    // -1 means that no slab is selected, and the buttons need one.
    EXPECT_FALSE(gui::SlabManagerDlg::buttonsEnabled(-1));
    ui->answerInput("Чердак");
    EXPECT_TRUE(dialog.rename(1));
    EXPECT_EQ("Введите название чертежа", ui->inputs().back().caption);
    EXPECT_EQ("Чердак", house.getSlab(1)->getName());
    // The manager changes the house itself, and the indices close up: the renamed slab moves from
    // 1 to 0.
    dialog.remove(0);
    EXPECT_EQ((std::vector<std::string>{"Чердак"}), dialog.names());
    dialog.removeAll();
    EXPECT_TRUE(dialog.names().empty());
}

TEST(SlabManagerDlg, AddRunsTheSlabDialogAndEditOpensTheSelectedSlab) {
    logic_model::House house;
    house.addSlab(2000.0, "Перекрытие №1");
    gui::SlabManagerDlg dialog(house);
    std::vector<int> shown, opened;
    // The two functions record the slab index they are called with, which shows when the manager
    // turns to the slab editor and with which slab.
    dialog.showSlab = [&shown](int slab) { shown.push_back(slab); };
    dialog.openSlab = [&opened](int slab) { opened.push_back(slab); };

    // Cancelled: nothing added.
    dialog.slabParamsDialog = [](gui::CSlabParamDlg&) { return false; };
    EXPECT_FALSE(dialog.add());
    // Stands in for the modal dialog. It arrives ready for a new slab, with index -1 and the next
    // free name; typing a level and returning true is the user's OK.
    dialog.slabParamsDialog = [](gui::CSlabParamDlg& slab) {
        EXPECT_EQ(-1, slab.slabIndex);
        EXPECT_EQ("Перекрытие №2", slab.name);
        slab.onLevelTextChanged("2800");
        return true;
    };
    ASSERT_TRUE(dialog.add());
    EXPECT_EQ((std::vector<std::string>{"Перекрытие №1", "Перекрытие №2"}), dialog.names());
    EXPECT_DOUBLE_EQ(2800.1, house.getSlab(1)->getLevel());
    // A single entry: the cancelled add() showed nothing, and the new slab was shown by its index,
    // 1.
    EXPECT_EQ(std::vector<int>{1}, shown);

    // Without a selection edit() returns false and openSlab is not called, so opened ends up with
    // the 0 alone.
    EXPECT_FALSE(dialog.edit(-1));
    EXPECT_TRUE(dialog.edit(0));
    EXPECT_EQ(std::vector<int>{0}, opened);
    // Deleting leaves the slab editor without a slab.
    dialog.remove(0);
    EXPECT_EQ((std::vector<int>{1, -1}), shown);
}

TEST(CSlabManagerDlg, ShowsTheOldSlabListAndItsThreeButtons) {
    EXPECT_STREQ("Менеджер перекрытий", gui::CSlabManagerDlg::kTitle);
    EXPECT_STREQ("Список высот перекрытий:", gui::CSlabManagerDlg::kListLabel);
    EXPECT_EQ((std::vector<std::string>{"Редактировать", "Удалить", "Закрыть"}), gui::CSlabManagerDlg::buttonTexts());
}

// ---- Roofs

TEST(RoofSmallDialogs, RangesOfHeightOverhangAndPoint) {
    platform::HeadlessUiScope ui;
    gui::RoofCreateDlg create;
    EXPECT_EQ("Крыша", create.name);
    // A height below zero is refused while zero itself is allowed.
    EXPECT_FALSE(create.confirm("Крыша", "-1"));
    EXPECT_TRUE(create.confirm("Навес", "0"));
    EXPECT_EQ("Навес", create.name);

    gui::RoofOutputDlg overhang;
    EXPECT_EQ("500", overhang.overhangText());
    for (const char* bad : {"9", "10001"})
        EXPECT_FALSE(overhang.confirm(bad)) << bad;
    EXPECT_EQ("Введите число от 10 до 10000.", lastMessage(ui));
    // The refused 9 and 10001, each one outside the range, have left the default overhang.
    EXPECT_DOUBLE_EQ(500.0, overhang.overhang);

    gui::RoofVertexPositionDlg point(10.0, 20.0, 30.0);
    EXPECT_EQ("20", point.text(gui::RoofVertexPositionDlg::Y));
    // One above what X accepts; badField() names the coordinate. Negative coordinates are valid,
    // as the next confirm() shows.
    EXPECT_FALSE(point.confirm({"1000001", "0", "0"}));
    EXPECT_EQ(gui::RoofVertexPositionDlg::X, point.badField());
    EXPECT_TRUE(point.confirm({"-5", "6", "7"}));
    EXPECT_DOUBLE_EQ(-5.0, point.values[0]);
}

TEST(RoofBeamEndsDlg, AnEvenSlantShowsFortyFiveAndNinetyIsRefused) {
    platform::HeadlessUiScope ui;
    logic_model::SlantBeamEnd slant;
    // Equal width and height make the angle arctan(50 / 50) = 45 degrees.
    slant.setWidth(50.0);
    slant.setHeight(50.0);
    gui::RoofBeamEndsDlg dialog;
    // A null end stands for a side without a cut, so the right side opens with kind 0 and its
    // details disabled.
    dialog.setEnds(&slant, nullptr);
    dialog.initDialog();
    EXPECT_EQ(1, dialog.left.kind);
    EXPECT_EQ("45", gui::RoofBeamEndsDlg::angleText(dialog.left));
    EXPECT_EQ(0, dialog.right.kind);
    EXPECT_FALSE(gui::RoofBeamEndsDlg::detailsEnabled(dialog.right));
    // The range is open at both ends, so 90 itself is refused. The right side's 0 does not matter,
    // as that side has no cut.
    EXPECT_FALSE(dialog.confirm("90", "0"));
    EXPECT_EQ("Угол левого торца 0 < x < 90", lastMessage(ui));
    // "Без подрезки" checks no angle.
    dialog.left.kind = 0;
    EXPECT_TRUE(dialog.confirm("90", "0"));
}

TEST(RoofBeamEndsDlg, ASideNotEditableShowsNoChoiceAndNothingEnabled) {
    gui::RoofBeamEndsDlg dialog;
    dialog.setEditableSides(false, true);
    dialog.initDialog();
    EXPECT_FALSE(gui::RoofBeamEndsDlg::kindEnabled(dialog.left));
    EXPECT_FALSE(gui::RoofBeamEndsDlg::detailsEnabled(dialog.left));
    EXPECT_TRUE(gui::RoofBeamEndsDlg::kindEnabled(dialog.right));
}

// The outline lies in the plane y = 0, with width along x and depth along z. Its first edge has
// the length width, which is the longest one in the 12000 by 9000 calls below.
std::vector<Point> rectangle(double width, double depth) {
    return {Point(0, 0, 0), Point(width, 0, 0), Point(width, 0, depth), Point(0, 0, depth)};
}

std::vector<std::string> rowNames(gui::PropertyListCtrl& list) {
    std::vector<std::string> names;
    for (int line = 0; line < list.lineCount(); ++line)
        names.push_back(list.cellText(line, 0));
    return names;
}

TEST(RoofShapeDlg, OpensOnTheOneSlopeRoofAlongTheLongestEdge) {
    gui::RoofShapeDlg dialog;
    // The outline goes in before initDialog(), which takes the two sizes shown from it.
    dialog.setBaseOutline(rectangle(12000, 9000));
    dialog.initDialog();
    ASSERT_EQ(5u, dialog.shapeNames().size());
    EXPECT_EQ("Односкатная", dialog.shapeNames()[0]);
    EXPECT_EQ(1, dialog.orientation());
    gui::PropertyListCtrl& list = dialog.list();
    ASSERT_EQ(2, list.lineCount());
    EXPECT_EQ("Угол (a)", list.cellText(0, 0));
    EXPECT_EQ("30", list.cellText(0, 1));
    EXPECT_EQ("Скат", list.cellText(1, 0));
    EXPECT_EQ("Влево", list.cellText(1, 1));
    EXPECT_NE(std::string::npos, dialog.picturePath().find("rs5"));
    // The first edge runs along plan x: its length is the vertical size.
    EXPECT_EQ("12000", dialog.verticalText());
    EXPECT_EQ("9000", dialog.horizontalText());
}

TEST(RoofShapeDlg, HalfHipRowsAndPicturesAndTheGableRows) {
    gui::RoofShapeDlg dialog;
    dialog.setBaseOutline(rectangle(12000, 9000));
    dialog.initDialog();
    dialog.selectShape(3);
    EXPECT_EQ("Полувальмовая", dialog.shapeNames()[3]);
    EXPECT_EQ((std::vector<std::string>{"Ширина1 (w1)", "Ширина2 (w2)", "Угол1 (a1)", "Угол2 (a2)", "Угол3 (alpha)",
                                        "Угол4 (beta)"}),
              rowNames(dialog.list()));
    EXPECT_NE(std::string::npos, dialog.picturePath().find("rs3"));
    // selectLine() only moves the selection here; onRowSelected() then changes the picture to suit
    // the row, from rs3 to rs0 for the third angle.
    dialog.list().selectLine(4);
    dialog.onRowSelected();
    EXPECT_NE(std::string::npos, dialog.picturePath().find("rs0"));
    // Another shape replaces the rows: the six of the half-hip make way for the gable's two.
    dialog.selectShape(2);
    EXPECT_EQ((std::vector<std::string>{"Угол (a)", "Ширина (w)"}), rowNames(dialog.list()));
}

TEST(RoofShapeDlg, EveryShapeBuildsOnARectangleAndBadValuesAreRefused) {
    platform::HeadlessUiScope ui;
    gui::RoofShapeDlg dialog;
    dialog.setBaseOutline(rectangle(12000, 9000));
    dialog.initDialog();
    // The dialog is reused, so each shape is also built after a switch from the one before it.
    for (int shape = 0; shape < 5; ++shape) {
        dialog.selectShape(shape);
        EXPECT_TRUE(dialog.confirm()) << dialog.shapeNames()[shape];
        EXPECT_GE(dialog.points.size(), 4u);
        EXPECT_FALSE(dialog.edges.empty());
    }
    // A gable whose flat top is wider than the house.
    dialog.selectShape(2);
    dialog.list().editSubItem(1, 1);
    dialog.list().endEdit(std::string("99999"));
    EXPECT_FALSE(dialog.confirm());
    EXPECT_EQ("Недопустимые значения параметров", lastMessage(ui));
    EXPECT_EQ("99999", dialog.list().cellText(1, 1));
}

TEST(RoofShapeDlg, ASlopeOfZeroOrNinetyDegreesIsRefusedInItsCell) {
    platform::HeadlessUiScope ui;
    gui::RoofShapeDlg dialog;
    dialog.setBaseOutline(rectangle(12000, 9000));
    dialog.initDialog();
    dialog.selectShape(2);
    for (const char* angle : {"0", "90", "-30", "45.5"}) {
        dialog.list().editSubItem(0, 1);
        dialog.list().endEdit(std::string(angle));
        // 45.5 lies within 1 to 89, so it is refused for not being whole, and by a different
        // message.
        const bool fraction = std::string(angle) == "45.5";
        EXPECT_EQ(fraction ? "Введите целое число от 1 до 89." : "Введите число от 1 до 89.", lastMessage(ui)) << angle;
        EXPECT_EQ("30", dialog.list().cellText(0, 1));
        // Gives up the refused edit, so the next angle starts from the untouched 30; that 30 is
        // also what lets confirm() pass after the loop.
        dialog.list().endEdit(std::nullopt);
    }
    EXPECT_TRUE(dialog.confirm());
}

TEST(RoofShapeDlg, TheShortEdgeOrientationGeneratesWithFalse) {
    gui::RoofShapeDlg along;
    along.setBaseOutline(rectangle(12000, 9000));
    along.initDialog();
    along.selectShape(2);
    ASSERT_TRUE(along.confirm());
    gui::RoofShapeDlg across;
    across.setBaseOutline(rectangle(12000, 9000));
    across.initDialog();
    across.selectShape(2);
    // Orientation 0 turns the roof across the longest edge. Outline, shape and values are the same
    // in both dialogs, so only this can make the points differ.
    across.selectOrientation(0);
    EXPECT_FALSE(across.alongLongest);
    ASSERT_TRUE(across.confirm());
    EXPECT_NE(along.points, across.points);
}

}  // namespace
