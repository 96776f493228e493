#include "model/roof/truss.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/core/mediator_services.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/roof/roof.h"
#include "model/testing/truss_checks.h"
#include "model/walls/beam_end.h"
#include "roof_test_support.h"

namespace {

using logic_model::BeamEnd;
using logic_model::Profile;
using logic_model::RoofBeam;
using logic_model::Truss;
using math::geometry2D::Point;
using P3 = math::geometry3D::Point;
using V3 = math::geometry3D::Vector;

void expectCut(const BeamEnd* end, double first, double second, int type)
{
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->getKind(), BeamEnd::kSlant);
    ASSERT_GE(end->getParams().size(), 2u);
    EXPECT_NEAR(end->getParams()[0].value, first, 0.05);
    EXPECT_NEAR(end->getParams()[1].value, second, 1e-9);
    EXPECT_EQ(end->getCutType(), type);
}

class TrussTest : public ::testing::Test {
protected:
    void SetUp() override { truss.setProfile(&profile); }

    Profile profile = roof_test::profileOf(Profile::kRafters, 50, 150);
    Truss truss;
};

TEST_F(TrussTest, OneRisingSegmentGetsAPlumbStartAndAnExtendedEnd)
{
    for (bool reversed : {false, true}) {
        Truss t;
        t.setProfile(&profile);
        std::vector<P3> points = {P3(0, 0, 0), P3(4000, 0, 3000)};
        if (reversed)
            std::swap(points[0], points[1]);
        t.setGeometry(points, V3(0, 0, 0), V3(0, 0, 0));
        ASSERT_EQ(t.getOutline().size(), 2u) << reversed;
        roof_test::expectNear(t.getOutline()[0], Point(0, 0));
        roof_test::expectNear(t.getOutline()[1], Point(4000, 3000));
        const std::vector<RoofBeam*> rafters = t.getBeams();
        ASSERT_EQ(rafters.size(), 1u);
        EXPECT_NEAR(rafters[0]->getLength(), 5112.5, 1e-6);
        expectCut(rafters[0]->getStartEnd(), 112.5, 150, BeamEnd::kFromAbove);
        expectCut(rafters[0]->getFinishEnd(), 112.5, 150, BeamEnd::kFromBelow);
        // The rafter's bottom guide line starts on the cut line's first point.
        roof_test::expectNear(rafters[0]->getStartPoint(), P3(0, 0, 0), 1e-6);
    }
}

TEST_F(TrussTest, AHorizontalSegmentGetsPlumbCutsAndNoExtension)
{
    truss.setGeometry({P3(0, 0, 0), P3(3000, 0, 0)}, V3(0, 0, 0), V3(0, 0, 0));
    const std::vector<RoofBeam*> rafters = truss.getBeams();
    ASSERT_EQ(rafters.size(), 1u);
    EXPECT_NEAR(rafters[0]->getLength(), 3000, 1e-9);
    expectCut(rafters[0]->getStartEnd(), 0, 150, BeamEnd::kFromAbove);
    expectCut(rafters[0]->getFinishEnd(), 0, 150, BeamEnd::kFromBelow);
}

TEST_F(TrussTest, AGableMitresItsRidgeJoint)
{
    truss.setGeometry({P3(0, 0, 0), P3(3000, 0, 1732), P3(6000, 0, 0)}, V3(0, 0, 0), V3(0, 0, 0));
    const std::vector<RoofBeam*> rafters = truss.getBeams();
    ASSERT_EQ(rafters.size(), 2u);
    const double expected = std::hypot(3000.0, 1732.0) + 150 / std::cos(math::degToRad(30));
    EXPECT_NEAR(rafters[0]->getLength(), expected, 0.05);
    EXPECT_NEAR(rafters[1]->getLength(), expected, 0.05);
    EXPECT_NEAR(expected, 3637.3, 0.05);
    expectCut(rafters[0]->getFinishEnd(), 86.6, 150, BeamEnd::kFromAbove);
    expectCut(rafters[1]->getStartEnd(), 86.6, 150, BeamEnd::kFromAbove);
    expectCut(rafters[1]->getFinishEnd(), 86.6, 150, BeamEnd::kFromAbove);
}

