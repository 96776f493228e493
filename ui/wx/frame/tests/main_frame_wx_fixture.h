#pragma once
// The program's main window on the test display over a new project, with
// the mediator and the editors made as the program's start makes them; the
// tests skip without a display.
#include <gtest/gtest.h>

#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/project.h"
#include "ui/wx/frame/main_frame.h"
#include "ui/wx/tests/wx_test_app.h"

namespace frame_wx_test {

class MainFrameWxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gui::testing::startWx())
            GTEST_SKIP() << "no display";
        View2D::Logic2DMediatorImpl::createInstance();
        logic_model::ProjectSingleton::Instance().newProject();
        model_editor::EditorsManagerImpl::create();
        frame = new gui::WxMainFrame;
        frame->Show();
        frame->start();
        pump();
    }
    void TearDown() override
    {
        if (!frame)
            return;
        frame->Destroy();
        pump();
        model_editor::EditorsManagerImpl::destroy();
    }

    static void pump() { gui::testing::pump(); }

    // Owned by the toolkit once shown; destroyed in TearDown.
    gui::WxMainFrame* frame = nullptr;
};

}  // namespace frame_wx_test
