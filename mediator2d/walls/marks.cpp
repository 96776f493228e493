// The marking passes run before reports, the cutting optimisation and the
// machine export: equal notches share a mark "Ч" and a number, equal log ends
// a mark "T" and a number, numbered without gaps from 1. The groups are kept
// for the report part tables that read them right after the pass.
#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish.h"
#include "model/walls/notch_marks.h"
#include "model/walls/wall.h"

namespace View2D {

namespace {

// Walls in house order, courses bottom first, logs in course order, notches
// in log order.
std::vector<NotchLogPair> collectNotchesWithLogs(const std::vector<logic_model::Wall*>& walls)
{
    std::vector<NotchLogPair> notches;
    for (logic_model::Wall* wall : walls) {
        for (logic_model::BeamsRow& row : wall->getRows()) {
            for (logic_model::Beam& log : row.getBeams()) {
                for (const auto& notch : log.getDishes())
                    notches.emplace_back(notch.get(), &log);
            }
        }
    }
    return notches;
}

// Each notch joins the first group whose first member it equals, else opens
// a group at the end.
void groupNotchesWithLogs(const std::vector<NotchLogPair>& notches, std::list<NotchLogGroup>& groups)
{
    for (const NotchLogPair& notch : notches) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const NotchLogGroup& g) {
            return logic_model::isSameNotch(*g.front().first, *notch.first);
        });
        if (group != groups.end())
            group->push_back(notch);
        else
            groups.push_back(NotchLogGroup{notch});
    }
}

}  // namespace

void WallsMediator::markFlatCuts()
{
    flatCutGroups.clear();
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    const std::vector<NotchLogPair> notches = collectNotchesWithLogs(house->getWalls());
    for (const NotchLogPair& notch : notches)
        notch.first->setMark(std::string());
    groupNotchesWithLogs(notches, flatCutGroups);
    int number = 1;
    for (NotchLogGroup& group : flatCutGroups) {
        const std::string mark = "Ч" + std::to_string(number++);
        for (NotchLogPair& member : group)
            member.first->setMark(mark);
    }
}

void WallsMediator::markBeamEnds()
{
    beamEndGroups.clear();
    flatCutBeamGroups.clear();
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    std::list<logic_model::BeamEnd*> ends;
    std::list<logic_model::Beam*> logsWithFlatCuts;
    logic_model::collectBeamEnds(house->getWalls(), ends, logsWithFlatCuts);
    for (logic_model::BeamEnd* end : ends)
        end->setMark(std::string());
    logic_model::groupBeamEnds(ends, beamEndGroups);
    logic_model::groupFlatCuts(logsWithFlatCuts, flatCutBeamGroups);
    logic_model::markBeamEndGroups(beamEndGroups);
}

void WallsMediator::collectBeamEndRepresentatives(std::list<logic_model::BeamEnd*>& ends) const
{
    ends.clear();
    for (const logic_model::BeamEndGroup& group : beamEndGroups) {
        if (!group.empty())
            ends.push_back(group.front());
    }
}

}  // namespace View2D
