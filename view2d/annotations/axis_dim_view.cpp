/*
 * Draws a family of axes as one view: one marker per axis, made in the constructor, plus a
 * vertical extension line this class adds itself. The markers hold raw pointers to axes that the
 * shared pointers in the list keep alive. Drawing hands each marker this view's editor, collects
 * its primitives, then adds the lines. Window mode works in pixels and sheet mode in scaled
 * drawing units, while the report picture uses sheet placement in either mode.
 */
#include "view2d/annotations/axis_dim_view.h"

#include <boost/make_shared.hpp>

#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"

namespace View2D {

using math::geometry2D::Point;

AxisDimView::AxisDimView(const AxisList& axes, unsigned char windowMode, double scale)
    : axes_(axes), windowMode_(windowMode), scale_(scale)
{
    for (const auto& axis : axes_)
        markers_.push_back(boost::make_shared<AxisView>(axis.get(), windowMode, scale));
    updateGeometry();
}

void AxisDimView::updateGeometry()
{
    clearSegments();
    for (const auto& axis : axes_)
        addSegment(model_editor::Segment{axis->getSegmentStart(), axis->getSegmentEnd()});
}

Point AxisDimView::extensionStart(const Service::Axis& axis) const
{
    const Point p = axis.getPosition();
    const double n = axis.getIndex();
    // In the window the line starts on the bubble's rim: with index 1 and scale 1, 37 down and 15
    // up put it 22 pixels below the axis position.
    if (windowMode_) {
        const Point w = toWindow(*this, p);
        return Point(w.x, w.y - kWindowStep * n + kWindowRadius * scale_);
    }
    return Point(p.x, p.y - onSheet(kSheetStep * n + 150.0));
}

void AxisDimView::getPrimitives(PrimitiveList& out) const
{
    const Color color = isHighlighted() ? getHighlightColor() : isSelected() ? getSelectedColor() : annotationColor();
    for (const auto& marker : markers_) {
        marker->attachEditor(getEditor());
        marker->getPrimitives(out);
    }
    const double length = windowMode_ ? 50.0 : onSheet(500.0);
    for (const auto& axis : axes_) {
        const Point a = extensionStart(*axis);
        out.push_back(makeLine(a, Point(a.x, a.y + length), color));
    }
}

void AxisDimView::getReportPrimitives(PrimitiveList& out) const
{
    for (const auto& marker : markers_) {
        marker->attachEditor(getEditor());
        marker->getReportPrimitives(out);
    }
    for (const auto& axis : axes_) {
        const Point p = axis->getPosition();
        // extensionStart would give window points in window mode, so the sheet formula is written
        // out here: index 1 at scale 1 starts 350 below the position and ends 150 above it.
        const Point a(p.x, p.y - onSheet(kSheetStep * axis->getIndex() + 150.0));
        const Point b(a.x, a.y + onSheet(500.0));
        out.push_back(makeLine(a, b, Color::black()));
        // An empty text beside the line, as the sheet writers expect one.
        auto label = makeLabel("", Point(a.x - onSheet(5.0), a.y + onSheet(250.0)), Color::black(), scale_);
        label->setHorizontalAlignment(1);
        out.push_back(label);
    }
}

math::Extent AxisDimView::getExtent() const
{
    if (axes_.empty())
        return math::Extent();
    const Service::Axis& first = *axes_.front();
    const Point p = first.getPosition();
    const double n = first.getIndex();
    if (windowMode_) {
        const Point w = toWindow(*this, p);
        // The box is built in pixels and mapped back, so its size in the drawing follows the zoom.
        const Point c(w.x, w.y - kWindowStep * n);
        const double r = kWindowRadius * scale_;
        return boxOf(fromWindow(*this, Point(c.x + r, c.y + r)), fromWindow(*this, Point(c.x - r, c.y - r)));
    }
    return math::Extent(p.x - onSheet(150.0), p.y - onSheet(kSheetStep * n + 450.0), p.x + onSheet(150.0), p.y, 0.0,
                        0.0);
}

}  // namespace View2D
