// The dialogs the project properties open from their rows, and the program
// settings: floor plans, sheet, frame, the stored 3D views.
#include <gtest/gtest.h>

#include "model/core/irr_scene_objects.h"
#include "model/core/programm.h"
#include "model/core/programm_params.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/snap3d_params.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/floor_plans_dialog.h"
#include "ui/dialogs/frame_params_dialog.h"
#include "ui/dialogs/programm_params_dialog.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/dialogs/view3d_list_dialogs.h"

namespace {

// Gives an empty string when nothing was said, so a missing message fails the comparison instead
// of calling back() on an empty list, which is undefined.
std::string lastMessage(platform::HeadlessUiScope& ui) {
    return ui->messages().empty() ? "" : ui->messages().back().text;
}

// ---- Floor plans

TEST(FloorPlansDlg, AddOnNoPlansShowsCoursesOneToTwoStoredFromZero) {
    logic_model::ProjectParamsReports reports;
    // The dialog edits its own copy of the plans and writes them to reports only when close()
    // succeeds.
    gui::FloorPlansDlg dialog(reports);
    dialog.initDialog();
    EXPECT_EQ(0, dialog.list().lineCount());
    dialog.add();
    gui::PropertyListCtrl& list = dialog.list();
    ASSERT_EQ(1, list.lineCount());
    EXPECT_EQ("План 1 этажа", list.cellText(0, 0));
    list.expand(list.rowAt(0), 0);
    EXPECT_EQ("от ряда", list.cellText(1, 0));
    EXPECT_EQ("1", list.cellText(1, 1));
    EXPECT_EQ("до ряда", list.cellText(2, 0));
    EXPECT_EQ("2", list.cellText(2, 1));
    EXPECT_TRUE(dialog.close());
    ASSERT_EQ(1u, reports.floorPlans.size());
    // Courses are shown from one and stored from zero, so the 1 and 2 in the cells become 0 and 1.
    EXPECT_EQ((logic_model::StoreyBounds{0, 1}), reports.floorPlans[0]);
}

TEST(FloorPlansDlg, DeleteTakesThePlanOfTheSelectedRow) {
    logic_model::ProjectParamsReports reports;
    reports.floorPlans = {{0, 3}, {4, 7}, {8, 11}};
    gui::FloorPlansDlg dialog(reports);
    dialog.initDialog();
    gui::PropertyListCtrl& list = dialog.list();
    list.expand(list.rowAt(0), 0);
    ASSERT_EQ("План 2 этажа", list.cellText(3, 0));
    list.selectLine(3);
    dialog.remove();
    ASSERT_EQ(2u, dialog.plans().size());
    // The former third plan has moved up to index 1. The dialog's copy counts courses from one, so
    // the stored {8, 11} reads (9, 12) here.
    EXPECT_EQ(std::make_pair(9, 12), dialog.plans()[1]);
    // A course row takes its plan with it.
    list.expand(list.rowAt(1), 1);
    list.selectLine(3);
    dialog.remove();
    ASSERT_EQ(1u, dialog.plans().size());
    // With no line selected remove() does nothing, so the last plan stays.
    list.selectLine(-1);
    dialog.remove();
    EXPECT_EQ(1u, dialog.plans().size());
    // Closing (Esc too) keeps the changes.
    EXPECT_TRUE(dialog.close());
    // Only the first plan is left, turned back from the shown 1 to 4 into the stored 0 to 3.
    EXPECT_EQ((std::vector<logic_model::StoreyBounds>{{0, 3}}), reports.floorPlans);
}

TEST(FloorPlansDlg, APlanOfReversedCoursesIsRefusedOnClosing) {
    platform::HeadlessUiScope ui;
    logic_model::ProjectParamsReports reports;
    reports.floorPlans = {{0, 1}};
    gui::FloorPlansDlg dialog(reports);
    dialog.initDialog();
    dialog.add();
    gui::PropertyListCtrl& list = dialog.list();
    list.expand(list.rowAt(1), 1);
    list.editSubItem(2, 1);
    list.endEdit(std::string("5"));
    list.editSubItem(3, 1);
    list.endEdit(std::string("3"));
    // Each number is valid in its own cell, so 5 to 3 can be caught only when the two are compared
    // on closing.
    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(gui::FloorPlansDlg::kRowsReversed, lastMessage(ui));
    EXPECT_EQ(1, list.selectedLine());
    // Nothing is written on a refusal, not even the plans that are in order: the record still has
    // the one plan it began with.
    EXPECT_EQ(1u, reports.floorPlans.size());
}

TEST(FloorPlansDlg, ACourseOfZeroIsRefusedInItsCell) {
    for (int line : {2, 3}) {
        // A new scope for each pass starts with no messages, so the last message cannot be left
        // over from the pass before.
        platform::HeadlessUiScope ui;
        logic_model::ProjectParamsReports reports;
        reports.floorPlans = {{0, 1}};
        gui::FloorPlansDlg dialog(reports);
        dialog.initDialog();
        gui::PropertyListCtrl& list = dialog.list();
        list.expand(list.rowAt(0), 0);
        const std::string before = list.cellText(line - 1, 1);
        list.editSubItem(line - 1, 1);
        list.endEdit(std::string("0"));
        EXPECT_EQ("Введите число от 1 до 999.", lastMessage(ui)) << line;
        EXPECT_EQ(before, list.cellText(line - 1, 1));
        // Ending the edit with no text gives it up, so that closing works on the old bounds, 1 and
        // 2, stored as 0 and 1.
        list.endEdit(std::nullopt);
        EXPECT_TRUE(dialog.close());
        ASSERT_EQ(1u, reports.floorPlans.size());
        EXPECT_EQ(0, reports.floorPlans[0].firstRow);
        EXPECT_EQ(1, reports.floorPlans[0].lastRow);
    }
}

// ---- Frame

TEST(FrameParamsDlg, MarginsShowInMillimetresAndOkStoresHundredths) {
    // The record keeps offsets in hundredths of a millimetre and the scale as a factor: an offset
    // of 500 shows as "5" and a factor of 1 as "100".
    logic_model::report::ReportFrameParams frame;
    gui::FrameParamsDlg dialog(frame);
    dialog.initDialog();
    for (int field : {gui::FrameParamsDlg::Left, gui::FrameParamsDlg::Top, gui::FrameParamsDlg::Right,
                      gui::FrameParamsDlg::Bottom})
        EXPECT_EQ("5", dialog.fields[field]);
    EXPECT_EQ("100", dialog.fields[gui::FrameParamsDlg::Scale]);
    dialog.fields[gui::FrameParamsDlg::Top] = "7";
    dialog.fields[gui::FrameParamsDlg::Scale] = "80";
    dialog.kind = 1;
    dialog.texts[gui::FrameParamsDlg::Approved] = "Иванов";
    // Checked before OK so that the same check after it shows that confirm() is what sets the
    // flag.
    EXPECT_FALSE(frame.applyToAllReports);
    ASSERT_TRUE(dialog.confirm());
    // 7 mm times 100 is 700, and 80 % divided by 100 is 0.8.
    EXPECT_DOUBLE_EQ(700.0, frame.offsetTop);
    EXPECT_DOUBLE_EQ(0.8, frame.frameScale);
    EXPECT_EQ(1, frame.frameType);
    EXPECT_EQ("Иванов", frame.approvedBy);
    EXPECT_TRUE(frame.applyToAllReports);
}

TEST(FrameParamsDlg, OutOfRangeFieldsAreRefusedAndTheRecordKept) {
    struct Case {
        int field;
        std::string text, message;
    };
    // One value above and one below the scale's range, one just past the upper limit of an offset,
    // and a text that is no number, which gets the same range message.
    const Case cases[] = {
        {gui::FrameParamsDlg::Scale, "150", "Введите число от 1 до 100."},
        {gui::FrameParamsDlg::Scale, "0", "Введите число от 1 до 100."},
        {gui::FrameParamsDlg::Left, "100001", "Введите число от 0 до 100000."},
        {gui::FrameParamsDlg::Bottom, "abc", "Введите число от 0 до 100000."},
    };
    for (const Case& c : cases) {
        platform::HeadlessUiScope ui;
        logic_model::report::ReportFrameParams frame;
        // Comparing the whole record with this copy shows that a refusal writes no field at all,
        // not just that the bad one is left out.
        const logic_model::report::ReportFrameParams before = frame;
        gui::FrameParamsDlg dialog(frame);
        dialog.initDialog();
        dialog.fields[c.field] = c.text;
        EXPECT_FALSE(dialog.confirm()) << c.text;
        EXPECT_EQ(c.field, dialog.badField());
        EXPECT_EQ(c.message, lastMessage(ui));
        EXPECT_EQ(before, frame);
    }
}

// The title block hangs from the frame's lower right corner: at 100 % it
// is 185 mm wide, as wide as an upright A4's frame inside margins of 20 and
// 5 mm. A wider left margin leaves it hanging off the paper; a smaller scale
// or a lying sheet takes it.
TEST(FrameParamsDlg, ATitleBlockWiderThanTheFrameIsRefusedOnTheScale) {
    logic_model::report::SheetParams sheet;
    struct Case {
        double leftMargin;
        int orientation;
        std::string scale;
        bool taken;
    };
    // The width inside the margins decides. Upright with 20 mm on the left: 210 - 20 - 5 = 185,
    // just enough for 185. With 30 mm: 175, too narrow at 100 %, but at 90 % the block is 166.5
    // wide and fits. Lying: 297 - 30 - 5 = 262, enough at full size.
    const Case cases[] = {{2000, 0, "100", true}, {3000, 0, "100", false}, {3000, 0, "90", true},
                          {3000, 1, "100", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leftMargin) + " " + c.scale);
        platform::HeadlessUiScope ui;
        sheet.setOrientation(c.orientation);
        sheet.setMargins(c.leftMargin, 500, 500, 500);
        logic_model::report::ReportFrameParams frame;
        // A starting scale that no case types, so a refused dialog that wrote its 100 % all the
        // same would differ from the copy below.
        frame.frameScale = 0.5;
        const logic_model::report::ReportFrameParams before = frame;
        gui::FrameParamsDlg dialog(frame);
        dialog.setSheet(sheet);
        dialog.initDialog();
        dialog.fields[gui::FrameParamsDlg::Scale] = c.scale;
        EXPECT_EQ(c.taken, dialog.confirm());
        if (c.taken) {
            EXPECT_TRUE(ui->messages().empty());
            continue;
        }
        // The sizes in the text follow from this case: 210 - 30 - 5 = 175 across and 297 - 5 - 5 =
        // 287 down.
        EXPECT_EQ("Штамп и отступы рамки не оставляют места для чертежа на листе 210 × 297 мм (внутри полей "
                  "175 × 287 мм): внутри полей должны поместиться штамп 185 × 55 мм и над ним поле чертежа не "
                  "меньше 50 × 50 мм с отступами рамки.",
                  lastMessage(ui));
        EXPECT_EQ(gui::FrameParamsDlg::Scale, dialog.badField());
        EXPECT_EQ(before, frame);
    }
}

