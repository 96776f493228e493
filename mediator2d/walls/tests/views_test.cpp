// Which views the walls part makes for a floor plan, for the level band of a
// roof or slab plan, and for the elevation of one house axis.
#include <ostream>
#include <sstream>
#include <string>

#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/column.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "view2d/elements/beam_row_view.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/child_column_up_view.h"
#include "view2d/elements/child_embrasure_front_view.h"
#include "view2d/elements/child_embrasure_up_view.h"
#include "view2d/elements/column_in_wall_view.h"
#include "view2d/elements/column_mark_view.h"
#include "view2d/elements/composite_wall_view.h"
#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/wall_view.h"

namespace mediator_test {
namespace {

using logic_model::Wall;
using model_editor::ViewList;

// Levels and opening heights below are written as multiples of this, so it has to match the row
// height of the profile that addWallProfile() makes. With 170, course 3 starts at 510, course 5 at
// 850 and course 6 at 1020.
constexpr double kRowHeight = 170.0;  // the default log profile's

// Helpers shared by the tests below. They change the house directly, without going through the
// mediator, so that each test calls only the view-making method it checks. Pointers they return
// point into the house, which keeps ownership.
class WallsMediatorViews : public MediatorFixture {
protected:
    // A column profile (the default column section) made active.
    void addColumnProfile()
    {
        logic_model::Profile columns;
        columns.setKind(logic_model::Profile::kColumns);
        house().getProfileLibrary()->addProfile(columns);
    }
    logic_model::Column* addColumn(const Point& base, double height)
    {
        // The guard lives until the function returns, so the new column is looked up while the
        // guard is still held. The lookup relies on the house appending new columns at the back.
        logic_model::HouseUpdateGuard guard;
        house().addColumn(base, height);
        return &house().getColumns().back();
    }
    // Walls drawn with courses first .. last filled.
    Wall* drawWallFilled(const Point& a, const Point& b, int first, int last)
    {
        // The wall is found by the last index, so this relies on createWall() appending. A call
        // that added no wall would hand back the previous one, which is why tests that depend on
        // the courses check them after drawing.
        logic_model::HouseUpdateGuard guard;
        house().createWall(a, b, first, last);
        return house().getWall(house().getWallsCount() - 1);
    }
    // Answers null when the wall refuses the opening, so callers wrap the call in ASSERT_TRUE. The
    // level is a height in the units of kRowHeight, not a course number.
    static logic_model::Embrasure* addOpening(Wall& wall, double offset, double level, double width, double height)
    {
        if (!wall.addEmbrasure(logic_model::EmbrasurePlacement{offset, level, false},
                               element_test::rectangle(width, height), logic_model::Embrasure::kWindow))
            return nullptr;
        return &wall.getEmbrasures().back();
    }
    static std::vector<const Wall*> wallsOf(const ViewList& views)
    {
        // Views that are not wall views are skipped and the rest keep their order, so a comparison
        // with an expected vector also checks the order in which walls were put in the list.
        std::vector<const Wall*> shown;
        for (const auto& view : views)
            if (auto wallView = boost::dynamic_pointer_cast<View2D::WallView>(view))
                shown.push_back(wallView->getWall());
        return shown;
    }
    static std::vector<int> kindsOf(const ViewList& views)
    {
        // Unlike wallsOf() this drops nothing, so an unexpected extra view of another kind makes
        // the comparison fail.
        std::vector<int> kinds;
        for (const auto& view : views)
            kinds.push_back(view->getKind());
        return kinds;
    }
    // Finds the axis by asking each one whether it lists the wall. The answer is null when none
    // does, and it points at the house's own axis.
    logic_model::HouseAxis* axisOf(const Wall* wall)
    {
        for (logic_model::HouseAxis& axis : house().getAxes())
            if (axis.holdsWallListed(wall))
                return &axis;
        return nullptr;
    }
};

// --- Floor plan

TEST_F(WallsMediatorViews, FloorPlanShowsWallsWhoseFilledCoursesStartWithinTheRange)
{
    addWallProfile();
    Wall* low = drawWallFilled(Point(0, 0, 0), Point(0, 0, 6000), 0, 9);
    Wall* high = drawWallFilled(Point(3000, 0, 0), Point(3000, 0, 6000), 6, 9);
    // The ranges below only tell the two walls apart if the upper one really starts at course 6,
    // so that is settled first.
    ASSERT_EQ(high->getFirstFilledRow(), 6);

    // The first filled course is weighed against the last course of the range. The low wall starts
    // at 0, under the range 3 to 5, and still shows because 0 is not above 5; the high wall starts
    // at 6 and stays out.
    ViewList courses3to5;
    walls().makeFloorViews(3, 5, courses3to5);
    EXPECT_EQ(wallsOf(courses3to5), std::vector<const Wall*>{low});

    ViewList courses0to0;
    walls().makeFloorViews(0, 0, courses0to0);
    EXPECT_EQ(wallsOf(courses0to0), std::vector<const Wall*>{low});

    // Now the last course is 9, so a wall starting at 6 comes in too, after the low one as in the
    // house.
    ViewList courses6to9;
    walls().makeFloorViews(6, 9, courses6to9);
    EXPECT_EQ(wallsOf(courses6to9), (std::vector<const Wall*>{low, high}));
}

TEST_F(WallsMediatorViews, FloorPlanAppendsToTheCallersListAndPutsColumnsBeforeWalls)
{
    addWallProfile();
    addColumnProfile();
    drawWallFilled(Point(0, 0, 0), Point(0, 0, 6000), 0, 9);
    addColumn(Point(2000, 0, 2000), 1000);

    // The view put in beforehand stands for the caller's own content. The expected kinds are that
    // wall view, then the new column, then the new wall, so a method that cleared the list or
    // inserted at the front would fail.
    ViewList views{boost::make_shared<View2D::WallView>()};
    walls().makeFloorViews(0, 9, views);
    EXPECT_EQ(kindsOf(views),
              (std::vector<int>{model_editor::kWallKind, model_editor::kColumnKind, model_editor::kWallKind}));
}

// One opening in a wall and the range of courses asked for. The level is the opening's lower edge,
// so it reaches from level to level + height.
struct OpeningBandCase {
    int wallType;
    int first;
    int last;
    double level;
    double height;
    bool shown;
};

// A number as a name's part: "850", "765p5", "m300".
std::string namePart(double value)
{
    // Test names may hold only letters, digits and underscores, so the minus sign and the decimal
    // point are replaced by letters. The stream's default of six significant digits is enough to
    // keep neighbouring cases such as 850 and 851 apart.
    std::ostringstream out;
    out << value;
    std::string part;
    for (const char c : out.str())
        part += c == '-' ? 'm' : c == '.' ? 'p' : c;
    return part;
}

// "full_rows_3_to_5_level_850_height_300": the case itself, the same in every
// build, in test lists instead of the bytes of the case.
std::string openingBandName(const ::testing::TestParamInfo<OpeningBandCase>& info)
{
    // Names within one instantiation must be unique. The wall type, both courses, the level and
    // the height together tell the cases apart; whether the opening is shown is left out because
    // it is the expected result, not the input.
    const OpeningBandCase& c = info.param;
    return std::string(c.wallType == Wall::kBottomHalf ? "bottom_half" : "full") + "_rows_" + std::to_string(c.first) +
           "_to_" + std::to_string(c.last) + "_level_" + namePart(c.level) + "_height_" + namePart(c.height);
}

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so it
// has to stay in the namespace of OpeningBandCase.
void PrintTo(const OpeningBandCase& c, std::ostream* out)
{
    *out << (c.wallType == Wall::kBottomHalf ? "bottom-half" : "full") << " wall, rows " << c.first << " to "
         << c.last << ", opening at " << c.level << " of height " << c.height << (c.shown ? ", shown" : ", hidden");
}

class OpeningsInTheBand : public WallsMediatorViews, public ::testing::WithParamInterface<OpeningBandCase> {};

// The band of courses first .. last spans rh x first .. rh x last, half a
// course lower for a wall with a half course.
TEST_P(OpeningsInTheBand, GetAChildViewOnlyWhenTheyMeetTheBand)
{
    const OpeningBandCase c = GetParam();
    addWallProfile();
    // Fifteen courses of 170 reach 2550, well above the highest opening in the cases, whose top is
    // at 851 + 300 = 1151.
    Wall* wall = drawWallFilled(Point(0, 0, 0), Point(0, 0, 6000), 0, 14);
    wall->setWallType(c.wallType);
    ASSERT_EQ(wall->getWallType(), c.wallType);
    ASSERT_TRUE(addOpening(*wall, 1000, c.level, 900, c.height));

    ViewList views;
    walls().makeFloorWallViews(c.first, c.last, views);
    // The wall itself is expected in every case, even when its opening is hidden; only the child
    // list changes. The cast result is used unchecked on the next line, so this count has to hold
    // first.
    ASSERT_EQ(views.size(), 1u);
    const auto& children = boost::dynamic_pointer_cast<View2D::WallView>(views.front())->getChildren();
    ASSERT_EQ(children.size(), c.shown ? 1u : 0u);
    if (c.shown) {
        EXPECT_TRUE(boost::dynamic_pointer_cast<View2D::ChildEmbrasureUpView>(children.front()));
    }
}

// For full courses 3 to 5 the band is 510 to 850. An opening from 850 touches it and one from 851
// does not; one from 210 ends at 510 and touches, one from 209 ends at 509 and does not. With a
// lower half course the band drops by 85 to 425 to 765, so 765 shows and 766 does not. A band
// whose top is not above 0 shows no opening, even one that starts at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningsInTheBand,
    ::testing::Values(OpeningBandCase{Wall::kAllFull, 0, 0, 0.0, 1000.0, false},          // band top at 0
                      OpeningBandCase{Wall::kBottomHalf, 0, 0, 0.0, 1000.0, false},       // band top below 0
                      OpeningBandCase{Wall::kAllFull, 3, 5, 5 * kRowHeight, 300.0, true},  // touches the top
                      OpeningBandCase{Wall::kAllFull, 3, 5, 5 * kRowHeight + 1, 300.0, false},
                      OpeningBandCase{Wall::kAllFull, 3, 5, 3 * kRowHeight - 300, 300.0, true},  // touches the bottom
                      OpeningBandCase{Wall::kAllFull, 3, 5, 3 * kRowHeight - 301, 300.0, false},
                      OpeningBandCase{Wall::kBottomHalf, 3, 5, 4.5 * kRowHeight, 300.0, true},
                      OpeningBandCase{Wall::kBottomHalf, 3, 5, 4.5 * kRowHeight + 1, 300.0, false}),
    openingBandName);

TEST_F(WallsMediatorViews, FloorPlanColumnsAreBandedByTheActiveWallProfilesRowHeight)
{
    addColumnProfile();
    logic_model::Column* column = addColumn(Point(1000, 0, 1000), 1000);  // heights 0 .. 1000
    // The comparison of 1000 with 1020 and 900 below holds only if the column is exactly this
    // high.
    ASSERT_NEAR(column->getEndPoint().y() - column->getStartPoint().y(), 1000.0, 1e-6);

    // No wall profile: courses of 170, course 6 starts at 1020 above the column.
    ViewList course6;
    walls().makeFloorColumnViews(6, 6, course6);
    EXPECT_TRUE(course6.empty());
    // Course 5 starts at 850, below the column's top at 1000. Only the column is listed here,
    // since its mark has not been placed yet.
    ViewList course5;
    walls().makeFloorColumnViews(5, 5, course5);
    EXPECT_EQ(kindsOf(course5), std::vector<int>{model_editor::kColumnKind});

    // With a wall profile of courses 150 high course 6 starts at 900.
    logic_model::Profile bars;
    bars.setSection(logic_model::BeamProfile(150.0, 150.0, 150.0, 0.0, "bar", "Б"));
    // No call makes this profile active: as the first wall profile in the library it is already
    // the one whose row height counts. Course 6 then starts at 6 x 150 = 900, under the column's
    // top at 1000, so the same request that came back empty now finds the column.
    house().getProfileLibrary()->addProfile(bars);
    column->setMarkPlacement(math::geometry2D::Point(1200, 1200), math::geometry2D::Vector(300, 300));
    ViewList withProfile;
    walls().makeFloorColumnViews(6, 6, withProfile);
    // The mark comes before its column, which is why the plan view is taken from the back of the
    // list.
    ASSERT_EQ(kindsOf(withProfile), (std::vector<int>{model_editor::kColumnMarkKind, model_editor::kColumnKind}));
    const auto plan = boost::dynamic_pointer_cast<View2D::ChildColumnUpView>(withProfile.back());
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->isInBand());
}

