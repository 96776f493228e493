/*
 * Turns drawn elevation points into the form the wall calls take. A contour is split into an
 * offset and points measured from it, so adding the two gives back the drawn position. The roof
 * region is built the same way from just two points, and a yes/no question supplies the option
 * that goes with a cut.
 */
#include "editor/tools/wall/wall_contour.h"

#include <algorithm>

namespace model_editor {

math::geometry3D::Point wallLocalPoint(const math::geometry2D::Point& p)
{
    // The axes swap places: elevation point (300, 200) becomes (0, 200, 300).
    return math::geometry3D::Point(0.0, p.y, p.x);
}

bool isClosedContour(const std::vector<math::geometry2D::Point>& points)
{
    // The size test guards front() and back() on an empty line and keeps a lone point, equal to
    // itself, from counting as closed.
    return points.size() >= 2 && points.front() == points.back();
}

WallContour makeWallContour(const std::vector<math::geometry2D::Point>& closed,
                            const std::vector<math::geometry2D::Arc>& arcs)
{
    WallContour contour;
    if (closed.empty())
        return contour;
    // The corner is the minimum of each axis taken separately, so it need not be one of the drawn
    // points.
    math::geometry2D::Point m = closed.front();
    for (const auto& p : closed) {
        m.x = std::min(m.x, p.x);
        m.y = std::min(m.y, p.y);
    }
    for (const auto& arc : arcs) {
        if (arc.radius <= 0.0)
            continue;
        m.x = std::min(m.x, arc.center.x - arc.radius);
        m.y = std::min(m.y, arc.center.y - arc.radius);
    }
    for (std::size_t i = 0; i + 1 < closed.size(); ++i)
        contour.points.push_back(math::geometry3D::Point(0.0, closed[i].y - m.y, closed[i].x - m.x));
    contour.offset = math::geometry3D::Point(0.0, m.y, m.x);
    return contour;
}

}  // namespace model_editor

#include "platform/surface/notify_user.h"

namespace model_editor {

namespace {

// Far above any log house: the roof region is cut up to this height above
// the roof line.
constexpr double kRoofCutHeight = 30000.0;

}  // namespace

WallContour roofCutRegion(const math::geometry2D::Point& a, const math::geometry2D::Point& b)
{
    // For a = (0, 3000) and b = (4000, 5000) the offset is height 3000, distance 0, and the four
    // heights are 0, 2000, 32000 and 30000: the top edge runs parallel to the roof line.
    const double mx = std::min(a.x, b.x);
    const double my = std::min(a.y, b.y);
    const double ax = a.x - mx, ay = a.y - my;
    const double bx = b.x - mx, by = b.y - my;
    WallContour region;
    region.points = {math::geometry3D::Point(0.0, ay, ax), math::geometry3D::Point(0.0, by, bx),
                     math::geometry3D::Point(0.0, by + kRoofCutHeight, bx),
                     math::geometry3D::Point(0.0, ay + kRoofCutHeight, ax)};
    region.offset = math::geometry3D::Point(0.0, my, mx);
    return region;
}

bool askSetLogEndsOnCut()
{
    return NotifyUser::Message("Установить торцы бревен относительно указанной подрезке?", MessageType::YesNo) ==
           MessageResult::Yes;
}

}  // namespace model_editor
