/*
 * Checks chains, which are closed walks over numbered wall bands, from cleaning through sorting to
 * the outline drawn beside them. Each link holds an element number and the point reached at the
 * end of that element, so the last link's point is where the walk starts. Spurs are removed first
 * in such a chain, area then ranks the chains, and an outline is offset from the bands by half
 * their width. The direction of the walk decides which side the outline falls on. Most tests share
 * one rectangle of 9000 by 6000.
 */
#include "model/walls/element_chains.h"

#include <gtest/gtest.h>

#include "model/walls/tests/plan_graph_test_support.h"

using logic_model::ElementChain;
using logic_model::ElementChainLink;
using math::geometry3D::Point;
using plan_graph_test::line;
using plan_graph_test::planAt;

namespace {

ElementChain chainOf(std::initializer_list<std::pair<int, Point>> links)
{
    ElementChain chain;
    for (const auto& l : links)
        chain.push_back(ElementChainLink{l.first, l.second});
    return chain;
}

std::vector<logic_model::ElementLine> rectangleBands()
{
    // The place in this list is the element number that the chains refer to, so the order must
    // match the walks below.
    return {line(planAt(0, 0), planAt(9000, 0)), line(planAt(9000, 0), planAt(9000, 6000)),
            line(planAt(9000, 6000), planAt(0, 6000)), line(planAt(0, 6000), planAt(0, 0))};
}

ElementChain counterClockwiseWalk()
{
    return chainOf({{0, Point(9000, 0, 0)}, {1, Point(9000, 6000, 0)}, {2, Point(0, 6000, 0)}, {3, Point(0, 0, 0)}});
}

ElementChain clockwiseWalk()
{
    // The same four bands in reverse, so each link now ends at the corner where the other walk
    // entered that band.
    return chainOf({{3, Point(0, 6000, 0)}, {2, Point(9000, 6000, 0)}, {1, Point(9000, 0, 0)}, {0, Point(0, 0, 0)}});
}

logic_model::PlanPerpendicular counterClockwiseQuarterTurn()
{
    // Turns (1, 0) into (0, 1), to the left of travel. That side is inside for a counterclockwise
    // walk and outside for a clockwise one.
    return [](const math::geometry3D::Vector& v) { return math::geometry3D::Vector(-v.y, v.x, v.z); };
}

// Tests each point against the two x and two y values, so the outline may begin at any corner.
void expectRectangle(const std::vector<Point>& outline, double x0, double y0, double x1, double y1)
{
    ASSERT_EQ(outline.size(), 4u);
    for (const Point& p : outline) {
        EXPECT_TRUE(std::fabs(p.x() - x0) < 1e-6 || std::fabs(p.x() - x1) < 1e-6) << p.x();
        EXPECT_TRUE(std::fabs(p.y() - y0) < 1e-6 || std::fabs(p.y() - y1) < 1e-6) << p.y();
    }
}

}  // namespace

TEST(ElementChains, SpurRemoval)
{
    const ElementChain plain = counterClockwiseWalk();
    EXPECT_EQ(logic_model::removeChainSpurs(plain).size(), plain.size());

    // An element walked out and straight back encloses nothing, so the whole chain disappears.
    const ElementChain lone = chainOf({{5, Point(1, 0, 0)}, {5, Point(0, 0, 0)}});
    EXPECT_TRUE(logic_model::removeChainSpurs(lone).empty());

    // A spur (element 9) standing on the middle of band 0: both its links go, and
    // the two halves of the band that then follow each other join into one.
    const ElementChain spur = chainOf({{0, Point(4500, 0, 0)},
                                       {9, Point(4500, 1000, 0)},
                                       {9, Point(4500, 0, 0)},
                                       {0, Point(9000, 0, 0)},
                                       {1, Point(9000, 6000, 0)},
                                       {2, Point(0, 6000, 0)},
                                       {3, Point(0, 0, 0)}});
    // Seven links lose the two of element 9, and the halves of band 0 join into one that ends at
    // (9000, 0), which leaves four.
    const ElementChain cleaned = logic_model::removeChainSpurs(spur);
    ASSERT_EQ(cleaned.size(), 4u);
    const ElementChain rectangle = counterClockwiseWalk();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cleaned[i].element, rectangle[i].element);
        EXPECT_EQ(cleaned[i].point, rectangle[i].point);
    }
    // A dead end at a corner: only the out link goes; the foot point repeats.
    const ElementChain corner = chainOf({{0, Point(9000, 0, 0)},
                                         {8, Point(9500, 0, 0)},
                                         {8, Point(9000, 0, 0)},
                                         {1, Point(9000, 6000, 0)},
                                         {2, Point(0, 6000, 0)},
                                         {3, Point(0, 0, 0)}});
    // The neighbours here are bands 0 and 1, so there is nothing to join. Six links become five,
    // and the link of element 8 stays with the corner as its point.
    const ElementChain cornerCleaned = logic_model::removeChainSpurs(corner);
    ASSERT_EQ(cornerCleaned.size(), 5u);
    EXPECT_EQ(cornerCleaned[1].element, 8);
    EXPECT_EQ(cornerCleaned[1].point, Point(9000, 0, 0));
}