// Offsets that leave no drawing area are refused on the larger one.
TEST(FrameParamsDlg, OffsetsThatLeaveNoDrawingAreaAreRefused) {
    platform::HeadlessUiScope ui;
    logic_model::report::SheetParams sheet;
    logic_model::report::ReportFrameParams frame;
    gui::FrameParamsDlg dialog(frame);
    dialog.setSheet(sheet);
    dialog.initDialog();
    // Of the 287 mm inside an upright A4's margins, a 200 mm top offset and the 55 mm title block
    // leave 32, under the 50 the drawing needs. With 150 mm, as tried below, 82 are left, which
    // also covers the bottom offset.
    dialog.fields[gui::FrameParamsDlg::Top] = "200";
    EXPECT_FALSE(dialog.confirm());
    EXPECT_EQ(gui::FrameParamsDlg::Top, dialog.badField());
    // A find() result of 0 means that the message begins with this text; the sizes after it are
    // not compared.
    EXPECT_EQ(0u, lastMessage(ui).find("Штамп и отступы рамки не оставляют места для чертежа"));
    dialog.fields[gui::FrameParamsDlg::Top] = "150";
    EXPECT_TRUE(dialog.confirm());
}

TEST(FrameParamsDlg, DefaultsShowTheProjectFrameAndOnlyOkWrites) {
    logic_model::ProjectSingleton::Instance().newProject();
    // getParams() is copied, changed and set back as a whole; this frame is what restoreDefaults()
    // later reads.
    logic_model::ProjectParams params = logic_model::ProjectSingleton::Instance().getParams();
    params.frame.offsetLeft = 1500.0;
    params.frame.documentCode = "Ш-1";
    logic_model::ProjectSingleton::Instance().setParams(params);

    logic_model::report::ReportFrameParams frame;
    // A value unlike the project's 1500, so the field tells which of the two records it came from:
    // "9" or "15".
    frame.offsetLeft = 900.0;
    gui::FrameParamsDlg dialog(frame);
    dialog.initDialog();
    EXPECT_EQ("9", dialog.fields[gui::FrameParamsDlg::Left]);
    dialog.restoreDefaults();
    EXPECT_EQ("15", dialog.fields[gui::FrameParamsDlg::Left]);
    EXPECT_EQ("Ш-1", dialog.texts[gui::FrameParamsDlg::Code]);
    // restoreDefaults() fills only the dialog's fields; the record keeps its 900 until confirm().
    EXPECT_DOUBLE_EQ(900.0, frame.offsetLeft);
    ASSERT_TRUE(dialog.confirm());
    EXPECT_DOUBLE_EQ(1500.0, frame.offsetLeft);
    EXPECT_TRUE(frame.applyToAllReports);
    // The project is a singleton shared by the whole test program, so the changed frame is cleared
    // away for the tests that follow.
    logic_model::ProjectSingleton::Instance().newProject();
}

