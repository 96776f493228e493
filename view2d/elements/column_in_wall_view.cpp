/*
 * Draws a column as an upright rectangle with its label, in the elevation of a house axis. The
 * offset given at construction fixes its place along the axis, while updateGeometry reads the
 * height and width from the column. Screen and report drawing share appendPicture and differ only
 * in colours.
 */
#include "view2d/elements/column_in_wall_view.h"

#include <boost/make_shared.hpp>

#include "model/walls/column.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;

ColumnInWallView::ColumnInWallView(logic_model::Column* c, double o) : offset(o), column(c)
{
    setKey(column);
    updateGeometry();
}

void ColumnInWallView::updateGeometry()
{
    if (!column)
        return;
    length = column->getLength();
    const double w = column->getWidth();
    const double y0 = column->getStartPoint().y();
    // The column is centred on its offset: at 3000 with a width of 150 it spans 2925 to 3075.
    bounds = Rect(Point(offset - w / 2.0, y0), Point(offset + w / 2.0, y0 + length));
    clearSegments();
    for (int i = 0; i < 4; ++i)
        addSegment({bounds.vertices[i], bounds.vertices[(i + 1) % 4]});
    // A fifth segment, besides the four edges, follows the column's centre line.
    addSegment({Point(offset, y0), Point(offset, y0 + length)});
}

void ColumnInWallView::appendPicture(PrimitiveList& out, const Color& lineColor, const Color& labelColor) const
{
    if (!column)
        return;
    auto frame = boost::make_shared<Polyline2D>(lineColor, 1.0, kSolidStipple);
    const double x0 = bounds.minX(), x1 = bounds.maxX(), y0 = bounds.minY(), y1 = bounds.maxY();
    // The first corner is repeated at the end, since a polyline does not close itself.
    for (const Point& p : {Point(x0, y0), Point(x0, y1), Point(x1, y1), Point(x1, y0), Point(x0, y0)})
        frame->addPoint(p);
    out.push_back(frame);

    auto label = boost::make_shared<Label2D>();
    label->setPosition(Point(offset, (y0 + y1) / 2.0));
    label->setText(column->getLabel());
    label->setHorizontalAlignment(1);
    label->setVerticalAlignment(1);
    // Only the height is changed; the label's other text settings are read first and written back.
    TextStyle style = label->getTextStyle();
    style.height = 16;
    label->setTextStyle(style);
    label->setAngle(90.0);
    label->setColor(labelColor);
    out.push_back(label);
}

void ColumnInWallView::getPrimitives(PrimitiveList& out) const
{
    Color color(0.62, 0.48, 0.13, 1.0);
    if (!isEnabled())
        color = Color::black();
    else if (isHighlighted())
        color = getHighlightColor();
    else if (isSelected())
        color = getSelectedColor();
    // The label follows highlighting alone: a selected column gets a coloured frame but keeps a
    // black label. When disabled, both are black.
    appendPicture(out, color, isHighlighted() ? color : Color::black());
}

void ColumnInWallView::getReportPrimitives(PrimitiveList& out) const
{
    appendPicture(out, Color::black(), Color::black());
}

}  // namespace View2D
