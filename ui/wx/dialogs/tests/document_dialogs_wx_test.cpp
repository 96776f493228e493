// The document dialogs' views on the test display, driven from inside their
// modal loops: the notch library stays open on Esc, Enter and the close box
// and ends only by "OK" or by the program's end; the print dialog's OK waits
// for a printer and Return on its printer list presses it; the optimisation
// dialog's object boxes enable their edits.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "mediator2d/mediator_dialogs.h"
#include "model/core/project_params.h"
#include "model/walls/dish_params_object.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/dish_library_dialog.h"
#include "ui/dialogs/optimization_params_dialog.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/wx/session/app_modal_hook.h"
#include "ui/wx/dialogs/document_dialogs_view.h"
#include "ui/wx/dialogs/tests/dialog_wx_test_support.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

namespace fs = std::filesystem;

using namespace dialog_wx_test;

// A step that runs from a timer: it also fires inside a modal loop that
// was opened by a handler of a pending event, where CallAfter waits.
class TimedStep : public wxTimer {
public:
    // One shot after 50 ms. Destroying a wxTimer stops it, so the owner must keep the object until
    // the step has run; a temporary would never fire.
    explicit TimedStep(std::function<void()> step) : step_(std::move(step)) { StartOnce(50); }
    void Notify() override { step_(); }

private:
    std::function<void()> step_;
};

// Gives each test an emptied data folder of its own through XDG_DATA_HOME and a newly created
// DishParamsSingleton, and puts the variable back afterwards.
class DocumentDialogsWxTest : public dialog_wx_test::DialogWxTest {
protected:
    void SetUp() override
    {
        DialogWxTest::SetUp();
        // GTEST_SKIP in the base class returns only from the base SetUp, so without this check the
        // environment would be changed even for a skipped test.
        if (IsSkipped())
            return;
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            previous = old;
        folder = fs::temp_directory_path() / "tarvel_document_dialogs_wx";
        // The folder's name is fixed, so what an interrupted run left behind has to go before the
        // test starts.
        fs::remove_all(folder);
        fs::create_directories(folder);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        // Created after the variable is set, so that it comes to life with the temporary folder in
        // force.
        logic_model::ncm::DishParamsSingleton::create();
    }
    void TearDown() override
    {
        logic_model::ncm::DishParamsSingleton::create();
        // An empty string means there was nothing to keep, so the variable is removed rather than
        // set to an empty value.
        if (previous.empty())
            unsetenv("XDG_DATA_HOME");
        else
            setenv("XDG_DATA_HOME", previous.c_str(), 1);
        fs::remove_all(folder);
    }

    fs::path folder;
    std::string previous;
};

TEST_F(DocumentDialogsWxTest, NotchLibraryIgnoresEscEnterAndCloseBoxOkSavesAndEnds)
{
    // Starts at the value that fails the check, so a step that never ran cannot pass the test.
    bool stayedOpen = false;
    // The step has to be handed over before the dialog is run: runDishLibraryDialog blocks in its
    // modal loop, and only a step running inside that loop can press anything.
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::DishLibraryDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        pressKey(dialog, WXK_ESCAPE);
        pressKey(dialog, WXK_RETURN);
        dialog->Close();
        // Delivers whatever the key and close handlers queued, so that a delayed end of the dialog
        // would already show in IsModal on the next line.
        wxTheApp->ProcessPendingEvents();
        stayedOpen = dialog->IsModal();
        // This press alone has to end the dialog. If it fails to, cancelIfOpen ends the loop, so
        // the test can report instead of hanging.
        pressButton(dialog, 1397);
        cancelIfOpen(dialog);
    });
    gui::runDishLibraryDialog(nullptr);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(fs::exists(logic_model::ncm::DishParamsObject::filePath()));
}