// A joint of two 3 m pieces, the first at `first` degrees, the second
// turned by `turn` degrees (left positive): the cut bisects the angle
// between them. A right turn runs both tops on to the line where they meet
// and cuts the bottoms back; a left turn cuts the tops back.
TEST_F(TrussTest, AJointCutBisectsTheAngleForEitherTurnAtAnyDirection)
{
    const double h = 150;
    int cases = 0;
    for (const double first : {-85.0, -60.0, -3.0, -1.0, 0.0, 1.0, 2.0, 44.0, 80.0})
        for (const double deflection : {1.0, 2.0, 10.0, 30.0, 60.0, 120.0})
            for (const int turn : {-1, 1}) {
                const double second = first + turn * deflection;
                // The outline runs one way; a mirrored ridge is lapped.
                if (std::fabs(second) > 88.0 || (std::fabs(first + second) < 0.5 && deflection >= 30.0))
                    continue;
                const auto at = [](const P3& p, double degrees) {
                    const double a = math::degToRad(degrees);
                    return P3(p.x() + 3000 * std::cos(a), 0, p.z() + 3000 * std::sin(a));
                };
                const P3 joint = at(P3(0, 0, 0), first);
                Truss t;
                t.setProfile(&profile);
                t.setGeometry({P3(0, 0, 0), joint, at(joint, second)}, V3(0, 0, 0), V3(0, 0, 0));
                const std::string name = std::to_string(first) + (turn > 0 ? " left " : " right ") +
                                         std::to_string(deflection);
                const std::vector<RoofBeam*> rafters = t.getBeams();
                ASSERT_EQ(rafters.size(), 2u) << name;
                // The outline is kept in whole millimetres: its own directions.
                const std::vector<Point>& outline = t.getOutline();
                const double a = std::atan2(outline[1].y - outline[0].y, outline[1].x - outline[0].x);
                const double b = std::atan2(outline[2].y - outline[1].y, outline[2].x - outline[1].x);
                const double cut = h * std::tan(std::fabs(b - a) / 2);
                // A mitre running on past 1.2 rafter heights is an apex
                // lapped instead (below).
                if (turn < 0 && cut > 1.2 * h)
                    continue;
                const int type = turn < 0 ? BeamEnd::kFromBelow : BeamEnd::kFromAbove;
                expectCut(rafters[0]->getFinishEnd(), cut, h, type);
                expectCut(rafters[1]->getStartEnd(), cut, h, type);
                const double piece0 = std::hypot(outline[1].x - outline[0].x, outline[1].y - outline[0].y);
                // A plumb start running on past 1.2 heights is cut square.
                const double plumb = -h * std::tan(a);
                const double startExt = plumb <= 1.2 * h ? std::max(0.0, plumb) : 0.0;
                EXPECT_NEAR(rafters[0]->getLength(), piece0 + startExt + (turn < 0 ? cut : 0.0), 0.05) << name;
                const std::vector<std::string> faults = model_testing::trussShapeFaults(t);
                EXPECT_TRUE(faults.empty()) << name << ": " << faults.front();
                ++cases;
            }
    EXPECT_GT(cases, 70);
}

