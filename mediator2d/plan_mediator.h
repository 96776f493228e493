#pragma once
// The plan part: the project file path and the plan elements other than walls.
#include <string>

namespace View2D {

class Logic2DMediatorImpl;

class PlanMediator {
public:
    explicit PlanMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    PlanMediator(const PlanMediator&) = delete;
    PlanMediator& operator=(const PlanMediator&) = delete;

    // The path of the current project file; empty while it has none.
    void setProjectPath(const std::string& path) { projectPath = path; }
    const std::string& getProjectPath() const { return projectPath; }

    Logic2DMediatorImpl* const mediator;

private:
    std::string projectPath;
};

}  // namespace View2D
