/*
 * Turns a face's ring of edges into its ring of corners by finding, for each edge, the end it
 * shares with the one before.
 */
#include "model/roof/roof_surface.h"

namespace logic_model {

void RoofSurface::getPointIndices(const std::vector<RoofEdge>& edges, std::vector<int>& out) const
{
    const int n = static_cast<int>(edges_.size());
    if (n < 2)
        return;
    for (int index : edges_)
        if (index < 0 || index >= static_cast<int>(edges.size()))
            return;
    int a = edges[edges_[0]].getFirstIndex();
    int b = edges[edges_[0]].getSecondIndex();
    bool started = false;
    for (int k = 1; k < n; ++k) {
        const int c = edges[edges_[k]].getFirstIndex();
        const int d = edges[edges_[k]].getSecondIndex();
        const bool cShared = c == a || c == b;
        if (!started) {
            // Edges 0-1, 1-2, 2-0 share point 1 first, giving 1, 2; the last edge then adds its
            // far end 0.
            out.push_back(cShared ? c : d);
            out.push_back(cShared ? d : c);
            started = true;
        } else {
            out.push_back(cShared ? d : c);
        }
        a = c;
        b = d;
    }
}

}  // namespace logic_model
