#pragma once

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"

// Shapes shared by the tests of the 3D polygon routines.
namespace polygon3d_fixtures {

using math::geometry3D::Affine;
using math::geometry3D::Point;

// The 1000 mm square at z = 0, counter-clockwise seen from +z.
inline std::vector<Point> square()
{
    return {Point(0, 0, 0), Point(1000, 0, 0), Point(1000, 1000, 0), Point(0, 1000, 0)};
}

inline std::vector<Point> reversed(std::vector<Point> polygon)
{
    return std::vector<Point>(polygon.rbegin(), polygon.rend());
}

inline std::vector<Point> transformed(const std::vector<Point>& polygon, const Affine& t)
{
    std::vector<Point> out;
    for (const Point& p : polygon)
        out.push_back(p * t);
    return out;
}

// The square tipped 30 degrees about x, turned 20 degrees about y and moved
// away from the origin: a plane in no special position.
inline Affine tilt()
{
    return Affine::makeTranslation(250, -40, 730) * Affine::rotationY(20) * Affine::rotationX(30);
}

inline void expectPointNear(const Point& actual, const Point& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_NEAR(actual.z(), expected.z(), tolerance);
}

// A case's phrase as a test name ("crossing twice, inside" gives
// "crossing_twice_inside"): the same in every build, unlike the bytes of the
// case that test lists show otherwise.
inline std::string caseName(const std::string& phrase)
{
    std::string name;
    for (const char c : phrase) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

}  // namespace polygon3d_fixtures
