/*
 * Builds profiles by value from a kind and a bar section, and compares points one coordinate at a
 * time.
 */
#pragma once
// Shared pieces of the roof tests: library profiles of the roof kinds and
// tolerant point checks.
#include <gtest/gtest.h>

#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "model/core/profile.h"
#include "model/walls/beam_profile.h"

namespace roof_test {

inline logic_model::BeamProfile barSection(double width, double height)
{
    return logic_model::BeamProfile(width, height, height, 0.0, "Брус", "Бр");
}

inline logic_model::Profile profileOf(int kind, double width, double height)
{
    // The kind is passed on unchecked, so the caller must give one that Profile knows.
    logic_model::Profile p;
    p.setKind(kind);
    p.setSection(barSection(width, height));
    return p;
}

inline void expectNear(const math::geometry3D::Point& actual, const math::geometry3D::Point& expected,
                       double tolerance = 1e-6)
{
    // EXPECT lets the remaining axes be checked after a miss, and the suffix names the axis. The
    // tolerance bounds each axis separately, so the distance between the points may be slightly
    // larger.
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << "y";
    EXPECT_NEAR(actual.z(), expected.z(), tolerance) << "z";
}

inline void expectNear(const math::geometry2D::Point& actual, const math::geometry2D::Point& expected,
                       double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

}  // namespace roof_test