// Two modal loops are nested here. The first step runs in the outer loop and arms a timer, then
// presses the button that opens the library; the timer fires in the inner loop and cancels the
// library, and a second timer cancels the outer dialog once the inner one is gone.
TEST_F(DocumentDialogsWxTest, TheProgramsEndCancelsNestedDialogsInnermostFirst)
{
    // The notch library opened from the optimisation dialog, as "..." does;
    // the end cancels both without saving the library.
    gui::ModalDialogCounter counter;
    // Registered before the first dialog opens, so that the counter sees both of them enter.
    counter.Register();
    logic_model::ProjectParams params;
    std::vector<bool> cancelled;
    // Keeps the timers alive until the test ends. The second step is added while the first is
    // still running, and the vector may grow then; with unique_ptr only the pointers move and the
    // running TimedStep stays where it is.
    std::vector<std::unique_ptr<TimedStep>> steps;
    whenOpen([&] {
        wxDialog* optimisation = openDialog(gui::OptimizationParamsDlg::kTitle);
        ASSERT_NE(nullptr, optimisation);
        // Armed before the button is pressed, since the press does not return until the inner
        // dialog has ended.
        steps.push_back(std::make_unique<TimedStep>([&] {
            EXPECT_NE(nullptr, openDialog(gui::DishLibraryDlg::kTitle));
            cancelled.push_back(counter.cancelInnermost());
            // The inner loop can unwind only after this handler returns, so the outer dialog is
            // left to another timer. By then the library can no longer be found, and the innermost
            // dialog is the optimisation one.
            steps.push_back(std::make_unique<TimedStep>([&] {
                EXPECT_EQ(nullptr, openDialog(gui::DishLibraryDlg::kTitle));
                cancelled.push_back(counter.cancelInnermost());
            }));
        }));
        pressButton(optimisation, 1179);
    });
    EXPECT_FALSE(gui::runOptimizationParamsDialog(nullptr, params));
    // With both dialogs gone there is nothing left to cancel, so the answer changes from true to
    // false.
    EXPECT_FALSE(counter.cancelInnermost());
    EXPECT_FALSE(counter.anyOpen());
    counter.Unregister();
    EXPECT_EQ((std::vector<bool>{true, true}), cancelled);
    EXPECT_FALSE(fs::exists(logic_model::ncm::DishParamsObject::filePath()));
}

TEST_F(DocumentDialogsWxTest, PrintOkWaitsForAPrinterAndAnswersTheChoice)
{
    View2D::PrintDialogRequest request;
    request.printers = {"PDF", "Office"};
    // No printer is chosen beforehand, which is what keeps OK disabled when the dialog opens.
    request.preselected = -1;
    bool disabledAtFirst = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::PrintDialog::kTitle);
        ASSERT_NE(nullptr, dialog);
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        disabledAtFirst = !ok->IsEnabled();
        auto* printers = dynamic_cast<wxChoice*>(dialog->FindWindow(1161));
        ASSERT_NE(nullptr, printers);
        EXPECT_EQ(wxNOT_FOUND, printers->GetSelection());
        auto* spin = dynamic_cast<wxSpinButton*>(dialog->FindWindow(1164));
        ASSERT_NE(nullptr, spin);
        EXPECT_EQ(1, spin->GetMin());
        EXPECT_EQ(100, spin->GetMax());
        // Entries count from 0, so 1 is "Office". Its name in the request at the end shows that
        // the choice was taken, not just the first printer.
        chooseEntry(printers, 1);
        EXPECT_TRUE(ok->IsEnabled());
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    ASSERT_TRUE(gui::runPrintDialog(nullptr, request));
    EXPECT_TRUE(disabledAtFirst);
    EXPECT_EQ("Office", request.printer);
    // The step never touches the copies, so this is the number the dialog starts with.
    EXPECT_EQ(1, request.copies);
}

TEST_F(DocumentDialogsWxTest, PrintReturnOnThePrinterListPressesOk)
{
    View2D::PrintDialogRequest request;
    request.printers = {"PDF", "Office"};
    request.preselected = 1;
    bool listFocused = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::PrintDialog::kTitle);
        ASSERT_NE(nullptr, dialog);
        auto* printers = dynamic_cast<wxChoice*>(dialog->FindWindow(1161));
        ASSERT_NE(nullptr, printers);
        // The dialog's own focus widget is the list. Whether the dialog itself
        // is the active window is the display's business: without a window
        // manager the keyboard follows the pointer, and other tests' windows
        // share the display.
        for (int i = 0; i < 100 && !listFocused; ++i) {
            // Asks the dialog's own GTK window for its focus widget, which is known even while the
            // window is not the active one.
            GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog->GetHandle()));
            // GTK may give the focus to a widget inside the choice control, so the test looks for
            // an ancestor. The null check comes first because a window can have no focus widget.
            listFocused = focus && gtk_widget_is_ancestor(focus, printers->GetHandle());
            if (!listFocused) {
                gui::testing::pump();
                // At most 100 rounds of 20 ms, so about two seconds before the wait is given up
                // and the last check fails.
                wxMilliSleep(20);
            }
        }
        // "Office" is already selected through preselected = 1, so Return has only to confirm it.
        EXPECT_TRUE(gui::testing::pressReturnOnList(*printers));
        cancelIfOpen(dialog);
    });
    ASSERT_TRUE(gui::runPrintDialog(nullptr, request));
    EXPECT_EQ("Office", request.printer);
    EXPECT_TRUE(listFocused);
}

