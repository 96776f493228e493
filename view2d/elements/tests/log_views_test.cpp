// Logs and courses in a wall's elevation: the outline with its ends and
// notches, the far-face marks of angled notches, the fill of logs too long
// for the project, report pictures, and how a course is picked and reported.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/notch_request.h"
#include "view2d/elements/beam_row_view.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/composite_wall_view.h"
#include "view2d/elements/log_outline.h"
#include "view2d/elements/tests/element_test_support.h"

namespace {

using namespace element_test;
using namespace View2D;
using logic_model::Beam;

// The course height behind the expected points. Logs are drawn 10 inside each edge of their
// course, so a plain log on the bottom course lies between y 10 and 160.
constexpr double RH = 170.0;

// The project parameters are shared by the whole process, so SetUp copies them and TearDown writes
// them back. The copy is held by value: getProjectParams() gives access to the live object, and a
// reference would follow a test's changes and restore nothing.
class LogViews : public WallFixture {
protected:
    void SetUp() override { saved = logic_model::getProjectParams(); }
    void TearDown() override { logic_model::getProjectParams() = saved; }

    // The only log of the wall's bottom course.
    static Beam& firstLog(logic_model::Wall& wall) { return wall.getRow(0)->getBeams().front(); }
    // Returns the first filled polygon, or null when there is none, so check the result before
    // dereferencing it. The type id is compared first because static_pointer_cast checks nothing
    // and the list mixes kinds of primitive.
    static boost::shared_ptr<Polygon2D> body(const PrimitiveList& list)
    {
        for (const auto& p : list)
            if (p->getTypeId() == kPolygon2D && boost::static_pointer_cast<Polygon2D>(p)->isFilled())
                return boost::static_pointer_cast<Polygon2D>(p);
        return nullptr;
    }

    logic_model::ProjectParams saved;
};

// The outline goes down the start, along the bottom and up the finish. Its first point is not
// repeated at the end, hence four points and not five.
TEST_F(LogViews, PlainLogIsTheFourPointBand)
{
    auto wall = makeWall(0, 0);
    ChildBeamView view(&firstLog(*wall));
    const auto& outline = view.getOutline();
    ASSERT_EQ(outline.size(), 4u);
    expectPoint(outline[0], 0, RH - 10);
    expectPoint(outline[1], 0, 10);
    expectPoint(outline[2], 6000, 10);
    expectPoint(outline[3], 6000, RH - 10);
}

// The log's start is part of x, 1500 and 1500 + 2000 = 3500, but y stays in the course: 160, not 2
// * 170 + 160 = 500. The shift up the wall is left to the course's view.
TEST_F(LogViews, LogsOfAHigherCourseAreDrawnInTheCourseFrameAlongTheirStart)
{
    auto wall = makeWall(0, 2);
    logic_model::BeamsRow& course = *wall->getRow(2);
    course.clear();
    course.addBeam(1500, 2000);
    ChildBeamView view(&course.getBeams().front());
    expectPoint(view.getOutline().front(), 1500, RH - 10);
    expectPoint(view.getOutline().back(), 3500, RH - 10);
}

// A 60 degree bowl on a round log of diameter 220 moves by 110 cot 60 = 63.5,
// truncated: the outline's notch 63 earlier, the far-face mark 63 later.
TEST_F(LogViews, AngledNotchIsDrawnEarlierAndItsFarFaceMarkLater)
{
    auto wall = makeWall(0, 0);
    Beam& log = firstLog(*wall);
    logic_model::Profile crossing;
    makeSquared(crossing, 200, 170);
    logic_model::NotchRequest request;
    request.position = 3000;
    request.width = 200;
    request.depth = 50;
    request.profile = &crossing;
    request.angle = 60;
    request.kind = logic_model::Dish::kBowl;
    ASSERT_TRUE(log.addDish(request));

    ChildBeamView view(&log);
    // The notch starts half its width before its position, at 3000 - 200 / 2 = 2900; the shifts
    // apply from there.
    const double s = 3000 - 100;
    const auto& outline = view.getOutline();
    // 0.75 * 170 - 5 = 122.5, which puts the top of the lower notch at y 170 - 122.5 = 47.5.
    const double notchLine = 0.75 * RH - 5;
    // The lower notch: up at s - 63, across the notch, down at s - 63 + w.
    bool lowerFound = false;
    // Looks for four consecutive points at x 2837, 2837, 3037 and 3037, wherever they stand. The
    // bound i + 3 < size also holds for a short outline, where size - 3 would wrap around.
    for (std::size_t i = 0; i + 3 < outline.size(); ++i)
        if (outline[i] == Point(s - 63, 10) && outline[i + 1] == Point(s - 63, RH - notchLine) &&
            outline[i + 2] == Point(s - 63 + 200, RH - notchLine) && outline[i + 3] == Point(s - 63 + 200, 10))
            lowerFound = true;
    EXPECT_TRUE(lowerFound);

    PrimitiveList list;
    view.getPrimitives(list);
    const auto marks = ofType<Polyline2D>(list, kPolyline2D);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->getStipple(), 0xFF00);
    EXPECT_NEAR(marks[0]->getPoints().front().x, s + 63, 1e-9);
    // The two faces shift in opposite directions, so the line through the notch runs from 2937 to
    // 3063 and keeps its middle at 3000.
    const auto lines = ofType<Line2D>(list, kLine2D);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->getStart().x, 3000 - 63, 1e-9);
    EXPECT_NEAR(lines[0]->getEnd().x, 3000 + 63, 1e-9);
}

