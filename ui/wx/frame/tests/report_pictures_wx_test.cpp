// Report pictures in the program: the snapshot pass runs on an EGL pbuffer
// beside the canvas's GLX context, which is current again afterwards and
// draws the plan as before. Skipped without a display.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glx.h>

#include <png.h>

#include <filesystem>

#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "platform/surface/headless_ui.h"
#include "ui/wx/frame/gl_canvas.h"
#include "ui/wx/frame/main_frame.h"
#include "ui/wx/frame/tests/main_frame_wx_fixture.h"
#include "ui/wx/tests/wx_test_app.h"
#include "view2d/framework/snap3d_pass.h"
#include "view3d/interactive/tests/test_house.h"
#include "view3d/mediator/snapshot_context.h"
#include "view3d/scene/scene.h"

namespace {

using math::geometry3D::Point;

// Without the off-screen GL library, which would take the program's GL calls.
bool writePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& bottomUp)
{
    std::filesystem::create_directories(path.parent_path());
    // The simplified libpng API needs a zeroed struct with its version set before the write call;
    // a leftover opaque pointer or a wrong version would make it fail.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A negative stride: rows bottom-up, as GL reads them.
    return png_image_write_to_file(&image, path.c_str(), 0, bottomUp.data(),
                                   -width * 4, nullptr) != 0;
}

// Each test gets the main frame of the base fixture plus a small house in the current project. The
// scene and the project are singletons that outlive a test, so both are reset on the way down.
class ReportPicturesWx : public frame_wx_test::MainFrameWxTest {
protected:
    void SetUp() override
    {
        MainFrameWxTest::SetUp();
        // A skip in the base set-up does not stop this override, so it has to leave by itself
        // before touching the house.
        if (IsSkipped())
            return;
        logic_model::House& house = *logic_model::currentHouse();
        house.getProfileLibrary()->addProfile(logic_model::Profile());
        // Four walls close a rectangle of 6000 along x by 9000 along z.
        house.createWall(Point(0, 0, 0), Point(0, 0, 9000), 0, 14);
        house.createWall(Point(6000, 0, 0), Point(6000, 0, 9000), 0, 14);
        house.createWall(Point(0, 0, 0), Point(6000, 0, 0), 0, 14);
        house.createWall(Point(0, 0, 9000), Point(6000, 0, 9000), 0, 14);
        irr3d_test::addOpening(*house.getWall(0), logic_model::Embrasure::kWindow, 1200, 1200, 1200, 850);
        pump();
    }
    void TearDown() override
    {
        if (!frame)
            return;
        // The scene is emptied while the frame still stands, and the project is replaced only
        // after the frame is torn down.
        View3D::Scene::Instance().clearItems();
        MainFrameWxTest::TearDown();
        logic_model::ProjectSingleton::Instance().newProject();
    }
    // The plan as the canvas draws it, read from its back buffer.
    std::vector<unsigned char> plan()
    {
        // GL reads act on whichever context is current, so the canvas's own must be made current
        // before painting and reading. A row of four-byte pixels always meets GL's default pack
        // alignment, so the buffer needs no padding.
        EXPECT_TRUE(frame->canvas()->makeCurrent());
        frame->view().onPaint();
        const wxSize size = frame->canvas()->GetClientSize();
        std::vector<unsigned char> pixels(static_cast<std::size_t>(size.x * size.y * 4));
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    static View3D::Snap3DParams frontView()
    {
        View3D::Scene& scene = View3D::Scene::Instance();
        // The camera is chosen by its name in the shared scene, and its values are copied into the
        // parameters.
        scene.setActiveCamera("вид спереди");
        const View3D::Camera* camera = scene.getCurrentCamera();
        View3D::Snap3DParams params;
        params.name = camera->getName();
        params.eye = camera->getEye();
        params.target = camera->getTarget();
        params.up = camera->getUp();
        params.aspect = camera->getAspect();
        params.farPlane = camera->getFar();
        params.visibility.environment = false;
        return params;
    }
};

// Compares the plan and the current GLX context before and after a snapshot, and checks the
// picture taken in between.
TEST_F(ReportPicturesWx, PassOnEglGivesTheCanvasItsContextBack)
{
    const std::vector<unsigned char> before = plan();
    const GLXContext canvasContext = glXGetCurrentContext();
    ASSERT_NE(nullptr, canvasContext);
    View3D::Snap3DPass* pass = View3D::snap3DPass();
    ASSERT_NE(nullptr, pass);
    ASSERT_TRUE(pass->begin());
    View3D::Snap3D snap(frontView(), PixelBuffer());
    pass->take(snap);
    pass->end();
    EXPECT_EQ(canvasContext, glXGetCurrentContext());

    const PixelBuffer& image = snap.getImage();
    const int width = image.getHeight();
    const int height = image.getWidth();
    ASSERT_EQ(1256, width);
    ASSERT_EQ(1006, height);
    std::vector<std::uint8_t> rgba(image.getByteSize());
    // Swaps the first and third bytes of each pixel, as the PNG is written as RGBA; green and
    // alpha keep their places.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        rgba[i] = image.getPixels()[i + 2];
        rgba[i + 1] = image.getPixels()[i + 1];
        rgba[i + 2] = image.getPixels()[i];
        rgba[i + 3] = image.getPixels()[i + 3];
    }
    EXPECT_TRUE(writePng(std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "report_3d_program.png",
                                       width, height, rgba));
    // Takes y from the top while the rows are stored bottom-up: at(628, 503) reads row 1006 - 1 -
    // 503 = 502.
    auto at = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4]; };
    const std::uint8_t* middle = at(628, 503);
    // A warm tone, red over green over blue by more than 30 in all, shows that the house was drawn
    // and that the channels are in order.
    EXPECT_TRUE(middle[0] > middle[1] && middle[1] > middle[2] && middle[0] - middle[2] > 30)
        << int(middle[0]) << " " << int(middle[1]) << " " << int(middle[2]);
    // The corners must stay white with zero alpha.
    for (auto corner : {std::pair<int, int>{0, 0}, {1255, 0}, {0, 1005}, {1255, 1005}}) {
        const std::uint8_t* c = at(corner.first, corner.second);
        EXPECT_EQ((std::vector<int>{255, 255, 255, 0}), (std::vector<int>{c[0], c[1], c[2], c[3]}));
    }
    EXPECT_EQ(before, plan());
}

