/*
 * Draws the previews of four dimension tools while their points are being placed. Each view keeps
 * only a pointer to its tool and reads the tool's state and points on every draw, so the tool must
 * outlive its use by the view. Lines and labels are placed in window coordinates, while the
 * lengths and angles computed here come from the model points, which keeps the numbers independent
 * of the zoom.
 */
#include "editor/feedback/dimension_tool_views.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/make_shared.hpp>

#include "editor/feedback/feedback_style.h"
#include "editor/tools/dimension/dimension_tools.h"
#include "editor/tools/dimension/sector_rule.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using math::geometry2D::Vector;

// The blue of the rubber dimensions: 0.3 as a float, widened.
Color blue() { return Color(0.0, static_cast<double>(0.3f), 1.0, 1.0); }
Color red() { return Color(1.0, 0.0, 0.0, 1.0); }

// The sign is dropped, so the order in which the points were placed does not matter.
std::string measured(double value) { return Service::numberToString(std::fabs(value), 0); }

// Takes a window point, so the cross stays 10 units wide at any zoom.
void marker(const Point& p, PrimitiveList& out)
{
    auto a = makeLine(Point(p.x - 5, p.y - 5), Point(p.x + 5, p.y + 5), red());
    auto b = makeLine(Point(p.x - 5, p.y + 5), Point(p.x + 5, p.y - 5), red());
    a->setLineWidth(2.0);
    b->setLineWidth(2.0);
    out.push_back(a);
    out.push_back(b);
}

struct Box {
    double minX, minY, maxX, maxY;
    // A point on the edge is outside, and a box without width or height contains nothing, as when
    // both points lie on one vertical line.
    bool strictlyContains(const Point& p) const { return minX < p.x && p.x < maxX && minY < p.y && p.y < maxY; }
};

// The list must not be empty, since the first point seeds the box.
Box boxOf(const std::vector<Point>& points)
{
    Box b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

// The dashed outline, and the cross when the cursor is inside: true then.
bool boxFeedback(const Box& b, const Point& cursor, PrimitiveList& out)
{
    auto outline = boost::make_shared<Polyline2D>(red(), 1.0, kDashedStipple);
    for (const Point& p : {Point(b.minX, b.minY), Point(b.maxX, b.minY), Point(b.maxX, b.maxY), Point(b.minX, b.maxY),
                           Point(b.minX, b.minY)})
        outline->addPoint(p);
    out.push_back(outline);
    if (!b.strictlyContains(cursor))
        return false;
    out.push_back(makeLine(Point(b.maxX, b.maxY), Point(b.minX, b.minY), red(), kDashedStipple));
    out.push_back(makeLine(Point(b.maxX, b.minY), Point(b.minX, b.maxY), red(), kDashedStipple));
    return true;
}

boost::shared_ptr<Label2D> text(const std::string& s, const Point& at, double angle, int horizontal = 1)
{
    auto label = makeLabel(s, at, blue(), 1.0);
    label->setAngle(angle);
    label->setHorizontalAlignment(horizontal);
    return label;
}

boost::shared_ptr<Polyline2D> polyline(std::initializer_list<Point> points, const Color& color)
{
    auto line = boost::make_shared<Polyline2D>(color, 1.0, kSolidStipple);
    for (const Point& p : points)
        line->addPoint(p);
    return line;
}

}  // namespace

// ---- ThreePointsDimToolView

ThreePointsDimToolView::ThreePointsDimToolView(const model_editor::ThreePointsDimTool* tool) : tool_(tool)
{
    setKey(tool);
    updateGeometry();
}

void ThreePointsDimToolView::updateGeometry()
{
    const int state = tool_->getState();
    if (state == 1 || state == 2)
        show();
    else
        hide();
    CompositeView::updateGeometry();
}

