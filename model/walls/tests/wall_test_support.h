#pragma once
// Walls laid out along +z from the origin with a library profile of their own,
// and short ways to read back where their logs lie.
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/values/point3d.h"
#include "model/core/profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/wall.h"

namespace wall_test {

using logic_model::BeamsRow;
using logic_model::Profile;
using logic_model::Wall;
using math::geometry3D::Point;

// The profile outlives the walls made from it (declared first, destroyed last).
class WallFixture : public ::testing::Test {
protected:
    // Courses first .. last hold one log over the whole length; the default
    // log section has row height 170.
    std::unique_ptr<Wall> makeWall(int type, int first, int last, double length = 6000.0)
    {
        return std::make_unique<Wall>(nullptr, Wall::wallFrame(Point(0, 0, 0), Point(0, 0, length), profile.getWidth()),
                                      length, &profile, type, first, last);
    }

    Profile profile;
};

// (start, end) of every log of a course, in list order.
inline std::vector<std::pair<double, double>> logSpans(const BeamsRow& course)
{
    std::vector<std::pair<double, double>> spans;
    for (const logic_model::Beam& log : course.getBeamsConst())
        spans.emplace_back(log.getOrigin().z(), log.getOrigin().z() + log.getLength());
    return spans;
}

inline std::vector<std::pair<double, double>> span(double a, double b) { return {{a, b}}; }

// A closed outline of (0, y, z) points given as (z, y) pairs.
inline logic_model::ContourPoints outline(const std::vector<std::pair<double, double>>& zy)
{
    logic_model::ContourPoints points;
    for (const auto& p : zy)
        points.emplace_back(0.0, p.second, p.first);
    return points;
}

inline logic_model::EmbrasureContour rectangle(double width, double height)
{
    logic_model::EmbrasureContour contour;
    contour.setPoints(outline({{0, 0}, {0, height}, {width, height}, {width, 0}}));
    return contour;
}

}  // namespace wall_test

// Spans compared within the model tolerance.
#define EXPECT_SPANS(actual, ...)                                                                        \
    do {                                                                                                 \
        const std::vector<std::pair<double, double>> expectedSpans_ = __VA_ARGS__;                       \
        const auto actualSpans_ = (actual);                                                              \
        ASSERT_EQ(actualSpans_.size(), expectedSpans_.size());                                           \
        for (std::size_t i_ = 0; i_ < expectedSpans_.size(); ++i_) {                                     \
            EXPECT_NEAR(actualSpans_[i_].first, expectedSpans_[i_].first, 1e-4) << "log " << i_;         \
            EXPECT_NEAR(actualSpans_[i_].second, expectedSpans_[i_].second, 1e-4) << "log " << i_;       \
        }                                                                                                \
    } while (0)
