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
        for (UndoStep<House>& step : contents.houseUndo)
            step.state.setParent(this);
        for (UndoStep<House>& step : contents.houseRedo)
            step.state.setParent(this);
    }
    contents.undoSuspendCount = 0;
    contents.params = other.contents.params;
    contents.houseVersions = other.contents.houseVersions;
    contents.reportsVersions = other.contents.reportsVersions;
    contents.savedParams = other.contents.savedParams;
    // The copied reports are of a revision of their own.
    if (other.contents.reports->revision() != other.contents.reportsRevisionSeen)
        contents.reportsVersions.changeForGood();
    contents.reportsRevisionSeen = contents.reports->revision();
    ++edits;
    return *this;
}

Project::Contents Project::freshContents()
{
    Contents fresh;
    fresh.house = std::make_unique<House>();
    fresh.house->setParent(this);
    fresh.reports = std::make_unique<ReportsCollection>();
    fresh.reportsRevisionSeen = fresh.reports->revision();
    fresh.savedParams = fresh.params;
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
    contents.houseVersions = DocumentVersions();
    contents.reportsVersions = DocumentVersions();
    markSaved();
    ++edits;
}

bool Project::isModified() const
{
    return contents.houseVersions.modified() || contents.reportsVersions.modified() ||
           contents.reports->revision() != contents.reportsRevisionSeen ||
           contents.params != contents.savedParams;
}

void Project::markSaved()
{
    contents.houseVersions.markSaved();
    contents.reportsVersions.markSaved();
    contents.reportsRevisionSeen = contents.reports->revision();
    contents.savedParams = contents.params;
}

void Project::markUnsaved() { contents.houseVersions.changeForGood(); }

void Project::takeAccountOfReports()
{
    if (contents.reports->revision() == contents.reportsRevisionSeen)
        return;
    contents.reportsVersions.changeForGood();
    contents.reportsRevisionSeen = contents.reports->revision();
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
    // Every user action opens one outermost bracket; the snapshot it takes
    // carries the version of the contents before it. Upkeep is no action.
    if (contents.undoSuspendCount == 0 && !g_serializing && !isNotifying()) {
        takeAccountOfReports();
        if (!inUpkeep()) {
            ++changes;
            if (!saveSnapshot())
                contents.houseVersions.changeForGood();
        }
    }
    ++contents.undoSuspendCount;
    ++edits;
}

void Project::onEndUpdate()
{
    if (contents.undoSuspendCount > 0)
        --contents.undoSuspendCount;
}

}  // namespace logic_model
