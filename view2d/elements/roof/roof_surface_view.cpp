/*
 * Keeps a roof surface as a plan polygon with a planar flag, both refreshed in updateGeometry. A
 * highlighted or selected surface is filled; a resting one draws an outline only when it is not
 * planar, and otherwise draws nothing but can still be hit.
 */
#include "view2d/elements/roof/roof_surface_view.h"

#include <boost/make_shared.hpp>

#include "geometry/polygons/polygon2d.h"
#include "geometry/values/numeric.h"
#include "model/roof/roof.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;

RoofSurffaceView::RoofSurffaceView(logic_model::Roof* r, int index) : roof(r), surfaceIndex(index)
{
    setKey(roof, surfaceIndex);
    updateGeometry();
}

void RoofSurffaceView::updateGeometry()
{
    // Emptied before the null check, so without a roof no old outline is left to draw or hit.
    outline.clear();
    if (!roof)
        return;
    std::vector<math::geometry3D::Point> world;
    roof->getSurfaceWorldOutline(surfaceIndex, world);
    for (const math::geometry3D::Point& p : world) {
        const Point plan = toPlanPoint(p);
        // Rounded to whole units: 1200.4 becomes 1200. Drawing and picking both use the rounded
        // corners.
        outline.emplace_back(math::round(plan.x, 0), math::round(plan.y, 0));
    }
    planar = roof->isSurfacePlanar(surfaceIndex);
}

void RoofSurffaceView::getPrimitives(PrimitiveList& out) const
{
    // A disabled surface skips the fill even when selected, but still falls through to the outline
    // that warns of a non-planar one.
    if (isEnabled() && (isHighlighted() || isSelected())) {
        auto polygon = boost::make_shared<Polygon2D>(getHighlightColor(), true, 1.0, kSolidStipple);
        polygon->setFillColor(planar ? selectedFillColor() : nonPlanarColor());
        for (const Point& p : outline)
            polygon->addPoint(p);
        polygon->triangulate(true);
        out.push_back(polygon);
        return;
    }
    if (planar)
        return;
    auto polygon = boost::make_shared<Polygon2D>(nonPlanarColor(), false, 1.0, kSolidStipple);
    for (const Point& p : outline)
        polygon->addPoint(p);
    out.push_back(polygon);
}

bool RoofSurffaceView::hitTest(const Point& p) const
{
    return !outline.empty() && math::geometry2D::isInsideOrOnPolygon(p, outline);
}

}  // namespace View2D
