/*
 * Checks the notches cut into beams, their link to a profile and the lists that hold them. A notch
 * given a profile is entered in that profile's list, and copying, assigning, changing the profile
 * and deleting must each keep the list right. makeDish turns a request into the class that fits
 * its kind, and insertByPosition keeps an owned list sorted. Profiles are declared before their
 * notches, so they are still alive when the notches leave them.
 */
#include "model/walls/dish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "model/core/profile.h"
#include "model/walls/dish_dovetail.h"
#include "model/walls/dish_slab.h"
#include "model/walls/notch_request.h"

namespace {

using namespace logic_model;

// Counts entries by address, so a result of 1 rules out both a missing and a double registration.
long registrations(const Profile& p, const Dish* d)
{
    const std::vector<Dish*> listed = p.getDishes();
    return std::count(listed.begin(), listed.end(), d);
}

// Rounding comes first, then -90 is turned into 90, so -90.000004 also ends as 90. A half goes to
// the even number: 30.5 is kept as 30.
TEST(Dish, AngleIsKeptInWholeDegreesAndMinusNinetyBecomesNinety)
{
    struct Case {
        double given, kept;
    };
    for (const Case& c : std::vector<Case>{{-90.0, 90.0}, {-90.000004, 90.0}, {44.6, 45.0}, {-45.0, -45.0}, {30.5, 30.0}}) {
        const Dish d(0, 220, 85, nullptr, c.given, Dish::kLowerHalfBowl);
        EXPECT_EQ(d.getAngle(), c.kept) << c.given;
    }
    EXPECT_EQ(Dish().getAngle(), 90.0);
}

TEST(Dish, CopiesRegisterWithTheProfileAndLeaveItWhenDeleted)
{
    Profile profile;
    auto original = std::make_unique<DishBeam>(500, 220, 85, &profile, 90, Dish::kUpperHalfBowl);
    ASSERT_EQ(profile.getDishes().size(), 1u);
    // Cloning registers the copy by itself; the caller has nothing to add to the profile.
    std::unique_ptr<Dish> copy = original->clone();
    EXPECT_EQ(profile.getDishes().size(), 2u);
    EXPECT_EQ(registrations(profile, copy.get()), 1);
    copy.reset();
    EXPECT_EQ(profile.getDishes().size(), 1u);
    EXPECT_EQ(registrations(profile, original.get()), 1);
}

TEST(Dish, SetProfileMovesTheNotchBetweenLists)
{
    Profile a;
    Profile b;
    Dish d(500, 220, 85, &a, 90, Dish::kBowl);
    // Setting the same profile again must not enter the notch twice.
    d.setProfile(&a);
    EXPECT_EQ(a.getDishes().size(), 1u);
    d.setProfile(&b);
    EXPECT_TRUE(a.getDishes().empty());
    EXPECT_EQ(registrations(b, &d), 1);
    d.setProfile(nullptr);
    EXPECT_TRUE(b.getDishes().empty());
    EXPECT_EQ(d.getProfile(), nullptr);
}

TEST(Dish, AssignCopiesTheFieldsAndTheRegistration)
{
    Profile a;
    Profile b;
    Dish source(700, 200, 75, &b, 45, Dish::kBowl);
    source.setMark("Ч1");
    Dish target(100, 220, 85, &a, 90, Dish::kLowerHalfBowl);
    // The target leaves a's list and joins b's, where the source already stands, hence two entries
    // in b.
    target.assign(source);
    EXPECT_EQ(target.getPosition(), 700);
    EXPECT_EQ(target.getWidth(), 200);
    EXPECT_EQ(target.getDepth(), 75);
    EXPECT_EQ(target.getAngle(), 45);
    EXPECT_EQ(target.getKind(), Dish::kBowl);
    EXPECT_EQ(target.getMark(), "Ч1");
    EXPECT_TRUE(a.getDishes().empty());
    EXPECT_EQ(b.getDishes().size(), 2u);
}

// Position may differ by less than 1 mm, so 500.9 matches 500 and 501.0 does not. Depth has no
// such slack, as 85.001 already differs. Angle, kind and profile must agree too.
TEST(Dish, EqualityToleratesLessThanOneMillimetreAndIgnoresWidth)
{
    Profile p;
    const DishBeam base(500, 220, 85, &p, 90, Dish::kLowerHalfBowl);
    const std::vector<std::pair<DishBeam, bool>> cases = {
        {DishBeam(500.9, 220, 85, &p, 90, Dish::kLowerHalfBowl), true},
        {DishBeam(501.0, 220, 85, &p, 90, Dish::kLowerHalfBowl), false},
        {DishBeam(500, 180, 85, &p, 90, Dish::kLowerHalfBowl), true},
        {DishBeam(500, 220, 85.001, &p, 90, Dish::kLowerHalfBowl), false},
        {DishBeam(500, 220, 85, &p, 45, Dish::kLowerHalfBowl), false},
        {DishBeam(500, 220, 85, &p, 90, Dish::kUpperHalfBowl), false},
        {DishBeam(500, 220, 85, nullptr, 90, Dish::kLowerHalfBowl), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base.equals(c.first), c.second) << c.first.getPosition() << " " << c.first.getWidth();
}

// The plain classes answer zero sizes and a true flag, so calling code can ask a notch for these
// without knowing its class.
TEST(Dish, PlainNotchesReportNeutralSizes)
{
    const Dish plain;
    const DishBeam bowl(0, 220, 85, nullptr, 90, Dish::kBowl);
    for (const Dish* d : {static_cast<const Dish*>(&plain), static_cast<const Dish*>(&bowl)}) {
        EXPECT_EQ(d->getSize1(), 0.0);
        EXPECT_EQ(d->getSize2(), 0.0);
        EXPECT_TRUE(d->getFlag());
    }
    // The clone must keep the derived class; a copy cut down to the base would lose its behaviour.
    EXPECT_TRUE(dynamic_cast<DishBeam*>(bowl.clone().get()));
}

TEST(Dish, RequestBecomesTheNotchOfItsKind)
{
    Profile p;
    // One request is filled with every size and reused, so each class has to pick out just the
    // values it needs.
    NotchRequest r;
    r.position = 800;
    r.width = 150;
    r.depth = 60;
    r.profile = &p;
    r.angle = 90;
    r.size1 = 12;
    r.size2 = 34;
    r.size3 = 20;
    r.size4 = 40;
    r.code = 2;

    r.kind = Dish::kSlabSeat;
    r.flag = 1;
    const std::unique_ptr<Dish> seat = makeDish(r);
    ASSERT_TRUE(dynamic_cast<DishSlab*>(seat.get()));
    EXPECT_EQ(seat->getSize1(), 12);
    EXPECT_EQ(seat->getSize2(), 34);
    EXPECT_TRUE(seat->getFlag());

    r.kind = Dish::kDovetail;
    // 0x100 has a low byte of zero, so a nonzero request still reads back as false.
    r.flag = 0x100;  // the socket keeps only the low byte
    const std::unique_ptr<Dish> socket = makeDish(r);
    const auto* dovetail = dynamic_cast<DishDovetail*>(socket.get());
    ASSERT_TRUE(dovetail);
    EXPECT_FALSE(dovetail->getFlag());
    EXPECT_EQ(dovetail->getSize3(), 20);
    EXPECT_EQ(dovetail->getSize4(), 40);
    EXPECT_EQ(dovetail->getCode(), 2);

    // These kinds share one class and differ in the stored kind alone.
    for (int kind : {1, 2, 3, 6, 7}) {
        r.kind = kind;
        const std::unique_ptr<Dish> bowl = makeDish(r);
        EXPECT_TRUE(dynamic_cast<DishBeam*>(bowl.get())) << kind;
        EXPECT_EQ(bowl->getPosition(), 800);
        EXPECT_EQ(bowl->getKind(), kind);
    }
    // Each bowl is destroyed at the end of its loop turn, so the seat and the socket are the two
    // left.
    EXPECT_EQ(p.getDishes().size(), 2u);
}

TEST(Dish, SubclassCopiesKeepTheirSizes)
{
    Profile p;
    const DishDovetail socket(100, 150, 60, &p, 90, Dish::kDovetail, 10, 60, true, 20, 40, 3);
    const std::unique_ptr<Dish> copy = socket.clone();
    const auto* c = dynamic_cast<const DishDovetail*>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->equals(socket));
    // One size is off by 0.00001, which is enough to break equality; the slack given to the
    // position does not extend to it.
    DishDovetail wider(100, 150, 60, &p, 90, Dish::kDovetail, 10, 60, true, 20, 40.00001, 3);
    EXPECT_FALSE(wider.equals(socket));
    wider.assign(socket);
    EXPECT_TRUE(wider.equals(socket));

    const DishSlab seat(100, 150, 60, &p, 90, Dish::kSlabSeat, 5, 0, 1);
    DishSlab other(100, 150, 60, &p, 90, Dish::kSlabSeat, 5, 0, 0);
    EXPECT_FALSE(other.equals(seat));
    other.assign(seat);
    EXPECT_TRUE(other.equals(seat));
    // The five are socket, its clone, wider, seat and other; assigning within the same profile
    // added no entries.
    EXPECT_EQ(p.getDishes().size(), 5u);
}

// A notch at a position already taken goes after the ones there, as a
// stable sort puts it; a list out of order (a notch moved by hand) comes out
// sorted whole.
TEST(Dish, ANewNotchTakesItsPlaceInOrderOfPosition)
{
    // The kind serves as a tag here, telling apart notches that stand at the same position.
    const auto notchAt = [](double position, int kind) {
        NotchRequest r;
        r.position = position;
        r.width = 100;
        r.kind = kind;
        return makeDish(r);
    };
    const auto listed = [](const std::vector<std::unique_ptr<Dish>>& notches) {
        std::vector<std::pair<double, int>> out;
        for (const auto& notch : notches)
            out.emplace_back(notch->getPosition(), notch->getKind());
        return out;
    };
    std::vector<std::unique_ptr<Dish>> notches;
    // The second notch at 500 lands behind the first, and the late one at 100 goes behind the
    // earlier one at 100.
    for (const auto& [position, kind] : std::vector<std::pair<double, int>>{{500, 1}, {100, 1}, {500, 2}, {900, 1}, {100, 3}})
        insertByPosition(notches, notchAt(position, kind));
    EXPECT_EQ(listed(notches), (std::vector<std::pair<double, int>>{{100, 1}, {100, 3}, {500, 1}, {500, 2}, {900, 1}}));

    // Moving the first notch from 100 to 700 breaks the order, so finding a place by search alone
    // would not be enough. The new notch of kind 6 still goes behind the two at 500.
    notches.front()->setPosition(700);
    insertByPosition(notches, notchAt(500, 6));
    EXPECT_EQ(listed(notches),
              (std::vector<std::pair<double, int>>{{100, 3}, {500, 1}, {500, 2}, {500, 6}, {700, 1}, {900, 1}}));
}

}  // namespace

