// The figures and axis bubbles of a plan with close axes (1000 mm apart at
// 1:200: 5 mm on paper, less than a figure's length or a bubble's width):
// the figures of a chain stand a row apart where they do not fit their
// spans, and every other bubble of a close group one bubble further out,
// so that nothing prints over anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "report/sheet_layout/axis_bubble_stagger.h"
#include "report/sheet_layout/sheet_lettering.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"

namespace {

using namespace logic_model::report;
using math::AlignRect;
using math::geometry2D::distanceToSegment;
using math::geometry2D::Point;
using math::geometry2D::Vector;
using View2D::PrimitiveList;

const AlignRect kSheet(-5000, -5000, 10000, 10000);

boost::shared_ptr<View2D::Line2D> line(const Point& a, const Point& b)
{
    auto l = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    l->setPoints(a, b);
    return l;
}

// A text at the sheet's norm font, centred on the point.
boost::shared_ptr<View2D::Label2D> textAt(const std::string& text, const Point& at, int vertical = 0)
{
    auto label = boost::make_shared<View2D::Label2D>();
    label->setText(text);
    label->setHorizontalAlignment(1);
    label->setVerticalAlignment(vertical);
    label->setTextStyle(TextStyle());
    label->setScale(SheetLettering::kNormFont / (SheetLettering::kFontPerStyleHeight * TextStyle().height));
    label->setPosition(at);
    return label;
}

// The figure's baseline moved a little above its line (y = 0), as a
// dimension sets it.
boost::shared_ptr<View2D::Label2D> standingOn(boost::shared_ptr<View2D::Label2D> figure)
{
    TextFrame frame;
    EXPECT_TRUE(printedSheetFrame(*figure, frame));
    figure->setPosition(figure->getPosition() - frame.up * (frame.origin.y * frame.up.y) + frame.up * 30.0);
    return figure;
}

// A chain of spans along y = 0 (sheet units, y down), its extension lines
// rising from the walls above, its figures standing on it; the chain's
// total on the next tier below.
struct Chain {
    PrimitiveList page;
    std::vector<DimensionFigure> figures;
    std::vector<boost::shared_ptr<View2D::Label2D>> texts;
    std::vector<boost::shared_ptr<View2D::Line2D>> lines;

    explicit Chain(const std::vector<std::pair<double, std::string>>& spans)
    {
        double x = 0.0;
        page.push_back(line(Point(0, -3000), Point(0, 80)));
        for (const auto& [length, figure] : spans) {
            const double to = x + length;
            lines.push_back(line(Point(x, 0), Point(to, 0)));
            page.push_back(lines.back());
            page.push_back(line(Point(to, -3000), Point(to, 80)));
            texts.push_back(standingOn(textAt(figure, Point((x + to) / 2.0, 0.0))));
            page.push_back(texts.back());
            figures.push_back({texts.back().get(), lines.back().get(), false});
            x = to;
        }
        page.push_back(line(Point(0, 700), Point(x, 700)));
    }
};

TEST(CloseAnnotations, ChainFiguresOfCloseAxesStandARowApartAndNeverPrintOverEachOther)
{
    // 1000, 1000, 1500, 500 and 1000 mm at 1:200 between a 4500 and a 2500.
    Chain chain({{2250, "4500"}, {500, "1000"}, {500, "1000"}, {750, "1500"}, {250, "500"}, {500, "1000"},
                 {1250, "2500"}});
    PrimitiveList extensions;
    const auto unplaced = setFiguresClear(chain.figures, {&chain.page}, kSheet, extensions);
    std::vector<TextFrame> frames;
    for (const auto& text : chain.texts) {
        TextFrame frame;
        ASSERT_TRUE(printedSheetFrame(*text, frame));
        frames.push_back(frame);
    }
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(frames[i].overlaps(frames[j]))
                << chain.texts[i]->getText() << " over " << chain.texts[j]->getText() << " (figures " << i << ", "
                << j << ")";
    // The wide spans keep their figures where they stood.
    EXPECT_EQ(chain.texts.front()->getPosition().x, 1125.0);
    EXPECT_EQ(chain.texts.back()->getPosition().x, 5375.0);
    EXPECT_LT(chain.texts.front()->getPosition().y, 0.0);
    // Some crowded figure went across its line, under it, clear of every
    // line there.
    bool below = false;
    for (std::size_t k = 0; k < frames.size(); ++k)
        below = below || chain.texts[k]->getPosition().y > 0.0;
    EXPECT_TRUE(below);
    EXPECT_LT(unplaced.size(), 4u);
}

// Whether the two strokes cross or touch.
bool strokesMeet(const Point& a0, const Point& a1, const Point& b0, const Point& b1)
{
    return math::geometry2D::segmentsCross(a0, a1, b0, b1) == 1 || distanceToSegment(a0, b0, b1) < 1.0 ||
           distanceToSegment(a1, b0, b1) < 1.0;
}

// A bubble of the sheet's norm size at the end of an axis running from it
// the other way than `out` (along y by default, the axis running up from it,
// y down): bubble, leader to the axis, name.
struct Bubble {
    boost::shared_ptr<View2D::Arc2D> circle;
    boost::shared_ptr<View2D::Line2D> leader;
    boost::shared_ptr<View2D::Label2D> name;
    static constexpr double kRadius = 330.0;

