/*
 * Builds a single grid primitive on each draw from the shared grid parameters and the host's
 * current view. Origin and step are held in model units and converted to window pixels here, so
 * changes to the parameters, pan or zoom show at the next draw without a geometry update.
 */
#include "editor/overlays/grid_view.h"

#include <boost/make_shared.hpp>

#include "editor/grid_params.h"
#include "view2d/framework/grid_2d.h"

namespace View2D {

using math::geometry2D::Point;

GridView::GridView(const model_editor::GridParams* params) : params_(params) { setKey(params); }

Color GridView::lineColor() { return Color(0.9f, 0.9f, 0.9f, 0.9f); }

Color GridView::majorLineColor() { return Color(0.7f, 0.7f, 0.7f, 0.9f); }

math::Extent GridView::getExtent() const
{
    const auto origin = params_->getOrigin();
    return math::Extent(origin.x(), origin.y(), origin.x(), origin.y(), 0.0, 0.0);
}

void GridView::getPrimitives(PrimitiveList& out) const
{
    const model_editor::ViewHost* canvas = getEditor();
    if (!canvas)
        return;
    const auto origin = params_->getOrigin();
    const double step = params_->getStep();
    // The spacing is the difference of two converted points, which cancels the pan offset. If (0,
    // 0) lands at (300, 200) and (step, step) at (310, 210), the lines are 10 pixels apart.
    const Point zero = canvas->worldToScreen(Point(0.0, 0.0));
    const Point cell = canvas->worldToScreen(Point(step, step));
    auto grid = boost::make_shared<Grid2D>();
    grid->setPosition(canvas->worldToScreen(Point(origin.x(), origin.y())));
    grid->setSteps(cell.x - zero.x, cell.y - zero.y);
    // Screen pixels: minor lines closer than 5 px are not drawn; the step
    // and the snapping to it stay as they are.
    grid->setLeastMinorSpacing(5.0);
    // The interval has to fit an unsigned short, or the cast changes its value.
    grid->setMajorPeriod(static_cast<unsigned short>(params_->getMajorInterval()));
    grid->setColor(lineColor());
    grid->setMajorColor(majorLineColor());
    grid->setLineWidth(0.01);
    grid->setRect(canvas->getClientRect());
    out.push_back(grid);
}

}  // namespace View2D