// A ridge of two mirrored rafters keeps its lap while the lap runs at most
// twice the rafter's height along the other (15 degrees and steeper) and
// neither rafter runs on past its piece by more than 1.2 heights (28 to 50
// degrees); a flatter ridge is mitred like any joint, a steeper one lapped
// with both rafters cut square where the underside meets the other's top,
// or 1.2 heights on when that is nearer.
TEST_F(TrussTest, ASymmetricRidgeLapsWhereTheLapIsShortAndIsMitredOrCutSquareElsewhere)
{
    const double h = 150;
    enum class Joint { kMitre, kLap, kSquareLap };
    struct Case {
        double slope;
        Joint joint;
    };
    for (const Case& c : {Case{14, Joint::kMitre}, Case{15, Joint::kMitre}, Case{25, Joint::kMitre},
                          Case{30, Joint::kLap}, Case{45, Joint::kLap}, Case{50, Joint::kLap},
                          Case{60, Joint::kSquareLap}, Case{70, Joint::kSquareLap}}) {
        const double rise = 3000 * std::tan(math::degToRad(c.slope));
        Truss t;
        t.setProfile(&profile);
        t.setGeometry({P3(0, 0, 0), P3(3000, 0, rise), P3(6000, 0, 0)}, V3(0, 0, 0), V3(0, 0, 0));
        const std::vector<RoofBeam*> rafters = t.getBeams();
        ASSERT_EQ(rafters.size(), 2u);
        const double piece = std::hypot(3000.0, std::round(rise));
        const double deflection = math::degToRad(2 * c.slope);
        double ridge = h * std::tan(deflection / 2);  // the mitre: a plumb cut
        if (c.joint == Joint::kLap)
            ridge = h / std::sin(deflection) + (c.slope > 45 ? -h / std::tan(deflection) : 0.0);
        if (c.joint == Joint::kSquareLap)
            ridge = std::min(h / std::sin(deflection), 1.2 * h);
        EXPECT_NEAR(rafters[0]->getLength(), piece + ridge, 0.5) << c.slope;
        EXPECT_NEAR(rafters[1]->getLength(), piece + ridge, 0.5) << c.slope;
        EXPECT_LE(ridge, 1.2 * h + 1e-9) << c.slope;
        if (c.joint == Joint::kSquareLap) {
            EXPECT_EQ(rafters[0]->getFinishEnd(), nullptr) << c.slope;
        } else {
            ASSERT_NE(rafters[0]->getFinishEnd(), nullptr) << c.slope;
            EXPECT_EQ(rafters[0]->getFinishEnd()->getCutType(),
                      c.joint == Joint::kMitre || c.slope >= 45 ? BeamEnd::kFromBelow : BeamEnd::kFromAbove)
                << c.slope;
        }
        const std::vector<std::string> faults = model_testing::trussShapeFaults(t);
        EXPECT_TRUE(faults.empty()) << c.slope << ": " << faults.front();
    }
}

// A rafter steeper than 50 degrees whose plumb end would run its top on past
// 1.2 heights is cut square there instead.
TEST_F(TrussTest, ASteepPlumbEndIsCutSquare)
{
    const double h = 150;
    for (const double slope : {30.0, 50.0, 55.0, 70.0}) {
        const double rise = 3000 * std::tan(math::degToRad(slope));
        Truss t;
        t.setProfile(&profile);
        t.setGeometry({P3(0, 0, 0), P3(3000, 0, rise)}, V3(0, 0, 0), V3(0, 0, 0));
        const std::vector<RoofBeam*> rafters = t.getBeams();
        ASSERT_EQ(rafters.size(), 1u);
        const double piece = std::hypot(3000.0, std::round(rise));
        const double plumb = h * std::tan(math::degToRad(slope));
        EXPECT_NEAR(rafters[0]->getLength(), piece + (plumb <= 1.2 * h ? plumb : 0.0), 0.5) << slope;
        const std::vector<std::string> faults = model_testing::trussShapeFaults(t);
        EXPECT_TRUE(faults.empty()) << slope << ": " << faults.front();
    }
}

// An end given a direction is cut along it through the end point; the
// default stands plumb.
TEST_F(TrussTest, AnEndIsCutAlongItsDirection)
{
    const double h = 150;
    truss.setGeometry({P3(0, 0, 0), P3(4000, 0, 0)}, V3(1, 0, 1), V3(1, 0, -1));
    const std::vector<RoofBeam*> rafters = truss.getBeams();
    ASSERT_EQ(rafters.size(), 1u);
    // Both lines lean back over the rafter at 45 degrees: its top is cut back.
    expectCut(rafters[0]->getStartEnd(), h, h, BeamEnd::kFromAbove);
    expectCut(rafters[0]->getFinishEnd(), h, h, BeamEnd::kFromAbove);
    EXPECT_NEAR(rafters[0]->getLength(), 4000, 1e-9);
    EXPECT_TRUE(model_testing::trussShapeFaults(truss).empty());
}

