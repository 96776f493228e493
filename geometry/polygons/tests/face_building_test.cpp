/*
 * Pins down the steps that turn index edges into faces: merging overlapping edges, extracting
 * loops, simplifying a loop's path and dropping unused points. The inputs are small hand-made
 * point lists, and results are mostly compared as point numbers rather than coordinates. The
 * expected values therefore also fix which of several equal points survives and in what order
 * results come out. The last test feeds numbers that name no point through three of the steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/polygons/face_building.h"
#include "geometry/polygons/tests/index_paths.h"

namespace {

using math::geometry2D::IndexEdge;
using math::geometry2D::IndexEdges;
using math::geometry3D::Point;

using index_edges_test::firstNumbers;
using index_edges_test::path;

// The 10 mm square in the x-y plane, counter-clockwise.
const std::vector<Point> kSquareXY{Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0)};

}  // namespace

TEST(FaceBuilding, MergeEdgeSetsTable)
{
    // In the first row the edges span x = 0..10 and 5..20 and join into 0..20, which is {0, 3}. In
    // the second they share only the position x = 10, and touching is not enough to join. The
    // zero-length edge has two different numbers at one position, so it can be recognised only by
    // coordinates.
    struct Case {
        std::string name;
        std::vector<Point> points;
        IndexEdges a;
        IndexEdges b;
        IndexEdges expected;
    };
    const std::vector<Case> cases{
        {"overlapping collinear edges join",
         {Point(0, 0, 0), Point(10, 0, 0), Point(5, 0, 0), Point(20, 0, 0)},
         {{0, 1}, {2, 3}},
         {},
         {{0, 3}}},
        {"edges meeting end to end stay apart",
         {Point(0, 0, 0), Point(10, 0, 0), Point(10, 0, 0), Point(20, 0, 0)},
         {{0, 1}, {2, 3}},
         {},
         {{0, 1}, {2, 3}}},
        {"zero-length edge dropped",
         {Point(0, 0, 0), Point(10, 0, 0), Point(3, 3, 3), Point(3, 3, 3)},
         {{0, 1}, {2, 3}},
         {},
         {{0, 1}}},
        {"B follows A and joins across the sets, in space",
         {Point(0, 0, 0), Point(0, 0, 10), Point(0, 0, 4), Point(0, 0, 6), Point(1, 1, 1), Point(2, 1, 1)},
         {{0, 1}, {4, 5}},
         {{3, 2}},
         {{4, 5}, {1, 0}}},  // the joined edge runs the way of the later one
        {"edge covering a reversed edge",
         {Point(0, 5, 0), Point(10, 5, 0), Point(15, 5, 0), Point(-5, 5, 0)},
         {{0, 1}},
         {{2, 3}},
         {{2, 3}}},
        {"parallel edges on different lines stay",
         {Point(0, 0, 0), Point(10, 0, 0), Point(0, 0, 1), Point(10, 0, 1)},
         {{0, 1}, {2, 3}},
         {},
         {{0, 1}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const IndexEdges merged = math::geometry3D::mergeEdgeSets(c.points, c.a, c.b);
        // A fatal check, because the loop below indexes expected by the size of merged.
        ASSERT_EQ(merged.size(), c.expected.size());
        for (std::size_t i = 0; i < merged.size(); ++i) {
            EXPECT_EQ(merged[i].first, c.expected[i].first);
            EXPECT_EQ(merged[i].second, c.expected[i].second);
        }
    }
}

TEST(FaceBuilding, ExtractLoopsOfASquareInAnyOrderAndDirection)
{
    // The four sides are shuffled, and {1, 0} and {2, 1} run against the other two, so the loop
    // can close only if edges may be followed backwards.
    IndexEdges edges{{2, 3}, {1, 0}, {3, 0}, {2, 1}};
    const std::vector<IndexEdges> faces = math::geometry3D::extractLoops(edges, kSquareXY);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].size(), 4u);
    for (const IndexEdge& e : faces[0])
        EXPECT_EQ(e.second, 0);
    // Edges used in a loop are taken out of the caller's list.
    EXPECT_TRUE(edges.empty());
}

TEST(FaceBuilding, DiagonalListedLastLeavesOnlyTheTriangle)
{
    // The triangle 0, 1, 2 takes {0, 1}, {1, 2} and the diagonal. With the diagonal used up, {2,
    // 3} and {3, 0} have nothing left to close against.
    IndexEdges edges{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}};
    const std::vector<IndexEdges> faces = math::geometry3D::extractLoops(edges, kSquareXY);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(firstNumbers(faces[0]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(edges.size(), 2u);  // the two sides that no longer close
}

TEST(FaceBuilding, TwoSeparateSquaresGiveTwoFaces)
{
    std::vector<Point> points = kSquareXY;
    for (const Point& p : kSquareXY)
        points.emplace_back(p.x() + 50, p.y(), 7);
    // The sides of the two squares alternate, so list position alone cannot separate them. The
    // square at x + 50 comes out first because its edge {4, 5} heads the list; its height of 7
    // shows that loops need not lie in z = 0.
    IndexEdges edges{{4, 5}, {0, 1}, {5, 6}, {1, 2}, {6, 7}, {2, 3}, {7, 4}, {3, 0}};
    const std::vector<IndexEdges> faces = math::geometry3D::extractLoops(edges, points);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(firstNumbers(faces[0]), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(firstNumbers(faces[1]), (std::vector<int>{0, 1, 2, 3}));
}

TEST(FaceBuilding, SimplifyIndexPathTable)
{
    // 0..3 the square's corners, 4 the middle of the bottom side, 5 a copy
    // of corner 1.
    const std::vector<Point> points{Point(0, 0, 0), Point(10, 0, 0), Point(10, 10, 0), Point(0, 10, 0),
                                    Point(5, 0, 0), Point(10, 0, 0)};
    struct Case {
        std::string name;
        std::vector<int> face;
        std::vector<int> expected;
    };
    // The rows expect the surviving numbers to keep their order. Where the start itself is
    // dropped, as with point 4 in the middle of a side, the face begins at the next corner, so 4,
    // 1, 2, 3, 0 becomes 1, 2, 3, 0.
    const std::vector<Case> cases{
        {"point in the middle of a side", {0, 4, 1, 2, 3}, {0, 1, 2, 3}},
        {"repeated corner", {0, 1, 5, 2, 3}, {0, 1, 2, 3}},
        // From the middle of the bottom to corner 1 and back past the start.
        {"turn back beyond the previous corner", {4, 1, 0, 3, 2}, {1, 0, 3, 2}},
        {"start in the middle of a side", {4, 1, 2, 3, 0}, {1, 2, 3, 0}},
        {"already simple", {0, 1, 2, 3}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IndexEdges face = path(c.face);
        math::geometry3D::simplifyIndexPath(face, points);
        EXPECT_EQ(firstNumbers(face), c.expected);
    }
}

TEST(FaceBuilding, SimplifyIndexPathEmptiesAFaceWithoutCorners)
{
    // Both numbers name the same position, so the path never leaves it and no entry is left as a
    // corner.
    const std::vector<Point> points{Point(1, 1, 1), Point(1, 1, 1)};
    IndexEdges face = path({0, 1, 0});
    math::geometry3D::simplifyIndexPath(face, points);
    EXPECT_TRUE(face.empty());
}

TEST(FaceBuilding, RemoveUnreferencedPointsRenumbers)
{
    std::vector<Point> points{Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0), Point(3, 0, 0)};
    // No first number names point 1, so it goes and 2 and 3 move down to 1 and 2. The 9 lies
    // outside the list of four and must not be taken for a reference.
    std::vector<IndexEdges> faces{{{0, 9}, {2, 9}, {3, 9}}};
    math::geometry3D::removeUnreferencedPoints(points, faces);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], Point(2, 0, 0));
    EXPECT_EQ(firstNumbers(faces[0]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(faces[0][0].second, 9);  // second numbers are not touched
}

TEST(FaceBuilding, IndicesOutOfRangeDoNotCrash)
{
    // With four points, 9 and -1 name nothing. Merging keeps such edges, no loop is built from
    // them, and a path containing 7 keeps all three entries.
    IndexEdges edges{{0, 1}, {1, 9}, {-1, 2}};
    EXPECT_EQ(math::geometry3D::mergeEdgeSets(kSquareXY, edges, {}).size(), 3u);
    EXPECT_TRUE(math::geometry3D::extractLoops(edges, kSquareXY).empty());
    IndexEdges face = path({0, 7, 2});
    math::geometry3D::simplifyIndexPath(face, kSquareXY);
    EXPECT_EQ(face.size(), 3u);
}
