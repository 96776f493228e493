/*
 * Pins the merging of number spans: the input may come in any order, and the result is sorted,
 * with overlapping or touching spans joined.
 */
#include "geometry/values/spans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using math::Span;

// Turns spans into text so that a failure prints readable ends; six decimals still show the gap of
// 0.000001 used below.
std::string text(const std::vector<Span>& spans)
{
    std::string out;
    for (const Span& s : spans)
        out += "[" + std::to_string(s.from) + ", " + std::to_string(s.to) + "]";
    return out;
}

TEST(MergedSpans, SpansComeInOrderJoinedWhereTheyOverlapOrTouchAndApartWhereAGapLiesBetween)
{
    struct Case {
        const char* what;
        std::vector<Span> spans, merged;
    };
    // The chain sorts to 0-2, 1-5, 4-7, 6-9, each starting before the last end, so one span 0-9
    // remains. With 0-10 and 2-3 the end must stay at 10.
    const std::vector<Case> cases{
        {"none", {}, {}},
        {"one", {{2, 3}}, {{2, 3}}},
        {"apart, out of order", {{5, 6}, {1, 2}, {3, 4}}, {{1, 2}, {3, 4}, {5, 6}}},
        {"overlapping", {{1, 4}, {3, 6}}, {{1, 6}}},
        {"touching end to start", {{3, 5}, {1, 3}}, {{1, 5}}},
        {"one inside another", {{0, 10}, {2, 3}, {12, 13}}, {{0, 10}, {12, 13}}},
        {"a chain, each reaching the next", {{4, 7}, {0, 2}, {6, 9}, {1, 5}}, {{0, 9}}},
        {"the same start, the longer kept", {{1, 2}, {1, 8}, {1, 3}}, {{1, 8}}},
        {"a point on a span's end", {{1, 2}, {2, 2}, {2.5, 3}}, {{1, 2}, {2.5, 3}}},
        {"a hair's gap kept", {{0, 1}, {1.000001, 2}}, {{0, 1}, {1.000001, 2}}},
        {"below zero", {{-3, -1}, {-2, 0.5}, {1, 2}}, {{-3, 0.5}, {1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(text(math::mergedSpans(c.spans)), text(c.merged));
    }
}

}  // namespace
