#pragma once
// The root of the model and the one document of the program: the house, the
// generated reports, the project settings and the two undo histories (the house
// for the 2D model editors, the reports for the report and print editors).
//
// The house and the reports collection are replaced in place by a new project,
// undo and redo, so House* and ReportsCollection* stay valid across them while
// pointers to their elements and reports do not. Opening a file reads it into
// new objects set aside from the open ones: after an Open that succeeded the
// house and the collection are other objects.
#include <list>
#include <memory>
#include <string>
#include <system_error>

#include "model/core/document_versions.h"
#include "model/core/house.h"
#include "model/core/model_element.h"
#include "model/core/project_params.h"
#include "model/core/reports_collection.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class Project : public ModelElement {
public:
    // Most undo steps a history keeps.
    static constexpr std::size_t kMaxUndoSteps = 15;

    // Which history the active editor uses.
    enum HistoryKind { NoHistory = 0, HouseHistory = 1, ReportsHistory = 2 };

    Project();
    Project(const Project& other);
    Project& operator=(const Project& other);
    ~Project() override;

    House* getHouse() { return contents.house.get(); }
    const House* getHouse() const { return contents.house.get(); }
    ReportsCollection* getReportsCollection() { return contents.reports.get(); }
    const ReportsCollection* getReportsCollection() const { return contents.reports.get(); }
    ProjectParams& getParams() { return contents.params; }
    const ProjectParams& getParams() const { return contents.params; }
    // Stores the settings with the placeholders of the mark template in lower case.
    void setParams(const ProjectParams& p);

    // Empties house and reports, clears the histories, resets the settings.
    void newProject();

    // Project files; defined with the file reading and writing. A save that
    // fails leaves the file as it was; error tells the system's reason.
    bool load(std::string path);
    bool save(std::string path);
    bool save(const std::string& path, std::error_code& error);

    // One step of an undo history: the contents it brings back and their
    // version.
    template <class State>
    struct UndoStep {
        UndoStep(const State& contents, DocumentVersions::Version of) : state(contents), version(of) {}
        State state;
        DocumentVersions::Version version;
    };

    // Everything a project file holds or replaces: the house, the reports,
    // the histories, the settings and how far they are from the file. The
    // project keeps its own in one, so a set-aside takes exactly what the
    // project holds.
    struct Contents {
        // Dropped in the project's order: the reports before the house.
        std::unique_ptr<House> house;
        std::unique_ptr<ReportsCollection> reports;
        std::list<UndoStep<House>> houseUndo;
        std::list<UndoStep<ReportsCollection>> reportsUndo;
        std::list<UndoStep<House>> houseRedo;
        std::list<UndoStep<ReportsCollection>> reportsRedo;
        int undoSuspendCount = 0;
        ProjectParams params;
        // The house and the reports go back to their files' contents each by
        // its own history, so each keeps its own versions: an undo of the
        // house never finds the saved version of the reports.
        DocumentVersions houseVersions;
        DocumentVersions reportsVersions;
        // The reports' revision the versions have taken account of.
        unsigned long reportsRevisionSeen = 0;
        // The settings as the file holds them: no undo step holds settings.
        ProjectParams savedParams;
    };
    // Takes them out and leaves the project new; a file can then be read
    // without touching what the user had open.
    std::unique_ptr<Contents> setAside();
    // Puts back what setAside took (the very objects, so pointers into them
    // are valid again); what the project held meanwhile is dropped. Null
    // does nothing.
    void putBack(std::unique_ptr<Contents> kept);

    // Whether the project differs from what its file holds (or from the new
    // project): every outermost update bracket, undo and redo step, report
    // added or removed and change of the settings counts, and an undo or redo
    // back to the saved contents counts as none.
    bool isModified() const;
    // The project is now what its file holds: after a save or an open.
    void markSaved();
    // The project is what no file holds (a recovered copy).
    void markUnsaved();

    // Upkeep: what the program does to the house on its own while the user
    // only looks (an editor switch refits the shown walls' notches, drops
    // empty walls, regroups marks) is derived from what the file holds and
    // is no change of it. Brackets opened meanwhile take no undo step and
    // leave the project as saved or unsaved as it was. Nested pairs count.
    void beginUpkeep() { ++upkeep; }
    void endUpkeep()
    {
        if (upkeep > 0)
            --upkeep;
    }
    bool inUpkeep() const { return upkeep > 0; }

    // Undo and redo of the history the active editor uses.
    HistoryKind historyKind() const;
    // False when no snapshot was taken (no history, or inside a bracket,
    // a copy or a notification).
    bool saveSnapshot();
    bool saveHouseSnapshot();
    bool saveReportsSnapshot();
    void undo();
    void redo();
    bool canUndo() const;
    bool canRedo() const;
    bool canUndoHouse() const;
    bool canUndoReports() const;
    bool canRedoHouse() const;
    bool canRedoReports() const;
    void clearHistory();

    // Outermost brackets open below the project; snapshots and undo wait for 0.
    int getUndoSuspendCount() const { return contents.undoSuspendCount; }

    // Grows with every change of what the project holds: each outermost
    // update bracket (every edit opens one), each undo and redo, a new,
    // set-aside or put-back project. Equal readings mean nothing changed.
    unsigned long editCount() const { return edits; }
    // Grows with every change the user makes: each outermost update bracket
    // outside upkeep, each undo and redo. What a command told the user about
    // its work stands until it grows.
    unsigned long changeCount() const { return changes; }

    void onBeginUpdate() override;
    void onEndUpdate() override;

protected:
    bool isProjectRoot() const override { return true; }

private:
    void undoHouse();
    void redoHouse();
    void undoReports();
    void redoReports();

    // A fresh house attached to this project, no reports, no history, the
    // default settings.
    Contents freshContents();
    // Reports changed outside the histories since the last look are a change
    // no undo takes back.
    void takeAccountOfReports();

    Contents contents;
    unsigned long edits = 0;
    unsigned long changes = 0;
    int upkeep = 0;

    friend class boost::serialization::access;
    // The house and the collection are read into the existing objects.
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("house", *contents.house);
        ar& boost::serialization::make_nvp("reports", *contents.reports);
        ar& boost::serialization::make_nvp("params", contents.params);
    }
};

// The one project of the run, created at start-up before the other singletons
// and kept until the process ends.
class ProjectSingleton {
public:
    // Creates the project when it does not exist yet.
    static void create();
    // The project; created on first use when start-up has not done it.
    static Project& Instance();
};

// The settings of the project singleton.
ProjectParams& getProjectParams();

// Upkeep of the project singleton for the scope's lifetime.
class UpkeepScope {
public:
    UpkeepScope() { ProjectSingleton::Instance().beginUpkeep(); }
    ~UpkeepScope() { ProjectSingleton::Instance().endUpkeep(); }
    UpkeepScope(const UpkeepScope&) = delete;
    UpkeepScope& operator=(const UpkeepScope&) = delete;
};

}  // namespace logic_model
