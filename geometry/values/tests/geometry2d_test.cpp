/*
 * Pins the plane geometry values: points, vectors and 3x3 transforms, and how they combine. Points
 * and vectors are rows multiplied from the left, so a translation sits in the matrix's third row.
 * Most checks go through the tolerant ==; weights and exact matrix elements are therefore read
 * directly or through expectMatrix. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "geometry/values/affine2d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"

using math::geometry2D::Affine;
using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

// Compares element by element without the tolerance of Affine's own ==, so a residue such as 6e-17
// in place of a zero fails here.
void expectMatrix(const Affine& a, const double (&expected)[3][3])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(a.m[r][c], expected[r][c]) << r << "," << c;
}

}  // namespace

TEST(Weights2D, PointsAlwaysOneVectorCopyKeepsAssignmentLeaves)
{
    Vector heavy(1, 2);
    heavy.w = 5;
    Vector assigned;
    // Assignment takes x and y only, so the target stays at weight 0 although the source carries
    // 5.
    assigned = heavy;
    EXPECT_EQ(assigned.w, 0.0);
    EXPECT_EQ(Vector(heavy).w, 5.0);
    assigned.set(3, 4);
    EXPECT_EQ(assigned.w, 0.0);
    EXPECT_EQ((heavy + heavy).w, 0.0);

    Point p(1, 2);
    p.w = 7;
    EXPECT_EQ(Point(p).w, 1.0);
    Point q;
    q.w = 3;
    q = p;
    EXPECT_EQ(q.w, 1.0);
    EXPECT_EQ(Point(math::geometry3D::Point(1, 2, 3)).w, 1.0);
    EXPECT_EQ(Point(math::geometry3D::Point(1, 2, 3)), Point(1, 2));
}

TEST(Vector2D, LengthAndNormalize)
{
    EXPECT_EQ(Vector(3, 4).length(), 5.0);
    EXPECT_EQ(Vector(0, 0).length(), 0.0);
    // The square is about 1e-320, some 2000 steps of the smallest double, so few digits survive
    // and the root is checked to one part in a thousand only.
    EXPECT_NEAR(Vector(1e-160, 0).length(), 1e-160, 1e-163);  // subnormal square
    EXPECT_EQ(Vector(1e-6, 0).getNormalized(), Vector(0, 0));
    EXPECT_EQ(Vector(3, 4).getNormalized(), Vector(0.6, 0.8));
    Vector v(3, 4);
    v.w = 2;
    v.normalize();
    EXPECT_EQ(v.w, 2.0);
}

TEST(Vector2D, AngleFollowsQuadrantRule)
{
    struct Case {
        double x, y, deg;
    };
    // For (1, -5e-8) the true angle is about 359.999997, which the 1e-12 tolerance would reject:
    // the tiny y snaps to the axis, and to 360 rather than 0.
    const Case cases[] = {{0, 0, 0},     {1, 0, 0},     {0, 1, 90},     {-1, 0, 180},    {0, -1, 270},
                          {1, -1, 315},  {-1, -1, 225}, {1, -5e-8, 360}, {1, 1, 45},     {-1, 1, 135}};
    for (const auto& c : cases)
        EXPECT_NEAR(Vector(c.x, c.y).angle(), c.deg, 1e-12) << c.x << "," << c.y;
    EXPECT_EQ(Vector(1, -5e-8).angle(), 360.0);
}

TEST(Vector2D, TruncatedRoundsTowardsMinusInfinity)
{
    // -1.231 becomes floor(-123.1) / 100 = -1.24; cutting towards zero would give -1.23.
    const Vector t = Vector(1.239, -1.231).truncated(2);
    EXPECT_DOUBLE_EQ(t.x, 1.23);
    EXPECT_DOUBLE_EQ(t.y, -1.24);
}

TEST(Vector2D, NormalsAndTransformIgnoreTranslation)
{
    EXPECT_EQ(Vector(1, 2).leftNormal(), Vector(-2, 1));
    EXPECT_EQ(Vector(1, 2).perpendicular(), Vector(-2, 1));
    EXPECT_EQ(Vector(1, 2).rightNormal(), Vector(2, -1));
    EXPECT_EQ(Vector(1, 0) * Affine::translation(5, 5), Vector(1, 0));
    EXPECT_EQ(Affine::translation(5, 5).applyToVector(Vector(1, 0)), Vector(1, 0));
}

TEST(Equality2D, PointsAndVectorsUseStrictTolerances)
{
    EXPECT_NE(Point(0, 0), Point(0.00001, 0));
    EXPECT_EQ(Point(0, 0), Point(0.000009, 0));
    EXPECT_EQ(Vector(0, 0), Vector(1e-8, 0));
    EXPECT_NE(Vector(0, 0), Vector(1e-7, 0));
}

TEST(Affine2D, ProductAppliesRightOperandFirst)
{
    const Affine t = Affine::translation(10, 0);
    Affine r;
    r.setRotation(90);
    const Point p(1, 0);
    // t moves (1, 0) to (11, 0) and r then turns it to (0, 11). With the operands swapped the turn
    // gives (0, 1) and the move (10, 1).
    EXPECT_EQ(p * (r * t), Point(0, 11));
    EXPECT_EQ(p * (t * r), Point(10, 1));
    EXPECT_EQ(p * (r * t), (p * t) * r);
    EXPECT_EQ(math::geometry2D::multiply(r, t), r * t);

    Affine a = t;
    // The compound form appends r as a later step, so the result acts like r * t and not like t *
    // r.
    a *= r;  // t first, then r
    EXPECT_EQ(p * a, Point(0, 11));
    Affine b = t;
    b.preMultiply(r);  // r first, then t
    EXPECT_EQ(p * b, Point(10, 1));
    Affine c = r;
    c.translate(10, 0);  // the translation goes before the rotation
    EXPECT_EQ(c, r * t);
    Affine s = r;
    s.scale(2, 3);
    EXPECT_EQ(s, r * math::geometry2D::scaling(2, 3));
}

TEST(Affine2D, RotationBuilders)
{
    Affine r;
    r.setRotation(90);
    expectMatrix(r, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}});
    EXPECT_EQ(Point(1, 0) * r, Point(0, 1));
    const Affine plain = math::geometry2D::rotation(90);
    // The free function leaves a tiny residue for cos 90 where setRotation stores an exact zero;
    // the two still compare equal within the tolerance.
    EXPECT_NE(plain.m[0][0], 0.0);
    EXPECT_EQ(plain, r);
}

TEST(Affine2D, InverseUndoesTheTransform)
{
    EXPECT_EQ(Affine::translation(10, 20).inverse(), Affine::translation(-10, -20));
    EXPECT_EQ(Affine::rotation(30).inverse(), Affine::rotation(-30));
    Affine out;
    const Affine m = Affine::rotation(17) * Affine::translation(3, -4) * math::geometry2D::scaling(2, 5);
    EXPECT_EQ(&m.inverse(out), &out);
    EXPECT_EQ(m * out, Affine());
    // Rotation and translation keep areas, so only the scaling counts: 2 * 5 = 10.
    EXPECT_DOUBLE_EQ(m.determinant(), 10.0);
}

TEST(Affine2D, SetAxesReplacesZeroAxesOnly)
{
    Affine a;
    // The zero x axis becomes (1, 0), while the y axis keeps its length 2 until normalizeAxes is
    // called.
    a.setAxes(Vector(0, 0), Vector(0, 2), Point(5, 6));
    expectMatrix(a, {{1, 0, 0}, {0, 2, 0}, {5, 6, 1}});
    a.normalizeAxes();
    expectMatrix(a, {{1, 0, 0}, {0, 1, 0}, {5, 6, 1}});
}

TEST(Affine2D, MirrorNegatesFlaggedCoordinates)
{
    Affine m;
    m.setMirror(1, 0);
    EXPECT_EQ(Point(2, 3) * m, Point(-2, 3));
    Affine t = Affine::translation(10, 0);
    t.mirror(0, 1);
    EXPECT_EQ(Point(2, 3) * t, Point(12, -3));
}

TEST(Point2D, StreamsCoordinatesOnLines)
{
    std::stringstream s;
    // The weight is not written, so two lines make up a whole point.
    s << Point(1.5, -2);
    EXPECT_EQ(s.str(), "1.5\n-2\n");
    Point p;
    s >> p;
    EXPECT_EQ(p, Point(1.5, -2));
}
