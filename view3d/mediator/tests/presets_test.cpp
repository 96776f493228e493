// Camera presets, named views and the snapshot context on the test houses.
#include <gtest/gtest.h>

#include "model/core/project.h"
#include "model/core/profile_library.h"
#include "model/roof/tests/roof_test_support.h"
#include "model/walls/column.h"
#include "platform/surface/headless_ui.h"
#include "view3d/interactive/tests/test_house.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/mediator/snapshot_context.h"
#include "view3d/mediator/tests/offscreen_snapshot_context.h"
#include "view3d/scene/scene.h"

namespace {

using math::geometry3D::Point;
using math::geometry3D::Vector;

// The scene is one process-wide instance, so its items and cameras would leak from one test into
// the next; the fixture resets it on both sides of every test. The mediator is a plain member, and
// gtest builds a new fixture per test, so each test starts with a fresh one.
class PresetsTest : public irr3d_test::TestHouseFixture {
protected:
    void SetUp() override
    {
        TestHouseFixture::SetUp();
        resetScene();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the scene is emptied first, while the base fixture's house
        // still stands.
        resetScene();
        TestHouseFixture::TearDown();
    }
    static void resetScene()
    {
        View3D::Scene& scene = View3D::Scene::Instance();
        scene.clearItems();
        // Cameras go from the end, so the indices of the remaining ones do not shift, and the loop
        // stops at one. An empty scene gets a default camera instead, so exactly one is left
        // either way.
        while (scene.getCameraCount() > 1)
            scene.removeCamera(scene.getCameraCount() - 1);
        if (scene.getCameraCount() == 0)
            scene.addCamera(View3D::Camera());
    }
    static std::vector<std::string> cameraNames()
    {
        // Names come in scene order, so comparing the list checks the order of the presets as well
        // as their presence.
        std::vector<std::string> out;
        View3D::Scene& scene = View3D::Scene::Instance();
        for (int i = 0; i < scene.getCameraCount(); ++i)
            out.push_back(scene.getCamera(i)->getName());
        return out;
    }
    static std::string current() { return View3D::Scene::Instance().getCurrentCamera()->getName(); }