    Bubble(double x, const std::string& text, PrimitiveList& out) : Bubble(Point(x, 2000), Vector(0, 1), text, out) {}
    Bubble(const Point& centre, const Vector& outwards, const std::string& text, PrimitiveList& out)
    {
        circle = boost::make_shared<View2D::Arc2D>();
        circle->setArc(Point(), kRadius, 0.0, 360.0, 5.0);
        circle->setCenter(centre);
        leader = line(centre - outwards * kRadius, centre - outwards * (5.0 * kRadius));
        name = textAt(text, centre, 1);
        out.push_back(circle);
        out.push_back(leader);
        out.push_back(name);
    }
};

TEST(CloseAnnotations, EveryOtherBubbleOfACloseGroupStandsOneBubbleFurtherOutOnItsLeader)
{
    PrimitiveList axes;
    std::vector<Bubble> bubbles;
    for (const auto& [x, name] : std::vector<std::pair<double, std::string>>{
             {0, "А"}, {2250, "Б"}, {2750, "В"}, {3250, "Г"}, {5000, "Д"}})
        bubbles.emplace_back(x, name, axes);
    staggerCloseBubbles({&axes}, kSheet);
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        for (std::size_t j = i + 1; j < bubbles.size(); ++j)
            EXPECT_GT((bubbles[i].circle->getCenter() - bubbles[j].circle->getCenter()).length(),
                      2.0 * Bubble::kRadius)
                << i << " and " << j;
    const double row = bubbles[2].circle->getCenter().y - 2000.0;
    EXPECT_GT(row, 2.0 * Bubble::kRadius);
    for (std::size_t k : {0u, 1u, 3u, 4u})
        EXPECT_EQ(bubbles[k].circle->getCenter(), Point(bubbles[k].circle->getCenter().x, 2000)) << k;
    // The moved one keeps its name inside and its leader from the axis to
    // its edge.
    const Bubble& moved = bubbles[2];
    EXPECT_EQ(moved.name->getPosition(), moved.circle->getCenter());
    EXPECT_NEAR(moved.leader->getStart().y, moved.circle->getCenter().y - Bubble::kRadius, 1e-6);
    EXPECT_EQ(moved.leader->getEnd(), Point(2750, 2000 - 5.0 * Bubble::kRadius));
}

// Twenty axes 100 mm apart at 1:100, a millimetre on paper: the group takes
// as many rows out as its bubbles need, each row's bubbles clear of each
// other; with no frame, as the layout measures a drawing.
TEST(CloseAnnotations, AGroupTighterThanFourRowsTakesAsManyAsItNeeds)
{
    PrimitiveList axes;
    std::vector<Bubble> bubbles;
    bubbles.reserve(20);
    for (int k = 0; k < 20; ++k)
        bubbles.emplace_back(100.0 * k, std::to_string(k + 1), axes);
    staggerCloseBubbles({&axes});
    double farthest = 0.0;
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        farthest = std::max(farthest, bubbles[i].circle->getCenter().y - 2000.0);
        for (std::size_t j = i + 1; j < bubbles.size(); ++j)
            EXPECT_GE((bubbles[i].circle->getCenter() - bubbles[j].circle->getCenter()).length(),
                      2.0 * Bubble::kRadius + 50.0 - 1e-6)
                << i + 1 << " and " << j + 1;
    }
    // 7.1 mm a bubble and its gap, 1 mm apart: eight rows.
    EXPECT_NEAR(farthest, 7.0 * (2.0 * Bubble::kRadius + 50.0), 1e-6);
}

