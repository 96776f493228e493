/*
 * Sorts the logs of a bar into four classes by where their notches lie and rebuilds the bar's list
 * from them: logs notched at both ends first, then start and end logs alternating, then plain
 * ones. Only the order and the reversed flag of parts change; the bar keeps the same parts, so its
 * remaining length and losses stay valid.
 */
#include "report/cutting/notched_parts_order.h"

#include "geometry/values/numeric.h"
#include "model/walls/beam.h"
#include "model/walls/cut_length.h"

namespace logic_model {
namespace report {
namespace {

int wholeMillimetres(double value) { return static_cast<int>(math::round(value, 0)); }

void turnRound(CommonBeam* part, CuttingPartList& reversed)
{
    part->setReversed(true);
    reversed.push_back(part);
}

CommonBeam* takeFirst(CuttingPartList& parts)
{
    CommonBeam* part = parts.front();
    parts.pop_front();
    return part;
}

}  // namespace

NotchedEnds notchedEnds(const CommonBeam& part)
{
    const auto* log = dynamic_cast<const Beam*>(&part);
    if (!log)
        return NotchedEnds::kPlain;
    // Positions and length are compared in whole millimetres with a margin of 1: on a log of 6000,
    // a dish at 0 or 1 is at the start and one at 5999 or beyond at the end. A log with dishes
    // only in between counts as plain.
    const int length = wholeMillimetres(cutLength(*log));
    bool atStart = false;
    bool atEnd = false;
    for (const auto& dish : log->getDishes()) {
        const int position = wholeMillimetres(dish->getPosition());
        atStart = atStart || position <= 1;
        atEnd = atEnd || position >= length - 1;
    }
    if (atStart && atEnd)
        return NotchedEnds::kBoth;
    if (atStart)
        return NotchedEnds::kStart;
    return atEnd ? NotchedEnds::kEnd : NotchedEnds::kPlain;
}

void orderBarParts(CuttingPartList& parts, CuttingPartList& reversed)
{
    CuttingPartList plain, start, end, both;
    for (CommonBeam* part : parts) {
        switch (notchedEnds(*part)) {
        case NotchedEnds::kPlain: plain.push_back(part); break;
        case NotchedEnds::kStart: start.push_back(part); break;
        case NotchedEnds::kEnd: end.push_back(part); break;
        case NotchedEnds::kBoth: both.push_back(part); break;
        }
    }
    // Also covers an empty bar; the cutting order stays as it was packed.
    if (plain.size() == parts.size())
        return;

    CuttingPartList ordered = both;
    const std::size_t count = start.size() + end.size();
    // An even count opens with an end log so that all notches pair up: S1, S2, E1, E2 become E1 S1
    // E2 S2, with bowls meeting at E1-S1 and E2-S2. Opening with S1 would leave its bowl and that
    // of the last end log without a partner among them. With start logs only, the first is turned
    // round to play the end log.
    if (count > 0 && count % 2 == 0) {
        if (!end.empty()) {
            ordered.push_back(takeFirst(end));
        } else {
            CommonBeam* first = takeFirst(start);
            turnRound(first, reversed);
            ordered.push_back(first);
        }
    }
    // A start log followed by an end log meet with their plain ends, an end log
    // followed by a start log with their bowls: alternate, turning a log of the
    // other class round when the preferred one has run out.
    bool preferStart = true;
    while (!start.empty() || !end.empty()) {
        CuttingPartList& preferred = preferStart ? start : end;
        CuttingPartList& other = preferStart ? end : start;
        if (!preferred.empty()) {
            ordered.push_back(takeFirst(preferred));
        } else {
            CommonBeam* part = takeFirst(other);
            turnRound(part, reversed);
            ordered.push_back(part);
        }
        preferStart = !preferStart;
    }
    ordered.splice(ordered.end(), plain);
    parts = std::move(ordered);
}

void orderNotchedParts(CuttingResults& results, CuttingPartList& reversed)
{
    for (auto& group : results)
        for (CuttingMap& map : group)
            for (CuttingBar& bar : map.bars)
                orderBarParts(bar.parts, reversed);
}

}  // namespace report
}  // namespace logic_model
