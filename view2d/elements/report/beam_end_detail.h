#pragma once
// What the two beam-end details share: the schematic piece of beam 600 long
// and 300 high with its end at x = 0, the break symbol at its far end, and
// the quarter arcs of rounded cuts.
#include <string>
#include <vector>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"

namespace View2D {
namespace beam_end_detail {

using Points = std::vector<math::geometry2D::Point>;

inline constexpr double kPieceLength = 600.0;
inline constexpr double kPieceHeight = 300.0;

// The box both details report, whatever they draw.
math::Extent pieceExtent();
// The break symbol at x = 600, reaching 50 beyond the piece.
Points breakLine();
// The points of an arc of the radius about the origin from a0 to a1 in
// 18-degree steps, from the last to the first, each moved by (dx, dy).
Points reversedArc(double radius, double a0, double a1, double dx, double dy);
// A size as the dimension texts write it.
std::string sizeText(double value);

}  // namespace beam_end_detail
}  // namespace View2D
