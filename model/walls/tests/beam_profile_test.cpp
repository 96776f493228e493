/*
 * Checks the section profile of a beam: outlines from the named factories and the constructors,
 * area, equality, the upgrade of loaded data, extrusion and the text-file reader. In the outlines
 * y = 0 is the bearing line, and the overlap is what the section's height exceeds the row height
 * by. The reader's tests share a fixture that owns a temporary path; they write the text
 * themselves and then read it into a profile that already holds other values, so that replaced and
 * untouched fields can be told apart.
 */
#include "model/walls/beam_profile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using logic_model::BeamProfile;
using math::geometry2D::Point;

constexpr double kPi = 3.141592653589793;

// Matches with Point's own ==, and a point repeated in the outline counts each time.
int countOf(const std::vector<Point>& points, const Point& p)
{
    int n = 0;
    for (const Point& q : points)
        n += q == p ? 1 : 0;
    return n;
}

TEST(BeamProfile, RoundLogHasEighteenSamplesAndTwoGrooveEndsOnTheBearingLine)
{
    const BeamProfile log = BeamProfile::makeLogProfile();
    // 18 samples 20 degrees apart, plus the two groove ends.
    ASSERT_EQ(log.outline.size(), 20u);
    EXPECT_TRUE(log.round);
    EXPECT_DOUBLE_EQ(log.overlap, 50.0);
    EXPECT_DOUBLE_EQ(log.getWidth(), 220.0);
    EXPECT_DOUBLE_EQ(log.getRowHeight(), 170.0);
    EXPECT_EQ(log.name, "Бревно");
    EXPECT_EQ(log.abbreviation, "Б");

    // The centre is 85 above the bearing line and the radius is 110, so the line cuts the circle
    // at sqrt(110 * 110 - 85 * 85), about 69.8, to each side. The groove ends are at x of about
    // 40.2 and 179.8.
    const double a = std::acos(85.0 / 110.0);
    EXPECT_EQ(countOf(log.outline, Point(110 + 110 * std::sin(a), 0)), 1);
    EXPECT_EQ(countOf(log.outline, Point(110 - 110 * std::sin(a), 0)), 1);
    // The first sample is the left end of the horizontal diameter.
    EXPECT_EQ(log.outline.front(), Point(0, 85));
    // The part of the circle below the bearing line is cut away; the margin only absorbs rounding.
    for (const Point& p : log.outline)
        EXPECT_GE(p.y, -1e-9);
}

TEST(BeamProfile, PostHasNoOverlapAndItsBottomPointTwice)
{
    const BeamProfile post = BeamProfile::makePostProfile();
    EXPECT_DOUBLE_EQ(post.overlap, 0.0);
    EXPECT_EQ(post.outline.size(), 20u);
    // With no overlap the bearing line touches the circle at its lowest point, so both groove ends
    // fall together there. The samples start at the left end and go in steps of 20 degrees, so
    // none of them lands on it.
    EXPECT_EQ(countOf(post.outline, Point(110, 0)), 2);
}

TEST(BeamProfile, RectangularOutlineGetsChamfersOnlyAboveTheTolerance)
{
    // A chamfer below the tolerance is dropped, leaving four corners and the two mid-width points.
    // A real one splits each corner in two, giving 8 + 2 = 10.
    EXPECT_EQ(BeamProfile(150, 200, 150, 0.000005, "", "").outline.size(), 6u);
    const BeamProfile chamfered(150, 200, 150, 1, "", "");
    ASSERT_EQ(chamfered.outline.size(), 10u);
    EXPECT_EQ(chamfered.outline.front(), Point(1, 0));
    // Height 200 less row height 150.
    EXPECT_DOUBLE_EQ(chamfered.overlap, 50.0);

    const std::vector<Point> plain{{0, 0}, {0, 150}, {25, 150}, {50, 150}, {50, 0}, {25, 0}};
    EXPECT_EQ(BeamProfile::makeFloorBeamProfile().outline, plain);
}

