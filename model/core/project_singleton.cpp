/*
 * Creates the single project on first access and hands out references to it; the shared pointer
 * owns it, and the raw pointer is set once construction has finished.
 */
#include <boost/shared_ptr.hpp>

#include "model/core/project.h"

namespace logic_model {

namespace {
boost::shared_ptr<Project> g_project;
Project* g_projectInstance = nullptr;
}  // namespace

void ProjectSingleton::create()
{
    if (g_projectInstance)
        return;
    g_project.reset(new Project());
    g_projectInstance = g_project.get();
}

Project& ProjectSingleton::Instance()
{
    if (!g_projectInstance)
        create();
    return *g_projectInstance;
}

ProjectParams& getProjectParams() { return ProjectSingleton::Instance().getParams(); }

}  // namespace logic_model
