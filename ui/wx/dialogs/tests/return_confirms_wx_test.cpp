// Return confirms a dialog as its OK button does, on the test display: in
// "Параметры торцов" a valid value typed is applied and the dialog closes, a
// value it cannot take is named and the dialog stays; a form of number fields
// and a drop-down list do the same; OK is the default button of the dialogs
// whose OK used to be no default. The print dialog without a printer says so
// and offers a PDF file.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "mediator2d/mediator_dialogs.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/beam_end.h"
#include "model/walls/wall.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/beam_ends_dialog.h"
#include "ui/dialogs/label_dialogs.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/dialogs/roof_dialogs.h"
#include "ui/dialogs/universal_list_editor_dialog.h"
#include "ui/wx/dialogs/beam_ends_dialog_view.h"
#include "ui/wx/dialogs/document_dialogs_view.h"
#include "ui/wx/dialogs/element_dialogs_view.h"
#include "ui/wx/dialogs/label_dialogs_view.h"
#include "ui/wx/dialogs/roof_dialogs_view.h"
#include "ui/wx/dialogs/tests/dialog_wx_test_support.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

using gui::testing::collect;
using gui::testing::openDialog;

template <class T>
T* first(wxWindow* window)
{
    std::vector<T*> found;
    collect(window, found);
    return found.empty() ? nullptr : found.front();
}

// The button a user reads "OK" on.
wxButton* okButton(wxWindow* dialog)
{
    std::vector<wxButton*> buttons;
    collect(dialog, buttons);
    for (wxButton* button : buttons)
        if (button->GetLabel() == "OK")
            return button;
    return nullptr;
}

// GTK presses a button that Return activates after a short show of it
// pressed: the toolkit's events are handled until the dialog has ended, a
// second at most.
bool endsSoon(wxDialog* dialog)
{
    for (int i = 0; i < 50 && dialog->IsModal(); ++i) {
        gui::testing::pump();
        wxMilliSleep(20);
    }
    return !dialog->IsModal();
}

class ReturnConfirmsWxTest : public dialog_wx_test::ProjectDialogWxTest {
protected:
    // The logs of a short wall, all ends alike, for the beam-end dialog.
    static std::list<logic_model::CommonBeam*> wallLogs()
    {
        logic_model::House& house = *logic_model::ProjectSingleton::Instance().getHouse();
        logic_model::Profile* profile = house.getProfileLibrary()->addProfile(logic_model::Profile());
        house.addWall(math::geometry3D::Point(0, 0, 0), 0.0, 3000.0, false, 0, 2, profile);
        std::list<logic_model::CommonBeam*> logs;
        for (auto& row : house.getWalls().back()->getRows())
            logs.push_back(&row.getBeams().front());
        return logs;
    }

    // Runs the beam-end dialog with a slant chosen on the left and the text
    // typed as its first size, then Return in that size's edit; whether the
    // dialog was still open after the Return.
    static bool returnAfterTypingASlant(gui::BeamEndsDlg& model, const std::string& typed, bool& applied)
    {
        bool stayedOpen = false;
        gui::testing::whenModal([&] {
            wxDialog* dialog = openDialog(gui::BeamEndsDlg::kTitle);
            ASSERT_NE(nullptr, dialog);
            // The left side's kind list and value edit come first.
            gui::testing::chooseEntry(first<wxChoice>(dialog), logic_model::BeamEnd::kSlant);
            auto* value = first<wxTextCtrl>(dialog);
            ASSERT_NE(nullptr, value);
            value->SetFocus();
            value->Clear();
            gui::testing::typeInto(value, typed);
            gui::testing::pressReturnIn(value);
            stayedOpen = !endsSoon(dialog);
            dialog_wx_test::cancelIfOpen(dialog);
        });
        applied = gui::runBeamEndsDialog(nullptr, model);
        return stayedOpen;
    }
};

TEST_F(ReturnConfirmsWxTest, ReturnInTheBeamEndDialogAppliesAValidValueAndCloses)
{
    platform::HeadlessUiScope ui;
    gui::BeamEndsDlg model;
    for (logic_model::CommonBeam* log : wallLogs())
        model.beams.push_back(log);
    bool applied = false;
    EXPECT_FALSE(returnAfterTypingASlant(model, "75", applied));
    EXPECT_TRUE(applied);
    EXPECT_TRUE(ui->messages().empty());
    for (const logic_model::CommonBeam* beam : model.beams) {
        ASSERT_NE(nullptr, beam->getStartEnd());
        EXPECT_EQ(logic_model::BeamEnd::kSlant, beam->getStartEnd()->getKind());
        EXPECT_DOUBLE_EQ(75.0, beam->getStartEnd()->getParams().front().value);
    }
}

