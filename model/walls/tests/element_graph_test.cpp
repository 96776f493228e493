/*
 * Builds element graphs from band lines, or from roof points and edges, and checks their nodes,
 * their edge records and the closed walks taken from them. Each test goes from input lines through
 * graphOf to a graph, and where walks matter on through chainsOf to a list of chains. Walking
 * marks the records of the graph itself, so a graph gives its chains once and then needs
 * resetGraphVisits. Merging split nodes and copying components apart are tested as separate steps
 * on a graph.
 */
#include "model/walls/element_graph.h"

#include <gtest/gtest.h>

#include "model/walls/element_chains.h"
#include "model/walls/tests/plan_graph_test_support.h"

using logic_model::ElementChain;
using logic_model::ElementGraph;
using logic_model::ElementLine;
using math::geometry3D::Point;
using plan_graph_test::line;
using plan_graph_test::planAt;

namespace {

ElementGraph graphOf(const std::vector<ElementLine>& lines)
{
    ElementGraph graph;
    logic_model::buildElementLineGraph(graph, lines);
    return graph;
}

// The graph is taken by non-const reference because collecting chains marks its edge records as
// visited, so the result depends on earlier walks of the same graph.
std::vector<ElementChain> chainsOf(ElementGraph& graph)
{
    std::vector<ElementChain> chains;
    logic_model::collectElementChains(graph, chains);
    return chains;
}

// Four bands on the plan rectangle 0..9000 x 0..6000, walked as drawn.
std::vector<ElementLine> rectangleBands(double width)
{
    return {line(planAt(0, 0), planAt(9000, 0), width), line(planAt(9000, 0), planAt(9000, 6000), width),
            line(planAt(9000, 6000), planAt(0, 6000), width), line(planAt(0, 6000), planAt(0, 0), width)};
}

// Shoelace sum over the ring: positive for a counter-clockwise walk in x and y, negative for a
// clockwise one. The modulo joins the last point back to the first. An empty list skips the loop
// and gives 0, so there is no division by a zero size.
double signedPlanArea(const std::vector<Point>& pts)
{
    double a = 0.0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point& p = pts[i];
        const Point& q = pts[(i + 1) % pts.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return a / 2.0;
}

}  // namespace

TEST(ElementGraph, LoneBandIsTwoNodesAndOneOutAndBackChain)
{
    ElementGraph graph = graphOf({line(planAt(0, 0), planAt(5000, 0))});
    ASSERT_EQ(graph.size(), 2u);
    std::vector<ElementChain> chains = chainsOf(graph);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].size(), 2u);
    // The walk goes out along the band and back along it, so it encloses nothing and spur removal
    // leaves no points.
    EXPECT_TRUE(logic_model::removeChainSpurs(chains[0]).empty());
    // Every record is walked: a second walk finds nothing until the visits are reset.
    EXPECT_TRUE(chainsOf(graph).empty());
    logic_model::resetGraphVisits(graph);
    EXPECT_EQ(chainsOf(graph).size(), 1u);
}

TEST(ElementGraph, CrossingBandsSplitAtTheCentreWithRecordsClockwise)
{
    // Both bands are cut at (0, 0): four outer ends and the shared centre make five nodes, and the
    // centre holds one record for each of the four half bands.
    ElementGraph graph = graphOf({line(planAt(-1000, 0), planAt(1000, 0)), line(planAt(0, -1000), planAt(0, 1000))});
    ASSERT_EQ(graph.size(), 5u);
    const logic_model::ElementGraphNode* centre = nullptr;
    for (const auto& node : graph) {
        if (node.point == Point(0, 0, 0))
            centre = &node;
    }
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(centre->edges.size(), 4u);
    // Starts above a full turn in degrees so that the first record passes. After that each angle
    // must be strictly smaller than the one before, which is clockwise order.
    double previous = 361.0;
    for (const auto& edge : centre->edges) {
        const double angle = (edge.other->point - centre->point).angleXY();
        EXPECT_LT(angle, previous);
        previous = angle;
    }
}

TEST(ElementGraph, EndsWithinTenMillimetresShareANode)
{
    struct Case {
        double gap;
        std::size_t nodes;
    };
    // Two bands have four ends. A gap of exactly 10.0 still joins two of them and leaves three
    // nodes, while 10.5 keeps all four, so the limit itself counts as near.
    for (const Case c : {Case{10.0, 3u}, Case{10.5, 4u}}) {
        ElementGraph graph = graphOf({line(planAt(0, 0), planAt(3000, 0)), line(planAt(3000 + c.gap, 0),
                                                                                 planAt(3000 + c.gap, 2000))});
        EXPECT_EQ(graph.size(), c.nodes) << "gap " << c.gap;
    }
}

