// The program's answer to the mediator's stairs dialog on the test display:
// "Применить" gives the values back, a closed dialog gives Cancel.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "model/core/project.h"
#include "ui/dialogs/stairs_dialog.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"
#include "ui/wx/tests/wx_test_app.h"

namespace {

// Calls editStairs twice on one request, each time with a step queued by CallAfter that runs once
// the modal loop turns, finds the dialog by its title and ends it. The first run presses the apply
// button and expects the values back unchanged, the second cancels and expects false.
wxDialog* openStairsDialog()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        // A dialog that has ended can stay in the toolkit's list until it is deleted, so the title
        // alone would not do.
        if (dialog && dialog->IsModal() && dialog->GetTitle() == wxString::FromUTF8(gui::StairsParamsDlg::kTitle))
            return dialog;
    }
    return nullptr;
}

class MediatorDialogsWxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gui::testing::startWx())
            GTEST_SKIP() << "no display";
        logic_model::ProjectSingleton::Instance().newProject();
    }
};

TEST_F(MediatorDialogsWxTest, StairsValuesComeBackOnApplyAndNotOnClose)
{
    gui::WxMediatorDialogs dialogs(nullptr);
    View2D::StairsDialogRequest request{3000, 3000, 2500, 1000, 0, 45, 0, 15, 7, 250, 3, 1000, 150, false};
    wxTheApp->CallAfter([] {
        wxDialog* dialog = openStairsDialog();
        ASSERT_NE(nullptr, dialog);
        wxCommandEvent apply(wxEVT_BUTTON, 1350);
        apply.SetEventObject(dialog->FindWindow(1350));
        dialog->GetEventHandler()->ProcessEvent(apply);
        // Without this a button that does not close the dialog would leave editStairs waiting; so
        // it returns, and the ASSERT_TRUE below can report it.
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    ASSERT_TRUE(dialogs.editStairs(request));
    EXPECT_EQ(request.stepCount, 15);
    EXPECT_EQ(request.stepThickness, 45);
    EXPECT_EQ(request.level, 250);
    EXPECT_EQ(request.railingSide, 3);

    wxTheApp->CallAfter([] {
        if (wxDialog* dialog = openStairsDialog())
            dialog->EndModal(wxID_CANCEL);
    });
    EXPECT_FALSE(dialogs.editStairs(request));
}

}  // namespace
