#pragma once
// Many boxes filed once for finding, again and again, the few a box meets:
// the strokes near a text, the texts a stroke may run through. The boxes are
// filed by the cells of a square grid laid over them all, each in every cell
// it covers: filing costs one pass over them (a sheet files every stroke of
// its page for a few dozen figures, so filing must be cheap: a packed R-tree
// took longer to build than its look-ups saved), and a look-up reads only the
// cells its box covers.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/values/align_rect.h"

namespace math {

class BoxIndex {
public:
    BoxIndex() = default;
    // Each box is known by its place in the list.
    explicit BoxIndex(const std::vector<AlignRect>& boxes);

    // Calls f with the number of every box that meets `box`, edges and
    // corners touching included, each once and in no set order.
    template <class F>
    void forEachMeeting(const AlignRect& box, F&& f) const
    {
        if (boxes_.empty() || !meet(box, over_))
            return;
        const int i0 = column(box.left), i1 = column(box.right), j0 = row(box.bottom), j1 = row(box.top);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const std::size_t cell = static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) +
                                         static_cast<std::size_t>(i);
                for (std::size_t n = starts_[cell]; n < starts_[cell + 1]; ++n) {
                    const std::size_t k = filed_[n];
                    // A box filed in several cells is told from one only:
                    // the cell where its common part with `box` begins.
                    if (std::max(firstCells_[k].column, i0) == i && std::max(firstCells_[k].row, j0) == j &&
                        meet(boxes_[k], box))
                        f(k);
                }
            }
    }

    std::size_t size() const { return boxes_.size(); }

private:
    static bool meet(const AlignRect& a, const AlignRect& b)
    {
        return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
    }
    // The cell's column and row of a point, those outside the grid in its
    // border cells.
    int column(double x) const
    {
        return static_cast<int>(std::clamp(std::floor((x - over_.left) / cell_), 0.0, static_cast<double>(columns_ - 1)));
    }
    int row(double y) const
    {
        return static_cast<int>(std::clamp(std::floor((y - over_.bottom) / cell_), 0.0, static_cast<double>(rows_ - 1)));
    }

    struct Cell {
        int column, row;
    };

    std::vector<AlignRect> boxes_;
    // The cell of each box's lower left corner.
    std::vector<Cell> firstCells_;
    AlignRect over_;
    double cell_ = 1.0;
    int columns_ = 1, rows_ = 1;
    // The boxes of cell c are filed_[starts_[c]] .. filed_[starts_[c + 1] - 1].
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> filed_;
};

}  // namespace math
