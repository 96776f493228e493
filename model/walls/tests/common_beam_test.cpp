/*
 * Checks how a beam member is placed, resized, compared, copied and turned into a body. Placement
 * goes from two guide points, through the parent's transform, to an origin, a direction and a
 * length, from which the start and end points are read back. The PlacedMember fixture ties one
 * member to a Frame, whose transform and report counter show what passes between child and parent.
 * The later tests build free members with different sections, lengths and end pieces, then ask
 * whether two members match or whether an end fits. A length has to be set before these questions
 * mean anything.
 */
#include "model/walls/common_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/walls/beam_end_kinds.h"
#include "model/walls/tests/timber_test_support.h"

namespace {

using namespace logic_model;
using math::geometry3D::Point;
using timber_test::barSection;
using timber_test::SectionedMember;

// A container that can be moved and counts the change reports of its children.
class Frame : public ModelElement {
public:
    Frame() { resetUpdateState(); }
    math::geometry3D::Affine localTransform() const override { return transform; }
    // Counting instead of reacting lets a test prove both that a change was announced once and
    // that a refused change was not announced.
    void onChildChanged(ModelElement*) override { ++reports; }
    math::geometry3D::Affine transform;
    int reports = 0;
};

// Compares each coordinate with a tolerance, because placed points pass through a rotation and a
// translation and need not come out exact.
void expectNear(const Point& actual, const Point& expected, double eps = 1e-6)
{
    EXPECT_NEAR(actual.x(), expected.x(), eps);
    EXPECT_NEAR(actual.y(), expected.y(), eps);
    EXPECT_NEAR(actual.z(), expected.z(), eps);
}

// A 100 x 200 member placed along +z from the origin with the given length.
class PlacedMember : public ::testing::Test {
protected:
    // The parent is declared first, so it is built before the member that takes its address and
    // destroyed after it.
    Frame parent;
    SectionedMember member{barSection(100, 200), &parent};