// Notches leaving the profile in any order (as a house's notches are cleared,
// front first, or one here and there) leave the others in the order they came.
TEST(Dish, NotchesLeavingTheProfileKeepTheOthersInOrder)
{
    Profile profile;
    std::vector<std::unique_ptr<DishBeam>> notches;
    for (int i = 0; i < 12; ++i)
        notches.push_back(std::make_unique<DishBeam>(100.0 * i, 220, 85, &profile, 90, Dish::kBowl));
    std::vector<const Dish*> expected;
    for (const auto& notch : notches)
        expected.push_back(notch.get());
    const auto remove = [&](int i) {
        // The address is erased from the expected list before the reset, since afterwards the
        // pointer would be null.
        expected.erase(std::find(expected.begin(), expected.end(), notches[i].get()));
        notches[i].reset();
    };
    // The order covers removal from the front, from the middle and from the very end, with the
    // list read after each step.
    for (const int i : {0, 1, 2, 7, 3, 11}) {
        remove(i);
        const std::vector<Dish*> listed = profile.getDishes();
        EXPECT_EQ(std::vector<const Dish*>(listed.begin(), listed.end()), expected) << i;
    }
    // Without reading the list between removals.
    for (const int i : {4, 5, 9})
        remove(i);
    const std::vector<Dish*> listed = profile.getDishes();
    EXPECT_EQ(std::vector<const Dish*>(listed.begin(), listed.end()), expected);
    // Notches 6, 8 and 10 are left. Clearing must also null their profile pointers, so that they
    // no longer refer to a profile that has dropped them.
    profile.clearUsers();
    EXPECT_TRUE(profile.getDishes().empty());
    EXPECT_EQ(notches[6]->getProfile(), nullptr);
    EXPECT_EQ(notches[8]->getProfile(), nullptr);
}
