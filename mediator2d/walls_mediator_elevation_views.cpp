// The views of everything standing on one house axis, seen from the front:
// the columns on the axis line, then every wall of the axis with its
// openings, its courses and their logs.
#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls_mediator.h"
#include "model/core/house.h"
#include "model/walls/beams_row.h"
#include "model/walls/column.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "view2d/elements/beam_row_view.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/child_embrasure_front_view.h"
#include "view2d/elements/column_in_wall_view.h"
#include "view2d/elements/composite_wall_view.h"

namespace View2D {

namespace {

using math::geometry2D::Point;

// The columns standing on the axis line, at their signed distance from the
// axis start (negative behind it). Columns beside the line are not shown.
void appendColumnsOnAxis(logic_model::House& house, const Point& a, const Point& b, model_editor::ViewList& views)
{
    for (logic_model::Column& column : house.getColumns()) {
        const Point p = Logic2DMediatorImpl::toPlanPoint(column.getStartPoint());
        const int position = math::geometry2D::classifyPoint(p, a, b);
        if (position == math::geometry2D::kPointLeft || position == math::geometry2D::kPointRight)
            continue;
        const double distance = (p - a).length();
        const double offset = position == math::geometry2D::kPointBehindStart ? -distance : distance;
        views.push_back(boost::make_shared<ColumnInWallView>(&column, offset));
    }
}

boost::shared_ptr<CompositeWallView> makeWallElevation(logic_model::Wall* wall)
{
    auto wallView = boost::make_shared<CompositeWallView>(wall);
    for (logic_model::Embrasure& opening : wall->getEmbrasures())
        wallView->addChild(boost::make_shared<ChildEmbrasureFrontView>(&opening, wall));
    for (logic_model::BeamsRow& row : wall->getRows()) {
        auto rowView = boost::make_shared<BeamRowView>(&row);
        for (logic_model::Beam& log : row.getBeams())
            rowView->addChild(boost::make_shared<ChildBeamView>(&log));
        // Added once its logs are in, so the course's state reaches them too.
        wallView->addChild(rowView);
    }
    return wallView;
}

}  // namespace

void WallsMediator::makeWallElevationViews(const logic_model::HouseAxis& axis, model_editor::ViewList& views)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    const Point a = Logic2DMediatorImpl::toPlanPoint(axis.getStartPoint());
    const Point b = Logic2DMediatorImpl::toPlanPoint(axis.getEndPoint());
    appendColumnsOnAxis(*house, a, b, views);
    for (logic_model::Wall* wall : axis.getWallsConst())
        views.push_back(makeWallElevation(wall));
}

}  // namespace View2D