TEST_F(DocumentDialogsWxTest, WallsBoxEnablesItsEditAndEscStoresTheValues)
{
    logic_model::ProjectParams params;
    // Set to 0 so that the 1 expected at the end can only have come from the dialog.
    params.machine.machineOption = 0;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::OptimizationParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxCheckBox*> boxes;
        // The boxes and edits are addressed by their place in the collected order; the label check
        // below guards that order for the four boxes.
        collect(dialog, boxes);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        ASSERT_GE(boxes.size(), 4u);
        ASSERT_GE(edits.size(), 5u);
        // The form's rows.
        const char* const rows[] = {"Стены", "Столбы", "Стропила", "Перекрытие"};
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(wxString::FromUTF8(rows[row]), boxes[row]->GetLabel()) << row;
        EXPECT_FALSE(edits[0]->IsEnabled());
        boxes[0]->SetValue(true);
        // SetValue changes the box without sending an event, so the click is sent by hand for the
        // dialog to react to it.
        wxCommandEvent clicked(wxEVT_CHECKBOX, boxes[0]->GetId());
        clicked.SetEventObject(boxes[0]);
        boxes[0]->GetEventHandler()->ProcessEvent(clicked);
        EXPECT_TRUE(edits[0]->IsEnabled());
        // ChangeValue sends no text event, so the 8 reaches the parameters only if the dialog
        // reads the field when it stores.
        edits[4]->ChangeValue("8");  // the saw cut
        pressKey(dialog, WXK_ESCAPE);
        if (dialog->IsModal())
            dialog->EndModal(wxID_ABORT);
    });
    // Esc answers false and still stores: the walls flag, the saw cut and the machine option below
    // have all changed.
    EXPECT_FALSE(gui::runOptimizationParamsDialog(nullptr, params));
    EXPECT_EQ(1, params.optimization.optimiseWalls);
    EXPECT_DOUBLE_EQ(8.0, params.optimization.sawCut);
    EXPECT_EQ(1, params.machine.machineOption);
}

// The copies keep every typed key, so "2o" is refused instead of printing
// two copies.
TEST_F(DocumentDialogsWxTest, PrintCopiesKeepWhatIsTypedAndALetterIsRefused)
{
    // Collects the messages, so that the refusal can be counted and its text compared.
    platform::HeadlessUiScope ui;
    View2D::PrintDialogRequest request;
    request.printers = {"PDF"};
    request.preselected = 0;
    std::string shown;
    bool stayedOpen = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::PrintDialog::kTitle);
        ASSERT_NE(nullptr, dialog);
        auto* copies = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(1163));
        ASSERT_NE(nullptr, copies);
        copies->Clear();
        gui::testing::typeInto(copies, "2o");
        shown = copies->GetValue().utf8_string();
        pressButton(dialog, wxID_OK);
        // Read between the two presses: "2o" must leave the dialog open, and the "3" typed next
        // must let it close.
        stayedOpen = dialog->IsModal();
        copies->SetValue("3");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    ASSERT_TRUE(gui::runPrintDialog(nullptr, request));
    EXPECT_EQ("2o", shown);
    EXPECT_TRUE(stayedOpen);
    // One message for two presses, so the second press was accepted without complaint.
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите целое число от 1 до 100.", ui->messages()[0].text);
    EXPECT_EQ(3, request.copies);
}

// The optimisation's lengths keep a point, a comma and a letter as typed.
TEST_F(DocumentDialogsWxTest, OptimisationFieldsKeepWhatIsTyped)
{
    logic_model::ProjectParams params;
    params.optimization.optimiseWalls = 1;
    std::vector<std::string> shown;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::OptimizationParamsDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        shown = gui::testing::typeIntoEach(edits, "6o0,5");
        // Ended directly rather than by Esc, because Esc makes this dialog store its values and
        // the typed text is no number.
        dialog->EndModal(wxID_ABORT);
    });
    gui::runOptimizationParamsDialog(nullptr, params);
    ASSERT_GE(shown.size(), 4u);
    // The expected list takes its length from the fields that were typed into, so further fields
    // do not break the test; the check above asks for at least four.
    EXPECT_EQ(std::vector<std::string>(shown.size(), "6o0,5"), shown);
}

