// The print panel's page setup against a drawing report current in the print
// editor: what it loads, what it hands to the report, and what it refuses.
#include "ui/panels/print_editor_panel.h"

#include "ui/dialogs/frame_params_dialog.h"
#include "ui/dialogs/sheet_dialogs.h"

#include "editor/tests/report_editor_fixture.h"
#include "platform/surface/headless_ui.h"
#include "report/tables/report_table.h"
#include "report/pages/report_sheet.h"
#include "report/tests/table_test_support.h"

namespace {

using report_editor_test::ReportEditorFixture;

::testing::Environment* const kReportPart =
    ::testing::AddGlobalTestEnvironment(new report_editor_test::ReportPartEnvironment);

class PrintPanel : public ReportEditorFixture {
protected:
    void SetUp() override
    {
        ReportEditorFixture::SetUp();
        report = addDrawing();
        manager().switchEditor(7u);
        ASSERT_TRUE(panel.loadFromSheet());
    }
    const logic_model::report::SheetParams& sheet() const { return report->getCurrentSheet()->getSheetParams(); }

    platform::HeadlessUiScope ui;
    gui::PrintEditorPanel panel;
    logic_model::report::Report* report = nullptr;
};

TEST_F(PrintPanel, OwnPaperSizeIsEnteredAsPortraitWhateverTheOrientation)
{
    panel.pickFormat(gui::kCustomPaperFormat);
    EXPECT_TRUE(panel.sizeEditable);
    panel.fields.height = "500";
    panel.fields.width = "300";
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_DOUBLE_EQ(sheet().getPaperHeight(), 50000);
    EXPECT_DOUBLE_EQ(sheet().getPaperWidth(), 30000);

    panel.orientation = 1;
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_DOUBLE_EQ(sheet().getPaperHeight(), 30000);
    EXPECT_DOUBLE_EQ(sheet().getPaperWidth(), 50000);
    EXPECT_EQ(panel.fields.height, "500");
    EXPECT_EQ(panel.fields.width, "300");
}

TEST_F(PrintPanel, StandardFormatsLoadTurnedButArePickedUpright)
{
    panel.pickFormat(0);
    panel.orientation = 1;
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_FALSE(panel.sizeEditable);
    EXPECT_EQ(panel.fields.height, "210");
    EXPECT_EQ(panel.fields.width, "297");
    panel.pickFormat(0);
    EXPECT_EQ(panel.fields.height, "297");
    EXPECT_EQ(panel.fields.width, "210");
    panel.pickFormat(1);
    EXPECT_EQ(panel.fields.height, "420");
    EXPECT_EQ(panel.fields.width, "297");
    std::vector<std::string> names;
    for (const auto& choice : gui::PrintEditorPanel::formatChoices())
        names.push_back(choice.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A0 (841x1189)", "A1 (594x841)", "A2 (420x594)", "A3 (297x420)",
                                               "A4 (210x297)", "Другой"}));
}

TEST_F(PrintPanel, ScaleRatioGoesToTheReportAndComesBack)
{
    panel.fields.numerator = "1";
    panel.fields.denominator = "50";
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_DOUBLE_EQ(report->getPrintScale(), 2.0);
    EXPECT_EQ(panel.fields.numerator, "1");
    EXPECT_EQ(panel.fields.denominator, "50");

    // The report's own choice shows in the ratio and stays for the next apply.
    ASSERT_TRUE(panel.applyAutomaticScale());
    const double automatic = report->getPrintScale();
    const std::string denominator = panel.fields.denominator;
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_EQ(panel.fields.denominator, denominator);
    EXPECT_NEAR(report->getPrintScale(), automatic, automatic * 0.01);
}

// "1:n" of the page's title block, as n.
std::string titledRatio(const logic_model::report::Report& report)
{
    const std::string text = report.getCurrentSheet()->getFrameParams().scaleText;
    return text.substr(text.find(':') + 1);
}