// Two axes closer than a bubble's width and a half (2.5 mm): the bubble a
// row out cannot take its leader straight on past the nearer one, so its
// leader leaves the axis's end slanted away from it, the bubble clear.
TEST(CloseAnnotations, ALeaderPastANearerBubbleSlantsAwayFromIt)
{
    PrimitiveList axes;
    Bubble first(0, "6", axes), second(250, "5", axes);
    const Point firstAxisEnd = first.leader->getEnd(), secondAxisEnd = second.leader->getEnd();
    staggerCloseBubbles({&axes}, kSheet);
    const bool firstStays = first.circle->getCenter() == Point(0, 2000);
    const Bubble& nearer = firstStays ? first : second;
    const Bubble& farther = firstStays ? second : first;
    const Point axisEnd = firstStays ? secondAxisEnd : firstAxisEnd;
    EXPECT_EQ(nearer.circle->getCenter(), Point(nearer.circle->getCenter().x, 2000)) << "neither stays";
    EXPECT_EQ(nearer.circle->getCenter().x, nearer.leader->getEnd().x) << "the nearer one left its axis";
    const Point at = farther.circle->getCenter();
    EXPECT_NEAR(at.y, 2000 + 2.0 * Bubble::kRadius + 50.0, 1e-6) << "not a row out";
    EXPECT_GT(std::fabs(at.x - nearer.circle->getCenter().x), std::fabs(axisEnd.x - nearer.circle->getCenter().x))
        << "not aside, away from the nearer bubble";
    EXPECT_GE((at - nearer.circle->getCenter()).length(), 2.0 * Bubble::kRadius + 50.0 - 1e-6);
    EXPECT_EQ(farther.leader->getEnd(), axisEnd);
    EXPECT_NEAR((farther.leader->getStart() - at).length(), Bubble::kRadius, 1e-6);
    EXPECT_GT(distanceToSegment(nearer.circle->getCenter(), farther.leader->getStart(), farther.leader->getEnd()),
              Bubble::kRadius);
    const Vector nameOff = farther.name->getPosition() - at;
    EXPECT_LE(std::fabs(nameOff.x), 1.0);
    EXPECT_LE(std::fabs(nameOff.y), 1.0);
}

TEST(CloseAnnotations, ABubbleWithNoRoomBeforeTheFrameStaysWhereItIs)
{
    PrimitiveList axes;
    Bubble first(0, "1", axes), second(400, "2", axes);
    staggerCloseBubbles({&axes}, AlignRect(-1000, -1000, 1000, 2400));
    EXPECT_EQ(second.circle->getCenter(), Point(400, 2000));
}

