// Report pictures of the test house on the off-screen context at the
// headless screen size, written to test-artifacts/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "model/core/programm.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/framework/snap3d_pass.h"
#include "view3d/interactive/tests/test_house.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/mediator/report_snapshot_pass.h"
#include "view3d/mediator/tests/offscreen_snapshot_context.h"
#include "view3d/scene/scene.h"

namespace {

using math::geometry3D::Point;

struct Bgra {
    int b, g, r, a;
};

class Picture {
public:
    explicit Picture(const PixelBuffer& image) : image_(image) {}
    int width() const { return image_.getHeight(); }
    int height() const { return image_.getWidth(); }
    // (x, y) from the top left.
    Bgra at(int x, int y) const
    {
        const unsigned char* p =
            image_.getPixels() + (static_cast<std::size_t>(height() - 1 - y) * width() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    std::size_t colours() const
    {
        std::set<std::uint32_t> seen;
        const unsigned char* p = image_.getPixels();
        for (std::size_t i = 0; i + 3 < image_.getByteSize(); i += 4)
            seen.insert(p[i] | (p[i + 1] << 8) | (p[i + 2] << 16));
        return seen.size();
    }
    bool save(const std::string& name) const
    {
        std::vector<std::uint8_t> rgba(image_.getByteSize());
        const unsigned char* p = image_.getPixels();
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            rgba[i] = p[i + 2];
            rgba[i + 1] = p[i + 1];
            rgba[i + 2] = p[i];
            rgba[i + 3] = p[i + 3];
        }
        return platform::writeRgbaPng(std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / name, width(), height(),
                                      rgba);
    }

private:
    const PixelBuffer& image_;
};

bool isWood(Bgra c) { return c.r > c.g && c.g > c.b && c.r - c.b > 30; }
bool isGrass(Bgra c) { return c.g > c.r && c.g > c.b; }
bool isSky(Bgra c) { return c.b > c.r && c.b > c.g; }
bool isClear(Bgra c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 0; }

::testing::AssertionResult looks(bool (*test)(Bgra), const char* what, const Picture& p, int x, int y)
{
    const Bgra c = p.at(x, y);
    if (test(c))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " expected at (" << x << ", " << y << "), found (" << c.r << ", "
                                         << c.g << ", " << c.b << ", " << c.a << ")";
}

class ReportPictures : public irr3d_test::TestHouseFixture {
protected:
    void SetUp() override
    {
        TestHouseFixture::SetUp();
        savedTextures = logic_model::ProgrammSingleton::Instance().getParams();
        view3d_test::installOffscreenSnapshotContexts();
        View3D::installReportSnapshotPass();
        View3D::Scene::Instance().clearItems();
        buildTestHouse();
    }
    void TearDown() override
    {
        logic_model::ProgrammSingleton::Instance().setParams(savedTextures);
        View3D::Scene::Instance().clearItems();
        TestHouseFixture::TearDown();
    }

    // The front view as a report picture, the environment on or off.
    View3D::Snap3D front(bool environment, bool walls = true)
    {
        View3D::Snap3D snap;
        View3D::Snap3DPass* pass = View3D::snap3DPass();
        EXPECT_TRUE(pass->begin());
        View3D::Scene& scene = View3D::Scene::Instance();
        scene.setActiveCamera("вид спереди");
        const View3D::Camera* camera = scene.getCurrentCamera();
        EXPECT_EQ("вид спереди", camera->getName());
        View3D::Snap3DParams params;
        params.name = camera->getName();
        params.eye = camera->getEye();
        params.target = camera->getTarget();
        params.up = camera->getUp();
        params.fovy = camera->getFovy();
        params.aspect = camera->getAspect();
        params.nearPlane = camera->getNear();
        params.farPlane = camera->getFar();
        params.visibility.environment = environment;
        params.visibility.wallBeam = walls;
        snap.setParams(params);
        pass->take(snap);
        pass->end();
        return snap;
    }

    logic_model::ProgrammParams savedTextures;
};

TEST_F(ReportPictures, FrontWithoutEnvironment)
{
    const View3D::Snap3D snap = front(false);
    const Picture p(snap.getImage());
    ASSERT_EQ(1256, p.width());
    ASSERT_EQ(1006, p.height());
    EXPECT_TRUE(p.save("report_3d_front.png"));
    EXPECT_TRUE(looks(isWood, "wood", p, 628, 503));
    for (auto corner : {std::pair<int, int>{0, 0}, {1255, 0}, {0, 1005}, {1255, 1005}})
        EXPECT_TRUE(looks(isClear, "clear colour", p, corner.first, corner.second));
}

TEST_F(ReportPictures, FrontWithEnvironment)
{
    const View3D::Snap3D snap = front(true);
    const Picture p(snap.getImage());
    EXPECT_TRUE(p.save("report_3d_environment.png"));
    EXPECT_TRUE(looks(isWood, "wood", p, 628, 503));
    EXPECT_TRUE(looks(isSky, "sky", p, 628, 60));
    EXPECT_TRUE(looks(isGrass, "grass", p, 628, 950));
    EXPECT_GT(p.colours(), 100u);
    // The pass put back what it changed.
    EXPECT_TRUE(View3D::Scene::Instance().getVisibility().environment);
}

TEST_F(ReportPictures, WallsTakeTheBeamPictureAndHideByKind)
{
    const auto red = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "red_beam_texture.png";
    ASSERT_TRUE(platform::writeRgbaPng(red, 2, 2, std::vector<std::uint8_t>(16, 0)));
    {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < 4; ++i)
            pixels.insert(pixels.end(), {255, 0, 0, 255});
        ASSERT_TRUE(platform::writeRgbaPng(red, 2, 2, pixels));
    }
    logic_model::ProgrammParams params = logic_model::ProgrammSingleton::Instance().getParams();
    params.textures.setPath(logic_model::ProgrammParamsTextures::Beam, red.string());
    logic_model::ProgrammSingleton::Instance().setParams(params);
    const View3D::Snap3D shown = front(false);
    const Bgra wall = Picture(shown.getImage()).at(628, 503);
    EXPECT_GT(wall.r, wall.b);
    EXPECT_GT(wall.r, wall.g);
    const View3D::Snap3D hidden = front(false, false);
    EXPECT_TRUE(looks(isClear, "clear colour", Picture(hidden.getImage()), 628, 503));
}

}  // namespace
