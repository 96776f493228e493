/*
 * Checks how members are sorted into numbered parts. A member is filed under its profile's group,
 * then in a bucket of equivalent members, with the buckets in order of length. A part number is
 * the place of the matching bucket counted from 1, and the mark puts the section's abbreviation
 * before it. The groups hold bare pointers, so the members are declared ahead of the list and
 * outlive it.
 */
#include "model/core/part_marker.h"

#include <list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/values/numeric.h"
#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"

namespace {

using logic_model::BeamProfile;
using logic_model::CommonBeam;
using logic_model::PartGroup;
using logic_model::PartMarker;
using logic_model::Profile;

// A member whose equivalence is its length in whole millimetres.
class Member : public CommonBeam {
public:
    // Has no parent. The profile pointer may be null, and members with a null profile then share
    // one group.
    Member(double length, Profile* profile) : CommonBeam(nullptr, length, {}), library(profile) {}
    const BeamProfile* getBeamProfile() const override { return &section; }
    bool isEquivalentTo(const CommonBeam* other) const override
    {
        // Both lengths are rounded before comparing, so 3000.4 and 2999.6 are equivalent.
        return math::round(getLength(), 0) == math::round(other->getLength(), 0);
    }
    Profile* getLibraryProfile() const override { return library; }

    // The log section's abbreviation is the "Б" that the marks in these tests start with.
    BeamProfile section = BeamProfile::makeLogProfile();
    Profile* library;
};

std::vector<double> bucketLengths(const PartGroup& group)
{
    std::vector<double> lengths;
    // The first member to arrive speaks for its bucket; front() needs each bucket to hold at least
    // one.
    for (const auto& bucket : group.buckets)
        lengths.push_back(bucket.front()->getLength());
    return lengths;
}

TEST(PartMarker, LengthsGroupIntoAscendingBuckets)
{
    Profile profile;
    Member a(3000.4, &profile);
    Member b(2999.6, &profile);
    Member c(2000, &profile);
    std::list<PartGroup> groups;
    const PartMarker marker;
    for (Member* m : {&a, &b, &c})
        marker.addToPartGroups(m, groups);

    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().profile, &profile);
    // The 2000 member arrived last and still comes first. The other bucket shows 3000.4, the
    // length of its first arrival, not of the 2999.6 member that joined it.
    EXPECT_EQ(bucketLengths(groups.front()), (std::vector<double>{2000, 3000.4}));
    EXPECT_EQ(groups.front().buckets.back().size(), 2u);
    EXPECT_EQ(logic_model::getPartNumber(&b, groups), 2);
    EXPECT_EQ(logic_model::getPartMark(&c, groups), "Б1");
}

// Members of one length that are not equivalent get their own bucket after the
// others of that length.
class Odd : public Member {
public:
    using Member::Member;
    // The relation is one-sided: a plain Member of the same length does accept an Odd, but an Odd
    // accepts nothing except itself.
    bool isEquivalentTo(const CommonBeam* other) const override { return other == this; }
};

TEST(PartMarker, UnlikeMembersOfOneLengthGetBucketsInArrivalOrder)
{
    Member first(3000, nullptr);
    Odd odd(3000, nullptr);
    Member longer(4000, nullptr);
    Member same(3000, nullptr);
    std::list<PartGroup> groups;
    const PartMarker marker;
    // The longer member goes in before the odd one, so the odd bucket has to be put between two
    // others and not just added at the end. The vector type is spelled out because a list of mixed
    // pointer types has no single type to deduce.
    for (CommonBeam* m : std::vector<CommonBeam*>{&first, &longer, &odd, &same})
        marker.addToPartGroups(m, groups);

    ASSERT_EQ(groups.size(), 1u);
    const auto& buckets = groups.front().buckets;
    ASSERT_EQ(buckets.size(), 3u);
    EXPECT_EQ(buckets.front(), (std::list<CommonBeam*>{&first, &same}));
    EXPECT_EQ(*std::next(buckets.begin()), (std::list<CommonBeam*>{&odd}));
    EXPECT_EQ(buckets.back().front(), &longer);
}

TEST(PartMarker, ProfilesStartTheirOwnGroupsAndNumberAfresh)
{
    Profile p1;
    Profile p2;
    Member a(1000, &p1);
    Member b(2000, &p2);
    std::list<PartGroup> groups;
    // A new marker for each call works as well as a shared one, since the results are kept in the
    // list passed in.
    PartMarker().addToPartGroups(&a, groups);
    PartMarker().addToPartGroups(&b, groups);
    EXPECT_EQ(groups.size(), 2u);
    // The group's profile is not compared: the first equivalent bucket counts.
    EXPECT_EQ(logic_model::getPartNumber(&b, groups), 1);
}

TEST(PartMarker, UnfiledMemberIsMarkedErr)
{
    Member filed(1000, nullptr);
    Member other(1500, nullptr);
    std::list<PartGroup> groups;
    PartMarker().addToPartGroups(&filed, groups);
    // 1500 matches no bucket, so the number is -1 and the mark "err". A null member gets the same
    // mark.
    EXPECT_EQ(logic_model::getPartNumber(&other, groups), -1);
    EXPECT_EQ(logic_model::getPartMark(&other, groups), "err");
    EXPECT_EQ(logic_model::getPartMark(nullptr, groups), "err");
}

}  // namespace