// --- Level bands of the roof and slab plans

TEST_F(WallsMediatorViews, LevelBandKeepsTheWallsItOverlapsAndClipsByPlanOnly)
{
    addWallProfile();
    // Plan segments (0, 0)-(6000, 0), (0, 3000)-(6000, 3000) and a wall whose
    // logs start at course 6 (1020).
    Wall* near = drawWallFilled(Point(0, 0, 0), Point(0, 0, 6000), 0, 9);
    Wall* far = drawWallFilled(Point(3000, 0, 0), Point(3000, 0, 6000), 0, 9);
    Wall* high = drawWallFilled(Point(6000, 0, 0), Point(6000, 0, 6000), 6, 9);
    // Full courses on every wall keep the heights at whole multiples of 170: the first two walls
    // fill 0 to 1700 and the third 1020 to 1700.
    for (Wall* wall : {near, far, high})
        wall->setWallType(Wall::kAllFull);

    // A default Extent means no clipping. The band 0 to 500 ends below 1020, so the third wall is
    // left out by height alone.
    ViewList unclipped;
    walls().makeWallViewsForLevel(unclipped, 0.0, 500.0, math::Extent());
    EXPECT_EQ(wallsOf(unclipped), (std::vector<const Wall*>{near, far}));

    // The band starts inside all three walls, above the third one's lowest log at 1020 and below
    // the common top at 1700, so overlapping is enough and a wall need not lie wholly within it.
    ViewList upper;
    walls().makeWallViewsForLevel(upper, 1100.0, 100000.0, math::Extent());
    EXPECT_EQ(wallsOf(upper), (std::vector<const Wall*>{near, far, high}));

    // A clip rectangle crossed by the near wall only.
    ViewList crossed;
    // The near wall runs along plan y = 0 from x = 0 to 6000, so it passes through the rectangle
    // with both ends outside it. A check of the end points alone would miss it.
    walls().makeWallViewsForLevel(crossed, 0.0, 500.0, math::Extent(1000, -500, 2000, 500, 0, 0));
    EXPECT_EQ(wallsOf(crossed), std::vector<const Wall*>{near});

    // The near wall wholly inside, whatever heights the clip carries.
    ViewList inside;
    // The clip's heights of 5000 to 6000 lie far above the band of 0 to 500, and the wall must
    // still be found.
    walls().makeWallViewsForLevel(inside, 0.0, 500.0, math::Extent(-100, -500, 6100, 500, 5000, 6000));
    EXPECT_EQ(wallsOf(inside), std::vector<const Wall*>{near});
}

