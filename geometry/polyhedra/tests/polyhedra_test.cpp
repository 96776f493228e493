/*
 * Checks the solid routines on axis-aligned boxes and small hand-made index lists. Point
 * classification is tested first on a cube with known answers; the boolean tests then rely on it,
 * sampling each result on a grid and comparing with plain coordinate tests of the two boxes.
 * Clipping, shell grouping and indexing are compared with exact expected lists. Several tests hand
 * in outputs that already hold something, to tell routines that replace from routines that append.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/values/numeric.h"
#include "geometry/polyhedra/polyhedron.h"
#include "geometry/polyhedra/polyhedron_booleans.h"
#include "geometry/polyhedra/polyhedron_clipping.h"
#include "geometry/polyhedra/polyhedron_indexing.h"
#include "geometry/polyhedra/polyhedron_point_test.h"
#include "geometry/polyhedra/polyhedron_shells.h"
#include "geometry/polygons/tests/polygon3d_fixtures.h"

namespace {

using math::geometry3D::Point;
using math::geometry3D::Polyhedron;
using math::geometry3D::Segment;
using math::geometry3D::Vector;
using Faces = std::vector<std::vector<int>>;
using polygon3d_fixtures::expectPointNear;

// The box [x0, x0 + size] x [y0, y0 + size] x [z0, z0 + size], extruded from
// its bottom square.
Polyhedron box(double x0, double y0, double z0, double size)
{
    // The base square gives points 0 to 3 in this order, and the offset of the same length makes
    // the solid a cube. The index tests below rely on point 2 being the corner opposite point 0 in
    // the base.
    return math::geometry3D::extrudePolygon({Point(x0, y0, z0), Point(x0 + size, y0, z0),
                                             Point(x0 + size, y0 + size, z0), Point(x0, y0 + size, z0)},
                                            Vector(0, 0, size));
}

Polyhedron cube() { return box(0, 0, 0, 1000); }

bool inBox(const Point& p, double x0, double y0, double z0, double size)
{
    // All comparisons are strict, so a point on a face counts as not in the box. Samples must
    // therefore keep off the faces, where the classifier would answer 0 instead of 1 or -1.
    return p.x() > x0 && p.x() < x0 + size && p.y() > y0 && p.y() < y0 + size && p.z() > z0 && p.z() < z0 + size;
}

struct PointCase {
    Point p;
    int expected;
};

void printPoint(const Point& p, std::ostream* out) { *out << "(" << p.x() << ", " << p.y() << ", " << p.z() << ")"; }

const char* sideName(int side) { return side < 0 ? "inside" : side > 0 ? "outside" : "on_the_surface"; }

// Test lists and failures show the point and its side, the same in every
// build, not the bytes of the case.
void PrintTo(const PointCase& c, std::ostream* out)
{
    printPoint(c.p, out);
    *out << " " << sideName(c.expected);
}

// "inside_at_500_500_500"; a minus sign reads "m".
std::string pointCaseName(const ::testing::TestParamInfo<PointCase>& info)
{
    // Googletest accepts only letters, digits and underscores here and needs distinct names.
    // Coordinates are cut to whole numbers, so two cases on the same side that differ only in a
    // fraction would collide. Point(-1, 500, 500) with side 1 becomes "outside_at_m1_500_500".
    std::string name = std::string(sideName(info.param.expected)) + "_at";
    for (const double coordinate : {info.param.p.x(), info.param.p.y(), info.param.p.z()})
        name += "_" + std::string(coordinate < 0 ? "m" : "") + std::to_string(static_cast<long>(std::fabs(coordinate)));
    return name;
}

class PointInPolyhedron : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointInPolyhedron, ClassifiesTheSameOnEveryCall)
{
    // The classifier draws random directions, so the call is repeated: an answer that changed with
    // generator state carried over between calls would show here.
    const Polyhedron c = cube();
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(math::geometry3D::classifyPointInPolyhedron(c.points, c.faces, GetParam().p), GetParam().expected);
}

TEST_P(PointInPolyhedron, AnswerDoesNotDependOnTheRayDirection)
{
    // A spread of directions, the axes and diagonals among them; a ray that
    // meets an edge may only say so, never give another answer.
    const Polyhedron c = cube();
    // From the centre, (1, 1, 1) runs into the corner (1000, 1000, 1000), so that ray is one that
    // should come back undecided.
    std::vector<Vector> directions{Vector(1, 0, 0), Vector(0, 0, -1), Vector(1, 1, 1).getNormalized(),
                                   Vector(0.3, -0.8, 0.2).getNormalized()};
    for (int i = 0; i < 200; ++i) {
        // The heights run from 0.995 down to -0.995 in steps of 0.01 and miss the poles, so r
        // stays above zero and each direction has unit length.
        const double y = 1.0 - (2.0 * i + 1.0) / 200.0;
        const double r = std::sqrt(1.0 - y * y);
        directions.emplace_back(std::cos(0.731 * i) * r, y, std::sin(0.731 * i) * r);
    }
    // Counts the rays that gave a real answer. Without it the test would also pass if every ray
    // claimed to meet an edge.
    int decided = 0;
    for (const Vector& d : directions) {
        const int answer = math::geometry3D::classifyPointAlongRay(c.points, c.faces, GetParam().p, d);
        if (answer == math::geometry3D::kRayMeetsEdge)
            continue;
        ++decided;
        EXPECT_EQ(answer, GetParam().expected) << d.x << ", " << d.y << ", " << d.z;
    }
    // 204 directions are cast, 4 named and 200 on the spiral, so fewer than 54 may be undecided.
    EXPECT_GT(decided, 150);
}

// Besides the plain inside and outside points there is one in the middle of a face, one on the
// edge x = 0, y = 0, and one just a unit away from three faces at once, near a corner. The last
// point lies a unit outside.
INSTANTIATE_TEST_SUITE_P(Cube, PointInPolyhedron,
                         ::testing::Values(PointCase{Point(500, 500, 500), -1}, PointCase{Point(1500, 500, 500), 1},
                                           PointCase{Point(1000, 500, 500), 0}, PointCase{Point(0, 0, 500), 0},
                                           PointCase{Point(999, 1, 999), -1}, PointCase{Point(-1, 500, 500), 1}),
                         pointCaseName);

TEST(PointInPolyhedron, RayThroughAnEdgeIsUndecided)
{
    // The direction need not have unit length: here t = 500 reaches (1000, 500, 1000).
    const Polyhedron c = cube();
    // From the centre straight at the middle of the edge x = 1000, z = 1000.
    EXPECT_EQ(math::geometry3D::classifyPointAlongRay(c.points, c.faces, Point(500, 500, 500), Vector(1, 0, 1)),
              math::geometry3D::kRayMeetsEdge);
}

TEST(PointInPolyhedron, EmptyOrDegenerateSolidsHaveEverythingOutside)
{
    const Point p(1, 2, 3);
    EXPECT_EQ(math::geometry3D::classifyPointInPolyhedron({}, {}, p), 1);
    // The three points lie on one line, so face {0, 1, 2} spans no plane. The others have too few
    // corners or name no point in the list. No face can be crossed, and the parity stays at its
    // starting value of 1.
    const std::vector<Point> points{Point(0, 0, 0), Point(10, 0, 0), Point(20, 0, 0)};
    EXPECT_EQ(math::geometry3D::classifyPointInPolyhedron(points, {{0, 1, 2}, {0, 1}, {5, 7, 9}, {}}, p), 1);
}

struct SegmentCase {
    // Chooses which of the two clipping functions runs; expected lists the pieces in the order
    // they are met from p to q.
    bool inside;
    std::vector<Segment> expected;
};

void PrintTo(const SegmentCase& c, std::ostream* out)
{
    *out << (c.inside ? "inside:" : "outside:");
    for (const Segment& s : c.expected) {
        *out << " ";
        printPoint(s.start, out);
        *out << " to ";
        printPoint(s.end, out);
    }
}

class SegmentByPolyhedron : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentByPolyhedron, KeepsThePiecesOnTheAskedSide)
{
    const Polyhedron c = cube();
    std::vector<Segment> segments;
    // The segment runs along x through the middle of the cube, entering at x = 0 and leaving at x
    // = 1000. That leaves one piece of length 1000 inside and two of length 500 outside.
    const Point p(-500, 500, 500);
    const Point q(1500, 500, 500);
    const int n = GetParam().inside ? math::geometry3D::clipSegmentInsidePolyhedron(p, q, c.points, c.faces, segments)
                                    : math::geometry3D::clipSegmentOutsidePolyhedron(p, q, c.points, c.faces, segments);
    // Fatal on a mismatch, because the loop below reads expected by the index of the segment.
    ASSERT_EQ(n, static_cast<int>(GetParam().expected.size()));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        expectPointNear(segments[i].start, GetParam().expected[i].start);
        expectPointNear(segments[i].end, GetParam().expected[i].end);
    }
}

INSTANTIATE_TEST_SUITE_P(Cube, SegmentByPolyhedron,
                         ::testing::Values(SegmentCase{true, {Segment(Point(0, 500, 500), Point(1000, 500, 500))}},
                                           SegmentCase{false,
                                                       {Segment(Point(-500, 500, 500), Point(0, 500, 500)),
                                                        Segment(Point(1000, 500, 500), Point(1500, 500, 500))}}),
                         [](const ::testing::TestParamInfo<SegmentCase>& info) {
                             // Each value of the flag occurs once in the list, so it is enough for
                             // a unique test name.
                             return std::string(info.param.inside ? "inside" : "outside");
                         });

// A solid given as shared points and faces, tested through sample points.
struct Solid {
    std::vector<Point> points;
    Faces faces;
};

// Every sample point of a grid over both boxes that keeps clear of their
// faces is classified against the result as the expectation says.
template <typename Expected>
void expectSolidMatches(const Solid& solid, Expected expected)
{
    // Each axis takes the seven values -125, 125, 375, 625, 875, 1125 and 1375, which makes 343
    // samples. Each value is 125 away from the nearest of the planes 0, 500, 1000 and 1500 that
    // carry the boxes' faces. Boxes moved to other planes need a new start or step.
    for (double x = -125; x < 1600; x += 250) {
        for (double y = -125; y < 1600; y += 250) {
            for (double z = -125; z < 1600; z += 250) {
                const Point p(x, y, z);
                // 0 is never expected, so a stray face left through a sample point would fail the
                // test.
                const int want = expected(p) ? -1 : 1;
                EXPECT_EQ(math::geometry3D::classifyPointInPolyhedron(solid.points, solid.faces, p), want)
                    << x << ", " << y << ", " << z;
            }
        }
    }
}

// Two boxes of 1000 overlapping in the box [500, 1000]^3.
const Polyhedron kA = box(0, 0, 0, 1000);
const Polyhedron kB = box(500, 500, 500, 1000);
// These repeat the corners and sizes given to kA and kB; change both together, or the samples are
// judged against the wrong boxes.
bool inA(const Point& p) { return inBox(p, 0, 0, 0, 1000); }
bool inB(const Point& p) { return inBox(p, 500, 500, 500, 1000); }

TEST(PolyhedronBooleans, UnionOfOverlappingBoxes)
{
    Solid result{{Point(1, 1, 1)}, {{0}}};  // replaced
    // Three whole faces and three L-shaped remainders of each box.
    EXPECT_EQ(math::geometry3D::unitePolyhedra(kA.points, kA.faces, kB.points, kB.faces, result.points, result.faces),
              12);
    ASSERT_EQ(result.faces.size(), 12u);
    expectSolidMatches(result, [](const Point& p) { return inA(p) || inB(p); });
    // The last samples sit at 1375, so the grid would not notice a solid that ends short of 1500.
    // The extent pins the outer bounds.
    const math::Extent extent = math::geometry3D::facesExtent(result.points, result.faces);
    EXPECT_EQ(extent, math::Extent(0, 0, 1500, 1500, 0, 1500));
}

TEST(PolyhedronBooleans, UnionWithNothingLeftIsEmpty)
{
    // The outputs start filled, so finding them empty shows that they were cleared and not merely
    // left alone.
    std::vector<Point> points{Point(1, 1, 1)};
    Faces faces{{0}};
    EXPECT_EQ(math::geometry3D::unitePolyhedra({}, {}, {}, {}, points, faces), 0);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(faces.empty());

    // Faces that enclose nothing are all that the solids have.
    const std::vector<Point> flat{Point(0, 0, 0), Point(1, 0, 0), Point(2, 0, 0)};
    // Filled again, since the call above has emptied them.
    points = {Point(1, 1, 1)};
    faces = {{0}};
    EXPECT_EQ(math::geometry3D::unitePolyhedra(flat, {{0, 1, 2}}, flat, {{2, 1, 0}, {9, 9, 9}}, points, faces), 0);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(faces.empty());
}

TEST(PolyhedronBooleans, IntersectionOfOverlappingBoxes)
{
    Solid result;
    std::vector<Faces> shells;
    // Fatal when there is no shell, because shells[0] is read next.
    ASSERT_EQ(math::geometry3D::intersectPolyhedra(kA.points, kA.faces, kB.points, kB.faces, result.points, shells),
              1);
    result.faces = shells[0];
    // The overlap is itself a box, with three walls from A and three from B.
    EXPECT_EQ(result.faces.size(), 6u);
    expectSolidMatches(result, [](const Point& p) { return inA(p) && inB(p); });
}

TEST(PolyhedronBooleans, DifferenceOfOverlappingBoxes)
{
    Solid result;
    std::vector<Faces> shells;
    ASSERT_EQ(math::geometry3D::subtractPolyhedra(kA.points, kA.faces, kB.points, kB.faces, result.points, shells), 1);
    result.faces = shells[0];
    // A's three whole faces and three L-shapes, and the three walls of the
    // notch that B leaves.
    EXPECT_EQ(result.faces.size(), 9u);
    expectSolidMatches(result, [](const Point& p) { return inA(p) && !inB(p); });
}

TEST(PolyhedronBooleans, DisjointBoxesGiveTwoShellsOrNone)
{
    // A gap of 2000 along x separates the boxes, so no face of one touches the other.
    const Polyhedron far = box(3000, 0, 0, 1000);
    std::vector<Point> points;
    std::vector<Faces> shells;
    EXPECT_EQ(math::geometry3D::intersectPolyhedra(kA.points, kA.faces, far.points, far.faces, points, shells), 0);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(math::geometry3D::subtractPolyhedra(kA.points, kA.faces, far.points, far.faces, points, shells), 1);
    // Nothing is cut away, so A comes back with its six faces.
    EXPECT_EQ(shells[0].size(), 6u);
    Faces faces;
    // Both boxes are kept, but only the first shell is the result.
    EXPECT_EQ(math::geometry3D::unitePolyhedra(kA.points, kA.faces, far.points, far.faces, points, faces), 6);
    // Eight corners for each box: the points of the shell left out stay in the list. An extent of
    // the result must therefore go through its faces, as facesExtent does, since pointsExtent
    // would span both boxes.
    EXPECT_EQ(points.size(), 16u);
}

TEST(PolyhedronShells, FacesShareAnEdgeInEitherDirection)
{
    // The edge from 1 to 2 in the first face runs from 2 to 1 in the second.
    EXPECT_TRUE(math::geometry3D::facesShareEdge({0, 1, 2}, {2, 1, 3}));
    EXPECT_TRUE(math::geometry3D::facesShareEdge({0, 1, 2}, {3, 0, 2}));  // the closing edge
    EXPECT_FALSE(math::geometry3D::facesShareEdge({0, 1, 2}, {3, 4, 5}));
    // An empty face has no edges to compare, so the answer is false whichever side it is on.
    EXPECT_FALSE(math::geometry3D::facesShareEdge({0, 1, 2}, {}));
    EXPECT_FALSE(math::geometry3D::facesShareEdge({}, {0, 1, 2}));
}

TEST(PolyhedronShells, GroupingFollowsChainsOfSharedEdges)
{
    // {3, 1, 4} reaches the first shell only through {2, 1, 3}, listed after
    // it, and {4, 1, 6} only through {3, 1, 4}.
    const Faces faces{{0, 1, 2}, {7, 8, 9}, {3, 1, 4}, {2, 1, 3}, {9, 8, 10}, {4, 1, 6}};
    // The old shell must be gone afterwards, as the size check shows.
    std::vector<Faces> shells{{{42}}};
    math::geometry3D::groupFacesIntoShells(faces, shells);
    ASSERT_EQ(shells.size(), 2u);
    // Faces stand in the order they were taken in. The first pass takes only {2, 1, 3}; the second
    // finds {3, 1, 4} through the edge 1-3 and, later in the same pass, {4, 1, 6} through 1-4. A
    // third pass takes nothing and ends the shell.
    EXPECT_EQ(shells[0], (Faces{{0, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 6}}));
    EXPECT_EQ(shells[1], (Faces{{7, 8, 9}, {9, 8, 10}}));
}

TEST(PolyhedronIndexing, IndexPolygonsMergesEqualPoints)
{
    // This point equals the first vertex, so index 0 is reused and not added a second time.
    std::vector<Point> points{Point(0, 0, 0)};
    Faces faces;
    const std::vector<std::vector<Point>> polygons{{Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0)},
                                                   {Point(1, 1, 0), Point(1, 0, 0.000001), Point(2, 0, 0)}};
    // The vertex (1, 0, 0.000001) is within 1e-5 of (1, 0, 0) and takes its index 1. Only (1, 0,
    // 0), (1, 1, 0) and (2, 0, 0) are new, which gives four points.
    EXPECT_EQ(math::geometry3D::indexPolygons(polygons, points, faces), 2);
    EXPECT_EQ(points.size(), 4u);
    EXPECT_EQ(faces, (Faces{{0, 1, 2}, {2, 1, 3}}));

    // Despite its name this call replaces both lists: six points and two faces, not ten and four.
    // Equal points stay separate here.
    math::geometry3D::appendIndexedPolygons(polygons, points, faces);
    EXPECT_EQ(points.size(), 6u);
    EXPECT_EQ(faces, (Faces{{0, 1, 2}, {3, 4, 5}}));
}

TEST(PolyhedronIndexing, ReindexFaceGroupSkipsWhatNamesNothing)
{
    const std::vector<Point> points{Point(0, 0, 0), Point(1, 0, 0), Point(1, 1, 0)};
    const std::vector<Faces> groups{{{0, 1, 2}}, {{2, 1, 7}}};
    std::vector<Point> outPoints{Point(1, 1, 0)};
    Faces outFaces;
    // Group 1 holds {2, 1, 7}. Point 2 is already in outPoints at 0, point 1 is appended at 1, and
    // 7 names nothing, so the face becomes {0, 1}. The next two calls name groups out of range and
    // add nothing.
    math::geometry3D::reindexFaceGroup(1, points, groups, outPoints, outFaces);
    math::geometry3D::reindexFaceGroup(5, points, groups, outPoints, outFaces);
    math::geometry3D::reindexFaceGroup(-1, points, groups, outPoints, outFaces);
    EXPECT_EQ(outPoints.size(), 2u);
    EXPECT_EQ(outFaces, (Faces{{0, 1}}));
}

TEST(PolyhedronIndexing, ExtentsAndPointLists)
{
    const Polyhedron c = box(-10, 20, 30, 100);
    // The Extent arguments run x and y of the low corner, x and y of the high corner, then low and
    // high z.
    EXPECT_EQ(math::geometry3D::pointsExtent(c.points), math::Extent(-10, 20, 90, 120, 30, 130));
    // Points 0 and 2 are opposite corners of the base, so z stays at 30; index 99 is passed over.
    EXPECT_EQ(math::geometry3D::indexedPointsExtent(c.points, {0, 2, 99}), math::Extent(-10, 20, 90, 120, 30, 30));
    EXPECT_EQ(math::geometry3D::facesExtent(c.points, c.faces), math::Extent(-10, 20, 90, 120, 30, 130));
    EXPECT_EQ(math::geometry3D::pointsExtent({}), math::Extent());

    std::vector<Point> out;
    // The -1 is passed over, so out holds points 1 and 2.
    math::geometry3D::appendFacePoints(c.points, {{1, -1}, {2}}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], c.points[2]);

    // One segment is there beforehand. The triangle adds three and the empty polygon none, so the
    // returned size is 4 and the closing edge stands last, at index 3.
    std::vector<Segment> segments(1);
    EXPECT_EQ(math::geometry3D::faceEdgesAsSegments({{Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)}, {}}, segments),
              4);
    EXPECT_EQ(segments[3].start, Point(0, 1, 0));
    EXPECT_EQ(segments[3].end, Point(0, 0, 0));
}

}  // namespace
