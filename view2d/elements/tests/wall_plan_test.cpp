// A wall in plan: runs of logs over the shown courses, log ends seen from
// above or covered by a higher log, the picture on screen and in reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>

#include "view2d/elements/tests/element_test_support.h"
#include "view2d/elements/wall_view.h"

namespace {

using namespace element_test;
using namespace View2D;

// Supplies walls whose runs can be worked out by hand. values copies any of the end lists into a
// vector, so that PlainSpan's std::list and Span's std::vector can be compared.
class WallPlan : public WallFixture {
protected:
    // Courses 0 and 1 of a 6000 wall with the given logs (start, length); the
    // wall follows its logs, so the lower course starts at 0.
    std::unique_ptr<logic_model::Wall> twoCourses(const std::vector<std::pair<double, double>>& lower,
                                                  const std::vector<std::pair<double, double>>& upper)
    {
        auto wall = makeWall(0, 1);
        for (int r = 0; r < 2; ++r) {
            logic_model::BeamsRow& course = *wall->getRow(r);
            course.clear();
            for (const auto& log : r == 0 ? lower : upper)
                course.addBeam(log.first, log.second);
        }
        return wall;
    }
    template <class Ends>
    static std::vector<double> values(const Ends& ends)
    {
        return std::vector<double>(ends.begin(), ends.end());
    }
    // Takes only polylines of exactly this width. At 2.0 these are the log end lines: the axis is
    // 1.0 wide, and the bands, also 2.0 wide in reports, are polygons.
    static std::vector<int> stipples(const PrimitiveList& list, double width)
    {
        std::vector<int> found;
        for (const auto& p : ofType<Polyline2D>(list, kPolyline2D))
            if (p->getLineWidth() == width)
                found.push_back(p->getStipple());
        return found;
    }
};

// The upper logs end at 2000 and 3000 over a lower run 0..6000. Both become inner bounds that are
// not the lower run's own, so they count as visible; 0 and 6000 bound the whole run and get no end
// line.
TEST_F(WallPlan, SplitCourseOverAWholeLogShowsItsEnds)
{
    auto wall = twoCourses({{0, 6000}}, {{0, 2000}, {3000, 3000}});
    WallView view(wall.get(), 0, 1);
    ASSERT_EQ(view.getSpans().size(), 1u);
    const WallView::Span& span = view.getSpans()[0];
    EXPECT_EQ(span.start, 0);
    EXPECT_EQ(span.end, 6000);
    EXPECT_EQ(values(span.visibleEnds), (std::vector<double>{2000, 3000}));
    EXPECT_TRUE(span.hiddenEnds.empty());
    EXPECT_EQ(view.getVisibleEndLines().size(), 2u);

    PrimitiveList screen;
    view.getPrimitives(screen);
    EXPECT_EQ(stipples(screen, 2.0), (std::vector<int>{0xFFFF, 0xFFFF}));
}

// The lower course leaves two runs, 0..2000 and 3000..6000. The log above touches the first with
// its start and the second with its end, and each absorbed run adds its inner bound, 2000 or 3000,
// as hidden.
TEST_F(WallPlan, WholeLogOverASplitCourseHidesItsEnds)
{
    auto wall = twoCourses({{0, 2000}, {3000, 3000}}, {{0, 6000}});
    WallView view(wall.get(), 0, 1);
    ASSERT_EQ(view.getSpans().size(), 1u);
    const WallView::Span& span = view.getSpans()[0];
    EXPECT_EQ(values(span.hiddenEnds), (std::vector<double>{2000, 3000}));
    EXPECT_TRUE(span.visibleEnds.empty());

    PrimitiveList screen;
    view.getPrimitives(screen);
    EXPECT_EQ(stipples(screen, 2.0), (std::vector<int>{0xCCCC, 0xCCCC}));
    PrimitiveList report;
    view.getReportPrimitives(report);
    EXPECT_EQ(stipples(report, 2.0), (std::vector<int>{0xFF00, 0xFF00}));
    for (const auto& p : report)
        EXPECT_EQ(p->getColor(), Color::black());
}

// A new log joins a run only when its start or end lies in that run, bounds included. In the
// second case 1000 and 5000 both miss 0..500 and 2000..3000, so three runs remain although the log
// spans 2000..3000 entirely.
TEST_F(WallPlan, RunsThatOnlyOverlapInsideStayApart)
{
    struct Case {
        std::vector<std::pair<double, double>> lower, upper;
        std::size_t spans;
    } cases[] = {
        {{{0, 2000}}, {{2000, 1000}}, 1},      // abutting: merged, the joint hidden
        {{{0, 500}, {2000, 1000}}, {{1000, 4000}}, 3},  // the new log's ends outside the old run
        {{{0, 1000}}, {{3000, 1000}}, 2},      // apart
    };
    for (const Case& c : cases) {
        auto wall = twoCourses(c.lower, c.upper);
        WallView view(wall.get(), 0, 1);
        EXPECT_EQ(view.getSpans().size(), c.spans);
        EXPECT_EQ(view.getCourseBands().size(), c.spans);
    }
    // 2000 is both the end of the lower run and the start of the upper log; the lower run's bound
    // decides, so the joint is hidden.
    auto abutting = twoCourses({{0, 2000}}, {{2000, 1000}});
    WallView view(abutting.get(), 0, 1);
    EXPECT_EQ(values(view.getSpans()[0].hiddenEnds), (std::vector<double>{2000}));
}

// Runs gathered the plain way: every log merged into the runs it touches,
// both end lists sorted after each merge.
struct PlainSpan {
    double start = 0.0;
    double end = 0.0;
    std::list<double> visibleEnds;
    std::list<double> hiddenEnds;

