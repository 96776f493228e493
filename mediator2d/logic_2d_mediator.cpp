/*
 * Builds the single 2D mediator and passes the model's requests on to the part that handles them,
 * or straight to the project. createInstance keeps the object in a static owner and registers it
 * twice, in g_instance and as the model's services; the destructor withdraws both registrations.
 * Commands that replace model content, such as newProject, undo and redo, change the project first
 * and update the current editor afterwards, so the editor works on the new state.
 */
#include "mediator2d/logic_2d_mediator.h"

#include <array>

#include <boost/shared_ptr.hpp>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/report_part.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/main_window_services.h"
#include "model/core/project.h"
#include "model/core/project_files.h"
#include "platform/files/folders.h"

namespace View2D {

namespace {

// The owner keeps the mediator until the process ends; the raw pointer is what
// Instance hands out.
boost::shared_ptr<Logic2DMediatorImpl>& owner()
{
    static boost::shared_ptr<Logic2DMediatorImpl> mediator;
    return mediator;
}

Logic2DMediatorImpl* g_instance = nullptr;

}  // namespace

// Each part receives `this` while the mediator is still being built. A part's constructor may keep
// the pointer, but must not reach through it to a part declared later, which is not yet
// initialised; Instance() does not give this object yet either.
Logic2DMediatorImpl::Logic2DMediatorImpl()
    : walls(std::make_unique<WallsMediator>(this)),
      roof(std::make_unique<RoofMediator>(this)),
      report(makeReportPart(this)),
      basement(std::make_unique<BasementMediator>(this)),
      annotations(std::make_unique<AnnotationsMediator>(this)),
      plan(std::make_unique<PlanMediator>(this)),
      slab(std::make_unique<SlabMediator>(this))
{
}

Logic2DMediatorImpl::~Logic2DMediatorImpl()
{
    // The model may by now hold other services, and those must stay installed.
    if (logic_model::mediatorServices() == this)
        logic_model::installMediatorServices(nullptr);
    if (g_instance == this)
        g_instance = nullptr;
}

Logic2DMediatorImpl* Logic2DMediatorImpl::createInstance()
{
    // A repeated call returns here, so it does not install the services again.
    if (g_instance)
        return g_instance;
    // The constructor is private, so the owner is made from the new object; a
    // constructor that throws half-way leaves nothing behind (the parts made
    // so far are owned members, the memory goes with the failed new).
    owner().reset(new Logic2DMediatorImpl());
    // Set only once the constructor has finished, so Instance() never hands out a half-built
    // mediator.
    g_instance = owner().get();
    logic_model::installMediatorServices(g_instance);
    return g_instance;
}

Logic2DMediatorImpl* Logic2DMediatorImpl::Instance() { return g_instance; }

std::string Logic2DMediatorImpl::exeFolder() const
{
    const std::filesystem::path folder = platform::programFolder();
    // generic_string gives forward slashes, so callers can append "/name" to the result.
    return folder.empty() ? std::string() : folder.generic_string();
}

std::string Logic2DMediatorImpl::appDataFolder() const
{
    const std::filesystem::path folder = platform::applicationDataFolder();
    return folder.empty() ? std::string() : folder.generic_string();
}

void Logic2DMediatorImpl::newProject()
{
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    // A copy, not a reference: the values must outlive the reset done by project.newProject().
    const std::array<int, 3> kept3dOptions = project.getParams().views3d.viewOptions;

    annotations->reset();
    report->clearReports();
    project.newProject();
    // Without a main window the title is skipped and the rest of the reset still runs.
    if (logic_model::MainWindowServices* window = logic_model::mainWindowServices())
        window->setTitle(logic_model::projectName({}));
    plan->setProjectPath(std::string());
    EditorManagerServices& editors = editorManager();
    // The old roof index means nothing in the new house, so it is dropped before the editor is
    // switched and updated.
    editors.setCurrentRoof(-1);
    editors.switchEditor(0);
    editors.updateCurrentEditor();

    // The parameters are fetched anew here, so no reference to them is held across the reset.
    project.getParams().views3d.viewOptions = kept3dOptions;
}

void Logic2DMediatorImpl::setProjectPath(const std::string& path) { plan->setProjectPath(path); }

void Logic2DMediatorImpl::numberTrusses() { roof->numberTrusses(); }

void Logic2DMediatorImpl::findAxisCrossings(const math::geometry3D::Point& start, const math::geometry3D::Point& end,
                                            std::vector<double>& crossings, std::vector<int>& refs) const
{
    walls->findAxisCrossings(start, end, crossings, refs);
}

void Logic2DMediatorImpl::findRidgeCrossings(const logic_model::Truss& truss,
                                             std::vector<math::geometry2D::Vector>& crossings,
                                             std::vector<int>& list) const
{
    roof->findRidgeCrossings(truss, crossings, list);
}

void Logic2DMediatorImpl::clearHistory() { logic_model::ProjectSingleton::Instance().clearHistory(); }

void Logic2DMediatorImpl::undo()
{
    logic_model::ProjectSingleton::Instance().undo();
    editorManager().updateCurrentEditor();
}

void Logic2DMediatorImpl::redo()
{
    logic_model::ProjectSingleton::Instance().redo();
    editorManager().updateCurrentEditor();
}

bool Logic2DMediatorImpl::canUndo() const { return logic_model::ProjectSingleton::Instance().canUndo(); }

bool Logic2DMediatorImpl::canRedo() const { return logic_model::ProjectSingleton::Instance().canRedo(); }

}  // namespace View2D
