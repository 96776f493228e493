#pragma once
// Grouping of equal timber parts for the house's mark lists: members are grouped
// by library profile, and within a group sorted into buckets of equivalent
// members of one length in whole millimetres, the buckets by ascending length.
#include <list>
#include <string>

namespace logic_model {

class CommonBeam;
class Profile;

struct PartGroup {
    Profile* profile = nullptr;  // the members' library profile; null for members without one
    std::list<std::list<CommonBeam*>> buckets;
};

class PartMarker {
public:
    // Files the member into the group of its library profile.
    void addToPartGroups(CommonBeam* member, std::list<PartGroup>& groups) const;
};

// 1-based position, within its group, of the first bucket whose first member the
// member is equivalent to; -1 when none is. The group's profile is not compared.
int getPartNumber(const CommonBeam* member, const std::list<PartGroup>& groups);
// The section's abbreviation followed by the part number ("Б12"); "err" for a
// member in no bucket.
std::string getPartMark(const CommonBeam* member, const std::list<PartGroup>& groups);

}  // namespace logic_model