TEST_F(PrintPanel, TheRatioIsTheOneThePageIsLaidOutAt)
{
    // The drawing was fitted by its own layout, not by the panel.
    ASSERT_NE(titledRatio(*report), "100");
    EXPECT_EQ(panel.fields.numerator, "1");
    EXPECT_EQ(panel.fields.denominator, titledRatio(*report));

    // Another report made current (the reports panel, F9): its ratio, the
    // 1:250 it carried, off the standard row, read as the row's 1:400.
    auto* wide = addDrawing("Фасад");
    wide->setPrintScale(100.0 / 250);
    wide->layout(true);
    wide->setCurrentSheetIndex(0);
    ASSERT_TRUE(panel.loadFromSheet());
    EXPECT_EQ(panel.fields.denominator, "400");
}

TEST_F(PrintPanel, ATypedScaleTheDrawingDoesNotFitIsLaidOutToFitAndShown)
{
    // 1000 mm at 1:5 would be 200 mm: wider than the portrait sheet's area.
    panel.fields.denominator = "5";
    ASSERT_TRUE(panel.applyToReport());
    const std::string fitted = titledRatio(*report);
    EXPECT_NE(fitted, "5");
    EXPECT_EQ(panel.fields.denominator, fitted);
    EXPECT_DOUBLE_EQ(report->getPrintScale(), 100.0 / std::stoi(fitted));

    // One that fits is kept.
    panel.fields.denominator = "20";
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_EQ(titledRatio(*report), "20");
    EXPECT_EQ(panel.fields.denominator, "20");
}

// The panel says why the ratio it shows is not the one typed.
TEST_F(PrintPanel, ATypedScaleTheDrawingDoesNotFitIsNamedBesideTheOneItWasLaidOutAt)
{
    panel.fields.denominator = "1";
    ASSERT_TRUE(panel.applyToReport());
    const std::string fitted = titledRatio(*report);
    EXPECT_EQ("Лист выложен в масштабе 1:" + fitted + ": в масштабе 1:1 чертеж не помещается.",
              panel.scaleNotice());
    for (const char* fits : {"20", "1000"}) {
        panel.fields.denominator = fits;
        ASSERT_TRUE(panel.applyToReport());
        EXPECT_EQ(titledRatio(*report), fits);
        EXPECT_EQ("", panel.scaleNotice()) << fits;
    }
    // A ratio off the standard row goes to the row's next smaller scale.
    panel.fields.denominator = "250";
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_EQ(titledRatio(*report), "400");
    EXPECT_EQ("Лист выложен в масштабе 1:400: масштаба 1:250 нет в ряду ГОСТ 2.302.", panel.scaleNotice());
    // A drawing whose marks need 1:50 at the least (a course plan's) is not
    // laid out smaller.
    auto* marked = addDrawing("План порядовки");
    marked->setLegibility(2.0, 0.0);
    marked->layout(true);
    marked->setCurrentSheetIndex(0);
    ASSERT_TRUE(panel.loadFromSheet());
    panel.fields.denominator = "100";
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_GE(marked->getPrintScale(), 2.0);
    EXPECT_EQ("Лист выложен в масштабе 1:" + titledRatio(*marked) + ": в масштабе 1:100 надписи чертежа сливаются.",
              panel.scaleNotice());
    // The report's own choice needs no word; nor does another sheet's load.
    panel.fields.denominator = "1";
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_NE("", panel.scaleNotice());
    ASSERT_TRUE(panel.loadFromSheet());
    EXPECT_EQ("", panel.scaleNotice());
    ASSERT_TRUE(panel.applyAutomaticScale());
    EXPECT_EQ("", panel.scaleNotice());
}

