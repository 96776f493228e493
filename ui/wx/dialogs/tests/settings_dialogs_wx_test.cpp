// The settings dialogs' views on the test display, driven from inside their
// modal loops: the project properties open on their first page, cancel on
// Esc and show a page chosen in the page list; the floor plans
// keep their changes on Esc; the sheet's size edits follow the format.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/core/project_params.h"
#include "model/core/report_frame_params.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/floor_plans_dialog.h"
#include "ui/dialogs/frame_params_dialog.h"
#include "ui/dialogs/project_params_dialog.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/wx/dialogs/settings_dialogs_view.h"
#include "ui/wx/dialogs/tests/dialog_wx_test_support.h"
#include "ui/wx/tests/wx_test_app.h"
#include "ui/wx/common/tree_grid_window.h"

namespace {

using namespace dialog_wx_test;

// Drives each dialog from inside its own modal loop and checks the outcome afterwards. A test
// builds the parameters and the dialog's model on the stack, hands whenOpen a callback and then
// calls the run function, which returns once the dialog has ended. The callback finds the dialog
// by its title, acts on its controls, copies what it sees into the test's locals and closes the
// dialog. An ASSERT inside a callback leaves only that callback, so the locals start at values the
// later checks mostly refuse.
class SettingsDialogsWxTest : public dialog_wx_test::DialogWxTest {};

// "Параметры проекта" opens on its first page with the rows shown and has
// "Отмена": Esc cancels as in every dialog, "Применить" confirms; another
// page shows when its line is clicked.
TEST_F(SettingsDialogsWxTest, ProjectPropertiesOpenOnTheFirstPageAndEscCancels) {
    logic_model::ProjectParams params;
    gui::ProjectParamsDlg model(params);
    int rowsAtOpen = 0;
    bool cancelShown = false;
    int pageClicked = -1;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::ProjectParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        rowsAtOpen = model.propertyList().lineCount();
        std::vector<wxButton*> buttons;
        collect(dialog, buttons);
        // The label alone is not enough: a button that exists but is hidden does not count.
        for (wxButton* button : buttons)
            cancelShown = cancelShown || (button->IsShown() && button->GetLabel() == wxString::FromUTF8("Отмена"));
        saveShot(dialog, "project_properties_dialog.png");
        std::vector<gui::TreeGridWindow*> grids;
        collect(dialog, grids);
        ASSERT_EQ(2u, grids.size());
        // A click on the second page's line.
        const int lineHeight = model.pageList().lineHeight();
        const wxPoint line = grids[0]->toWindow(wxPoint(20, lineHeight + lineHeight / 2));
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(line);
        click.SetEventObject(grids[0]);
        // ProcessEvent runs the handlers before it returns, so the page can be read on the next
        // line.
        grids[0]->GetEventHandler()->ProcessEvent(click);
        pageClicked = model.currentPage();
        pressKey(dialog, WXK_ESCAPE);
        gui::testing::pump();
        // A dialog that ignored Esc is ended here so that the test cannot hang, and with OK, the
        // opposite of the expected cancel. The second run below falls back to cancel for the same
        // reason, as it expects a confirmation.
        if (dialog->IsModal())
            dialog->EndModal(wxID_OK);
    });
    EXPECT_FALSE(gui::runProjectParamsDialog(nullptr, model));
    EXPECT_EQ(6, rowsAtOpen);
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(gui::ProjectParamsDlg::Reports, pageClicked);

    // The same model is opened again after the cancel, this time to be confirmed.
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::ProjectParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        pressButton(dialog, 1139);
        gui::testing::pump();
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_TRUE(gui::runProjectParamsDialog(nullptr, model));
}

TEST_F(SettingsDialogsWxTest, FloorPlansKeepAnAddedPlanOnEsc) {
    logic_model::ProjectParamsReports reports;
    gui::FloorPlansDlg model(reports);
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::FloorPlansDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        // The command goes straight to the dialog by its id, without looking for the button. The
        // one plan expected below comes from it.
        wxCommandEvent add(wxEVT_BUTTON, 1147);
        dialog->GetEventHandler()->ProcessEvent(add);
        pressKey(dialog, WXK_ESCAPE);
        gui::testing::pump();
        cancelIfOpen(dialog);
    });
    // The result is not checked: what counts is that reports itself holds the new plan after Esc.
    gui::runFloorPlansDialog(nullptr, model);
    ASSERT_EQ(1u, reports.floorPlans.size());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((logic_model::StoreyBounds{0, 1}), reports.floorPlans[0]);
}

