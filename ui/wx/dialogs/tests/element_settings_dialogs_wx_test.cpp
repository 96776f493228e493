// The roof, fill and label dialogs' views on the test display, driven from
// inside their modal loops: the roof shape builds on OK after a shape
// change; the truss fill stays open on Enter and Esc; the label dialog opens
// with the focus in its text, and its empty text ends as cancelled.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/toplevel.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "model/core/house.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/label_dialogs.h"
#include "ui/dialogs/roof_shape_dialog.h"
#include "ui/dialogs/slab_dialogs.h"
#include "ui/dialogs/small_element_dialogs.h"
#include "ui/wx/dialogs/label_dialogs_view.h"
#include "ui/wx/dialogs/roof_dialogs_view.h"
#include "ui/wx/dialogs/slab_dialogs_view.h"
#include "ui/wx/dialogs/tests/dialog_wx_test_support.h"
#include "ui/wx/tests/wx_test_app.h"
#include "view2d/annotations/text_label.h"

namespace {

using namespace dialog_wx_test;

// Every test hands whenOpen its steps before the run call, because that call blocks until the
// dialog ends. The steps capture the test's locals by reference, which is sound as the run call
// returns inside the same scope. A failed ASSERT in the steps leaves only the lambda, so the
// checks after the run call are still reached.
class ElementSettingsDialogsWxTest : public dialog_wx_test::DialogWxTest {};

TEST_F(ElementSettingsDialogsWxTest, TheRoofShapeBuildsTheGableChosenInItsList) {
    using math::geometry3D::Point;
    gui::RoofShapeDlg model;
    // A rectangle of 12000 by 9000 in the plane where the second coordinate is 0.
    model.setBaseOutline({Point(0, 0, 0), Point(12000, 0, 0), Point(12000, 0, 9000), Point(0, 0, 9000)});
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::RoofShapeDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxChoice*> choices;
        collect(dialog, choices);
        // The shape list is picked by position below, so the count is pinned first; another
        // wxChoice in the dialog would break the index.
        ASSERT_EQ(2u, choices.size());
        wxChoice* shape = choices[1];
        EXPECT_EQ("Односкатная", shape->GetStringSelection().utf8_string());
        chooseEntry(shape, 2);
        saveShot(dialog, "roof_shape_dialog.png");
        pressButton(dialog, wxID_OK);
        cancelIfOpen(dialog);
    });
    ASSERT_TRUE(gui::runRoofShapeDialog(nullptr, model));
    EXPECT_EQ(2, model.shape());
    // A gable over four outline corners adds two ridge ends, 4 + 2 = 6; the check allows more
    // points.
    EXPECT_GE(model.points.size(), 6u);
}

TEST_F(ElementSettingsDialogsWxTest, TheTrussFillStaysOnEnterAndEscAndTakesANegativeOffset) {
    gui::FillRoofSurfaceDlg model;
    bool stayedOpen = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::FillRoofSurfaceDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        pressKey(dialog, WXK_ESCAPE);
        pressKey(dialog, WXK_RETURN);
        // Read before Apply, since a successful Apply ends the modal loop and the flag would then
        // say nothing about Esc and Enter.
        stayedOpen = dialog->IsModal();
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        ASSERT_EQ(3u, edits.size());
        // The fields are addressed by position: 0 is the start offset, as the last check shows,
        // and 2 is the rafter step. Field 1 keeps what the dialog put there.
        edits[0]->SetValue("-500");
        edits[2]->SetValue("600");
        pressButton(dialog, gui::fill_roof_surface_ids::Apply);
        cancelIfOpen(dialog);
    });
    ASSERT_TRUE(gui::runFillRoofSurfaceDialog(nullptr, model));
    EXPECT_TRUE(stayedOpen);
    EXPECT_DOUBLE_EQ(-500.0, model.values[gui::FillRoofSurfaceDlg::StartOffset]);
}

