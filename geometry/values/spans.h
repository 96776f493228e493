#pragma once
// Stretches of one line, each between two of its coordinates or a segment's
// parameters: the texts' reach along a drawing's axis, the parts of a stroke
// to open.
#include <vector>

namespace math {

struct Span {
    double from = 0.0, to = 0.0;  // from <= to
};

// The spans in order along the line, those that overlap or touch joined
// into one.
std::vector<Span> mergedSpans(std::vector<Span> spans);

}  // namespace math
