/*
 * Checks a log in a wall course: its section, label, dowels, flat cuts and notches, copying and
 * assignment, the same-part comparison and the fix-ups after loading. A log has no section of its
 * own and takes it from its course. A notch is known on two sides, in the log's list and in the
 * crossing profile's, so many tests look at crossing.getDishes() to see that clearing, destroying,
 * assigning and relinking keep both in step. Lengths and positions are measured along the log from
 * its start.
 */
#include "model/walls/beam.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beams_row.h"
#include "model/walls/wall.h"

namespace {

using namespace logic_model;
using math::geometry3D::Point;
using math::geometry3D::Affine;

// The notch is as wide as the crossing log, 220 for the profiles used here, so it spans position -
// 110 to position + 110. Without a crossing profile the same width is filled in.
NotchRequest bowlAt(double position, Profile* crossing, int kind = Dish::kLowerHalfBowl)
{
    NotchRequest r;
    r.position = position;
    r.width = crossing ? crossing->getWidth() : 220.0;
    r.depth = 85;
    r.profile = crossing;
    r.kind = kind;
    return r;
}

// Keeps the order in which the log stores its notches, so a test can check the sorting too.
std::vector<double> dishPositions(const Beam& log)
{
    std::vector<double> positions;
    for (const auto& d : log.getDishes())
        positions.push_back(d->getPosition());
    return positions;
}

// Logs of a course of a wall of round logs 220/170; the crossing wall has the
// same profile. The profiles are declared first so that they outlive every
// notch and the wall.
class LogTest : public ::testing::Test {
protected:
    Profile wallProfile;
    Profile crossing;
    // Members are initialised in the order they are declared: the wall needs wallProfile, and
    // course refers to a row inside the wall, so neither line can move up.
    Wall wall{nullptr, Affine(), 6000, &wallProfile, Wall::kAllFull, 0, 0};
    BeamsRow& course = wall.getRows().front();

