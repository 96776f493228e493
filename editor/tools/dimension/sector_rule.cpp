/*
 * Classifies a third point against the box of two measured points, and lays out a dimension line
 * parallel to the measured segment. The two functions are independent and keep no state.
 */
#include "editor/tools/dimension/sector_rule.h"

#include <algorithm>

namespace model_editor {

int dimensionSector(const math::geometry2D::Point& a, const math::geometry2D::Point& b,
                    const math::geometry2D::Point& t)
{
    const double minX = std::min(a.x, b.x);
    const double maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y);
    const double maxY = std::max(a.y, b.y);
    const double cx = minX + (maxX - minX) * 0.5;
    const double cy = maxY - (maxY - minY) * 0.5;
    const double dx = t.x - cx;
    const double dy = t.y - cy;
    // Slope of the box diagonal. For a box 4 wide and 2 high centred on (2, 1), k is 0.5; t at (6,
    // 2) gives dx 4 and dy 1, and -2 < 1 < 2 with 6 > 4 selects the vertical sector. Two equal
    // points make k NaN, which fails every comparison, so the result is kNoSector.
    const double k = (maxY - minY) / (maxX - minX);
    const bool right = -k * dx < dy && dy < k * dx && t.x > maxX;
    const bool left = k * dx < dy && dy < -k * dx && t.x < minX;
    if (right || left)
        return kVerticalSector;
    const bool bottom = dy / k < dx && dx < -dy / k && t.y < minY;
    const bool top = -dy / k < dx && dx < dy / k && t.y > maxY;
    if (bottom || top)
        return kHorizontalSector;
    return kNoSector;
}

}  // namespace model_editor

#include <cmath>

#include "geometry/lines/lines2d.h"

namespace model_editor {

AlignedLayout alignedLayout(const math::geometry2D::Point& f, const math::geometry2D::Point& s,
                            const math::geometry2D::Point& t)
{
    AlignedLayout out;
    math::geometry2D::projectPointOnLine(t, f, s, &out.distance, nullptr);
    bool turned = false;
    if (f.y < s.y) {
        out.a = s;
        out.b = f;
        turned = s.x >= f.x;
    } else {
        out.a = f;
        out.b = s;
    }
    if (out.b.x < out.a.x && out.b.y < out.a.y)
        turned = true;
    const math::geometry2D::Vector along = out.b - out.a;
    out.textAngle = along.angle() + (turned ? 180.0 : 0.0);
    double sa = along.angle();
    // A horizontal pair with angle 0 would give the range -180 to 0 below; 360 turns it into 180
    // to 360.
    if (std::fabs(sa) < 0.00001)
        sa = 360.0;
    const double ta = (t - out.a).angle();
    const bool right = turned ? (sa - 180.0 < ta && ta < sa) : (sa - 180.0 <= ta && ta <= sa);
    math::geometry2D::Vector n = right ? (-along).perpendicular() : along.perpendicular();
    const double length = n.length();
    // Coincident points give a zero vector, which is kept as it is instead of being divided by
    // zero.
    if (length > 0.0)
        n = n * (1.0 / length);
    out.normal = n;
    out.textOffset = (turned != right) ? out.distance - 5.0 : out.distance + 5.0;
    return out;
}

}  // namespace model_editor
