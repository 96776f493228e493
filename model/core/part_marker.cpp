/*
 * Files timber members into sorted buckets and reads part numbers from the bucket positions.
 * Numbers are settled only when all members have been filed, since a shorter member filed later
 * shifts the longer ones of its group up by one.
 */
#include "model/core/part_marker.h"

#include <iterator>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"
#include "model/walls/cut_length.h"

namespace logic_model {

namespace {

// Cut lengths of 2499.6 and 2500.3 both become 2500 and count as equal.
double roundedLength(const CommonBeam* member) { return math::round(cutLength(*member), 0); }

}  // namespace

void PartMarker::addToPartGroups(CommonBeam* member, std::list<PartGroup>& groups) const
{
    if (!member)
        return;
    // Groups are matched by the profile's address, not by its content.
    Profile* key = member->getLibraryProfile();
    const double length = roundedLength(member);

    auto group = groups.begin();
    while (group != groups.end() && group->profile != key)
        ++group;
    if (group == groups.end()) {
        groups.push_back(PartGroup{key, {{member}}});
        return;
    }

    auto& buckets = group->buckets;
    for (auto bucket = buckets.begin(); bucket != buckets.end(); ++bucket) {
        // Buckets are created with a member in them, so front is valid here.
        const double bucketLength = roundedLength(bucket->front());
        if (math::isEqual(length, bucketLength, math::kPointTolerance)) {
            // Among the buckets of this length, join the first of equivalent members.
            auto last = bucket;
            for (auto same = bucket;
                 same != buckets.end() && math::isEqual(roundedLength(same->front()), length, math::kPointTolerance);
                 ++same) {
                if (member->isEquivalentTo(same->front())) {
                    same->push_back(member);
                    return;
                }
                last = same;
            }
            // With buckets of 2400, 2500, 2500 and 3000, a 2500 member equivalent to neither of
            // its length gets a new bucket just before 3000.
            buckets.insert(std::next(last), {member});
            return;
        }
        // The first longer bucket marks the place; inserting before it keeps the lengths
        // ascending.
        if (length < bucketLength) {
            buckets.insert(bucket, {member});
            return;
        }
    }
    buckets.push_back({member});
}

int getPartNumber(const CommonBeam* member, const std::list<PartGroup>& groups)
{
    if (!member)
        return -1;
    for (const PartGroup& group : groups) {
        // Numbering restarts in each group, and an empty bucket still uses up a number.
        int number = 1;
        for (const auto& bucket : group.buckets) {
            if (!bucket.empty() && member->isEquivalentTo(bucket.front()))
                return number;
            ++number;
        }
    }
    return -1;
}

std::string getPartMark(const CommonBeam* member, const std::list<PartGroup>& groups)
{
    const int number = getPartNumber(member, groups);
    if (number == -1)
        return "err";
    // Without a section the mark is the bare number.
    const BeamProfile* section = member->getBeamProfile();
    return (section ? section->abbreviation : std::string()) + std::to_string(number);
}

}  // namespace logic_model