TEST_F(WallsMediatorViews, LevelBandColumnsNeedALevelAboveGroundAndAClipHoldingThem)
{
    addColumnProfile();
    addColumn(Point(1000, 0, 1000), 2500);   // plan (1000, 1000)
    addColumn(Point(1000, 0, 8000), 2500);   // plan (8000, 1000)

    // Both columns stand from 0 to 2500 and would overlap 0 to 3000, yet a band starting at level
    // 0 gives none. The same columns appear once the band starts at 2000.
    ViewList atGround;
    walls().makeColumnViewsForLevel(atGround, 0.0, 3000.0, math::Extent());
    EXPECT_TRUE(atGround.empty());

    ViewList all;
    walls().makeColumnViewsForLevel(all, 2000.0, 3000.0, math::Extent());
    EXPECT_EQ(all.size(), 2u);

    ViewList clipped;
    // The plan point (1000, 1000) lies in the 5000 by 5000 rectangle and (8000, 1000) does not.
    // Comparing addresses shows that the view refers to the house's own column.
    walls().makeColumnViewsForLevel(clipped, 2000.0, 3000.0, math::Extent(0, 0, 5000, 5000, 2000, 3000));
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped.front()->getModelElement(), &house().getColumns().front());
}

// --- Elevation of an axis

