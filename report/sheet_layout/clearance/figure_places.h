#pragma once
// The places a figure may take, ranked, and the first of them it fits at.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace logic_model {
namespace report {
namespace clearance {

// A place a figure may take: its shift along its line and off it, and, past
// an end of its line, how far the line is to be drawn on under it.
struct FigurePlace {
    int preference;  // lower first
    double cost;
    double along, off;
    bool beyondEnd;
};

// The most preferred place where the figure fits, the places tried best
// first and the earlier of two alike first. Most figures fit at one of their
// first few places, so only as many of the best as are tried are sorted: the
// next best few picked out of the rest, a batch four times the last each time.
template <class Fits>
std::vector<FigurePlace>::iterator placeFirstFitting(std::vector<FigurePlace>& places, Fits&& fits)
{
    struct Rank {
        int preference;
        double cost;
        std::size_t index;
        bool operator<(const Rank& other) const
        {
            if (preference != other.preference)
                return preference < other.preference;
            if (cost != other.cost)
                return cost < other.cost;
            return index < other.index;
        }
    };
    std::vector<Rank> ranks;
    ranks.reserve(places.size());
    for (std::size_t k = 0; k < places.size(); ++k)
        ranks.push_back({places[k].preference, places[k].cost, k});
    constexpr std::size_t kFirstBatch = 64;
    for (std::size_t from = 0, batch = kFirstBatch; from < ranks.size(); from += batch, batch *= 4) {
        const auto begin = ranks.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = ranks.begin() + static_cast<std::ptrdiff_t>(std::min(ranks.size(), from + batch));
        std::nth_element(begin, end - 1, ranks.end());
        std::sort(begin, end);
        for (auto rank = begin; rank != end; ++rank)
            if (fits(places[rank->index]))
                return places.begin() + static_cast<std::ptrdiff_t>(rank->index);
    }
    return places.end();
}

}  // namespace clearance
}  // namespace report
}  // namespace logic_model
