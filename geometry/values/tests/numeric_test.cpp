/*
 * Pins the numeric helpers under the geometry: trigonometry in degrees, rounding, tolerant
 * comparison, hashing, conversion to int and the fast square roots, along with cycle search in a
 * graph and the four-component values. Many checks are exact on purpose, because callers may
 * compare with zero or rely on a fixed tie rule. Only the table square root needs a setup call
 * before use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

#include "geometry/polygons/cycles.h"
#include "geometry/values/fast_sqrt.h"
#include "geometry/values/float4.h"
#include "geometry/values/numeric.h"

TEST(DegreeTrig, QuarterTurnsGiveExactZeros)
{
    // The library cosine of 90 degrees in radians is about 6e-17; the degree version must give a
    // true zero, also for negative angles and beyond a full turn.
    for (double deg : {90.0, -270.0, 450.0, -90.0, 270.0})
        EXPECT_EQ(CosDeg(deg), 0.0) << deg;
    for (double deg : {0.0, 180.0, -360.0, 540.0})
        EXPECT_EQ(SinDeg(deg), 0.0) << deg;
}

TEST(DegreeTrig, OtherAnglesAreComputed)
{
    EXPECT_EQ(CosDeg(180.0), std::cos(180.0 * 0.017453292519943295));
    EXPECT_EQ(SinDeg(90.0), 1.0);
    EXPECT_DOUBLE_EQ(CosDeg(60.0), 0.5);
    // Half a degree off the quarter turn must not be snapped to zero.
    EXPECT_NE(CosDeg(90.5), 0.0);
}

TEST(DegreeTrig, TangentIsExactAtTheDiagonals)
{
    for (double deg : {45.0, -135.0, 225.0})
        EXPECT_EQ(tanDeg(deg), 1.0) << deg;
    for (double deg : {-45.0, 135.0, 315.0})
        EXPECT_EQ(tanDeg(deg), -1.0) << deg;
    EXPECT_NEAR(tanDeg(60.0), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(150.0 / tanDeg(90.0 - 30.0), 86.6025, 1e-4);
}

TEST(Round, TiesGoToTheLowerCandidate)
{
    struct Case {
        double value;
        unsigned decimals;
        double expected;
    };
    // Ties go down, also below zero: -0.5 becomes -1. 2.675 is no real tie, since the nearest
    // double lies slightly below it, so 2.67 is correct.
    const Case cases[] = {
        {2.5, 0, 2.0},      {-2.5, 0, -3.0},   {-0.5, 0, -1.0},   {1234.5, 0, 1234.0},
        {12.3456, 2, 12.35}, {2.675, 2, 2.67}, {2.6, 0, 3.0},     {-7.0, 3, -7.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(math::round(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
}

TEST(Round, ManyDecimalsNeitherOverflowNorLoseTheValue)
{
    EXPECT_DOUBLE_EQ(math::round(1.25, 12), 1.25);
    EXPECT_DOUBLE_EQ(math::round(0.1234567890123, 10), 0.123456789);
    // Ten to the power 400 overflows to infinity, and zero times infinity is not a number; in both
    // calls the value must come back unchanged.
    EXPECT_EQ(math::round(1e300, 400), 1e300);
    EXPECT_EQ(math::round(0.0, 1000), 0.0);
}

TEST(HashString, MatchesTheLinearCongruentialSequence)
{
    EXPECT_EQ(math::hashString(""), 0);
    // For one character the hash is 1013904223 plus the byte: 97 for this letter gives 1013904320.
    // Longer text wraps around 32 bits and can turn negative.
    EXPECT_EQ(math::hashString("a"), 1013904320);
    EXPECT_EQ(math::hashString("abc"), -1478417329);
    // Cyrillic bytes enter unsigned: 0xE0 is 224.
    EXPECT_EQ(math::hashString("\xE0"), 1013904223 + 224);
}

TEST(TolerantComparison, IsStrictAtTheTolerance)
{
    EXPECT_FALSE(math::isEqual(1.0, 1.0 + 1e-5, 1e-5));
    EXPECT_TRUE(math::isEqual(1.0, 1.0 + 0.9e-5, 1e-5));
    // 0.5 is exact in binary, so this difference equals the tolerance precisely and must count as
    // different.
    EXPECT_TRUE(math::isNotEqual(0.0, 0.5, 0.5));
    EXPECT_TRUE(math::isZero(-0.9e-7, 1e-7));
    EXPECT_TRUE(math::isGreaterOrEqual(1.0, 1.0 + 1e-6, 1e-5));
    EXPECT_FALSE(math::isGreaterOrEqual(1.0, 1.1, 1e-5));
    EXPECT_TRUE(math::isLessOrEqual(1.0 + 1e-6, 1.0, 1e-5));
    EXPECT_FALSE(math::isLessOrEqual(1.1, 1.0, 1e-5));
}

TEST(Sign, UsesTheVectorAndPointTolerances)
{
    EXPECT_EQ(math::sign(5e-8), 0);
    EXPECT_EQ(math::sign(2e-7), 1);
    EXPECT_EQ(math::sign(-1.0), -1);
    // 5e-6 is zero under the point tolerance of 1e-5, but would be positive under the vector
    // tolerance of 1e-7.
    EXPECT_EQ(math::geometry3D::sign(5e-6), 0);
    EXPECT_EQ(math::geometry3D::sign(-2e-5), -1);
    EXPECT_EQ(math::geometry3D::sign(3.0), 1);
}

TEST(ScaleToRatio, GivesSignAndRoundedDenominator)
{
    struct Case {
        double scale;
        int sign;
        int denominator;
    };
    // 1 / 0.003 is 333.3 and rounds to 333. A zero scale gives sign -1 and denominator 0.
    for (const Case& c : {Case{0.01, 1, 100}, Case{-0.5, -1, 2}, Case{0.003, 1, 333}, Case{0.0, -1, 0}}) {
        // Starting at 7, an output that was never written would show.
        int s = 7, d = 7;
        math::scaleToRatio(c.scale, &s, &d);
        EXPECT_EQ(s, c.sign) << c.scale;
        EXPECT_EQ(d, c.denominator) << c.scale;
    }
}

TEST(TruncatedToInt, CutsTowardZeroAndStopsAtTheEndsOfAnInt)
{
    struct Case {
        double value;
        int expected;
    };
    // Converting a double outside int's range is undefined in C++, so such values must stop at the
    // ends, and a NaN must give 0.
    for (const Case& c : {Case{12.9, 12}, Case{-12.9, -12}, Case{1e20, 2147483647}, Case{-1e20, -2147483647 - 1},
                          Case{2147483647.5, 2147483647}, Case{std::nan(""), 0}})
        EXPECT_EQ(math::truncatedToInt(c.value), c.expected) << c.value;
}

TEST(RemoveDuplicateValues, KeepsFirstOccurrencesInOrder)
{
    std::vector<double> v{1, 2, 1, 3, 2};
    math::removeDuplicateValues(v);
    EXPECT_EQ(v, (std::vector<double>{1, 2, 3}));
}

TEST(SquareRoots, AgreeWithTheExactRoot)
{
    for (float x : {2.0f, 0.25f, 1e-30f, 123456.0f, 3e30f, 1e-40f}) {
        EXPECT_FLOAT_EQ(math::fastSqrt(x), std::sqrt(x)) << x;
        EXPECT_NEAR(math::heronSqrt(x), std::sqrt(x), std::sqrt(x) * 1e-6) << x;
        // 1e-40 is subnormal as a float; the inverse root is checked for normal values only, to
        // 0.2 percent.
        if (std::isnormal(x)) {
            EXPECT_NEAR(math::fastInvSqrt(x), 1.0f / std::sqrt(x), 0.002f / std::sqrt(x)) << x;
        }
    }
    EXPECT_EQ(math::fastSqrt(0.0f), 0.0f);
    EXPECT_EQ(math::heronSqrt(0.0f), 0.0f);
    EXPECT_EQ(math::heronSqrt(-4.0f), 0.0f);
    EXPECT_EQ(math::detail::bitPatternSqrt(std::numeric_limits<double>::denorm_min()),
              std::sqrt(std::numeric_limits<double>::denorm_min()));
}

TEST(SquareRoots, TableRootFollowsTheMantissaTables)
{
    // Fills the tables that tableSqrt reads, so it has to run first.
    math::initSqrtTable();
    EXPECT_EQ(math::tableSqrt(0), 0.0f);
    for (float x : {1.0f, 2.0f, 4.0f, 0.25f, 10.0f, 1e6f, 3e-5f}) {
        std::uint32_t bits;
        // tableSqrt takes the float's bit pattern; memcpy obtains it without breaking the aliasing
        // rules.
        std::memcpy(&bits, &x, sizeof bits);
        EXPECT_NEAR(math::tableSqrt(bits), std::sqrt(x), std::sqrt(x) * 1e-4) << x;
    }
}

TEST(FindCycles, SquareWithDiagonalHasThreeCycles)
{
    // 0-1-2-3 around, diagonal 0-2.
    const std::vector<std::vector<int>> graph{{1, 3, 2}, {0, 2}, {1, 3, 0}, {2, 0}};
    // The list starts with a stale entry, which must not add to the count of three.
    std::vector<std::vector<int>> cycles{{9, 9, 9}};
    ASSERT_EQ(math::findCycles(graph, cycles), 3);
    EXPECT_TRUE(math::containsVertexSet(cycles, {0, 1, 2}));
    EXPECT_TRUE(math::containsVertexSet(cycles, {0, 1, 2, 3}));
    EXPECT_TRUE(math::containsVertexSet(cycles, {0, 2, 3}));
}

TEST(FindCycles, TreeAndBrokenIndicesGiveNone)
{
    std::vector<std::vector<int>> cycles;
    // Neighbours 7 and -1 do not exist in a graph of three vertices and must be passed over; the
    // remaining edges 0-1 and 0-2 close no cycle.
    EXPECT_EQ(math::findCycles({{1, 2}, {0}, {0, 7, -1}}, cycles), 0);
    EXPECT_TRUE(cycles.empty());
}

TEST(VertexSets, CompareLengthAndMembership)
{
    EXPECT_TRUE(math::sameVertexSet({1, 2, 3}, {3, 1, 2}));
    EXPECT_FALSE(math::sameVertexSet({1, 2}, {1, 2, 3}));
    EXPECT_FALSE(math::sameVertexSet({1, 2, 4}, {1, 2, 3}));
}

TEST(Float4, SetsIndexesAndStreams)
{
    math::Float4 c;
    c.set(0.1f, 0.2f, 0.3f, 1.0f);
    // The index operator returns a pointer to the component, hence the star.
    EXPECT_EQ(*c[2], 0.3f);
    EXPECT_EQ(c.data()[3], 1.0f);
    math::Double4 d;
    d.set(1, 2, 3, 4);
    std::stringstream s;
    s << d;
    EXPECT_EQ(s.str(), "1\n2\n3\n4\n");
    math::Double4 back;
    s >> back;
    EXPECT_EQ(*back[3], 4.0);
}