    void place(double length) { member.setGuidePoints(Point(0, 0, 0), Point(0, 0, length)); }
};

TEST_F(PlacedMember, AlongZStartsAtTheGivenPoint)
{
    place(3000);
    EXPECT_DOUBLE_EQ(member.getLength(), 3000);
    expectNear(member.getStartPoint(), Point(0, 0, 0));
    expectNear(member.getEndPoint(), Point(0, 0, 3000));
    // The guide line runs through the middle of the section while the origin is its corner, so
    // half of 100 and half of 200 are taken off x and y.
    expectNear(member.getOrigin(), Point(-50, -100, 0));
}

// The rise counts towards the length, sqrt(3000² + 500²) = 3041.38, but the direction stays
// horizontal. The end therefore lands at (3041.38, 0, 0) and not at the second guide point.
TEST_F(PlacedMember, RisingGuideLineTurnsButDoesNotTilt)
{
    member.setGuidePoints(Point(0, 0, 0), Point(3000, 500, 0));
    const double length = std::sqrt(3000.0 * 3000.0 + 500.0 * 500.0);
    EXPECT_NEAR(member.getLength(), length, 1e-9);
    EXPECT_NEAR(member.getLength(), 3041.4, 0.05);
    // theta = 90: local z along +x, horizontal.
    const math::geometry3D::Affine f = member.localTransform();
    // Row 2 of the matrix holds the member's local z axis, which is the direction of its length.
    EXPECT_NEAR(f.m[2][0], 1.0, 1e-12);
    EXPECT_NEAR(f.m[2][1], 0.0, 1e-12);
    EXPECT_NEAR(f.m[2][2], 0.0, 1e-12);
    expectNear(member.getEndPoint(), Point(length, 0, 0));
}

TEST_F(PlacedMember, PointsAreTakenIntoTheParentsFrame)
{
    // The start point (1000, 600, 2000) less the parent's shift is (0, 100, 0). Taking off the
    // half section of 50 and 100 then gives the origin (-50, 0, 0), while the getters add the
    // shift back.
    parent.transform = math::geometry3D::translation(1000, 500, 2000);
    member.setGuidePoints(Point(1000, 600, 2000), Point(1000, 600, 5000));
    expectNear(member.getStartPoint(), Point(1000, 600, 2000));
    expectNear(member.getEndPoint(), Point(1000, 600, 5000));
    expectNear(member.getOrigin(), Point(-50, 0, 0));  // in the parent's coordinates
}

TEST_F(PlacedMember, PlacingReportsOnceToTheParent)
{
    // The count is taken as a base, so reports sent while the fixture was being built do not
    // matter.
    const int before = parent.reports;
    place(3000);
    EXPECT_EQ(parent.reports, before + 1);
}

TEST_F(PlacedMember, ShiftingTheStartBackLengthensTheMember)
{
    place(3000);
    // A negative shift moves the start against the member's direction. The finish stays put, so
    // 3000 grows to 3200.
    member.shiftStart(-200);
    EXPECT_NEAR(member.getLength(), 3200, 1e-9);
    expectNear(member.getStartPoint(), Point(0, 0, -200));
    expectNear(member.getEndPoint(), Point(0, 0, 3000));
}

// A shift is refused when nothing would remain of the length (3000 - 3000) or it would turn
// negative (3000 - 3500). A step of 0.000001 at the start and a zero step at the finish also
// change nothing.
TEST_F(PlacedMember, RefusedShiftsLeaveTheMemberAlone)
{
    struct Case {
        bool start;
        double d;
    };
    for (const Case& c : std::vector<Case>{{true, 3000}, {true, 3500}, {false, -3000}, {true, 0.000001}, {false, 0}}) {
        // Placing again for each case restores the 3000, and it comes before the count so that its
        // own report is left out.
        place(3000);
        const int before = parent.reports;
        c.start ? member.shiftStart(c.d) : member.shiftFinish(c.d);
        EXPECT_DOUBLE_EQ(member.getLength(), 3000) << c.start << " " << c.d;
        EXPECT_EQ(parent.reports, before);
    }
}

// The finish accepts the same 0.000001 step that the start ignores, so the two methods do not
// share a threshold.
TEST_F(PlacedMember, ShiftingTheFinishMovesTheEndEvenByATinyStep)
{
    place(3000);
    member.shiftFinish(0.000001);
    EXPECT_NEAR(member.getLength(), 3000.000001, 1e-9);
    member.shiftFinish(-1000);
    EXPECT_NEAR(member.getLength(), 2000.000001, 1e-9);
    expectNear(member.getStartPoint(), Point(0, 0, 0));
}

// Both conditions must hold. 3000.04 and 3000.06 round to 3000 and differ by 0.02, so they match.
// 3000.45 and 3000.55 round to different millimetres, and 3000.0 and 3000.2 round alike but differ
// by 0.2.
TEST(CommonBeam, SameSizeNeedsEqualWholeMillimetresWithinATenth)
{
    struct Case {
        double a, b;
        bool same;
    };
    for (const Case& c : std::vector<Case>{
             {3000.04, 3000.06, true}, {3000.45, 3000.55, false}, {3000.0, 3000.2, false}, {3000, 3000, true}}) {
        SectionedMember a(barSection(100, 200));
        SectionedMember b(barSection(100, 200));
        a.setLength(c.a);
        b.setLength(c.b);
        EXPECT_EQ(a.hasSameSize(b), c.same) << c.a << " " << c.b;
    }
    // The section follows the same idea: widths of 100 and 100.2 are too far apart, although the
    // lengths agree.
    SectionedMember narrow(barSection(100, 200));
    SectionedMember wide(barSection(100.2, 200));
    EXPECT_FALSE(narrow.hasSameSize(wide));
}

TEST(CommonBeam, EndsOfSymmetricMembersMayMatchCrosswise)
{
    for (bool symmetric : {true, false}) {
        SectionedMember a(barSection(100, 200));
        SectionedMember b(barSection(100, 200));
        a.section.symmetric = b.section.symmetric = symmetric;
        a.setLength(3000);
        b.setLength(3000);
        // One member is slanted at its start, the other at its finish. They match if one may be
        // turned round, which the symmetric flag on both sections allows.
        a.setStartEnd(std::make_unique<SlantBeamEnd>());
        b.setFinishEnd(std::make_unique<SlantBeamEnd>());
        EXPECT_EQ(a.hasSameSize(b), symmetric);
        // With the slant moved to the same end on both members, they match end for end, whatever
        // the flag says.
        b.setStartEnd(std::make_unique<SlantBeamEnd>());
        b.setFinishEnd(nullptr);
        EXPECT_TRUE(a.hasSameSize(b));
    }
}

// When the flags differ the ends are skipped, so an arc against no end piece still matches. The
// section's name is still compared.
TEST(CommonBeam, EndsAreNotComparedWhenOnlyOneSectionIsSymmetric)
{
    SectionedMember a(barSection(100, 200));
    SectionedMember b(barSection(100, 200));
    b.section.symmetric = false;
    a.setStartEnd(std::make_unique<ArcBeamEnd>());
    EXPECT_TRUE(a.hasSameSize(b));
    b.section.name = "Другой";
    EXPECT_FALSE(a.hasSameSize(b));
}

// A member without an end piece reports kind 8. Setting kind 9 leaves no end object behind, while
// kind 5 creates a RectBeamEnd.
TEST(CommonBeam, EndKindsAndPlainEnds)
{
    SectionedMember m(barSection(100, 200));
    EXPECT_EQ(m.getStartEndKind(), 8);
    EXPECT_EQ(m.getFinishEndKind(), 8);
    m.setStartEndKind(5);
    m.setFinishEndKind(7);
    EXPECT_EQ(m.getStartEndKind(), 5);
    EXPECT_EQ(m.getFinishEndKind(), 7);
    EXPECT_TRUE(dynamic_cast<RectBeamEnd*>(m.getStartEnd()));
    m.setStartEndKind(9);
    EXPECT_EQ(m.getStartEnd(), nullptr);
    m.setFinishEndKind(8);
    EXPECT_EQ(m.getFinishEndKind(), 8);
}

TEST(CommonBeam, DovetailFitsWhenHalfTheWidthHoldsBevelAndHalfNeck)
{
    // The bevel of 20 plus half the neck of 40 needs 40 on each side. A width of 80 gives exactly
    // that and fits; 79 gives 39.5 and does not.
    MartinTailBeamEnd end(7);
    end.setBevelWidth(20);
    end.setNeckWidth(40);
    SectionedMember wide(barSection(80, 200));
    SectionedMember narrow(barSection(79, 200));
    wide.setLength(3000);
    narrow.setLength(3000);
    EXPECT_TRUE(wide.canApplyEnd(&end));
    EXPECT_FALSE(narrow.canApplyEnd(&end));
    EXPECT_TRUE(narrow.canApplyEnd(nullptr));
}

TEST(CommonBeam, EndFitsOnlyWhenItsSizesAndItsFlatCutFit)
{
    struct Case {
        std::unique_ptr<BeamEnd> end;
        double length, width, height;
        bool fits;
    };
    // The cases own their ends through unique_ptr, so they are moved in one by one; an initializer
    // list would have to copy them.
    std::vector<Case> cases;
    // Every new end carries a flat cut of 100 x 25 that must fit as well.
    cases.push_back({std::make_unique<SlantBeamEnd>(), 100, 100, 30, true});   // 50 x 30
    cases.push_back({std::make_unique<SlantBeamEnd>(), 100, 100, 29, false});  // too low
    cases.push_back({std::make_unique<ArcBeamEnd>(), 100, 100, 49, false});    // radius 50
    cases.push_back({std::make_unique<RectBeamEnd>(4), 100, 30, 200, true});   // 30 x 50
    cases.push_back({std::make_unique<RectBeamEnd>(4), 100, 29, 200, false});
    // The flat cut limits length and width but not height: 100 x 25 fits even at a height of 10,
    // and one millimetre less in either size fails.
    cases.push_back({std::make_unique<DefaultBeamEnd>(), 100, 25, 10, true});
    cases.push_back({std::make_unique<DefaultBeamEnd>(), 99, 25, 10, false});
    cases.push_back({std::make_unique<DefaultBeamEnd>(), 100, 24, 10, false});
    for (const Case& c : cases) {
        SectionedMember m(barSection(c.width, c.height));
        m.setLength(c.length);
        EXPECT_EQ(m.canApplyEnd(c.end.get()), c.fits) << c.end->getKind() << " " << c.length;
    }
}

TEST(CommonBeam, CopyClonesTheEndsAndJoinsTheSameParent)
{
    Frame parent;
    SectionedMember m(barSection(100, 200), &parent);
    m.setLength(2500);
    m.setLabel("Б1");
    m.setReversed(true);
    m.setStartEnd(std::make_unique<ArcBeamEnd>());
    const SectionedMember copy(m);
    EXPECT_EQ(copy.getParent(), &parent);
    EXPECT_EQ(copy.getLength(), 2500);
    EXPECT_EQ(copy.getLabel(), "Б1");
    EXPECT_TRUE(copy.isReversed());
    ASSERT_NE(copy.getStartEnd(), nullptr);
    // The copy must own a separate but equal end, or two members would hold the same object.
    EXPECT_NE(copy.getStartEnd(), m.getStartEnd());
    EXPECT_TRUE(copy.getStartEnd()->equals(m.getStartEnd()));
    EXPECT_EQ(copy.getFinishEnd(), nullptr);

    SectionedMember other(barSection(100, 200));
    // This end is set beforehand to show that assignment clears an end which the source does not
    // have.
    other.setFinishEnd(std::make_unique<SlantBeamEnd>());
    other = m;
    EXPECT_EQ(other.getFinishEnd(), nullptr);
    EXPECT_EQ(other.getStartEndKind(), BeamEnd::kArc);
    EXPECT_EQ(other.getLength(), 2500);
}

TEST(CommonBeam, BodyIsTheSectionSweptAlongTheLength)
{
    SectionedMember m(barSection(100, 200));
    m.setLength(1000);
    // Reading the body does not build it; it stays empty until buildBody is called.
    EXPECT_TRUE(m.getBody().points.empty());
    const math::geometry3D::Polyhedron& body = m.buildBody();
    ASSERT_FALSE(body.points.empty());
    double top = 0;
    for (const Point& p : body.points)
        top = std::max(top, p.z());
    EXPECT_DOUBLE_EQ(top, 1000);
}

TEST(CommonBeam, PieceOfAGivenBodyIsAsLongAsItsFurthestPointAtOrAboveTheBearing)
{
    math::geometry3D::Polyhedron body;
    // The last point is the furthest at z = 5000, but its y of -1 lies below the bearing, so the
    // length comes from 1200.
    body.points = {Point(0, 0, 0), Point(0, 10, 1200), Point(0, -1, 5000)};
    struct Piece : CommonBeam {
        using CommonBeam::CommonBeam;
        // A null section makes the size getters take their fallback, which gives the zero width
        // checked below.
        const BeamProfile* getBeamProfile() const override { return nullptr; }
        bool isEquivalentTo(const CommonBeam*) const override { return true; }
        Profile* getLibraryProfile() const override { return nullptr; }
    };
    const Piece p(body, math::geometry3D::Affine());
    EXPECT_DOUBLE_EQ(p.getLength(), 1200);
    EXPECT_EQ(p.getWidth(), 0.0);  // no section: no size, no crash
    EXPECT_EQ(p.getKind(), CommonBeam::kCommonBeamKind);
    // Piece does not override clone, so it gets the base class's null; callers must expect that.
    EXPECT_EQ(p.clone(), nullptr);
}

}  // namespace
