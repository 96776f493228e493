/*
 * Pins the space geometry values: points, vectors and 4x4 transforms, with the same row convention
 * as in the plane. Products are checked by following one point through both orders, and the
 * in-place methods by comparing them with the written-out product. The angle tests fix the special
 * cases near the axes, where a plain arctangent would give another value. No test depends on
 * another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

using math::geometry3D::Affine;
using math::geometry3D::Point;
using math::geometry3D::Vector;

TEST(Weights3D, PointsOneVectorsZero)
{
    Vector v(1, 2, 3);
    *v[3] = 5;
    // Unlike the plane vector, a copy does not take the weight along; setX below changes one
    // component and leaves the 5 alone.
    EXPECT_EQ(Vector(v).w, 0.0);
    Vector a;
    a = v;
    EXPECT_EQ(a.w, 0.0);
    v.setX(4);
    EXPECT_EQ(v.w, 5.0);

    Point p(1, 2, 3);
    *p[3] = 4;
    // A copy and the result of + start again at weight 1, while set and += work in place and keep
    // the 4.
    EXPECT_EQ(Point(p).w(), 1.0);
    p.set(7, 8, 9);
    EXPECT_EQ(p.w(), 4.0);
    p += Vector(1, 1, 1);
    EXPECT_EQ(p.w(), 4.0);
    EXPECT_EQ((p + Vector()).w(), 1.0);

    const Point from2D(math::geometry2D::Point(1, 2));
    EXPECT_EQ(from2D, Point(1, 2, 0));
    EXPECT_EQ(from2D.w(), 1.0);
}

TEST(Affine3D, ProductAppliesRightOperandFirst)
{
    const Affine t = math::geometry3D::translation(0, 100, 0);
    const Affine r = Affine::rotationZ(90);
    const Point p(1, 0, 0);
    // t lifts (1, 0, 0) to (1, 100, 0), and the quarter turn about z makes that (-100, 1, 0). In
    // the other order the turn gives (0, 1, 0) and the move (0, 101, 0).
    EXPECT_EQ(p * (r * t), Point(-100, 1, 0));
    EXPECT_EQ(p * (t * r), Point(0, 101, 0));
    Affine c = r;
    c.translate(0, 100, 0);
    // translate, rotate and scale put the new step before what the matrix already does, as a right
    // operand would.
    EXPECT_EQ(c, r * t);
    Affine d = r;
    d.rotate(90, 1, 0, 0);
    EXPECT_EQ(d, r * Affine::rotation(90, 1, 0, 0));
    Affine s = r;
    s.scale(2, 3, 4);
    EXPECT_EQ(s, r * math::geometry3D::scaling(2, 3, 4));
}

TEST(Affine3D, AxisRotationsAreRightHanded)
{
    const Point x(1, 0, 0);
    // A positive turn about y takes x to -z and z to x.
    EXPECT_EQ(x * Affine::rotationY(90), Point(0, 0, -1));
    EXPECT_EQ(Point(0, 0, 1) * Affine::rotationY(90), Point(1, 0, 0));
    EXPECT_EQ(Point(0, 1, 0) * Affine::rotationX(90), Point(0, 0, 1));
    const Affine exact = Affine::rotation(90, 0, 1, 0);
    // Read exactly, without the tolerance: a quarter turn about a given axis must leave a true
    // zero here.
    EXPECT_EQ(exact.m[0][0], 0.0);
    EXPECT_EQ(exact.m[0][2], -1.0);
    EXPECT_EQ(exact, Affine::rotationY(90));
    EXPECT_EQ(Affine::rotation(37, 0, 0, 1), Affine::rotationZ(37));
}

TEST(Affine3D, InverseAndDeterminant)
{
    // The axis already has unit length: 0.36 + 0.64 = 1. The determinant comes from the scaling
    // alone, 2 * 2 * 0.5 = 2.
    const Affine m = Affine::rotation(30, 0, 0.6, 0.8) * math::geometry3D::translation(1, 2, 3) *
                     math::geometry3D::scaling(2, 2, 0.5);
    EXPECT_EQ(m * m.inverse(), Affine());
    EXPECT_NEAR(m.determinant(), 2.0, 1e-12);
    EXPECT_EQ(m.transposed().transposed(), m);
}

TEST(Affine3D, SetAxesCompletesZeroZAxis)
{
    Affine a;
    // The missing z axis is filled in as (0, 0, 1). Left at zero it would flatten every point, and
    // (1, 1, 1) would end at z = 6 instead of 7.
    a.setAxes(Vector(1, 0, 0), Vector(0, 1, 0), Vector(), Point(4, 5, 6));
    EXPECT_EQ(a.m[2][2], 1.0);
    EXPECT_EQ(Point(1, 1, 1) * a, Point(5, 6, 7));
}

TEST(Affine3D, FromTransposed3x3)
{
    math::geometry2D::Affine t = math::geometry2D::Affine::translation(7, 8);
    const Affine a = Affine::fromTransposed3x3(t);
    // The plane matrix keeps its translation in the third row; transposed, the 7 and 8 stand in
    // the third column.
    EXPECT_EQ(a.m[0][2], 7.0);
    EXPECT_EQ(a.m[1][2], 8.0);
    EXPECT_EQ(a.m[2][0], 0.0);
    EXPECT_EQ(a.m[3][3], 1.0);
}

TEST(Affine3D, PlaneTransformFlattensThePlane)
{
    const Affine toPlane = math::geometry3D::planeTransform(Point(0, 5, 0), Vector(0, 1, 0));
    // Only z is checked for this point, since the test does not fix how the axes lie within the
    // plane.
    EXPECT_NEAR((Point(3, 5, 4) * toPlane).z(), 0.0, 1e-12);
    EXPECT_EQ(Point(0, 5, 0) * toPlane, Point(0, 0, 0));
}

TEST(Vector3D, PlanAngle)
{
    struct Case {
        double x, y, z, deg;
    };
    // The angle runs from +z towards +x and ignores y. The pair (1e-6, -1e-6) lies within the
    // point tolerance of zero and gives 90, although the same direction at full length gives 135.
    const Case cases[] = {{0, 0, 1, 0},      {1, 0, 0, 90},       {0, 0, -1, 180}, {-1, 0, 0, 270},
                          {-1, 0, 1, 315},   {1e-6, 0, -1e-6, 90}, {0, 5, 0, 0},   {1, 0, -1, 135}};
    for (const auto& c : cases)
        EXPECT_NEAR(Vector(c.x, c.y, c.z).planAngle(), c.deg, 1e-12) << c.x << "," << c.z;
    EXPECT_EQ(Vector(-1, 0, 1).planAngle(), 315.0);
}

TEST(Vector3D, ElevationAngle)
{
    // The true elevation is about 89.94 degrees; so steep a vector snaps to exactly 90.
    EXPECT_EQ(Vector(0, 1, 0.001).elevationAngle(), 90.0);
    EXPECT_EQ(Vector(0, -1, 0.001).elevationAngle(), -90.0);
    EXPECT_EQ(Vector(0, 1, 0).elevationAngle(), 90.0);
    EXPECT_EQ(Vector(0, 0, 0).elevationAngle(), 0.0);
    EXPECT_EQ(Vector(1, 0, 0).elevationAngle(), 0.0);
    EXPECT_NEAR(Vector(1, 1, 0).elevationAngle(), 45.0, 1e-12);
    EXPECT_NEAR(Vector(0, -1, 1).elevationAngle(), -45.0, 1e-12);
}

TEST(Vector3D, Perpendiculars)
{
    EXPECT_EQ(Vector().anyPerpendicular(), Vector(1, 0, 0));
    EXPECT_EQ(Vector(0, 0, 2).anyPerpendicular(), Vector(1, 0, 0));
    for (const Vector& v : {Vector(3, 1, 2), Vector(0, 4, 1), Vector(1, 2, 9)}) {
        EXPECT_NEAR(v.anyPerpendicular().dot(v), 0.0, 1e-12);
        EXPECT_NEAR(v.anyPerpendicular().length(), 1.0, 1e-12);
    }
    EXPECT_EQ(Vector(0, 0, 5).dominantPerpendicular(), Vector(1, 0, 0));
    const double k = 1 / std::sqrt(3.0);
    // The result is a unit vector at a right angle to the input: -k + k + 0 = 0.
    EXPECT_EQ(Vector(1, 1, 0).dominantPerpendicular(), Vector(-k, k, k));
}

TEST(Vector3D, ArithmeticAndQuarterTurns)
{
    EXPECT_EQ(Vector(1, 0, 0).cross(Vector(0, 1, 0)), Vector(0, 0, 1));
    EXPECT_EQ(Vector(0, 3, 4).length(), 5.0);
    EXPECT_EQ(Vector(1e-6, 0, 0).getNormalized(), Vector());
    EXPECT_EQ(Vector::quarterTurnY(Vector(1, 2, 3)), Vector(3, 2, -1));
    // This turn goes the opposite way to rotationX(90), which would give (1, -3, 2); the turns
    // about y and z agree with their positive rotations.
    EXPECT_EQ(Vector::quarterTurnX(Vector(1, 2, 3)), Vector(1, 3, -2));
    EXPECT_EQ(Vector::quarterTurnZ(Point(1, 2, 3)), Point(-2, 1, 3));
    EXPECT_EQ(Vector(1, 2, 3) * math::geometry3D::translation(5, 5, 5), Vector(1, 2, 3));
    EXPECT_EQ(math::geometry3D::midpoint(Point(0, 0, 0), Point(2, 4, 6)), Point(1, 2, 3));
    const Vector t = Vector(1.239, -1.231, 0.5).truncated(2);
    EXPECT_DOUBLE_EQ(t.y, -1.24);
}

TEST(Equality3D, StrictTolerances)
{
    EXPECT_NE(Point(0, 0, 0), Point(0, 0, 1e-5));
    EXPECT_EQ(Point(0, 0, 0), Point(0, 0, 9e-6));
    EXPECT_EQ(Vector(0, 0, 0), Vector(0, 1e-8, 0));
}

TEST(Point3D, StreamsFourValues)
{
    std::stringstream s;
    s << Point(1, 2, 3);
    // The weight is written as a fourth line, unlike the plane point, which writes two.
    EXPECT_EQ(s.str(), "1\n2\n3\n1\n");
    Point p;
    s >> p;
    EXPECT_EQ(p, Point(1, 2, 3));
}
