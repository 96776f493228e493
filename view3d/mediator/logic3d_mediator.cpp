/*
 * Rebuilds the 3D scene from the current house, keeps its cameras in step and owns the off-screen
 * GL context for pictures. createSnapshotContext() makes that context current, switches fonts,
 * display lists and textures over to it, then builds the items, refreshes the cameras and renders
 * once. destroySnapshotContext() undoes the switch in reverse and hands control back to the main
 * context. Items and cameras live in the Scene singleton, so what a rebuild should preserve is
 * read from there before it is cleared.
 */
#include "view3d/mediator/logic3d_mediator.h"

#include <exception>
#include <vector>

#include "model/core/basement.h"
#include "model/core/house.h"
#include "model/core/programm.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/wall.h"
#include "platform/surface/notify_user.h"
#include "platform/surface/user_interface.h"
#include "view2d/framework/gl_font_manager.h"
#include "view3d/mediator/snapshot_context.h"
#include "view3d/scene/scene_object.h"
#include "view3d/scene/texture_pool.h"
#include "model/walls/substrate_beam.h"
#include "platform/files/log_line.h"
#include "view3d/scene/scene.h"

namespace View3D {

namespace {

// A function-local static is made on first use, so it does not depend on the order in which other
// globals are initialized. It stays null until create() runs.
std::shared_ptr<Logic3DMediator>& theMediator()
{
    static std::shared_ptr<Logic3DMediator> mediator;
    return mediator;
}

}  // namespace

// Replaces any earlier mediator, so a pointer taken from Instance() should not be kept across this
// call.
void Logic3DMediator::create() { theMediator() = std::make_shared<Logic3DMediator>(); }

// Null before the first create(); the mediator stays owned by the static pointer.
Logic3DMediator* Logic3DMediator::Instance() { return theMediator().get(); }

// Runs in three steps: note the visibility of each name, clear and build anew, then put the
// visibility back. It makes no GL context itself, so it can also run without one.
void Logic3DMediator::buildAll()
{
    Scene& scene = Scene::Instance();
    // A kind the user hid stays hidden: the first item of each name decides.
    std::vector<std::pair<std::string, bool>> remembered;
    for (int i = 0; i < scene.getItemCount(); ++i) {
        const SceneItemPtr item = scene.getItem(i);
        const std::string name = item->getName();
        bool known = false;
        for (const auto& entry : remembered)
            known = known || entry.first == name;
        if (!known)
            remembered.emplace_back(name, item->isVisible());
    }
    // Must come after the loop above, which reads the old items.
    scene.clearItems();
    struct Builder {
        const char* name;
        void (Logic3DMediator::*build)();
    };
    // The order of the table is the order in which the kinds enter the scene. The texts are used
    // only in the log.
    static const Builder builders[] = {
        {"basement", &Logic3DMediator::buildBasement},
        {"slab beams", &Logic3DMediator::buildSlabBeams},
        {"walls", &Logic3DMediator::buildWallBeams},
        {"openings", &Logic3DMediator::buildOpenings},
        {"substrate beams", &Logic3DMediator::buildSubstrateBeams},
        {"columns", &Logic3DMediator::buildColumns},
        {"floors", &Logic3DMediator::buildFloors},
        {"roofs", &Logic3DMediator::buildRoofs},
        {"truss members", &Logic3DMediator::buildTrussMembers},
        {"valley beams", &Logic3DMediator::buildValleyBeams},
        {"ridge beams", &Logic3DMediator::buildRidgeBeams},
    };
    // Without a house the scene is left empty and the ground level becomes 0.
    if (logic_model::currentHouse()) {
        // Items are added one at a time, so a builder that throws halfway leaves those it had
        // already added.
        for (const Builder& builder : builders) {
            // One kind that cannot be built leaves the others in the picture.
            try {
                (this->*builder.build)();
            } catch (const std::exception& e) {
                platform::logLine(std::string("3D scene: the ") + builder.name + " builder failed: " + e.what());
            } catch (...) {
                platform::logLine(std::string("3D scene: the ") + builder.name + " builder failed");
            }
        }
    }
    // A name that was not in the scene before has no entry and keeps the visibility its items were
    // made with.
    for (int i = 0; i < scene.getItemCount(); ++i) {
        const SceneItemPtr item = scene.getItem(i);
        for (const auto& entry : remembered)
            if (entry.first == item->getName())
                item->setVisible(entry.second);
    }
    scene.setGroundLevel(getGroundLevel());
}

// Starts at 0 and goes down by the foundation, if the basement has bands or plates, and by the
// height of the first substrate beam, which stands for all of them. A foundation of 500 and beams
// of 150 give -650.
double Logic3DMediator::getGroundLevel() const
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return 0.0;
    double level = 0.0;
    const logic_model::Basement& basement = house->getBasement();
    if (basement.getBandsCount() > 0 || basement.getPlatesCount() > 0)
        level -= logic_model::getFoundationLevel();
    auto& substrate = house->getSubstrateBeams();
    if (!substrate.empty())
        level -= substrate.front().getHeight();
    return level;
}

}  // namespace View3D

