/*
 * Drives the whole viewer on a project house and reads back scene groups, camera, textures, stored
 * views and exported models. A test prepares the house first, then makes the device and builds the
 * scene; group roots and camera are used only while a device exists. Stored visibility and the
 * last camera carry over to the next device, whereas the Tab count starts again. The device tests
 * replace the window host with a counting one, and the export tests run the written model through
 * the assimp command. One further test saves the house as a project file on request.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "model/core/project.h"
#include "model/core/stairs.h"
#include "model/core/view3d_choices.h"
#include "view3d/interactive/beam_batch.h"
#include "view3d/interactive/irr_beam3d.h"
#include "view3d/interactive/irr_billboard_batch.h"
#include "view3d/interactive/irr_billboard_scene_node.h"
#include "view3d/interactive/irr_camera_node.h"
#include "view3d/interactive/irr_embrasure3d.h"
#include "view3d/interactive/irr_mesh3d.h"
#include "view3d/interactive/irr_viewer.h"
#include "view3d/interactive/sky_dome_scene_node.h"
#include "view3d/interactive/tests/test_house.h"

namespace {

using irr::core::vector3df;
using irr3D::irrViewer;

// Runs the viewer on the null driver, without a window. No device is made in SetUp, so a test can
// still change the house, textures or options before calling enter.
class Viewer : public irr3d_test::TestHouseFixture {
protected:
    void SetUp() override
    {
        TestHouseFixture::SetUp();
        viewer.setDriverType(irr::video::EDT_NULL);
        // A constant seed makes the random parts of the scene the same in each run.
        viewer.getRandom().seed(11);
    }
    void TearDown() override
    {
        // The scene goes before the house, because its nodes were built from the addresses of
        // model parts.
        viewer.destroyDevice();
        TestHouseFixture::TearDown();
    }
    void enter()
    {
        ASSERT_TRUE(viewer.createDevice());
        viewer.rebuildScene();
    }
    // Looks at direct children only and filters them by class, since a group can mix several: the
    // openings hold panes next to jamb meshes. Needs a device, as the group root is used
    // unchecked.
    template <class Node>
    std::vector<Node*> nodesOf(int group) const
    {
        std::vector<Node*> nodes;
        for (irr::scene::ISceneNode* child : viewer.getGroupRoot(group)->getChildren())
            if (auto* n = dynamic_cast<Node*>(child))
                nodes.push_back(n);
        return nodes;
    }
    // Counts the groups numbered below kSurroundings, so it relies on the building's own groups
    // coming before that one.
    std::size_t elementNodes() const
    {
        std::size_t n = 0;
        for (int g = 0; g < irrViewer::kSurroundings; ++g)
            n += viewer.getGroupRoot(g)->getChildren().size();
        return n;
    }
    math::Extent extent() const { return house().getExtent(); }

    irrViewer viewer;
};

TEST_F(Viewer, EmptyHouseHasElevenRootsAndTheSurroundingsOnly)
{
    enter();
    for (int g = 0; g < irrViewer::kGroupCount; ++g)
        ASSERT_NE(viewer.getGroupRoot(g), nullptr) << g;
    // A group without members gets no batch either, otherwise this would not be zero.
    EXPECT_EQ(elementNodes(), 0u);
    EXPECT_NE(viewer.getSkyDome(), nullptr);
    EXPECT_EQ(nodesOf<irr3D::irrBillboardSceneNode>(irrViewer::kSurroundings).size(), 180u);
    // With nothing to centre, the placement must not shift the scene.
    EXPECT_DOUBLE_EQ(viewer.getPlacement().m[3][0], 0.0);
    EXPECT_DOUBLE_EQ(viewer.getPlacement().m[3][2], 0.0);
}

TEST_F(Viewer, TreesStandInARingAboveTheGround)
{
    enter();
    for (auto* tree : nodesOf<irr3D::irrBillboardSceneNode>(irrViewer::kSurroundings)) {
        const vector3df p = tree->getPosition();
        const double r = std::hypot(p.X, p.Z);
        // A tenth of a unit on either side of 41000 and 48999 absorbs the rounding of float
        // coordinates.
        EXPECT_GE(r, 40999.9);
        EXPECT_LE(r, 48999.1);
        EXPECT_FLOAT_EQ(p.Y, 3000.0f);
        EXPECT_EQ(tree->getMaterial(0).MaterialType, irr::video::EMT_TRANSPARENT_ALPHA_CHANNEL);
        EXPECT_FALSE(tree->getMaterial(0).Lighting);
        EXPECT_TRUE(tree->isDrawnByBatch());
    }
    // The trees remain nodes of the group, and one batch beside them draws all 180. It needs the
    // same transparent material type as they have.
    const auto batches = nodesOf<irr3D::irrBillboardBatch>(irrViewer::kSurroundings);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]->size(), 180u);
    EXPECT_EQ(batches[0]->getMaterial(0).MaterialType, irr::video::EMT_TRANSPARENT_ALPHA_CHANNEL);
}

TEST_F(Viewer, HouseIsCentredAndItsOpeningsGetPanesJambsAndBars)
{
    buildTestHouse();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(door, nullptr);
    // A third opening, of the empty kind, which must add nothing to the panes and meshes counted
    // below.
    ASSERT_TRUE(house().getWall(2)->addEmbrasure(logic_model::EmbrasurePlacement{1000, 0, false},
                                                 irr3d_test::rectangleContour(800, 800),
                                                 logic_model::Embrasure::kEmptyOpening));
    enter();
    const math::Extent e = extent();
    // Row 3 of the matrix holds the translation. It is minus the rounded middle: an extent from 0
    // to 9000 would give -4500. Height is not centred.
    EXPECT_DOUBLE_EQ(viewer.getPlacement().m[3][0], -math::round((e.left + e.right) / 2.0, 0));
    EXPECT_DOUBLE_EQ(viewer.getPlacement().m[3][2], -math::round((e.zmin + e.zmax) / 2.0, 0));

    const auto panes = nodesOf<irr3D::irrEmbrasure3D>(irrViewer::kOpenings);
    ASSERT_EQ(panes.size(), 2u);  // the empty opening gets none
    const auto glass = std::find_if(panes.begin(), panes.end(), [](auto* p) { return !p->isDoor(); });
    ASSERT_NE(glass, panes.end());
    const auto* v = static_cast<const irr::video::S3DVertex*>((*glass)->getMesh()->getMeshBuffer(0)->getVertices());
    EXPECT_EQ(v[0].Color.color, 0x40FFFFFFu);
    // The same address means a shared material, so a change of the glass in the texture set
    // reaches the pane without a rebuild.
    EXPECT_EQ(&(*glass)->getMaterial(0), &viewer.getTextures().materials[irr3D::TextureSet::kGlass]);
    // Four jambs each for the window and the door, and the window's upright
    // and transom (1200 high).
    EXPECT_EQ(nodesOf<irr3D::irrMesh3D>(irrViewer::kOpenings).size(), 4u + 4u + 2u);

    const auto logs = nodesOf<irr3D::irrBeam3D>(irrViewer::kWalls);
    ASSERT_FALSE(logs.empty());
    // Logs share one material in the same way.
    for (auto* log : logs)
        EXPECT_EQ(&log->getMaterial(0), &viewer.getTextures().materials[irr3D::TextureSet::kRoundLog]);
}

TEST_F(Viewer, MirroredStairsPassTheFlipFlag)
{
    logic_model::Stairs s;
    s.extentZ = 3000;
    s.extentX = 3000;
    s.height = 2500;
    s.width = 1000;
    s.stepThickness = 50;
    s.stepCount = 15;
    s.landingStep = 7;
    s.railingSide = logic_model::Stairs::BothSides;
    s.railingHeight = 1000;
    s.balusterStep = 150;
    // Has to follow the dimensions above, from which it works out the remaining values, and
    // precede the hand-over to the house.
    s.updateDerivedParams();
    house().addStairs(s);
    enter();
    const auto plain = nodesOf<irr3D::irrMesh3D>(irrViewer::kStairs);
    ASSERT_FALSE(plain.empty());
    // Kept as a number because the rebuild replaces the nodes. Afterwards the old list is good for
    // its size, not for reading its nodes.
    const irr::u16 plainSecond = plain[0]->getMesh()->getMeshBuffer(0)->getIndices()[1];

    // Turns the stairs held by the house, not the local s that was used to add them.
    house().getStairsList().front().toggleMirror();
    viewer.rebuildScene();
    const auto mirrored = nodesOf<irr3D::irrMesh3D>(irrViewer::kStairs);
    ASSERT_EQ(mirrored.size(), plain.size());
    // Flipped surfaces: the winding turns and the normals are not negated.
    EXPECT_NE(mirrored[0]->getMesh()->getMeshBuffer(0)->getIndices()[1], plainSecond);
}

TEST_F(Viewer, TabStepsTheCameraModesFromZeroAtEveryDevice)
{
    enter();
    std::vector<int> modes;
    // Seven strokes go once round the seven modes and end at 0. A press and release together count
    // as one step.
    for (int i = 0; i < 7; ++i) {
        viewer.onKeyDown(irrViewer::kTabKey);
        viewer.onKeyUp(irrViewer::kTabKey);
        modes.push_back(viewer.getCamera()->getCameraMode());
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    // The release alone, without a press before it, moves from 0 to 1.
    viewer.onKeyUp(irrViewer::kTabKey);
    viewer.onKeyUp('W');  // other keys leave the mode
    EXPECT_EQ(viewer.getTabMode(), 1);
    // A new device starts again at mode 0, although the old one was left at 1.
    viewer.destroyDevice();
    enter();
    EXPECT_EQ(viewer.getTabMode(), 0);
}

TEST_F(Viewer, KindsMapOntoGroupsAndShowAllShowsEverything)
{
    enter();
    viewer.toggleKindVisibility(9);
    EXPECT_FALSE(viewer.getVisibility().surroundings);
    EXPECT_FALSE(viewer.getGroupRoot(irrViewer::kSurroundings)->isVisible());
    // Hiding kind 9 must not touch its neighbour 10, which is switched next.
    EXPECT_TRUE(viewer.isKindVisible(10));
    viewer.toggleKindVisibility(10);
    EXPECT_FALSE(viewer.getVisibility().stairs);
    EXPECT_FALSE(viewer.isKindVisible(10));
    // Kinds 9 and 10 are hidden at this point and 11 has just been toggled; 12 brings back every
    // group whatever its state.
    viewer.toggleKindVisibility(11);
    viewer.toggleKindVisibility(12);
    for (int g = 0; g < irrViewer::kGroupCount; ++g)
        EXPECT_TRUE(viewer.getGroupRoot(g)->isVisible()) << g;
    // Hidden groups stay hidden across the next build.
    viewer.toggleKindVisibility(2);
    viewer.rebuildScene();
    // The new root takes its visibility from the stored state, which the rebuild has to apply.
    EXPECT_FALSE(viewer.getGroupRoot(irrViewer::kWalls)->isVisible());
    viewer.toggleKindVisibility(12);
}

TEST_F(Viewer, WithoutASceneVisibilityOnlyStores)
{
    // There is no group root to switch yet. The state is stored, and enter applies it to the
    // openings' group when that is made.
    viewer.toggleKindVisibility(4);
    EXPECT_FALSE(viewer.isKindVisible(4));
    // Has no check of its own: it has to get through without a device.
    viewer.selectMaterial(2, 0);
    enter();
    EXPECT_FALSE(viewer.getGroupRoot(irrViewer::kOpenings)->isVisible());
    viewer.toggleKindVisibility(12);
}

TEST_F(Viewer, AntialiasingLevelThreeAsksEightSamples)
{
    // Set before enter, because the sample count is settled when the device is made. The option is
    // a level, not the number of samples: 3 stands for 8.
    logic_model::getProjectParams().views3d.viewOptions[1] = 3;
    enter();
    EXPECT_EQ(viewer.getAntiAliasSamples(), 8);
}

// The middle of the house's box in the scene, where every view looks.
vector3df houseMiddle(const math::Extent& e)
{
    // The placement moves the middle of the plan to the origin, so x and z are 0. Height keeps its
    // model value and needs the mean of bottom and top.
    return vector3df(0.0f, static_cast<float>(e.bottom + e.top) / 2.0f, 0.0f);
}

TEST_F(Viewer, FirstEntryFramesTheHouseAndReEntryKeepsTheCamera)
{
    buildTestHouse();
    enter();
    const vector3df first = viewer.getCamera()->getPosition();
    EXPECT_EQ(viewer.getCamera()->getTarget(), houseMiddle(extent()));
    // Walking freely starts there.
    viewer.setCameraMode(0);
    // Mode 0 takes over the position it finds and does not frame the house anew.
    EXPECT_EQ(viewer.getCamera()->getPosition(), first);
    // The light falls the way the camera looks.
    const vector3df look = viewer.getCamera()->getTarget() - first;
    // Used to read the light, which the view carries along with the camera. currentView returns
    // the view and does not add it to the saved ones.
    const irr3D::SnapParams view = viewer.currentView("");
    // The light's tilt is a constant 50 degrees; its heading is the horizontal angle of the line
    // of sight.
    EXPECT_NEAR(view.lightRotation.x, 50.0, 1e-6);
    EXPECT_NEAR(view.lightRotation.y, look.getHorizontalAngle().Y, 1e-3);

    // A position no preset would choose, so finding it again proves that it was remembered.
    viewer.getCamera()->setPosition(vector3df(100, 200, 300));
    viewer.getCamera()->setTarget(vector3df(1, 2, 3));
    viewer.destroyDevice();
    EXPECT_EQ(viewer.getCamera(), nullptr);
    enter();
    EXPECT_EQ(viewer.getCamera()->getPosition(), vector3df(100, 200, 300));
    EXPECT_EQ(viewer.getCamera()->getTarget(), vector3df(1, 2, 3));

    // Another house opened: its first view frames it again.
    viewer.destroyDevice();
    // Called between the two devices, so that the remembered camera is gone before the next one is
    // placed.
    viewer.forgetView();
    enter();
    EXPECT_EQ(viewer.getCamera()->getPosition(), first);
}

TEST_F(Viewer, PresetViewsStandAroundTheHouse)
{
    buildTestHouse();
    enter();
    const math::Extent e = extent();
    const float w = static_cast<float>(e.right - e.left);
    const float h = static_cast<float>(e.top - e.bottom);
    const float d = static_cast<float>(e.zmax - e.zmin);
    const float cy = static_cast<float>(e.bottom) + h / 2;
    // On the negative z side, level with the house's middle, at least as far
    // as the house's depth and half its width.
    viewer.setCameraMode(2);
    const vector3df left = viewer.getCamera()->getPosition();
    EXPECT_FLOAT_EQ(left.X, 0.0f);
    EXPECT_FLOAT_EQ(left.Y, cy);
    // With w = 9000 and d = 6000, for instance, the camera stands at z = -10500 or farther out.
    EXPECT_LE(left.Z, -(d + w / 2));
    EXPECT_EQ(viewer.getCamera()->getTarget(), vector3df(0, cy, 0));
    // Above the middle, at least 5 m above the house's height, plan y up the
    // picture.
    viewer.setCameraMode(6);
    const vector3df top = viewer.getCamera()->getPosition();
    EXPECT_FLOAT_EQ(top.X, 0.0f);
    EXPECT_FLOAT_EQ(top.Z, 0.0f);
    EXPECT_GE(top.Y, h + 5000);
    // Looking straight down, the usual up vector (0, 1, 0) would be parallel to the line of sight
    // and fix no rotation. Plan y is scene x, hence (1, 0, 0).
    EXPECT_EQ(viewer.getCamera()->getUpVector(), vector3df(1, 0, 0));
    viewer.setCameraMode(1);
    // The orbit is flown by a single animator on the camera.
    ASSERT_EQ(viewer.getCamera()->getAnimators().size(), 1u);
}

// Where a scene point shows: x and y from -1 to 1 across the picture, and
// whether it lies in front of the camera.
struct PicturePoint {
    float x = 0.0f;
    float y = 0.0f;
    bool inFront = false;
};

// Applies view and projection, then divides by the fourth component: clip values of 500 and -250
// with 1000 as the fourth show at (0.5, -0.25).
PicturePoint onPicture(const irr3D::irrCameraNode& camera, const vector3df& point)
{
    irr::core::matrix4 m;
    // The view matrix is built from the camera's present position and target, so the result does
    // not depend on a frame having been drawn.
    m.setbyproduct_nocheck(camera.getProjectionMatrix(), camera.buildViewMatrix());
    irr::f32 clip[4];
    m.transformVect(clip, point);
    // Behind the camera the fourth component is negative, and dividing by it flips both signs.
    // Such a point can still land between -1 and 1, so inFront has to be tested with x and y.
    return {clip[0] / clip[3], clip[1] / clip[3], clip[3] > 0.0f};
}

struct HouseSize {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* name;
    double width;
    double depth;
    // Courses are numbered from 0: 14 stands for 15 of them.
    int lastCourse;
};

class ViewerFraming : public Viewer, public ::testing::WithParamInterface<HouseSize> {};

// Every view of a house of any size, the first one, walking freely, the four
// sides, from above and flying round it, stands outside the house and shows
// all eight corners of its box.
TEST_P(ViewerFraming, EveryViewShowsTheWholeHouseFromOutside)
{
    const HouseSize& size = GetParam();
    drawRectangle(size.width, size.depth, size.lastCourse);
    enter();
    const math::Extent e = extent();
    // Shifts the model's box as the placement shifts the house. With left = -75 and right = 12075
    // the middle is 6000 and the box starts at -6075.
    const float x0 = static_cast<float>(e.left - math::round((e.left + e.right) / 2.0, 0));
    const float z0 = static_cast<float>(e.zmin - math::round((e.zmin + e.zmax) / 2.0, 0));
    const irr::core::aabbox3df box(x0, static_cast<float>(e.bottom), z0, x0 + static_cast<float>(e.right - e.left),
                                   static_cast<float>(e.top), z0 + static_cast<float>(e.zmax - e.zmin));
    vector3df corners[8];
    box.getEdges(corners);
    const auto check = [&](const char* view) {
        // Fetched at each call, so the check sees the camera as the latest mode left it.
        irr3D::irrCameraNode& camera = *viewer.getCamera();
        EXPECT_FALSE(box.isPointInside(camera.getPosition())) << view;
        // It looks at the house's middle: the middle shows in the middle.
        const PicturePoint middle = onPicture(camera, houseMiddle(e));
        // The tolerance covers float error and the rounding of the placement, which can leave the
        // house up to half a unit off the origin.
        EXPECT_TRUE(middle.inFront && std::fabs(middle.x) < 1e-3f && std::fabs(middle.y) < 1e-3f)
            << view << ": the house's middle shows at (" << middle.x << ", " << middle.y << ")";
        for (const vector3df& corner : corners) {
            const PicturePoint p = onPicture(camera, corner);
            // Strictly inside the picture: a corner exactly on its edge does not count as shown.
            EXPECT_TRUE(p.inFront && std::fabs(p.x) < 1.0f && std::fabs(p.y) < 1.0f)
                << view << ": the corner (" << corner.X << ", " << corner.Y << ", " << corner.Z << ") shows at ("
                << p.x << ", " << p.y << ")" << (p.inFront ? "" : " behind the camera");
        }
    };
    // Comes before any mode is set, so it sees the view that enter itself chose.
    check("the first view");
    // In the order of the mode numbers, 0 to 6.
    const char* names[] = {"walking", "orbit", "left", "right", "front", "back", "top"};
    for (int mode = 0; mode < 7; ++mode) {
        viewer.setCameraMode(mode);
        // The flight's animator places the camera in the next frame.
        viewer.renderFrame();
        check(names[mode]);
    }
}

// The proportions differ on purpose: length, height or sheer size may decide how far away the
// camera has to stand.
INSTANTIATE_TEST_SUITE_P(Houses, ViewerFraming,
                         ::testing::Values(HouseSize{"TwelveByTen", 12000, 10000, 14},
                                           HouseSize{"EightBySix", 8000, 6000, 14},
                                           HouseSize{"LongAndNarrow", 30000, 4000, 9},
                                           HouseSize{"TallTower", 4000, 4000, 60},
                                           HouseSize{"Large", 40000, 36000, 20}),
                         [](const ::testing::TestParamInfo<HouseSize>& info) { return info.param.name; });

TEST_F(Viewer, NoPaintRestoresThePlainTexturesAndStoredChoicesOutsideTheListsAreLeft)
{
    buildTestHouse();
    irr3D::TextureSet& t = viewer.getTextures();
    // The lists are filled by hand in place of loading a table, so the indices below do not depend
    // on any file: 0 is no paint, 1 is walnut.
    t.colorNames = {"Без покраски", "Орех"};
    t.colorValues = {0xFFFFFFFFu, 0xFF8B4513u};
    // Two pictures for the same logs: the first belongs to no paint, the second is used once a
    // colour is chosen.
    t.defaultPaths[irr3D::TextureSet::kRb] = "rb.png";
    t.defaultPaths[irr3D::TextureSet::kRbM] = "rb_m.png";
    // A project made with another texture table: choice 5 of a list of 2.
    logic_model::view3dChoice(logic_model::getProjectParams().views3d, logic_model::View3dChoice::wallColour) = 5;
    enter();
    // The stored choice lies outside the list, so entering leaves the logs unpainted.
    EXPECT_EQ(t.currentColors[irr3D::TextureSet::kLogs].color, 0xFFFFFFFFu);

    viewer.selectMaterial(2, 1);
    EXPECT_EQ(t.currentPaths[irr3D::TextureSet::kRoundLogPath], "rb_m.png");
    const auto logs = nodesOf<irr3D::irrBeam3D>(irrViewer::kWalls);
    ASSERT_FALSE(logs.empty());
    // Reads the buffer afresh at each call. The node pointers stay usable because a change of
    // colour repaints the existing vertices and builds no new scene.
    auto firstColour = [&] {
        return static_cast<const irr::video::S3DVertex*>(logs[0]->getMesh()->getMeshBuffer(0)->getVertices())[0]
            .Color.color;
    };
    EXPECT_EQ(firstColour(), 0xFF8B4513u);
    // The members are drawn by their batch, whose copy takes the colour too.
    const auto batches = nodesOf<irr3D::BeamBatch>(irrViewer::kWalls);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(logs[0]->isBatched());
    const auto* drawn = static_cast<const irr::video::S3DVertex*>(
        batches[0]->getSideBuffer(0)->getVertices());
    EXPECT_EQ(drawn[0].Color.color, 0xFF8B4513u);
    viewer.selectMaterial(2, 0);
    EXPECT_EQ(t.currentPaths[irr3D::TextureSet::kRoundLogPath], "rb.png");
    EXPECT_EQ(t.currentColors[irr3D::TextureSet::kLogs].color, 0xFFFFFFFFu);
    EXPECT_EQ(firstColour(), 0xFFFFFFFFu);
    // Index 7 is refused before it is stored, so the project keeps the 0 chosen just above.
    viewer.selectMaterial(2, 7);
    EXPECT_EQ(logic_model::view3dChoice(logic_model::getProjectParams().views3d,
                                        logic_model::View3dChoice::wallColour),
              0);
}

TEST_F(Viewer, StoredViewsKeepCameraLightAndVisibility)
{
    enter();
    viewer.toggleKindVisibility(9);
    viewer.storeCurrentView("Фасад");
    // Storing under a name already taken adds a second view and does not replace the first.
    viewer.storeCurrentView("Фасад");
    const auto& views = logic_model::getProjectParams().views3d.savedViews;
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views.front().name, "Фасад");
    EXPECT_FALSE(views.front().objects.surroundings);
    EXPECT_TRUE(views.front().objects.walls);
    // With an empty house there is nothing to frame, so the camera stands at its standard place
    // and looks at the origin.
    EXPECT_EQ(views.front().eye, math::geometry3D::Vector(-5000, 5000, -5000));
    EXPECT_EQ(views.front().target, math::geometry3D::Vector(0, 0, 0));
    viewer.toggleKindVisibility(12);
}

}  // namespace

#include <cstdlib>
#include <filesystem>

#include "model/core/project_files.h"

namespace {

// The test house as a project file for the program's own 3D test, which
// runs this with the file's path in TARVEL_TEST_HOUSE_FILE.
class TestHouseFile : public irr3d_test::TestHouseFixture {};

TEST_F(TestHouseFile, IsWrittenWhereAsked)
{
    const char* path = std::getenv("TARVEL_TEST_HOUSE_FILE");
    // An ordinary run sets no variable and writes nothing.
    if (!path)
        GTEST_SKIP() << "no TARVEL_TEST_HOUSE_FILE";
    // Builds into the project singleton, which is what saveProjectFile writes; the call takes
    // nothing but the path.
    buildTestHouse();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(logic_model::saveProjectFile(path));
}

}  // namespace

namespace {

// A host whose window cannot be made, or whose engine then fails.
class CountingHost : public irr3D::DeviceWindowHost {
public:
    // Counts the request even though the handle it returns is 0 unless a test sets another.
    unsigned long createDeviceWindow() override
    {
        ++created;
        return window;
    }
    void destroyDeviceWindow() override { ++destroyed; }
    int viewWidth() const override { return 640; }
    int viewHeight() const override { return 480; }

    unsigned long window = 0;
    int created = 0;
    int destroyed = 0;
};

// Leaves out the Viewer fixture, which already forces the null driver on a viewer of its own.
// These tests need a host and a driver of their choosing.
class ViewerDevice : public irr3d_test::TestHouseFixture {};

TEST_F(ViewerDevice, AFailedDeviceLeavesNoWindowOverThePlan)
{
    // Declared before the viewer, which gets its address, so that it is destroyed after it.
    CountingHost host;
    irr3D::irrViewer viewer;
    viewer.setWindowHost(&host);
    // No driver type is set and the window handle is 0, so making the device fails. The window
    // asked for must then be given back exactly once.
    EXPECT_FALSE(viewer.createDevice());
    EXPECT_EQ(host.created, 1);
    EXPECT_EQ(host.destroyed, 1);
    EXPECT_FALSE(viewer.hasDevice());
}

TEST_F(ViewerDevice, ResizingMovesTheDriverAndTheCameraAlong)
{
    CountingHost host;
    irr3D::irrViewer viewer;
    viewer.setWindowHost(&host);
    // The null driver needs no window, so the same handle of 0 is enough here.
    viewer.setDriverType(irr::video::EDT_NULL);
    ASSERT_TRUE(viewer.createDevice());
    viewer.rebuildScene();
    viewer.resize(800, 400);
    EXPECT_EQ(viewer.getDriver()->getScreenSize(), irr::core::dimension2du(800, 400));
    // 800 / 400 = 2. Without this the picture would be distorted after a resize.
    EXPECT_FLOAT_EQ(viewer.getCamera()->getAspectRatio(), 2.0f);
    viewer.destroyDevice();
    EXPECT_EQ(host.destroyed, 1);
}

}  // namespace

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/files/folders.h"

namespace {

// What a command prints, its errors included.
std::string outputOf(const std::string& command)
{
    // Stays empty if the pipe cannot be opened. The exit status is not passed on, so callers judge
    // by the text, which for a missing program is the shell's message.
    std::string text;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char chunk[4096];
        std::size_t n = 0;
        // fread may fill just part of the chunk and adds no terminating zero, so exactly n bytes
        // are appended.
        while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0)
            text.append(chunk, n);
        ::pclose(pipe);
    }
    return text;
}

// The three numbers after the label in the reader's report: "Minimum point
// (x y z)".
std::array<double, 3> pointAfter(const std::string& report, const std::string& label)
{
    // Remains all zeros when the label is missing. The blank in the scan pattern skips any run of
    // spaces, so "Minimum point   (1 2 3)" gives 1, 2, 3.
    std::array<double, 3> p{};
    const std::size_t at = report.find(label);
    if (at != std::string::npos)
        std::sscanf(report.c_str() + at + label.size(), " (%lf %lf %lf)", &p[0], &p[1], &p[2]);
    return p;
}

// Gives -1 for a missing label, which cannot be mistaken for a count of 0. Spaces before the
// number are skipped: "Faces:   1200" gives 1200.
long countAfter(const std::string& report, const std::string& label)
{
    const std::size_t at = report.find(label);
    return at == std::string::npos ? -1 : std::strtol(report.c_str() + at + label.size(), nullptr, 10);
}

long linesStarting(const std::string& text, const std::string& start)
{
    long n = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        n += line.rfind(start, 0) == 0;
    return n;
}

// Adds a scratch folder and the program's own texture table, since the exported material library
// names real picture files.
class ViewerObj : public Viewer {
protected:
    void SetUp() override
    {
        Viewer::SetUp();
        folder = std::filesystem::temp_directory_path() / "tarvel_viewer_obj";
        // The folder's name is constant, so whatever an interrupted run left there is cleared
        // first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Loaded before a test enters the view, so the scene is built with these textures.
        ASSERT_TRUE(viewer.getTextures().load(platform::programFolder().string()));
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        Viewer::TearDown();
    }
    // The model written as the program writes it, and what assimp, reading
    // it without any processing of its own, reports of it.
    std::string exportAndRead(const std::string& name)
    {
        std::ofstream obj(folder / (name + ".obj"));
        std::ofstream mtl(folder / (name + ".mtl"));
        // The library is named without its folder, so a reader looks for it beside the model.
        viewer.writeModelAsObj(obj, mtl, name + ".mtl");
        // Closing flushes both files before the other program opens them.
        obj.close();
        mtl.close();
        // The quotes keep the path together in the shell.
        return outputOf("assimp info '" + (folder / (name + ".obj")).string() + "' --raw");
    }
    std::string text(const std::string& file) const
    {
        // A file that cannot be opened gives an empty string.
        std::ifstream in(folder / file);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path folder;
};

TEST_F(ViewerObj, ModelReadsBackThroughAssimpAsTheHouseWithItsSurfaces)
{
    buildTestHouse();
    enter();
    const std::string report = exportAndRead("дом");
    // The text, spaces included, is assimp's own. If the program is missing or refuses the model,
    // the report printed here says so.
    ASSERT_NE(std::string::npos, report.find("Importing file ...                   OK")) << report;

    // Every triangle written is read, each surface is a material of the library.
    const std::string obj = text("дом.obj");
    const std::string mtl = text("дом.mtl");
    // The lower bound keeps an almost empty export from passing merely because both counts agree.
    EXPECT_GT(linesStarting(obj, "f "), 1000);
    EXPECT_EQ(linesStarting(obj, "f "), countAfter(report, "Faces:"));
    // assimp keeps a default material of its own beside those it read.
    EXPECT_GE(linesStarting(mtl, "newmtl "), 3);
    EXPECT_EQ(linesStarting(mtl, "newmtl ") + 1, countAfter(report, "Materials:"));
    std::istringstream names(mtl);
    for (std::string line; std::getline(names, line);) {
        if (line.rfind("newmtl ", 0) == 0) {
            // The first 7 characters are "newmtl ", so the rest of the line is the name, which the
            // report shows in quotes.
            EXPECT_NE(std::string::npos, report.find("'" + line.substr(7) + "'")) << line;
        }
    }

    // The house in metres in the model's own coordinates, without the ground
    // and the trees around it: the extent of the walls' axes, with the logs'
    // half thickness and their ends beyond the corners.
    const math::Extent e = extent();
    // The export does not have the centring shift of the scene, so it is compared with the extent
    // as the model gives it.
    const std::array<double, 3> low = pointAfter(report, "Minimum point");
    const std::array<double, 3> high = pointAfter(report, "Maximum point");
    const double wanted[2][3] = {{e.left, e.bottom, e.zmin}, {e.right, e.top, e.zmax}};
    for (int i = 0; i < 3; ++i) {
        // Millimetres are divided by 1000. The quarter of a metre allows for the logs' thickness
        // and projecting ends.
        EXPECT_NEAR(wanted[0][i] / 1000.0, low[static_cast<std::size_t>(i)], 0.25) << i;
        EXPECT_NEAR(wanted[1][i] / 1000.0, high[static_cast<std::size_t>(i)], 0.25) << i;
    }

    // The logs' texture is a file that is there, named in the library.
    std::smatch map;
    const std::regex textureLine("map_Kd (.+)");
    ASSERT_TRUE(std::regex_search(mtl, map, textureLine));
    // The match runs to the end of the line, so a path with spaces is taken whole.
    for (std::sregex_iterator it(mtl.begin(), mtl.end(), textureLine), end; it != end; ++it)
        EXPECT_TRUE(std::filesystem::is_regular_file((*it)[1].str())) << (*it)[1].str();
    EXPECT_NE(std::string::npos, report.find("Texture Refs:")) << report;
}

TEST_F(ViewerObj, OnlyTheKindsShownAreWritten)
{
    buildTestHouse();
    enter();
    const std::string whole = exportAndRead("whole");
    // No rebuild follows: the export goes by the visibility at the moment of writing.
    viewer.toggleKindVisibility(2);
    const std::string withoutWalls = exportAndRead("no_walls");
    // The line breaks make this match the whole line, so a group whose name merely begins the same
    // way does not count.
    EXPECT_NE(std::string::npos, text("whole.obj").find("\ng walls\n"));
    EXPECT_EQ(std::string::npos, text("no_walls.obj").find("\ng walls\n"));
    // The walls carry more than half of the triangles, so leaving them out must more than halve
    // the count.
    EXPECT_LT(countAfter(withoutWalls, "Faces:"), countAfter(whole, "Faces:") / 2);
    viewer.toggleKindVisibility(12);
}

TEST_F(ViewerObj, StoredViewShownAgainPutsCameraLightAndKindsBack)
{
    buildTestHouse();
    enter();
    viewer.setCameraMode(4);
    viewer.toggleKindVisibility(7);
    const irr3D::SnapParams front = viewer.currentView("Фасад");
    // Kinds and camera are both changed before the view is shown again, so agreement afterwards
    // comes from showView and not from leftover state.
    viewer.toggleKindVisibility(12);
    viewer.setCameraMode(1);
    viewer.showView(front);
    const irr3D::SnapParams again = viewer.currentView("Фасад");
    EXPECT_EQ(front.objects, again.objects);
    EXPECT_FALSE(viewer.isKindVisible(7));
    // One unit of slack, as the camera keeps its position and target in floats.
    for (const auto& [a, b] : {std::pair{front.eye, again.eye}, {front.target, again.target}}) {
        EXPECT_NEAR(a.x, b.x, 1.0);
        EXPECT_NEAR(a.y, b.y, 1.0);
        EXPECT_NEAR(a.z, b.z, 1.0);
    }
    // The orbit's flight has stopped: frames later the camera is still there.
    for (int i = 0; i < 5; ++i)
        viewer.renderFrame();
    EXPECT_NEAR(front.eye.x, viewer.getCamera()->getPosition().X, 1.0);
    viewer.toggleKindVisibility(12);
}

}  // namespace
