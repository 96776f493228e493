#pragma once
// What the dialog views' tests share: keys and buttons pressed as the user
// presses them, a dialog's picture kept for a person to look at, and the
// fixtures that start the toolkit (the tests skip without a display).
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/listbox.h>
#include <wx/window.h>

#include <filesystem>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "model/core/project.h"
#include "ui/wx/tests/wx_test_app.h"

namespace dialog_wx_test {

using gui::testing::chooseEntry;
using gui::testing::collect;
using gui::testing::openDialog;

// The key as the dialog's key hook receives it from the window.
inline void pressKey(wxWindow* window, int key)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// The dialog's button of that id clicked.
inline void pressButton(wxWindow* dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog->FindWindow(id));
    dialog->GetEventHandler()->ProcessEvent(event);
}

// A dialog the step left open cancelled, so that its modal loop ends and the
// test goes on.
inline void cancelIfOpen(wxDialog* dialog)
{
    if (dialog->IsModal())
        dialog->EndModal(wxID_CANCEL);
}

// A line of the list chosen, as the user's choice reaches the dialog.
inline void chooseLine(wxListBox* list, int line)
{
    list->SetSelection(line);
    wxCommandEvent chosen(wxEVT_LISTBOX, list->GetId());
    chosen.SetEventObject(list);
    chosen.SetInt(line);
    list->GetEventHandler()->ProcessEvent(chosen);
}

// The window as drawn on the display, into the test artifacts.
inline void saveShot(wxWindow* window, const char* name)
{
    gui::testing::pump();
    window->Update();
    const wxSize size = window->GetClientSize();
    wxBitmap shot(size);
    wxMemoryDC memory(shot);
    wxClientDC screen(window);
    memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    memory.SelectObject(wxNullBitmap);
    std::filesystem::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    shot.SaveFile((std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / name).string(), wxBITMAP_TYPE_PNG);
}

class DialogWxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gui::testing::startWx())
            GTEST_SKIP() << "no display";
    }

    // Runs inside the next modal loop.
    static void whenOpen(std::function<void()> step) { gui::testing::whenModal(std::move(step)); }
};

// For dialogs that read or change the house: each test starts from a new
// project and leaves a new one behind.
class ProjectDialogWxTest : public DialogWxTest {
protected:
    void SetUp() override
    {
        DialogWxTest::SetUp();
        if (IsSkipped())
            return;
        logic_model::ProjectSingleton::Instance().newProject();
    }
    void TearDown() override { logic_model::ProjectSingleton::Instance().newProject(); }
};

}  // namespace dialog_wx_test
