#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "geometry/lines/lines3d.h"
#include "geometry/values/point3d.h"

namespace math {
namespace detail {

// The last step of clipping a segment p-q by a region: the parameters where
// it crosses the boundary (0 and 1 among them) are sorted and cleared of
// exact repeats, and every piece between neighbours whose midpoint
// classify() puts on the wanted side (-1 inside, 1 outside) is appended.
// A piece on the boundary (0) is never taken.
template <typename Classify>
void appendPiecesOnSide(const geometry3D::Point& p, const geometry3D::Point& q, std::vector<double> parameters,
                        Classify classify, int wanted, std::vector<geometry3D::Segment>& segments)
{
    std::sort(parameters.begin(), parameters.end());
    parameters.erase(std::unique(parameters.begin(), parameters.end()), parameters.end());
    const geometry3D::Vector d = q - p;
    for (std::size_t i = 0; i + 1 < parameters.size(); ++i) {
        const double t1 = parameters[i];
        const double t2 = parameters[i + 1];
        if (classify(p + d * ((t1 + t2) / 2.0)) == wanted)
            segments.emplace_back(p + d * t1, p + d * t2);
    }
}

}  // namespace detail
}  // namespace math