    View3D::Logic3DMediator mediator;
};

TEST_F(PresetsTest, FirstPassOfAHouseWithWallsGivesSevenCameras)
{
    buildTestHouse();
    mediator.refreshCameras();
    EXPECT_EQ((std::vector<std::string>{"вид слева", "вид спереди", "вид справа", "вид сзади", "вид сверху",
                                        "обход вокруг дома", "облет модели"}),
              cameraNames());
    // The first pass leaves the last preset of the list current.
    EXPECT_EQ("облет модели", current());
}

TEST_F(PresetsTest, FrontViewStandsTenMetresOffTheHouse)
{
    // Walls from x = 94000 to 106000 around the house origin (100000, 0, 100000).
    draw(Point(-6000, 0, -3000), Point(6000, 0, -3000));
    draw(Point(-6000, 0, 3000), Point(6000, 0, 3000));
    const math::Extent e = house().getTransformedExtent();
    ASSERT_NEAR(100000.0, e.center().x(), 1e-6);
    ASSERT_NEAR(12000.0, e.width(), 1e-6);
    const double cz = e.center().z();
    for (const View3D::Camera& camera : mediator.computeCameraPresets()) {
        if (camera.getName() != "вид спереди")
            continue;
        // The house is 12000 wide about x = 100000, so its near side is at 94000; ten metres
        // further out gives 84000. The view looks along +x.
        EXPECT_EQ(Point(84000, 1700, cz), camera.getEye());
        Vector towards = camera.getDirection();
        EXPECT_NEAR(1.0, towards.x, 1e-12);
        EXPECT_NEAR(1.0, camera.getUp().y, 1e-12);
        return;
    }
    // Reached only when no preset bore the name, since the loop returns after checking the first
    // match.
    FAIL() << "no front view";
}

TEST_F(PresetsTest, ColumnsWithoutWallsGiveSixPresets)
{
    house().getProfileLibrary()->addProfile(roof_test::profileOf(logic_model::Profile::kColumns, 200, 200));
    house().addColumn(Point(0, 0, 0), 2500);
    ASSERT_EQ(1u, house().getColumns().size());
    mediator.refreshCameras();
    // One camera fewer than with walls; the current one is the name that stands sixth in the full
    // list.
    EXPECT_EQ(6, View3D::Scene::Instance().getCameraCount());
    EXPECT_EQ("обход вокруг дома", current());
}

TEST_F(PresetsTest, SecondPassKeepsAMovedPresetAndTheCurrentCamera)
{
    buildTestHouse();
    mediator.refreshCameras();
    View3D::Scene& scene = View3D::Scene::Instance();
    scene.setActiveCamera("вид справа");
    // The pointer edits the scene's own camera. It is not used after addCamera below; the check
    // fetches the camera again by index.
    View3D::Camera* left = scene.getCamera(0);
    ASSERT_EQ("вид слева", left->getName());
    left->lookAt(Point(1, 2, 3), Point(4, 5, 6), Vector(0, 1, 0));
    View3D::Camera extra;
    extra.setName("своя");
    scene.addCamera(extra);
    scene.setActiveCamera("вид справа");
    mediator.refreshCameras();
    // Seven, not eight: the pass drops the added camera, yet keeps the moved eye of the preset.
    EXPECT_EQ(7, scene.getCameraCount());
    EXPECT_EQ(Point(1, 2, 3), scene.getCamera(0)->getEye());
    EXPECT_EQ("вид справа", current());
}

TEST_F(PresetsTest, StoringAViewTwiceAppendsTwoRecords)
{
    buildTestHouse();
    mediator.refreshCameras();
    // Counted first because the project may already hold views; the checks are relative to this
    // number.
    const std::size_t before = logic_model::getProjectParams().views3d.views.size();
    mediator.storeNamedView("с угла");
    mediator.storeNamedView("с угла");
    const auto& views = logic_model::ProjectSingleton::Instance().getParams().views3d.views;
    ASSERT_EQ(before + 2, views.size());
    const View3D::Snap3DParams& view = views.back();
    EXPECT_EQ("с угла", view.name);
    EXPECT_EQ(0, view.projectionType);
    EXPECT_EQ(4, view.code);
    EXPECT_EQ(View3D::Scene::Instance().getCurrentCamera()->getEye(), view.eye);
    // Equal records show that a repeated name neither replaces nor renames the earlier view.
    EXPECT_EQ(views[before], views[before + 1]);
}

TEST_F(PresetsTest, FailingContextTakesNoPictureTellsOnceAndGivesTheMainContextBack)
{
    platform::HeadlessUiScope ui;
    int restored = 0;
    // The lambda refers to a local counter, so the restorer is taken out again at the end of the
    // test.
    View3D::installMainContextRestorer([&restored] { ++restored; });
    View3D::installSnapshotContextMaker([](int, int) { return std::unique_ptr<View3D::SnapshotGlContext>(); });
    EXPECT_FALSE(mediator.createSnapshotContext());
    EXPECT_FALSE(mediator.createSnapshotContext());
    EXPECT_FALSE(mediator.hasSnapshotContext());
    // Two failures give one message, but the main context is given back after each of them.
    ASSERT_EQ(1u, ui->messages().size());
    EXPECT_EQ("Ошибка инициализации", ui->messages()[0].text);
    EXPECT_EQ(2, restored);
    // A context that cannot be made current fails the same way.
    class NeverCurrent : public View3D::SnapshotGlContext {
    public:
        bool isValid() const override { return true; }
        bool makeCurrent() override { return false; }
        void release() override {}
        const void* token() const override { return this; }
    };
    View3D::installSnapshotContextMaker(
        [](int, int) -> std::unique_ptr<View3D::SnapshotGlContext> { return std::make_unique<NeverCurrent>(); });
    EXPECT_FALSE(mediator.createSnapshotContext());
    EXPECT_EQ(3, restored);
    view3d_test::installOffscreenSnapshotContexts();
    EXPECT_TRUE(mediator.createSnapshotContext());
    mediator.destroySnapshotContext();
    // The successful create and the destroy together add a single restore, taking the count from 3
    // to 4.
    EXPECT_EQ(4, restored);
    View3D::installMainContextRestorer(nullptr);
}

}  // namespace
