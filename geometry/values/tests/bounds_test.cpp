/*
 * Exercises the bounding shapes and the plane with small hand-computed figures. Several cases
 * probe a limit from both sides or feed arguments in reverse order, and the rectangle cases start
 * from one common strip. Expected points are compared with the tolerant point equality, plain
 * numbers mostly exactly.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "geometry/values/align_rect.h"
#include "geometry/values/bound_sphere.h"
#include "geometry/values/extent.h"
#include "geometry/lines/plane.h"
#include "geometry/values/rect.h"

using math::Extent;
using P2 = math::geometry2D::Point;
using V2 = math::geometry2D::Vector;
using P3 = math::geometry3D::Point;
using V3 = math::geometry3D::Vector;

TEST(AlignRect, NormalisesCorners)
{
    // The corners come in reversed order, so the constructor has to sort each axis; the centre is
    // ((1 + 5) / 2, (2 + 7) / 2).
    const math::AlignRect r(5, 7, 1, 2);
    EXPECT_EQ(r.left, 1.0);
    EXPECT_EQ(r.right, 5.0);
    EXPECT_EQ(r.bottom, 2.0);
    EXPECT_EQ(r.top, 7.0);
    EXPECT_EQ(r.width(), 4.0);
    EXPECT_EQ(r.height(), 5.0);
    EXPECT_EQ(r.center(), P2(3, 4.5));
    EXPECT_TRUE(r.contains(P2(1, 7)));
    // A millionth outside is already refused: this rectangle has no tolerance, unlike Extent
    // below.
    EXPECT_FALSE(r.contains(P2(0.999999, 7)));
}

TEST(Extent, UnionWithDefaultIncludesOrigin)
{
    // A default extent is the single point at the origin, not an empty set, so the union stretches
    // from 0 although the added box starts at 1 and at z 3.
    Extent e;
    e += Extent(1, 1, 2, 2, 3, 4);
    EXPECT_EQ(e.left, 0.0);
    EXPECT_EQ(e.bottom, 0.0);
    EXPECT_EQ(e.right, 2.0);
    EXPECT_EQ(e.top, 2.0);
    EXPECT_EQ(e.zmin, 0.0);
    EXPECT_EQ(e.zmax, 4.0);
    EXPECT_EQ(Extent() + Extent(1, 1, 2, 2, 3, 4), e);
}

TEST(Extent, UnionOfListStartsFromFirst)
{
    EXPECT_EQ(Extent::unionOf({}), Extent());
    const Extent one(1, 1, 2, 2, 3, 4);
    EXPECT_EQ(Extent::unionOf({one}), one);
    // Starting from a default extent would pull bottom and zmin down to 0; the expected 1 and 3
    // show that the first element is the start.
    EXPECT_EQ(Extent::unionOf({one, Extent(-1, 5, 0, 6, 10, 11)}), Extent(-1, 1, 2, 6, 3, 11));
}

TEST(Extent, ContainsWithPointTolerance)
{
    const Extent e(P3(0, 0, 0), P3(10, 10, 10));
    // The overshoot of 0.000009 is within the point tolerance of 0.00001, the 0.00002 in the next
    // two checks is not.
    EXPECT_TRUE(e.contains(P3(10.000009, 5, 5)));
    EXPECT_FALSE(e.contains(P3(10.00002, 5, 5)));
    EXPECT_FALSE(e.contains(P3(5, 5, -0.00002)));
    // The z limits are given high first and must be swapped.
    const Extent z(0, 0, 1, 1, 4, 3);
    EXPECT_EQ(z.zmin, 3.0);
    EXPECT_EQ(z.zmax, 4.0);
    EXPECT_EQ(z.depth(), 1.0);
    EXPECT_EQ(z.center(), P3(0.5, 0.5, 3.5));
}

namespace {

// Covers x 0..10 and y -2..2. Each call returns a new value, so a test can edit its copy and
// compare it with a fresh one.
Rect strip() { return Rect(V2(10, 0), P2(0, 0), 4); }

}  // namespace

TEST(Rect, SetBuildsClockwiseStripWithOutwardNormals)
{
    const Rect r = strip();
    const P2 corners[] = {{10, 2}, {10, -2}, {0, -2}, {0, 2}};
    const V2 normals[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.getVertex(k), corners[k]) << k;
        EXPECT_EQ(r.normals[k], normals[k]) << k;
    }
    EXPECT_EQ(r.left(), 0.0);
    EXPECT_EQ(r.top(), 2.0);
    EXPECT_EQ(r.getExtent(), Extent(0, -2, 10, 2, 0, 0));
}

TEST(Rect, ContainsPointsOnAndInsideOnly)
{
    const Rect r = strip();
    // The middle, a corner and a point on the starting edge: the border counts as inside.
    for (const P2& p : {P2(5, 0), P2(10, 2), P2(0, 0)})
        EXPECT_TRUE(r.contains(p)) << p.x << "," << p.y;
    for (const P2& p : {P2(5, 2.1), P2(-0.1, 0), P2(11, 0)})
        EXPECT_FALSE(r.contains(p)) << p.x << "," << p.y;
    // Inside the extent of a diagonal strip, but beyond an edge.
    EXPECT_FALSE(Rect(V2(10, 10), P2(0, 0), 2).contains(P2(10, 0)));
    // On the strip's centre line, so the refusal above comes from the edge test and not from the
    // slant itself.
    EXPECT_TRUE(Rect(V2(10, 10), P2(0, 0), 2).contains(P2(5, 5)));
}

TEST(Rect, IndexOutsideCornersThrows)
{
    Rect r = strip();
    // The nearest invalid index on either side of 0..3.
    for (int i : {4, -1}) {
        try {
            r.getVertex(i);
            FAIL() << i;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Rect::getVertex()");
        }
        EXPECT_THROW(r.setVertex(i, P2()), std::out_of_range);
        EXPECT_THROW(r.moveEdge(i, V2(1, 0)), std::out_of_range);
    }
    // The failed calls must not have changed a corner or normal.
    EXPECT_EQ(r, strip());
}

TEST(Rect, EditingCorners)
{
    // Corners are compared position by position, so this also pins the order in which the
    // two-corner constructor lays them out.
    EXPECT_EQ(Rect(P2(0, 0), P2(4, 2)), Rect(P2(4, 2), P2(4, 0), P2(0, 0), P2(0, 2)));
    Rect r = strip();
    // Edge 3 joins corners 3 and 0, so the index has to wrap.
    r.moveEdge(3, V2(0, 1));
    EXPECT_EQ(r.vertices[3], P2(0, 3));
    EXPECT_EQ(r.vertices[0], P2(10, 3));
    r.move(V2(1, 1));
    EXPECT_EQ(r.vertices[2], P2(1, -1));
    r.scale(2);
    EXPECT_EQ(r.vertices[2], P2(2, -2));
}

TEST(Rect, CorruptEdgesReadFromStreamDoNotReadOutside)
{
    std::stringstream s;
    s << strip();
    std::string text = s.str();
    // Edges are written last, so the last "3\n0" is the pair of edge 3; its first index becomes 9.
    text.replace(text.rfind("3\n0"), 3, "9\n0");
    std::stringstream in(text);
    Rect r;
    in >> r;
    // Holds despite the altered edge because equality leaves edges out.
    EXPECT_EQ(r, strip());
    EXPECT_EQ(r.edges[3].first, 9);
    r.updateNormals();
    EXPECT_EQ(r.normals[3], V2());
    // contains() skips the invalid edge and decides by the extent and the other three.
    EXPECT_TRUE(r.contains(P2(5, 0)));
}

TEST(Plane, FromPointsAndDistances)
{
    // The normal is the cross product of the two offsets from the first point, (0, 0, 1) x (1, 0,
    // 0) = (0, 1, 0).
    const math::Plane p = math::geometry3D::planeFromPoints(P3(0, 2, 0), P3(0, 2, 1), P3(1, 2, 0));
    EXPECT_EQ(p.normal(), V3(0, 1, 0));
    EXPECT_DOUBLE_EQ(p.d, 2.0);
    EXPECT_EQ(p.nearestToOrigin(), P3(0, 2, 0));
    EXPECT_DOUBLE_EQ(p.signedDistance(P3(5, 7, 1)), 5.0);
    math::Plane q;
    q.set(V3(0, 0, 2), P3(0, 0, 3));
    // The normal keeps its length 2, so d is 2 * 3 = 6 and the signed distance is scaled by 2 as
    // well.
    EXPECT_EQ(q.d, 6.0);
    EXPECT_DOUBLE_EQ(q.signedDistance(P3(0, 0, 0)), -6.0);
}

TEST(BoundSphere, EnclosesBoth)
{
    // Along x the spheres reach from -1 to 5, which gives centre 2 and radius 3.
    const math::BoundSphere apart(math::BoundSphere(P3(0, 0, 0), 1), math::BoundSphere(P3(4, 0, 0), 1));
    EXPECT_EQ(apart.center, P3(2, 0, 0));
    EXPECT_DOUBLE_EQ(apart.radius, 3.0);
    const math::BoundSphere inner(math::BoundSphere(P3(0, 0, 0), 5), math::BoundSphere(P3(1, 0, 0), 1));
    EXPECT_EQ(inner.center, P3(0, 0, 0));
    EXPECT_DOUBLE_EQ(inner.radius, 5.0);
}

TEST(BoundSphere, ConcentricSpheresGiveTheLargerOne)
{
    // Coinciding centres leave no direction to grow in, so both argument orders are tried.
    for (bool bigFirst : {true, false}) {
        const math::BoundSphere big(P3(1, 2, 3), 5);
        const math::BoundSphere small(P3(1, 2, 3), 2);
        const math::BoundSphere s = bigFirst ? math::BoundSphere(big, small) : math::BoundSphere(small, big);
        EXPECT_EQ(s.center, P3(1, 2, 3));
        EXPECT_EQ(s.radius, 5.0);
    }
    // Equal radii a hair apart: still encloses both.
    const math::BoundSphere s(math::BoundSphere(P3(0, 0, 0), 1), math::BoundSphere(P3(1e-6, 0, 0), 1));
    // A sphere centred on either input needs at least this radius to reach the far side of the
    // other.
    EXPECT_GE(s.radius, 1.0 + 1e-6);
}

TEST(BoundSphere, InsideWhenOnNegativeSideOfAllPlanes)
{
    // Six axis planes, each at distance -1 from the sphere's centre.
    math::Plane planes[6];
    const V3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i)
        planes[i].set(normals[i], P3(normals[i].x, normals[i].y, normals[i].z));
    const math::BoundSphere sphere(P3(0, 0, 0), 1);
    // Each plane just touches the sphere, and touching counts as inside.
    EXPECT_TRUE(sphere.isInside(planes));
    // Moves one plane inwards by 0.001, so the sphere pokes through it.
    planes[2].d = 0.999;
    EXPECT_FALSE(sphere.isInside(planes));
    const math::BoundShape& shape = sphere;
    planes[2].d = 1;
    EXPECT_TRUE(shape.isInside(planes));
}