TEST(ElementGraph, CrossingsCloserThanTheMergeDistanceMakeNoExtraNode)
{
    // The second band crosses the first 0.2 from its end: no sliver piece.
    ElementGraph graph = graphOf({line(planAt(0, 0), planAt(3000, 0)), line(planAt(2999.8, -500), planAt(2999.8, 500))});
    // A separate node for the crossing, next to the first band's end at 3000, would make five.
    EXPECT_EQ(graph.size(), 4u);
    // A band of 0.3 or less has no piece at all.
    EXPECT_TRUE(graphOf({line(planAt(0, 0), planAt(0.3, 0))}).empty());
}

TEST(ElementGraph, ClosedRectangleGivesInsideAndOutsideWalks)
{
    ElementGraph graph = graphOf(rectangleBands(400));
    ASSERT_EQ(graph.size(), 4u);
    for (const auto& node : graph)
        EXPECT_EQ(node.edges.size(), 2u);
    std::vector<ElementChain> chains = chainsOf(graph);
    ASSERT_EQ(chains.size(), 2u);
    int ccw = 0;
    int cw = 0;
    // The rectangle has eight directed records, two per band, which split into two walks of four.
    // The sign of the area tells them apart: one side of the bands is walked counter-clockwise and
    // the other clockwise.
    for (const ElementChain& chain : chains) {
        std::vector<Point> pts;
        for (const auto& link : chain)
            pts.push_back(link.point);
        (signedPlanArea(pts) > 0 ? ccw : cw)++;
    }
    EXPECT_EQ(ccw, 1);
    EXPECT_EQ(cw, 1);
}

TEST(ElementGraph, SplitNodeOfOneElementIsMergedAway)
{
    ElementGraph graph;
    // The graph is put together by hand to have a node in the middle of one element. The iterators
    // a and b are used again after the merge, so they have to stay valid while m is removed.
    auto a = graph.insert(graph.end(), logic_model::ElementGraphNode{false, Point(0, 0, 0), {}});
    auto m = graph.insert(graph.end(), logic_model::ElementGraphNode{false, Point(1, 0, 0), {}});
    auto b = graph.insert(graph.end(), logic_model::ElementGraphNode{false, Point(2, 0, 0), {}});
    // A connection is stored twice, once at each end, and both records carry element number 7.
    // Node m has just two records and both belong to that element, so it marks no real junction.
    a->edges.push_back({false, 7, m});
    m->edges.push_back({false, 7, a});
    m->edges.push_back({false, 7, b});
    b->edges.push_back({false, 7, m});
    logic_model::mergeSplitNodes(graph);
    ASSERT_EQ(graph.size(), 2u);
    // The merge has to relink both directions, or one end would still refer to the removed node.
    EXPECT_TRUE(a->edges[0].other == b);
    EXPECT_TRUE(b->edges[0].other == a);
    EXPECT_EQ(a->edges[0].element, 7);
}

TEST(ElementGraph, ComponentsAreCopiedApart)
{
    std::vector<ElementLine> lines = rectangleBands(400);
    // This band lies 11000 to the right of the rectangle, far beyond the merge distance, so it
    // forms a component of its own.
    lines.push_back(line(planAt(20000, 0), planAt(25000, 0)));
    ElementGraph graph = graphOf(lines);
    std::list<ElementGraph> parts;
    logic_model::splitGraphComponents(graph, parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts.front().size(), 4u);
    EXPECT_EQ(parts.back().size(), 2u);
    std::size_t records = 0;
    for (const auto& node : parts.front())
        records += node.edges.size();
    // Four corners with two records each. The copy keeps both directions of a connection.
    EXPECT_EQ(records, 8u);
    std::vector<ElementChain> chains = chainsOf(parts.front());
    EXPECT_EQ(chains.size(), 2u);
}

TEST(ElementGraph, RoofEdgesMeetAtEqualPlanPoints)
{
    // A square roof with a ridge point in the middle; the apex differs only in z.
    std::vector<Point> points = {Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0), Point(5, 5, 3),
                                 Point(5, 5, 0.5)};
    // Points 4 and 5 share the plan position (5, 5), so the ridge edges meet in one node: four
    // corners and one apex make five. Edge {9, 1} names an index beyond the six points and must
    // add nothing.
    std::vector<logic_model::RoofEdge> edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 5}, {3, 5}, {9, 1}};
    ElementGraph graph;
    logic_model::buildEdgeGraph(graph, points, edges);
    EXPECT_EQ(graph.size(), 5u);
    // The eight usable edges give 16 directed records: four triangles take 3 each, which is 12,
    // and the outer boundary takes the other 4.
    std::vector<ElementChain> chains = chainsOf(graph);
    // Four triangles and the outer boundary.
    EXPECT_EQ(chains.size(), 5u);
}