TEST_F(TrussTest, CollinearPointsJoinWithoutACut)
{
    truss.setGeometry({P3(0, 0, 0), P3(2000, 0, 1000), P3(4000, 0, 2000)}, V3(0, 0, 0), V3(0, 0, 0));
    const std::vector<RoofBeam*> rafters = truss.getBeams();
    ASSERT_EQ(rafters.size(), 2u);
    EXPECT_EQ(rafters[0]->getFinishEnd(), nullptr);
    EXPECT_EQ(rafters[1]->getStartEnd(), nullptr);
    EXPECT_NEAR(rafters[1]->getLength(), std::hypot(2000.0, 1000.0) + 0.5 * 150, 1e-6);
}

// A piece shorter than the rafters are high (a cut passing a few centimetres
// from a ridge's end) is no rafter a workshop cuts: its neighbours meet at
// one of its ends instead, and the truss keeps to the roof within that piece.
TEST_F(TrussTest, APieceShorterThanTheRafterIsHighJoinsItsNeighbours)
{
    for (const double flat : {1.0, 60.0, 149.0}) {
        Truss t;
        t.setProfile(&profile);
        t.setGeometry({P3(0, 0, 0), P3(3000, 0, 1500), P3(3000 + flat, 0, 1500), P3(6000 + flat, 0, 0)}, V3(0, 0, 0),
                      V3(0, 0, 0));
        EXPECT_EQ(t.getOutline().size(), 3u) << flat;
        EXPECT_EQ(t.getBeams().size(), 2u) << flat;
        const std::vector<std::string> faults = model_testing::trussShapeFaults(t);
        EXPECT_TRUE(faults.empty()) << flat << ": " << faults.front();
    }
    // As long as the rafter is high it stays a member of its own.
    truss.setGeometry({P3(0, 0, 0), P3(3000, 0, 1500), P3(3150, 0, 1500), P3(6150, 0, 0)}, V3(0, 0, 0),
                      V3(0, 0, 0));
    EXPECT_EQ(truss.getBeams().size(), 3u);
    EXPECT_TRUE(model_testing::trussShapeFaults(truss).empty());
}

TEST_F(TrussTest, WithoutAProfileTheRaftersStayAsTheyAre)
{
    truss.setGeometry({P3(0, 0, 0), P3(4000, 0, 3000)}, V3(0, 0, 0), V3(0, 0, 0));
    Truss unlinked(truss);
    unlinked.setProfile(nullptr);
    const std::vector<RoofBeam*> before = unlinked.getBeams();
    unlinked.createRafters();
    EXPECT_EQ(unlinked.getBeams(), before);
    unlinked.setGeometry({P3(0, 0, 0), P3(1000, 0, 0)}, V3(0, 0, 0), V3(0, 0, 0));
    EXPECT_EQ(unlinked.getBeams(), before);
    EXPECT_DOUBLE_EQ(unlinked.getSection().getWidth(), 50);
}

TEST_F(TrussTest, ProfileLinkRegistersAndCopiesTheSection)
{
    EXPECT_EQ(profile.getTrussMembers().size(), 1u);
    Profile other = roof_test::profileOf(Profile::kRafters, 60, 200);
    truss.relinkProfile(&other);
    EXPECT_TRUE(profile.getTrussMembers().empty());
    EXPECT_EQ(other.getTrussMembers().size(), 1u);
    EXPECT_DOUBLE_EQ(truss.getSection().getRowHeight(), 200);
    truss.setProfile(nullptr);
    EXPECT_TRUE(other.getTrussMembers().empty());
    EXPECT_DOUBLE_EQ(truss.getSection().getRowHeight(), 200);
    {
        Truss scoped;
        scoped.setProfile(&other);
        EXPECT_EQ(other.getTrussMembers().size(), 1u);
    }
    EXPECT_TRUE(other.getTrussMembers().empty());
}

