/*
 * Supplies the fixed shapes shared by the beam-end details, as plain points computed afresh on
 * each call.
 */
#include "view2d/elements/report/beam_end_detail.h"

#include "view2d/elements/report/drawing_kit.h"

namespace View2D {
namespace beam_end_detail {

using math::geometry2D::Point;

math::Extent pieceExtent() { return math::Extent(0.0, 0.0, kPieceLength, kPieceHeight, 0.0, 0.0); }

Points breakLine()
{
    // At height 300 the zigzag lies around 150, between 180 and 120, and swings 50 to either side.
    const double x = kPieceLength;
    const double middle = kPieceHeight / 2.0;
    return {Point(x, kPieceHeight + 50), Point(x, middle + 30), Point(x - 50, middle + 10),
            Point(x + 50, middle - 10),  Point(x, middle - 30),  Point(x, -50)};
}

// From 0 to 90 degrees the list starts at (dx, dy + radius) and ends at (dx + radius, dy).
Points reversedArc(double radius, double a0, double a1, double dx, double dy)
{
    const Arc2D arc(Point(), radius, a0, a1, 18.0);
    Points points;
    const auto& own = arc.getPoints();
    for (auto p = own.rbegin(); p != own.rend(); ++p)
        points.emplace_back(p->x + dx, p->y + dy);
    return points;
}

std::string sizeText(double value) { return drawing_kit::wholeNumber(value); }

}  // namespace beam_end_detail
}  // namespace View2D