// With a maker that returns null, begin fails both times, yet take and end can still be called,
// the image stays empty and one message is shown in all.
TEST_F(ReportPicturesWx, FailingMakerTellsOnceAndKeepsTheCanvasCurrent)
{
    // Called for its side effect: it makes the canvas's context current, which the last check
    // compares with.
    plan();
    const GLXContext canvasContext = glXGetCurrentContext();
    platform::HeadlessUiScope ui;
    View3D::SnapshotContextMaker program = View3D::snapshotContextMaker();
    View3D::installSnapshotContextMaker([](int, int) { return std::unique_ptr<View3D::SnapshotGlContext>(); });
    View3D::Snap3DPass* pass = View3D::snap3DPass();
    EXPECT_FALSE(pass->begin());
    View3D::Snap3D snap;
    pass->take(snap);
    pass->end();
    EXPECT_FALSE(pass->begin());
    pass->end();
    EXPECT_EQ(0u, snap.getImage().getByteSize());
    EXPECT_EQ(1u, ui->messages().size());
    EXPECT_EQ(canvasContext, glXGetCurrentContext());
    // The maker is installed program-wide, so the saved one goes back for later tests. The checks
    // above are all EXPECT, which do not return early, so a failed one still reaches this line.
    View3D::installSnapshotContextMaker(program);
}

}  // namespace
