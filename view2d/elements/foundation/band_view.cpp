/*
 * Shows a foundation band in plan through two separate pieces of geometry: the footprint
 * rectangle, used for picking and the highlighted picture, and the axis between the band's start
 * and end points. Both are rebuilt by updateGeometry, and both supply segments.
 */
#include "view2d/elements/foundation/band_view.h"

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "model/core/basement_band.h"
#include "view2d/elements/box_picking.h"
#include "view2d/elements/foundation/foundation_color.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

// Axes of foundations are dash-dot, as building axes.
constexpr int kAxisStipple = 0xF08F;
// How far outside its edge a side number stands, and its height.
constexpr double kSideLabelOffset = 300.0;
constexpr int kSideLabelHeight = 50;

}  // namespace

BandView::BandView(logic_model::BasementBand* b) : band(b)
{
    setKey(band);
    updateGeometry();
}

void BandView::updateGeometry()
{
    if (!band)
        return;
    const math::geometry3D::Affine t = band->localTransform();
    const Point a = toPlanPoint(t.apply(math::geometry3D::Point(0, 0, 0)));
    const Point b = toPlanPoint(t.apply(math::geometry3D::Point(0, 0, band->getLength())));
    const Vector n = (b - a).perpendicular().getNormalized();
    const double w = band->getWidth();
    // The width is laid off to one side of the local axis, not half to each side. With a = (0, 0),
    // b = (5000, 0), n = (0, 1) and a width of 400, the corners are (0, 0), (0, 400), (5000, 400)
    // and (5000, 0).
    footprint = Rect(a, a + n * w, b + n * w, b);
    // The axis is read from the band's own end points, so it need not coincide with a footprint
    // edge.
    startPoint = toPlanPoint(band->getStartPoint());
    endPoint = toPlanPoint(band->getEndPoint());
    clearSegments();
    for (int k = 0; k < 4; ++k)
        addSegment(model_editor::Segment{footprint.vertices[k], footprint.vertices[(k + 1) % 4]});
    addSegment(model_editor::Segment{startPoint, endPoint});
    extent_ = footprint.getExtent();
}

void BandView::getPrimitives(PrimitiveList& out) const
{
    const Color c = foundationColor(*this);
    // A disabled band shows only its axis, even if it is highlighted or selected.
    if (isEnabled() && (isHighlighted() || isSelected())) {
        const Point* r = footprint.vertices;
        auto outline = boost::make_shared<Polygon2D>(c, false, 2.0, kSolidStipple);
        outline->setFillColor(c);
        for (int k = 0; k < 4; ++k)
            outline->addPoint(r[k]);
        out.push_back(outline);
        if (sideLabelsShown) {
            // Taken along r0 to r3, this is the same normal that built the footprint, so minus
            // points out of side 1 and plus out of side 2. For a band from y = 0 to 400 the
            // numbers stand at y = -300 and y = 700.
            const Vector n = (r[3] - r[0]).perpendicular().getNormalized();
            const auto sideLabel = [&](const std::string& text, const Point& at) {
                auto label = boost::make_shared<Label2D>();
                label->setText(text);
                label->setPosition(at);
                label->setColor(c);
                label->setHorizontalAlignment(1);
                label->setVerticalAlignment(1);
                TextStyle style = label->getTextStyle();
                style.height = kSideLabelHeight;
                label->setTextStyle(style);
                out.push_back(label);
            };
            sideLabel("1", math::geometry2D::midpoint(r[0], r[3]) - n * kSideLabelOffset);
            sideLabel("2", math::geometry2D::midpoint(r[1], r[2]) + n * kSideLabelOffset);
        }
    }
    auto axis = boost::make_shared<Line2D>(c, 2.0, kAxisStipple);
    axis->setPoints(startPoint, endPoint);
    out.push_back(axis);
}

void BandView::getReportPrimitives(PrimitiveList& out) const
{
    auto axis = boost::make_shared<Line2D>(Color::black(), 1.0, kAxisStipple);
    axis->setPoints(startPoint, endPoint);
    out.push_back(axis);
}

bool BandView::hitTestRect(const math::Extent& e) const
{
    // The footprint is already in plan coordinates, so the box is used without a transform.
    return boxCatchesRect(footprint, Point(e.left, e.bottom), Point(e.right, e.top));
}

}  // namespace View2D