// ---- Sheet

TEST(SheetParamsDlg, LandscapeA4OpensWithItsSizeLyingAndLocked) {
    logic_model::report::SheetParams sheet;
    sheet.setOrientation(1);
    gui::SheetParamsDlg dialog(sheet);
    dialog.initDialog();
    // formatEntry is a position in the list of texts, so it is checked through the text it stands
    // for.
    EXPECT_EQ("A4 (210x297)", gui::SheetParamsDlg::formatTexts()[dialog.formatEntry]);
    // The fields show the sheet as it lies: with orientation 1 the short side is the height.
    EXPECT_EQ("210", dialog.fields[gui::SheetParamsDlg::Height]);
    EXPECT_EQ("297", dialog.fields[gui::SheetParamsDlg::Width]);
    EXPECT_FALSE(dialog.sizeEditable());
    EXPECT_EQ(1, dialog.orientation);
    EXPECT_EQ("20", dialog.fields[gui::SheetParamsDlg::Left]);
    EXPECT_EQ("5", dialog.fields[gui::SheetParamsDlg::Upper]);
    EXPECT_EQ("100", dialog.fields[gui::SheetParamsDlg::ScaleDimensions]);

    // Entry 5 leaves the size to the user, so the fields open; a named format such as entry 3
    // fills them in and locks them again.
    dialog.onFormatChanged(5);
    EXPECT_TRUE(dialog.sizeEditable());
    dialog.onFormatChanged(3);
    EXPECT_EQ("A3 (297x420)", gui::SheetParamsDlg::formatTexts()[3]);
    EXPECT_FALSE(dialog.sizeEditable());
    // A newly chosen format is filled in upright, 420 high and 297 wide, although this dialog was
    // opened on a lying sheet.
    EXPECT_EQ("420", dialog.fields[gui::SheetParamsDlg::Height]);
    EXPECT_EQ("297", dialog.fields[gui::SheetParamsDlg::Width]);
}

