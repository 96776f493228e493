// Columns copied along the wall editor's axis by a displacement drawn in the
// elevation: along the axis and upwards.
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/column.h"

namespace View2D {

void WallsMediator::copyColumnsAlongAxis(Point3 axisStart, Point3 axisEnd,
                                         const std::list<logic_model::Column*>& columns, double dx, double dy)
{
    if (columns.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    Point3 start = axisStart;
    Point3 end = axisEnd;
    start.setY(0.0);
    end.setY(0.0);
    const math::geometry3D::Vector direction = (end - start).getNormalized();
    for (const logic_model::Column* column : columns) {
        if (!column)
            continue;
        Point3 base = column->getStartPoint();
        const double height = base.y();
        base.setY(0.0);
        // Signed: a column standing behind the axis start keeps its side.
        const double along = (base - start).dot(direction) + dx;
        Point3 target = start + direction * along;
        target.setY(height + dy);
        // Without an active column profile the house tells the user and adds none.
        guard.house()->addColumn(target, column->getLength());
    }
}

}  // namespace View2D
