#pragma once
// Rearranges the logs of every cutting bar so that their notched ends meet:
// the saw then cuts between two bowls, not through the middle of a plain stretch,
// and logs are turned end for end where that brings a bowl next to another.
#include "report/cutting/cutting_optimizer.h"

namespace logic_model {
namespace report {

enum class NotchedEnds { kPlain, kStart, kEnd, kBoth };

// Where a log carries its notches; members without notches are plain.
NotchedEnds notchedEnds(const CommonBeam& part);

// One bar's parts in the new order; every log turned round is turned
// (setReversed) and appended to reversed.
void orderBarParts(CuttingPartList& parts, CuttingPartList& reversed);

// Every bar of every map of every group, in order.
void orderNotchedParts(CuttingResults& results, CuttingPartList& reversed);

}  // namespace report
}  // namespace logic_model
