// Undo and redo by whole copies: before the first change of every user action the
// project copies what the active editor works on (the house, or the reports).
#include "model/core/editor_services.h"
#include "model/core/project.h"

namespace logic_model {

namespace {

// Takes one snapshot: the redo list of the history goes, the copy joins the undo
// list, and the oldest copy beyond the limit is dropped.
template <class State>
void pushSnapshot(const State& current, std::list<State>& undoList, std::list<State>& redoList)
{
    redoList.clear();
    undoList.push_back(current);
    if (undoList.size() > Project::kMaxUndoSteps)
        undoList.pop_front();
}

// Moves the current state onto `to` and restores the newest entry of `from`.
template <class State>
void restore(State& current, std::list<State>& from, std::list<State>& to)
{
    to.push_back(current);
    current = from.back();
    from.pop_back();
}

}  // namespace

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

void Project::saveSnapshot()
{
    switch (historyKind()) {
    case HouseHistory:
        saveHouseSnapshot();
        break;
    case ReportsHistory:
        saveReportsSnapshot();
        break;
    case NoHistory:
        break;
    }
}

void Project::saveHouseSnapshot()
{
    if (contents.undoSuspendCount != 0 || g_serializing || isNotifying())
        return;
    // Brackets opened while the copy is made take no snapshot of their own.
    contents.undoSuspendCount = 1;
    pushSnapshot(*contents.house, contents.houseUndo, contents.houseRedo);
    --contents.undoSuspendCount;
}

void Project::saveReportsSnapshot()
{
    if (contents.undoSuspendCount != 0 || g_serializing || isNotifying())
        return;
    contents.undoSuspendCount = 1;
    pushSnapshot(*contents.reports, contents.reportsUndo, contents.reportsRedo);
    --contents.undoSuspendCount;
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
    SerializingScope serializing;
    restore(*contents.house, contents.houseUndo, contents.houseRedo);
    ++edits;
}

void Project::redoHouse()
{
    if (!canRedoHouse())
        return;
    SerializingScope serializing;
    restore(*contents.house, contents.houseRedo, contents.houseUndo);
    ++edits;
}

void Project::undoReports()
{
    if (!canUndoReports())
        return;
    restore(*contents.reports, contents.reportsUndo, contents.reportsRedo);
    ++edits;
}

void Project::redoReports()
{
    if (!canRedoReports())
        return;
    restore(*contents.reports, contents.reportsRedo, contents.reportsUndo);
    ++edits;
}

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

bool Project::canUndoHouse() const { return !contents.houseUndo.empty() && contents.undoSuspendCount == 0; }

bool Project::canUndoReports() const { return !contents.reportsUndo.empty() && contents.undoSuspendCount == 0; }

bool Project::canRedoHouse() const { return !contents.houseRedo.empty() && contents.undoSuspendCount == 0; }

bool Project::canRedoReports() const { return !contents.reportsRedo.empty() && contents.undoSuspendCount == 0; }

void Project::clearHistory()
{
    contents.houseRedo.clear();
    contents.reportsRedo.clear();
    contents.houseUndo.clear();
    contents.reportsUndo.clear();
}

}  // namespace logic_model