void ThreePointsDimToolView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor())
        return;
    const int state = tool_->getState();
    // f, s and t are model points and give the numbers; sf, ss and st are the same points in the
    // window and give the positions.
    const Point f = tool_->getFirstPoint(), s = tool_->getSecondPoint(), t = tool_->getThirdPoint();
    const Point sf = toWindow(*this, f), ss = toWindow(*this, s), st = toWindow(*this, t);
    if (state == 1) {
        marker(sf, out);
        return;
    }
    if (state != 2)
        return;
    marker(sf, out);
    marker(ss, out);
    if (tool_->getMeasuringMode() == Service::kOrthogonalValue) {
        // Inside the box the cursor picks no direction, so only the crossed box is shown. Outside,
        // the sector picks the measured axis: for points (0, 0) and (4000, 3000) the vertical
        // sector shows 3000 and the horizontal one 4000.
        const Box b = boxOf({sf, ss});
        if (boxFeedback(b, st, out))
            return;
        const int sector = model_editor::dimensionSector(sf, ss, st);
        if (sector == model_editor::kVerticalSector) {
            out.push_back(polyline({sf, Point(st.x, sf.y), Point(st.x, ss.y), ss}, blue()));
            out.push_back(text(measured(f.y - s.y), Point(st.x, b.minY + (b.maxY - b.minY) * 0.5), 90.0));
        } else if (sector == model_editor::kHorizontalSector) {
            out.push_back(polyline({sf, Point(sf.x, st.y), Point(ss.x, st.y), ss}, blue()));
            out.push_back(text(measured(f.x - s.x), Point(b.minX + (b.maxX - b.minX) * 0.5, st.y), 0.0));
        }
        return;
    }
    // The aligned layout is computed in model coordinates and converted point by point. The value
    // is the straight distance, so (0, 0) and (3000, 4000) give 5000.
    const model_editor::AlignedLayout l = model_editor::alignedLayout(f, s, t);
    const Vector shift = l.normal * l.distance;
    out.push_back(polyline({toWindow(*this, l.a), toWindow(*this, l.a + shift), toWindow(*this, l.b + shift),
                            toWindow(*this, l.b)},
                           blue()));
    const Point middle = l.a + (l.b - l.a) * 0.5 + l.normal * l.textOffset;
    out.push_back(text(measured((s - f).length()), toWindow(*this, middle), l.textAngle));
}

// ---- NPointsDimToolView

NPointsDimToolView::NPointsDimToolView(const model_editor::NPointsDimTool* tool) : tool_(tool)
{
    setKey(tool);
    updateGeometry();
}

void NPointsDimToolView::updateGeometry()
{
    const int state = tool_->getState();
    if (state == 1 || state == 2)
        show();
    else
        hide();
    CompositeView::updateGeometry();
}

