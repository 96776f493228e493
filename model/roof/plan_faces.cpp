#include "model/roof/plan_faces.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace logic_model {

namespace {

// Half-edge h runs along edge h / 2: from its first point to its second for
// even h, back for odd h.
struct HalfEdges {
    std::vector<int> from;
    std::vector<int> to;
    std::vector<int> next;  // the half-edge after h round the face on h's left
};

HalfEdges buildHalfEdges(const std::vector<RoofPoint>& points, const std::vector<RoofEdge>& edges)
{
    const int pointCount = static_cast<int>(points.size());
    const int halfCount = static_cast<int>(edges.size()) * 2;
    HalfEdges he;
    he.from.assign(halfCount, -1);
    he.to.assign(halfCount, -1);
    he.next.assign(halfCount, -1);
    std::vector<std::vector<std::pair<double, int>>> outgoing(points.size());
    for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
        const int a = edges[e].getFirstIndex();
        const int b = edges[e].getSecondIndex();
        if (a < 0 || b < 0 || a >= pointCount || b >= pointCount || a == b)
            continue;
        he.from[2 * e] = a;
        he.to[2 * e] = b;
        he.from[2 * e + 1] = b;
        he.to[2 * e + 1] = a;
        const double dx = points[b].x() - points[a].x();
        const double dy = points[b].y() - points[a].y();
        outgoing[a].emplace_back(std::atan2(dy, dx), 2 * e);
        outgoing[b].emplace_back(std::atan2(-dy, -dx), 2 * e + 1);
    }
    // Round every point counter-clockwise; the face on the left of u -> v goes
    // on along the edge that comes just before v -> u in that order.
    for (auto& around : outgoing) {
        std::stable_sort(around.begin(), around.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
        const int degree = static_cast<int>(around.size());
        for (int k = 0; k < degree; ++k) {
            const int twin = around[k].second;  // v -> u
            const int arriving = twin ^ 1;      // u -> v
            he.next[arriving] = around[(k - 1 + degree) % degree].second;
        }
    }
    return he;
}

// Drops back-and-forth pairs (h followed by its twin), also across the ends.
void removeSpurs(std::vector<int>& walk)
{
    bool changed = true;
    while (changed && walk.size() >= 2) {
        changed = false;
        for (std::size_t i = 0; i < walk.size() && walk.size() >= 2; ++i) {
            const std::size_t j = (i + 1) % walk.size();
            if ((walk[i] ^ 1) == walk[j]) {
                if (j == 0) {
                    walk.erase(walk.begin() + static_cast<long>(i));
                    walk.erase(walk.begin());
                } else {
                    walk.erase(walk.begin() + static_cast<long>(i), walk.begin() + static_cast<long>(i) + 2);
                }
                changed = true;
                break;
            }
        }
    }
}

double signedArea(const std::vector<int>& walk, const HalfEdges& he, const std::vector<RoofPoint>& points)
{
    double twice = 0.0;
    for (int h : walk) {
        const RoofPoint& p = points[he.from[h]];
        const RoofPoint& q = points[he.to[h]];
        twice += p.x() * q.y() - q.x() * p.y();
    }
    return twice / 2.0;
}

}  // namespace

std::vector<std::vector<int>> findPlanFaces(const std::vector<RoofPoint>& points, const std::vector<RoofEdge>& edges)
{
    const HalfEdges he = buildHalfEdges(points, edges);
    const int halfCount = static_cast<int>(he.next.size());
    std::vector<bool> visited(halfCount, false);
    std::vector<std::pair<double, std::vector<int>>> faces;
    for (int start = 0; start < halfCount; ++start) {
        if (visited[start] || he.from[start] < 0)
            continue;
        std::vector<int> walk;
        for (int h = start; h >= 0 && !visited[h]; h = he.next[h]) {
            visited[h] = true;
            walk.push_back(h);
        }
        removeSpurs(walk);
        if (walk.size() < 3)
            continue;
        const double area = signedArea(walk, he, points);
        // Outer boundaries run clockwise; slivers of no area bound nothing.
        if (!(area > 0.0))
            continue;
        std::vector<int> edgeIndices;
        edgeIndices.reserve(walk.size());
        for (int h : walk)
            edgeIndices.push_back(h / 2);
        faces.emplace_back(area, std::move(edgeIndices));
    }
    std::stable_sort(faces.begin(), faces.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<std::vector<int>> out;
    out.reserve(faces.size());
    for (auto& face : faces)
        out.push_back(std::move(face.second));
    return out;
}

}  // namespace logic_model
