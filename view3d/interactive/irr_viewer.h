#pragma once
// The interactive 3D view: an engine device drawing into a child window over
// the main view, the scene built from the current house, one camera with
// its walking and orbiting modes and five preset views, one directional
// light, the texture table, the visibility of eleven element groups and the
// material choices of seven.
#include <array>
#include <functional>
#include <ostream>
#include <string>

#include <irrlicht.h>

#include "geometry/values/affine3d.h"
#include "model/core/irr_scene_objects.h"
#include "view3d/interactive/device_window_host.h"
#include "view3d/interactive/scene_random.h"
#include "view3d/interactive/texture_set.h"

namespace logic_model {
class Embrasure;
}

namespace irr3D {

class irrCameraNode;
class CSkyDomeSceneNode;

class irrViewer {
public:
    // Flag indices of the element groups (the order of groupRoots).
    enum Group {
        kFoundation = 0,
        kSubstrateBeams,
        kWalls,
        kColumns,
        kOpenings,
        kSlabBeams,
        kFloors,
        kRoofCovering,
        kRoofTimber,
        kStairs,
        kSurroundings,
        kGroupCount,
    };
    static constexpr int kTabKey = 9;

    irrViewer();
    ~irrViewer();
    irrViewer(const irrViewer&) = delete;
    irrViewer& operator=(const irrViewer&) = delete;

    // The one viewer of the program, made on first use.
    static irrViewer& Instance();

    // Where device windows come from; the program installs its own.
    void setWindowHost(DeviceWindowHost* host) { windowHost = host; }
    // OpenGL unless a test asks for the null driver.
    void setDriverType(irr::video::E_DRIVER_TYPE type) { driverType = type; }

    // The device in a new child window; false (its window removed again) when
    // the engine cannot start.
    bool createDevice();
    // Empties the scene and builds it anew from the current house.
    void rebuildScene();
    // One frame; nothing without a device.
    void renderFrame();
    // Keeps the camera, releases the device and its window.
    void destroyDevice();
    // Another house comes: the next entry frames it instead of going on
    // from the camera kept.
    void forgetView() { viewKept = false; }
    // The main view changed size: the driver and the camera follow (the host
    // has resized the window already).
    void resize(int width, int height);

    void setCameraMode(int mode);
    void toggleKindVisibility(unsigned kind);
    bool isKindVisible(unsigned kind) const;
    void selectMaterial(unsigned kind, int index);
    // The current camera, light and visibility under a name, appended to the
    // project's saved views.
    void storeCurrentView(std::string name);
    SnapParams currentView(const std::string& name) const;
    // A stored view shown again: its camera, light and visible groups. The
    // camera stands still there (free movement) until the user moves it.
    void showView(const SnapParams& view);

    // The view as it is shown, drawn once more and read from the back buffer
    // before the swap (a window's front buffer reads black on a virtual
    // display), as the bytes of a JPEG file; empty without an OpenGL device.
    std::string pictureAsJpeg(int quality = 90);
    // The element groups shown, without the surroundings (ground, sky,
    // trees), as Wavefront OBJ text in the model's coordinates (metres, y
    // up) whose materials come from mtlFileName, and that material library:
    // each surface's paint as its colour, its texture file as its map.
    void writeModelAsObj(std::ostream& obj, std::ostream& mtl, const std::string& mtlFileName) const;

    void onLButtonDown(int x, int y);
    void onLButtonUp(int x, int y);
    void onMouseMove(int x, int y);
    void onKeyDown(int key);
    void onKeyUp(int key);

    bool hasDevice() const { return deviceActive; }
    TextureSet& getTextures() { return textures; }
    const TextureSet& getTextures() const { return textures; }
    SceneRandom& getRandom() { return random; }
    irr::IrrlichtDevice* getDevice() const { return device; }
    irr::scene::ISceneManager* getSceneManager() const { return sceneManager; }
    irr::video::IVideoDriver* getDriver() const { return driver; }
    irrCameraNode* getCamera() const { return camera; }
    irr::scene::ILightSceneNode* getLight() const { return light; }
    irr::scene::ISceneNode* getGroupRoot(int group) const { return groupRoots[static_cast<std::size_t>(group)]; }
    CSkyDomeSceneNode* getSkyDome() const { return skyDome; }
    const math::geometry3D::Affine& getPlacement() const { return placement; }
    const irrSceneObjects& getVisibility() const { return visibility; }
    int getTabMode() const { return tabMode; }
    int getAntiAliasSamples() const { return antiAliasSamples; }

    // Runs after the scene is drawn and before the buffers swap: tests read
    // the back buffer there.
    void setFrameHook(std::function<void()> hook) { frameHook = std::move(hook); }

private:
    void buildModelNodes();
    void buildLight();
    void buildCamera();
    void buildBasement();
    void buildSurroundings(int groundLevel);
    void buildSubstrateBeams();
    void buildSlabs();
    void buildWalls();
    void buildWindowFrames(logic_model::Embrasure& opening, const math::geometry3D::Affine& te,
                           irr::scene::ISceneNode* parent);
    void buildColumns();
    void buildRoofs();
    void buildStairs();
    irr::scene::ISceneNode* newGroupRoot(int group);
    // The members under every group root handed to batches by material.
    void batchBeams();
    void showGroups();
    void applyStoredChoices();
    void recolour(int group, irr::video::SColor colour);
    void turnLightToView();
    int groupOfKind(unsigned kind) const;

    bool deviceActive = false;
    irr::IrrlichtDevice* device = nullptr;
    irr::scene::ISceneManager* sceneManager = nullptr;
    irr::gui::IGUIEnvironment* guiEnvironment = nullptr;
    irr::video::IVideoDriver* driver = nullptr;
    TextureSet textures;
    irrCameraNode* camera = nullptr;
    irr::scene::ILightSceneNode* light = nullptr;
    bool cameraSaved = false;
    // A camera was kept when the last device went.
    bool viewKept = false;
    irr::core::vector3df savedEye{-5000.0f, 5000.0f, -5000.0f};
    irr::core::vector3df savedTarget{0.0f, 0.0f, 0.0f};
    std::array<irr::scene::ISceneNode*, kGroupCount> groupRoots{};
    CSkyDomeSceneNode* skyDome = nullptr;
    bool leftButtonDown = false;
    irrSceneObjects visibility;
    math::geometry3D::Affine placement;
    int tabMode = 0;
    int glassAlpha = 64;
    int antiAliasSamples = 0;

    // The engine's GLX display, drawable and context, made current again
    // before every frame.
    void* engineDisplay = nullptr;
    unsigned long engineDrawable = 0;
    void* engineContext = nullptr;

    DeviceWindowHost* windowHost = nullptr;
    irr::video::E_DRIVER_TYPE driverType = irr::video::EDT_OPENGL;
    SceneRandom random;
    std::function<void()> frameHook;
};

}  // namespace irr3D