TEST(SheetParamsDlg, ASpinClickMovesTheScaleByOne) {
    logic_model::report::SheetParams sheet;
    gui::SheetParamsDlg dialog(sheet);
    dialog.initDialog();
    dialog.spinScale(gui::SheetParamsDlg::ScaleDimensions, true);
    EXPECT_EQ("101", dialog.fields[gui::SheetParamsDlg::ScaleDimensions]);
    dialog.spinScale(gui::SheetParamsDlg::ScaleLabels, false);
    EXPECT_EQ("99", dialog.fields[gui::SheetParamsDlg::ScaleLabels]);
}

TEST(SheetParamsDlg, OutOfRangeMarginsAndScalesAreRefused) {
    struct Case {
        int field;
        std::string text, message;
    };
    // Each value is one step outside its range. The height is checked even though the default A4
    // keeps the size fields locked.
    const Case cases[] = {
        {gui::SheetParamsDlg::Left, "4", "Введите число от 5 до 10000."},
        {gui::SheetParamsDlg::ScaleAxisMarks, "501", "Введите число от 10 до 500."},
        {gui::SheetParamsDlg::Height, "0", "Введите число от 1 до 10000."},
    };
    for (const Case& c : cases) {
        platform::HeadlessUiScope ui;
        logic_model::report::SheetParams sheet;
        const logic_model::report::SheetParams before = sheet;
        gui::SheetParamsDlg dialog(sheet);
        dialog.initDialog();
        dialog.fields[c.field] = c.text;
        EXPECT_FALSE(dialog.confirm()) << c.text;
        EXPECT_EQ(c.field, dialog.badField());
        EXPECT_EQ(c.message, lastMessage(ui));
        EXPECT_EQ(before, sheet);
    }
}

