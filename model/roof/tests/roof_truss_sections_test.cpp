/*
 * Checks how the roof turns the loose points of a vertical cut into trusses. The fixture gives a
 * roof a house with one rafter profile, and the tests pass in lists of cut points, then read each
 * resulting truss back as an outline. Point order must not matter, touching pieces join into one
 * truss, and gaps split the cut into several. Trusses accumulate on the roof between calls, so the
 * looping tests clear it before each new section.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/roof/roof.h"
#include "roof_fill_test_support.h"
#include "roof_test_support.h"

namespace {

using logic_model::Profile;
using logic_model::Roof;
using roof_fill_test::P3;
using roof_fill_test::trussPoints;
using Section = std::vector<P3>;

class CreateTrussesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        house.getProfileLibrary()->addProfile(roof_test::profileOf(Profile::kRafters, 50, 150));
        roof = std::make_unique<Roof>(&house);
    }

    void create(const Section& section) { roof->createTrusses({section}, {section}); }

    // Declared before the roof so that it is destroyed after it: trusses unregister from their
    // profile when they die, and that profile lives in this house's library.
    logic_model::House house;
    std::unique_ptr<Roof> roof;
};

// Points of one vertical cut across a gable, in the plane x = 0 (whole
// millimetres: a truss keeps its outline so).
const P3 eave1(0, 0, 0);
// 3000 * tan(30 degrees) is 1732.05, rounded here so the outline returns the same point.
const P3 ridge(0, 3000, 1732);
const P3 eave2(0, 6000, 0);

TEST_F(CreateTrussesTest, AGableCutInAnyOrderGivesOneTrussThroughTheRidge)
{
    Section section = {eave1, ridge, ridge, eave2};
    // next_permutation stops after the last order, so starting from the sorted one is what makes
    // the loop visit them all.
    std::sort(section.begin(), section.end(), [](const P3& a, const P3& b) { return a.y() < b.y(); });
    int made = 0;
    do {
        roof->clear();
        create(section);
        ASSERT_EQ(roof->getTrusses().size(), 1u);
        const std::vector<P3> points = trussPoints(*roof->getTrusses()[0]);
        ASSERT_EQ(points.size(), 3u);
        roof_test::expectNear(points[1], ridge, 1e-6);
        ++made;
    } while (std::next_permutation(section.begin(), section.end(),
                                   [](const P3& a, const P3& b) { return a.y() < b.y(); }));
    // Four points with the ridge twice: 4! / 2! = 12 distinct orders.
    EXPECT_EQ(made, 12);
}

TEST_F(CreateTrussesTest, RunsSplitAtGapsAndPlumbStepsAndLoneEndsAreDropped)
{
    const P3 p(0, 0, 0);
    const P3 q(0, 1000, 500);
    const P3 r(0, 2000, 500);
    const P3 s(0, 3000, 0);
    const P3 overQ(0, 1000, 1268);  // plumb over q: no rafter stands on its end
    struct Case {
        Section section;
        std::vector<std::pair<P3, P3>> trusses;  // end points, in order
    };
    // Ordered by y, the first case reads p, q, r, s: trusses p-q and r-s, with q-r left open. In
    // the second, r has no partner and is dropped.
    const std::vector<Case> cases = {
        {{s, q, p, r}, {{p, q}, {r, s}}},
        {{r, p, q}, {{p, q}}},
        {{p, q, p}, {{p, q}}},
        {{q, p, p}, {{p, q}}},
        {{}, {}},
        {{q}, {}},
        {{q, overQ}, {}},
        // Four cuts meeting at r after a piece along a ridge from q: the
        // piece beyond r starts there once.
        {{p, q, r, r, r, r, s}, {{p, q}, {r, s}}},
        {{p, q, q, overQ}, {{p, q}}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        roof->clear();
        create(cases[c].section);
        const auto trusses = roof->getTrusses();
        ASSERT_EQ(trusses.size(), cases[c].trusses.size()) << "case " << c;
        for (std::size_t t = 0; t < trusses.size(); ++t) {
            const std::vector<P3> points = trussPoints(*trusses[t]);
            ASSERT_EQ(points.size(), 2u) << "case " << c;
            // A truss keeps its own direction: either end may come first.
            const auto& [a, b] = cases[c].trusses[t];
            // Exact equality works because the points are whole millimetres.
            const bool forward = points.front() == a;
            roof_test::expectNear(points.front(), forward ? a : b, 1e-6);
            roof_test::expectNear(points.back(), forward ? b : a, 1e-6);
        }
    }
}

TEST_F(CreateTrussesTest, TheOtherListDoesNotChangeTheResult)
{
    roof->createTrusses({{eave1, ridge, ridge, eave2}}, {{}});
    // The second list differs here in both point count and position, yet each call still adds one
    // truss.
    roof->createTrusses({{eave1, ridge}}, {{P3(5, 5, 5), P3(6, 6, 6), P3(7, 7, 7)}});
    EXPECT_EQ(roof->getTrusses().size(), 2u);
}

TEST_F(CreateTrussesTest, TrussesLinkTheRafterProfileOfTheOwningHouse)
{
    Profile* rafters = house.getProfileLibrary()->getActiveProfile(Profile::kRafters);
    ASSERT_NE(rafters, nullptr);
    create({eave1, ridge, ridge, eave2});
    ASSERT_EQ(roof->getTrusses().size(), 1u);
    const logic_model::Truss* truss = roof->getTrusses()[0];
    EXPECT_EQ(truss->getLibraryProfile(), rafters);
    EXPECT_EQ(truss->getParent(), roof.get());
    EXPECT_EQ(truss->getBeams().size(), 2u);

    // A roof without a house still builds its truss, only with no profile linked.
    Roof loose;
    loose.createTrusses({{eave1, ridge, ridge, eave2}}, {{}});
    ASSERT_EQ(loose.getTrusses().size(), 1u);
    EXPECT_EQ(loose.getTrusses()[0]->getLibraryProfile(), nullptr);
}

}  // namespace
