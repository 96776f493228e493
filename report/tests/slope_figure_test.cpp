// A roof plan's slope mark as a page prints it: the figure stands behind the
// arrow, beyond its tail, so that neither the shaft nor the barbs run through
// it, whichever way the slope falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "geometry/lines/segment_box_clip.h"
#include "report/pages/report_sheet.h"
#include "report/snaps/report_snap.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/polyline_2d.h"
#include "view2d/framework/text/letter_metrics.h"

namespace {

using namespace logic_model::report;
using math::AlignRect;
using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;

// A plane over plan x and y 0 .. 3000 falling towards the direction (degrees
// from plan x): the plan's x is the model's z and its y the model's x.
std::vector<Point3> planeFalling(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    std::vector<Point3> points;
    for (const Point& p : {Point(0, 0), Point(3000, 0), Point(3000, 3000), Point(0, 3000)}) {
        const double height = 3000.0 - 0.5 * (p.x * std::cos(a) + p.y * std::sin(a));
        points.emplace_back(p.y, height, p.x);
    }
    return points;
}

// A roof's outline of 12 x 9 m, which a page draws at about 1:100.
void addRoofOutline(ReportSnap& report)
{
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, View2D::kSolidStipple);
    for (const Point& p : {Point(-1000, -1000), Point(11000, -1000), Point(11000, 8000), Point(-1000, 8000)})
        outline.addPoint(p);
    report.getDrawSnap().addPrimitive(outline);
}

using Stroke = std::pair<Point, Point>;

// The first sheet's labels of the text and its straight strokes, as the page
// holds them (sheet units).
struct PageItems {
    std::vector<const View2D::Label2D*> figures;
    std::vector<Stroke> strokes;
};

PageItems pageItems(const ReportSnap& report, const std::string& text)
{
    PageItems page;
    for (const auto& item : report.getSheets().front()->getItems()) {
        if (item->getTypeId() == View2D::kLabel2D) {
            const auto& label = static_cast<const View2D::Label2D&>(*item);
            if (label.getText() == text)
                page.figures.push_back(&label);
        } else if (item->getTypeId() == View2D::kLine2D) {
            const auto& line = static_cast<const View2D::Line2D&>(*item);
            page.strokes.emplace_back(line.getStart(), line.getEnd());
        } else if (item->getTypeId() == View2D::kPolyline2D) {
            const auto& points = static_cast<const View2D::Polyline2D&>(*item).getPoints();
            for (std::size_t i = 1; i < points.size(); ++i)
                page.strokes.emplace_back(points[i - 1], points[i]);
        }
    }
    return page;
}

class SlopeFigure : public ::testing::TestWithParam<double> {};

TEST_P(SlopeFigure, StandsBehindTheArrowClearOfItsLines)
{
    const double degrees = GetParam();
    auto slope = boost::make_shared<View2D::Service::SlopeDirectionDimension>(planeFalling(degrees), false);
    ASSERT_NEAR(View2D::SlopeDirectionDimensionView(slope.get(), 0, 1.0).getDirection(), degrees, 0.01);
    ReportSnap report;
    addRoofOutline(report);
    report.getDimensions().push_back(slope);
    report.layout(true);
    ASSERT_FALSE(report.getSheets().empty());

    // The page's frame and title block lie far from the arrow.
    const PageItems page = pageItems(report, slope->getText());
    ASSERT_EQ(page.figures.size(), 1u);
    const View2D::Label2D* figure = page.figures.front();
    const std::vector<Stroke>& strokes = page.strokes;
    AlignRect box;
    ASSERT_TRUE(printedSheetBox(*figure, box));
    // Clear of every stroke by the gap a line keeps from a text (0.3 mm).
    const AlignRect kept(box.left - kLineGapToText, box.bottom - kLineGapToText, box.right + kLineGapToText,
                         box.top + kLineGapToText);
    int crossed = 0;
    for (const auto& [a, b] : strokes)
        if (math::segmentMeetsBox(a, b, kept)) {
            ++crossed;
            ADD_FAILURE() << "the figure " << box.left << ".." << box.right << " x " << box.bottom << ".." << box.top
                          << " is struck by " << a.x << "," << a.y << " - " << b.x << "," << b.y;
        }
    EXPECT_EQ(crossed, 0);
    // And it stands at the tail: its anchor on the figure's edge or corner.
    const Point& tail = figure->getPosition();
    const double near = 0.3 * box.height();
    EXPECT_TRUE(box.left - near <= tail.x && tail.x <= box.right + near && box.bottom - near <= tail.y &&
                tail.y <= box.top + near);
}