TEST_F(SettingsDialogsWxTest, TheFrameScaleArrowsGoOnFromTheTypedScale) {
    logic_model::report::ReportFrameParams frame;
    gui::FrameParamsDlg model(frame);
    int spinAfterTyping = 0;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::FrameParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        std::vector<wxSpinButton*> spins;
        collect(dialog, spins);
        ASSERT_FALSE(edits.empty());
        ASSERT_EQ(1u, spins.size());
        // The scale is the first edit.
        edits[0]->SetValue("50");
        spinAfterTyping = spins[0]->GetValue();
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(gui::runFrameParamsDialog(nullptr, model));
    EXPECT_EQ(50, spinAfterTyping);
    // The typed 50 reached the arrows but not the frame, because the dialog was cancelled.
    EXPECT_DOUBLE_EQ(1.0, frame.frameScale);
}

// "N =" keeps every typed key: "1o" is refused, where a character filter
// left "1" and split the parts list by single courses.
TEST_F(SettingsDialogsWxTest, TheRowCountKeepsWhatIsTypedAndALetterIsRefused) {
    // Must live across the whole run: the refusal's message is read back from it at the end.
    platform::HeadlessUiScope ui;
    gui::RowNumberSpecificationDlg model;
    std::string shown;
    bool stayedOpen = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::RowNumberSpecificationDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        ASSERT_EQ(1u, edits.size());
        gui::testing::typeInto(edits[0], "1o");
        shown = edits[0]->GetValue().utf8_string();
        pressButton(dialog, wxID_OK);
        // Read between the two presses of OK: the first, with "1o", has to leave the dialog open
        // for the correction to 12.
        stayedOpen = dialog->IsModal();
        edits[0]->SetValue("12");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    ASSERT_TRUE(gui::runRowNumberSpecificationDialog(nullptr, model));
    EXPECT_EQ("1o", shown);
    EXPECT_TRUE(stayedOpen);
    // Exactly one message: "1o" is refused once, and 12 lies within 0 to 999 and passes silently.
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите целое число от 0 до 999.", ui->messages()[0].text);
    EXPECT_EQ(12, model.n);
}

// The frame's scale and margins keep a point, a comma and a letter as typed.
TEST_F(SettingsDialogsWxTest, TheFrameFieldsKeepWhatIsTyped) {
    logic_model::report::ReportFrameParams frame;
    gui::FrameParamsDlg model(frame);
    std::vector<std::string> shown;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::FrameParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        shown = gui::testing::typeIntoEach(edits, "-1o.5,");
        dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(gui::runFrameParamsDialog(nullptr, model));
    // Without this, a dialog in which no edits were found would pass, as the next line would
    // compare two empty lists.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(shown.size(), "-1o.5,"), shown);
}

TEST_F(SettingsDialogsWxTest, TheSheetSizeEditsOpenOnlyForAnOtherFormat) {
    logic_model::report::SheetParams sheet;
    sheet.setOrientation(1);
    gui::SheetParamsDlg model(sheet);
    std::vector<bool> enabled;
    std::vector<std::string> height;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::SheetParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        std::vector<wxChoice*> choices;
        collect(dialog, choices);
        ASSERT_FALSE(edits.empty());
        ASSERT_FALSE(choices.empty());
        // The state at opening comes first, then one more entry for each format chosen, so both
        // lists end with three values in the order of the choices.
        height.push_back(edits[0]->GetValue().utf8_string());
        enabled.push_back(edits[0]->IsEnabled());
        // "Другой", then A3.
        for (int entry : {5, 3}) {
            chooseEntry(choices[0], entry);
            enabled.push_back(edits[0]->IsEnabled());
            height.push_back(edits[0]->GetValue().utf8_string());
        }
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog->GetEventHandler()->ProcessEvent(ok);
        cancelIfOpen(dialog);
    });
    EXPECT_TRUE(gui::runSheetParamsDialog(nullptr, model));
    EXPECT_EQ((std::vector<bool>{false, true, false}), enabled);
    // Going to the free format keeps the 210 already shown and only opens the edit; choosing A3
    // then writes 420 and closes it again.
    EXPECT_EQ((std::vector<std::string>{"210", "210", "420"}), height);
    // Entry 3 of the list is stored as format 1, so a position in the list is not the stored
    // value.
    EXPECT_EQ(1, sheet.getPaperFormat());
    EXPECT_TRUE(sheet.getApplyToAllReports());
}

}  // namespace
