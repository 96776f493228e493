/*
 * Turns guide points held through a borrowed pointer into polylines clipped to the visible model
 * rectangle, reading the points afresh at each draw.
 */
#include "view2d/annotations/snap_line.h"

#include <boost/make_shared.hpp>

#include "view2d/annotations/window_mapping.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

SnapLine::SnapLine(const std::vector<math::geometry2D::Point>* guidePoints) : View(nullptr), guidePoints_(guidePoints)
{
    setKey(guidePoints);
    updateGeometry();
}

void SnapLine::getPrimitives(PrimitiveList& out) const
{
    if (!guidePoints_)
        return;
    const math::AlignRect visible = visibleModelRect(*this);
    const std::vector<math::geometry2D::Point>& points = *guidePoints_;
    // Comparing i + 1 with the size avoids unsigned wrap-around on an empty list and skips an odd
    // last point: five points give pairs (0, 1) and (2, 3).
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        auto polyline = boost::make_shared<Polyline2D>(Color(0.0, 0.0, 1.0, 0.5), 2.0, 0xCCCC);
        for (const math::geometry2D::Point& at : clipLineToRect(points[i], points[i + 1], visible))
            polyline->addPoint(at);
        out.push_back(polyline);
    }
}

}  // namespace View2D
