/*
 * Drives the main view through key, mouse, size and command calls and checks what it passes on to
 * the 3D view, using a port that logs each call as text. Entering 3D creates the device and then
 * builds the scene; from then on keys, left-button input and sizes go to the port, until switching
 * to the plan editor destroys the device. The tests also cover what must stay quiet: the hidden
 * plan, a second request for 3D and a device that does not start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/tests/editor_test_support.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "platform/surface/headless_ui.h"
#include "ui/commands/edit_commands.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/frame/tests/main_view_fixture.h"
#include "ui/commands/view3d_commands.h"
#include "ui/frame/view3d_port.h"

namespace {

using namespace gui;

// Records what the main view asks of the 3D view.
class RecordingPort : public View3DPort {
public:
    bool createDevice() override
    {
        // Logged before the answer is given, so a refused start still leaves "create" in the list.
        calls.push_back("create");
        return deviceStarts;
    }
    void rebuildScene() override { calls.push_back("rebuild"); }
    void destroyDevice() override { calls.push_back("destroy"); }
    void renderFrame() override { calls.push_back("frame"); }
    void resize(int w, int h) override { calls.push_back("resize " + std::to_string(w) + "x" + std::to_string(h)); }
    void onLButtonDown(int, int) override { calls.push_back("down"); }
    void onLButtonUp(int, int) override { calls.push_back("up"); }
    void onMouseMove(int, int) override { calls.push_back("move"); }
    void onKeyDown(int key) override { calls.push_back("key " + std::to_string(key)); }
    void onKeyUp(int key) override { calls.push_back("release " + std::to_string(key)); }

    bool deviceStarts = true;
    std::vector<std::string> calls;
};

class MainView3D : public main_view_test::MainViewFixture {
protected:
    // startView comes last: the editors made by the base have to exist by then, and the commands
    // and the port have to be in place before a test drives the view.
    void SetUp() override
    {
        MainViewFixture::SetUp();
        registerEditCommands(view);
        registerView3DCommands(view);
        view.install3D(&port, nullptr, nullptr);
        startView();
    }

    platform::HeadlessUiScope ui;
    RecordingPort port;
};

TEST_F(MainView3D, F7EntersThe3DViewAndAnEditorLeavesIt)
{
    view.onKeyDown(kKeyF7, 1, 0, false);
    EXPECT_EQ(view.viewMode(), kViewMode3D);
    EXPECT_TRUE(view.view3DActive());
    EXPECT_EQ(frame.menu(), kMenu3D);
    // SetUp already sized the window to 1000 x 700, yet no resize is listed: a size given in plan
    // mode is not passed to the port. Neither is the F7 press itself.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"create", "rebuild"}));

    // Keys and the mouse steer the camera; F3 is no shortcut here.
    port.calls.clear();
    view.onKeyDown(9, 1, 0, false);
    view.onKeyUp(9, 1, 0);
    view.onKeyDown(0x72, 1, 0, false);
    view.onLButtonDown(5, 5, 1);
    view.onMouseMove(6, 6, 1);
    view.onLButtonUp(6, 6, 0);
    view.renderFrame3D();
    view.onSize(800, 600);
    // Key 0x72 appears as 114 because the port logs key codes in decimal.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"key 9", "release 9", "key 114", "down", "move", "up", "frame",
                                                    "resize 800x600"}));
    EXPECT_EQ(view.viewMode(), kViewMode3D);

    port.calls.clear();
    commands.run(kCmdPlanEditor);
    EXPECT_EQ(view.viewMode(), kViewMode2D);
    EXPECT_FALSE(view.view3DActive());
    EXPECT_EQ(port.calls, (std::vector<std::string>{"destroy"}));
    view.renderFrame3D();
    // The one call is the destroy from leaving 3D; a frame asked for afterwards adds nothing.
    EXPECT_EQ(port.calls.size(), 1u);
}

// Over the 3D view the status bar shows no plan coordinates or measures,
// and the wheel and the middle button leave the hidden plan where it was.
TEST_F(MainView3D, The3DViewShowsNoPlanCoordinatesAndLeavesThePlanAlone)
{
    model_editor::test::RecordingStatusBar status;
    view.onMouseMove(300, 200, 0);
    // Both panes must hold text before F7, or finding them empty afterwards would prove nothing.
    ASSERT_NE(status.pane("main"), "");
    status.setPaneText("dx=100", gui::kDeltaPane);
    const math::AlignRect planShown = view.editor()->getVisibleRect();

    view.onKeyDown(kKeyF7, 1, 0, false);
    EXPECT_EQ(status.pane("main"), "");
    EXPECT_EQ(status.pane(gui::kDeltaPane), "");
    view.onMouseWheel(300, 200, 120, 120, 0);
    view.onMButtonDown(300, 200, 0);
    view.onMouseMove(500, 400, 0);
    view.onMButtonUp(500, 400, 0);
    EXPECT_EQ(status.pane("main"), "");

    commands.run(kCmdPlanEditor);
    // A shifted left or top would reveal a pan by the middle button, a different width a zoom by
    // the wheel.
    const math::AlignRect planAgain = view.editor()->getVisibleRect();
    EXPECT_DOUBLE_EQ(planAgain.left, planShown.left);
    EXPECT_DOUBLE_EQ(planAgain.top, planShown.top);
    EXPECT_DOUBLE_EQ(planAgain.width(), planShown.width());
}

TEST_F(MainView3D, SecondF7OnlyShowsThe3DMenuAgain)
{
    commands.run(kCmdView3D);
    commands.run(kCmdView3D);
    // One create and one rebuild for two requests: the second neither restarts the device nor
    // builds the scene again.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"create", "rebuild"}));
    EXPECT_EQ(view.viewMode(), kViewMode3D);
}

TEST_F(MainView3D, WithoutADeviceTheUserIsToldAndNothingRenders)
{
    port.deviceStarts = false;
    commands.run(kCmdView3D);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].text, "Ошибка инициализации");
    // Mode and device are tracked apart: the view is in 3D mode though not active, so the plan
    // editor command still has a mode to leave.
    EXPECT_EQ(view.viewMode(), kViewMode3D);
    EXPECT_FALSE(view.view3DActive());
    view.renderFrame3D();
    view.onKeyDown(9, 1, 0, false);
    EXPECT_EQ(port.calls, (std::vector<std::string>{"create"}));
    commands.run(kCmdPlanEditor);
    EXPECT_EQ(view.viewMode(), kViewMode2D);
    // No destroy is sent, because the device never started.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"create"}));
}

}  // namespace
