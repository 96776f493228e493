// Report pictures of the test house on the off-screen context at the
// headless screen size, written to test-artifacts/ for a person to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "model/core/programm.h"
#include "model/testing/generated_plan_elements.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/framework/snap3d_pass.h"
#include "view3d/interactive/tests/test_house.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/mediator/report_snapshot_pass.h"
#include "view3d/mediator/tests/offscreen_snapshot_context.h"
#include "view3d/scene/scene.h"

namespace {

using math::geometry3D::Point;

// Channels are ints so that a failure message prints them as numbers, not as characters.
struct Bgra {
    int b, g, r, a;
};

// Reads a snapshot's pixel buffer as a picture with its origin at the top left. It keeps only a
// reference, so the Snap3D that owns the image must outlive it.
class Picture {
public:
    explicit Picture(const PixelBuffer& image) : image_(image) {}
    // The buffer's sides are swapped against the picture's: its height is the number of pixels
    // across, its width the number of rows. Every offset below relies on this.
    int width() const { return image_.getHeight(); }
    int height() const { return image_.getWidth(); }
    // (x, y) from the top left.
    Bgra at(int x, int y) const
    {
        // Rows are stored from the bottom up, four bytes to the pixel, so y is turned over. In a
        // picture of 1256 x 1006, (0, 0) is pixel 1005 * 1256 = 1262280 of the buffer.
        const unsigned char* p =
            image_.getPixels() + (static_cast<std::size_t>(height() - 1 - y) * width() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    std::size_t colours() const
    {
        // Distinct colours are counted without alpha: the three channels are packed into one
        // integer and the set drops repeats.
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
        // The PNG writer takes red first while the buffer has blue first, so bytes 0 and 2 change
        // places. The order of the rows is left alone.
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

// Wood means channels falling strictly from red to blue with more than 30 between the ends: (180,
// 130, 90) passes, a grey such as (128, 128, 128) does not.
bool isWood(Bgra c) { return c.r > c.g && c.g > c.b && c.r - c.b > 30; }
// The leading channel must be strictly the greatest, so greys and ties are neither grass nor sky.
bool isGrass(Bgra c) { return c.g > c.r && c.g > c.b; }
bool isSky(Bgra c) { return c.b > c.r && c.b > c.g; }
// Alpha is part of the test: an opaque white surface is not taken for the cleared background.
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
    // Derived fixtures override only this and hand start() another house; the rest of the set-up
    // stays the same.
    void SetUp() override { start([this] { buildTestHouse(); }); }
    void start(const std::function<void()>& build)
    {
        TestHouseFixture::SetUp();
        // Holds all the program parameters, not just textures. A test may change them in the
        // singleton, and TearDown puts this copy back.
        savedTextures = logic_model::ProgrammSingleton::Instance().getParams();
        view3d_test::installOffscreenSnapshotContexts();
        View3D::installReportSnapshotPass();
        // Items left by an earlier test go before the new house is built, or they would show in
        // its pictures.
        View3D::Scene::Instance().clearItems();
        build();
    }
    // One picture through the report's snapshot pass.
    static View3D::Snap3D take(const View3D::Snap3DParams& params)
    {
        View3D::Snap3D snap;
        snap.setParams(params);
        View3D::Snap3DPass* pass = View3D::snap3DPass();
        // The pass is a bracket: begin(), any number of take() calls, then end(). EXPECT is used
        // because gtest's ASSERT macros cannot stand in a function that returns a value.
        EXPECT_TRUE(pass->begin());
        pass->take(snap);
        pass->end();
        return snap;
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
        // The preset is chosen after begin() and the name is checked, so a picture from some other
        // current camera does not go unnoticed.
        scene.setActiveCamera("вид спереди");
        const View3D::Camera* camera = scene.getCurrentCamera();
        EXPECT_EQ("вид спереди", camera->getName());
        View3D::Snap3DParams params;
        params.name = camera->getName();
        params.eye = camera->getEye();
        // getTarget() gives the point one unit ahead of the eye, not the one the camera was aimed
        // at. The direction is the same, and so is the view.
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
    // The context is 1280 x 1024; a border of 12 left and right and 9 at top and bottom leaves
    // 1256 x 1006. The middle pixel is then (628, 503).
    ASSERT_EQ(1256, p.width());
    ASSERT_EQ(1006, p.height());
    EXPECT_TRUE(p.save("report_3d_front.png"));
    EXPECT_TRUE(looks(isWood, "wood", p, 628, 503));
    // An untouched corner shows that nothing but the house was drawn; 1255 and 1005 are the last
    // valid indices.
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
    // A few flat fills would pass the three probes above but not reach a hundred colours.
    EXPECT_GT(p.colours(), 100u);
    // The pass put back what it changed.
    EXPECT_TRUE(View3D::Scene::Instance().getVisibility().environment);
}

TEST_F(ReportPictures, WallsTakeTheBeamPictureAndHideByKind)
{
    const auto red = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "red_beam_texture.png";
    ASSERT_TRUE(platform::writeRgbaPng(red, 2, 2, std::vector<std::uint8_t>(16, 0)));
    {
        // Four texels of opaque red, 16 bytes in all, replace the zero-filled picture before the
        // path is handed to the program parameters.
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
    // Only the lead of red is checked, not its exact value, since lighting may dim the texture.
    EXPECT_GT(wall.r, wall.b);
    EXPECT_GT(wall.r, wall.g);
    // The same pixel turns clear once walls are hidden, so it was a wall that showed the red
    // there.
    const View3D::Snap3D hidden = front(false, false);
    EXPECT_TRUE(looks(isClear, "clear colour", Picture(hidden.getImage()), 628, 503));
}

// The L house of two rooms in orthographic report pictures, 10 mm to the
// pixel, environment hidden: it stands where the plan draws it (x to the
// right, y up), not as its mirror image.
class ReportLHousePictures : public ReportPictures {
protected:
    void SetUp() override { start([this] { buildLHouse(); }); }

    static constexpr double kMillimetresPerPixel = 10.0;
    // The snapshot pass draws on the whole 1280 x 1024 context and keeps it
    // without a border of 12 pixels left and right, 9 at top and bottom.
    static View3D::Snap3DParams view(const Point& eye, const Point& target, const math::geometry3D::Vector& up)
    {
        View3D::Snap3DParams params;
        params.name = "test";
        params.projectionType = View3D::Snap3DParams::Orthographic;
        params.eye = eye;
        params.target = target;
        params.up = up;
        // The lens covers the whole context, 12800 x 10240 mm, not the cropped picture; otherwise
        // the scale would not be 10 mm to the pixel.
        params.orthoWidth = 1280 * kMillimetresPerPixel;
        params.orthoHeight = 1024 * kMillimetresPerPixel;
        params.visibility.environment = false;
        return params;
    }
    static std::pair<int, int> pixel(double across, double up)
    {
        // Offsets in millimetres from the view's centre become a pixel of the cropped picture; y
        // runs down, hence the minus. 1000 across and 500 up gives (640 + 100 - 12, 512 - 50 - 9)
        // = (728, 453).
        return {static_cast<int>(std::lround(640 + across / kMillimetresPerPixel)) - 12,
                static_cast<int>(std::lround(512 - up / kMillimetresPerPixel)) - 9};
    }
    // Model coordinates of the placed house: the plan's x is the model's z.
    Point centre() const { return house().getTransformedExtent().center(); }
    // From high above the house's middle with the plan's y up the picture.
    View3D::Snap3DParams top() const
    {
        const Point c = centre();
        // The line of sight is vertical, so up cannot be y. With up along +x the picture's right
        // comes out as +z, which is the plan's x.
        return view(Point(c.x(), c.y() + 20000, c.z()), c, math::geometry3D::Vector(1, 0, 0));
    }
    std::pair<int, int> topPixel(double x, double y) const
    {
        const Point at = house().getTransform().apply(planPoint(x, y));
        // Must agree with top(): model z runs across and model x runs up, both measured from the
        // centre the camera aims at.
        return pixel(at.z() - centre().z(), at.x() - centre().x());
    }
    // From below the plan, looking up it, as the report's front view does.
    View3D::Snap3DParams front() const
    {
        const Point c = centre();
        // Seen along +x with y up, the picture's right is again +z, so the plan's left stays on
        // the left.
        return view(Point(c.x() - 30000, c.y(), c.z()), c, math::geometry3D::Vector(0, 1, 0));
    }
    std::pair<int, int> frontPixel(double x, double height) const
    {
        // The plan's y is depth in this view, and an orthographic picture does not depend on
        // depth, so 0 serves for every point.
        const Point at = house().getTransform().apply(planPoint(x, 0));
        return pixel(at.z() - centre().z(), at.y() + height - centre().y());
    }
};

TEST_F(ReportLHousePictures, TopViewShowsTheHouseTheWayThePlanDoes)
{
    const View3D::Snap3D snap = take(top());
    const Picture p(snap.getImage());
    EXPECT_TRUE(p.save("report_3d_top_l_house.png"));
    // Points in plan millimetres that lie on wood. The first two have their mirror images about
    // the middle of the 7000 wide house, 5250 and 1750, in the clear list below, so a mirrored
    // picture fails both loops.
    for (auto [x, y] : {std::pair{1750.0, 5000.0}, {5250.0, 2500.0}, {7000.0, 1250.0}, {kColumnX, kColumnY}}) {
        const auto [px, py] = topPixel(x, y);
        EXPECT_TRUE(looks(isWood, "wood", p, px, py)) << "plan " << x << ", " << y;
    }
    for (auto [x, y] : {std::pair{5250.0, 5000.0}, {1750.0, 2500.0}, {7000.0 - kColumnX, kColumnY}}) {
        const auto [px, py] = topPixel(x, y);
        EXPECT_TRUE(looks(isClear, "clear colour", p, px, py)) << "plan " << x << ", " << y;
    }
}

TEST_F(ReportLHousePictures, ColumnStandsUprightWhereThePlanPutsIt)
{
    View3D::Snap3DParams params = top();
    // With walls and embrasures hidden, wood at the probe can only be the column and not a wall
    // beneath it.
    params.visibility.wallBeam = false;
    params.visibility.embrasure = false;
    const View3D::Snap3D snap = take(params);
    const Picture p(snap.getImage());
    EXPECT_TRUE(p.save("report_3d_top_column.png"));
    const auto [cx, cy] = topPixel(kColumnX, kColumnY);
    EXPECT_TRUE(looks(isWood, "the column's top", p, cx, cy));
    // The probes lie 300 mm, or 30 pixels, from the axis on four sides. An upright column is seen
    // end-on and leaves them clear; a lying one would cover some.
    for (auto [dx, dy] : {std::pair{300.0, 0.0}, {-300.0, 0.0}, {0.0, 300.0}, {0.0, -300.0}}) {
        const auto [px, py] = topPixel(kColumnX + dx, kColumnY + dy);
        EXPECT_TRUE(looks(isClear, "clear colour", p, px, py)) << dx << ", " << dy;
    }
}

TEST_F(ReportLHousePictures, FrontViewShowsTheDoorLeftAndTheWindowRight)
{
    View3D::Snap3DParams params = front();
    // Hides the logs and the column, which could otherwise cover the probes and give the wrong
    // answer.
    params.visibility.wallBeam = false;
    params.visibility.column = false;
    const View3D::Snap3D snap = take(params);
    const Picture p(snap.getImage());
    EXPECT_TRUE(p.save("report_3d_front_openings.png"));
    const auto [dx, dy] = frontPixel(950.0, 400.0);
    // The leaf's colour is not fixed here, so anything other than the clear colour counts as a
    // door.
    EXPECT_FALSE(looks(isClear, "clear colour", p, dx, dy)) << "the door's leaf expected at " << dx << ", " << dy;
    // At the same 400 mm height the door has its leaf but the window has nothing, which tells the
    // two apart.
    const auto [wx, wy] = frontPixel(5600.0, 400.0);
    EXPECT_TRUE(looks(isClear, "nothing below the window", p, wx, wy));
}

// How many pixels change when the back faces are drawn as well: next to
// none when the outer faces hide the inner ones.
int pixelsOnlyBackFacesChange(const View3D::Snap3DParams& params)
{
    View3D::Snap3D culled;
    culled.setParams(params);
    // Copied before either picture is taken, so both start from the same parameters.
    View3D::Snap3D all = culled;
    View3D::Snap3DPass* pass = View3D::snap3DPass();
    EXPECT_TRUE(pass->begin());
    pass->take(culled);
    // Switched off between two takes of one pass. The comparison needs take() to leave this state
    // alone: were it to enable culling again, the pictures would match and the count would say
    // nothing.
    glDisable(GL_CULL_FACE);
    pass->take(all);
    pass->end();
    const Picture a(culled.getImage());
    const Picture b(all.getImage());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Bgra p = a.at(x, y);
            const Bgra q = b.at(x, y);
            // Alpha is left out; only a visible change of colour counts.
            if (p.r != q.r || p.g != q.g || p.b != q.b)
                ++differing;
        }
    return differing;
}

// Integer division gives 2527 pixels, a fifth of a percent of the picture, as room for edges.
constexpr int kFewPixels = 1256 * 1006 / 500;

TEST_F(ReportLHousePictures, BackFaceCullingTakesOnlyHiddenFaces)
{
    for (const View3D::Snap3DParams& params : {top(), front()}) {
        View3D::Snap3DParams logs = params;
        logs.visibility.embrasure = false;
        // The eye's x tells which view failed: the front view's is 30000 less than the top view's.
        EXPECT_LT(pixelsOnlyBackFacesChange(logs), kFewPixels) << params.eye.x();
    }
}

// The L house on a foundation of bands round four yards, under a hip roof.
class ReportFoundationAndRoof : public ReportLHousePictures {
protected:
    void SetUp() override
    {
        // Calls start() directly, not the parent's SetUp, so the base set-up runs once and the
        // additions join the same build step.
        start([this] {
            buildLHouse();
            model_testing::addBands(house(), {3, 3500});
            model_testing::addRoofs(house(), {1, 3, 7000, 5000, 1000});
        });
    }
};

TEST_F(ReportFoundationAndRoof, EveryKindShowsItsOuterFaces)
{
    const Point c = centre();
    // A raised corner view shows two sides and the top together.
    const View3D::Snap3DParams corner =
        view(Point(c.x() - 20000, c.y() + 15000, c.z() - 20000), c, math::geometry3D::Vector(0, 1, 0));
    for (int kind = 0; kind < 9; ++kind) {
        View3D::Snap3DParams alone = corner;
        // One kind is drawn at a time so that no other kind can cover its faces. A kind that draws
        // nothing gives two equal pictures and passes.
        for (int k = 0; k < 9; ++k)
            alone.visibility.set(k, k == kind);
        EXPECT_LT(pixelsOnlyBackFacesChange(alone), kFewPixels) << "kind " << kind;
    }
}

}  // namespace
