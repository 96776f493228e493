/*
 * Checks the index-edge routines on small hand-made point lists, where an edge is a pair of
 * positions in a list kept apart from it. A typical test builds points and edges, makes one call
 * and compares the numbers that come back, because numbers tell apart points that share a place.
 * Several routines change their arguments in place, so later assertions in a test read what an
 * earlier call left behind. Paths and loops are compared by their first numbers through the shared
 * helper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polygons/index_edges.h"
#include "geometry/polygons/tests/index_paths.h"

namespace {

using math::geometry2D::IndexEdge;
using math::geometry2D::IndexEdges;
using math::geometry2D::Point;
using math::geometry2D::Segment;

using index_edges_test::firstNumbers;

const std::vector<Point> kSquare{Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};

}  // namespace

TEST(IndexEdges, RecordOperations)
{
    IndexEdge e(std::make_pair(2, 5));
    EXPECT_EQ(e, IndexEdge(5, 2));  // undirected
    EXPECT_NE(e, IndexEdge(2, 4));
    e.reverse();
    EXPECT_EQ(e.first, 5);
    EXPECT_EQ(e.second, 2);
    // The vector runs from the first point to the second: from (0, 0) at 0 to (10, 10) at 2.
    const auto v = IndexEdge(0, 2).edgeVector(kSquare);
    EXPECT_EQ(v.x, 10);
    EXPECT_EQ(v.y, 10);
    e.clear();
    EXPECT_EQ(e.first, 0);
    EXPECT_EQ(e.second, 0);
}

TEST(IndexEdges, SegmentsToIndexEdges)
{
    const std::vector<Segment> segments{Segment(Point(0, 0), Point(5, 5))};
    // Ends are matched to points within a tolerance: the start (0, 0) is found at number 1
    // although that point lies 0.000001 away.
    const IndexEdges found = math::geometry2D::segmentsToIndexEdges(segments, {Point(5, 5), Point(0, 0.000001)});
    EXPECT_EQ(found[0].first, 1);
    EXPECT_EQ(found[0].second, 0);
    // The end (5, 5) is not in the list, and its number comes back as 2, the size of the list, so
    // it must not be used to read a point.
    const IndexEdges missing = math::geometry2D::segmentsToIndexEdges(segments, {Point(0, 0), Point(1, 1)});
    EXPECT_EQ(missing[0].first, 0);
    EXPECT_EQ(missing[0].second, 2);

    // Four ends give three points, since (5, 5) and (5, 5.000001) count as one; (9, 0), met last,
    // stays last.
    const std::vector<Point> ends = math::geometry2D::segmentEndPoints(
        {Segment(Point(0, 0), Point(5, 5)), Segment(Point(5, 5.000001), Point(9, 0))});
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[2], Point(9, 0));
}

TEST(IndexEdges, MergeEdgeSets)
{
    // On one line the first edge covers x 0 to 10 and the second 5 to 20. They overlap, so one
    // edge from point 0 to point 3 replaces both.
    const IndexEdges joined =
        math::geometry2D::mergeEdgeSets({Point(0, 0), Point(10, 0), Point(5, 0), Point(20, 0)}, {IndexEdge(0, 1)},
                                        {IndexEdge(2, 3)});
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].first, 0);
    EXPECT_EQ(joined[0].second, 3);

    // Here the edges meet at x = 10 without overlapping, under two different numbers, and both are
    // kept.
    const IndexEdges touching =
        math::geometry2D::mergeEdgeSets({Point(0, 0), Point(10, 0), Point(10, 0), Point(20, 0)}, {IndexEdge(0, 1)},
                                        {IndexEdge(2, 3)});
    EXPECT_EQ(touching.size(), 2u);

    // Both ends of the second edge lie at (3, 3), so it has no length and drops out.
    const IndexEdges dropped = math::geometry2D::mergeEdgeSets(
        {Point(0, 0), Point(10, 0), Point(3, 3), Point(3, 3)}, {IndexEdge(0, 1)}, {IndexEdge(2, 3)});
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], IndexEdge(0, 1));

    // An edge naming a point that does not exist is kept and never read.
    const IndexEdges unknown =
        math::geometry2D::mergeEdgeSets({Point(0, 0), Point(10, 0)}, {IndexEdge(0, 1)}, {IndexEdge(1, 7)});
    EXPECT_EQ(unknown.size(), 2u);
}

TEST(IndexEdges, ExtractLoops)
{
    // The four sides come out of order and in mixed directions; joining must go by shared numbers,
    // whichever end holds them. Edges used in a loop are taken out of the list.
    IndexEdges shuffled{IndexEdge(2, 1), IndexEdge(3, 0), IndexEdge(1, 0), IndexEdge(2, 3)};
    const auto one = math::geometry2D::extractLoops(shuffled, kSquare);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size(), 4u);
    EXPECT_TRUE(shuffled.empty());

    std::vector<Point> two(kSquare);
    for (const Point& p : kSquare)
        two.emplace_back(p.x + 100, p.y);
    IndexEdges squares{IndexEdge(0, 1), IndexEdge(4, 5), IndexEdge(1, 2), IndexEdge(5, 6),
                       IndexEdge(2, 3), IndexEdge(6, 7), IndexEdge(3, 0), IndexEdge(7, 4)};
    EXPECT_EQ(math::geometry2D::extractLoops(squares, two).size(), 2u);

    // The diagonal closes 0, 1, 2 before the square can close. Three of the five edges are used
    // up, and 2-3 and 3-0 stay in the list because they cannot close a loop alone.
    IndexEdges withDiagonal{IndexEdge(0, 1), IndexEdge(1, 2), IndexEdge(2, 3), IndexEdge(3, 0), IndexEdge(0, 2)};
    const auto loops = math::geometry2D::extractLoops(withDiagonal, kSquare);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(firstNumbers(loops[0]), (std::vector<int>{0, 1, 2}));
    for (const IndexEdge& e : loops[0])
        EXPECT_EQ(e.second, 0);
    EXPECT_EQ(withDiagonal.size(), 2u);

    // Number 9 lies beyond the four points, so no loop results.
    IndexEdges broken{IndexEdge(0, 9)};
    EXPECT_TRUE(math::geometry2D::extractLoops(broken, kSquare).empty());
}

TEST(IndexEdges, SimplifyIndexPath)
{
    struct Case {
        std::vector<Point> points;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {kSquare, {0, 1, 2, 3}},
        // start in the middle of an edge
        {{Point(5, 0), Point(10, 0), Point(10, 10), Point(0, 10), Point(0, 0)}, {1, 2, 3, 4}},
        // a repeated vertex and a straight run
        {{Point(0, 0), Point(10, 0), Point(10, 0), Point(10, 5), Point(10, 10), Point(0, 10)}, {0, 1, 4, 5}},
        // the path closes along its last edge
        {{Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10), Point(0, 5)}, {0, 1, 2, 3}},
        // two points back and forth enclose nothing
        {{Point(0, 0), Point(10, 0), Point(0, 0), Point(10, 0)}, {}},
    };
    for (const Case& c : cases) {
        IndexEdges path;
        // The path visits the points in order; the second number is just a filler.
        for (int i = 0; i < static_cast<int>(c.points.size()); ++i)
            path.emplace_back(i, 0);
        math::geometry2D::simplifyIndexPath(path, c.points);
        EXPECT_EQ(firstNumbers(path), c.expected);
    }
}

TEST(IndexEdges, LoopsToPointsAndUnreferencedPoints)
{
    std::vector<Point> points{Point(0, 0), Point(1, 1), Point(10, 0), Point(10, 10)};
    std::vector<IndexEdges> loops{{IndexEdge(0, 0), IndexEdge(2, 0), IndexEdge(3, 0)}};
    const auto polygons = math::geometry2D::loopsToPoints(loops, points);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0][1], Point(10, 0));

    // Dropping the unused (1, 1) moves the later points down one place, so the loop's 0, 2, 3 must
    // become 0, 1, 2 to name the same corners.
    math::geometry2D::removeUnreferencedPoints(points, loops);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], Point(10, 0));
    EXPECT_EQ(firstNumbers(loops[0]), (std::vector<int>{0, 1, 2}));

    std::vector<Point> again{Point(5, 5), Point(0, 0)};
    std::vector<IndexEdges> single{{IndexEdge(1, 0)}};
    math::geometry2D::removeUnreferencedPoints(single, again);
    EXPECT_EQ(again.size(), 1u);
    EXPECT_EQ(single[0][0].first, 0);
}