    Beam makeLog(double length) { return Beam(&course, length, Point(0, 0, 0)); }
};

TEST_F(LogTest, SectionAndLibraryProfileComeFromTheCourse)
{
    const Beam log = makeLog(6000);
    EXPECT_EQ(log.getParent(), &course);
    // Compared by address: the log hands out the section held by the profile, not a copy.
    EXPECT_EQ(log.getBeamProfile(), wallProfile.getBeamProfile(Profile::kFullSection));
    EXPECT_EQ(log.getWidth(), 220);
    EXPECT_EQ(log.getHeight(), 170);
    EXPECT_EQ(log.getLibraryProfile(), &wallProfile);
    EXPECT_EQ(log.getKind(), CommonBeam::kLogKind);
    EXPECT_TRUE(log.isEquivalentTo(nullptr));

    // The bottom course of a wall whose first course is a half course.
    Wall halfStart(nullptr, Affine(), 3000, &wallProfile, Wall::kBottomHalf, 0, 1);
    // Same profile, other course: the log now gets the upper half section, so the choice lies with
    // the course.
    const Beam half(&halfStart.getRows().front(), 3000, Point(0, 0, 0));
    EXPECT_EQ(half.getBeamProfile(), wallProfile.getBeamProfile(Profile::kUpperHalfSection));
}

TEST_F(LogTest, LogOutsideACourseHasNoSectionAndNoSize)
{
    Beam loose;
    EXPECT_EQ(loose.getBeamProfile(), nullptr);
    EXPECT_EQ(loose.getLibraryProfile(), nullptr);
    EXPECT_EQ(loose.getWidth(), 0.0);
    EXPECT_TRUE(loose.buildBody().points.empty());
    // Without a section there is no shape to compare, so such a log does not even match itself.
    EXPECT_FALSE(loose.isSameShape(loose));
}

TEST_F(LogTest, LabelDefaultsToTheWholeLength)
{
    Beam log = makeLog(3250.4);
    EXPECT_EQ(log.getLabel(), "3250");
    log.setLabel("1.2-3");
    EXPECT_EQ(log.getLabel(), "1.2-3");
}

TEST_F(LogTest, PlacingDropsDowelsAndLabel)
{
    Beam log = makeLog(6000);
    log.addDowel(1000, 2);
    log.setLabel("А");
    log.setGuidePoints(Point(0, 85, 0), Point(0, 85, 4000));
    EXPECT_TRUE(log.getDowels().empty());
    // With the label gone, getLabel falls back to the new length.
    EXPECT_EQ(log.getLabel(), "4000");
    EXPECT_NEAR(log.getLength(), 4000, 1e-9);
}

TEST_F(LogTest, DowelsMergeAtOnePlaceAndStaySorted)
{
    Beam log = makeLog(6000);
    log.addDowel(3000, 2);
    // Within tolerance of 500, so the next call lands on the same place. The later dowel replaces
    // this one, which is why the position below is exactly 500.
    log.addDowel(500.000001, 2);
    log.addDowel(500, 2);
    ASSERT_EQ(log.getDowels().size(), 2u);
    EXPECT_EQ(log.getDowels()[0].position, 500);
    EXPECT_EQ(log.getDowels()[1].position, 3000);

    log.clearDowels();
    // Kinds 1 and 0 at one place combine into kind 2; the later one does not simply win.
    log.addDowel(500, 1);
    log.addDowel(500, 0);
    ASSERT_EQ(log.getDowels().size(), 1u);
    EXPECT_EQ(log.getDowels()[0].kind, 2);
}

TEST_F(LogTest, DowelAtOrBeyondTheLengthOnlyRemoves)
{
    Beam log = makeLog(6000);
    // The end itself is already outside: a dowel needs a position below the length.
    log.addDowel(6000, 1);
    EXPECT_TRUE(log.getDowels().empty());
    log.addDowel(5000, 1);
    log.setLength(5000);
    // After the shortening this position is the end of the log, and the call must leave no dowel
    // there, neither the old one nor a new one.
    log.addDowel(5000, 1);
    EXPECT_TRUE(log.getDowels().empty());
    log.addDowel(100, 1);
    // Off by 0.00001 is another place; 0.000009 below is the same one.
    log.removeDowelAt(100.00001);
    EXPECT_EQ(log.getDowels().size(), 1u);
    log.removeDowelAt(100.000009);
    EXPECT_TRUE(log.getDowels().empty());
}

TEST_F(LogTest, FlatCutsByIndex)
{
    Beam log = makeLog(6000);
    FlatCut cut;
    cut.setInner(true);
    cut.setOffset(1000);
    log.addFlatCut(cut);
    // addFlatCut took a copy, so changing the local cut does not touch the one already added.
    cut.setOffset(2000);
    log.addFlatCut(cut);
    ASSERT_NE(log.getFlatCut(1), nullptr);
    log.getFlatCut(1)->setType(FlatCut::kBoth);
    EXPECT_EQ(log.getFlatCuts()[1].getType(), FlatCut::kBoth);
    EXPECT_EQ(log.getFlatCut(2), nullptr);
    // An index past the end is ignored. Removing index 0 then moves the second cut down to its
    // place.
    log.removeFlatCut(5);
    log.removeFlatCut(0);
    ASSERT_EQ(log.getFlatCuts().size(), 1u);
    EXPECT_EQ(log.getFlatCuts()[0].getOffset(), 2000);
}

TEST_F(LogTest, NotchMustLeaveAnEndTreatmentWhole)
{
    Beam log = makeLog(6000);
    log.setStartEndKind(BeamEnd::kSlant);
    // Spans 0 to 220 and so takes in the end face, which the slant needs. At 120 the span is 10 to
    // 230 and the notch fits.
    EXPECT_FALSE(log.addDish(bowlAt(110, &crossing)));
    EXPECT_TRUE(log.addDish(bowlAt(120, &crossing)));

    Beam other = makeLog(6000);
    other.setFinishEndKind(BeamEnd::kSlant);
    // The same limit at the other end: 5780 to 6000 is refused, 5770 to 5990 accepted.
    EXPECT_FALSE(other.addDish(bowlAt(5890, &crossing)));
    EXPECT_TRUE(other.addDish(bowlAt(5880, &crossing)));
}

TEST_F(LogTest, NotchWhollyBeyondAPlainEndIsRefused)
{
    Beam log = makeLog(6000);
    // Spans -220 to 0, so it only touches the log; the notch at 6110 does the same from 6000
    // onwards.
    EXPECT_FALSE(log.addDish(bowlAt(-110, &crossing)));
    EXPECT_FALSE(log.addDish(bowlAt(6110, &crossing)));
    EXPECT_TRUE(log.addDish(bowlAt(0, &crossing)));  // half over the plain start
}

TEST_F(LogTest, NotchSpansMayTouchButNotOverlap)
{
    Beam log = makeLog(6000);
    ASSERT_TRUE(log.addDish(bowlAt(1000, &crossing)));  // 890 .. 1110
    EXPECT_TRUE(log.addDish(bowlAt(1220, &crossing)));   // 1110 .. 1330
    // Overlaps the first notch by 1, from 890 to 891.
    EXPECT_FALSE(log.addDish(bowlAt(781, &crossing)));    // 671 .. 891
    EXPECT_FALSE(log.addDish(bowlAt(1000, &crossing)));   // the same span
    EXPECT_TRUE(log.addDish(bowlAt(780.5, &crossing)));   // rounds to 780: 670 .. 890
    EXPECT_TRUE(log.addDish(bowlAt(300, &crossing)));
    // The rounding serves only the span check: the stored position stays 780.5. The notch at 300
    // was added last and still comes first.
    EXPECT_EQ(dishPositions(log), (std::vector<double>{300, 780.5, 1000, 1220}));
}

TEST_F(LogTest, NotchCoveringTheWholeLogIsRefused)
{
    Beam log = makeLog(200);
    NotchRequest r = bowlAt(100, nullptr);
    // Covers 0 to 200, the whole log, and would leave nothing of it. A width of 199 covers 0.5 to
    // 199.5 and passes.
    r.width = 200;
    EXPECT_FALSE(log.addDish(r));
    r.width = 199;
    EXPECT_TRUE(log.addDish(r));
}

TEST_F(LogTest, NotchesOfTheLogRegisterWithTheCrossingProfile)
{
    {
        Beam log = makeLog(6000);
        log.addDish(bowlAt(1000, &crossing));
        log.addDish(bowlAt(3000, &crossing, Dish::kUpperHalfBowl));
        EXPECT_EQ(crossing.getDishes().size(), 2u);
        EXPECT_EQ(log.getDish(1)->getKind(), Dish::kUpperHalfBowl);
        EXPECT_EQ(log.getDish(2), nullptr);
        log.clearDishes();
        EXPECT_TRUE(crossing.getDishes().empty());
        // Left on the log on purpose: the check after the block shows that the destructor takes
        // the notch out of the profile's list.
        log.addDish(bowlAt(1000, &crossing));
    }
    EXPECT_TRUE(crossing.getDishes().empty());
}

TEST_F(LogTest, CopyKeepsDowelsAndFlatCutsButNoNotches)
{
    Beam log = makeLog(6000);
    log.setStartEndKind(BeamEnd::kArc);
    log.addDowel(1000, 2);
    FlatCut cut;
    cut.setType(FlatCut::kFront);
    log.addFlatCut(cut);
    log.addDish(bowlAt(3000, &crossing));
    const Beam copy(log);
    EXPECT_EQ(copy.getParent(), &course);
    EXPECT_EQ(copy.getDowels().size(), 1u);
    EXPECT_EQ(copy.getFlatCuts().size(), 1u);
    EXPECT_EQ(copy.getDishCount(), 0u);
    EXPECT_EQ(copy.getStartEndKind(), BeamEnd::kArc);
    // Still one, the source's own notch. The copy has registered nothing, so destroying it cannot
    // disturb the source.
    EXPECT_EQ(crossing.getDishes().size(), 1u);
}

TEST_F(LogTest, AssignmentCopiesTheWholeLog)
{
    Beam source = makeLog(4000);
    source.setFinishEndKind(BeamEnd::kDovetailTenon);
    source.addDowel(2000, 1);
    FlatCut cut;
    cut.setType(FlatCut::kBack);
    source.addFlatCut(cut);
    source.setLabel("Б7");

    Beam target = makeLog(6000);
    // The target gets a start end, a dowel and a notch that the source lacks, so leftovers of the
    // old log would show.
    target.setStartEndKind(BeamEnd::kSlant);
    target.addDowel(500, 2);
    target.addDish(bowlAt(3000, &crossing));
    target = source;

    EXPECT_EQ(target.getLength(), 4000);
    // An end missing in the source must be removed from the target, not left as it was.
    EXPECT_EQ(target.getStartEnd(), nullptr);
    EXPECT_EQ(target.getFinishEndKind(), BeamEnd::kDovetailTenon);
    // Each log owns its end treatment, so the assignment has to clone it; sharing one would let a
    // change to one log alter the other.
    EXPECT_NE(target.getFinishEnd(), source.getFinishEnd());
    ASSERT_EQ(target.getDowels().size(), 1u);
    EXPECT_EQ(target.getDowels()[0].position, 2000);
    ASSERT_EQ(target.getFlatCuts().size(), 1u);
    EXPECT_EQ(target.getFlatCuts()[0].getType(), FlatCut::kBack);
    EXPECT_EQ(target.getDishCount(), 0u);
    // The dropped notch has to leave the crossing profile's list as well, or the profile would
    // keep a dangling entry.
    EXPECT_TRUE(crossing.getDishes().empty());
    EXPECT_EQ(target.getLabel(), "Б7");
    EXPECT_TRUE(target.isSameShape(source));
}

TEST_F(LogTest, ListOfLogsAssignedElementByElementMatchesItsSource)
{
    std::list<Beam> from;
    std::list<Beam> to;
    for (double length : {3000.0, 4500.0}) {
        from.push_back(makeLog(length));
        // The same number of elements as in the source, so the list has existing logs to assign
        // to.
        to.push_back(makeLog(1000));
    }
    from.front().addDowel(700, 2);
    from.back().setStartEndKind(BeamEnd::kRectTenon);
    to = from;  // std::list assigns the existing elements one by one
    auto t = to.begin();
    for (const Beam& f : from) {
        EXPECT_EQ(t->getLength(), f.getLength());
        EXPECT_EQ(t->getDowels().size(), f.getDowels().size());
        EXPECT_EQ(t->getStartEndKind(), f.getStartEndKind());
        ++t;
    }
}

TEST_F(LogTest, SamePartNeedsTheSameWholeLength)
{
    struct Case {
        double a, b;
        bool same;
    };
    // Lengths are rounded before they are compared: 3000.4 and 2999.6 both give 3000, while 3000.4
    // and 3000.6, though closer, give 3000 and 3001.
    for (const Case& c : std::vector<Case>{{3000.4, 2999.6, true}, {3000.4, 3000.6, false}}) {
        const Beam a = makeLog(c.a);
        const Beam b = makeLog(c.b);
        EXPECT_EQ(a.isSameShape(b), c.same) << c.a << " " << c.b;
    }
}

TEST_F(LogTest, SymmetricLogTurnedEndForEndIsTheSamePart)
{
    const double length = 3000;
    Beam a = makeLog(length);
    a.addDish(bowlAt(500, &crossing));
    a.addDowel(1000, 2);
    a.setStartEndKind(BeamEnd::kSlant);
    // Built as the first log seen from its other end: notch at 2500, dowel at 2000 and the slant
    // on the finish end.
    Beam b = makeLog(length);
    b.addDish(bowlAt(length - 500, &crossing));
    b.addDowel(length - 1000, 2);
    b.setFinishEndKind(BeamEnd::kSlant);
    EXPECT_TRUE(a.isSameShape(b));
    EXPECT_TRUE(b.isSameShape(a));

    Beam c = makeLog(length);
    // Placed like the second log but with the other kind of bowl. Turning a log end for end does
    // not turn it upside down, so upper and lower bowls stay different.
    c.addDish(bowlAt(length - 500, &crossing, Dish::kUpperHalfBowl));
    c.addDowel(length - 1000, 2);
    c.setFinishEndKind(BeamEnd::kSlant);
    EXPECT_FALSE(a.isSameShape(c));
}

TEST_F(LogTest, AsymmetricLogIsComparedOnlyDirectly)
{
    BeamProfile section = BeamProfile::makeLogProfile();
    // Switches off the turned comparison. The dowels at 1000 and 2000 in a log of 3000 would match
    // if one log were turned.
    section.symmetric = false;
    Profile asymmetric;
    asymmetric.setSection(section);
    Wall asymmetricWall(nullptr, Affine(), 3000, &asymmetric, Wall::kAllFull, 0, 0);
    BeamsRow& asymmetricCourse = asymmetricWall.getRows().front();
    Beam a(&asymmetricCourse, 3000, Point(0, 0, 0));
    Beam b(&asymmetricCourse, 3000, Point(0, 0, 0));
    a.addDowel(1000, 2);
    b.addDowel(2000, 2);
    EXPECT_FALSE(a.isSameShape(b));
    b.clearDowels();
    // Half a unit off still counts as the same part, a far wider tolerance than the one addDowel
    // uses to merge dowels.
    b.addDowel(1000.5, 2);
    EXPECT_TRUE(a.isSameShape(b));
}

TEST_F(LogTest, MirroredFlatCutsSwapTheirFaces)
{
    Beam a = makeLog(3000);
    Beam b = makeLog(3000);
    FlatCut front;
    front.setType(FlatCut::kFront);
    front.setInner(true);
    front.setOffset(500);
    FlatCut back = front;
    back.setType(FlatCut::kBack);
    // 3000 - 500: turned end for end, the cut at 500 comes to 2500 and its front face becomes the
    // back.
    back.setOffset(2500);
    a.addFlatCut(front);
    b.addFlatCut(back);
    EXPECT_TRUE(a.isSameShape(b));
    // The offsets still mirror each other, but the face no longer does, and directly the offsets
    // differ.
    b.getFlatCut(0)->setType(FlatCut::kFront);
    EXPECT_FALSE(a.isSameShape(b));
}

TEST_F(LogTest, OldArchivesStoredPlainEndsAsDefaultEnds)
{
    for (unsigned version : {3u, 4u}) {
        Beam log = makeLog(3000);
        log.setStartEndKind(BeamEnd::kDefault);
        log.setFinishEndKind(BeamEnd::kDefault);
        // Gives the default finish end something worth keeping, while the start end stays plain.
        log.getFinishEnd()->getFlatCut().setType(FlatCut::kFront);
        log.setLabel("1.1-1");
        log.onAfterLoad(version);
        // In version 3 a default end without a flat cut meant no treatment, so it is removed on
        // loading; version 4 keeps it. The finish end survives both because of its flat cut.
        EXPECT_EQ(log.getStartEnd() == nullptr, version == 3u) << version;
        EXPECT_NE(log.getFinishEnd(), nullptr);
        // The label is dropped for both versions, so the length is shown again.
        EXPECT_EQ(log.getLabel(), "3000");
    }
}

TEST_F(LogTest, NotchesFollowTheirProfileIntoANewLibrary)
{
    ProfileLibrary oldLibrary;
    ProfileLibrary newLibrary;
    // Both libraries get two profiles, because a notch is carried over by the place of its
    // profile: index 1 in the old one leads to index 1 in the new one.
    for (ProfileLibrary* library : {&oldLibrary, &newLibrary}) {
        library->addProfile(Profile());
        library->addProfile(Profile());
    }
    {
        Beam log = makeLog(6000);
        log.addDish(bowlAt(1000, oldLibrary.getProfile(1)));
        log.addDish(bowlAt(3000, &crossing));  // a profile outside the library
        // Each notch must leave its old profile's list and join the new one, which the checks
        // below follow from both sides.
        log.relinkDishProfiles(&newLibrary, &oldLibrary);
        EXPECT_EQ(log.getDish(0)->getProfile(), newLibrary.getProfile(1));
        EXPECT_EQ(newLibrary.getProfile(1)->getDishes().size(), 1u);
        EXPECT_TRUE(oldLibrary.getProfile(1)->getDishes().empty());
        // The crossing profile has no place in the old library to look up, so the notch stays but
        // ends up without a profile.
        EXPECT_EQ(log.getDish(1)->getProfile(), nullptr);
        EXPECT_TRUE(crossing.getDishes().empty());
    }
    // The log is destroyed by now, and its notch has to sign off from the new profile, not from
    // the one it was created with.
    EXPECT_TRUE(newLibrary.getProfile(1)->getDishes().empty());
}

}  // namespace