namespace View3D {

using math::geometry3D::Point;
using math::geometry3D::Vector;

namespace {

// Eye height of a standing person, and how far the standard views stand
// off the house.
constexpr double kEyeHeight = 1700.0;
constexpr double kStandOff = 10000.0;

// Every preset made here has the y axis as its up direction and the same step of 2200 in all three
// settings.
Camera preset(const std::string& name, const Point& eye, const Point& target)
{
    Camera camera;
    camera.setName(name);
    camera.lookAtCoordinates(eye.x(), eye.y(), eye.z(), target.x(), target.y(), target.z(), 0.0, 1.0, 0.0);
    camera.setSteps(2200.0, 2200.0, 2200.0);
    return camera;
}

}  // namespace

// Only computes; the scene is changed by refreshCameras(). Without a house the list is empty. The
// names act as keys: refreshCameras() matches old cameras by them, so renaming a preset drops the
// place the user gave it.
std::vector<Camera> Logic3DMediator::computeCameraPresets() const
{
    std::vector<Camera> presets;
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return presets;
    const math::Extent e = house->getTransformedExtent();
    const Point c = e.center();
    const double w = e.width();
    const double d = e.depth();
    // The house's own origin in world coordinates, around which the top, walking and flying views
    // are laid.
    const Point o = Point(0.0, 0.0, 0.0) * house->getTransform();
    // A default extent means there is nothing to frame, so the four side views are left out.
    // Otherwise each eye stands 10 m outside the extent, level with its target: a house 12000 wide
    // centred at x = 6000 puts the front eye at 6000 - 6000 - 10000 = -10000.
    if (!(e == math::Extent())) {
        presets.push_back(preset("вид слева", Point(c.x(), kEyeHeight, c.z() - d / 2 - kStandOff),
                                 Point(c.x(), kEyeHeight, c.z())));
        presets.push_back(preset("вид спереди", Point(c.x() - w / 2 - kStandOff, kEyeHeight, c.z()),
                                 Point(c.x(), kEyeHeight, c.z())));
        presets.push_back(preset("вид справа", Point(c.x(), kEyeHeight, c.z() + d / 2 + kStandOff),
                                 Point(c.x(), kEyeHeight, c.z())));
        presets.push_back(preset("вид сзади", Point(c.x() + w / 2 + kStandOff, kEyeHeight, c.z()),
                                 Point(c.x(), kEyeHeight, c.z())));
    }
    // The target lies 1000 to the side of the eye's foot. Looking straight down would make the
    // view direction parallel to the up vector, and the camera would have no defined roll.
    Camera top = preset("вид сверху", Point(o.x(), 10000.0, o.z()), Point(o.x() + 1000.0, 0.0, o.z()));
    top.lockRoll(true);
    top.lockPitch(true);
    presets.push_back(top);
    presets.push_back(preset("обход вокруг дома", Point(o.x() - 2000.0, kEyeHeight, o.z() - 2000.0),
                             Point(o.x(), kEyeHeight, o.z())));
    const std::vector<logic_model::Wall*> walls = house->getWalls();
    // The centre is a mean over the walls, so without walls there would be a division by zero; the
    // flying view is then left out.
    if (!walls.empty()) {
        double sx = 0.0, sz = 0.0;
        for (const logic_model::Wall* wall : walls) {
            // The middle of the wall in its own coordinates, half its width across and half its
            // length along z, moved into the house. Each wall counts once, however long it is:
            // middles at x = 0 and 6000 give a centre at 3000.
            const Point mid = Point(wall->getWidth() / 2, 0.0, wall->getLength() / 2) * wall->localTransform();
            sx += mid.x();
            sz += mid.z();
        }
        const double n = static_cast<double>(walls.size());
        // Only the house origin moves the centre, not the house's rotation.
        const Point p(sx / n + o.x(), o.y(), sz / n + o.z());
        Camera fly;
        fly.setName("облет модели");
        fly.lookAt(p + Vector(-8000.0, 8000.0, -8000.0), p, Vector(0.0, 1.0, 0.0));
        fly.setNavigationMode(2);
        fly.setSteps(2400.0, 30.0, 30.0);
        presets.push_back(fly);
    }
    return presets;
}

// Brings the cameras into line with the presets of the current house. Without a house there are no
// presets, so all cameras go.
void Logic3DMediator::refreshCameras()
{
    Scene& scene = Scene::Instance();
    const std::vector<Camera> presets = computeCameraPresets();
    // A single camera is not compared with the presets, even if it has the name of one; the whole
    // set simply takes its place.
    if (scene.getCameraCount() == 1) {
        scene.clearCameras();
        for (const Camera& camera : presets)
            scene.addCamera(camera);
        return;
    }
    // A preset the user moved keeps its place; cameras of other names go.
    std::vector<Camera> previous;
    // Cameras are copied by value and the current name is copied as a string, because
    // clearCameras() would leave pointers into the scene stale.
    for (int i = 0; i < scene.getCameraCount(); ++i)
        previous.push_back(*scene.getCamera(i));
    const Camera* current = scene.getCurrentCamera();
    const std::string currentName = current ? current->getName() : std::string();
    scene.clearCameras();
    for (const Camera& camera : presets) {
        const Camera* kept = nullptr;
        for (const Camera& old : previous)
            if (!kept && old.getName() == camera.getName())
                kept = &old;
        scene.addCamera(kept ? *kept : camera);
    }
    // The active camera is found again by name, since the cameras in the scene are new objects.
    scene.setActiveCamera(currentName);
}

// Saves the current camera and what is visible as a perspective view in the project. Nothing is
// stored without a current camera. The view is appended without a search for an earlier one of the
// same name.
void Logic3DMediator::storeNamedView(const std::string& name)
{
    const Camera* camera = Scene::Instance().getCurrentCamera();
    if (!camera)
        return;
    Snap3DParams view;
    view.eye = camera->getEye();
    view.target = camera->getTarget();
    view.up = camera->getUp();
    view.name = name;
    view.projectionType = Snap3DParams::Perspective;
    view.fovy = camera->getFovy();
    view.aspect = camera->getAspect();
    view.nearPlane = camera->getNear();
    view.farPlane = camera->getFar();
    view.visibility = Scene::Instance().getVisibility();
    view.code = 4;
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    // The parameters are taken as a copy, extended and set back as a whole, so the project gets
    // the change through setParams().
    logic_model::ProjectParams params = project.getParams();
    params.views3d.views.push_back(view);
    project.setParams(params);
}

// Exists exactly as long as an off-screen context is in use, so a null context_ means there is
// none. The font token is kept to be able to switch back.
struct Logic3DMediator::ContextState {
    std::unique_ptr<SnapshotGlContext> context;
    const void* previousFonts = nullptr;
};

// Returns false if the context cannot be made current; the scene is then neither built nor
// cleared.
bool Logic3DMediator::createSnapshotContext()
{
    // At most one off-screen context exists at a time, and the old one gives back its fonts before
    // the new one notes which fonts were in use.
    if (context_)
        destroySnapshotContext();
    const std::pair<int, int> size = platform::screenSize();
    std::unique_ptr<SnapshotGlContext> context;
    if (snapshotContextMaker())
        context = snapshotContextMaker()(size.first, size.second);
    // The order of the tests matters: the pointer may be null if no maker is installed, and only a
    // valid context is made current.
    if (!context || !context->isValid() || !context->makeCurrent()) {
        platform::logLine("3D pictures: the off-screen GL context of " + std::to_string(size.first) + " x " +
                          std::to_string(size.second) + " could not be made" +
                          (context && context->isValid() ? " current" : ""));
        // Every failure is logged, but the user is told once per mediator, so a series of pictures
        // does not raise a series of messages.
        if (!userToldOfContextFailure_) {
            userToldOfContextFailure_ = true;
            NotifyUser::Message("Ошибка инициализации", MessageType::Ok);
        }
        // The failed context goes first, then the main one is made current, so that later drawing
        // finds its own context.
        context.reset();
        if (mainContextRestorer())
            mainContextRestorer()();
        return false;
    }
    context_ = std::make_shared<ContextState>();
    // The fonts of the context of before stay its own, untouched: any text
    // of the pictures gets fonts of this context.
    Text::GLFontManager& fonts = Text::GLFontManager::Instance();
    // Noted before useContext() changes it; otherwise there would be nothing to go back to.
    context_->previousFonts = fonts.deviceContext();
    // The token is read before the move below, after which the local pointer is null.
    fonts.useContext(context->token());
    context_->context = std::move(context);
    // Objects made in another context mean nothing in this one.
    SceneObject::forgetDisplayLists();
    TexturePoolImpl* pool = TexturePoolImpl::instance();
    pool->forgetGlObjects();
    // Filled only after the old GL names are forgotten, with the new context current, so the
    // textures belong to this context.
    pool->fill(logic_model::ProgrammSingleton::Instance().getParams().textures);
    Scene& scene = Scene::Instance();
    scene.initGL();
    buildAll();
    refreshCameras();
    // Comes last, because it needs the items and cameras set up just before.
    scene.render();
    return true;
}

// Can be called without a context: then only the main context is restored.
void Logic3DMediator::destroySnapshotContext()
{
    if (context_) {
        // This context's fonts are freed while it is still current, where
        // their GL objects were made; then the context of before is current
        // again, and with it its fonts.
        Text::GLFontManager& fonts = Text::GLFontManager::Instance();
        fonts.releaseContext(context_->context->token());
        context_->context->release();
        fonts.useContext(context_->previousFonts);
        context_.reset();
        // The lists and textures made in the off-screen context went with it, so their names must
        // not be used in the main context.
        SceneObject::forgetDisplayLists();
        TexturePoolImpl::instance()->forgetGlObjects();
    }
    if (mainContextRestorer())
        mainContextRestorer()();
}

bool Logic3DMediator::hasSnapshotContext() const { return context_ != nullptr; }

}  // namespace View3D
