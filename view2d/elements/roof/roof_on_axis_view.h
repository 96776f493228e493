#pragma once
// Where a roof crosses the vertical plane of a wall axis, drawn in that
// axis' elevation: a heavy black line, whatever the view's state.
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "view2d/framework/view.h"

namespace View2D {

class RoofOnAxisView : public model_editor::View {
public:
    // The crossings in model coordinates; origin: the axis' start point.
    RoofOnAxisView(const math::geometry3D::Point& first, const math::geometry3D::Point& second,
                   const math::geometry3D::Point& origin);

    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    int getKind() const override { return model_editor::kRoofKind; }
    const void* getModelElement() const override { return nullptr; }

    // The line in the elevation: distance along the axis, height.
    void getLine(math::geometry2D::Point& start, math::geometry2D::Point& end) const
    {
        start = elevationStart;
        end = elevationEnd;
    }

private:
    math::geometry2D::Point toElevation(const math::geometry3D::Point& q) const;

    math::geometry3D::Point firstCrossing;
    math::geometry3D::Point secondCrossing;
    math::geometry2D::Point elevationStart;
    math::geometry2D::Point elevationEnd;
    math::geometry3D::Point axisOrigin;
};

}  // namespace View2D
