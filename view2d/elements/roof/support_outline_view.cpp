/*
 * Turns a ready-made list of drawing points into one closed, unfilled polygon, for the screen or
 * for a report. Both drawing entry points go through the same append step and differ only in line
 * width.
 */
#include "view2d/elements/roof/support_outline_view.h"

#include <boost/make_shared.hpp>

#include "view2d/framework/polygon_2d.h"

namespace View2D {

namespace {

// The widths of a wall's log bands, on screen and on paper.
constexpr double kScreenWidth = 1.5;
constexpr double kReportWidth = 2.0;

}  // namespace

SupportOutlineView::SupportOutlineView(const logic_model::Column* c, std::vector<math::geometry2D::Point> points)
    : column(c), outline(std::move(points))
{
}

void SupportOutlineView::append(PrimitiveList& out, double width) const
{
    // Fewer than two points make no edge, so nothing is added to the list.
    if (outline.size() < 2)
        return;
    auto polygon = boost::make_shared<Polygon2D>(colorByState(Color::black()), false, width, kSolidStipple);
    for (const math::geometry2D::Point& p : outline)
        polygon->addPoint(p);
    out.push_back(polygon);
}

void SupportOutlineView::getPrimitives(PrimitiveList& out) const { append(out, kScreenWidth); }

void SupportOutlineView::getReportPrimitives(PrimitiveList& out) const { append(out, kReportWidth); }

math::Extent SupportOutlineView::getExtent() const
{
    math::Extent extent;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const math::Extent point(outline[i].x, outline[i].y, outline[i].x, outline[i].y, 0.0, 0.0);
        // The first point replaces the default extent instead of being joined to it, so the box
        // covers outline points only.
        extent = i == 0 ? point : extent + point;
    }
    return extent;
}

}  // namespace View2D
