#include "model/core/project.h"

namespace logic_model {

Project::Project() : ModelElement(nullptr)
{
    resetUpdateState();
    clearChangePending();
    house = std::make_unique<House>();
    house->setParent(this);
    reports = std::make_unique<ReportsCollection>();
    clearHistory();
}

Project::Project(const Project& other) : Project() { *this = other; }

Project& Project::operator=(const Project& other)
{
    if (&other == this)
        return *this;
    // Contents are replaced in place; the house ends up attached to this project,
    // not to the other one.
    *house = *other.house;
    house->setParent(this);
    *reports = *other.reports;
    houseUndo = other.houseUndo;
    reportsUndo = other.reportsUndo;
    houseRedo = other.houseRedo;
    reportsRedo = other.reportsRedo;
    // Copied snapshots took the other project as their container; an undo would
    // otherwise hand that container to this project's house.
    {
        SerializingScope serializing;
        for (House& h : houseUndo)
            h.setParent(this);
        for (House& h : houseRedo)
            h.setParent(this);
    }
    undoSuspendCount = 0;
    params = other.params;
    return *this;
}

void Project::setParams(const ProjectParams& p)
{
    params = p;
    params.basic.markTemplate = lowerCaseMarkTemplate(params.basic.markTemplate);
    // The house re-marks its slab beams with the new template once slabs exist.
}

void Project::newProject()
{
    reports->clear();
    *house = House();
    house->setParent(this);
    clearHistory();
    undoSuspendCount = 0;
    params.resetToDefaults();
}

std::unique_ptr<Project::Contents> Project::setAside()
{
    auto kept = std::make_unique<Contents>();
    kept->house = std::move(house);
    kept->reports = std::move(reports);
    kept->houseUndo.swap(houseUndo);
    kept->reportsUndo.swap(reportsUndo);
    kept->houseRedo.swap(houseRedo);
    kept->reportsRedo.swap(reportsRedo);
    kept->undoSuspendCount = undoSuspendCount;
    kept->params = params;
    house = std::make_unique<House>();
    house->setParent(this);
    reports = std::make_unique<ReportsCollection>();
    undoSuspendCount = 0;
    params.resetToDefaults();
    return kept;
}

void Project::putBack(std::unique_ptr<Contents> contents)
{
    if (!contents)
        return;
    house = std::move(contents->house);
    house->setParent(this);
    reports = std::move(contents->reports);
    houseUndo.swap(contents->houseUndo);
    reportsUndo.swap(contents->reportsUndo);
    houseRedo.swap(contents->houseRedo);
    reportsRedo.swap(contents->reportsRedo);
    undoSuspendCount = contents->undoSuspendCount;
    params = contents->params;
}

Project::~Project()
{
    reports.reset();
    house.reset();
}

void Project::onBeginUpdate()
{
    saveSnapshot();
    ++undoSuspendCount;
}

void Project::onEndUpdate()
{
    if (undoSuspendCount > 0)
        --undoSuspendCount;
}

}  // namespace logic_model
