#pragma once

#include <vector>

namespace math {
namespace detail {

// Keeps each element that matches no element kept before it, in order. The
// match may be a tolerance, so no sorting or hashing: quadratic in the length.
template <typename T, typename Same>
void keepFirstOccurrences(std::vector<T>& items, Same same)
{
    std::vector<T> kept;
    kept.reserve(items.size());
    for (const T& item : items) {
        bool seen = false;
        for (const T& k : kept) {
            if (same(k, item)) {
                seen = true;
                break;
            }
        }
        if (!seen)
            kept.push_back(item);
    }
    items.swap(kept);
}

}  // namespace detail
}  // namespace math
