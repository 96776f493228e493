/*
 * Checks the drawing of the courses of one house axis: the tiers of width dimensions, the level
 * marks of openings and slabs, the bubbles of crossing axes, the log labels and the vertical
 * scale. A test draws walls, adds openings or slabs, looks up the axis and hands it to
 * makeRowLayoutViews, which puts the views into the fixture's set. The helpers tierDimensions and
 * levelMarks then pick the views of one kind out of that set. The crossings are also tested on
 * their own through collectCrossingAxes. Tests that loop over cases begin each one with a new
 * project and add the wall profile again before drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/walls/beam_profile.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/beams_row.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/vert_scale.h"

namespace {

using math::geometry2D::Point;

// Holds the view set that the layout fills and the helpers read. Positions in the views run along
// the axis in x, while the model walls here run along z.
class RowLayoutTest : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        MediatorFixture::SetUp();
        addWallProfile();
    }
    // A 6000 wall along model z, 20 courses, with crossing walls at its ends.
    logic_model::Wall* framedWall()
    {
        logic_model::Wall* wall = drawWall(Point3(0, 0, 0), Point3(0, 0, 6000), 19);
        drawWall(Point3(0, 0, 0), Point3(6000, 0, 0), 19);
        drawWall(Point3(0, 0, 6000), Point3(6000, 0, 6000), 19);
        return wall;
    }
    // The offset is taken along the wall from its start and the bottom is a height above its foot.
    // The contour has its own origin at the opening's bottom-left corner, with height in y and
    // width in z. A failed ASSERT_TRUE leaves only this helper, so the calling test would still
    // run on.
    void addOpening(logic_model::Wall* wall, double offset, double bottom, double width, double height)
    {
        logic_model::EmbrasurePlacement placement;
        placement.offset = offset;
        placement.level = bottom;
        logic_model::EmbrasureContour contour;
        contour.setPoints({Point3(0, 0, 0), Point3(0, height, 0), Point3(0, height, width), Point3(0, 0, width)});
        // The guard ends with the helper, so the layout is made after the house update has closed.
        logic_model::HouseUpdateGuard bracket;
        ASSERT_TRUE(wall->addEmbrasure(placement, contour, 0));
    }
    // The search result is dereferenced unchecked, so the wall must already lie on an axis of the
    // house.
    const logic_model::HouseAxis& axisOf(logic_model::Wall* wall)
    {
        return *walls().findAxis(wall->getStartPoint(), wall->getEndPoint());
    }
    // The tier is the dimension's mode: 1 is the first row of dimensions and higher numbers are
    // further rows.
    struct Dim {
        Point a, b;
        int tier;
    };
    // Level dimensions lie in the same list, so the cast filters them out. The order of the list
    // is kept, and tests compare by index.
    std::vector<Dim> tierDimensions() const
    {
        std::vector<Dim> out;
        for (const auto& d : set.dimensions)
            if (const auto* t = dynamic_cast<const View2D::Service::ThreePointsDimension*>(d.get()))
                out.push_back({t->getFirstPoint(), t->getSecondPoint(), t->getMode()});
        return out;
    }
    // The mode selects the mark position: the tests read the marks of openings with 1 and those of
    // slabs with 0. The second point of the dimension is where the mark stands.
    std::vector<Point> levelMarks(int mode) const
    {
        std::vector<Point> out;
        for (const auto& d : set.dimensions)
            if (const auto* l = dynamic_cast<const View2D::Service::LevelDimension*>(d.get()))
                if (l->getMarkPosition() == mode)
                    out.push_back(l->getSecondPoint());
        return out;
    }
    using Point3 = math::geometry3D::Point;
    model_editor::EditorViewSet set;
};

TEST_F(RowLayoutTest, OneWindowBetweenTwoCrossingAxes)
{
    logic_model::Wall* wall = framedWall();
    addOpening(wall, 1000, 900, 1200, 1200);
    walls().makeRowLayoutViews(axisOf(wall), set);

    const std::vector<Dim> dims = tierDimensions();
    // The window spans 1000..2200, so the first tier splits the wall into 1000, 1200 and 3800, and
    // the second gives the whole 6000. The right end of each dimension is its first point.
    const Dim expected[] = {{Point(1000, 0), Point(0, 0), 1},
                            {Point(2200, 0), Point(1000, 0), 1},
                            {Point(6000, 0), Point(2200, 0), 1},
                            {Point(6000, 0), Point(0, 0), 2}};
    ASSERT_EQ(dims.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(dims[i].a.x, expected[i].a.x, 1e-6) << i;
        EXPECT_NEAR(dims[i].b.x, expected[i].b.x, 1e-6) << i;
        EXPECT_EQ(dims[i].tier, expected[i].tier) << i;
    }
    const std::vector<Point> marks = levelMarks(1);
    // One mark for the foot of the window at 900 and one for its top at 900 + 1200 = 2100. Both
    // stand 600 beyond the wall's end at 6000.
    ASSERT_EQ(marks.size(), 2u);
    for (const Point& m : marks)
        EXPECT_NEAR(m.x, 6600, 1e-6);
    // Marks carry the model height, so the height of the wall's foot is taken off before
    // comparing.
    EXPECT_NEAR(marks[0].y - wall->getStartPoint().y(), 900, 1e-6);
    EXPECT_NEAR(marks[1].y - wall->getStartPoint().y(), 2100, 1e-6);

    ASSERT_EQ(set.dimensionAxes.size(), 2u);
    for (const auto& a : set.dimensionAxes) {
        EXPECT_EQ(a->getIndex(), 3);
        EXPECT_TRUE(a->hasSegment());
    }
    size_t logs = 0;
    for (const auto& row : wall->getRows())
        logs += row.getBeamsConst().size();
    EXPECT_EQ(set.textLabels.size(), logs);
    EXPECT_EQ(set.labelSynchros.size(), logs);
    ASSERT_EQ(set.vertScales.size(), 1u);
    // The scale stands 500 before the start of the wall, on the side away from the opening marks.
    EXPECT_DOUBLE_EQ(set.vertScales.front()->getX(), -500);
    EXPECT_DOUBLE_EQ(set.vertScales.front()->getHeight(), wall->getHeight());
}

TEST_F(RowLayoutTest, AWindowAboveADoorMakesTwoBandsAndStaggersOnlyTheLower)
{
    logic_model::Wall* wall = framedWall();
    addOpening(wall, 1000, 1500, 1000, 1000);  // window 1500..2500
    addOpening(wall, 3000, 0, 900, 1200);      // door 0..1200
    walls().makeRowLayoutViews(axisOf(wall), set);
    // Zero is no tier, so a missing dimension fails the checks below as well as a wrong one. The
    // right edges identify the openings: 1000 + 1000 = 2000 for the window and 3000 + 900 = 3900
    // for the door.
    int upperTier = 0, lowerTier = 0;
    for (const Dim& d : tierDimensions()) {
        if (std::fabs(d.a.x - 2000) < 1e-6 || std::fabs(d.b.x - 2000) < 1e-6)
            upperTier = d.tier;
        if (std::fabs(d.a.x - 3900) < 1e-6 || std::fabs(d.b.x - 3900) < 1e-6)
            lowerTier = d.tier;
    }
    EXPECT_EQ(upperTier, 1);
    EXPECT_EQ(lowerTier, 2);
    // The window's marks at the first step; the door, the second record of the
    // staggered walk, one step further.
    std::vector<double> xs;
    for (const Point& m : levelMarks(1))
        xs.push_back(m.x);
    // Two marks for each opening, those of the upper band first. The second step is another 600
    // out: 6600, then 7200.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs[0], 6600, 1e-6);
    EXPECT_NEAR(xs[1], 6600, 1e-6);
    EXPECT_NEAR(xs[2], 7200, 1e-6);
    EXPECT_NEAR(xs[3], 7200, 1e-6);
}

// Two windows 900..2100 and a door 0..2000 between them: the second window's
// marks are the first's, so the door's top (2000), by the staggered walk at
// the first step, would stand just under the windows' top (2100) there and
// print its figure on that mark's arrow; it takes the second step. Its foot
// (0) is far from every mark and keeps the first.
TEST_F(RowLayoutTest, AMarkCloseUnderAnotherAtItsStepTakesTheOtherStep)
{
    logic_model::Wall* wall = framedWall();
    addOpening(wall, 500, 900, 1000, 1200);
    addOpening(wall, 2500, 0, 900, 2000);
    addOpening(wall, 4500, 900, 1000, 1200);
    walls().makeRowLayoutViews(axisOf(wall), set);
    const double base = wall->getStartPoint().y();
    // Keyed by height above the wall's foot, so the equal marks of the two windows fall on one key
    // and four heights remain: 0, 900, 2000 and 2100.
    std::map<int, double> xByHeight;
    for (const Point& m : levelMarks(1))
        xByHeight[static_cast<int>(std::lround(m.y - base))] = m.x;
    ASSERT_EQ(xByHeight.size(), 4u);
    EXPECT_NEAR(xByHeight[900], 6600, 1e-6);
    EXPECT_NEAR(xByHeight[2100], 6600, 1e-6);
    EXPECT_NEAR(xByHeight[0], 6600, 1e-6);
    EXPECT_NEAR(xByHeight[2000], 7200, 1e-6);
}

// Openings at one level, in an upper band or the last one, share a mark:
// every edge height is marked once at each place a mark stands, never
// twice on one spot.
TEST_F(RowLayoutTest, OpeningsAtOneLevelShareTheirMarks)
{
    struct Opening {
        double offset, bottom, width, height;
    };
    // The heights are the feet and tops of all the openings with repeats dropped. In the first
    // case the windows give 2000 and 2700 and the door 0 and 1500.
    struct Case {
        const char* name;
        std::vector<Opening> openings;
        std::vector<int> heights;  // every edge, each marked
    } cases[] = {
        {"two windows side by side above a door",
         {{500, 2000, 1000, 700}, {3500, 2000, 1000, 700}, {2000, 0, 900, 1500}},
         {0, 1500, 2000, 2700}},
        {"three windows at one level above a low window",
         {{200, 2200, 800, 600}, {1500, 2200, 800, 600}, {4000, 2200, 800, 600}, {2800, 300, 800, 1000}},
         {300, 1300, 2200, 2800}},
        {"two windows side by side in the only band", {{500, 900, 1000, 1200}, {3500, 900, 1000, 1200}}, {900, 2100}},
        {"a window beside a taller one of the same foot above a door",
         {{500, 2000, 1000, 700}, {3500, 2000, 1000, 900}, {2000, 0, 900, 1500}},
         {0, 1500, 2000, 2700, 2900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a house without the previous openings and a set without the previous
        // views, or old marks would be counted with the new ones.
        project().newProject();
        addWallProfile();
        set.clear();
        logic_model::Wall* wall = framedWall();
        for (const Opening& o : c.openings)
            addOpening(wall, o.offset, o.bottom, o.width, o.height);
        walls().makeRowLayoutViews(axisOf(wall), set);
        const double base = wall->getStartPoint().y();
        std::set<int> marked;
        // A spot is the pair of place and height, so one height may be marked at two different
        // steps, but a second mark on the same spot makes emplace return false.
        std::set<std::pair<long, long>> spots;
        for (const Point& m : levelMarks(1)) {
            marked.insert(static_cast<int>(std::lround(m.y - base)));
            EXPECT_TRUE(spots.emplace(std::lround(m.x), std::lround(m.y)).second)
                << "two marks at " << m.x << ", " << m.y - base;
        }
        EXPECT_EQ(marked, std::set<int>(c.heights.begin(), c.heights.end()));
    }
}

// Slabs side by side at one height (rooms of one floor) mark their level
// once beside the wall; a slab at another height marks its own.
TEST_F(RowLayoutTest, SlabsAtOneLevelMarkItOnce)
{
    logic_model::Wall* wall = framedWall();
    // Three slabs at 2800 and one at 5600 must give two marks, not four.
    for (double level : {2800.0, 2800.0, 2800.0, 5600.0})
        mediator().slab->addSlab({level, "Перекрытие"});
    walls().makeRowLayoutViews(axisOf(wall), set);
    std::map<long, int> marksAtHeight;
    for (const Point& m : levelMarks(0))
        ++marksAtHeight[std::lround(m.y)];
    ASSERT_EQ(marksAtHeight.size(), 2u);
    for (const auto& [height, count] : marksAtHeight)
        EXPECT_EQ(count, 1) << "marks at " << height;
}

TEST_F(RowLayoutTest, OverlappingOpeningsShareOneBand)
{
    logic_model::Wall* wall = framedWall();
    // The window covers the heights 900..2100 and the door 0..2000, so they overlap from 900 to
    // 2000. With a single band nothing goes beyond the second tier.
    addOpening(wall, 1000, 900, 1000, 1200);
    addOpening(wall, 3000, 0, 900, 2000);
    walls().makeRowLayoutViews(axisOf(wall), set);
    for (const Dim& d : tierDimensions())
        EXPECT_LE(d.tier, 2);
}

TEST_F(RowLayoutTest, CrossingAxesAtTheWallEndsComeInOrder)
{
    logic_model::Wall* wall = framedWall();
    std::vector<double> positions;
    std::vector<std::string> names;
    // The two lists run in parallel: names[i] belongs to the crossing at positions[i], measured
    // along the axis.
    walls().collectCrossingAxes(axisOf(wall), positions, names);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_NEAR(positions[0], 0, 1e-6);
    EXPECT_NEAR(positions[1], 6000, 1e-6);
}

TEST_F(RowLayoutTest, AnAxisEndingShortOfTheLineShowsWithinHalfTheWallWidth)
{
    struct Case {
        double gapFromHalfWidth;
        size_t expected;
    } cases[] = {{-10.0, 1}, {10.0, 0}};
    for (const Case& c : cases) {
        project().newProject();
        addWallProfile();
        logic_model::Wall* wall = drawWall(Point3(0, 0, 0), Point3(0, 0, 6000), 9);
        // The crossing wall starts this far to the side of the axis line. At 10 less than half the
        // wall's width it still reaches into the wall and counts as a crossing; at 10 more it
        // stops clear of the wall and does not.
        const double gap = wall->getProfile()->getWidth() / 2.0 + c.gapFromHalfWidth;
        drawWall(Point3(gap, 0, 3000), Point3(3000, 0, 3000), 9);
        std::vector<double> positions;
        std::vector<std::string> names;
        walls().collectCrossingAxes(axisOf(wall), positions, names);
        ASSERT_EQ(positions.size(), c.expected) << c.gapFromHalfWidth;
        if (c.expected) {
            EXPECT_NEAR(positions[0], 3000, 1e-6);
        }
    }
}

// Crossings are compared with the wall's ends in whole millimetres: one at
// 1000.1 lies on a wall from 1000.9, one at 999.9 not on a wall from 1000.0.
TEST_F(RowLayoutTest, CrossingsAreMatchedToTheWallInWholeMillimetres)
{
    struct Case {
        double crossing;
        double wallStart;
        bool onWall;
    } cases[] = {{1000.1, 1000.9, true}, {999.9, 1000.0, false}};
    // Fractions are dropped, not rounded: 1000.1 and 1000.9 both become 1000, so the crossing is
    // on the wall, while 999.9 becomes 999 and falls before 1000. Rounding would turn both results
    // round.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crossing);
        project().newProject();
        addWallProfile();
        // A short wall at the axis start keeps the axis starting at 0.
        drawWall(Point3(0, 0, 0), Point3(0, 0, 500), 9);
        logic_model::Wall* wall = drawWall(Point3(0, 0, c.wallStart), Point3(0, 0, 6000), 9);
        drawWall(Point3(-1000, 0, c.crossing), Point3(1000, 0, c.crossing), 9);
        std::vector<double> positions;
        std::vector<std::string> names;
        walls().collectCrossingAxes(axisOf(wall), positions, names);
        // The crossing is found for the axis in both cases; only whether the layout shows it
        // depends on where the wall starts.
        ASSERT_EQ(positions.size(), 1u);
        ASSERT_NEAR(positions[0], c.crossing, 1e-6);
        // Confirms that the wall kept its fractional start, without which the case would not test
        // the comparison.
        ASSERT_NEAR(wall->getAxisOffset(), c.wallStart, 1e-6);

        set.clear();
        walls().makeRowLayoutViews(axisOf(wall), set);
        bool shown = false;
        // Position and name must both match, so a bubble of some other axis at that place does not
        // count.
        for (const auto& a : set.dimensionAxes)
            shown |= std::fabs(a->getPosition().x - c.crossing) < 1e-6 && a->getName() == names[0];
        EXPECT_EQ(shown, c.onWall);
    }
}

// Two walls of one axis meeting end to end where a wall crosses: each sees
// the crossing, the course plan shows its bubble once.
TEST_F(RowLayoutTest, ACrossingWhereTwoWallsOfTheAxisMeetHasOneBubble)
{
    logic_model::Wall* first = drawWall(Point3(0, 0, 0), Point3(0, 0, 3000), 19);
    drawWall(Point3(-3000, 0, 3000), Point3(3000, 0, 3000), 19);
    // Of another section, so that it stays a wall of its own.
    logic_model::Profile thinner;
    thinner.setSection(logic_model::BeamProfile(180, 140, "Бревно 180", "Б"));
    logic_model::ProfileLibrary& library = *house().getProfileLibrary();
    // The library activates a profile by index, so the index of the added profile is looked up
    // first. The wall drawn next takes the new section.
    library.setActiveProfile(library.indexOf(library.addProfile(thinner)), logic_model::Profile::kWalls);
    logic_model::Wall* second = drawWall(Point3(0, 0, 3000), Point3(0, 0, 6000), 12);
    ASSERT_NE(first, second);
    // Looked up only after the second wall is drawn, so that the axis holds both walls.
    const logic_model::HouseAxis& axis = axisOf(first);
    ASSERT_EQ(axis.getWallsConst().size(), 2u);
    walls().makeRowLayoutViews(axis, set);
    std::map<long, int> bubbles;
    for (const auto& a : set.dimensionAxes)
        ++bubbles[std::lround(a->getPosition().x)];
    // The crossing at 3000 is the end of the first wall and the start of the second; made
    // separately for each wall, its bubble would appear twice.
    EXPECT_EQ(bubbles[3000], 1);
    for (const auto& [x, count] : bubbles)
        EXPECT_EQ(count, 1) << x;
}

TEST_F(RowLayoutTest, AnAxisWithoutWallsGivesOnlyTheScale)
{
    // A default axis has no walls to take a height from, so the scale is still made, but with zero
    // height and zero row height.
    const logic_model::HouseAxis empty;
    walls().makeRowLayoutViews(empty, set);
    ASSERT_EQ(set.vertScales.size(), 1u);
    EXPECT_DOUBLE_EQ(set.vertScales.front()->getHeight(), 0);
    EXPECT_DOUBLE_EQ(set.vertScales.front()->getRowHeight(), 0);
    EXPECT_DOUBLE_EQ(set.vertScales.front()->getX(), -500);
    EXPECT_TRUE(set.dimensions.empty());
    EXPECT_TRUE(set.textLabels.empty());
    EXPECT_TRUE(set.axes.empty());
    EXPECT_TRUE(set.dimensionAxes.empty());
    EXPECT_TRUE(set.slabLevels.empty());
    EXPECT_TRUE(set.labelSynchros.empty());
    EXPECT_TRUE(set.segments.empty());
}

}  // namespace
