#pragma once
// The editors as the program has them, without a window: a new project, the
// mediator, the editor manager with the plan editor current in a 1000 x 700
// window showing the model rectangle (0, 0)-(10000, 7000) (10 units per
// pixel), and recorders in place of the frame, the status bar and the
// mediator's dialogs.
#include <gtest/gtest.h>

#include "editor/editors/plan_editor.h"
#include "editor/editors_manager.h"
#include "editor/tests/editor_test_support.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/update_guard.h"

namespace editor_test {

class PlanEditorFixture : public ::testing::Test {
protected:
    static constexpr int kWindowWidth = 1000;
    static constexpr int kWindowHeight = 700;
    static constexpr double kUnitsPerPixel = 10.0;

    void SetUp() override
    {
        View2D::Logic2DMediatorImpl::createInstance();
        View2D::installMediatorDialogs(&dialogs);
        project().newProject();
        model_editor::EditorsManagerImpl::create();
        manager().currentEditor()->resize(kWindowWidth, kWindowHeight);
        manager().switchEditor(0u);
        showModelRectangle();
    }
    void TearDown() override
    {
        model_editor::EditorsManagerImpl::destroy();
        project().newProject();
        View2D::installMediatorDialogs(nullptr);
    }

    static model_editor::EditorsManagerImpl& manager() { return *model_editor::EditorsManagerImpl::Instance(); }
    static model_editor::FloorEditor& plan()
    {
        return static_cast<model_editor::FloorEditor&>(*manager().editorByIndex(0));
    }
    static logic_model::Project& project() { return logic_model::ProjectSingleton::Instance(); }
    static logic_model::House& house() { return *project().getHouse(); }
    static View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }

    // The default log profile as the active wall profile.
    void addWallProfile() { house().getProfileLibrary()->addProfile(logic_model::Profile()); }

    // A 6 x 6 m box of four walls of ten courses with the default profile:
    // every corner a notched crossing, the notches not yet fitted.
    void addNotchedBox()
    {
        using Point3 = math::geometry3D::Point;
        addWallProfile();
        logic_model::HouseUpdateGuard guard;
        house().createWall(Point3(0, 0, 0), Point3(0, 0, 6000), 0, 9);
        house().createWall(Point3(0, 0, 6000), Point3(6000, 0, 6000), 0, 9);
        house().createWall(Point3(6000, 0, 6000), Point3(6000, 0, 0), 0, 9);
        house().createWall(Point3(6000, 0, 0), Point3(0, 0, 0), 0, 9);
        house().clearAllNotches();
    }

    // (0, 0)-(10000, 7000) fills the window: a model point is at the mouse
    // point (x / 10, 700 - y / 10).
    static void showModelRectangle()
    {
        plan().getCanvas()->setWorldRectXYWH(0, 0, kWindowWidth * kUnitsPerPixel, kWindowHeight * kUnitsPerPixel);
    }
    static int mouseX(double x) { return static_cast<int>(x / kUnitsPerPixel); }
    static int mouseY(double y) { return static_cast<int>(kWindowHeight - y / kUnitsPerPixel); }

    // A click of the current tool at a model point, the way the program
    // delivers it: move there, press, release.
    static void clickAt(double x, double y)
    {
        model_editor::ModelEditor& editor = *manager().currentEditor();
        editor.onMouseMove(mouseX(x), mouseY(y), 0);
        editor.onLButtonDown(mouseX(x), mouseY(y), 0);
        editor.onLButtonUp(mouseX(x), mouseY(y), 0);
    }

    model_editor::test::RecordingFrame frame;
    model_editor::test::RecordingStatusBar statusBar;
    mediator_test::FakeDialogs dialogs;
};

}  // namespace editor_test