    // This run is the newer one and s the older. Nothing here depends on the order of the lists,
    // unlike the binary searches in absorb.
    void merge(const PlainSpan& s)
    {
        for (double t : s.visibleEnds) {
            // Strictly under the newer run an older end is covered. One on a bound is left out
            // here, because the pass over the bounds below adds it again if it ends up inside;
            // keeping it would list it twice.
            if (start < t && t < end)
                hiddenEnds.push_back(t);
            else if (t != start && t != end)
                visibleEnds.push_back(t);
        }
        hiddenEnds.insert(hiddenEnds.end(), s.hiddenEnds.begin(), s.hiddenEnds.end());
        std::vector<double> bounds{start, end, s.start, s.end};
        std::sort(bounds.begin(), bounds.end());
        bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
        start = bounds.front();
        end = bounds.back();
        // The first and last bounds are the joined run's own ends, so only those between become
        // end lines. A bound of s goes to the hidden ones even if the newer run shares it.
        for (std::size_t i = 1; i + 1 < bounds.size(); ++i)
            (bounds[i] == s.start || bounds[i] == s.end ? hiddenEnds : visibleEnds).push_back(bounds[i]);
        visibleEnds.sort();
        hiddenEnds.sort();
    }
};

std::vector<PlainSpan> plainSpans(const std::vector<std::vector<std::pair<double, double>>>& courses)
{
    std::vector<PlainSpan> spans;
    for (const auto& course : courses)
        for (const auto& log : course) {
            PlainSpan added;
            added.start = log.first;
            added.end = log.first + log.second;
            const double s = added.start;
            const double e = added.end;
            for (std::size_t i = 0; i < spans.size();) {
                const PlainSpan& old = spans[i];
                if ((old.start <= s && s <= old.end) || (old.start <= e && e <= old.end)) {
                    added.merge(old);
                    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    ++i;
                }
            }
            spans.push_back(std::move(added));
        }
    return spans;
}

// Checks collectSpans against plainSpans on 60 random walls. Runs are compared by index, so both
// must also keep the same order: a merged run leaves its slot and goes to the back. Both add the
// same starts and lengths in the same way, so the doubles can be compared exactly.
TEST_F(WallPlan, RunsOfManyShortLogsAreTheOnesOfMergingLogByLog)
{
    // Logs on a 250 mm grid, so that ends meet, repeat and cover each other;
    // some long, some abutting, some overlapping within a course.
    std::mt19937 random(27);
    std::uniform_int_distribution<int> slot(0, 40);
    std::uniform_int_distribution<int> pieces(1, 12);
    std::uniform_int_distribution<int> count(0, 14);
    for (int round = 0; round < 60; ++round) {
        // Cycles through walls of 1 to 8 courses; WallView is given courses - 1 because its range
        // includes first + count.
        const int courses = 1 + round % 8;
        auto wall = makeWall(0, courses - 1, 10000.0);
        std::vector<std::vector<std::pair<double, double>>> logs(static_cast<std::size_t>(courses));
        for (int r = 0; r < courses; ++r) {
            logic_model::BeamsRow& course = *wall->getRow(r);
            course.clear();
            for (int n = count(random); n > 0; --n) {
                const double start = 250.0 * slot(random);
                const double length = 250.0 * pieces(random);
                course.addBeam(start, length);
            }
        }
        // As the wall holds them: it follows its logs.
        for (int r = 0; r < courses; ++r)
            for (const logic_model::Beam& log : wall->getRow(r)->getBeamsConst())
                logs[static_cast<std::size_t>(r)].emplace_back(log.getOrigin().z(), log.getLength());
        const std::vector<PlainSpan> expected = plainSpans(logs);
        WallView view(wall.get(), 0, courses - 1);
        ASSERT_EQ(view.getSpans().size(), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const WallView::Span& span = view.getSpans()[i];
            EXPECT_EQ(span.start, expected[i].start) << "round " << round;
            EXPECT_EQ(span.end, expected[i].end) << "round " << round;
            EXPECT_EQ(values(span.visibleEnds), values(expected[i].visibleEnds)) << "round " << round;
            EXPECT_EQ(values(span.hiddenEnds), values(expected[i].hiddenEnds)) << "round " << round;
        }
    }
}

// The newer run 2000..6000 covers 3000 and 4000, so they turn hidden, while 1000 stays visible. Of
// the bounds, 2000 belongs to the newer run and is seen; 5000 is the older run's end and is
// hidden.
TEST_F(WallPlan, MergeTakesUnsortedEndsAndLeavesThemAscending)
{
    WallView::Span older;
    older.start = 0;
    older.end = 5000;
    older.visibleEnds = {4000, 1000, 3000};
    older.hiddenEnds = {2500, 500};
    WallView::Span newer;
    newer.start = 2000;
    newer.end = 6000;
    newer.hiddenEnds = {5500, 2200};
    newer.merge(older);
    EXPECT_EQ(newer.start, 0);
    EXPECT_EQ(newer.end, 6000);
    EXPECT_EQ(values(newer.visibleEnds), (std::vector<double>{1000, 2000}));
    EXPECT_EQ(values(newer.hiddenEnds), (std::vector<double>{500, 2200, 2500, 3000, 4000, 5000, 5500}));
}

// collectSpans returns early when the first course is not below the row count, which leaves no
// bands and an all-zero extent. The outline and axis come from the wall itself, not from its runs,
// so they remain.
TEST_F(WallPlan, CourseRangeAboveTheWallHasNoBandsButStillItsOutlineAndAxis)
{
    auto wall = makeWall(0, 3);
    WallView view(wall.get(), 4, 2);
    EXPECT_TRUE(view.getSpans().empty());
    EXPECT_TRUE(view.getCourseBands().empty());
    EXPECT_EQ(view.getExtent(), math::Extent());
    PrimitiveList screen;
    view.getPrimitives(screen);
    EXPECT_EQ(screen.size(), 2u);  // outline and axis
}

// The wall runs along +z from the origin: in plan (z, x) along +x, its
// section centred on y = 0 (the axis) with the width 220.
TEST_F(WallPlan, BandsLieOnTheWallInPlanAndMakeTheExtent)
{
    auto wall = makeWall(0, 0);
    WallView view(wall.get(), 0, 0);
    const math::Extent extent = view.getExtent();
    EXPECT_NEAR(extent.left, 0, 1e-6);
    EXPECT_NEAR(extent.right, 6000, 1e-6);
    EXPECT_NEAR(extent.bottom, -110, 1e-6);
    EXPECT_NEAR(extent.top, 110, 1e-6);
    EXPECT_TRUE(view.hitTest(Point(3000, 100)));
    EXPECT_FALSE(view.hitTest(Point(3000, 120)));
    EXPECT_TRUE(view.hitTestRect(math::Extent(-100, -500, 100, 500, 0, 0)));
    EXPECT_FALSE(view.hitTestRect(math::Extent(-100, 200, 100, 500, 0, 0)));
    EXPECT_TRUE(view.hasAxisSegment());
    expectPoint(view.getAxisSegment().start, 0, 0);
    expectPoint(view.getAxisSegment().end, 6000, 0);
}

// The colour is worked out when the primitives are fetched, so one view can go through all the
// cases. Being disabled wins over being selected.
TEST_F(WallPlan, SelectedWallRecoloursKeepingTheWoodFill)
{
    auto wall = makeWall(0, 0);
    WallView view(wall.get(), 0, 0);
    struct Case {
        bool selected, enabled;
        Color color;
    } cases[] = {{false, true, Color::black()},
                 {true, true, Color(1, 0, 0, 1)},
                 {true, false, model_editor::View::getDisabledColor()}};
    for (const Case& c : cases) {
        c.selected ? view.select() : view.deselect();
        c.enabled ? view.enable() : view.disable();
        PrimitiveList list;
        view.getPrimitives(list);
        for (const auto& p : list)
            EXPECT_EQ(p->getColor(), c.color);
        const auto polygons = ofType<Polygon2D>(list, kPolygon2D);
        // The outline comes first and the only band second, the order in which appendPicture adds
        // them.
        ASSERT_EQ(polygons.size(), 2u);
        EXPECT_TRUE(polygons[1]->isFilled());
        EXPECT_EQ(polygons[1]->getFillColor(), WallView::courseFill());
    }
}

}  // namespace
