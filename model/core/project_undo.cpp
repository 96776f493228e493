// Undo and redo by whole copies: before the first change of every user action the
// project copies what the active editor works on (the house, or the reports).
#include "model/core/editor_services.h"
#include "model/core/project.h"

namespace logic_model {

namespace {

// Ordered by age: the back is the next step to restore, and the front of an undo list is the
// oldest.
template <class State>
using Steps = std::list<Project::UndoStep<State>>;

// Takes one snapshot before a change: the redo list of the history goes, the
// copy joins the undo list with the version before the change, and the
// oldest copy beyond the limit is dropped.
template <class State>
void pushSnapshot(const State& current, Steps<State>& undoList, Steps<State>& redoList, DocumentVersions& versions)
{
    // The redo entries lead on from a state that the coming change abandons, so they can't be
    // reapplied after it.
    redoList.clear();
    // The version is read before change() moves it on, so undoing this step brings back the number
    // that belonged to the copied state.
    undoList.emplace_back(current, versions.current());
    versions.change();
    // Each call adds one entry, so dropping one is enough to get back to the limit.
    if (undoList.size() > Project::kMaxUndoSteps)
        undoList.pop_front();
}

// Moves the current state onto `to` and restores the newest entry of `from`.
template <class State>
void restore(State& current, Steps<State>& from, Steps<State>& to, DocumentVersions& versions)
{
    // Callers check first that `from` isn't empty, since back() needs an entry. The current state
    // must be stored before the next line overwrites it.
    to.emplace_back(current, versions.current());
    current = from.back().state;
    versions.restore(from.back().version);
    // Popped last, because state and version are both read from this entry. One entry moves each
    // way, so the two lists together keep their length and need no limit check here.
    from.pop_back();
}

}  // namespace

// The five building editors share one history, so undo in the roof editor can take back a step
// made in the wall editor.
Project::HistoryKind Project::historyKind() const
{
    switch (currentEditorKind()) {
    case PlanEditor:
    case WallEditor:
    case RoofEditor:
    case SlabEditor:
    case FoundationEditor:
        return HouseHistory;
    case ReportEditor:
    case PrintEditor:
        return ReportsHistory;
    default:
        return NoHistory;
    }
}

// True only if a copy was really taken; an editor without a history gives false.
bool Project::saveSnapshot()
{
    switch (historyKind()) {
    case HouseHistory:
        return saveHouseSnapshot();
    case ReportsHistory:
        return saveReportsSnapshot();
    case NoHistory:
        break;
    }
    return false;
}

bool Project::saveHouseSnapshot()
{
    if (contents.undoSuspendCount != 0 || g_serializing || isNotifying())
        return false;
    // Brackets opened while the copy is made take no snapshot of their own.
    contents.undoSuspendCount = 1;
    pushSnapshot(*contents.house, contents.houseUndo, contents.houseRedo, contents.houseVersions);
    // The guard let only a zero count through, so this returns it to zero.
    --contents.undoSuspendCount;
    return true;
}

bool Project::saveReportsSnapshot()
{
    if (contents.undoSuspendCount != 0 || g_serializing || isNotifying())
        return false;
    contents.undoSuspendCount = 1;
    pushSnapshot(*contents.reports, contents.reportsUndo, contents.reportsRedo, contents.reportsVersions);
    --contents.undoSuspendCount;
    return true;
}

void Project::undo()
{
    switch (historyKind()) {
    case HouseHistory:
        undoHouse();
        break;
    case ReportsHistory:
        undoReports();
        break;
    case NoHistory:
        break;
    }
}

void Project::redo()
{
    switch (historyKind()) {
    case HouseHistory:
        redoHouse();
        break;
    case ReportsHistory:
        redoReports();
        break;
    case NoHistory:
        break;
    }
}

void Project::undoHouse()
{
    if (!canUndoHouse())
        return;
    takeAccountOfReports();
    // Lives until the function returns, so it covers the restore and both counters.
    SerializingScope serializing;
    restore(*contents.house, contents.houseUndo, contents.houseRedo, contents.houseVersions);
    ++edits;
    ++changes;
}

// The same move as undoHouse with the lists swapped. With undo A, B and current C, undo makes B
// current and leaves undo A, redo C; redo then gives back C with undo A, B.
void Project::redoHouse()
{
    if (!canRedoHouse())
        return;
    takeAccountOfReports();
    SerializingScope serializing;
    restore(*contents.house, contents.houseRedo, contents.houseUndo, contents.houseVersions);
    ++edits;
    ++changes;
}

void Project::undoReports()
{
    if (!canUndoReports())
        return;
    takeAccountOfReports();
    restore(*contents.reports, contents.reportsUndo, contents.reportsRedo, contents.reportsVersions);
    // The restore has replaced the reports, so the revision last seen is taken anew from the
    // restored ones.
    contents.reportsRevisionSeen = contents.reports->revision();
    ++edits;
    ++changes;
}

void Project::redoReports()
{
    if (!canRedoReports())
        return;
    takeAccountOfReports();
    restore(*contents.reports, contents.reportsRedo, contents.reportsUndo, contents.reportsVersions);
    contents.reportsRevisionSeen = contents.reports->revision();
    ++edits;
    ++changes;
}

// Answers for the active editor's history only: steps waiting in the other one don't count.
bool Project::canUndo() const
{
    switch (historyKind()) {
    case HouseHistory:
        return canUndoHouse();
    case ReportsHistory:
        return canUndoReports();
    case NoHistory:
        break;
    }
    return false;
}

bool Project::canRedo() const
{
    switch (historyKind()) {
    case HouseHistory:
        return canRedoHouse();
    case ReportsHistory:
        return canRedoReports();
    case NoHistory:
        break;
    }
    return false;
}

// While the suspend count is not zero this is false even with steps stored, which also makes
// undoHouse do nothing.
bool Project::canUndoHouse() const { return !contents.houseUndo.empty() && contents.undoSuspendCount == 0; }

bool Project::canUndoReports() const { return !contents.reportsUndo.empty() && contents.undoSuspendCount == 0; }

bool Project::canRedoHouse() const { return !contents.houseRedo.empty() && contents.undoSuspendCount == 0; }

bool Project::canRedoReports() const { return !contents.reportsRedo.empty() && contents.undoSuspendCount == 0; }

// Drops the steps of both histories whatever editor is active; the current states and version
// counters stay as they are.
void Project::clearHistory()
{
    contents.houseRedo.clear();
    contents.reportsRedo.clear();
    contents.houseUndo.clear();
    contents.reportsUndo.clear();
}

}  // namespace logic_model