void NPointsDimToolView::getPrimitives(PrimitiveList& out) const
{
    // The check for no points also protects boxOf(), which reads the first one.
    if (!getEditor() || tool_->getPoints().empty())
        return;
    std::vector<Point> model = tool_->getPoints();
    std::vector<Point> window;
    for (const Point& p : model)
        window.push_back(toWindow(*this, p));
    if (tool_->getState() == 1) {
        for (const Point& p : window)
            marker(p, out);
        return;
    }
    if (tool_->getState() != 2)
        return;
    const Point m = toWindow(*this, tool_->getCursor());
    const Box b = boxOf(window);
    // The result is ignored, unlike in the three-point view: here the sector alone decides whether
    // a chain is drawn.
    boxFeedback(b, m, out);
    const int sector = model_editor::dimensionSector(Point(b.minX, b.minY), Point(b.maxX, b.maxY), m);
    if (sector == model_editor::kNoSector)
        return;
    const bool vertical = sector == model_editor::kVerticalSector;
    // Every placed point gets its extension line, also one that the chain below merges with
    // another.
    for (const Point& p : window) {
        marker(p, out);
        out.push_back(makeLine(p, vertical ? Point(m.x, p.y) : Point(p.x, m.y), blue()));
    }
    if (vertical)
        out.push_back(makeLine(Point(m.x, b.maxY), Point(m.x, b.minY), blue()));
    else
        out.push_back(makeLine(Point(b.maxX, m.y), Point(b.minX, m.y), blue()));
    // The order and merging of the chain the next click makes.
    std::vector<std::size_t> order(model.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorting and values use the model coordinate; the same index then finds the window point for
    // placing the text.
    auto along = [&](std::size_t i) { return vertical ? model[i].y : model[i].x; };
    // Stable, so that of several points at one coordinate the first placed one stays in the chain.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return along(a) < along(b); });
    std::vector<std::size_t> chain;
    // For x values 0, 3000, 3000, 1200 in the horizontal sector the order is 0, 1200, 3000, 3000
    // and the chain 0, 1200, 3000, so the texts read 1200 and 1800. If all points merge into one,
    // no text is drawn.
    for (std::size_t i : order) {
        const bool taken = std::any_of(chain.begin(), chain.end(),
                                       [&](std::size_t j) { return std::fabs(along(j) - along(i)) < 0.00001; });
        if (!taken)
            chain.push_back(i);
    }
    for (std::size_t k = 1; k < chain.size(); ++k) {
        const Point q = window[chain[k - 1]], r = window[chain[k]];
        const std::string value = measured(along(chain[k - 1]) - along(chain[k]));
        if (vertical)
            out.push_back(text(value, Point(m.x, q.y + (r.y - q.y) * 0.5), 90.0));
        else
            out.push_back(text(value, Point(q.x + (r.x - q.x) * 0.5, m.y), 0.0));
    }
}

// ---- AngleDimensionToolView

AngleDimensionToolView::AngleDimensionToolView(const model_editor::AngleDimensionTool* tool) : tool_(tool)
{
    setKey(tool);
}

void AngleDimensionToolView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor())
        return;
    const int state = tool_->getState();
    const Point p0 = tool_->getFirstArmPoint(), p1 = tool_->getVertex(), p2 = tool_->getSecondArmPoint(),
                p3 = tool_->getRadiusPoint();
    const Point s0 = toWindow(*this, p0), s1 = toWindow(*this, p1), s2 = toWindow(*this, p2),
                s3 = toWindow(*this, p3);
    // The markers build up with the state: one arm point, then the vertex, and from state 3 the
    // second arm point with the arc.
    if (state >= 1)
        marker(s0, out);
    if (state >= 2)
        marker(s1, out);
    if (state < 3)
        return;
    marker(s2, out);
    Vector u = s0 - s1, v = s2 - s1;
    const Vector w = s3 - s1;
    Vector mu = p0 - p1, mv = p2 - p1;
    // The arms are ordered by their window angle, and the model vectors are swapped along with
    // them so that each pair still describes the same arm.
    if (v.angle() < u.angle()) {
        std::swap(u, v);
        std::swap(mu, mv);
    }
    const double radius = w.length();
    double start, end, value;
    // The cursor chooses between the angle and its complement to 360. With arms at 30 and 100
    // degrees in both window and model, a cursor at 60 gives 70, and one at 200 gives 30 + 360 -
    // 100 = 290. A cursor exactly on an arm takes the second case.
    if (u.angle() < w.angle() && w.angle() < v.angle()) {
        start = u.angle();
        end = v.angle();
        value = mv.angle() - mu.angle();
    } else {
        start = v.angle();
        end = u.angle();
        value = mu.angle() + 360.0 - mv.angle();
    }
    auto arc = boost::make_shared<Arc2D>(s1, radius, start, end, 10.0);
    arc->setColor(blue());
    arc->setSector(true);
    out.push_back(arc);
    // With the cursor on the vertex there is no direction for the label, and the division below
    // would be by zero.
    if (radius <= 0.0)
        return;
    // Puts the label 10 window units beyond the arc on the ray to the cursor: a radius of 40 gives
    // the factor 1.25, which is 50 from the vertex.
    const Point at = s1 + w * ((radius + 10.0) / radius);
    auto label = text(Service::numberToString(math::round(value, 0), 0) + "°", at, 0.0, 2);
    const double a = w.angle();
    // The alignment follows the cursor's direction: at 45 degrees both defaults stay, at 135 only
    // the horizontal one changes, at 200 both do. The limits are strict, so exactly 90 or 270
    // keeps the horizontal default.
    if (90.0 < a && a < 270.0)
        label->setHorizontalAlignment(0);
    if (180.0 < a && a < 360.0)
        label->setVerticalAlignment(0);
    out.push_back(label);
}

// ---- DimOuterToolView

DimOuterToolView::DimOuterToolView(const model_editor::DimOuterTool* tool) : tool_(tool) { setKey(tool); }

void DimOuterToolView::getPrimitives(PrimitiveList& out) const
{
    if (!getEditor())
        return;
    const Point h = toWindow(*this, tool_->getTextHomePoint());
    const Point k = toWindow(*this, tool_->getCursorPoint());
    // The shelf runs on away from the text's home point. With home x 100 and cursor x 160 it ends
    // at 210 and the label is placed at 170. At equal x both the shelf and the label go to the
    // left.
    const double shelf = k.x > h.x ? 50.0 : -50.0;
    out.push_back(polyline({h, k, Point(k.x + shelf, k.y)}, red()));
    auto label = makeLabel(tool_->getDimensionText(), h.x < k.x ? Point(k.x + 10, k.y + 5) : Point(k.x - 10, k.y + 5),
                           red(), 1.0);
    label->setHorizontalAlignment(h.x < k.x ? 2 : 0);
    out.push_back(label);
    // Without a dimension the zone is the one point of the model origin.
    const math::AlignRect& zone = tool_->getHomeZone();
    // The zone is in model coordinates, so each corner is converted here, whereas boxFeedback() is
    // given window points. The first corner is repeated to close the outline.
    auto outline = boost::make_shared<Polyline2D>(red(), 1.0, kDashedStipple);
    for (const Point& p : {Point(zone.left, zone.bottom), Point(zone.right, zone.bottom), Point(zone.right, zone.top),
                           Point(zone.left, zone.top), Point(zone.left, zone.bottom)})
        outline->addPoint(toWindow(*this, p));
    out.push_back(outline);
}

}  // namespace View2D