INSTANTIATE_TEST_SUITE_P(EveryWayTheSlopeFalls, SlopeFigure,
                         ::testing::Values(0.0, 30.0, 45.0, 90.0, 135.0, 180.0, 225.0, 270.0, 300.0, 315.0));

// A small surface's arrow standing on a corner of the roof's outline (a
// half-hip template's end, on the plan of all roofs), the eave running along
// the arrow's line behind it and another edge across it: the figure's place
// behind the tail is struck, and the figure, whichever way the slope falls,
// slides beside the tail rather than onto the arrow's shaft.
class SlopeFigureAtACorner : public ::testing::TestWithParam<double> {};

TEST_P(SlopeFigureAtACorner, StandsBesideTheTailClearOfTheEdgesAndTheArrow)
{
    const double degrees = GetParam();
    auto slope = boost::make_shared<View2D::Service::SlopeDirectionDimension>(planeFalling(degrees), false);
    const View2D::SlopeDirectionDimensionView view(slope.get(), 0, 1.0);
    const Point anchor = view.getArrow().anchor;
    const double a = degrees * M_PI / 180.0;
    const math::geometry2D::Vector along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
    ReportSnap report;
    addRoofOutline(report);
    View2D::Line2D eave(View2D::Color::black(), 3.0, View2D::kSolidStipple);
    eave.setPoints(anchor - along * 3000.0, anchor);
    report.getDrawSnap().addPrimitive(eave);
    View2D::Line2D edge(View2D::Color::black(), 3.0, View2D::kSolidStipple);
    edge.setPoints(anchor - across * 3000.0, anchor + across * 3000.0);
    report.getDrawSnap().addPrimitive(edge);
    report.getDimensions().push_back(slope);
    report.layout(true);
    ASSERT_FALSE(report.getSheets().empty());

    const PageItems page = pageItems(report, slope->getText());
    ASSERT_EQ(page.figures.size(), 1u);
    const View2D::Label2D* figure = page.figures.front();
    const std::vector<Stroke>& strokes = page.strokes;
    Text::LetterMetrics metrics;
    AlignRect letters;
    ASSERT_TRUE(printedLetterBox(*figure, metrics, letters));
    for (const auto& [p, q] : strokes)
        EXPECT_FALSE(math::segmentMeetsBox(p, q, letters))
            << "the figure " << letters.left << ".." << letters.right << " x " << letters.bottom << ".." << letters.top
            << " is struck by " << p.x << "," << p.y << " - " << q.x << "," << q.y;
}

INSTANTIATE_TEST_SUITE_P(EveryWayTheSlopeFalls, SlopeFigureAtACorner,
                         ::testing::Values(0.0, 90.0, 180.0, 270.0, 30.0, 225.0));

// Two slopes over one small corner of a roof falling nearly the same way (a
// sliver of a surface beside another): their figures would print over each
// other beside their arrows, so one slides along itself until the letters
// stand apart and clear of every stroke.
TEST(SlopeFigures, OfSlopesAtOnePlaceStandApart)
{
    ReportSnap report;
    addRoofOutline(report);
    auto first = boost::make_shared<View2D::Service::SlopeDirectionDimension>(planeFalling(85.0), false);
    auto second = boost::make_shared<View2D::Service::SlopeDirectionDimension>(planeFalling(95.0), false);
    ASSERT_EQ(first->getText(), second->getText());
    report.getDimensions().push_back(first);
    report.getDimensions().push_back(second);
    report.layout(true);
    ASSERT_FALSE(report.getSheets().empty());
    Text::LetterMetrics metrics;
    const PageItems page = pageItems(report, first->getText());
    std::vector<AlignRect> figures;
    for (const View2D::Label2D* label : page.figures) {
        AlignRect letters;
        if (printedLetterBox(*label, metrics, letters))
            figures.push_back(letters);
    }
    const std::vector<Stroke>& strokes = page.strokes;
    ASSERT_EQ(figures.size(), 2u);
    const AlignRect& a = figures[0];
    const AlignRect& b = figures[1];
    EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom)
        << a.left << ".." << a.right << " x " << a.bottom << ".." << a.top << " and " << b.left << ".." << b.right
        << " x " << b.bottom << ".." << b.top;
    for (const AlignRect& figure : figures)
        for (const auto& [p, q] : strokes)
            EXPECT_FALSE(math::segmentMeetsBox(p, q, figure)) << p.x << "," << p.y << " - " << q.x << "," << q.y;
}

}  // namespace
