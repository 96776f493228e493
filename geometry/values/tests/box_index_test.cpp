/*
 * Checks the box index against hand-picked boxes, against empty input and against a plain scan of
 * pseudo-random boxes. Every case goes through one helper that turns the index's callbacks into a
 * sorted list, so the comparisons cover which boxes are reported and how often, but not their
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/box_index.h"

namespace {

using math::AlignRect;

std::vector<std::size_t> meeting(const math::BoxIndex& index, const AlignRect& box)
{
    std::vector<std::size_t> found;
    // Repeats are kept, so a box reported twice makes the comparison fail.
    index.forEachMeeting(box, [&](std::size_t k) { found.push_back(k); });
    std::sort(found.begin(), found.end());
    return found;
}

TEST(BoxIndex, FindsEveryBoxThatMeetsOnceTouchesIncluded)
{
    const std::vector<AlignRect> boxes{
        {0, 0, 10, 10},    // 0
        {10, 0, 20, 10},   // 1: shares an edge with 0
        {20, 10, 30, 20},  // 2: a corner of 1
        {5, 5, 5, 5},      // 3: a point inside 0
        {-50, -50, -40, -40},
    };
    const math::BoxIndex index(boxes);
    EXPECT_EQ(index.size(), boxes.size());
    struct Case {
        AlignRect box;
        std::vector<std::size_t> found;
    };
    // Zero-size boxes act as point queries: (10, 10) is a corner of both 0 and 1. The query
    // starting at 30.000001 misses box 2 by a millionth, so touching is exact.
    const Case cases[] = {
        {{10, 10, 10, 10}, {0, 1}},
        {{20, 10, 20, 10}, {1, 2}},
        {{5, 5, 5, 5}, {0, 3}},
        {{2, 2, 4, 4}, {0}},
        {{0, 0, 30, 20}, {0, 1, 2, 3}},
        {{30.000001, 0, 40, 40}, {}},
        {{-100, -100, 100, 100}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(meeting(index, c.box), c.found) << c.box.left << " " << c.box.bottom;
}

TEST(BoxIndex, AnEmptyIndexFindsNothing)
{
    // Both a default index and one built from an empty list must accept a query.
    EXPECT_TRUE(meeting(math::BoxIndex(), AlignRect(0, 0, 1, 1)).empty());
    EXPECT_TRUE(meeting(math::BoxIndex(std::vector<AlignRect>{}), AlignRect(0, 0, 1, 1)).empty());
}

// Many boxes, as many as a crowded sheet's strokes: the index finds just what
// looking at each of them would.
TEST(BoxIndex, FindsWhatAScanOfEveryBoxFinds)
{
    std::vector<AlignRect> boxes;
    // A fixed seed makes a failure repeatable. Unsigned arithmetic wraps by definition, and the
    // shift drops the low bits, which vary least in such a generator.
    unsigned seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 10000);
    };
    for (int k = 0; k < 3000; ++k) {
        const double x = next(), y = next();
        // Sides stay below 200 on a field of 10000. The compiler may evaluate the two next() calls
        // in either order, but the comparison holds for whatever boxes result.
        boxes.emplace_back(x, y, x + next() / 50.0, y + next() / 50.0);
    }
    const math::BoxIndex index(boxes);
    for (int q = 0; q < 200; ++q) {
        const double x = next(), y = next();
        const AlignRect box(x, y, x + next() / 20.0, y + next() / 20.0);
        std::vector<std::size_t> scanned;
        // Ascending k gives the same order as the helper's sorted list.
        for (std::size_t k = 0; k < boxes.size(); ++k)
            if (boxes[k].left <= box.right && box.left <= boxes[k].right && boxes[k].bottom <= box.top &&
                box.bottom <= boxes[k].top)
                scanned.push_back(k);
        EXPECT_EQ(meeting(index, box), scanned);
    }
}

}  // namespace