TEST(SheetParamsDlg, OkStoresHundredthsFactorsAndTheApplyFlag) {
    logic_model::report::SheetParams sheet;
    gui::SheetParamsDlg dialog(sheet);
    dialog.initDialog();
    dialog.onFormatChanged(3);  // A3
    dialog.orientation = 1;
    // A comma is taken as the decimal sign: 12,5 mm is stored as 1250 hundredths.
    dialog.fields[gui::SheetParamsDlg::Right] = "12,5";
    dialog.fields[gui::SheetParamsDlg::Lower] = "30";
    dialog.fields[gui::SheetParamsDlg::ScaleLabels] = "150";
    dialog.horizontalAlignment = 1;
    dialog.verticalAlignment = 2;
    ASSERT_TRUE(dialog.confirm());
    // The stored format number is not the position in the list: A3 is entry 3 there and 1 in the
    // record.
    EXPECT_EQ(1, sheet.getPaperFormat());
    EXPECT_EQ(1, sheet.getOrientation());
    // The width is given as the sheet lies, so with orientation 1 it is A3's long side, 420 mm or
    // 42000 hundredths.
    EXPECT_DOUBLE_EQ(42000.0, sheet.getPaperWidth());
    EXPECT_DOUBLE_EQ(1250.0, sheet.getMarginRight());
    EXPECT_DOUBLE_EQ(3000.0, sheet.getMarginBottom());
    EXPECT_DOUBLE_EQ(1.5, sheet.getTextScales().labels);
    EXPECT_EQ(1, sheet.getHorizontalAlignment());
    EXPECT_EQ(2, sheet.getVerticalAlignment());
    EXPECT_TRUE(sheet.getApplyToAllReports());
}

// The fields show the paper as it lies; confirming again must not turn it.
TEST(SheetParamsDlg, ACustomLandscapeSheetKeepsItsShapeThroughTheDialog) {
    logic_model::report::SheetParams sheet;
    // With -1 the sheet takes the custom size set next, which is already given as it lies: 500 mm
    // wide and 300 high.
    sheet.setPaperFormat(-1);
    sheet.setCustomPaperSize(50000.0, 30000.0);
    sheet.setOrientation(1);
    // The second pass opens on what the first one stored, so a swap of the sides in reading or in
    // writing would show.
    for (int pass = 0; pass < 2; ++pass) {
        gui::SheetParamsDlg dialog(sheet);
        dialog.initDialog();
        EXPECT_TRUE(dialog.sizeEditable());
        EXPECT_EQ("300", dialog.fields[gui::SheetParamsDlg::Height]);
        EXPECT_EQ("500", dialog.fields[gui::SheetParamsDlg::Width]);
        ASSERT_TRUE(dialog.confirm());
        EXPECT_DOUBLE_EQ(50000.0, sheet.getPaperWidth());
        EXPECT_DOUBLE_EQ(30000.0, sheet.getPaperHeight());
    }
}

