// Course and log commands of the wall editor: copy and fill courses, cut and
// join logs, put dowels into logs.
#include "mediator2d/walls/walls_mediator.h"

#include <algorithm>

#include "mediator2d/editor_manager_services.h"
#include "mediator2d/walls/walls_support.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/dowel_hole.h"
#include "model/walls/wall.h"

namespace View2D {

using namespace mediator_support;

namespace {

// Whether a cut at d from one end falls inside the log.
bool cutsLog(const logic_model::Beam& log, double d) { return d > 0.0 && d < log.getLength(); }

// Where along the log the wall position x lies, when the log spans it.
bool dowelPlace(const logic_model::Beam& log, double x, double& along)
{
    // The place is measured from the log's own start: with the origin at 1000 and a length of
    // 3000, x = 1500 gives 500. A position exactly on either end (1000 or 4000) is refused. The
    // output is written even when the result is false, so callers use it only after true.
    along = x - log.getOrigin().z();
    return along > 0.0 && log.getLength() > along;
}

void splitLogs(const std::list<logic_model::Beam*>& logs, double distance, bool fromEnd)
{
    const std::vector<logic_model::Beam*> targets = distinct(logs);
    // One log that the distance falls inside is enough to go on. When there is none, the command
    // ends before the guard opens, so it leaves no empty update bracket.
    if (std::none_of(targets.begin(), targets.end(),
                     [distance](const logic_model::Beam* log) { return cutsLog(*log, distance); }))
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::Beam* log : targets) {
        if (fromEnd)
            log->splitFromEnd(distance);
        else
            log->split(distance);
    }
    refreshWallEditor();
}

}  // namespace

void WallsMediator::copyRows(const RowList& rows)
{
    const std::vector<logic_model::BeamsRow*> targets = distinct(rows);
    if (targets.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // The index is read just before each copy, not collected beforehand, because a copy made
    // earlier in the loop may have moved the courses of the same wall. A course without a wall is
    // skipped.
    for (logic_model::BeamsRow* row : targets)
        if (logic_model::Wall* wall = row->getWall())
            wall->duplicateRow(row->getIndexInWall());
    refreshWallEditor();
}

void WallsMediator::fillRows(const RowList& rows)
{
    const std::vector<logic_model::BeamsRow*> targets = distinct(rows);
    if (targets.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (logic_model::BeamsRow* row : targets) {
        // The old logs go first, so that the new one, which starts at 0 and takes the whole wall
        // length, does not lie over them.
        row->clear();
        row->addBeam(0.0, row->getWallLength());
    }
    refreshWallEditor();
}

void WallsMediator::splitBeamsFromStart(const LogList& logs, double distance) { splitLogs(logs, distance, false); }

void WallsMediator::splitBeamsFromEnd(const LogList& logs, double distance) { splitLogs(logs, distance, true); }

void WallsMediator::joinBeams(const LogList& logs, logic_model::BeamsRow* row)
{
    // The logs are copied by value before the course changes, so joinBeams works from data that
    // does not depend on the logs it replaces. Logs of other courses are left out, and with fewer
    // than two remaining there is nothing to join and no bracket is opened.
    std::vector<logic_model::Beam> copies;
    for (logic_model::Beam* log : distinct(logs))
        if (log->getParent() == row)
            copies.push_back(*log);
    if (!row || copies.size() < 2)
        return;
    logic_model::HouseUpdateGuard guard;
    row->joinBeams(copies);
    refreshWallEditor();
    editorManager().renderCurrentEditor();
}

void WallsMediator::addNagelAtEnd(const std::vector<logic_model::Beam*>& logs, double position)
{
    const std::vector<logic_model::Beam*> targets = distinct(logs);
    double along = 0.0;
    // This pass only asks whether the position meets a log at all; what it leaves in the shared
    // variable is not used, as the loop below works out the place again for each log.
    if (std::none_of(targets.begin(), targets.end(),
                     [&](const logic_model::Beam* log) { return dowelPlace(*log, position, along); }))
        return;
    logic_model::HouseUpdateGuard guard;
    // One wall position becomes a different place in each log: at 2500, a log starting at 0 gets
    // its dowel at 2500 and a log starting at 2000 gets it at 500.
    for (logic_model::Beam* log : targets)
        if (dowelPlace(*log, position, along))
            log->addDowel(along, logic_model::DowelHole::kPlacedKind);
}

}  // namespace View2D