// The panel and "Параметры страницы" edit the same sheet: a margin typed in
// either gets one answer, on A4 upright and lying. 0 lies below the one
// range, 10^20 above it; 10000 mm is in it but leaves A4 nothing to draw on.
TEST_F(PrintPanel, AMarginGetsOneAnswerHereAndInThePageDialog)
{
    using Dlg = gui::SheetParamsDlg;
    using Panel = gui::PrintEditorPanel;
    struct Margin {
        Dlg::Field inDialog;
        Panel::Field inPanel;
        std::string Panel::Fields::*text;
    };
    const Margin margins[] = {{Dlg::Left, Panel::FieldLeft, &Panel::Fields::marginLeft},
                              {Dlg::Right, Panel::FieldRight, &Panel::Fields::marginRight},
                              {Dlg::Upper, Panel::FieldTop, &Panel::Fields::marginTop},
                              {Dlg::Lower, Panel::FieldBottom, &Panel::Fields::marginBottom}};
    const std::string range = "Введите число от 5 до 10000.";
    const std::string noRoom = "Поля не оставляют места для чертежа на листе ";
    const std::string what = "внутри полей должны поместиться штамп 185 × 55 мм и над ним поле чертежа не меньше "
                             "50 × 50 мм с отступами рамки.";
    for (int orientation : {0, 1}) {
        const std::string paper = orientation == 0 ? "210 × 297 мм" : "297 × 210 мм";
        for (const Margin& margin : margins) {
            for (const std::string typed : {"0", "5", "10000", "100000000000000000000"}) {
                SCOPED_TRACE(typed + " in margin " + std::to_string(margin.inDialog) + ", orientation " +
                             std::to_string(orientation));
                // "Параметры страницы" on A4 as the sheet lies.
                const std::size_t before = ui->messages().size();
                logic_model::report::SheetParams record;
                record.setOrientation(orientation);
                const logic_model::report::SheetParams recordBefore = record;
                Dlg dialog(record);
                dialog.setFrame(panel.frame);
                dialog.initDialog();
                dialog.fields[margin.inDialog] = typed;
                const bool dialogTook = dialog.confirm();
                const std::string dialogSaid = ui->messages().size() > before ? ui->messages().back().text : "";

                // The panel, its sheet made A4 lying the same way first.
                panel.pickFormat(0);
                panel.orientation = orientation;
                panel.fields.marginLeft = panel.fields.marginRight = panel.fields.marginTop =
                    panel.fields.marginBottom = "5";
                ASSERT_TRUE(panel.applyToReport());
                const logic_model::report::SheetParams sheetBefore = sheet();
                const std::size_t panelBefore = ui->messages().size();
                panel.fields.*margin.text = typed;
                const bool panelTook = panel.applyToReport();
                const std::string panelSaid =
                    ui->messages().size() > panelBefore ? ui->messages().back().text : "";

                EXPECT_EQ(dialogSaid, panelSaid);
                EXPECT_EQ(dialogTook, panelTook);
                if (typed == "5") {
                    EXPECT_TRUE(panelTook);
                    EXPECT_EQ("", panelSaid);
                    continue;
                }
                EXPECT_FALSE(panelTook);
                EXPECT_EQ(typed == "10000" ? noRoom + paper + ": " + what : range, panelSaid);
                EXPECT_EQ(margin.inDialog, dialog.badField());
                EXPECT_EQ(margin.inPanel, panel.refusedField());
                EXPECT_TRUE(record == recordBefore) << "the page dialog wrote its record";
                EXPECT_TRUE(sheet() == sheetBefore) << "the panel laid the sheet out";
                EXPECT_EQ(typed, panel.fields.*margin.text) << "the panel lost the typed margin";
            }
        }
    }
}

// A paper of the user's own size: both places take 1 to 10000 mm, and one
// too small for the title block is refused on its size field.
TEST_F(PrintPanel, AnOwnPaperTooSmallForTheTitleBlockIsRefusedOnItsSize)
{
    panel.pickFormat(gui::kCustomPaperFormat);
    panel.fields.marginLeft = panel.fields.marginRight = panel.fields.marginTop = panel.fields.marginBottom = "5";
    panel.fields.height = "0";
    EXPECT_FALSE(panel.applyToReport());
    EXPECT_EQ("Введите число от 1 до 10000.", ui->messages().back().text);
    EXPECT_EQ(gui::PrintEditorPanel::FieldHeight, panel.refusedField());

    // 150 mm wide: the frame inside 5 mm margins is 140 mm, the block 185.
    panel.fields.height = "300";
    panel.fields.width = "150";
    EXPECT_FALSE(panel.applyToReport());
    EXPECT_EQ("Поля не оставляют места для чертежа на листе 150 × 300 мм (внутри полей 140 × 290 мм): внутри "
              "полей должны поместиться штамп 185 × 55 мм и над ним поле чертежа не меньше 50 × 50 мм с "
              "отступами рамки.",
              ui->messages().back().text);
    EXPECT_EQ(gui::PrintEditorPanel::FieldWidth, panel.refusedField());
    // Lying, the same paper is 300 mm wide and takes the block.
    panel.orientation = 1;
    EXPECT_TRUE(panel.applyToReport());
}

