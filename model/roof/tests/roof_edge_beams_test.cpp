/*
 * Covers the two kinds of beam that lie along roof edges, valley and ridge, from a single member
 * up to beams made by a roof. Single members take a profile and two guide points, and the tests
 * check which point becomes the start, how a slanted end shapes the body and what survives a
 * change of profile. Profiles keep lists of the beams linked to them, so linking and unlinking are
 * checked from both sides. The last fixture lets a roof owned by a house merge selected edges into
 * ridge beams and pick profiles from the house's library.
 */
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/roof/roof.h"
#include "model/walls/beam_end_kinds.h"
#include "roof_test_support.h"

namespace {

using logic_model::BeamEnd;
using logic_model::EndaBeam;
using logic_model::Profile;
using logic_model::RidgeBeam;
using logic_model::Roof;
using logic_model::RoofEdge;
using P3 = math::geometry3D::Point;

// Beams in these tests are locals, so they are destroyed before the profiles and the roof they
// point to.
class EdgeBeamTest : public ::testing::Test {
protected:
    Profile valleys = roof_test::profileOf(Profile::kValleyBeams, 100, 150);
    Profile ridges = roof_test::profileOf(Profile::kRidgeBeams, 100, 150);
    Roof roof;
};

TEST_F(EdgeBeamTest, ValleyStartsAtTheSmallerXRidgeAtTheLarger)
{
    struct Case {
        P3 l;
        P3 r;
        P3 valleyStart;
        P3 ridgeStart;
    };
    // In the first case x differs, so the valley starts at x = 0 and the ridge at x = 1000. In the
    // other two x is equal, and both kinds start at the lower point, whichever order the points
    // come in.
    const std::vector<Case> cases = {
        {P3(1000, 0, 0), P3(0, 0, 500), P3(0, 0, 500), P3(1000, 0, 0)},
        {P3(0, 0, 0), P3(0, 0, 1000), P3(0, 0, 0), P3(0, 0, 0)},
        {P3(0, 0, 1000), P3(0, 0, 0), P3(0, 0, 0), P3(0, 0, 0)},
    };
    for (const Case& c : cases) {
        EndaBeam valley(&roof);
        valley.setProfile(&valleys);
        valley.setGuidePoints(c.l, c.r);
        roof_test::expectNear(valley.getStartPoint(), c.valleyStart, 1e-6);
        RidgeBeam ridge(&roof);
        ridge.setProfile(&ridges);
        ridge.setGuidePoints(c.l, c.r);
        roof_test::expectNear(ridge.getStartPoint(), c.ridgeStart, 1e-6);
        EXPECT_NEAR(valley.getLength(), (c.r - c.l).length(), 1e-9);
    }
}

TEST_F(EdgeBeamTest, KindsAndEquivalence)
{
    EndaBeam valley(&roof);
    valley.setProfile(&valleys);
    valley.setGuidePoints(P3(0, 0, 0), P3(1000, 0, 0));
    RidgeBeam ridge(&roof);
    ridge.setProfile(&ridges);
    ridge.setGuidePoints(P3(0, 0, 0), P3(1000, 0, 0));
    EXPECT_EQ(valley.getKind(), 6);
    EXPECT_EQ(ridge.getKind(), 5);
    // Both beams are 100 by 150 and 1000 long, so the kind is what sets them apart.
    EXPECT_FALSE(valley.isEquivalentTo(&ridge));
    EXPECT_FALSE(ridge.isEquivalentTo(&valley));
    EndaBeam other(valley);
    EXPECT_TRUE(valley.isEquivalentTo(&other));
}

TEST_F(EdgeBeamTest, ValleySlantStartFromAboveShortensTheTop)
{
    EndaBeam valley(&roof);
    valley.setProfile(&valleys);
    valley.setGuidePoints(P3(0, 0, 0), P3(1000, 0, 0));
    auto end = std::make_unique<logic_model::SlantBeamEnd>();
    end->setParams(50, 150, BeamEnd::kFromAbove);
    // The beam takes over the end here, and the local pointer is null afterwards.
    valley.setStartEnd(std::move(end));
    const math::geometry3D::Polyhedron& body = valley.buildBody();
    ASSERT_FALSE(body.points.empty());
    double top = 1e300;
    double bottom = 1e300;
    // The first half of the points is the start face. The smallest z is taken separately at the
    // top, y = 150, and at the bottom, y = 0.
    for (std::size_t i = 0; i < body.points.size() / 2; ++i) {
        const P3& p = body.points[i];
        if (std::fabs(p.y() - 150) < 1e-9)
            top = std::min(top, p.z());
        if (std::fabs(p.y()) < 1e-9)
            bottom = std::min(bottom, p.z());
    }
    // Comparing the two edges avoids assuming where the body's zero lies along the beam. The cut
    // runs 50 along over the full height of 150, so the top starts 50 later.
    EXPECT_NEAR(top - bottom, 50, 1e-9);
}

// What the member says of its slant ends is what its body does with them
// (the 3D view asks the same): a valley beam shears a slant start, a ridge
// beam keeps the plain box.
TEST_F(EdgeBeamTest, OnlyTheMembersThatSaySoShearTheirSlantEnds)
{
    EndaBeam valley(&roof);
    valley.setProfile(&valleys);
    RidgeBeam ridge(&roof);
    ridge.setProfile(&ridges);
    // The casts give both list entries the same base type, so one loop can drive the two kinds
    // through the common interface.
    for (logic_model::CommonBeam* member : {static_cast<logic_model::CommonBeam*>(&valley),
                                            static_cast<logic_model::CommonBeam*>(&ridge)}) {
        member->setGuidePoints(P3(0, 0, 0), P3(1000, 0, 0));
        auto end = std::make_unique<logic_model::SlantBeamEnd>();
        end->setParams(50, 150, BeamEnd::kFromAbove);
        member->setStartEnd(std::move(end));
        const math::geometry3D::Polyhedron& body = member->buildBody();
        ASSERT_FALSE(body.points.empty());
        double top = 1e300;
        double bottom = 1e300;
        for (std::size_t i = 0; i < body.points.size() / 2; ++i) {
            const P3& p = body.points[i];
            if (std::fabs(p.y() - 150) < 1e-9)
                top = std::min(top, p.z());
            if (std::fabs(p.y()) < 1e-9)
                bottom = std::min(bottom, p.z());
        }
        // The expected shear comes from the member's own answer, 50 for yes and 0 for no, which
        // ties the answer to the body.
        EXPECT_NEAR(top - bottom, member->shearsSlantEnds() ? 50.0 : 0.0, 1e-9) << member->getKind();
    }
    // Fixes which kind answers what; the loop alone would still pass if a kind changed both its
    // answer and its body.
    EXPECT_TRUE(valley.shearsSlantEnds());
    EXPECT_FALSE(ridge.shearsSlantEnds());
}

TEST_F(EdgeBeamTest, RelinkAfterAnEditedProfileKeepsTheGuidePoints)
{
    for (bool ridgeKind : {false, true}) {
        // Declared before the beam so that it outlives it within each pass.
        Profile profile = roof_test::profileOf(ridgeKind ? Profile::kRidgeBeams : Profile::kValleyBeams, 100, 150);
        std::unique_ptr<logic_model::RoofEdgeBeam> beam;
        if (ridgeKind)
            beam = std::make_unique<RidgeBeam>(&roof);
        else
            beam = std::make_unique<EndaBeam>(&roof);
        beam->setProfile(&profile);
        beam->setGuidePoints(P3(0, 3000, 0), P3(0, 4000, 2000));
        // Copies taken before the section changes, to compare with afterwards.
        const P3 start = beam->getStartPoint();
        const P3 end = beam->getEndPoint();
        profile.setSection(roof_test::barSection(150, 200));
        // The profile is the one the beam already has, now 150 by 200 instead of 100 by 150. The
        // beam must take the new size while its guide points stay put, although it has become 50
        // higher.
        beam->relinkProfile(&profile);
        EXPECT_DOUBLE_EQ(beam->getWidth(), 150);
        EXPECT_DOUBLE_EQ(beam->getHeight(), 200);
        roof_test::expectNear(beam->getStartPoint(), start, 1e-6);
        roof_test::expectNear(beam->getEndPoint(), end, 1e-6);
    }
}

TEST_F(EdgeBeamTest, ProfileLinkAndLibraryRelink)
{
    logic_model::ProfileLibrary oldLibrary;
    logic_model::ProfileLibrary newLibrary;
    // The argument is a temporary, so the returned pointer is the way to reach the profile that
    // the library holds.
    Profile* oldValley = oldLibrary.addProfile(roof_test::profileOf(Profile::kValleyBeams, 100, 150));
    Profile* newValley = newLibrary.addProfile(roof_test::profileOf(Profile::kValleyBeams, 120, 180));
    EndaBeam listed(&roof);
    listed.setProfile(oldValley);
    EXPECT_EQ(oldValley->getEndaBeams().size(), 1u);
    // Moves the beam from the old library's valley profile to the new one's. The old profile must
    // drop it from its list, and the width goes from 100 to 120.
    listed.relinkToLibrary(&newLibrary, &oldLibrary);
    EXPECT_EQ(listed.getLibraryProfile(), newValley);
    EXPECT_TRUE(oldValley->getEndaBeams().empty());
    EXPECT_DOUBLE_EQ(listed.getWidth(), 120);

    // A beam the old library does not list: unlinked, section kept.
    EndaBeam stray(&roof);
    stray.setProfile(&valleys);
    stray.relinkToLibrary(&newLibrary, &oldLibrary);
    EXPECT_EQ(stray.getLibraryProfile(), nullptr);
    EXPECT_TRUE(valleys.getEndaBeams().empty());
    EXPECT_DOUBLE_EQ(stray.getWidth(), 100);

    // A copy of an unlinked beam keeps its section.
    EndaBeam copy(stray);
    EXPECT_EQ(copy.getLibraryProfile(), nullptr);
    EXPECT_DOUBLE_EQ(copy.getWidth(), 100);
}

// The roof is given the house's address, so the house is declared first and is destroyed last.
class RidgeRunTest : public ::testing::Test {
protected:
    // Points along a line at x = 0 .. 3000 and two off it; edges 0-1, 1-2, 2-3
    // run end to end, 4-5 lies on the same line apart from them, 3-6 bends.
    void SetUp() override
    {
        // This is the one profile in the house at the start: ridge beams find one to use, valley
        // beams do not.
        house.getProfileLibrary()->addProfile(roof_test::profileOf(Profile::kRidgeBeams, 150, 150));
        roof = std::make_unique<Roof>(&house);
        roof->setGeometry({P3(0, 0, 0), P3(1000, 0, 0), P3(2000, 0, 0), P3(3000, 0, 0), P3(5000, 0, 0),
                           P3(6000, 0, 0), P3(3000, 1000, 0)},
                          {RoofEdge(0, 1), RoofEdge(1, 2), RoofEdge(2, 3), RoofEdge(4, 5), RoofEdge(3, 6)});
    }