TEST_F(ReturnConfirmsWxTest, ReturnInTheBeamEndDialogNamesAValueItCannotTakeAndStays)
{
    platform::HeadlessUiScope ui;
    gui::BeamEndsDlg model;
    for (logic_model::CommonBeam* log : wallLogs())
        model.beams.push_back(log);
    bool applied = true;
    EXPECT_TRUE(returnAfterTypingASlant(model, "7o", applied));
    EXPECT_FALSE(applied);
    // One message: the refused text keeps the key from pressing OK as well.
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите целое число от 1 до 9999.", ui->messages().front().text);
    for (const logic_model::CommonBeam* beam : model.beams)
        EXPECT_EQ(nullptr, beam->getStartEnd());
}

TEST_F(ReturnConfirmsWxTest, ReturnInAFormOfNumberFieldsIsItsOk)
{
    platform::HeadlessUiScope ui;
    gui::RoofCreateDlg model;
    bool stayedOpenOnALetter = false;
    gui::testing::whenModal([&] {
        wxDialog* dialog = openDialog(gui::RoofCreateDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        ASSERT_EQ(2u, edits.size());
        wxTextCtrl* height = edits[1];
        height->SetFocus();
        height->Clear();
        gui::testing::typeInto(height, "3o00");
        gui::testing::pressReturnIn(height);
        stayedOpenOnALetter = !endsSoon(dialog);
        height->Clear();
        gui::testing::typeInto(height, "2700");
        gui::testing::pressReturnIn(height);
        if (!endsSoon(dialog))
            dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_TRUE(gui::runRoofCreateDialog(nullptr, model));
    EXPECT_TRUE(stayedOpenOnALetter);
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Введите число от 0 до 3000.", ui->messages()[0].text);
    EXPECT_DOUBLE_EQ(2700.0, model.height);
}

TEST_F(ReturnConfirmsWxTest, WithoutAPrinterThePrintDialogSaysSoAndReturnChoosesAPdfFile)
{
    View2D::PrintDialogRequest request;
    std::string note;
    std::string entry;
    bool okEnabled = false;
    bool copiesEnabled = true;
    gui::testing::whenModal([&] {
        wxDialog* dialog = openDialog(gui::PrintDialog::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxStaticText*> texts;
        collect(dialog, texts);
        for (wxStaticText* text : texts)
            if (text->GetLabel() == wxString::FromUTF8(gui::PrintDialog::kNoPrinter))
                note = text->GetLabel().utf8_string();
        auto* printers = dynamic_cast<wxChoice*>(dialog->FindWindow(1161));
        ASSERT_NE(nullptr, printers);
        entry = printers->GetStringSelection().utf8_string();
        okEnabled = dialog->FindWindow(wxID_OK)->IsEnabled();
        copiesEnabled = dialog->FindWindow(1163)->IsEnabled();
        EXPECT_TRUE(gui::testing::pressReturnOnList(*printers));
        dialog_wx_test::cancelIfOpen(dialog);
    });
    ASSERT_TRUE(gui::runPrintDialog(nullptr, request));
    EXPECT_EQ(gui::PrintDialog::kNoPrinter, note);
    EXPECT_EQ("Файл PDF", entry);
    EXPECT_TRUE(okEnabled);
    EXPECT_FALSE(copiesEnabled);
    EXPECT_TRUE(request.toPdfFile);
    EXPECT_EQ("", request.printer);
}

// Dialogs whose OK was no default button: Return now presses it.
TEST_F(ReturnConfirmsWxTest, OkIsTheDefaultButtonWhereADialogHasOne)
{
    struct Case {
        const char* title;
        std::function<void()> run;
    };
    gui::LabelBeamDlg labelBeams;
    gui::UniversalListEditorDlg::Elements elements;
    gui::UniversalListEditorDlg list([](gui::UniversalListData&) { return false; }, &elements, false, false, false);
    const Case cases[] = {
        {gui::LabelBeamDlg::kTitle, [&] { gui::runLabelBeamDialog(nullptr, labelBeams); }},
        {gui::UniversalListEditorDlg::kTitle, [&] { gui::runUniversalListEditor(nullptr, list); }},
        {gui::BeamEndsDlg::kTitle,
         [&] {
             gui::BeamEndsDlg ends;
             gui::runBeamEndsDialog(nullptr, ends);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        bool isDefault = false;
        gui::testing::whenModal([&] {
            wxDialog* dialog = openDialog(c.title);
            ASSERT_NE(nullptr, dialog);
            wxButton* ok = okButton(dialog);
            ASSERT_NE(nullptr, ok);
            isDefault = dialog->GetDefaultItem() == ok;
            dialog->EndModal(wxID_CANCEL);
        });
        c.run();
        EXPECT_TRUE(isDefault);
    }
}

}  // namespace
