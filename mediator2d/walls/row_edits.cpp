// Clearing and deleting the courses and logs selected in the wall editor, and
// moving the ends of selected logs. Each command is one house update bracket
// (one undo step); after a change of logs the wall editor re-fits its axis and
// walls that fell apart are split.
#include <algorithm>
#include <vector>

#include "mediator2d/editor_manager_services.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/walls/row_edits_support.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"
#include "view2d/elements/beam_row_view.h"

namespace View2D {

namespace {

logic_model::BeamsRow* rowOfView(const model_editor::View* view)
{
    const auto* rowView = dynamic_cast<const BeamRowView*>(view);
    return rowView ? rowView->getRow() : nullptr;
}

// The dowels of a log after one of its ends moved: each keeps its place on the
// log's material, measured from the new start (shift is how far the start moved
// towards the end); those no longer inside the log are dropped.
void restoreDowels(logic_model::Beam& log, const std::vector<logic_model::DowelHole>& dowels, double shift)
{
    const double length = log.getLength();
    for (const logic_model::DowelHole& dowel : dowels) {
        const double position = dowel.position - shift;
        if (position > 0.0 && position < length)
            log.addDowel(position, dowel.kind);
    }
}

// After log ends moved: the wall editor re-fits its axis; a lengthened log may
// now reach a neighbouring wall, and the two walls become one; otherwise walls
// that fell apart are split.
void rejoinOrSplit(WallsMediator& walls, const WallsMediator::LogList& logs)
{
    // Read before the re-fit, which may rebuild the logs' notches.
    const math::geometry3D::Point start = logs.front()->getStartPoint();
    const math::geometry3D::Point end = logs.front()->getEndPoint();
    mediator_support::refreshWallEditor();
    const std::vector<logic_model::Wall*> onAxis = mediator_support::axisWalls(walls, start, end);
    if (!onAxis.empty() && walls.joinAxisNeighbours(onAxis.front()))
        return;
    wall_edits::splitWallEditorWalls(walls);
}

// Moves the start (atStart) or the finish of every log by the signed
// distance, keeping the dowels on the material, then rejoins or splits.
void moveLogEnds(WallsMediator& walls, const WallsMediator::LogList& logs, double distance, bool atStart)
{
    if (logs.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Beam* log : mediator_support::distinct(logs)) {
        const std::vector<logic_model::DowelHole> dowels = log->getDowels();
        if (atStart)
            log->shiftStart(distance);
        else
            log->shiftFinish(distance);
        restoreDowels(*log, dowels, atStart ? distance : 0.0);
    }
    rejoinOrSplit(walls, logs);
}

}  // namespace

void WallsMediator::collectSelectedRows(RowList& rows)
{
    rows.clear();
    model_editor::ViewList logViews;
    editorManager().getSelectedViews(model_editor::kBeamKind, logViews);
    for (const auto& view : logViews) {
        if (logic_model::BeamsRow* row = view ? rowOfView(view->getParent()) : nullptr)
            rows.push_back(row);
    }
    model_editor::ViewList rowViews;
    editorManager().getSelectedViews(model_editor::kBeamRowKind, rowViews);
    for (const auto& view : rowViews) {
        if (logic_model::BeamsRow* row = rowOfView(view.get()))
            rows.push_back(row);
    }
    rows.sort();
    rows.unique();
}

void WallsMediator::clearRows(const RowList& rows)
{
    if (rows.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::BeamsRow* row : mediator_support::distinct(rows))
        row->clear();
    wall_edits::afterLogEdit(*this);
}

void WallsMediator::deleteLogs(const LogList& logs)
{
    if (logs.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Beam* log : mediator_support::distinct(logs)) {
        if (auto* row = dynamic_cast<logic_model::BeamsRow*>(log->getParent()))
            row->removeBeam(log);
    }
    wall_edits::afterLogEdit(*this);
}

void WallsMediator::deleteRows(const RowList& rows)
{
    if (rows.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    std::vector<logic_model::Wall*> changed;
    for (logic_model::BeamsRow* row : mediator_support::distinct(rows)) {
        logic_model::Wall* wall = row->getWall();
        if (!wall)
            continue;
        if (std::find(changed.begin(), changed.end(), wall) == changed.end())
            changed.push_back(wall);
        wall->deleteRow(row->getIndexInWall());
    }
    for (logic_model::Wall* wall : changed)
        guard.house()->updateWallConnections(wall);
    // Inside the bracket, so that the re-fit is part of the same undo step.
    mediator_support::refreshWallEditor();
}

void WallsMediator::changeBeamLengthAtStart(const LogList& logs, double distance)
{
    moveLogEnds(*this, logs, distance, true);
}

void WallsMediator::changeBeamLengthAtEnd(const LogList& logs, double distance)
{
    moveLogEnds(*this, logs, distance, false);
}

}  // namespace View2D
