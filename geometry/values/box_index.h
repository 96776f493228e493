#pragma once
// Many boxes filed once for finding, again and again, the few a box meets:
// the strokes near a text, the texts a stroke may run through. An R-tree
// packed from all the boxes at once, so that a look-up costs about the log of
// their number and what it finds, however unevenly they lie (a sheet's
// strokes crowd its drawings and leave its margins empty). The tree is
// Boost.Geometry's, kept out of this header: its maths would bring a
// namespace boost::math into every file that files boxes, beside our math.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "geometry/values/align_rect.h"

namespace math {

class BoxIndex {
public:
    BoxIndex();
    // Each box is known by its place in the list.
    explicit BoxIndex(const std::vector<AlignRect>& boxes);
    BoxIndex(BoxIndex&&) noexcept;
    BoxIndex& operator=(BoxIndex&&) noexcept;
    ~BoxIndex();

    // Calls f with the number of every box that meets `box`, edges and
    // corners touching included, each once and in no set order.
    template <class F>
    void forEachMeeting(const AlignRect& box, F&& f) const
    {
        using Found = std::remove_reference_t<F>;
        query(box, const_cast<void*>(static_cast<const void*>(&f)),
              [](void* found, std::size_t k) { (*static_cast<Found*>(found))(k); });
    }

    std::size_t size() const;

private:
    struct Tree;
    void query(const AlignRect& box, void* found, void (*call)(void*, std::size_t)) const;

    std::unique_ptr<Tree> tree_;
};

}  // namespace math
