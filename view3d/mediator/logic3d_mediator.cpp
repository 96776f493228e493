#include "view3d/mediator/logic3d_mediator.h"

#include <exception>
#include <vector>

#include "model/core/basement.h"
#include "model/core/house.h"
#include "model/core/project_params.h"
#include "model/walls/substrate_beam.h"
#include "platform/log_line.h"
#include "view3d/scene/scene.h"

namespace View3D {

namespace {

std::shared_ptr<Logic3DMediator>& theMediator()
{
    static std::shared_ptr<Logic3DMediator> mediator;
    return mediator;
}

}  // namespace

void Logic3DMediator::create() { theMediator() = std::make_shared<Logic3DMediator>(); }

Logic3DMediator* Logic3DMediator::Instance() { return theMediator().get(); }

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
    scene.clearItems();
    struct Builder {
        const char* name;
        void (Logic3DMediator::*build)();
    };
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
    if (logic_model::currentHouse()) {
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
    for (int i = 0; i < scene.getItemCount(); ++i) {
        const SceneItemPtr item = scene.getItem(i);
        for (const auto& entry : remembered)
            if (entry.first == item->getName())
                item->setVisible(entry.second);
    }
    scene.setGroundLevel(getGroundLevel());
}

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
struct Logic3DMediator::ContextState {};
void Logic3DMediator::refreshCameras() {}
void Logic3DMediator::storeNamedView(const std::string&) {}
bool Logic3DMediator::createSnapshotContext() { return false; }
void Logic3DMediator::destroySnapshotContext() {}
bool Logic3DMediator::hasSnapshotContext() const { return false; }
}  // namespace View3D
