#include "model/core/project.h"

namespace logic_model {

Project::Project() : ModelElement(nullptr)
{
    resetUpdateState();
    clearChangePending();
    contents = freshContents();
}

Project::Project(const Project& other) : Project() { *this = other; }

Project& Project::operator=(const Project& other)
{
    if (&other == this)
        return *this;
    // Contents are replaced in place; the house ends up attached to this project,
    // not to the other one.
    *contents.house = *other.contents.house;
    contents.house->setParent(this);
    *contents.reports = *other.contents.reports;
    contents.houseUndo = other.contents.houseUndo;
    contents.reportsUndo = other.contents.reportsUndo;
    contents.houseRedo = other.contents.houseRedo;
    contents.reportsRedo = other.contents.reportsRedo;
    // Copied snapshots took the other project as their container; an undo would
    // otherwise hand that container to this project's house.
    {
        SerializingScope serializing;
        for (House& h : contents.houseUndo)
            h.setParent(this);
        for (House& h : contents.houseRedo)
            h.setParent(this);
    }
    contents.undoSuspendCount = 0;
    contents.params = other.contents.params;
    ++edits;
    return *this;
}

Project::Contents Project::freshContents()
{
    Contents fresh;
    fresh.house = std::make_unique<House>();
    fresh.house->setParent(this);
    fresh.reports = std::make_unique<ReportsCollection>();
    return fresh;
}

void Project::setParams(const ProjectParams& p)
{
    contents.params = p;
    contents.params.basic.markTemplate = lowerCaseMarkTemplate(contents.params.basic.markTemplate);
    // The house re-marks its slab beams with the new template once slabs exist.
}

void Project::newProject()
{
    contents.reports->clear();
    *contents.house = House();
    contents.house->setParent(this);
    clearHistory();
    contents.undoSuspendCount = 0;
    contents.params.resetToDefaults();
    ++edits;
}

std::unique_ptr<Project::Contents> Project::setAside()
{
    auto kept = std::make_unique<Contents>(std::move(contents));
    contents = freshContents();
    ++edits;
    return kept;
}

void Project::putBack(std::unique_ptr<Contents> kept)
{
    if (!kept)
        return;
    contents = std::move(*kept);
    contents.house->setParent(this);
    ++edits;
}

Project::~Project()
{
    contents.reports.reset();
    contents.house.reset();
}

void Project::onBeginUpdate()
{
    saveSnapshot();
    ++contents.undoSuspendCount;
    ++edits;
}

void Project::onEndUpdate()
{
    if (contents.undoSuspendCount > 0)
        --contents.undoSuspendCount;
}

}  // namespace logic_model
