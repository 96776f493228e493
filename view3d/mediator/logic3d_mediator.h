#pragma once
// Turns the current house into the report scene: eleven builders, one per
// element kind, each adding named items; visibility chosen by kind name
// survives a rebuild. Also the camera presets, named views and the
// off-screen GL context of a snapshot pass.
#include <functional>
#include <memory>
#include <string>

#include <vector>

#include "geometry/values/affine3d.h"
#include "view3d/scene/camera.h"

namespace logic_model {
class Embrasure;
class Wall;
}  // namespace logic_model

namespace View3D {

class Scene;
class SnapshotContextPort;

class Logic3DMediator {
public:
    // Made once, while the main view is created.
    static void create();
    // Null before create.
    static Logic3DMediator* Instance();

    // The scene's items anew from the current house.
    void buildAll();
    // Where the ground is drawn: below the foundation when the basement has
    // bands or plates, and below the first substrate beam.
    double getGroundLevel() const;

    // The builders, in the order buildAll runs them.
    void buildBasement();
    void buildSlabBeams();
    void buildWallBeams();
    void buildOpenings();
    void buildSubstrateBeams();
    void buildColumns();
    void buildFloors();
    void buildRoofs();
    void buildTrussMembers();
    void buildValleyBeams();
    void buildRidgeBeams();

    // Called before each item a builder adds, with the item's kind name.
    // Tests make a builder fail with it.
    void setBeforeItemHook(std::function<void(const std::string&)> hook) { beforeItem_ = std::move(hook); }

    // Camera presets (first pass: all seven; later passes refresh them
    // keeping moved standard views and the current camera) and named views.
    void refreshCameras();
    std::vector<Camera> computeCameraPresets() const;
    void storeNamedView(const std::string& name);

    // The off-screen context of a snapshot pass, made through the installed
    // port: false when it could not be made or made current (logged, the
    // user told once); the main view's context comes back in every case.
    bool createSnapshotContext();
    void destroySnapshotContext();
    bool hasSnapshotContext() const;

private:
    void buildOpening(logic_model::Embrasure& opening, logic_model::Wall& wall, const math::geometry3D::Affine& t,
                      double wallWidth);
    void buildWindowBars(logic_model::Embrasure& opening, logic_model::Wall& wall,
                         const math::geometry3D::Affine& t, double wallWidth);
    void beforeItem(const std::string& kind)
    {
        if (beforeItem_)
            beforeItem_(kind);
    }

    std::function<void(const std::string&)> beforeItem_;
    bool userToldOfContextFailure_ = false;
    struct ContextState;
    std::shared_ptr<ContextState> context_;
};

}  // namespace View3D
