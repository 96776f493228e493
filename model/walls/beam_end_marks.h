#pragma once
// Marks of the beam ends ("T" and a number, groups ordered by end kind, then by
// first appearance) and the groups of equal inner flat cuts that the reports
// list with the logs carrying them.
#include <list>
#include <vector>

namespace logic_model {

class Beam;
class BeamEnd;
class FlatCut;
class Wall;

using BeamEndGroup = std::list<BeamEnd*>;

struct FlatCutGroup {
    const FlatCut* flatCut = nullptr;
    std::list<Beam*> logs;
};

// Every end present of every log (start before finish), and the logs that carry
// inner flat cuts.
void collectBeamEnds(const std::vector<Wall*>& walls, std::list<BeamEnd*>& ends, std::list<Beam*>& logsWithCuts);
void groupBeamEnds(const std::list<BeamEnd*>& ends, std::list<BeamEndGroup>& groups);
bool isLowerEndKind(const BeamEndGroup& a, const BeamEndGroup& b);
void markBeamEndGroups(std::list<BeamEndGroup>& groups);
void groupFlatCuts(const std::list<Beam*>& logs, std::list<FlatCutGroup>& groups);

}  // namespace logic_model
