#pragma once
// The main view as the program has it, without a window, for the tests of
// the view and of the commands on it: the frame state installed as the
// editors' frame, the editors made. Each test registers the commands it
// drives, then starts the view.
#include <gtest/gtest.h>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"

namespace main_view_test {

// Over a new project, the mediator made and its dialogs faked.
class MainViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        View2D::Logic2DMediatorImpl::createInstance();
        View2D::installMediatorDialogs(&dialogs);
        project().newProject();
        frame.createToolbars();
        model_editor::installEditorFrame(&frame);
        model_editor::EditorsManagerImpl::create();
    }
    void TearDown() override
    {
        model_editor::EditorsManagerImpl::destroy();
        model_editor::installEditorFrame(nullptr);
        project().newProject();
        View2D::installMediatorDialogs(nullptr);
    }

    // The plan editor current in a window of that size.
    void startView(int width = 1000, int height = 700)
    {
        view.start();
        view.onSize(width, height);
    }

    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }

    gui::MainFrameState frame;
    gui::CommandTable commands;
    gui::MainView view{frame, commands};
    mediator_test::FakeDialogs dialogs;
};

// Over the editors an editor fixture makes (its project, mediator and
// dialogs), in a 400 x 300 window.
template <class EditorFixture>
class MainViewOver : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        model_editor::installEditorFrame(&frame);
    }
    void TearDown() override
    {
        EditorFixture::TearDown();
        model_editor::installEditorFrame(nullptr);
    }

    void startView()
    {
        view.start();
        view.onSize(400, 300);
    }
    bool enabled(int command) const { return commands.state(command).enabled; }

    gui::MainFrameState frame;
    gui::CommandTable commands;
    gui::MainView view{frame, commands};
};

}  // namespace main_view_test
