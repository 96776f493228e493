#include "view2d/elements/column_mark_view.h"

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "model/walls/column.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

ColumnMarkView::ColumnMarkView(logic_model::Column* c)
    : column(c), marker(std::make_unique<Arc2D>(Point(), 10.0, 0.0, 360.0, 90.0))
{
    setKey(column);
    updateGeometry();
}

void ColumnMarkView::updateGeometry()
{
    if (!column)
        return;
    text = column->getLabel();
    anchor = column->getMarkPoint();
    direction = column->getMarkDirection();
    const double a = direction.angle();
    if (a < 90.0 || a > 270.0) {
        shelf = Vector(100.0, 0.0);
        horizontalAlignment = 2;
    } else {
        shelf = Vector(-100.0, 0.0);
        horizontalAlignment = 0;
    }
}

void ColumnMarkView::appendPicture(PrimitiveList& out, const Color& color, bool report) const
{
    if (!marker)
        return;
    const Point knee = anchor + direction;
    auto leader = boost::make_shared<Polyline2D>();
    leader->addPoint(anchor);
    leader->addPoint(knee);
    leader->addPoint(knee + shelf);
    leader->setColor(color);
    out.push_back(leader);

    auto label = boost::make_shared<Label2D>();
    label->setHorizontalAlignment(horizontalAlignment);
    label->setText(text);
    label->setPosition(knee);
    label->setColor(color);
    if (report) {
        TextStyle style = label->getTextStyle();
        style.height = 28;
        label->setTextStyle(style);
    }
    out.push_back(label);

    auto diamond = boost::make_shared<Arc2D>(*marker);
    diamond->setCenter(anchor);
    diamond->setColor(color);
    diamond->setFillColor(color);
    diamond->setFilled(true);
    out.push_back(diamond);
}

void ColumnMarkView::getPrimitives(PrimitiveList& out) const
{
    Color color = Color::black();
    if (!isEnabled())
        color = getDisabledColor();
    else if (isSelected())
        color = selectedMarkColor();
    appendPicture(out, color, false);
}

void ColumnMarkView::getReportPrimitives(PrimitiveList& out) const { appendPicture(out, Color::black(), true); }

bool ColumnMarkView::hitTest(const Point& p) const
{
    const Point knee = anchor + direction;
    double distance = 0.0;
    math::geometry2D::projectPointOnLine(p, anchor, knee, &distance, nullptr);
    return distance < 10.0 && math::geometry2D::projectsOntoSegment(p, anchor, knee);
}

}  // namespace View2D