// Both walks enclose 54,000,000, so size without direction could not separate them. The
// counterclockwise one must win whichever comes first.
TEST(ElementChains, LargestOfOneCycleIsItsCounterClockwiseWalk)
{
    const ElementChain ccw = counterClockwiseWalk();
    const ElementChain cw = clockwiseWalk();
    for (const auto& order : {std::vector<ElementChain>{ccw, cw}, std::vector<ElementChain>{cw, ccw}}) {
        const ElementChain largest = logic_model::findLargestChain(order);
        ASSERT_EQ(largest.size(), 4u);
        EXPECT_EQ(largest[0].point, ccw[0].point);
        std::vector<ElementChain> sorted = order;
        logic_model::sortChainsByArea(sorted);
        EXPECT_EQ(sorted.back()[0].point, ccw[0].point);
    }
    EXPECT_TRUE(logic_model::findLargestChain({}).empty());
}

TEST(ElementChains, SmallerFacesSortFirst)
{
    const ElementChain small = chainOf({{0, Point(10, 0, 0)}, {1, Point(10, 10, 0)}, {2, Point(0, 10, 0)}, {3, Point(0, 0, 0)}});
    std::vector<ElementChain> chains = {counterClockwiseWalk(), small};
    logic_model::sortChainsByArea(chains);
    EXPECT_EQ(chains.front().size(), 4u);
    // Both chains have four links, so the first point is what identifies the small face, with its
    // area of 100.
    EXPECT_EQ(chains.front()[0].point, Point(10, 0, 0));
    // Plan x becomes model z, so (10, 0, 0) turns into (0, 0, 10).
    EXPECT_EQ(logic_model::chainModelPoints(small)[0], Point(0, 0, 10));
}

TEST(ElementChains, BandOutlineShrinksInsideAndGrowsOutside)
{
    const auto bands = rectangleBands();
    // An offset of 200 leads inwards to 200..8800 by 200..5800; the clockwise walk below goes
    // outwards by the same amount.
    expectRectangle(logic_model::buildBandOutline(counterClockwiseWalk(), bands, true, counterClockwiseQuarterTurn()),
                    200, 200, 8800, 5800);
    expectRectangle(logic_model::buildBandOutline(clockwiseWalk(), bands, true, counterClockwiseQuarterTurn()),
                    -200, -200, 9200, 6200);
}

TEST(ElementChains, BandOutlineSteps)
{
    // Two collinear pieces of different widths: two points at their common vertex.
    std::vector<logic_model::ElementLine> bands = {line(planAt(0, 0), planAt(1000, 0), 400),
                                                   line(planAt(1000, 0), planAt(2000, 0), 200)};
    // The walk goes along both pieces and back again, so it passes the common vertex twice and
    // turns at each free end.
    const ElementChain walk = chainOf({{0, Point(1000, 0, 0)}, {1, Point(2000, 0, 0)}, {1, Point(1000, 0, 0)},
                                       {0, Point(0, 0, 0)}});
    const auto outline = logic_model::buildBandOutline(walk, bands, true, counterClockwiseQuarterTurn());
    // Dead ends turn around with two points each, the width steps give two more each way.
    EXPECT_EQ(outline.size(), 8u);
    // With equal widths the two offset lines coincide at the common vertex, so it adds no points
    // and just the four from the dead ends remain.
    bands[1] = line(planAt(1000, 0), planAt(2000, 0), 400);
    EXPECT_EQ(logic_model::buildBandOutline(walk, bands, true, counterClockwiseQuarterTurn()).size(), 4u);
}
