#pragma once

#include <vector>

namespace math {

// Same length and every index of a occurs in b.
bool sameVertexSet(const std::vector<int>& a, const std::vector<int>& b);

// Whether some list of `sets` has the vertex set of `vertices`.
bool containsVertexSet(const std::vector<std::vector<int>>& sets, const std::vector<int>& vertices);

// Simple cycles (three or more vertices) of an undirected graph given by
// adjacency lists, in order of discovery; cycles over the same vertex set
// count once. Replaces the contents of `cycles` and returns their number.
// Neighbour indices outside the graph are ignored. The search is exhaustive
// (exponential in the worst case); it serves the small graphs of plan outlines.
int findCycles(const std::vector<std::vector<int>>& graph, std::vector<std::vector<int>>& cycles);

}  // namespace math