    logic_model::House house;
    std::unique_ptr<Roof> roof;
};

TEST_F(RidgeRunTest, TouchingCollinearEdgesMakeOneBeamInAnyOrder)
{
    // next_permutation visits all six orders only when it starts from the sorted one.
    std::vector<int> selection = {0, 1, 2};
    do {
        // Clears the previous pass's beam, or the count of one below would fail from the second
        // order on.
        roof->removeAllBeams();
        roof->addRidgeBeams(selection);
        ASSERT_EQ(roof->getRidgeBeams().size(), 1u);
        // Three edges of 1000 each, joined end to end.
        EXPECT_NEAR(roof->getRidgeBeams()[0]->getLength(), 3000, 1e-6);
        EXPECT_NE(roof->getRidgeBeams()[0]->getLibraryProfile(), nullptr);
    } while (std::next_permutation(selection.begin(), selection.end()));
}

TEST_F(RidgeRunTest, ApartOrBentEdgesStaySeparate)
{
    // Edges 2 and 3 lie on one line, but the gap from x = 2000 + 1000 to x = 5000 keeps them
    // apart.
    roof->addRidgeBeams({2, 3});
    EXPECT_EQ(roof->getRidgeBeams().size(), 2u);
    roof->removeAllBeams();
    // These two share the point at x = 3000 but meet there at a right angle.
    roof->addRidgeBeams({2, 4});
    EXPECT_EQ(roof->getRidgeBeams().size(), 2u);
    roof->removeAllBeams();
    roof->addRidgeBeams({1});
    ASSERT_EQ(roof->getRidgeBeams().size(), 1u);
    EXPECT_NEAR(roof->getRidgeBeams()[0]->getLength(), 1000, 1e-6);
}

TEST_F(RidgeRunTest, NewBeamsTakeTheActiveProfileOfTheOwningHouseOnly)
{
    roof->addEndaBeam(0);
    ASSERT_EQ(roof->getEndaBeams().size(), 1u);
    // The house has no active valley profile.
    EXPECT_EQ(roof->getEndaBeams()[0]->getLibraryProfile(), nullptr);
    // The first valley profile added becomes the active one without a further call, and the next
    // beam picks it up.
    house.getProfileLibrary()->addProfile(roof_test::profileOf(Profile::kValleyBeams, 80, 120));
    roof->addEndaBeam(1);
    EXPECT_NE(roof->getEndaBeams()[1]->getLibraryProfile(), nullptr);
    EXPECT_DOUBLE_EQ(roof->getEndaBeams()[1]->getWidth(), 80);

    // A roof without a house has no library to ask: the beams are still made, but without a linked
    // profile.
    Roof loose;
    loose.setGeometry({P3(0, 0, 0), P3(1000, 0, 0)}, {RoofEdge(0, 1)});
    loose.addEndaBeam(0);
    loose.addRidgeBeams({0});
    EXPECT_EQ(loose.getEndaBeams()[0]->getLibraryProfile(), nullptr);
    EXPECT_EQ(loose.getRidgeBeams()[0]->getLibraryProfile(), nullptr);
}

}  // namespace
