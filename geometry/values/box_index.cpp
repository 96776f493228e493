#include "geometry/values/box_index.h"

#include <utility>

// Boost 1.74's R-tree reaches, through its maths, a header that Boost itself
// marks as old, and would say so at every build of this file.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace math {
namespace {

namespace bg = boost::geometry;
using Corner = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Corner>;
using Entry = std::pair<Box, std::size_t>;

Box toBox(const AlignRect& r) { return Box(Corner(r.left, r.bottom), Corner(r.right, r.top)); }

}  // namespace

struct BoxIndex::Tree {
    bg::index::rtree<Entry, bg::index::rstar<16>> rtree;
};

BoxIndex::BoxIndex() : tree_(std::make_unique<Tree>()) {}

BoxIndex::BoxIndex(const std::vector<AlignRect>& boxes) : tree_(std::make_unique<Tree>())
{
    std::vector<Entry> entries;
    entries.reserve(boxes.size());
    for (std::size_t k = 0; k < boxes.size(); ++k)
        entries.emplace_back(toBox(boxes[k]), k);
    // Built from the whole range, the tree is packed: fuller nodes that
    // overlap less than one grown a box at a time.
    tree_->rtree = decltype(tree_->rtree)(entries.begin(), entries.end());
}

BoxIndex::BoxIndex(BoxIndex&&) noexcept = default;
BoxIndex& BoxIndex::operator=(BoxIndex&&) noexcept = default;
BoxIndex::~BoxIndex() = default;

std::size_t BoxIndex::size() const { return tree_ ? tree_->rtree.size() : 0; }

void BoxIndex::query(const AlignRect& box, void* found, void (*call)(void*, std::size_t)) const
{
    if (!tree_)
        return;
    tree_->rtree.query(bg::index::intersects(toBox(box)),
                       boost::make_function_output_iterator([&](const Entry& entry) { call(found, entry.second); }));
}

}  // namespace math
