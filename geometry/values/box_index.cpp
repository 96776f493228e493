#include "geometry/values/box_index.h"

#include <cmath>

namespace math {

namespace {

// A grid of far more cells than boxes costs more to lay out than it saves in
// looking up: at most this many cells along a side, and about this many
// cells a box at most.
constexpr double kMostCellsAlong = 512.0;
constexpr double kMostCellsPerBox = 4.0;

}  // namespace

BoxIndex::BoxIndex(const std::vector<AlignRect>& boxes) : boxes_(boxes)
{
    if (boxes_.empty())
        return;
    over_ = boxes_.front();
    double extents = 0.0;
    for (const AlignRect& box : boxes_) {
        over_ = AlignRect(std::min(over_.left, box.left), std::min(over_.bottom, box.bottom),
                          std::max(over_.right, box.right), std::max(over_.top, box.top));
        extents += std::max(box.width(), box.height());
    }
    // Cells about as large as the boxes are: most lie in one to four.
    const double count = static_cast<double>(boxes_.size());
    cell_ = std::max({extents / count, over_.width() / kMostCellsAlong, over_.height() / kMostCellsAlong,
                      std::sqrt(over_.width() * over_.height() / (kMostCellsPerBox * count))});
    if (!(cell_ > 0.0))
        cell_ = 1.0;
    columns_ = static_cast<int>(over_.width() / cell_) + 1;
    rows_ = static_cast<int>(over_.height() / cell_) + 1;
    // Each box's cells, worked out once; each cell's boxes lie together:
    // counted, then placed.
    struct Span {
        int i0, i1, j0, j1;
    };
    std::vector<Span> spans;
    spans.reserve(boxes_.size());
    firstCells_.reserve(boxes_.size());
    for (const AlignRect& box : boxes_) {
        spans.push_back({column(box.left), column(box.right), row(box.bottom), row(box.top)});
        firstCells_.push_back({spans.back().i0, spans.back().j0});
    }
    const auto forEachCell = [&](const Span& span, auto&& f) {
        for (int j = span.j0; j <= span.j1; ++j)
            for (int i = span.i0; i <= span.i1; ++i)
                f(static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(i));
    };
    starts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
    for (const Span& span : spans)
        forEachCell(span, [&](std::size_t c) { ++starts_[c + 1]; });
    for (std::size_t c = 1; c < starts_.size(); ++c)
        starts_[c] += starts_[c - 1];
    filed_.resize(starts_.back());
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t k = 0; k < spans.size(); ++k)
        forEachCell(spans[k], [&](std::size_t c) { filed_[next[c]++] = k; });
}

}  // namespace math