TEST(BeamProfile, DefaultsTable)
{
    const struct {
        BeamProfile profile;
        const char* name;
        const char* abbreviation;
        double width;
        double rowHeight;
        bool round;
    } cases[] = {
        {BeamProfile::makeLogProfile(), "Бревно", "Б", 220, 170, true},
        {BeamProfile::makeFloorBeamProfile(), "Балка перекрытий", "БП", 50, 150, false},
        {BeamProfile::makePostProfile(), "Столб", "Ст", 220, 220, true},
        {BeamProfile::makeRafterProfile(), "Стропильная нога", "СН", 50, 150, false},
        {BeamProfile::makeHipRafterProfile(), "Диагональная нога", "ДН", 100, 150, false},
        {BeamProfile::makeRidgeProfile(), "Конёк", "К", 150, 150, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.profile.name, c.name);
        EXPECT_EQ(c.profile.abbreviation, c.abbreviation);
        EXPECT_DOUBLE_EQ(c.profile.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(c.profile.rowHeight, c.rowHeight) << c.name;
        EXPECT_EQ(c.profile.round, c.round) << c.name;
        EXPECT_EQ(c.profile.halfPart, 0);
        EXPECT_TRUE(c.profile.symmetric);
        EXPECT_TRUE(c.profile.autoHalfHeight);
        EXPECT_TRUE(c.profile.useHalfProfile);
    }
}

TEST(BeamProfile, DefaultConstructorGivesTheTongueAndGrooveBar)
{
    const BeamProfile bar;
    ASSERT_EQ(bar.outline.size(), 16u);
    EXPECT_EQ(bar.outline.front(), Point(0, 20));
    EXPECT_EQ(bar.outline.back(), Point(20, 0));
    EXPECT_FALSE(bar.round);
    EXPECT_TRUE(bar.symmetric);
    EXPECT_TRUE(bar.name.empty());
}

TEST(BeamProfile, OutlineConstructorTakesFlooredExtent)
{
    // The extent is rounded down before use: width 99.7 becomes 99, and height 120.9 becomes 120,
    // which less the row height of 100 leaves an overlap of 20.
    const BeamProfile p({{0, 0}, {0, 120.9}, {99.7, 120.9}, {99.7, 0}}, 100, "n", "a");
    EXPECT_DOUBLE_EQ(p.width, 99.0);
    EXPECT_DOUBLE_EQ(p.overlap, 20.0);
    EXPECT_FALSE(p.round);

    // No points means no extent; a search for the smallest and largest x must not leak its
    // starting values into the width.
    const BeamProfile empty(std::vector<Point>{}, 100, "", "");
    EXPECT_DOUBLE_EQ(empty.width, 0.0);
}

TEST(BeamProfile, AreaHalvesOnlyRoundHalfSections)
{
    BeamProfile log = BeamProfile::makeLogProfile();
    // The area is that of the full circle of diameter 220; the groove is not taken off.
    EXPECT_NEAR(log.getArea(), kPi * 220 * 220 / 4, 1e-9);
    log.halfPart = 1;
    EXPECT_NEAR(log.getArea(), kPi * 220 * 220 / 8, 1e-9);

    BeamProfile bar(100, 200, 150, 0, "", "");
    // For a rectangular section halfPart changes nothing: 20000 each time.
    for (int half : {0, 1, 3}) {
        bar.halfPart = half;
        EXPECT_DOUBLE_EQ(bar.getArea(), 100.0 * 200.0);
    }
}

TEST(BeamProfile, EqualityIgnoresFlagsAndSizes)
{
    const BeamProfile a(100, 200, 150, 0, "n", "a");
    BeamProfile b = a;
    b.width = 300;
    b.round = true;
    b.symmetric = false;
    b.rowHeight = 1;
    // Within tolerance, unlike the shift of 0.00001 given to an outline point below.
    b.overlap += 0.000009;
    EXPECT_TRUE(a.equals(b));

    BeamProfile renamed = a;
    renamed.abbreviation = "b";
    EXPECT_FALSE(a.equals(renamed));
    BeamProfile moved = a;
    moved.outline[1].y += 0.00001;
    EXPECT_FALSE(a.equals(moved));
    // All remaining points match, so the differing count has to decide, and it must be checked
    // before points are compared by index.
    BeamProfile shorter = a;
    shorter.outline.pop_back();
    EXPECT_FALSE(a.equals(shorter));
}

TEST(BeamProfile, VersionTwoMovesTheLegacyOutline)
{
    BeamProfile p;
    // Old outlines carried a third coordinate, 5 here, which is dropped in the move.
    p.legacyOutline = {{0, 0, 5}, {0, 100, 5}, {50, 100, 5}, {50, 0, 5}};
    // Copied before the upgrade, so both versions start from the same data.
    BeamProfile newer = p;

    p.onAfterLoad(2);
    const std::vector<Point> expected{{0, 0}, {0, 100}, {50, 100}, {50, 0}};
    EXPECT_EQ(p.outline, expected);
    EXPECT_TRUE(p.legacyOutline.empty());

    newer.onAfterLoad(3);
    // From version 3 the legacy points are left where they are, and the outline is still the 16
    // points of the default constructor.
    EXPECT_EQ(newer.outline.size(), 16u);
    EXPECT_EQ(newer.legacyOutline.size(), 4u);
}

TEST(BeamProfile, ExtrudeSweepsTheOutlineAlongZ)
{
    const BeamProfile beam = BeamProfile::makeFloorBeamProfile();
    const auto body = beam.extrude(3000);
    // The six outline points at z = 0 come first, then the same six at z = 3000, so index 6 is the
    // first point of the far end. The faces are six sides and two caps.
    ASSERT_EQ(body.points.size(), 12u);
    EXPECT_EQ(body.points[6], math::geometry3D::Point(0, 0, 3000));
    EXPECT_EQ(body.faces.size(), 8u);

    const auto round = BeamProfile::makeLogProfile().extrudeShaded(1000);
    EXPECT_EQ(round.points.size(), 40u);
    EXPECT_FALSE(round.normals.empty());
}

class TextFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = std::filesystem::temp_directory_path() /
               ("tarvel_profile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
    }
    // The tests of a run use the same path, so a file left here would be found by the test that
    // expects none. Removing a path without a file is not an error.
    void TearDown() override { std::filesystem::remove(path); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reader opens it.
    void write(const std::string& text) { std::ofstream(path) << text; }
    std::filesystem::path path;
};

TEST_F(TextFile, ReadsNameRowHeightAndPoints)
{
    // The last point has no x and is expected to take the 150 of the point before it. The row
    // height comes from the lower value, not from the upper 170.
    write("nameProfile: Брус 150 descriptions: clean planting x lower: 150 upper: 170 points: "
          "0:0 0:150 150:150 :0");
    BeamProfile target;
    ASSERT_TRUE(BeamProfile::readTextFile(path.string(), target));
    // The space after the colon stays in the name; the abbreviation is the first word of the
    // description, also with its space.
    EXPECT_EQ(target.name, " Брус 150");
    EXPECT_EQ(target.abbreviation, " clean");
    EXPECT_DOUBLE_EQ(target.rowHeight, 150.0);
    const std::vector<Point> expected{{0, 0}, {0, 150}, {150, 150}, {150, 0}};
    EXPECT_EQ(target.outline, expected);
    EXPECT_DOUBLE_EQ(target.width, 150.0);
}

TEST_F(TextFile, MissingFileLeavesTheTargetAlone)
{
    // Starts from a named profile, so that a reader which reset its target before failing would
    // show.
    BeamProfile target = BeamProfile::makeRidgeProfile();
    EXPECT_FALSE(BeamProfile::readTextFile(path.string(), target));
    EXPECT_EQ(target.name, "Конёк");
}

TEST_F(TextFile, ShortFileGivesAnEmptyOutline)
{
    write("nameProfile:");
    BeamProfile target;
    // Text that ends after the first keyword still counts as read: the default 16-point outline is
    // replaced by an empty one.
    ASSERT_TRUE(BeamProfile::readTextFile(path.string(), target));
    EXPECT_TRUE(target.outline.empty());
}

}  // namespace
