/*
 * Runs the interactive 3D view from device to picture. createDevice opens the engine in the host's
 * window, rebuildScene fills it, renderFrame draws it, and destroyDevice keeps the camera's place
 * for the next scene before letting everything go. The node pointers are borrowed from the scene,
 * so they are nulled whenever it is cleared. Visibility and material choices are stored apart from
 * the nodes, in this object and in the project, so they can be changed without a scene. User input
 * is wrapped as engine events and posted to the device.
 */
#include "view3d/interactive/irr_viewer.h"

#include <algorithm>
#include <cmath>

#include <GL/glx.h>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/view3d_choices.h"
#include "platform/files/log_line.h"
#include "view3d/interactive/camera_framing.h"
#include "view3d/interactive/irr_beam3d.h"
#include "view3d/interactive/irr_camera_node.h"
#include "view3d/interactive/irr_embrasure3d.h"
#include "view3d/interactive/irr_free_view_animator.h"
#include "view3d/interactive/irr_mesh3d.h"
#include "view3d/interactive/irr_orbit_view_animator.h"
#include "view3d/interactive/sky_dome_scene_node.h"

namespace irr3D {

namespace {

// Camera modes.
enum Mode { kFree = 0, kOrbit = 1, kLeft = 2, kRight = 3, kFront = 4, kBack = 5, kTop = 6, kModeCount = 7 };

// Command kinds of the material choices.
enum MaterialKind {
    // These are command numbers, not group indices: stairs are command 10 but group 9, and the sky
    // has no group. groupOfKind translates.
    kBasementKind = 0,
    kWallsKind = 2,
    kOpeningsKind = 4,
    kFloorsKind = 6,
    kRoofKind = 7,
    kStairsKind = 10,
    kSkyKind = 11,
};
// Handled by toggleKindVisibility before groupOfKind, which knows no such kind.
constexpr unsigned kShowAll = 12;

// No view comes nearer the house's middle than this, whatever the house: an
// empty project looks down at the origin from 5 m up and 5 m off along both
// plan axes.
constexpr irr::f32 kNearestView = 5000.0f * 1.7320508f;
// The far plane, as far as the ring of trees and the sky beyond it.
constexpr irr::f32 kFarPlane = 100000.0f;
// setCameraMode adds this to twice the framing distance. Up to a distance of 25000 the far plane
// stays at 100000; at 30000 it moves out to 110000.
constexpr irr::f32 kTreeRing = 50000.0f;

// Returns the project's own settings by reference, so a write through it changes the project.
// Callers that only read take a copy.
logic_model::ProjectParams3dViews& params3d() { return logic_model::getProjectParams().views3d; }

// The house's extent; all zero for a house without elements, whose extent
// comes back inverted.
math::Extent houseExtent()
{
    const logic_model::House* house = logic_model::currentHouse();
    const math::Extent e = house ? house->getExtent() : math::Extent();
    // One inverted axis is enough to discard the whole extent, so the sizes computed from it are
    // never negative.
    return e.left <= e.right && e.bottom <= e.top && e.zmin <= e.zmax ? e : math::Extent();
}

}  // namespace

irrViewer::irrViewer() = default;

// A device still open is closed here, and that calls the window host, which must therefore outlive
// it.
irrViewer::~irrViewer() { destroyDevice(); }

irrViewer& irrViewer::Instance()
{
    static irrViewer viewer;
    return viewer;
}

bool irrViewer::createDevice()
{
    if (deviceActive)
        return true;
    const unsigned long window = windowHost ? windowHost->createDeviceWindow() : 0;
    // The null driver draws nowhere and goes on without a window; any other driver needs one.
    if (!window && driverType != irr::video::EDT_NULL) {
        if (windowHost)
            windowHost->destroyDeviceWindow();
        return false;
    }
    const logic_model::ProjectParams3dViews settings = params3d();
    irr::SIrrlichtCreationParameters p;
    p.DriverType = driverType;
    p.WindowId = reinterpret_cast<void*>(window);
    p.Bits = 24;
    p.ZBufferBits = 24;
    const int level = settings.viewOptions[1];
    // The option is an exponent: level 3 asks for 8 samples, level 0 or below for none.
    antiAliasSamples = level > 0 ? static_cast<int>(std::pow(2.0, level)) : 0;
    p.AntiAlias = static_cast<irr::u8>(antiAliasSamples);
    // The program's own loop owns the window's events; input arrives only
    // through the forwarding operations.
    p.IgnoreInput = true;
    // At least 1 by 1, since a negative size cast to unsigned would become enormous.
    if (windowHost)
        p.WindowSize = irr::core::dimension2du(static_cast<irr::u32>(std::max(1, windowHost->viewWidth())),
                                               static_cast<irr::u32>(std::max(1, windowHost->viewHeight())));
    device = irr::createDeviceEx(p);
    if (!device) {
        // Nothing must stay over the 2D view.
        if (windowHost)
            windowHost->destroyDeviceWindow();
        platform::logLine("The 3D device could not be created");
        return false;
    }
    device->getLogger()->setLogLevel(irr::ELL_ERROR);
    // The engine leaves its context current on the drawable it swaps.
    if (driverType == irr::video::EDT_OPENGL) {
        // Kept for OpenGL alone. With another driver these stay null, and renderFrame and
        // destroyDevice skip the context switch.
        engineDisplay = glXGetCurrentDisplay();
        engineDrawable = glXGetCurrentDrawable();
        engineContext = glXGetCurrentContext();
    }
    sceneManager = device->getSceneManager();
    driver = device->getVideoDriver();
    guiEnvironment = device->getGUIEnvironment();
    deviceActive = true;
    // The slots run openings, walls, stairs.
    textures.customColors[0] = logic_model::view3dCustomColour(settings, logic_model::View3dCustomColour::openings);
    textures.customColors[1] = logic_model::view3dCustomColour(settings, logic_model::View3dCustomColour::walls);
    textures.customColors[2] = logic_model::view3dCustomColour(settings, logic_model::View3dCustomColour::stairs);
    textures.applyTextures(driver);
    // Matches the free mode in which buildCamera starts, so the first Tab leads to the orbit.
    tabMode = 0;
    // Lets destroyDevice keep the view, provided a camera has been built by then.
    cameraSaved = true;
    return true;
}

void irrViewer::rebuildScene()
{
    if (!deviceActive)
        return;
    // Clearing the scene releases its nodes, so every borrowed pointer is nulled before the
    // builders run. The view is not saved here: buildCamera uses the one kept by destroyDevice or
    // showView, or else frames the house.
    sceneManager->clear();
    groupRoots.fill(nullptr);
    camera = nullptr;
    light = nullptr;
    skyDome = nullptr;
    glassAlpha = 64;
    buildModelNodes();
    // The light comes before the camera because buildCamera ends by turning the light, which needs
    // both.
    buildLight();
    buildCamera();
}

void irrViewer::renderFrame()
{
    if (!deviceActive)
        return;
    // The engine's own run loop would advance the timer. Without this tick the animators would see
    // time stand still.
    device->getTimer()->tick();
    // The program's 2D canvas has a GL context of its own, which its events
    // make current: take the engine's back before drawing.
    if (engineContext)
        glXMakeCurrent(static_cast<Display*>(engineDisplay), engineDrawable, static_cast<GLXContext>(engineContext));
    driver->beginScene(true, true, irr::video::SColor(0xFFFFFFFF));
    sceneManager->drawAll();
    // The picture is complete but not yet swapped, so the hook can still read it from the back
    // buffer.
    if (frameHook)
        frameHook();
    driver->endScene();
    // The engine's X connection is its own: send the swapped picture now.
    if (engineDisplay)
        XFlush(static_cast<Display*>(engineDisplay));
}

void irrViewer::destroyDevice()
{
    if (!deviceActive)
        return;
    // The camera dies with the device, so its place is read first. Without a camera, an earlier
    // kept view stays as it was.
    if (cameraSaved && camera) {
        savedEye = camera->getPosition();
        savedTarget = camera->getTarget();
        viewKept = true;
    }
    deviceActive = false;
    // The engine deletes its textures and buffers in whatever context is
    // current, then lets go of its own: its context must be the current one,
    // or the names it deletes are the 2D canvas's (its fonts' glyphs).
    if (engineContext)
        glXMakeCurrent(static_cast<Display*>(engineDisplay), engineDrawable, static_cast<GLXContext>(engineContext));
    engineDisplay = nullptr;
    engineDrawable = 0;
    engineContext = nullptr;
    // The device goes before its window, as it still draws into that window until then. The
    // pointers nulled below were all borrowed from it.
    device->drop();
    if (windowHost)
        windowHost->destroyDeviceWindow();
    device = nullptr;
    sceneManager = nullptr;
    driver = nullptr;
    guiEnvironment = nullptr;
    // The nodes went with the device.
    camera = nullptr;
    light = nullptr;
    skyDome = nullptr;
    groupRoots.fill(nullptr);
}

void irrViewer::resize(int width, int height)
{
    // A minimised window may report a zero size, which would divide by zero in the aspect ratio. A
    // size of 1200 by 800 gives 1.5.
    if (!deviceActive || width <= 0 || height <= 0)
        return;
    driver->OnResize(irr::core::dimension2du(static_cast<irr::u32>(width), static_cast<irr::u32>(height)));
    if (camera)
        camera->setAspectRatio(static_cast<irr::f32>(width) / static_cast<irr::f32>(height));
}

void irrViewer::buildLight()
{
    light = sceneManager->addLightSceneNode(nullptr, irr::core::vector3df(0, 0, 0),
                                            irr::video::SColorf(1.0f, 1.0f, 1.0f, 1.0f), 100.0f, -1);
    irr::video::SLight& data = light->getLightData();
    data.AmbientColor = irr::video::SColorf(0.5f, 0.5f, 0.5f, 1.0f);
    data.DiffuseColor = irr::video::SColorf(1.0f, 1.0f, 1.0f, 1.0f);
    data.SpecularColor = irr::video::SColorf(1.0f, 1.0f, 1.0f, 1.0f);
    data.Attenuation = irr::core::vector3df(1.0f, 0.0f, 0.0f);
    data.OuterCone = 45.0f;
    data.InnerCone = 0.0f;
    data.Falloff = 2.0f;
    data.CastShadows = true;
    light->setRadius(50000.0f);
    // A directional light shines along its rotation from everywhere alike, so the position below
    // does not aim it.
    light->setLightType(irr::video::ELT_DIRECTIONAL);
    light->setPosition(irr::core::vector3df(-1000.0f, 3000.0f, -1000.0f));
    // The bearing of 45 degrees is provisional: buildCamera replaces it through turnLightToView.
    light->setRotation(irr::core::vector3df(50.0f, 45.0f, 0.0f));
}

void irrViewer::buildCamera()
{
    camera = new irrCameraNode(sceneManager->getRootSceneNode(), sceneManager, -1,
                               irr::core::vector3df(-5000.0f, 5000.0f, -5000.0f), irr::core::vector3df(0, 0, 0));
    camera->setFarValue(kFarPlane);
    sceneManager->setActiveCamera(camera);
    // The first view frames the whole house from outside, as walking freely
    // starts; later ones go on from where the user left the view.
    setCameraMode(kFree);
    // This must follow setCameraMode, which sets a target and position of its own and would
    // overwrite the kept ones.
    if (viewKept) {
        camera->setPosition(savedEye);
        camera->setTarget(savedTarget);
    }
    // turnLightToView reads the absolute position, which setPosition alone does not refresh.
    camera->updateAbsolutePosition();
    turnLightToView();
    // The scene holds the camera from here on. The member is a borrowed pointer, valid until the
    // scene is cleared or the device dropped.
    camera->drop();
}

void irrViewer::turnLightToView()
{
    if (!light || !camera)
        return;
    // Only the bearing follows the view; the tilt stays at 50 degrees. From an eye at (-5000,
    // 5000, -5000) towards the origin the bearing is 45 degrees.
    const irr::core::vector3df d = camera->getTarget() - camera->getAbsolutePosition();
    light->setRotation(irr::core::vector3df(50.0f, d.getHorizontalAngle().Y, 0.0f));
}

// Swaps the animator, aims at the house's middle and chooses a place for the mode. The orbit reads
// the camera's old position, so it must be set up before the final setPosition. tabMode is not
// touched here; onKeyUp keeps it.
void irrViewer::setCameraMode(int mode)
{
    if (!camera)
        return;
    // Otherwise the previous mode's animator would keep moving the camera along with the new one.
    camera->removeAnimators();
    camera->setCameraMode(mode);
    const math::Extent e = houseExtent();
    const irr::f32 w = static_cast<irr::f32>(e.right - e.left);
    const irr::f32 h = static_cast<irr::f32>(e.top - e.bottom);
    const irr::f32 d = static_cast<irr::f32>(e.zmax - e.zmin);
    // With bottom -1000 and top 7000, h is 8000 and the middle lies at height 3000. In plan the
    // views are centred on the origin.
    const irr::f32 cy = static_cast<irr::f32>(e.bottom) + h / 2.0f;
    const irr::core::vector3df middle(0.0f, cy, 0.0f);
    const irr::core::vector3df box(w, h, d);
    const Lens lens{camera->getFOV(), camera->getAspectRatio()};
    // Every view shows the whole house from outside: where the view's own
    // place is too near (a large house, a tall one), the camera steps back
    // along its line of sight.
    const irr::f32 aroundDistance = std::max(kNearestView, framingDistance(box, lens));
    camera->setTarget(middle);
    if (mode == kOrbit) {
        auto* orbit = new irrOrbitViewAnimator(100.0f, 0.5f, 0.0f, nullptr, 0, false, false);
        orbit->setMoveSpeed(5.0f);
        // The flight starts where the camera stands, far enough out to see
        // the house whole, and turns about the house's middle.
        orbit->startFrom(standBack(middle, camera->getPosition(), aroundDistance) - middle);
        // The camera takes its own reference, so the local one is dropped and the animator lives
        // until it is removed.
        camera->addAnimator(orbit);
        orbit->drop();
    } else {
        // The cursor control belongs to the device; without a device the animator gets null.
        auto* free = new irrFreeViewAnimator(device ? device->getCursorControl() : nullptr, 100.0f, 0.5f, 0.0f,
                                             nullptr, 0, false, false);
        free->setInvertMouseX(true);
        free->setMoveSpeed(5.0f);
        camera->addAnimator(free);
        free->drop();
    }
    // The top view tilts the up vector, so every change of mode first puts it upright again.
    camera->setUpVector(irr::core::vector3df(0.0f, 1.0f, 0.0f));
    irr::f32 distance = aroundDistance;
    irr::core::vector3df position = camera->getPosition();
    switch (mode) {
    case kFree:
        // A view onto a corner: with w = 10000 and d = 8000 the eye stands at x = -11600 and z =
        // -10000. standBack then gets the framing distance as well.
        position = irr::core::vector3df(-(w + 0.2f * d), cy, -(d + 0.2f * w));
        break;
    case kLeft:
        // The side views stand on one plan axis at middle height. With w = 10000 and d = 8000 this
        // is z = -13000, and the right view mirrors it.
        position = irr::core::vector3df(0.0f, cy, -(d + w / 2.0f));
        break;
    case kRight:
        position = irr::core::vector3df(0.0f, cy, d + w / 2.0f);
        break;
    case kFront:
        position = irr::core::vector3df(-(w + d / 2.0f), cy, 0.0f);
        break;
    case kBack:
        position = irr::core::vector3df(w + d / 2.0f, cy, 0.0f);
        break;
    case kTop:
        position = irr::core::vector3df(0.0f, h + 5000.0f, 0.0f);
        distance = std::max(kNearestView, topFramingDistance(box, lens));
        // Looking straight down, a vertical up vector would be parallel to the line of sight and
        // leave the picture's rotation undefined, so x points up instead.
        camera->setUpVector(irr::core::vector3df(1.0f, 0.0f, 0.0f));
        break;
    default:
        // The orbit's animator places the camera; any other mode leaves it.
        distance = 0.0f;
        break;
    }
    camera->setPosition(standBack(middle, position, distance));
    // The house, the ground around it and the trees stay within reach.
    camera->setFarValue(std::max(kFarPlane, 2.0f * aroundDistance + kTreeRing));
    // Callers may read the absolute position before the next frame is drawn.
    camera->updateAbsolutePosition();
}

int irrViewer::groupOfKind(unsigned kind) const
{
    // Commands 0 to 8 equal their group index, while 9 and 10 are crossed: 9 is the surroundings,
    // group 10, and 10 the stairs, group 9. Anything else, such as the sky's 11, has no group and
    // gives -1.
    if (kind <= 8)
        return static_cast<int>(kind);
    if (kind == 9)
        return kSurroundings;
    if (kind == 10)
        return kStairs;
    return -1;
}

void irrViewer::toggleKindVisibility(unsigned kind)
{
    if (kind == kShowAll) {
        for (int g = 0; g < kGroupCount; ++g)
            visibility.set(g, true);
    } else {
        const int g = groupOfKind(kind);
        if (g < 0)
            return;
        // The new flag is the opposite of what is shown now, which isKindVisible takes from the
        // node where there is one.
        visibility.set(g, !isKindVisible(kind));
    }
    showGroups();
}

bool irrViewer::isKindVisible(unsigned kind) const
{
    const int g = groupOfKind(kind);
    if (g < 0)
        return true;
    const irr::scene::ISceneNode* root = groupRoots[static_cast<std::size_t>(g)];
    // An existing root's own state wins over the stored flag. Before a scene is built the flag
    // answers alone.
    return root ? root->isVisible() : visibility.get(g);
}

void irrViewer::showGroups()
{
    // Groups without a root are skipped and keep their flag.
    for (int g = 0; g < kGroupCount; ++g)
        if (groupRoots[static_cast<std::size_t>(g)])
            groupRoots[static_cast<std::size_t>(g)]->setVisible(visibility.get(g));
}

void irrViewer::recolour(int group, irr::video::SColor colour)
{
    irr::scene::ISceneNode* root = groupRoots[static_cast<std::size_t>(group)];
    if (!root)
        return;
    // Only direct children of the group's root are reached, and children of other types keep their
    // colour.
    for (irr::scene::ISceneNode* child : root->getChildren()) {
        if (auto* beam = dynamic_cast<irrBeam3D*>(child))
            beam->setColor(colour);
        else if (auto* mesh = dynamic_cast<irrMesh3D*>(child))
            mesh->setVertexColor(colour);
        else if (auto* pane = dynamic_cast<irrEmbrasure3D*>(child))
            pane->setVertexColor(colour);
    }
}

// Checks the index, writes the choice into the project, and only then, with a device, changes what
// is shown. A choice made without a device is thus kept for later.
void irrViewer::selectMaterial(unsigned kind, int index)
{
    const int colours = static_cast<int>(textures.colorNames.size());
    const bool colourKind = kind == kWallsKind || kind == kOpeningsKind || kind == kStairsKind;
    // Colour kinds also accept -1, which is stored and passed on to chooseColour like any other
    // index.
    if (colourKind && (index < -1 || index >= colours))
        return;
    // An unknown kind falls through to the colour count here and is turned away later, as it has
    // no row in the table of stored choices.
    const int count = kind == kBasementKind ? static_cast<int>(textures.basementPaths.size())
                      : kind == kFloorsKind ? static_cast<int>(textures.floorPaths.size())
                      : kind == kRoofKind   ? static_cast<int>(textures.roofPaths.size())
                      : kind == kSkyKind    ? static_cast<int>(textures.skyDomePaths.size())
                                            : colours;
    // An index outside the list (a project made with another texture table)
    // leaves the choice as it is.
    if (!colourKind && (index < 0 || index >= count))
        return;
    logic_model::ProjectParams3dViews& p = params3d();
    using logic_model::View3dChoice;
    static const std::pair<unsigned, View3dChoice> stored[] = {
        {kBasementKind, View3dChoice::basementTexture}, {kWallsKind, View3dChoice::wallColour},
        {kOpeningsKind, View3dChoice::openingColour},   {kFloorsKind, View3dChoice::floorTexture},
        {kRoofKind, View3dChoice::roofTexture},         {kStairsKind, View3dChoice::stairsColour},
        {kSkyKind, View3dChoice::skyTexture}};
    bool known = false;
    for (const auto& [k, choice] : stored)
        if (k == kind) {
            // view3dChoice yields a reference into the project's settings, so this assignment is
            // the actual store.
            logic_model::view3dChoice(p, choice) = index;
            known = true;
        }
    if (!known || !deviceActive)
        return;
    // Filled in by chooseColour and used only when that returns true.
    irr::video::SColor colour;
    switch (kind) {
    case kBasementKind:
        textures.chooseBasement(driver, index);
        break;
    case kRoofKind:
        textures.chooseRoof(driver, index);
        break;
    case kFloorsKind:
        textures.chooseFloor(driver, index);
        break;
    case kSkyKind:
        // The choice is made even without a dome; an existing dome gets the new texture in each of
        // its materials.
        if (textures.chooseSky(index) && skyDome) {
            irr::video::ITexture* sky =
                TextureSet::textureOf(driver, textures.currentPaths[TextureSet::kSkyDomePath]);
            for (irr::u32 m = 0; m < skyDome->getMaterialCount(); ++m)
                skyDome->getMaterial(m).setTexture(0, sky);
        }
        break;
    case kWallsKind:
        // Walls and columns share the log family, so one choice repaints both groups.
        if (textures.chooseColour(driver, TextureSet::kLogs, index, colour)) {
            recolour(kWalls, colour);
            recolour(kColumns, colour);
        }
        break;
    case kStairsKind:
        if (textures.chooseColour(driver, TextureSet::kStairsFamily, index, colour))
            recolour(kStairs, colour);
        break;
    case kOpeningsKind:
        if (textures.chooseColour(driver, TextureSet::kOpenings, index, colour))
            recolour(kOpenings, colour);
        break;
    default:
        break;
    }
}

void irrViewer::applyStoredChoices()
{
    // A copy, because selectMaterial writes to the same settings while these values are being
    // read. Each call stores back the value it was given, and an index outside its list is passed
    // over.
    const logic_model::ProjectParams3dViews p = params3d();
    using logic_model::View3dChoice;
    selectMaterial(kWallsKind, logic_model::view3dChoice(p, View3dChoice::wallColour));
    selectMaterial(kStairsKind, logic_model::view3dChoice(p, View3dChoice::stairsColour));
    selectMaterial(kOpeningsKind, logic_model::view3dChoice(p, View3dChoice::openingColour));
    selectMaterial(kRoofKind, logic_model::view3dChoice(p, View3dChoice::roofTexture));
    selectMaterial(kBasementKind, logic_model::view3dChoice(p, View3dChoice::basementTexture));
    selectMaterial(kSkyKind, logic_model::view3dChoice(p, View3dChoice::skyTexture));
    selectMaterial(kFloorsKind, logic_model::view3dChoice(p, View3dChoice::floorTexture));
}

SnapParams irrViewer::currentView(const std::string& name) const
{
    SnapParams view;
    view.name = name;
    // Without a camera or a light the matching fields keep the defaults of SnapParams.
    if (camera) {
        const irr::core::vector3df eye = camera->getPosition();
        const irr::core::vector3df target = camera->getTarget();
        view.eye = math::geometry3D::Vector(eye.X, eye.Y, eye.Z);
        view.target = math::geometry3D::Vector(target.X, target.Y, target.Z);
    }
    if (light) {
        const irr::core::vector3df r = light->getRotation();
        view.lightRotation = math::geometry3D::Vector(r.X, r.Y, r.Z);
    }
    // These are the stored flags, not the state of the nodes.
    view.objects = visibility;
    return view;
}

void irrViewer::storeCurrentView(std::string name) { params3d().savedViews.push_back(currentView(name)); }

void irrViewer::showView(const SnapParams& view)
{
    // The flags are taken over before the camera is looked at, so they hold even when there is no
    // scene yet.
    for (int g = 0; g < kGroupCount; ++g)
        visibility.set(g, view.objects.get(g));
    showGroups();
    const auto toEngine = [](const math::geometry3D::Vector& v) {
        return irr::core::vector3df(static_cast<irr::f32>(v.x), static_cast<irr::f32>(v.y), static_cast<irr::f32>(v.z));
    };
    const irr::core::vector3df eye = toEngine(view.eye);
    const irr::core::vector3df target = toEngine(view.target);
    // buildCamera picks this place up through viewKept. The stored light rotation is not kept in
    // this case, as buildCamera turns the light to the view itself.
    if (!camera) {
        // The next scene starts from there.
        savedEye = eye;
        savedTarget = target;
        viewKept = true;
        return;
    }
    // Walking freely from the stored place: an orbit would carry the camera
    // off it at once.
    setCameraMode(kFree);
    // Set after the mode change, which has just moved the camera to its framing place.
    camera->setPosition(eye);
    camera->setTarget(target);
    camera->updateAbsolutePosition();
    // The stored rotation lasts until the next drag with the left button, when onMouseMove turns
    // the light to the view again.
    if (light)
        light->setRotation(toEngine(view.lightRotation));
}

namespace {

irr::SEvent mouseEvent(int x, int y, irr::EMOUSE_INPUT_EVENT what, irr::u32 buttons)
{
    // The event's data is a union that starts uninitialised, so each field of the mouse part is
    // filled in.
    irr::SEvent e;
    e.EventType = irr::EET_MOUSE_INPUT_EVENT;
    e.MouseInput.X = x;
    e.MouseInput.Y = y;
    e.MouseInput.Wheel = 0.0f;
    e.MouseInput.Shift = false;
    e.MouseInput.Control = false;
    e.MouseInput.ButtonStates = buttons;
    e.MouseInput.Event = what;
    return e;
}

irr::SEvent keyEvent(int key, bool down)
{
    irr::SEvent e;
    e.EventType = irr::EET_KEY_INPUT_EVENT;
    // The key number is passed through unchanged, so callers must use the engine's key codes; Tab
    // is 9 in both.
    e.KeyInput.Key = static_cast<irr::EKEY_CODE>(key);
    e.KeyInput.Char = 0;
    e.KeyInput.PressedDown = down;
    e.KeyInput.Shift = false;
    e.KeyInput.Control = false;
    return e;
}

}  // namespace

void irrViewer::onLButtonDown(int x, int y)
{
    if (deviceActive)
        device->postEventFromUser(mouseEvent(x, y, irr::EMIE_LMOUSE_PRESSED_DOWN, irr::EMBSM_LEFT));
    // Recorded even without a device, so the state matches the real button once one is created.
    leftButtonDown = true;
}

void irrViewer::onLButtonUp(int x, int y)
{
    // The button mask gives the state after the event, hence 0 for the release.
    if (deviceActive)
        device->postEventFromUser(mouseEvent(x, y, irr::EMIE_LMOUSE_LEFT_UP, 0));
    leftButtonDown = false;
}

void irrViewer::onMouseMove(int x, int y)
{
    if (!deviceActive)
        return;
    // Moves carry the remembered button, since the caller passes only the position.
    device->postEventFromUser(mouseEvent(x, y, irr::EMIE_MOUSE_MOVED, leftButtonDown ? irr::EMBSM_LEFT : 0));
    if (leftButtonDown)
        turnLightToView();
}

void irrViewer::onKeyDown(int key)
{
    if (deviceActive)
        device->postEventFromUser(keyEvent(key, true));
}

void irrViewer::onKeyUp(int key)
{
    if (!deviceActive)
        return;
    // The release is posted before any change of mode, so it reaches the animator that saw the key
    // go down.
    device->postEventFromUser(keyEvent(key, false));
    if (key == kTabKey) {
        // The mode changes on release, so a held Tab that repeats its key-down does not race
        // through the views. After the top view, 6, the count returns to 0.
        tabMode = (tabMode + 1) % kModeCount;
        setCameraMode(tabMode);
    }
}

}  // namespace irr3D
