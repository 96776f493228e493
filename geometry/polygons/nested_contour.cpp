#include "geometry/polygons/nested_contour.h"

#include <cstddef>

namespace math {
namespace geometry2D {

namespace {

bool isValid(const std::vector<NestedContour>& records, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < records.size();
}

}  // namespace

void flattenContourTree(std::vector<NestedContour>& records, int root)
{
    if (!isValid(records, root))
        return;
    // Roots still to be flattened; a detached grandchild joins them. Each
    // detachment removes one parent link, so the work ends even for records
    // whose links form a cycle.
    std::vector<int> pending{root};
    while (!pending.empty()) {
        const int r = pending.back();
        pending.pop_back();
        for (std::size_t c = 0; c < records.size(); ++c) {
            if (records[c].parent != r || static_cast<int>(c) == r)
                continue;
            std::vector<int> grandchildren;
            grandchildren.swap(records[c].children);
            for (int k : grandchildren) {
                if (!isValid(records, k))
                    continue;
                records[static_cast<std::size_t>(k)].parent = -1;
                pending.push_back(k);
            }
        }
    }
}

}  // namespace geometry2D
}  // namespace math