TEST(RowNumberSpecificationDlg, TheFieldGivesItsWholeNumberAndEmptyZero) {
    gui::RowNumberSpecificationDlg dialog;
    dialog.confirm("12");
    EXPECT_EQ(12, dialog.n);
    // An empty field is no error here; it counts as 0 and replaces the earlier 12.
    dialog.confirm("");
    EXPECT_EQ(0, dialog.n);
}

// ---- 3D views

TEST(Edit3dViewsDlg, DeletingIsAtOnceAndWithoutSelectionNothing) {
    std::list<irr3D::SnapParams> views(1);
    views.front().name = "Фасад";
    // The dialog works on the caller's own list, so remove() is seen in views without any
    // confirming step.
    gui::Edit3dViewsDlg dialog(views);
    EXPECT_EQ(std::vector<std::string>{"Фасад"}, dialog.names());
    // With a single view, -1 (no selection) and 1 (just past the end) are both outside the list
    // and must leave it alone.
    dialog.remove(-1);
    dialog.remove(1);
    EXPECT_EQ(1u, views.size());
    dialog.remove(0);
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(dialog.names().empty());
}

// Opened from the project properties the list only deletes; opened from the
// 3D view it shows the view on the chosen line too.
TEST(Edit3dViewsDlg, ShowsOnlyWithAViewToShowItIn) {
    std::list<irr3D::SnapParams> views(2);
    views.front().name = "Фасад";
    views.back().name = "Двор";
    gui::Edit3dViewsDlg deleting(views);
    EXPECT_FALSE(deleting.canShow());
    // Without a function to show the view in, the call has to return quietly even for a valid
    // line.
    deleting.show(0);

    std::vector<std::string> shown;
    gui::Edit3dViewsDlg showing(views, [&shown](const irr3D::SnapParams& view) { shown.push_back(view.name); });
    EXPECT_TRUE(showing.canShow());
    // -1 and 2 lie outside the two views and never reach the function; 1 and 0 do, in that order,
    // so "Двор" comes before "Фасад".
    for (int line : {-1, 1, 2, 0})
        showing.show(line);
    EXPECT_EQ((std::vector<std::string>{"Двор", "Фасад"}), shown);
    EXPECT_EQ(2u, views.size());
}

TEST(EditSnap3dNameDlg, ANewRowGetsASettingAndAnEmptyNameIsRefused) {
    platform::HeadlessUiScope ui;
    gui::EditSnap3dNameDlg::Row row;
    gui::EditSnap3dNameDlg dialog(row);
    dialog.initDialog();
    // The row starts without params and initDialog() makes them. The assertion is fatal because
    // row.params is dereferenced further down.
    ASSERT_TRUE(row.params);
    EXPECT_EQ("Трехмерный вид", dialog.name);
    dialog.name.clear();
    EXPECT_FALSE(dialog.confirm());
    EXPECT_EQ("Название вида не может быть пустым.", lastMessage(ui));
    dialog.name = "Вид сверху";
    EXPECT_TRUE(dialog.confirm());
    EXPECT_EQ("Вид сверху", row.params->name);
    EXPECT_EQ("Вид сверху", row.valueText);
    // A second dialog on the same row finds params already there and opens with their name, not
    // with the default one.
    gui::EditSnap3dNameDlg again(row);
    again.initDialog();
    EXPECT_EQ("Вид сверху", again.name);
}

// ---- Program settings