TEST_F(TrussTest, RelinkToLibraryKeepsThePositionOrLeavesTheTrussUnlinked)
{
    logic_model::ProfileLibrary oldLibrary;
    logic_model::ProfileLibrary newLibrary;
    oldLibrary.addProfile(roof_test::profileOf(Profile::kRafters, 50, 150));
    Profile* oldSecond = oldLibrary.addProfile(roof_test::profileOf(Profile::kRafters, 60, 180));
    newLibrary.addProfile(roof_test::profileOf(Profile::kRafters, 50, 150));
    Profile* newSecond = newLibrary.addProfile(roof_test::profileOf(Profile::kRafters, 70, 220));
    Truss listed;
    listed.setProfile(oldSecond);
    listed.relinkToLibrary(&newLibrary, &oldLibrary);
    EXPECT_EQ(listed.getLibraryProfile(), newSecond);
    EXPECT_DOUBLE_EQ(listed.getSection().getRowHeight(), 220);

    // Linked to a profile the old library does not hold: unlinked, section kept.
    truss.relinkToLibrary(&newLibrary, &oldLibrary);
    EXPECT_EQ(truss.getLibraryProfile(), nullptr);
    EXPECT_TRUE(profile.getTrussMembers().empty());
    EXPECT_DOUBLE_EQ(truss.getSection().getRowHeight(), 150);
}

TEST_F(TrussTest, CopyClonesTheRaftersUnderTheCopy)
{
    truss.setGeometry({P3(0, 0, 0), P3(3000, 0, 1732), P3(6000, 0, 0)}, V3(0, 0, 0), V3(0, 0, 0));
    truss.setName("Ф1");
    truss.setAxisCrossings({100.0}, {1});
    Truss copy(truss);
    ASSERT_EQ(copy.getBeams().size(), 2u);
    EXPECT_NE(copy.getBeams()[0], truss.getBeams()[0]);
    EXPECT_EQ(copy.getBeams()[0]->getParent(), &copy);
    EXPECT_EQ(copy.getName(), "Ф1");
    EXPECT_TRUE(copy.getAxisCrossings().empty());
    EXPECT_EQ(profile.getTrussMembers().size(), 2u);
    EXPECT_FALSE(copy.isSameShape(truss));  // the crossings differ
    copy.setAxisCrossings({100.0}, {1});
    EXPECT_TRUE(copy.isSameShape(truss));
}

TEST_F(TrussTest, MirrorImageHasTheSameShape)
{
    truss.setGeometry({P3(0, 0, 0), P3(2000, 0, 1000), P3(5000, 0, 1500)}, V3(0, 0, 0), V3(0, 0, 0));
    Truss mirror;
    mirror.setProfile(&profile);
    // The same polyline seen from the other side: the rafters come in reverse.
    mirror.setGeometry({P3(0, 0, 1500), P3(3000, 0, 1000), P3(5000, 0, 0)}, V3(0, 0, 0), V3(0, 0, 0));
    const double w = truss.getExtent().right - truss.getExtent().left;
    truss.setAxisCrossings({1000.0, 3000.0}, {0, 1});
    mirror.setAxisCrossings({w - 3000.0 + 0.5, w - 1000.0 - 0.5}, {1, 0});
    EXPECT_TRUE(truss.isSameShape(mirror));
    mirror.setAxisCrossings({w - 3000.0 + 2.0, w - 1000.0}, {1, 0});
    EXPECT_FALSE(truss.isSameShape(mirror));
}

class FakeAxes : public logic_model::MediatorServices {
public:
    std::string appDataFolder() const override { return {}; }
    std::string exeFolder() const override { return {}; }
    void newProject() override {}
    void setProjectPath(const std::string&) override {}
    void numberTrusses() override {}
    void findAxisCrossings(const P3&, const P3&, std::vector<double>& crossings,
                           std::vector<int>& refs) const override
    {
        crossings = values;
        refs.clear();
        for (std::size_t i = 0; i < values.size(); ++i)
            refs.push_back(static_cast<int>(i));
    }
    std::vector<double> values;
};

