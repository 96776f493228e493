#include "geometry/values/spans.h"

#include <algorithm>
#include <cstddef>

namespace math {

std::vector<Span> mergedSpans(std::vector<Span> spans)
{
    if (spans.size() < 2)
        return spans;
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.from < b.from || (a.from == b.from && a.to < b.to); });
    // Joined in place: each span either reaches on the last kept one or
    // starts the next.
    std::size_t last = 0;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].from <= spans[last].to)
            spans[last].to = std::max(spans[last].to, spans[i].to);
        else
            spans[++last] = spans[i];
    }
    spans.resize(last + 1);
    return spans;
}

}  // namespace math
