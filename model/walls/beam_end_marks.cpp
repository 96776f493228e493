/*
 * Groups the beam ends and inner flat cuts of a set of walls by equality and numbers the end
 * groups. collectBeamEnds feeds both paths: its ends go through groupBeamEnds and then
 * markBeamEndGroups, its logs with cuts go through groupFlatCuts. The lists hold plain pointers
 * into the walls' logs, so they can be used only while those logs stay in place.
 */
#include "model/walls/beam_end_marks.h"

#include <algorithm>

#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beams_row.h"
#include "model/walls/flat_cut.h"
#include "model/walls/wall.h"

namespace logic_model {

void collectBeamEnds(const std::vector<Wall*>& walls, std::list<BeamEnd*>& ends, std::list<Beam*>& logsWithCuts)
{
    ends.clear();
    logsWithCuts.clear();
    for (Wall* wall : walls) {
        for (BeamsRow& course : wall->getRows()) {
            for (Beam& log : course.getBeams()) {
                if (!log.getFlatCuts().empty())
                    logsWithCuts.push_back(&log);
                if (log.getStartEnd())
                    ends.push_back(log.getStartEnd());
                if (log.getFinishEnd())
                    ends.push_back(log.getFinishEnd());
            }
        }
    }
}

void groupBeamEnds(const std::list<BeamEnd*>& ends, std::list<BeamEndGroup>& groups)
{
    groups.clear();
    for (BeamEnd* end : ends) {
        // An end is compared with the first member of a group and joins the first group that
        // matches. A group is created with one end in it, so front() has something to return.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const BeamEndGroup& g) { return g.front()->equals(end); });
        if (group != groups.end())
            group->push_back(end);
        else
            groups.push_back(BeamEndGroup{end});
    }
    groups.sort(isLowerEndKind);  // stable: first appearance within a kind
}

bool isLowerEndKind(const BeamEndGroup& a, const BeamEndGroup& b) { return a.front()->getKind() < b.front()->getKind(); }

void markBeamEndGroups(std::list<BeamEndGroup>& groups)
{
    int n = 1;
    for (BeamEndGroup& group : groups) {
        // The number runs on across the kinds: groups of 3, 1 and 2 ends get T1, T2 and T3.
        const std::string mark = "T" + std::to_string(n++);
        for (BeamEnd* end : group)
            end->setMark(mark);
    }
}

void groupFlatCuts(const std::list<Beam*>& logs, std::list<FlatCutGroup>& groups)
{
    groups.clear();
    for (Beam* log : logs) {
        for (const FlatCut& cut : log->getFlatCuts()) {
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const FlatCutGroup& g) { return g.flatCut->equals(&cut); });
            if (group == groups.end()) {
                groups.push_back(FlatCutGroup{&cut, {log}});
                // group is still end() here, so the steps below must not dereference it.
                continue;
            }
            // The group now points to the cut met last, and later cuts are compared with that one.
            group->flatCut = &cut;
            // A log shaped like one already listed is left out, which keeps repeated logs from
            // filling the group.
            const bool listed = std::any_of(group->logs.begin(), group->logs.end(),
                                            [&](const Beam* other) { return other->isSameShape(*log); });
            if (!listed)
                group->logs.push_back(log);
        }
    }
}

}  // namespace logic_model
