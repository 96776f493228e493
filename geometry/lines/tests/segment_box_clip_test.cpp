/*
 * Runs one table of segments through the clipping and the touching test of a box, so that the two
 * answers can be compared case by case.
 */
#include <gtest/gtest.h>

#include "geometry/lines/segment_box_clip.h"

namespace {

using math::AlignRect;
using math::geometry2D::Point;

struct SegmentCase {
    const char* what;
    Point a, b;
    // Running along an edge counts as clipped, while reaching a corner does not.
    bool clipped;  // crosses the inside
    bool meets;    // a touch included
    // Parameters of the clipped part, compared when clipped is true. "Across" runs 30 from x =
    // -10, entering after 10 and leaving after 20: 1/3 and 2/3.
    double t0, t1;
};

TEST(SegmentBoxClip, TellsACrossingFromATouchAndAMiss)
{
    const AlignRect box(0, 0, 10, 10);
    const SegmentCase cases[] = {
        {"across", Point(-10, 5), Point(20, 5), true, true, 1.0 / 3.0, 2.0 / 3.0},
        {"from inside out", Point(5, 5), Point(5, 20), true, true, 0.0, 1.0 / 3.0},
        {"wholly inside", Point(2, 2), Point(8, 8), true, true, 0.0, 1.0},
        {"along an edge", Point(-5, 10), Point(15, 10), true, true, 0.25, 0.75},
        {"to a corner", Point(-5, -5), Point(0, 0), false, true, 0, 0},
        {"beside", Point(-5, 11), Point(15, 11), false, false, 0, 0},
        {"short of it", Point(-5, 5), Point(-1, 5), false, false, 0, 0},
        {"a point inside", Point(5, 5), Point(5, 5), true, true, 0.0, 1.0},
    };
    for (const SegmentCase& c : cases) {
        double t0 = -1.0, t1 = -1.0;
        EXPECT_EQ(c.clipped, math::clipSegmentToBox(c.a, c.b, box, t0, t1)) << c.what;
        EXPECT_EQ(c.meets, math::segmentMeetsBox(c.a, c.b, box)) << c.what;
        if (c.clipped) {
            EXPECT_NEAR(c.t0, t0, 1e-12) << c.what;
            EXPECT_NEAR(c.t1, t1, 1e-12) << c.what;
        }
    }
}

}  // namespace
