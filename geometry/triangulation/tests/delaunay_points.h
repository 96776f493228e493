#pragma once

#include <random>
#include <utility>
#include <vector>

#include "geometry/triangulation/delaunay_vertex.h"

// Point sets for the Delaunay tests, numbered by position as callers do.
namespace delaunay_test {

using Xy = std::pair<double, double>;

inline std::vector<math::DelaunayVertex> numbered(const std::vector<Xy>& xy)
{
    std::vector<math::DelaunayVertex> points;
    for (const Xy& p : xy)
        points.emplace_back(static_cast<int>(points.size()), p.first, p.second);
    return points;
}

// Uniform in a 1000 x 1000 square; the same set for the same seed.
inline std::vector<math::DelaunayVertex> randomPoints(int count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    std::vector<math::DelaunayVertex> points;
    for (int i = 0; i < count; ++i) {
        const double x = coordinate(generator);
        points.emplace_back(i, x, coordinate(generator));
    }
    return points;
}

}  // namespace delaunay_test