// A column shows where it stands on the wall: on the axis line, its section
// over the wall's logs (behind the start at a negative distance); one on the
// line clear of the wall's ends (a porch post further along) stands on
// something else.
TEST_F(WallsMediatorViews, ElevationShowsColumnsOnTheAxisLineAtTheirSignedDistance)
{
    addWallProfile();
    addColumnProfile();
    Wall* wall = drawWallFilled(Point(0, 0, 0), Point(0, 0, 6000), 0, 9);
    const logic_model::HouseAxis* axis = axisOf(wall);
    ASSERT_TRUE(axis);
    // Positions are worked out from the axis itself, so the test does not depend on which way the
    // axis runs. The vector across is d turned a quarter in the horizontal plane: their product is
    // d.x * d.z - d.z * d.x = 0.
    const Point a = axis->getStartPoint();
    const math::geometry3D::Vector d = (axis->getEndPoint() - a).getNormalized();
    const math::geometry3D::Vector across(d.z, 0.0, -d.x);

    addColumn(a - d * 100.0, 2000);                    // behind the start, over the wall's end
    addColumn(a + d * 3000.0 + across * 1.0, 2000);    // 1 mm beside the line
    addColumn(a + d * 2500.0, 2000);                   // between
    addColumn(axis->getEndPoint() + d * 400.0, 2000);  // beyond the end, clear of the wall
    addColumn(a - d * 2000.0, 2000);                   // a porch post further along the line

    ViewList views;
    walls().makeWallElevationViews(*axis, views);
    ASSERT_EQ(kindsOf(views),
              (std::vector<int>{model_editor::kColumnKind, model_editor::kColumnKind, model_editor::kWallKind}));
    // A column's distance is read as the middle of its view's bounds, measured from the axis
    // start. Of the five columns only those at -100 and 2500 remain, and the negative sign must
    // survive.
    std::vector<double> offsets;
    for (const auto& view : views)
        if (auto column = boost::dynamic_pointer_cast<View2D::ColumnInWallView>(view))
            offsets.push_back(column->getBounds().getExtent().center().x());
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_NEAR(offsets[0], -100.0, 1e-6);
    EXPECT_NEAR(offsets[1], 2500.0, 1e-6);
}