TEST_F(PrintPanel, MarginsMapByPositionAndOutOfRangeAppliesNothing)
{
    panel.fields.marginTop = "30";
    panel.fields.marginBottom = "12.5";
    ASSERT_TRUE(panel.applyToReport());
    EXPECT_DOUBLE_EQ(sheet().getMarginTop(), 3000);
    EXPECT_DOUBLE_EQ(sheet().getMarginBottom(), 1250);
    EXPECT_EQ(panel.fields.marginTop, "30");

    panel.fields.marginTop = "40";
    panel.fields.textScales[1] = "5";
    EXPECT_FALSE(panel.applyToReport());
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Введите число от 10 до 500.");
    EXPECT_DOUBLE_EQ(sheet().getMarginTop(), 3000);
}

TEST_F(PrintPanel, PageArrowsAndTheCounter)
{
    auto* table = new logic_model::report::ReportTable(table_test::columnOfRows(22 * 5, 1000, 1000));
    table->setSheetSettings(logic_model::report::SheetParams(), logic_model::report::ReportFrameParams(), 1.0);
    table->layout(true);
    table->setCurrentSheetIndex(0);
    reports().addReport(table);
    reports().setCurrentReport(table);
    ASSERT_TRUE(panel.loadFromSheet());
    EXPECT_EQ(panel.pageCounter, "1/5");
    manager().switchEditor(7u);
    panel.nextPage();
    EXPECT_EQ(panel.pageCounter, "2/5");
    // The caption names the page shown.
    EXPECT_EQ(editor().getName(), "Чертеж: . Лист №2");
    panel.previousPage();
    panel.previousPage();
    EXPECT_EQ(panel.pageCounter, "1/5");
}

TEST_F(PrintPanel, FrameDialogAppliesOnOkOnly)
{
    EXPECT_FALSE(panel.editFrame());  // no dialog installed: cancelled
    panel.frameDialog = [](logic_model::report::ReportFrameParams& frame, const logic_model::report::SheetParams&) {
        frame.projectName = "Дом";
        return true;
    };
    ASSERT_TRUE(panel.editFrame());
    EXPECT_EQ(report->getCurrentSheet()->getFrameParams().projectName, "Дом");
}

// "Рамка" as the program answers it: the frame dialog's model on the panel's
// copy of the sheet's title block, the fields typed as a user would.
TEST_F(PrintPanel, FrameButtonRunsTheFrameDialogOnTheSheetsTitleBlock)
{
    using Dlg = gui::FrameParamsDlg;
    std::string shownLeft, typedLeft, typedScale;
    panel.frameDialog = [&](logic_model::report::ReportFrameParams& frame,
                            const logic_model::report::SheetParams& sheet) {
        Dlg dialog(frame);
        dialog.setSheet(sheet);
        dialog.initDialog();
        shownLeft = dialog.fields[Dlg::Left];
        dialog.fields[Dlg::Left] = typedLeft;
        dialog.fields[Dlg::Scale] = typedScale;
        return dialog.confirm();
    };
    const logic_model::report::ReportFrameParams before = report->getCurrentSheet()->getFrameParams();

    // A title-block scale beyond 100 %: refused, the sheet keeps its frame.
    typedLeft = "7";
    typedScale = "150";
    EXPECT_FALSE(panel.editFrame());
    EXPECT_EQ(shownLeft, "5");
    EXPECT_TRUE(report->getCurrentSheet()->getFrameParams() == before);

    typedScale = "100";
    ASSERT_TRUE(panel.editFrame());
    const logic_model::report::ReportFrameParams& after = report->getCurrentSheet()->getFrameParams();
    EXPECT_DOUBLE_EQ(after.offsetLeft, 700.0);
    EXPECT_DOUBLE_EQ(after.offsetRight, before.offsetRight);
    EXPECT_TRUE(after.applyToAllReports);
    // Shown again, the panel reads the sheet's new frame.
    EXPECT_DOUBLE_EQ(panel.frame.offsetLeft, 700.0);
}

}  // namespace
