#pragma once

#include <vector>

#include "geometry/polygons/index_edges.h"

// Index paths as the edge-set tests write and read them: a path or loop is
// told by its first numbers alone.
namespace index_edges_test {

inline std::vector<int> firstNumbers(const math::geometry2D::IndexEdges& loop)
{
    std::vector<int> numbers;
    for (const math::geometry2D::IndexEdge& e : loop)
        numbers.push_back(e.first);
    return numbers;
}

inline math::geometry2D::IndexEdges path(const std::vector<int>& firsts)
{
    math::geometry2D::IndexEdges edges;
    for (int i : firsts)
        edges.emplace_back(i, 0);
    return edges;
}

}  // namespace index_edges_test