// The rafter step takes every key, so "6o0" reaches the model whole and is
// refused rather than drawn as a step of 60; the dialog stays on it.
TEST_F(ElementSettingsDialogsWxTest, TheRafterStepIsRefusedWhenItIsNoNumberOfItsRange) {
    // Must be alive while the dialog runs: the refusals are gathered here and read after the loop
    // has ended.
    platform::HeadlessUiScope ui;
    gui::FillRoofSurfaceDlg model;
    model.values = {0.0, 0.0, 600.0};
    bool stayedOpen = false;
    bool onTheStep = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::FillRoofSurfaceDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        ASSERT_EQ(3u, edits.size());
        // A validator could filter characters as they are set. "6o0" cut down to 60 would fall
        // within 5 to 10000 and be accepted, so none may be attached.
        for (wxTextCtrl* edit : edits)
            EXPECT_EQ(nullptr, edit->GetValidator());
        // One text that is no number, one below the range with its minus, and 4, just under the
        // lower limit of 5. Each press must add one message and leave the dialog open for the
        // next.
        for (const char* step : {"6o0", "-500", "4"}) {
            edits[2]->SetValue(step);
            pressButton(dialog, gui::fill_roof_surface_ids::Apply);
        }
        stayedOpen = dialog->IsModal();
        long from = 0;
        long to = 0;
        edits[2]->GetSelection(&from, &to);
        // The field holds "4" after the last refusal, so a selection from 0 to 1 is its whole
        // text, ready to be typed over.
        onTheStep = wxWindow::FindFocus() == edits[2] && from == 0 && to == 1;
        cancelIfOpen(dialog);
    });
    EXPECT_FALSE(gui::runFillRoofSurfaceDialog(nullptr, model));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(onTheStep);
    // Stops the test here on a wrong count, so the indexing below can't run past the end.
    ASSERT_EQ(3u, ui->messages().size());
    EXPECT_EQ("Введите число от 5 до 10000.", ui->messages()[0].text);
    EXPECT_EQ("Введите число от 5 до 10000.", ui->messages()[1].text);
    EXPECT_EQ("Введите число от 5 до 10000.", ui->messages()[2].text);
    // Still the value set before the run: none of the refused texts reached the model's step.
    EXPECT_DOUBLE_EQ(600.0, model.values[gui::FillRoofSurfaceDlg::Step]);
}

// "Заполнение площади": a step of −500 reaches the model with its minus and
// a step of 0 is named by its range, not by "Заполните все поля".
TEST_F(ElementSettingsDialogsWxTest, TheSlabFillNamesAStepOfZeroOrBelowByItsRange) {
    platform::HeadlessUiScope ui;
    gui::FillSlabSquareDlg model;
    model.setSlabLevel(3000);
    bool stayedOpen = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::FillSlabSquareDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        // The step field is found by its initial text "500" rather than by position. If that
        // default changes, the pointer stays null and the assertion after the loop fails.
        wxTextCtrl* step = nullptr;
        for (wxTextCtrl* edit : edits) {
            EXPECT_EQ(nullptr, edit->GetValidator());
            if (edit->GetValue() == "500")
                step = edit;
        }
        ASSERT_NE(nullptr, step);
        // If the minus were dropped, "-500" would become 500, which lies within 1 to 99999, and
        // would raise no message.
        for (const char* typed : {"-500", "0"}) {
            step->SetValue(typed);
            pressButton(dialog, gui::fill_slab_square_ids::Apply);
        }
        stayedOpen = dialog->IsModal();
        cancelIfOpen(dialog);
    });
    EXPECT_FALSE(gui::runFillSlabSquareDialog(nullptr, model));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(2u, ui->messages().size());
    EXPECT_EQ("Введите число от 1 до 99999.", ui->messages()[0].text);
    EXPECT_EQ("Введите число от 1 до 99999.", ui->messages()[1].text);
}