TEST_F(WallsMediatorViews, ElevationWallHoldsItsOpeningsThenItsCoursesWithTheirLogs)
{
    addWallProfile();
    Wall* wall = drawWallFilled(Point(0, 0, 0), Point(0, 0, 6000), 0, 9);
    wall->setWallType(Wall::kAllFull);
    ASSERT_TRUE(addOpening(*wall, 1000, 2 * kRowHeight, 900, 1020));
    {
        // The inner block ends the guard before any view is made. Course 3 is emptied and course 4
        // cut at 2000, so that the views meet a course with no logs, one with two, and ordinary
        // ones.
        logic_model::HouseUpdateGuard guard;
        wall->getRow(3)->clear();
        wall->getRow(4)->getBeams().front().split(2000);
    }
    ASSERT_EQ(wall->getRow(4)->getBeamCount(), 2u);

    ViewList views;
    walls().makeWallElevationViews(*axisOf(wall), views);
    ASSERT_EQ(views.size(), 1u);
    const auto wallView = boost::dynamic_pointer_cast<View2D::CompositeWallView>(views.front());
    ASSERT_TRUE(wallView);
    EXPECT_EQ(wallView->getWall(), wall);
    const ViewList& children = wallView->getChildren();
    // One child for the opening and one for every course, the emptied one included.
    ASSERT_EQ(children.size(), 1u + wall->getRows().size());
    EXPECT_TRUE(boost::dynamic_pointer_cast<View2D::ChildEmbrasureFrontView>(children.front()));

    auto child = std::next(children.begin());
    // Courses and logs are matched by address and in order, starting after the opening's view. The
    // loops take references because a copied row or log would have another address.
    for (logic_model::BeamsRow& row : wall->getRows()) {
        const auto rowView = boost::dynamic_pointer_cast<View2D::BeamRowView>(*child++);
        ASSERT_TRUE(rowView);
        EXPECT_EQ(rowView->getRow(), &row);
        ASSERT_EQ(rowView->getChildren().size(), row.getBeamCount());
        auto logView = rowView->getChildren().begin();
        for (logic_model::Beam& log : row.getBeams())
            EXPECT_EQ(boost::dynamic_pointer_cast<View2D::ChildBeamView>(*logView++)->getBeam(), &log);
    }
    // Child 0 is the opening, so course 3 is child 4. It keeps its row view although it has
    // nothing to hold.
    EXPECT_TRUE(boost::dynamic_pointer_cast<View2D::BeamRowView>(*std::next(children.begin(), 4))->getChildren().empty());
}

}  // namespace
}  // namespace mediator_test
