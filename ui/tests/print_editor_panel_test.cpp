// The print panel's page setup against a drawing report current in the print
// editor: what it loads, what it hands to the report, and what it refuses.
#include "ui/print_editor_panel.h"

#include "ui/frame_params_dialog.h"

#include "editor/tests/report_editor_fixture.h"
#include "platform/headless_ui.h"
#include "report/report_table.h"
#include "report/report_sheet.h"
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
    EXPECT_EQ(names, (std::vector<std::string>{"A3 (297x420)", "A4 (210x297)", "Другой"}));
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

    // Another report made current (the reports panel, F9): its ratio.
    auto* wide = addDrawing("Фасад");
    wide->setPrintScale(100.0 / 250);
    wide->layout(true);
    wide->setCurrentSheetIndex(0);
    ASSERT_TRUE(panel.loadFromSheet());
    EXPECT_EQ(panel.fields.denominator, "250");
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
    // The caption names the first page whatever page is shown.
    EXPECT_EQ(editor().getName(), "Чертеж: . Лист №1");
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