TEST_F(ElementSettingsDialogsWxTest, TheSlabManagerAddsASlabAndClosesOnEdit) {
    logic_model::House house;
    gui::SlabManagerDlg model(house);
    // Stands in for the nested parameter dialog and accepts at once, so Add finishes without a
    // second modal loop waiting for input.
    model.slabParamsDialog = [](gui::CSlabParamDlg&) { return true; };
    std::vector<int> opened;
    model.showSlab = [](int) {};
    model.openSlab = [&opened](int slab) { opened.push_back(slab); };
    unsigned listed = 0;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::SlabManagerDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        pressButton(dialog, gui::slab_manager_ids::Add);
        std::vector<wxListBox*> lists;
        collect(dialog, lists);
        ASSERT_EQ(1u, lists.size());
        // Counted after Add and before Edit; the house starts without slabs, so one entry is the
        // added slab.
        listed = lists[0]->GetCount();
        lists[0]->SetSelection(0);
        pressButton(dialog, gui::slab_manager_ids::Edit);
        // EndModal may only be called on a dialog that is modal, hence the test first. Without
        // this fallback a dialog still open would keep the run call from returning.
        if (dialog->IsModal())
            dialog->EndModal(wxID_OK);
    });
    gui::runSlabManagerDialog(nullptr, model);
    EXPECT_EQ(1u, listed);
    // The braces make a list of one element, index 0, so openSlab must have been called exactly
    // once.
    EXPECT_EQ(std::vector<int>{0}, opened);
}

TEST_F(ElementSettingsDialogsWxTest, TheOldSlabManagerEndsOnlyByItsCloseBox) {
    bool stayedOpen = false;
    bool closedByBox = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::CSlabManagerDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        // None of the three buttons, Close included, may end the loop; stayedOpen is read after
        // them and Esc.
        for (int id : {gui::older_slab_manager_ids::Edit, gui::older_slab_manager_ids::Delete,
                       gui::older_slab_manager_ids::Close})
            pressButton(dialog, id);
        pressKey(dialog, WXK_ESCAPE);
        stayedOpen = dialog->IsModal();
        // Raises the same close event as the window's close box and handles it before returning,
        // so the modal state can be read on the next line.
        dialog->Close();
        closedByBox = !dialog->IsModal();
        if (dialog->IsModal())
            dialog->EndModal(wxID_OK);
    });
    gui::runCSlabManagerDialog(nullptr);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(closedByBox);
}

TEST_F(ElementSettingsDialogsWxTest, ANewLabelShowsLeftAndBottomAndAnEmptyTextCancels) {
    View2D::Service::TextLabel label(true);
    gui::LabelEditDlg model(label, math::geometry3D::Point(0, 0, 0));
    std::vector<std::string> checked;
    bool typingGoesToTheText = false;
    whenOpen([&] {
        wxDialog* dialog = openDialog(gui::LabelEditDlg::kTitle);
        ASSERT_NE(nullptr, dialog);
        gui::testing::pump();
        std::vector<wxTextCtrl*> edits;
        collect(dialog, edits);
        // The size is tested first, so edits[0] is not read from an empty list.
        typingGoesToTheText = edits.size() == 1 && wxWindow::FindFocus() == edits[0];
        std::vector<wxToggleButton*> toggles;
        collect(dialog, toggles);
        for (wxToggleButton* toggle : toggles) {
            if (toggle->GetValue())
                checked.push_back(toggle->GetLabel().utf8_string());
        }
        saveShot(dialog, "label_dialog.png");
        // The text is left as it opened, so OK meets an empty label and the run call must return
        // false.
        pressButton(dialog, gui::label_edit_ids::Ok);
        if (dialog->IsModal())
            dialog->EndModal(wxID_OK);
    });
    EXPECT_FALSE(gui::runLabelEditDialog(nullptr, model));
    // The order counts too: "L" must be collected before "B", and no other toggle may be down.
    EXPECT_EQ((std::vector<std::string>{"L", "B"}), checked);
    EXPECT_TRUE(typingGoesToTheText);
}

}  // namespace
