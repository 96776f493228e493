/*
 * Draws and picks a label mark from values stored beforehand. Derived classes call setLabel or
 * clearLabel whenever their element changes, and the drawing methods and hitTest read only that
 * stored copy, so a changed label shows after the next update.
 */
#include "view2d/elements/marks/mark_view.h"

#include <boost/make_shared.hpp>

#include "view2d/elements/segment_picking.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

// The diamond of half-diagonal 10 on the label point.
MarkView::MarkView() : marker(std::make_unique<Arc2D>(Point(), 10.0, 0.0, 360.0, 90.0)) {}

void MarkView::setLabel(const std::string& labelText, const Point& labelPoint, const Vector& leader)
{
    text = labelText;
    anchor = labelPoint;
    direction = leader;
    // Exactly 90 or 270 counts as pointing left. A leader of (-30, 40) from (100, 100) has its
    // knee at (70, 140) and its shelf ending at (-30, 140).
    const double a = direction.angle();
    if (a < 90.0 || a > 270.0) {
        shelf = Vector(100.0, 0.0);
        horizontalAlignment = 2;
    } else {
        shelf = Vector(-100.0, 0.0);
        horizontalAlignment = 0;
    }
    shown = true;
}

void MarkView::clearLabel()
{
    text.clear();
    anchor = Point();
    direction = shelf = Vector();
    horizontalAlignment = 2;
    shown = false;
}

void MarkView::appendPicture(PrimitiveList& out, const Color& color, bool report) const
{
    if (!shown)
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
    // The style is changed on a copy, so it has to be set back on the label to take effect.
    if (report) {
        TextStyle style = label->getTextStyle();
        style.height = 28;
        label->setTextStyle(style);
    }
    out.push_back(label);

    // Each picture gets its own copy, which leaves the member marker at the origin and uncoloured
    // for the next call.
    auto diamond = boost::make_shared<Arc2D>(*marker);
    diamond->setCenter(anchor);
    diamond->setColor(color);
    diamond->setFillColor(color);
    diamond->setFilled(true);
    out.push_back(diamond);
}

void MarkView::getPrimitives(PrimitiveList& out) const
{
    Color color = Color::black();
    // Disabled takes precedence over selected.
    if (!isEnabled())
        color = getDisabledColor();
    else if (isSelected())
        color = selectedMarkColor();
    appendPicture(out, color, false);
}

void MarkView::getReportPrimitives(PrimitiveList& out) const { appendPicture(out, Color::black(), true); }

bool MarkView::hitTest(const Point& p) const { return shown && isNearSegment(p, anchor, anchor + direction); }

}  // namespace View2D