TEST_F(LogViews, SquareNotchGetsNoFarFaceMark)
{
    auto wall = makeWall(0, 0);
    Beam& log = firstLog(*wall);
    logic_model::Profile crossing;
    makeSquared(crossing, 200, 170);
    logic_model::NotchRequest request;
    request.position = 3000;
    request.width = 200;
    request.profile = &crossing;
    request.kind = logic_model::Dish::kBowl;
    // Asserted because a refused notch would leave the polyline list empty too, and the test would
    // pass without checking anything.
    ASSERT_TRUE(log.addDish(request));
    ChildBeamView view(&log);
    PrimitiveList list;
    view.getPrimitives(list);
    EXPECT_TRUE(ofType<Polyline2D>(list, kPolyline2D).empty());
}

// The end's height of 500 is limited to the drawn band, 170 - 20 = 150. Cut from below at the
// start, the slant begins at y 150 + 10 = 160, on top of the first point, and comes down to y 10
// at x 100.
TEST_F(LogViews, SlantEndHigherThanTheBandIsDrawnAtTheBand)
{
    LogMeasures m;
    m.length = 6000;
    m.height = m.rowHeight = RH;
    logic_model::SlantBeamEnd end;
    end.setWidth(100);
    end.setHeight(500);
    end.setCutType(logic_model::BeamEnd::kFromBelow);
    log_outline::Points points;
    log_outline::appendEndShape(points, &end, true, m);
    ASSERT_EQ(points.size(), 3u);
    expectPoint(points[0], 0, RH - 10);
    expectPoint(points[1], 0, (RH - 20) + 10);
    expectPoint(points[2], 100, 10);

    // At the finish, cut from above, the limited height is taken down from the top: 170 - 150 - 10
    // = 10. The list is cleared first because appendEndShape adds to what it holds.
    end.setCutType(logic_model::BeamEnd::kFromAbove);
    points.clear();
    log_outline::appendEndShape(points, &end, false, m);
    ASSERT_EQ(points.size(), 3u);
    expectPoint(points[1], 6000, RH - (RH - 20) - 10);
}

// A step end with the symmetric cut adds no point at all, not even the corners of a plain end.
TEST_F(LogViews, EndOfAnotherCutTypeLeavesTheEndOpen)
{
    LogMeasures m;
    m.length = 6000;
    m.height = m.rowHeight = RH;
    logic_model::StepBeamEnd end;
    end.setCutType(logic_model::BeamEnd::kSymmetric);
    log_outline::Points points;
    log_outline::appendEndShape(points, &end, true, m);
    EXPECT_TRUE(points.empty());
}

// A round lower notch whose contour starts beyond the log's finish has no
// drawn point to end on: it adds nothing to the outline.
TEST_F(LogViews, RoundLowerNotchStartingBeyondTheFinishAddsNothing)
{
    logic_model::Profile round;  // the default log section: round 220
    auto wallWithNotch = makeWall(0, 0, 1000);
    Beam& shortLog = firstLog(*wallWithNotch);
    logic_model::NotchRequest request;
    request.position = 900;
    request.width = 200;
    request.profile = &round;
    request.kind = logic_model::Dish::kLowerHalfBowl;
    // The notch goes in at 900, inside the log of 1000. Moved to 1300 below, with a width of 200
    // it reaches from 1200 to 1400, wholly past the finish.
    ASSERT_TRUE(shortLog.addDish(request));
    // Move the notch past the log's end, as a log shortened under it leaves it.
    shortLog.getDish(0)->setPosition(1000 + 300);
    const log_outline::Points outline = log_outline::buildOutline(shortLog, LogMeasures::of(shortLog));
    // The start shape, then only the corner the notch leaves at the finish.
    ASSERT_EQ(outline.size(), 3u);
    expectPoint(outline[0], 0, RH - 10);
    expectPoint(outline[1], 0, 10);
    expectPoint(outline[2], 1000, RH - 10);
}

