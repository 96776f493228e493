// "Создать отчеты" chosen while the 3D view is shown: the report pictures
// are made in a context of their own beside the canvas's and the 3D view's,
// and back on the plan every text reads as before. Three off-screen
// contexts stand in for the program's: the canvas the editors draw in, the
// 3D view's (current while it shows, as the engine leaves it), the pictures'.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "editor/editors_manager.h"
#include "editor/gl_surface.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "platform/surface/headless_ui.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "platform/offscreen_gl/png_file.h"
#include "report/report_mediator.h"
#include "report/snaps/report_snap_3d.h"
#include "ui/commands/document_commands.h"
#include "ui/commands/edit_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/frame/tests/main_view_fixture.h"
#include "ui/commands/view3d_commands.h"
#include "ui/commands/mediator_report_builders.h"
#include "ui/frame/view3d_port.h"
#include "view2d/framework/gl_font_manager.h"
#include "view3d/mediator/tests/offscreen_snapshot_context.h"

namespace {

using namespace gui;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The editors' window: frames only in 2D mode, each with its own context
// current and named to the fonts, as the program's GL canvas does.
class CanvasSurface : public model_editor::GlSurface {
public:
    explicit CanvasSurface(const MainView& view) : view_(view) { model_editor::installGlSurface(this); }
    ~CanvasSurface() override
    {
        model_editor::installGlSurface(nullptr);
        if (context.makeCurrent())
            Text::GLFontManager::Instance().releaseContext(context.token());
    }
    bool beginFrame() override
    {
        if (view_.viewMode() != kViewMode2D || !context.makeCurrent())
            return false;
        Text::GLFontManager::Instance().useContext(context.token());
        return true;
    }
    void swapBuffers() override {}

    platform::OffscreenGlContext context{kWidth, kHeight};

private:
    const MainView& view_;
};

// The interactive view: its context is current from its start, and again
// for every frame; it lets go of it when it ends.
class InteractiveView : public View3DPort {
public:
    bool createDevice() override { return context.makeCurrent(); }
    void rebuildScene() override {}
    void destroyDevice() override
    {
        context.makeCurrent();
        context.release();
    }
    void renderFrame() override
    {
        context.makeCurrent();
        glClearColor(0.3f, 0.6f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void resize(int, int) override {}
    void onLButtonDown(int, int) override {}
    void onLButtonUp(int, int) override {}
    void onMouseMove(int, int) override {}
    void onKeyDown(int) override {}
    void onKeyUp(int) override {}

    platform::OffscreenGlContext context{64, 64};
};

class ReportPicturesIn3D : public main_view_test::MainViewFixture {
protected:
    void SetUp() override
    {
        MainViewFixture::SetUp();
        registerEditCommands(view);
        registerView3DCommands(view);
        registerDocumentCommands(view, &builders, DocumentWindow{});
        view.install3D(&interactive, nullptr, nullptr);
        view3d_test::installOffscreenSnapshotContexts();
        startView(kWidth, kHeight);
    }
    void TearDown() override
    {
        MainViewFixture::TearDown();
        View2D::reportMediator()->clearReports();
        View3D::installSnapshotContextMaker(nullptr);
    }

    // Four walls of 9 m and 6 m, 15 courses: the plan shows the axes' names
    // and the dimensions' figures.
    static void makeWalls()
    {
        logic_model::House& house = *project().getHouse();
        if (!house.getProfileLibrary()->getActiveProfile(logic_model::Profile::kWalls))
            house.getProfileLibrary()->addProfile(logic_model::Profile());
        using Point = math::geometry3D::Point;
        const Point corners[] = {Point(0, 0, 0), Point(9000, 0, 0), Point(9000, 0, 6000), Point(0, 0, 6000)};
        logic_model::HouseUpdateGuard guard;
        for (int i = 0; i < 4; ++i)
            house.createWall(corners[i], corners[(i + 1) % 4], 0, 14);
    }
    // The plan as the canvas shows it now.
    std::vector<std::uint8_t> plan(const char* name)
    {
        view.onPaint();
        std::vector<std::uint8_t> pixels = canvas.context.readRgba();
        platform::writeRgbaPng(std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / name, kWidth, kHeight, pixels);
        return pixels;
    }

    platform::HeadlessUiScope ui;
    CanvasSurface canvas{view};
    InteractiveView interactive;
    MediatorReportBuilders builders;
};

TEST_F(ReportPicturesIn3D, PlanReadsAsBeforeAfterTheReportsWereMadeFromThe3DView)
{
    makeWalls();
    // The plan as choosing its editor shows it: fitted to the window.
    commands.run(kCmdPlanEditor);
    const std::vector<std::uint8_t> before = plan("reports_in_3d_plan_before.png");

    commands.run(kCmdView3D);
    ASSERT_TRUE(view.view3DActive());
    ASSERT_TRUE(interactive.context.isCurrent());
    ui->answerMessage(MessageResult::Yes);  // the 9 m logs are longer than the maximum
    ASSERT_TRUE(commands.run(kCmdCreateReports));
    EXPECT_TRUE(interactive.context.isCurrent()) << "the 3D view lost its context to the pictures";
    const logic_model::report::ReportSnap3D* picture = nullptr;
    for (const auto& report : *View2D::reportMediator()->getReports())
        if (report->getTitle() == "Вид спереди")
            picture = dynamic_cast<const logic_model::report::ReportSnap3D*>(report.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->getSnap().getImage().getByteSize(), 0u);
    view.renderFrame3D();

    commands.run(kCmdPlanEditor);
    ASSERT_EQ(view.viewMode(), kViewMode2D);
    const std::vector<std::uint8_t> after = plan("reports_in_3d_plan_after.png");
    std::size_t differing = 0;
    for (std::size_t i = 0; i < before.size(); i += 4)
        differing += before[i] != after[i] || before[i + 1] != after[i + 1] || before[i + 2] != after[i + 2];
    EXPECT_EQ(differing, 0u) << "pixels of the plan changed: see reports_in_3d_plan_after.png";
}

}  // namespace
