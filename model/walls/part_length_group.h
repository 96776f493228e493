#pragma once
// Columns and slab beams are numbered as parts by library profile and length:
// members of one profile whose lengths agree in whole millimetres are one part,
// and the parts of a profile are numbered by ascending length.
#include <list>

namespace logic_model {

class CommonBeam;
class Profile;

struct PartLengthGroup {
    const Profile* key = nullptr;  // compared by identity
    // One raw length per part (the first registered), ascending by rounded value.
    std::list<double> lengths;
};

// Files the member's length under its library profile.
void registerPartLength(const CommonBeam* member, std::list<PartLengthGroup>& groups);
void registerPartLength(const Profile* key, double length, std::list<PartLengthGroup>& groups);

// 1-based position of the member's rounded length in its profile's group; -1
// when the profile has no group or the length is not listed.
int getPartLengthNumber(const CommonBeam* member, const std::list<PartLengthGroup>& groups);
int getPartLengthNumber(const Profile* key, double length, const std::list<PartLengthGroup>& groups);

}  // namespace logic_model