// The limit itself is still allowed: a log of 6000 keeps the wood fill, one of 6000.5 turns red.
TEST_F(LogViews, LogLongerThanTheMaximumIsFilledRed)
{
    logic_model::getProjectParams().basic.maxLogLength = 6000;
    struct Case {
        double length;
        Color fill;
    } cases[] = {{6000.0, ChildBeamView::woodFill()}, {6000.5, Color(1, 0, 0, static_cast<double>(0.1f))}};
    for (const Case& c : cases) {
        auto wall = makeWall(0, 0, c.length);
        ChildBeamView view(&firstLog(*wall));
        PrimitiveList list;
        view.getPrimitives(list);
        const auto polygon = body(list);
        ASSERT_TRUE(polygon) << c.length;
        EXPECT_TRUE(polygon->isFilled());
        EXPECT_EQ(polygon->getFillColor(), c.fill) << c.length;
    }
    // The table compares with woodFill() itself and would not notice a change of that colour, so
    // its value is pinned here. The components are floats widened to double, which differ slightly
    // from the double literals.
    EXPECT_EQ(ChildBeamView::woodFill(), Color(static_cast<double>(0.62f), static_cast<double>(0.48f),
                                               static_cast<double>(0.13f), static_cast<double>(0.05f)));
}

// One view goes through all the rows, so each row sets all three flags, on or off, and nothing
// carries over. The last row shows what wins: a disabled log keeps the disabled colour and width 1
// although it is selected.
TEST_F(LogViews, ColourAndWidthFollowTheState)
{
    auto wall = makeWall(0, 0);
    ChildBeamView view(&firstLog(*wall));
    struct Case {
        bool highlighted, selected, enabled;
        Color color;
        double width;
    } cases[] = {
        {false, false, true, ChildBeamView::woodColor(), 1.0},
        {true, false, true, Color(1, 0, 0, 1), 2.0},
        {false, true, true, Color(1, 0, 0, 1), 2.0},
        {false, true, false, model_editor::View::getDisabledColor(), 1.0},
    };
    for (const Case& c : cases) {
        c.highlighted ? view.setHighlighted() : view.clearHighlighted();
        c.selected ? view.select() : view.deselect();
        c.enabled ? view.enable() : view.disable();
        PrimitiveList list;
        view.getPrimitives(list);
        ASSERT_FALSE(list.empty());
        for (const auto& p : list) {
            EXPECT_EQ(p->getColor(), c.color);
            EXPECT_EQ(p->getLineWidth(), c.width);
        }
    }
}

TEST_F(LogViews, ReportPictureIsBlackAndUnfilled)
{
    auto wall = makeWall(0, 0);
    Beam& log = firstLog(*wall);
    log.addDowel(1000, 2);
    ChildBeamView view(&log);
    // On screen a selected log is red, so the black lines below show that the report disregards
    // the state.
    view.select();
    PrimitiveList list;
    view.getReportPrimitives(list);
    ASSERT_EQ(list.size(), 3u);  // the outline and the two sides of the dowel hole
    for (const auto& p : list) {
        EXPECT_EQ(p->getColor(), Color::black());
        if (p->getTypeId() == kPolygon2D) {
            EXPECT_FALSE(boost::static_pointer_cast<Polygon2D>(p)->isFilled());
            EXPECT_EQ(p->getLineWidth(), 2.0);
        }
    }
}

TEST_F(LogViews, DowelHoleIsTwoDottedLinesOneDiameterApart)
{
    auto wall = makeWall(0, 0);
    Beam& log = firstLog(*wall);
    log.addDowel(1000, 2);
    ChildBeamView view(&log);
    PrimitiveList list;
    view.getPrimitives(list);
    const auto lines = ofType<Line2D>(list, kLine2D);
    // The line at 1000 - r comes first in the list, the one at 1000 + r second, so the hole is
    // centred on the dowel's position.
    ASSERT_EQ(lines.size(), 2u);
    const double r = logic_model::getProjectParams().nagel.diameter / 2;
    expectPoint(lines[0]->getStart(), 1000 - r, 10);
    expectPoint(lines[1]->getEnd(), 1000 + r, RH - 10);
    EXPECT_EQ(lines[0]->getStipple(), 0xCCCC);
}

