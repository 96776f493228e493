/*
 * Turns the logs of a range of courses into runs and draws them as a plan. updateGeometry drives
 * it: collectSpans joins logs from the lowest course up, absorbing each run a log touches, then
 * the spans become bands and end lines, and rebuildPrimitives caches the picture made from these.
 * That order matters, as each step reads what the one before stored. getPrimitives and render take
 * the cache in the current state's colour, while getReportPrimitives builds a fresh black picture.
 */
#include "view2d/elements/wall_view.h"

#include <algorithm>
#include <array>

#include <boost/make_shared.hpp>

#include "model/walls/wall.h"
#include "view2d/elements/box_picking.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

constexpr int kDashed = 0xFF00;
constexpr int kDotted = 0xCCCC;
constexpr int kAxisStipple = 0xF08F;

boost::shared_ptr<Polygon2D> rectPolygon(const Rect& r, const Color& color, double width, int stipple)
{
    auto polygon = boost::make_shared<Polygon2D>(color, false, width, stipple);
    for (const Point& v : r.vertices)
        polygon->addPoint(v);
    return polygon;
}

boost::shared_ptr<Polyline2D> segment(const Point& a, const Point& b, const Color& color, double width, int stipple)
{
    auto line = boost::make_shared<Polyline2D>(color, width, stipple);
    line->addPoint(a);
    line->addPoint(b);
    return line;
}

}  // namespace

// Copies s so that the caller's run is untouched, and sorts both visible lists, since absorb
// searches and merges them on the assumption that they ascend.
void WallView::Span::merge(const Span& s)
{
    Span taken = s;
    std::sort(taken.visibleEnds.begin(), taken.visibleEnds.end());
    std::sort(visibleEnds.begin(), visibleEnds.end());
    absorb(std::move(taken));
    sortEnds();
}

// This run is the newer one and s the older. Both visible lists must ascend on entry. Only the
// lists of s are moved out, so its start and end can still be read for the bounds.
void WallView::Span::absorb(Span&& s)
{
    std::vector<double> visible = std::move(s.visibleEnds);
    std::vector<double> hidden = std::move(s.hiddenEnds);
    // The older run's visible ends: under this run they are covered now; on
    // one of its ends they are dropped (the joined bounds below put back
    // those that end up inside); the others stay visible.
    if (start <= end) {
        // Four cuts split the older visible ends into those on start, strictly inside, and on end.
        // If a log 3000..4000 lands on a run 0..6000 with a visible end at 3000, that entry is
        // erased here and put back once from the bounds; without the erase it would be listed
        // twice.
        const auto atStart = std::lower_bound(visible.begin(), visible.end(), start);
        const auto pastStart = std::upper_bound(atStart, visible.end(), start);
        const auto atEnd = std::lower_bound(pastStart, visible.end(), end);
        const auto pastEnd = std::upper_bound(atEnd, visible.end(), end);
        hidden.insert(hidden.end(), pastStart, atEnd);
        visible.erase(atStart, pastEnd);
    } else {
        // A log of negative length: nothing lies strictly inside it.
        visible.erase(std::remove_if(visible.begin(), visible.end(),
                                     [this](double t) { return t == start || t == end; }),
                      visible.end());
    }
    if (!visibleEnds.empty()) {
        const auto middle = visible.insert(visible.end(), visibleEnds.begin(), visibleEnds.end());
        // Mostly the newer run continues the older one: already in order.
        if (middle != visible.begin() && *middle < *(middle - 1))
            std::inplace_merge(visible.begin(), middle, visible.end());
    }
    hidden.insert(hidden.end(), hiddenEnds.begin(), hiddenEnds.end());

    std::array<double, 4> bounds{start, end, s.start, s.end};
    std::sort(bounds.begin(), bounds.end());
    const auto last = std::unique(bounds.begin(), bounds.end());
    start = bounds.front();
    end = *(last - 1);
    // The outermost bounds are the joined run's ends, so only those between become end lines. A
    // log 0..6000 over a run 0..2000 gives 2000 as hidden, the older run's bound; a log 0..2000
    // over 0..6000 gives 2000 as visible. A bound shared by both counts as the older run's.
    for (auto v = bounds.begin() + 1; v + 1 < last; ++v) {
        if (*v == s.start || *v == s.end)
            hidden.push_back(*v);
        else
            visible.insert(std::upper_bound(visible.begin(), visible.end(), *v), *v);
    }
    visibleEnds = std::move(visible);
    hiddenEnds = std::move(hidden);
}

void WallView::Span::sortEnds()
{
    std::sort(visibleEnds.begin(), visibleEnds.end());
    std::sort(hiddenEnds.begin(), hiddenEnds.end());
}

WallView::WallView(logic_model::Wall* w, int first, int count) : firstCourse(first), courseCount(count), wall(w)
{
    setKey(wall);
    updateGeometry();
}

Color WallView::courseFill()
{
    return Color(static_cast<double>(0.76f), static_cast<double>(0.62f), static_cast<double>(0.27f),
                 static_cast<double>(0.3f));
}

