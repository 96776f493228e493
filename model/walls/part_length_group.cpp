/*
 * Builds sorted lists of distinct part lengths, one list per profile, and reads a part's number
 * from its place in the list. Register all members before asking for numbers: with 2000 and 3000
 * listed, 3000 is part 2, but registering 1000 later makes it part 3.
 */
#include "model/walls/part_length_group.h"

#include <iterator>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "model/walls/common_beam.h"
#include "model/walls/cut_length.h"

namespace logic_model {

namespace {

// Parts are told apart in whole millimetres.
double wholeMillimetres(double length) { return math::round(length, 0); }

// Both lengths are rounded first, so 2499.6 and 2500.4 are the same part.
bool sameLength(double a, double b)
{
    return math::isEqual(wholeMillimetres(a), wholeMillimetres(b), math::kPointTolerance);
}

}  // namespace

void registerPartLength(const Profile* key, double length, std::list<PartLengthGroup>& groups)
{
    bool keyed = false;
    const double rounded = wholeMillimetres(length);
    for (PartLengthGroup& group : groups) {
        if (group.key != key)
            continue;
        keyed = true;
        for (auto it = group.lengths.begin(); it != group.lengths.end(); ++it) {
            if (sameLength(*it, length))
                break;
            // Inserting before the first longer entry keeps the list ascending: 2500 goes between
            // 2000 and 3000.
            if (wholeMillimetres(*it) > rounded) {
                group.lengths.insert(it, length);
                break;
            }
            // No entry was longer, so the new length becomes the last.
            if (std::next(it) == group.lengths.end()) {
                group.lengths.push_back(length);
                break;
            }
        }
    }
    // A new group starts with its first length. The loop above depends on that, since it adds
    // nothing to an empty list.
    if (!keyed)
        groups.push_back(PartLengthGroup{key, {length}});
}

int getPartLengthNumber(const Profile* key, double length, const std::list<PartLengthGroup>& groups)
{
    for (const PartLengthGroup& group : groups) {
        if (group.key != key)
            continue;
        int number = 1;
        for (double listed : group.lengths) {
            if (sameLength(listed, length))
                return number;
            ++number;
        }
    }
    return -1;
}

}  // namespace logic_model

namespace logic_model {

void registerPartLength(const CommonBeam* member, std::list<PartLengthGroup>& groups)
{
    // Null members are skipped; the others are filed by cut length, the same measure the number
    // lookup uses.
    if (member)
        registerPartLength(member->getLibraryProfile(), cutLength(*member), groups);
}

int getPartLengthNumber(const CommonBeam* member, const std::list<PartLengthGroup>& groups)
{
    return member ? getPartLengthNumber(member->getLibraryProfile(), cutLength(*member), groups) : -1;
}

}  // namespace logic_model