TEST(ProgrammParamsDlg, DefaultsShowAfterAPageChangeAndAZeroPeriodIsStored) {
    logic_model::ProgrammParams params;
    params.basic.autosavePeriod = 40;
    params.basic.autosaveMode = 1;
    gui::ProgrammParamsDlg dialog(params);
    dialog.initDialog();
    const std::vector<std::string> pages = {"Основные", "Текстуры"};
    ASSERT_EQ(2, dialog.pageList().lineCount());
    EXPECT_EQ(pages[1], dialog.pageList().cellText(1, 0));
    dialog.selectPage(gui::ProgrammParamsDlg::Basic);
    gui::PropertyListCtrl& list = dialog.propertyList();
    list.expand(list.rowAt(1), 1);
    EXPECT_EQ("Период в минутах", list.cellText(3, 0));
    EXPECT_EQ("40", list.cellText(3, 1));
    // Only the settings change here. The rows on show were built earlier and still read 40 until a
    // page change builds them anew.
    dialog.restoreDefaults();
    EXPECT_EQ("40", list.cellText(3, 1));  // the rows on show keep their texts
    dialog.selectPage(gui::ProgrammParamsDlg::Textures);
    EXPECT_EQ(2, list.lineCount());
    dialog.selectPage(gui::ProgrammParamsDlg::Basic);
    list.expand(list.rowAt(1), 1);
    EXPECT_EQ("Сохранять", list.cellText(2, 1));
    EXPECT_EQ("15", list.cellText(3, 1));
    list.editSubItem(3, 1);
    list.endEdit(std::string("0"));
    // The edit goes straight into params with no confirming step, and 0 is a valid period.
    EXPECT_EQ(0, params.basic.autosavePeriod);
}

TEST(ProgrammParamsDlg, TextureRowsOfferPicturesAndStoreTheChosenPath) {
    logic_model::ProgrammParams params;
    gui::ProgrammParamsDlg dialog(params);
    dialog.initDialog();
    dialog.selectPage(gui::ProgrammParamsDlg::Textures);
    gui::PropertyListCtrl& list = dialog.propertyList();
    list.expand(list.rowAt(1), 1);  // "Текстуры окружения"
    ASSERT_EQ("Небо", list.cellText(2, 0));
    auto* sky = static_cast<gui::OpenFileDlgItemData*>(list.itemAt(2));
    EXPECT_EQ(platform::FileKind::Picture, sky->fileKind());
    // Setting the text takes the place of the user's choice in the file dialog; apply() then
    // carries it into the settings.
    sky->setValueText("/tmp/sky2.png");
    sky->apply();
    EXPECT_EQ("/tmp/sky2.png", params.textures.paths[logic_model::ProgrammParamsTextures::Sky]);
}

}  // namespace

namespace {

TEST(ProgrammParamsDlg, CancelLeavesTheProgramSettingsAndOkStoresTheCopy) {
    // The singleton has to be created before Instance() is used.
    logic_model::ProgrammSingleton::create();
    const logic_model::ProgrammParams before = logic_model::ProgrammSingleton::Instance().getParams();
    // Builds the function that stands in for running the dialog: it makes the same edit both times
    // and returns whether the user pressed OK, so only that answer differs between the two calls.
    auto edit = [](bool confirmed) {
        return [confirmed](gui::ProgrammParamsDlg& dialog) {
            dialog.initDialog();
            dialog.selectPage(gui::ProgrammParamsDlg::Basic);
            dialog.propertyList().editSubItem(0, 1);
            dialog.propertyList().endEdit(std::string("Нет"));
            return confirmed;
        };
    };
    EXPECT_FALSE(gui::editProgrammSettings(edit(false)));
    // The dialog writes its edits at once, so a cancel can leave the settings alone only because
    // it was given a copy.
    EXPECT_EQ(before, logic_model::ProgrammSingleton::Instance().getParams());
    EXPECT_TRUE(gui::editProgrammSettings(edit(true)));
    EXPECT_FALSE(logic_model::ProgrammSingleton::Instance().getParams().basic.highlightLongLogs);
    // The settings are shared by the whole test program, so they are put back as they were.
    logic_model::ProgrammSingleton::Instance().setParams(before);
}

}  // namespace