void WallView::collectSpans()
{
    spans.clear();
    const int rows = wall->getRowCount();
    if (firstCourse < 0 || firstCourse >= rows)
        return;
    // The last course is included: first 1 and count 2 take courses 1, 2 and 3, cut short at the
    // wall's top row.
    for (int r = firstCourse; r <= firstCourse + courseCount && r < rows; ++r) {
        const logic_model::BeamsRow& course = *wall->getRow(r);
        for (const logic_model::Beam& log : course.getBeamsConst()) {
            Span added;
            added.start = log.getOrigin().z();
            added.end = added.start + log.getLength();
            // Copied because added grows as it absorbs runs, while touching is judged by the log's
            // own two ends throughout.
            const double s = added.start;
            const double e = added.end;
            for (std::size_t i = 0; i < spans.size();) {
                const Span& old = spans[i];
                const bool touches = (old.start <= s && s <= old.end) || (old.start <= e && e <= old.end);
                if (!touches) {
                    ++i;
                    continue;
                }
                added.absorb(std::move(spans[i]));
                // The next run slides into slot i, so i stays. old refers into spans and must not
                // be used after this.
                spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i));
            }
            spans.push_back(std::move(added));
        }
    }
    // absorb leaves hidden ends unordered, so one sort here, after all merging, restores the
    // ascending order.
    for (Span& span : spans)
        span.sortEnds();
}

void WallView::updateGeometry()
{
    if (!wall)
        return;
    const math::geometry3D::Affine T = wall->localTransform();
    const double L = wall->getLength();
    const double W = wall->getWidth();
    const Point h = toPlanPoint(T.apply(math::geometry3D::Point(0.0, 0.0, 0.0)));
    const Point l = toPlanPoint(T.apply(math::geometry3D::Point(0.0, 0.0, L)));
    axisStart = toPlanPoint(wall->getStartPoint());
    axisEnd = toPlanPoint(wall->getEndPoint());
    const Vector u = (l - h).getNormalized();
    const Vector n = u.perpendicular();
    localFrame.setAxes(u, n, h);
    // M lies half a width from h across the wall. The bands and the outline are placed from it,
    // and a and b below lie half a width to either side of it, giving the two ends of each cross
    // line.
    const Point M = h + (l - h).perpendicular().getNormalized() * (W / 2.0);

    collectSpans();

    courseBands.clear();
    visibleEndLines.clear();
    hiddenEndLines.clear();
    const Point a = M + n * (W / 2.0);
    const Point b = M - n * (W / 2.0);
    for (const Span& span : spans) {
        courseBands.emplace_back(u * (span.end - span.start), M + u * span.start, W);
        for (double t : span.visibleEnds)
            visibleEndLines.push_back({a + u * t, b + u * t});
        for (double t : span.hiddenEnds)
            hiddenEndLines.push_back({a + u * t, b + u * t});
    }
    outline = Rect(l - h, M, W);
    CompositeView::updateGeometry();
    clearSegments();
    for (int i = 0; i < 4; ++i)
        addSegment({outline.vertices[i], outline.vertices[(i + 1) % 4]});
    addSegment({axisStart, axisEnd});
    rebuildPrimitives();
}

Color WallView::stateColor() const { return colorByState(Color::black()); }

// Report pictures leave the bands unfilled with a thicker edge and draw hidden ends dashed instead
// of dotted.
void WallView::appendPicture(PrimitiveList& out, const Color& color, bool report) const
{
    out.push_back(rectPolygon(outline, color, 1.0, kDashed));
    for (const Rect& band : courseBands) {
        auto polygon = rectPolygon(band, color, report ? 2.0 : 1.5, kSolidStipple);
        if (!report) {
            polygon->setFilled(true);
            polygon->setFillColor(courseFill());
        }
        out.push_back(polygon);
    }
    for (const EndLine& line : hiddenEndLines)
        out.push_back(segment(line.start, line.end, color, 2.0, report ? kDashed : kDotted));
    for (const EndLine& line : visibleEndLines)
        out.push_back(segment(line.start, line.end, color, 2.0, kSolidStipple));
    out.push_back(segment(axisStart, axisEnd, color, 1.0, kAxisStipple));
}

void WallView::rebuildPrimitives()
{
    cachedPrimitives_.clear();
    appendPicture(cachedPrimitives_, stateColor(), false);
}

void WallView::getPrimitives(PrimitiveList& out) const
{
    const Color color = stateColor();
    for (const auto& cached : cachedPrimitives_) {
        // Callers get coloured clones, so the cached primitives are not the ones handed out.
        boost::shared_ptr<BaseObject2D> copy(cached->clone().release());
        copy->setColor(color);
        out.push_back(copy);
    }
}

// A plan of thousands of walls is drawn every frame: copying each wall's
// picture only to colour it cost more than drawing it. The cache is the
// view's own and its colour matters to nothing else.
void WallView::render()
{
    const Color color = stateColor();
    for (const auto& cached : cachedPrimitives_)
        cached->setColor(color);
    renderPrimitives(cachedPrimitives_);
    // Then the openings and marks on it, as every composite view draws them.
    PrimitiveList children;
    collectPrimitives(children);
    renderPrimitives(children);
}

void WallView::getReportPrimitives(PrimitiveList& out) const { appendPicture(out, Color::black(), true); }

math::Extent WallView::getExtent() const
{
    if (courseBands.empty())
        return math::Extent();
    // Starts from a real band, since an all-zero box would draw the origin into the union.
    math::Extent extent = courseBands.front().getExtent();
    for (const Rect& band : courseBands)
        extent += band.getExtent();
    return extent;
}

bool WallView::hitTestRect(const math::Extent& e) const
{
    return boxCatchesRect(outline, Point(e.left, e.bottom), Point(e.right, e.top));
}

}  // namespace View2D