TEST_F(TrussTest, NearCrossingsMergeIntoTheFirst)
{
    truss.setGeometry({P3(0, 0, 0), P3(3000, 0, 0)}, V3(0, 0, 0), V3(0, 0, 0));
    FakeAxes axes;
    logic_model::installMediatorServices(&axes);
    axes.values = {100.0, 100.05, 500.0, 500.15};
    truss.updateCrossings();
    logic_model::installMediatorServices(nullptr);
    EXPECT_EQ(truss.getAxisCrossings(), (std::vector<double>{100.0, 500.0, 500.15}));
    EXPECT_EQ(truss.getAxisCrossingRefs(), (std::vector<int>{0, 2, 3}));
    // Without a mediator there are no crossings.
    truss.updateCrossings();
    EXPECT_TRUE(truss.getAxisCrossings().empty());
    EXPECT_TRUE(truss.getRidgeCrossings().empty());
}

TEST_F(TrussTest, LabelAndHeightShift)
{
    truss.setGeometry({P3(0, 0, 0), P3(3000, 0, 0)}, V3(0, 0, 0), V3(0, 0, 0));
    truss.setName("Ф2");
    truss.setLabelPlacement(Point(10, 20), math::geometry2D::Vector(1, 0));
    EXPECT_TRUE(truss.isLabelPlaced());
    truss.resetLabel();
    EXPECT_FALSE(truss.isLabelPlaced());
    EXPECT_EQ(truss.getName(), "");
    const P3 before = truss.getStartPoint();
    truss.shiftHeight(100.5);
    roof_test::expectNear(truss.getStartPoint(), P3(before.x(), before.y(), before.z() + 100.5));
    EXPECT_NEAR(truss.getLength(), 3000, 1e-9);
}

TEST_F(TrussTest, OldArchivesRebuildTheRafters)
{
    truss.setGeometry({P3(0, 0, 0), P3(4000, 0, 3000)}, V3(0, 0, 0), V3(0, 0, 0));
    Truss current(truss);
    truss.getBeams()[0]->setLength(10);
    current.getBeams()[0]->setLength(10);
    current.onAfterLoad(2);
    EXPECT_NEAR(current.getBeams()[0]->getLength(), 10, 1e-9);
    truss.onAfterLoad(1);
    EXPECT_NEAR(truss.getBeams()[0]->getLength(), 5112.5, 1e-6);
    // A read truss waits for the house to resolve its profile.
    EXPECT_EQ(truss.getLibraryProfile(), nullptr);
    EXPECT_TRUE(profile.getTrussMembers().empty());
}

TEST_F(TrussTest, ReanchoringOnARoofKeepsTheRaftersInPlace)
{
    logic_model::Roof roof;
    roof.appendTruss(std::make_unique<Truss>());
    Truss& onRoof = *roof.getTrusses()[0];
    onRoof.setProfile(&profile);
    onRoof.setGeometry({P3(1000, 2000, 0), P3(4000, 2000, 3000)}, V3(0, 0, 0), V3(0, 0, 0));
    onRoof.getBeams()[0]->shiftStart(-300);
    const P3 start = onRoof.getBeams()[0]->getStartPoint();
    const P3 end = onRoof.getBeams()[0]->getEndPoint();
    onRoof.reanchorAtFirstMember();
    roof_test::expectNear(onRoof.getBeams()[0]->getStartPoint(), start, 1e-6);
    roof_test::expectNear(onRoof.getBeams()[0]->getEndPoint(), end, 1e-6);
    // The frame origin is now the first rafter's start, in roof coordinates.
    const math::geometry3D::Affine frame = onRoof.localTransform();
    roof_test::expectNear(P3(frame.m[3][0], frame.m[3][1], frame.m[3][2]), roof.worldToRoof(start), 1e-6);
}

}  // namespace