TEST_F(DocumentDialogsWxTest, MachineExportShowsTheFlagsStoresOnItsButtonAndEscChangesNothing)
{
    logic_model::ProjectParamsMachine settings;
    settings.machineFlags.fill(1);
    settings.machineMarkTemplate = "%a.%w";
    settings.machineOption = 1;
    // The first two runs must leave the settings equal to this copy, so the third starts from the
    // same values: all flags 1, the template and the option 1.
    const logic_model::ProjectParamsMachine before = settings;
    bool escEnded = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog("Параметры выгрузки");
        ASSERT_NE(nullptr, dialog);
        for (int id : {1061, 1341, 1431, 1433, 1434, 1435}) {
            auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(id));
            ASSERT_NE(nullptr, box) << id;
            EXPECT_TRUE(box->GetValue()) << id;
        }
        // A box and the template are both changed before Esc, so storing either of them would show
        // in the comparison with the copy.
        dynamic_cast<wxCheckBox*>(dialog->FindWindow(1435))->SetValue(false);
        dynamic_cast<wxTextCtrl*>(dialog->FindWindow(1432))->ChangeValue("");
        pressKey(dialog, WXK_ESCAPE);
        wxTheApp->ProcessPendingEvents();
        escEnded = !dialog->IsModal();
        if (dialog->IsModal())
            dialog->EndModal(wxID_ABORT);
    });
    EXPECT_FALSE(gui::runExportToMachineDialog(nullptr, settings));
    EXPECT_TRUE(escEnded);
    EXPECT_EQ(before.machineFlags, settings.machineFlags);
    EXPECT_EQ(before.machineMarkTemplate, settings.machineMarkTemplate);
    EXPECT_EQ(1, settings.machineOption);

    // The same rule for the close box, this time with a different flag changed.
    bool closeBoxEnded = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog("Параметры выгрузки");
        ASSERT_NE(nullptr, dialog);
        dynamic_cast<wxCheckBox*>(dialog->FindWindow(1061))->SetValue(false);
        dialog->Close();
        wxTheApp->ProcessPendingEvents();
        closeBoxEnded = !dialog->IsModal();
        if (dialog->IsModal())
            dialog->EndModal(wxID_ABORT);
    });
    EXPECT_FALSE(gui::runExportToMachineDialog(nullptr, settings));
    EXPECT_TRUE(closeBoxEnded);
    EXPECT_EQ(before.machineFlags, settings.machineFlags);

    whenOpen([&] {
        wxDialog* dialog = openDialog("Параметры выгрузки");
        ASSERT_NE(nullptr, dialog);
        dynamic_cast<wxCheckBox*>(dialog->FindWindow(1435))->SetValue(false);
        dynamic_cast<wxTextCtrl*>(dialog->FindWindow(1432))->ChangeValue("");
        pressButton(dialog, wxID_OK);
        if (dialog->IsModal())
            dialog->EndModal(wxID_ABORT);
    });
    ASSERT_TRUE(gui::runExportToMachineDialog(nullptr, settings));
    // Box 1435 stands for the last of the six flags: clearing it alone turns six ones into 1, 1,
    // 1, 1, 1, 0.
    EXPECT_EQ((std::array<unsigned char, 6>{{1, 1, 1, 1, 1, 0}}), settings.machineFlags);
    EXPECT_EQ("", settings.machineMarkTemplate);
    // The option falls from 1 to 0 on OK, while it stayed 1 after Esc in the first run.
    EXPECT_EQ(0, settings.machineOption);
}

TEST_F(DocumentDialogsWxTest, PrintPreselectsTheDefaultAndCancelLeavesTheRecord)
{
    View2D::PrintDialogRequest request;
    request.printers = {"PDF", "Office"};
    request.preselected = 1;
    // The record starts with values that differ from what the dialog will hold, "earlier" against
    // "Office" and 3 against the 7 typed below, so anything written on cancel would be noticed.
    request.printer = "earlier";
    request.copies = 3;
    request.area = 1;
    int shown = wxNOT_FOUND;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::PrintDialog::kTitle);
        ASSERT_NE(nullptr, dialog);
        shown = dynamic_cast<wxChoice*>(dialog->FindWindow(1161))->GetSelection();
        // A preselected printer is enough to enable OK, with no choice by the user.
        EXPECT_TRUE(dialog->FindWindow(wxID_OK)->IsEnabled());
        dynamic_cast<wxTextCtrl*>(dialog->FindWindow(1163))->ChangeValue("7");
        pressButton(dialog, wxID_CANCEL);
        wxTheApp->ProcessPendingEvents();
        cancelIfOpen(dialog);
    });
    EXPECT_FALSE(gui::runPrintDialog(nullptr, request));
    EXPECT_EQ(1, shown);
    EXPECT_EQ("earlier", request.printer);
    EXPECT_EQ(3, request.copies);
    EXPECT_EQ(1, request.area);
}

}  // namespace
