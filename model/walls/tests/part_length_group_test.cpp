/*
 * Checks how part lengths are collected into groups, one per profile, and how a length is turned
 * back into its number within the group. Registration fills a list that the caller owns, and the
 * lookup reads that same list, so every test registers first and asks afterwards. Lengths are
 * compared in whole millimetres, while profiles are compared by address. A small beam class covers
 * the overloads that take the profile and length from a member.
 */
#include "model/walls/part_length_group.h"

#include <list>
#include <vector>

#include <gtest/gtest.h>

#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"

namespace {

using logic_model::PartLengthGroup;
using logic_model::Profile;

// Reads the first group alone, so the list must not be empty: front() on an empty list is
// undefined.
std::vector<double> lengthsOf(const std::list<PartLengthGroup>& groups)
{
    return {groups.front().lengths.begin(), groups.front().lengths.end()};
}

std::list<PartLengthGroup> registered(const Profile* key, std::initializer_list<double> lengths)
{
    std::list<PartLengthGroup> groups;
    for (double l : lengths)
        logic_model::registerPartLength(key, l, groups);
    return groups;
}

TEST(PartLengthGroup, LengthsEqualInWholeMillimetresAreOnePart)
{
    const Profile p;
    // Both 3000.4 and 2999.6 round to 3000, and the value registered first is the one kept. 1000.6
    // rounds to 1001, so it stays apart from 1000.
    const struct {
        std::initializer_list<double> lengths;
        std::vector<double> listed;
    } cases[] = {
        {{3000.4, 2999.6}, {3000.4}},
        {{2500.5, 2500.4}, {2500.5}},  // an exact half goes down
        {{4000, 2000, 3000}, {2000, 3000, 4000}},
        {{1000, 1000.6}, {1000, 1000.6}},
    };
    for (const auto& c : cases) {
        const auto groups = registered(&p, c.lengths);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(lengthsOf(groups), c.listed);
    }
}

TEST(PartLengthGroup, NumbersArePositionsByAscendingLength)
{
    const Profile p;
    const auto groups = registered(&p, {4000, 2000, 3000});
    // Numbers start at 1: in 2000, 3000, 4000 the length 3000 is second. 2000.3 is looked up as
    // 2000 and gives 1, while 3500 was never registered and gives -1.
    EXPECT_EQ(logic_model::getPartLengthNumber(&p, 3000, groups), 2);
    EXPECT_EQ(logic_model::getPartLengthNumber(&p, 2000.3, groups), 1);
    EXPECT_EQ(logic_model::getPartLengthNumber(&p, 3500, groups), -1);

    const auto one = registered(&p, {3000.4, 2999.6});
    EXPECT_EQ(logic_model::getPartLengthNumber(&p, 2999.6, one), 1);
}

TEST(PartLengthGroup, ProfilesAreKeysByIdentity)
{
    const Profile a;
    const Profile b;  // the same sections
    std::list<PartLengthGroup> groups;
    logic_model::registerPartLength(&a, 3000, groups);
    logic_model::registerPartLength(&b, 3000, groups);
    EXPECT_EQ(groups.size(), 2u);
    EXPECT_EQ(logic_model::getPartLengthNumber(&b, 3000, groups), 1);
    EXPECT_EQ(logic_model::getPartLengthNumber(nullptr, 3000, groups), -1);
}

// Concrete beam with just enough behind it for grouping: the length goes to the base class and the
// library profile serves as the key.
class Member : public logic_model::CommonBeam {
public:
    Member(double length, Profile* profile) : CommonBeam(nullptr, length, {}), library(profile) {}
    const logic_model::BeamProfile* getBeamProfile() const override { return nullptr; }
    bool isEquivalentTo(const CommonBeam*) const override { return true; }
    Profile* getLibraryProfile() const override { return library; }
    Profile* library;
};

TEST(PartLengthGroup, MembersRegisterUnderTheirLibraryProfile)
{
    Profile p;
    Member a(4000, &p);
    Member b(3000, &p);
    std::list<PartLengthGroup> groups;
    logic_model::registerPartLength(&a, groups);
    logic_model::registerPartLength(&b, groups);
    // A null member must leave the first group with its two lengths.
    logic_model::registerPartLength(static_cast<const logic_model::CommonBeam*>(nullptr), groups);
    EXPECT_EQ(lengthsOf(groups), (std::vector<double>{3000, 4000}));
    EXPECT_EQ(logic_model::getPartLengthNumber(&a, groups), 2);
}

}  // namespace