// A course built as the wall elevation builds it: its logs as children.
boost::shared_ptr<BeamRowView> courseView(logic_model::BeamsRow& course)
{
    // The views are given the addresses of the course and its logs, so the course must keep its
    // logs for as long as the returned view is used.
    auto row = boost::make_shared<BeamRowView>(&course);
    for (Beam& log : course.getBeams())
        row->addChild(boost::make_shared<ChildBeamView>(&log));
    return row;
}

// Course 2 lies between y 2 * 170 = 340 and 510. Its band takes the wall's whole 6000 although its
// log is 1000 long. vertices[0] is the upper right corner, vertices[2] the lower left.
TEST_F(LogViews, CourseBandSpansTheWallAndFramesOnlyWhenSelected)
{
    auto wall = makeWall(0, 3);
    logic_model::BeamsRow& course = *wall->getRow(2);
    course.clear();
    course.addBeam(0, 1000);
    auto row = courseView(course);
    const Rect& band = row->getBand();
    expectPoint(band.vertices[0], 6000, 3 * RH);
    expectPoint(band.vertices[2], 0, 2 * RH);
    PrimitiveList own;
    row->getPrimitives(own);
    EXPECT_TRUE(own.empty());
    row->select();
    row->getPrimitives(own);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(boost::static_pointer_cast<Polygon2D>(own.front())->getStipple(), 0xFF00);
    // The logs are drawn in the wall's frame.
    PrimitiveList logs;
    // collectPrimitives gathers what the children draw, without the row's own frame: the row is
    // still selected, yet the first polygon is the log, with its top at 340 + 160 = 500.
    row->collectPrimitives(logs);
    ASSERT_FALSE(logs.empty());
    expectPoint(boost::static_pointer_cast<Polygon2D>(logs.front())->getPoints().front(), 0, 2 * RH + RH - 10);
}

// Course 1 lies between y 170 and 340, so the first box encloses it and the second is inside it.
// With logs the row leaves the answer to its children; an empty course answers for its band.
TEST_F(LogViews, CourseWithLogsNeverAnswersTheSelectionBox)
{
    auto wall = makeWall(0, 1);
    const math::Extent everything(-10000, -10000, 10000, 10000, 0, 0);
    const math::Extent inside(100, 200, 200, 300, 0, 0);
    auto filled = courseView(*wall->getRow(1));
    EXPECT_FALSE(filled->hitTestRect(everything));
    EXPECT_FALSE(filled->hitTestRect(inside));
    EXPECT_TRUE(filled->hitTestChildrenRect(inside));

    wall->getRow(1)->clear();
    auto empty = courseView(*wall->getRow(1));
    EXPECT_TRUE(empty->hitTestRect(everything));
    EXPECT_TRUE(empty->hitTestRect(inside));
    EXPECT_FALSE(empty->hitTestRect(math::Extent(100, 400, 200, 500, 0, 0)));
}

TEST_F(LogViews, ReportSnapshotOfAnElevationHoldsNoBandFramesAndNoWallOutline)
{
    auto wall = makeWall(0, 2);
    auto composite = boost::make_shared<CompositeWallView>(wall.get());
    for (logic_model::BeamsRow& course : wall->getRows())
        composite->addChild(courseView(course));
    // Selected, each course adds its band frame on the screen; otherwise finding no frames in the
    // report would prove nothing.
    for (const auto& v : composite->getChildren())
        v->select();
    composite->select();

    PrimitiveList screen;
    // getPrimitives gives the wall's own outline, collectPrimitives what its children draw. The
    // whole picture takes both, and so does the report.
    composite->getPrimitives(screen);
    composite->collectPrimitives(screen);
    PrimitiveList report;
    composite->getReportPrimitives(report);
    composite->collectReportPrimitives(report);

    const auto dashed = [](const PrimitiveList& list) {
        int n = 0;
        for (const auto& p : list)
            if (p->getTypeId() == kPolygon2D && boost::static_pointer_cast<Polygon2D>(p)->getStipple() == 0xFF00)
                ++n;
        return n;
    };
    EXPECT_EQ(dashed(screen), 1 + 3);  // the wall's outline and three band frames
    EXPECT_EQ(dashed(report), 0);
    EXPECT_EQ(report.size(), 3u);  // the three logs
}

}  // namespace
