/*
 * Finds the simple cycles of a small graph by walking depth first from every vertex. One path
 * grows and shrinks as the walk goes on, and a cycle is recorded when a neighbour is the path's
 * first vertex. The same cycle turns up from each of its vertices and in both directions, so finds
 * are compared by vertex set.
 */
#include "geometry/polygons/cycles.h"

#include <algorithm>

namespace math {

bool sameVertexSet(const std::vector<int>& a, const std::vector<int>& b)
{
    if (a.size() != b.size())
        return false;
    for (int v : a) {
        if (std::find(b.begin(), b.end(), v) == b.end())
            return false;
    }
    return true;
}

bool containsVertexSet(const std::vector<std::vector<int>>& sets, const std::vector<int>& vertices)
{
    for (const auto& s : sets) {
        if (sameVertexSet(s, vertices))
            return true;
    }
    return false;
}

namespace {

class CycleSearch {
public:
    CycleSearch(const std::vector<std::vector<int>>& graph, std::vector<std::vector<int>>& found)
        : graph_(graph), found_(found) {}

    void startFrom(int v)
    {
        path_.assign(1, v);
        extend();
    }

private:
    void extend()
    {
        const int last = path_.back();
        for (int n : graph_[static_cast<std::size_t>(last)]) {
            if (n < 0 || static_cast<std::size_t>(n) >= graph_.size())
                continue;
            // In a triangle 0, 1, 2 the path 0 1 2 is recorded; 0 2 1 and the walks from 1 and 2
            // are then dropped as repeats.
            if (n == path_.front()) {
                if (path_.size() >= 3 && !containsVertexSet(found_, path_))
                    found_.push_back(path_);
                continue;
            }
            if (path_.size() >= 2 && n == path_[path_.size() - 2])
                continue;
            if (std::find(path_.begin(), path_.end(), n) != path_.end())
                continue;
            path_.push_back(n);
            extend();
            // Restores the path for the next neighbour.
            path_.pop_back();
        }
    }

    const std::vector<std::vector<int>>& graph_;
    std::vector<std::vector<int>>& found_;
    std::vector<int> path_;
};

}  // namespace

int findCycles(const std::vector<std::vector<int>>& graph, std::vector<std::vector<int>>& cycles)
{
    // Kept apart from the caller's list, so its old contents cannot suppress a find.
    std::vector<std::vector<int>> found;
    CycleSearch search(graph, found);
    for (std::size_t v = 0; v < graph.size(); ++v)
        search.startFrom(static_cast<int>(v));
    cycles.swap(found);
    return static_cast<int>(cycles.size());
}

}  // namespace math
