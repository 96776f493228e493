// A dimension's figure on a placed sheet set clear of the lines that run
// through it, at any angle: along its own line while the line has room, past
// its end with the line drawn on under it where it has none, and left where
// it was (for the lines to open behind it) where no place is clear. A
// member's sloped mark slides along its member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "report/output/line_widths.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/line_2d.h"

namespace {

using namespace logic_model::report;
using math::AlignRect;
using math::geometry2D::Point;
using math::geometry2D::Vector;
using View2D::PrimitiveList;

const AlignRect kArea(-20000, -20000, 20000, 20000);

boost::shared_ptr<View2D::Line2D> line(const Point& a, const Point& b)
{
    auto l = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    l->setPoints(a, b);
    return l;
}

// The direction a text of that angle reads on a sheet (y down).
Vector reading(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return Vector(std::cos(a), -std::sin(a));
}

// "2750" as a dimension sets it: centred on the middle of its line, reading
// along it.
boost::shared_ptr<View2D::Label2D> figureAt(const Point& middle, double degrees)
{
    auto label = boost::make_shared<View2D::Label2D>();
    label->setText("2750");
    label->setAngle(degrees);
    label->setHorizontalAlignment(1);
    TextStyle style;
    style.height = 20;
    label->setTextStyle(style);
    label->setPosition(middle);
    // Standing on the line: its baseline a little off it on its tops' side.
    TextFrame frame;
    EXPECT_TRUE(printedSheetFrame(*label, frame));
    label->setPosition(middle - frame.up * (frame.origin - middle).dot(frame.up) + frame.up * 10.0);
    return label;
}

// Whether a stroke of the list runs through the letters or the gap round
// them (the baseline's side excepted: the figure's own line runs there).
bool struck(const View2D::Label2D& label, const PrimitiveList& strokes)
{
    TextFrame clear;
    EXPECT_TRUE(printedSheetFrame(label, clear));
    clear.s0 -= kLineGapToText - 1.0;
    clear.s1 += kLineGapToText - 1.0;
    clear.t0 = 1.0;
    clear.t1 += kLineGapToText - 1.0;
    double from = 0.0, to = 0.0;
    for (const auto& primitive : strokes)
        if (primitive->getTypeId() == View2D::kLine2D) {
            const auto& l = static_cast<const View2D::Line2D&>(*primitive);
            if (clear.clip(l.getStart(), l.getEnd(), 0.0, from, to))
                return true;
        }
    return false;
}

class FigureAtAnyAngle : public ::testing::TestWithParam<double> {};

TEST_P(FigureAtAnyAngle, SlidesAlongItsLineOffALineAcrossIt)
{
    const double degrees = GetParam();
    const Vector along = reading(degrees);
    const Point middle(1000, 1000);
    const auto own = line(middle - along * 3000.0, middle + along * 3000.0);
    const auto figure = figureAt(middle, degrees);
    // A line across the figure's middle, square to it.
    const Vector across(-along.y, along.x);
    const auto crossing = line(middle - across * 600.0, middle + across * 600.0);
    PrimitiveList page{own, crossing, figure};
    ASSERT_TRUE(struck(*figure, {crossing}));

    PrimitiveList extensions;
    const auto unplaced = setFiguresClear({{figure.get(), own.get(), false}}, {&page}, kArea, extensions);
    EXPECT_TRUE(unplaced.empty());
    EXPECT_TRUE(extensions.empty());
    EXPECT_FALSE(struck(*figure, page));
    // Moved along its line only, and not further than its own length.
    const Vector moved = figure->getPosition() - figureAt(middle, degrees)->getPosition();
    EXPECT_NEAR(moved.dot(across), 0.0, 2.0);
    EXPECT_LT(moved.length(), 900.0);
}

INSTANTIATE_TEST_SUITE_P(Angles, FigureAtAnyAngle, ::testing::Values(0.0, 30.0, 60.0, 90.0, 120.0, -30.0, -90.0, 210.0));

// A drawing reaching a billion kilometres (a broken model's member) sets its
// figures far from the origin, where a step of a figure's size no longer
// changes a coordinate: the figure still finds its place, or none, and the
// search ends.
TEST(DimensionFigures, AFigureFarOutOnAnEndlessLineFindsItsPlaceAndTheSearchEnds)
{
    const double far = 1.2e18;
    const Point middle(1000, far);
    const auto own = line(Point(1000, -far), Point(1000, 2.0 * far));
    const auto figure = figureAt(middle, 90.0);
    const auto crossing = line(middle - Vector(600, 0), middle + Vector(600, 0));
    PrimitiveList page{own, crossing, figure};
    PrimitiveList extensions;
    const AlignRect area(-far, -far, far * 3.0, far * 3.0);
    const auto unplaced = setFiguresClear({{figure.get(), own.get(), false}}, {&page}, area, extensions);
    EXPECT_LE(unplaced.size(), 1u);
}

TEST(DimensionFigures, AFigureLongerThanItsLineStandsPastItsEndOnTheLineDrawnOn)
{
    const Point middle(0, 0);
    const auto own = line(Point(-150, 0), Point(150, 0));
    const auto figure = figureAt(middle, 0.0);
    // Extension lines at the line's ends run through the figure.
    const auto start = line(Point(-150, -400), Point(-150, 100));
    const auto end = line(Point(150, -400), Point(150, 100));
    PrimitiveList page{own, start, end, figure};
    ASSERT_TRUE(struck(*figure, page));

    PrimitiveList extensions;
    EXPECT_TRUE(setFiguresClear({{figure.get(), own.get(), false}}, {&page}, kArea, extensions).empty());
    EXPECT_FALSE(struck(*figure, page));
    ASSERT_EQ(extensions.size(), 1u);
    // The piece goes on from the line's end under the whole figure.
    const auto& piece = static_cast<const View2D::Line2D&>(*extensions.front());
    TextFrame frame;
    ASSERT_TRUE(printedSheetFrame(*figure, frame));
    const AlignRect letters = frame.bounds();
    const double from = std::min(piece.getStart().x, piece.getEnd().x), to = std::max(piece.getStart().x, piece.getEnd().x);
    EXPECT_TRUE(from == 150 || to == -150);
    EXPECT_LE(from, letters.left);
    EXPECT_GE(to, letters.right);
    EXPECT_DOUBLE_EQ(piece.getStart().y, 0.0);
}

// Past one end the line drawn on under the figure would run through a text
// standing at the line's height (a course scale's figure beside a level
// mark): the figure takes the other end, and its piece of line meets no text.
TEST(DimensionFigures, AFigurePastItsEndDrawsItsLineOnThroughNoOtherText)
{
    for (const double side : {-1.0, 1.0}) {
        SCOPED_TRACE(side);
        const auto own = line(Point(-150, 0), Point(150, 0));
        const auto figure = figureAt(Point(0, 0), 0.0);
        const auto start = line(Point(-150, -400), Point(-150, 100));
        const auto end = line(Point(150, -400), Point(150, 100));
        TextFrame letters;
        ASSERT_TRUE(printedSheetFrame(*figure, letters));
        const double width = letters.s1 - letters.s0;
        // A text under the figure's baseline, its top 5 units over the line
        // (y runs down), reaching from past the end on that side to under where the
        // figure's middle would stand there.
        auto other = boost::make_shared<View2D::Label2D>(*figure);
        other->setText("2500");
        TextFrame otherFrame;
        ASSERT_TRUE(printedSheetFrame(*other, otherFrame));
        const AlignRect box = otherFrame.bounds();
        const double farEdge = side * (150.0 + kLineGapToText + 0.5 * width);
        const double left = side > 0 ? farEdge : farEdge - box.width();
        other->setPosition(other->getPosition() + Vector(left - box.left, -5.0 - box.bottom));
        ASSERT_TRUE(printedSheetFrame(*other, otherFrame));
        PrimitiveList page{own, start, end, figure, other};

        PrimitiveList extensions;
        EXPECT_TRUE(setFiguresClear({{figure.get(), own.get(), false}}, {&page}, kArea, extensions).empty());
        EXPECT_FALSE(struck(*figure, page));
        ASSERT_EQ(extensions.size(), 1u);
        const auto& piece = static_cast<const View2D::Line2D&>(*extensions.front());
        double from = 0.0, to = 0.0;
        EXPECT_FALSE(otherFrame.clip(piece.getStart(), piece.getEnd(), 0.0, from, to))
            << piece.getStart().x << " .. " << piece.getEnd().x;
        EXPECT_LT(side * (figure->getPosition().x), 0.0);
    }
}

TEST(DimensionFigures, AFigureFencedInOnEverySideStaysForItsLinesToOpen)
{
    const auto own = line(Point(-150, 0), Point(150, 0));
    const auto figure = figureAt(Point(0, 0), 0.0);
    PrimitiveList page{own, figure};
    for (double x = -3000; x <= 3000; x += 40)
        page.push_back(line(Point(x, -1000), Point(x, 1000)));
    const Point before = figure->getPosition();
    PrimitiveList extensions;
    const auto unplaced = setFiguresClear({{figure.get(), own.get(), false}}, {&page}, kArea, extensions);
    ASSERT_EQ(unplaced.size(), 1u);
    EXPECT_EQ(unplaced.front(), figure.get());
    EXPECT_EQ(figure->getPosition(), before);
    EXPECT_TRUE(extensions.empty());
}

TEST(DimensionFigures, AFigureClearWhereItStandsStaysAndOneOnALeaderIsLeftAlone)
{
    const auto own = line(Point(-3000, 0), Point(3000, 0));
    const auto clear = figureAt(Point(0, 0), 0.0);
    const auto onLeader = figureAt(Point(0, 2000), 0.0);
    PrimitiveList page{own, clear, onLeader, line(Point(0, 1500), Point(0, 2500))};
    const Point clearAt = clear->getPosition(), leaderAt = onLeader->getPosition();
    PrimitiveList extensions;
    EXPECT_TRUE(setFiguresClear({{clear.get(), own.get(), false}, {onLeader.get(), nullptr, false}}, {&page},
                                kArea, extensions)
                    .empty());
    EXPECT_EQ(clear->getPosition(), clearAt);
    EXPECT_EQ(onLeader->getPosition(), leaderAt);
}

// A line passing just beyond the gap beside a figure leaves it where it
// stands when it is thin; a thick one (a roof's or a wall's outline) keeps
// the gap with its ink, so the figure moves along its line until the ink
// is the gap away from its letters.
TEST(DimensionFigures, AThickLineKeepsTheGapFromAFigureWithItsInk)
{
    struct Case {
        double width;  // the line's width as drawn
        bool moves;
    } cases[] = {{1.0, false}, {2.0, true}, {3.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto own = line(Point(-3000, 0), Point(3000, 0));
        const auto figure = figureAt(Point(0, 0), 0.0);
        TextFrame letters;
        ASSERT_TRUE(printedSheetFrame(*figure, letters));
        const AlignRect box = letters.bounds();
        // Upright, just right of the figure, 5 units beyond the gap.
        const double x = box.right + kLineGapToText + 5.0;
        auto beside = line(Point(x, -1000), Point(x, 1000));
        beside->setLineWidth(c.width);
        PrimitiveList page{own, beside, figure};
        const Point before = figure->getPosition();
        PrimitiveList extensions;
        EXPECT_TRUE(setFiguresClear({{figure.get(), own.get(), false}}, {&page}, kArea, extensions).empty());
        EXPECT_EQ(figure->getPosition() != before, c.moves);
        ASSERT_TRUE(printedSheetFrame(*figure, letters));
        // Sheet units (0.01 mm) per page unit (0.1 mm), half the ink past a
        // thin line's.
        const double thin = report_output::printedLineWidth(1.0);
        const double ink = 10.0 * (report_output::printedLineWidth(c.width) - thin) / 2.0;
        const AlignRect moved = letters.bounds();
        EXPECT_GE(std::min(std::fabs(x - moved.right), std::fabs(moved.left - x)), kLineGapToText + ink - 1.0);
    }
}

TEST(DimensionFigures, AMembersSlopedMarkSlidesAlongTheMemberOffALineThatEndsOnIt)
{
    const double degrees = 35.0;
    const Vector along = reading(degrees);
    const Vector across(-along.y, along.x);
    const Point middle(0, 0);
    const auto mark = figureAt(middle, degrees);
    mark->setText("СН1");
    // The member's edges well clear of the mark, and a neighbour's edge
    // ending on the mark's middle.
    const auto upper = line(middle - along * 2000.0 - across * 400.0, middle + along * 2000.0 - across * 400.0);
    const auto lower = line(middle - along * 2000.0 + across * 400.0, middle + along * 2000.0 + across * 400.0);
    const auto neighbour = line(middle + Vector(0, -50), middle + Vector(5000, -50));
    PrimitiveList page{upper, lower, neighbour, mark};
    ASSERT_TRUE(struck(*mark, {neighbour}));
    PrimitiveList extensions;
    EXPECT_TRUE(setFiguresClear({{mark.get(), nullptr, true}}, {&page}, kArea, extensions).empty());
    EXPECT_FALSE(struck(*mark, page));
    EXPECT_TRUE(extensions.empty());
}

}  // namespace
