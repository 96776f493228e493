/*
 * Checks profiles and the library that holds them. A profile has a whole section with its halves,
 * a kind, and lists of the elements that use it, which are kept as bare pointers. The library owns
 * the profiles, remembers one active profile for each kind and numbers the users straight through
 * all its profiles. Elements add and remove themselves one by one, so each test that adds users
 * also takes them off before the profile goes.
 */
#include "model/core/profile_library.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/walls/dish.h"

namespace {

using logic_model::BeamProfile;
using logic_model::Column;
using logic_model::Dish;
using logic_model::Profile;
using logic_model::ProfileLibrary;
using logic_model::Wall;

Profile profileOfKind(int kind)
{
    Profile p;
    // Besides storing the kind, this loads the kind's default section, so profiles of different
    // kinds differ in shape too.
    p.setKind(kind);
    return p;
}

// Stand-in user addresses: the profile only stores and compares them. Each
// test takes them off again, so no profile ever asks them to leave. A notch
// keeps its place in the profile's list, so notches are real ones, unlinked.
template <class T>
T* fakeUser(std::uintptr_t n)
{
    // Multiplying by 16 gives separate, aligned addresses that rise with n, so the tests can
    // foretell the order in the sorted lists. The pointers must never be followed.
    return reinterpret_cast<T*>(n * 16);
}

TEST(Profile, DefaultIsTheLogWithHalfSections)
{
    const Profile p;
    EXPECT_EQ(p.getKind(), 0);
    EXPECT_EQ(p.getLibrary(), nullptr);
    EXPECT_TRUE(p.getBeamProfile(0)->equals(BeamProfile::makeLogProfile()));

    const BeamProfile* upper = p.getBeamProfile(1);
    EXPECT_EQ(upper->name, "полубрус Бревно");
    EXPECT_EQ(upper->abbreviation, "Б");
    EXPECT_EQ(upper->halfPart, 1);
    EXPECT_TRUE(upper->round);
    EXPECT_DOUBLE_EQ(upper->rowHeight, 110.0);  // half of 170 + 50
    // The upper half is measured from its own cut: the outline starts and ends at y = 0, and there
    // it spans the log's full width of 220.
    EXPECT_EQ(upper->outline.front(), math::geometry2D::Point(0, 0));
    EXPECT_EQ(upper->outline.back(), math::geometry2D::Point(220, 0));

    const BeamProfile* lower = p.getBeamProfile(3);
    EXPECT_EQ(lower->halfPart, 3);
    EXPECT_DOUBLE_EQ(lower->rowHeight, 110.0);
    // The lower half has as many points as the whole section, yet none lies above the cut at 110.
    EXPECT_EQ(lower->outline.size(), p.getBeamProfile(0)->outline.size());
    for (const auto& q : lower->outline)
        EXPECT_LE(q.y, 110.0);
}

TEST(Profile, ModesPickTheSections)
{
    Profile p;
    // Mode 0 is the whole section and 3 the lower half; the other values tried here, 2 and -7,
    // give the very same object as mode 1.
    EXPECT_EQ(p.getBeamProfile(2), p.getBeamProfile(1));
    EXPECT_EQ(p.getBeamProfile(-7), p.getBeamProfile(1));
    EXPECT_NE(p.getBeamProfile(0), p.getBeamProfile(3));
}

TEST(Profile, SetKindTakesThatKindsDefaultSection)
{
    Profile p = profileOfKind(2);
    EXPECT_EQ(p.getKind(), 2);
    EXPECT_EQ(p.getBeamProfile(0)->name, "Столб");
    EXPECT_DOUBLE_EQ(p.getWidth(), 220.0);

    // There is no default section for kind 9: the number is stored, but the section stays that of
    // kind 2.
    p.setKind(9);
    EXPECT_EQ(p.getKind(), 9);
    EXPECT_EQ(p.getBeamProfile(0)->name, "Столб");
}

TEST(Profile, ElementListsAreSetsAndTheNotchListIsNot)
{
    Profile p;
    EXPECT_TRUE(p.hasNoUsers());
    Wall* a = fakeUser<Wall>(2);
    Wall* b = fakeUser<Wall>(1);
    p.addWall(a);
    p.addWall(b);
    p.addWall(a);
    // Sorted by address, not by arrival: b is at 16 and a at 32. The second addWall(a) changes
    // nothing.
    EXPECT_EQ(p.getWalls(), (std::vector<Wall*>{b, a}));
    EXPECT_FALSE(p.hasNoUsers());

    Dish notch;
    Dish* d = &notch;
    p.addDish(d);
    p.addDish(d);
    // The same notch is listed twice, and each removal takes out one entry, so adds and removals
    // have to balance.
    EXPECT_EQ(p.getDishes().size(), 2u);
    p.removeDish(d);
    EXPECT_EQ(p.getDishes().size(), 1u);
    p.removeDish(d);
    EXPECT_TRUE(p.getDishes().empty());

    p.removeWall(a);
    // Removing a wall that is no longer listed does nothing.
    p.removeWall(a);
    p.removeWall(b);
    EXPECT_TRUE(p.hasNoUsers());
}

// Notches leave in any order, before and after the list closes up, and the
// rest keep theirs: the profile numbers notches by that order.
TEST(Profile, NotchesLeaveInAnyOrderAndTheRestKeepTheirs)
{
    Profile p;
    // Created at full size and never resized, so the addresses given to the profile stay valid.
    std::vector<Dish> notches(7);
    for (Dish& notch : notches)
        p.addDish(&notch);
    const auto listed = [&p, &notches] {
        std::vector<int> at;
        // The notches are all in one array, so subtracting its start turns a pointer back into an
        // index.
        for (const Dish* notch : p.getDishes())
            at.push_back(static_cast<int>(notch - notches.data()));
        return at;
    };
    p.removeDish(&notches[5]);
    p.removeDish(&notches[0]);
    p.removeDish(&notches[5]);  // gone already: nothing changes
    EXPECT_EQ(listed(), (std::vector<int>{1, 2, 3, 4, 6}));
    p.removeDish(&notches[3]);
    p.removeDish(&notches[1]);
    p.removeDish(&notches[6]);  // over half emptied: the list closed up
    EXPECT_EQ(listed(), (std::vector<int>{2, 4}));
    // A notch that comes back goes to the end and does not regain its old place: after 4 leaves,
    // the order is 2, 0.
    p.addDish(&notches[0]);
    p.removeDish(&notches[4]);
    EXPECT_EQ(listed(), (std::vector<int>{2, 0}));
    p.removeDish(&notches[2]);
    p.removeDish(&notches[0]);
    EXPECT_TRUE(listed().empty());
}

TEST(Profile, NotchesAloneDoNotCountAsUsers)
{
    Profile p;
    Dish notch;
    Dish* d = &notch;
    p.addDish(d);
    // Walls, columns and the like count as users; a profile whose list holds nothing but notches
    // still reports none.
    EXPECT_TRUE(p.hasNoUsers());
    p.removeDish(d);
}

TEST(Profile, CopiesTakeNoUsers)
{
    ProfileLibrary library;
    Profile p = profileOfKind(5);
    p.setLibrary(&library);
    Column* c = fakeUser<Column>(1);
    p.addColumn(c);

    const Profile copy(p);
    EXPECT_EQ(copy.getKind(), 5);
    EXPECT_EQ(copy.getLibrary(), &library);
    // The column still belongs to the source. If the copy listed it too, the copy would claim a
    // user that never joined it.
    EXPECT_TRUE(copy.hasNoUsers());

    Profile assigned;
    // assign brings over the kind together with the sections: the log of kind 0 becomes the
    // "Конёк" of kind 5.
    assigned.assign(p);
    EXPECT_EQ(assigned.getKind(), 5);
    EXPECT_EQ(assigned.getBeamProfile(0)->name, "Конёк");
    p.removeColumn(c);
}

TEST(ProfileLibrary, NewLibraryHasNoProfilesAndNoActiveOnes)
{
    const ProfileLibrary library;
    EXPECT_EQ(library.getProfilesCount(), 0);
    // The kinds run from 0 to 5; -1 and 6 test one step beyond each end.
    for (int kind = -1; kind <= 6; ++kind)
        EXPECT_EQ(library.getActiveProfile(kind), nullptr) << kind;
    EXPECT_EQ(library.getProfile(0), nullptr);
}

TEST(ProfileLibrary, BuiltInsHoldTheDefaultSections)
{
    const ProfileLibrary library;
    const char* names[] = {"Бревно", "Балка перекрытий", "Столб", "Стропильная нога", "Диагональная нога", "Конёк"};
    for (int kind = 0; kind < 6; ++kind) {
        const Profile* p = library.getDefaultProfile(kind);
        ASSERT_NE(p, nullptr);
        // The built-ins all report kind 0, so the index passed in tells them apart and getKind
        // does not.
        EXPECT_EQ(p->getKind(), 0);
        EXPECT_EQ(p->getBeamProfile(0)->name, names[kind]);
    }
    // Only the log has real half sections.
    EXPECT_EQ(library.getDefaultProfile(0)->getBeamProfile(1)->halfPart, 1);
    // For the floor beam even the lower half mode returns the whole section.
    EXPECT_TRUE(library.getDefaultProfile(1)->getBeamProfile(3)->equals(BeamProfile::makeFloorBeamProfile()));
    EXPECT_EQ(library.getDefaultProfile(6), nullptr);
}

TEST(ProfileLibrary, FirstProfileOfAKindBecomesActive)
{
    ProfileLibrary library;
    Profile* first = library.addProfile(profileOfKind(0));
    Profile* second = library.addProfile(profileOfKind(0));
    // The second profile of the kind does not take over. The pointer to the first is used after
    // the second was added, so adding must not move the profiles already there.
    EXPECT_EQ(library.getActiveProfile(0), first);
    EXPECT_EQ(first->getLibrary(), &library);
    EXPECT_EQ(library.indexOf(second), 1);
    EXPECT_EQ(second->getIndexInLibrary(), 1);
    EXPECT_EQ(library.indexOf(nullptr), -1);

    // The index comes first, then the kind. An index past the end is ignored and keeps the old
    // choice, while -1 clears it.
    library.setActiveProfile(1, 0);
    EXPECT_EQ(library.getActiveProfile(0), second);
    library.setActiveProfile(5, 0);  // no such profile
    EXPECT_EQ(library.getActiveProfile(0), second);
    library.setActiveProfile(-1, 0);
    EXPECT_EQ(library.getActiveProfile(0), nullptr);
}

TEST(ProfileLibrary, RemovingTheActiveColumnProfileLeavesNoneActive)
{
    ProfileLibrary library;
    library.addProfile(profileOfKind(0));
    Profile* columns = library.addProfile(profileOfKind(2));
    ASSERT_EQ(library.getActiveProfile(2), columns);

    // Past the end, so both profiles stay.
    library.removeProfileAt(7);
    EXPECT_EQ(library.getProfilesCount(), 2);
    library.removeProfileAt(1);
    EXPECT_EQ(library.getProfilesCount(), 1);
    // Kind 2 had no other profile and is left without an active one; the choice for kind 0 is not
    // touched.
    EXPECT_EQ(library.getActiveProfile(2), nullptr);
    EXPECT_NE(library.getActiveProfile(0), nullptr);
}

TEST(ProfileLibrary, CopyKeepsWhichProfilesAreActive)
{
    ProfileLibrary library;
    library.addProfile(profileOfKind(3));
    library.addProfile(profileOfKind(3));
    // Choosing the second profile makes the test mean something: the first is active by default,
    // and a copy that fell back to it would fail.
    library.setActiveProfile(1, 3);

    const ProfileLibrary copy(library);
    ASSERT_EQ(copy.getProfilesCount(), 2);
    // The active profile must be the copy's own object at the same index, not a pointer back into
    // the source library.
    EXPECT_EQ(copy.getActiveProfile(3), copy.getProfile(1));
    EXPECT_EQ(copy.getProfile(0)->getLibrary(), &copy);
    EXPECT_NE(copy.getProfile(1), library.getProfile(1));
}

TEST(ProfileLibrary, AfterLoadTheLastProfileOfEachKindIsActive)
{
    ProfileLibrary library;
    library.addProfile(profileOfKind(4));
    library.addProfile(profileOfKind(4));
    library.addProfile(profileOfKind(0));
    // Until this call the first profile of kind 4 is the active one. Afterwards it is the last of
    // each kind: index 1 for kind 4 and index 2 for kind 0.
    library.onAfterLoad(0);
    EXPECT_EQ(library.getActiveProfile(4), library.getProfile(1));
    EXPECT_EQ(library.getActiveProfile(0), library.getProfile(2));
    EXPECT_EQ(library.getActiveProfile(1), nullptr);
}

TEST(ProfileLibrary, NumbersRunAcrossProfilesInLibraryOrder)
{
    ProfileLibrary library;
    Profile* first = library.addProfile(profileOfKind(0));
    Profile* second = library.addProfile(profileOfKind(0));
    Wall* a = fakeUser<Wall>(1);
    Wall* b = fakeUser<Wall>(2);
    Wall* c = fakeUser<Wall>(3);
    // Added in reverse, to show that arrival order has no effect on wall numbers.
    first->addWall(b);
    first->addWall(a);
    second->addWall(c);
    Dish notch;
    Dish* d = &notch;
    second->addDish(d);

    // Numbers start at 0 and go by address within a profile: a is 0 and b is 1. The next profile
    // carries on, so c is 2. A wall in no profile gets -1.
    EXPECT_EQ(library.getWallNumber(a), 0);
    EXPECT_EQ(library.getWallNumber(b), 1);
    EXPECT_EQ(library.getWallNumber(c), 2);
    EXPECT_EQ(library.getWallNumber(fakeUser<Wall>(9)), -1);
    EXPECT_EQ(library.findWallProfileIndex(c), 1);
    // Notches are counted apart from walls, so the first one is 0 although three walls are listed.
    EXPECT_EQ(library.getDishNumber(d), 0);
    EXPECT_EQ(library.findDishProfileIndex(d), 1);
    EXPECT_EQ(library.findColumnProfileIndex(nullptr), -1);

    first->removeWall(a);
    first->removeWall(b);
    second->removeWall(c);
    second->removeDish(d);
}

TEST(ProfileLibrary, UpdateCopiesTheSectionsIntoTheTarget)
{
    ProfileLibrary library;
    Profile* target = library.addProfile(profileOfKind(1));
    const Profile source = profileOfKind(5);
    library.updateProfile(target, source);
    EXPECT_EQ(target->getBeamProfile(0)->name, "Конёк");
    // This is where updateProfile differs from assign, which takes the kind over as well.
    EXPECT_EQ(target->getKind(), 1);  // the kind stays
    // A null target is accepted and nothing happens.
    library.updateProfile(nullptr, source);
}

}  // namespace
