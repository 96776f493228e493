// Marks kept clear of the lines running past them on a placed sheet: a
// truss's number in a row of truss lines steps off the one it touches, a
// mark on its own leader stays, a mark touching the one under it steps
// apart, and one between lines narrower than itself stays and is named;
// marks that read the same spread, and those with no room between the lines
// stand out beyond the drawing's outline on leaders that do not cross, in a
// band whose depth the layout keeps for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "report/sheet_layout/mark_clearance.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/text/letter_metrics.h"

namespace {

using namespace logic_model::report;
using math::AlignRect;
using math::geometry2D::Point;
using View2D::PrimitiveList;

const AlignRect kArea(-10000, -10000, 10000, 10000);

// A mark at the sheet's norm font (3.5 mm), its text starting at its anchor
// on its baseline.
boost::shared_ptr<View2D::Label2D> mark(const std::string& text, const Point& at)
{
    auto label = boost::make_shared<View2D::Label2D>();
    label->setText(text);
    label->setPosition(at);
    label->setTextStyle(TextStyle());
    label->setScale(350.0 / (6.0 * 16.0));
    return label;
}

boost::shared_ptr<View2D::Line2D> line(const Point& a, const Point& b)
{
    auto l = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    l->setPoints(a, b);
    return l;
}

TextFrame inkOf(const View2D::Label2D& label)
{
    TextFrame frame;
    EXPECT_TRUE(printedLetterFrame(label, Text::LetterMetrics::ofThisThread(), frame));
    return frame;
}

struct Case {
    const char* name;
    // A row of truss lines, 20 mm long, through the mark "10": the one left
    // of it that far from its ink's left edge, the one right of it that far
    // from its ink's right edge, and ten more either side at that pitch.
    double leftGap, rightGap;
    bool roomFound;
};

class MarkBetweenLines : public ::testing::TestWithParam<Case> {};

TEST_P(MarkBetweenLines, StepsOffTheLineItTouchesWhereThereIsRoom)
{
    const Case& c = GetParam();
    PrimitiveList marks{mark("10", Point(1000, 1000))};
    auto* label = static_cast<View2D::Label2D*>(marks.front().get());
    const TextFrame before = inkOf(*label);
    const double left = before.origin.x + before.s0 - c.leftGap;
    const double right = before.origin.x + before.s1 + c.rightGap;
    const double pitch = right - left;
    PrimitiveList drawing;
    for (int k = -10; k <= 11; ++k)
        drawing.push_back(line(Point(left + k * pitch, 0), Point(left + k * pitch, 2000)));
    const std::vector<View2D::Label2D*> unplaced = setMarksClear({label}, {&drawing, &marks}, kArea);
    EXPECT_EQ(unplaced.empty(), c.roomFound);
    const TextFrame after = inkOf(*label);
    if (c.roomFound) {
        // Each line's ink (0.1 mm) a fifth of a millimetre and more off the
        // letters', within the room the lines leave.
        const double from = after.origin.x + after.s0 - left;
        const double room = std::fmod(from + 100.0 * pitch, pitch);
        EXPECT_GE(room, 20.0 + 5.0);
        EXPECT_GE(pitch - room - (after.s1 - after.s0), 20.0 + 5.0);
    } else {
        EXPECT_DOUBLE_EQ(after.origin.x, before.origin.x);
        EXPECT_DOUBLE_EQ(after.origin.y, before.origin.y);
    }
}

INSTANTIATE_TEST_SUITE_P(MarkClearance, MarkBetweenLines,
                         ::testing::Values(Case{"TouchingTheLeft", 2.0, 200.0, true},
                                           Case{"OnTheRight", 150.0, -10.0, true},
                                           Case{"NarrowerThanTheMark", -20.0, -20.0, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(MarkClearance, AMarkAtTheEndOfItsLeaderStays)
{
    PrimitiveList marks{mark("4", Point(1000, 1000))};
    auto* label = static_cast<View2D::Label2D*>(marks.front().get());
    const TextFrame ink = inkOf(*label);
    const Point corner = ink.at(ink.s0, ink.t0);
    PrimitiveList drawing{line(corner + math::geometry2D::Vector(-300, 300), corner)};
    EXPECT_TRUE(setMarksClear({label}, {&drawing, &marks}, kArea).empty());
    EXPECT_DOUBLE_EQ(label->getPosition().x, 1000.0);
    EXPECT_DOUBLE_EQ(label->getPosition().y, 1000.0);
}

TEST(MarkClearance, MarksOneOverTheOtherStepApart)
{
    PrimitiveList marks{mark("Д.1-3", Point(1000, 1000)), mark("Д.1-4", Point(1000, 1000))};
    auto* upper = static_cast<View2D::Label2D*>(marks.front().get());
    auto* lower = static_cast<View2D::Label2D*>(marks.back().get());
    // The lower one's ink touching the upper one's from below (sheet y runs
    // down).
    const TextFrame ink = inkOf(*upper);
    lower->setPosition(Point(1000, 1000 + (ink.t1 - ink.t0)));
    PrimitiveList drawing;
    EXPECT_TRUE(setMarksClear({upper, lower}, {&drawing, &marks}, kArea).empty());
    TextFrame a = inkOf(*upper), b = inkOf(*lower);
    a.s0 -= kMarkClearance, a.s1 += kMarkClearance, a.t0 -= kMarkClearance, a.t1 += kMarkClearance;
    EXPECT_FALSE(a.overlaps(b));
}

TEST(MarkClearance, EqualMarksOneOverTheOtherSpreadAndOnOneLineStay)
{
    PrimitiveList marks{mark("19", Point(1000, 1000)), mark("19", Point(1000, 1000)),
                        mark("19", Point(2000, 1000)), mark("19", Point(2000, 1000))};
    std::vector<View2D::Label2D*> all;
    for (const auto& m : marks)
        all.push_back(static_cast<View2D::Label2D*>(m.get()));
    const TextFrame ink = inkOf(*all[0]);
    // The second a third of its ink's height under the first (sheet y runs
    // down); the fourth a blank after the third, on its line.
    all[1]->setPosition(Point(1000, 1000 + 1.35 * (ink.t1 - ink.t0)));
    all[3]->setPosition(Point(2000 + (ink.s1 - ink.s0) + 0.5 * ink.size, 1000));
    const Point third = all[3]->getPosition();
    PrimitiveList drawing;
    EXPECT_TRUE(setMarksClear(all, {&drawing, &marks}, kArea).empty());
    TextFrame a = inkOf(*all[0]);
    const TextFrame b = inkOf(*all[1]);
    const double apart = 0.75 * ink.size;
    a.s0 -= apart, a.s1 += apart, a.t0 -= apart, a.t1 += apart;
    EXPECT_FALSE(a.overlaps(b));
    EXPECT_DOUBLE_EQ(all[3]->getPosition().x, third.x);
    EXPECT_DOUBLE_EQ(all[3]->getPosition().y, third.y);
}

TEST(MarkClearance, MarksWithNoRoomStandOutBeyondTheOutlineOnLeadersThatDoNotCross)
{
    // Truss lines 1 mm apart, 40 mm long: no mark fits between them.
    PrimitiveList drawing;
    for (int k = 0; k <= 60; ++k)
        drawing.push_back(line(Point(k * 100.0, 0), Point(k * 100.0, 4000)));
    const AlignRect outline(0, 0, 6000, 4000);
    PrimitiveList marks{mark("3", Point(1000, 700)), mark("1", Point(1210, 900)), mark("2", Point(1450, 600))};
    std::vector<View2D::Label2D*> crowded;
    std::vector<Point> members;
    for (const auto& m : marks) {
        crowded.push_back(static_cast<View2D::Label2D*>(m.get()));
        const TextFrame ink = inkOf(*crowded.back());
        members.push_back(ink.at((ink.s0 + ink.s1) / 2.0, (ink.t0 + ink.t1) / 2.0));
    }
    ASSERT_EQ(setMarksClear(crowded, {&drawing, &marks}, kArea).size(), crowded.size());
    PrimitiveList leaders;
    MarkRows rows;
    rows.fill(-1.0);
    EXPECT_TRUE(setMarksOut(crowded, {&drawing, &marks}, outline, kArea, leaders, &rows).empty());
    ASSERT_EQ(leaders.size(), crowded.size());
    std::vector<double> inRow;
    double farthest = outline.bottom;
    auto drawn = leaders.begin();
    for (std::size_t k = 0; k < crowded.size(); ++k, ++drawn) {
        const AlignRect box = inkOf(*crowded[k]).bounds();
        // Beyond the outline's side nearest to it (sheet y runs down: its
        // top), clear of the lines' ends.
        EXPECT_LE(box.top, outline.bottom - kMarkClearance) << crowded[k]->getText();
        const auto& leader = static_cast<const View2D::Line2D&>(**drawn);
        // From the mark's place on its member straight to its letters.
        EXPECT_NEAR((leader.getStart() - members[k]).length(), 0.0, 1e-6);
        EXPECT_NEAR(leader.getEnd().x, members[k].x, 1e-6);
        EXPECT_LT(leader.getEnd().y, outline.bottom);
        EXPECT_GE(leader.getEnd().y, box.top);
        inRow.push_back(box.center().x);
        farthest = std::min(farthest, box.bottom);
    }
    // The row's band reaches past its farthest mark by a mark's room; no
    // mark went out past the other sides.
    EXPECT_NEAR(rows[kMarksAbove], outline.bottom - farthest + 2.0 * kMarkClearance, 1e-6);
    EXPECT_EQ(rows[kMarksLeft], 0.0);
    EXPECT_EQ(rows[kMarksRight], 0.0);
    EXPECT_EQ(rows[kMarksBelow], 0.0);
    // In the row as their members stand, so that no two leaders cross.
    EXPECT_LT(inRow[0], inRow[1]);
    EXPECT_LT(inRow[1], inRow[2]);
    EXPECT_TRUE(setMarksClear(crowded, {&drawing, &marks, &leaders}, kArea).empty());
}

TEST(MarkClearance, MarksPiledAtOnePointAmidLinesGoOutEachOnItsOwnLeader)
{
    // Trusses fanned out of one point, 0.6 mm wide, their numbers all set at
    // one place by it: no number finds room between the lines.
    PrimitiveList drawing;
    const Point hub(3000, 2000);
    for (int k = 0; k < 24; ++k) {
        const double a = k * 3.14159265358979 / 12.0;
        auto l = boost::make_shared<View2D::Line2D>(View2D::Color::black(), 3.0, View2D::kSolidStipple);
        l->setPoints(hub, hub + math::geometry2D::Vector(1800.0 * std::cos(a), 1800.0 * std::sin(a)));
        drawing.push_back(l);
    }
    const AlignRect outline(1200, 200, 4800, 3800);
    PrimitiveList marks;
    std::vector<View2D::Label2D*> piled;
    for (const char* text : {"2", "8", "3", "5", "7"}) {
        marks.push_back(mark(text, Point(3050, 1950)));
        piled.push_back(static_cast<View2D::Label2D*>(marks.back().get()));
    }
    const std::vector<View2D::Label2D*> unroomed = setMarksClear(piled, {&drawing, &marks}, kArea);
    ASSERT_FALSE(unroomed.empty());
    PrimitiveList leaders;
    EXPECT_TRUE(setMarksOut(unroomed, {&drawing, &marks}, outline, kArea, leaders).empty());
    EXPECT_EQ(leaders.size(), unroomed.size());
    // None stands over another, nor in a line or on a leader: none moves.
    std::vector<Point> set;
    for (const View2D::Label2D* m : piled)
        set.push_back(m->getPosition());
    EXPECT_TRUE(setMarksClear(piled, {&drawing, &marks, &leaders}, kArea).empty());
    for (std::size_t k = 0; k < piled.size(); ++k)
        EXPECT_NEAR((piled[k]->getPosition() - set[k]).length(), 0.0, 1e-6) << piled[k]->getText();
    for (std::size_t i = 0; i < piled.size(); ++i)
        for (std::size_t j = i + 1; j < piled.size(); ++j)
            EXPECT_FALSE(inkOf(*piled[i]).overlaps(inkOf(*piled[j])))
                << piled[i]->getText() << " over " << piled[j]->getText();
}

TEST(MarkClearance, AMarkClosedInByChainsStandsNearItsMemberOnALeaderCrossingNone)
{
    // A short piece crowded by lines, chains past every side of the
    // drawing: a leader out past any side would cross one.
    PrimitiveList drawing;
    for (int k = 0; k <= 4; ++k)
        drawing.push_back(line(Point(2800.0 + k * 100.0, 800), Point(2800.0 + k * 100.0, 1200)));
    PrimitiveList chain{line(Point(0, 500), Point(6000, 500)), line(Point(500, 0), Point(500, 4000)),
                        line(Point(5500, 0), Point(5500, 4000)), line(Point(0, 3500), Point(6000, 3500))};
    const AlignRect outline(0, 0, 6000, 4000);
    PrimitiveList marks{mark("1", Point(3000, 1000))};
    auto* crowded = static_cast<View2D::Label2D*>(marks.front().get());
    const TextFrame before = inkOf(*crowded);
    const Point member = before.at((before.s0 + before.s1) / 2.0, (before.t0 + before.t1) / 2.0);
    PrimitiveList leaders;
    const DimensionChains chains{&chain, {}};
    EXPECT_TRUE(setMarksOut({crowded}, {&drawing, &chain, &marks}, outline, kArea, leaders, nullptr, &chains).empty());
    ASSERT_EQ(leaders.size(), 1u);
    const auto& leader = static_cast<const View2D::Line2D&>(*leaders.front());
    EXPECT_NEAR((leader.getStart() - member).length(), 0.0, 1e-6);
    // Within the chains, a few of its letters' heights off its member.
    const AlignRect box = inkOf(*crowded).bounds();
    EXPECT_GT(box.bottom, 500.0);
    EXPECT_LT(box.top, 3500.0);
    EXPECT_GT(box.left, 500.0);
    EXPECT_LT(box.right, 5500.0);
    EXPECT_LT((box.center() - member).length(), 10.0 * before.size);
    EXPECT_TRUE(setMarksClear({crowded}, {&drawing, &chain, &marks, &leaders}, kArea).empty());
}

}  // namespace