// Two axes of different directions ending near one spot: the bubbles step
// out along their own axes until the two circles stand apart and neither
// leader, drawn on from the axis to its bubble's edge, runs through the
// other bubble; each name inside its bubble. An upright axis met by a
// slanted one's end, and two slanted axes crossing by their ends (the
// octagon's diagonals), where the one's leader would run through the other
// wherever either stood alone; no leader across the other.
TEST(CloseAnnotations, BubblesOfAxesOfTwoDirectionsEndingTogetherStandApart)
{
    const double half = std::sqrt(0.5);
    struct Case {
        const char* name;
        Point firstAt;
        Vector firstOut;
        Point secondAt;
        Vector secondOut;
    };
    for (const Case& c : {Case{"upright and slanted", Point(1000, 2000), Vector(0, 1), Point(1100, 2050),
                               Vector(half, half)},
                          Case{"crossing diagonals", Point(1000, 2000), Vector(half, half), Point(1050, 2000),
                               Vector(-half, half)}}) {
        SCOPED_TRACE(c.name);
        PrimitiveList axes;
        Bubble first(c.firstAt, c.firstOut, "В*", axes);
        Bubble second(c.secondAt, c.secondOut, "Г*", axes);
        const Point firstLeaderEnd = first.leader->getEnd(), secondLeaderEnd = second.leader->getEnd();
        staggerCloseBubbles({&axes}, kSheet);
        EXPECT_GT((first.circle->getCenter() - second.circle->getCenter()).length(), 2.0 * Bubble::kRadius);
        for (const Bubble* b : {&first, &second}) {
            const Bubble* other = b == &first ? &second : &first;
            // A label stands at whole sheet units: at the middle to within one.
            const Vector nameOff = b->name->getPosition() - b->circle->getCenter();
            EXPECT_LE(std::fabs(nameOff.x), 1.0);
            EXPECT_LE(std::fabs(nameOff.y), 1.0);
            const Vector out = b == &first ? c.firstOut : c.secondOut;
            const Vector fromAxis = b->circle->getCenter() - b->leader->getEnd();
            EXPECT_NEAR(fromAxis.x * out.y - fromAxis.y * out.x, 0.0, 1e-6) << "off its own axis";
            EXPECT_NEAR((b->leader->getStart() - b->circle->getCenter()).length(), Bubble::kRadius, 1e-6);
            EXPECT_GT(distanceToSegment(other->circle->getCenter(), b->leader->getStart(), b->leader->getEnd()),
                      Bubble::kRadius)
                << b->name->getText() << "'s leader runs through " << other->name->getText();
        }
        // Where the two could stand apart only with their leaders across
        // each other, one leader starts past the crossing on its own axis's
        // line.
        for (const auto& [b, out, end] : {std::tuple{&first, c.firstOut, firstLeaderEnd},
                                          std::tuple{&second, c.secondOut, secondLeaderEnd}}) {
            const Vector along = b->leader->getEnd() - end;
            EXPECT_NEAR(along.x * out.y - along.y * out.x, 0.0, 1e-6) << b->name->getText() << " left its axis";
            EXPECT_GE(along.dot(out), -1e-6) << b->name->getText() << "'s leader runs back past its axis's end";
        }
        EXPECT_FALSE(strokesMeet(first.leader->getStart(), first.leader->getEnd(), second.leader->getStart(),
                                 second.leader->getEnd()));
    }
}

}  // namespace

namespace {

// Two slanted axes, at 30 and at 60 degrees, whose lines cross just past
// their bubbles (the ends of a trapezoid's slanted walls): the leaders no
// longer cross; each runs along its own axis's line, a bubble's radius long
// at least, and stands clear of the other bubble.
TEST(CloseAnnotations, LeadersOfAxesCrossingByTheirBubblesDoNotCross)
{
    const double c = std::sqrt(3.0) / 2.0;
    PrimitiveList axes;
    Bubble first(Point(2000, 2000), Vector(c, 0.5), "А*", axes);
    Bubble second(Point(1000, 2000), Vector(-0.5, c), "Б*", axes);
    ASSERT_TRUE(strokesMeet(first.leader->getStart(), first.leader->getEnd(), second.leader->getStart(),
                            second.leader->getEnd()));
    const Point firstAxis = first.leader->getEnd(), secondAxis = second.leader->getEnd();
    staggerCloseBubbles({&axes}, kSheet);
    EXPECT_FALSE(strokesMeet(first.leader->getStart(), first.leader->getEnd(), second.leader->getStart(),
                             second.leader->getEnd()));
    for (const auto& [b, out, axisPoint] : {std::tuple{&first, Vector(c, 0.5), firstAxis},
                                            std::tuple{&second, Vector(-0.5, c), secondAxis}}) {
        SCOPED_TRACE(b->name->getText());
        const Bubble* other = b == &first ? &second : &first;
        for (const Point& p : {b->leader->getEnd(), b->circle->getCenter()}) {
            const Vector off = p - axisPoint;
            EXPECT_NEAR(off.x * out.y - off.y * out.x, 0.0, 1.0) << "off its own axis";
        }
        EXPECT_NEAR((b->leader->getStart() - b->circle->getCenter()).length(), Bubble::kRadius, 1e-6);
        EXPECT_GE((b->leader->getEnd() - b->leader->getStart()).length(), Bubble::kRadius - 1e-6);
        EXPECT_GT(distanceToSegment(other->circle->getCenter(), b->leader->getStart(), b->leader->getEnd()),
                  Bubble::kRadius);
        const Vector nameOff = b->name->getPosition() - b->circle->getCenter();
        EXPECT_LE(std::fabs(nameOff.x), 1.0);
        EXPECT_LE(std::fabs(nameOff.y), 1.0);
    }
    EXPECT_GT((first.circle->getCenter() - second.circle->getCenter()).length(), 2.0 * Bubble::kRadius);
}

}  // namespace
