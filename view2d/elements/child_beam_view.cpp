/*
 * Turns a beam into a cached list of 2D primitives and answers picking against its rectangle.
 * updateGeometry reads the beam, derives the outline, end marks and notch contours, and then fills
 * the segments and the cache. The two getters only clone the cache and restyle the clones, so a
 * change to the beam shows after the next updateGeometry, while a change of highlight needs no
 * rebuild. Two frames are in play: logRect stays in the log's own frame, while the outline and end
 * marks are moved by localFrame into the course frame.
 */
#include "view2d/elements/child_beam_view.h"

#include <boost/make_shared.hpp>

#include "geometry/polygons/polygon2d.h"
#include "model/core/profile.h"
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_profile.h"
#include "view2d/elements/box_picking.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;

namespace {

// Distance that keeps the marks clear of the log's edges; a dowel line in a log 200 high runs from
// 10 to 190.
constexpr double kEdge = 10.0;
// The stipples are 16-bit patterns: this one has eight bits set and eight clear, the next
// alternates two and two.
constexpr int kDashed = 0xFF00;
constexpr int kDotted = 0xCCCC;

boost::shared_ptr<Polyline2D> polyline(const std::vector<Point>& points, const Color& color, int stipple)
{
    auto line = boost::make_shared<Polyline2D>(color, 1.0, stipple);
    for (const Point& p : points)
        line->addPoint(p);
    return line;
}

boost::shared_ptr<Line2D> line(const Point& a, const Point& b, const Color& color, int stipple)
{
    auto l = boost::make_shared<Line2D>(color, 1.0, stipple);
    l->setPoints(a, b);
    return l;
}

// Consecutive points equal within 1e-5 in x and y become one.
void mergeRepeatedPoints(std::vector<Point>& points)
{
    std::vector<Point> merged;
    merged.reserve(points.size());
    // Each point is compared with the last one kept, not with its predecessor, so small steps
    // still add up: x = 0, 0.000006, 0.000012 keeps the first and the third. The last point is not
    // compared with the first.
    for (const Point& p : points)
        if (merged.empty() || std::fabs(merged.back().x - p.x) > 1e-5 || std::fabs(merged.back().y - p.y) > 1e-5)
            merged.push_back(p);
    points.swap(merged);
}

// Relies on the order of the enumerators: a kind inserted between kRectSlot and kDovetailTenon
// would count as such an end too.
bool isRectOrDovetailEnd(int kind) { return kind >= logic_model::BeamEnd::kRectSlot && kind <= logic_model::BeamEnd::kDovetailTenon; }

}  // namespace

// Virtual calls made from here resolve to this class even while a derived view is being built, so
// an overridden fillsBody or rebuildPrimitives takes effect only at a later updateGeometry.
ChildBeamView::ChildBeamView(logic_model::Beam* b) : beam(b)
{
    setKey(beam);
    updateGeometry();
}

// The float literals widen to values slightly off the doubles in woodColor, so the two colours
// differ in more than alpha.
Color ChildBeamView::woodFill()
{
    return Color(static_cast<double>(0.62f), static_cast<double>(0.48f), static_cast<double>(0.13f),
                 static_cast<double>(0.05f));
}

Color ChildBeamView::tooLongFill() { return Color(1.0, 0.0, 0.0, static_cast<double>(0.1f)); }

Color ChildBeamView::stateColor() const { return colorByState(woodColor()); }

// The order of steps matters: localFrame has to be set before points are mapped through it, and
// the outline, its self-intersection flag and tooLong have to be ready before rebuildPrimitives
// reads them.
void ChildBeamView::updateGeometry()
{
    if (!beam)
        return;
    const LogMeasures m = LogMeasures::of(*beam);
    // Stays in the log's own frame, so the hit tests map their input back into that frame first.
    logRect = Rect(Vector(m.length, 0.0), Point(0.0, m.height / 2.0), m.height);

    outline = log_outline::buildOutline(*beam, m);
    // The numbers give the end's place along the log and the direction that leads into it: 0 and
    // +1 at the start, the length and -1 at the finish.
    const EndMarks start = log_outline::endMarks(beam->getStartEnd(), 0.0, 1.0, m);
    const EndMarks finish = log_outline::endMarks(beam->getFinishEnd(), m.length, -1.0, m);
    const math::geometry3D::Point origin = beam->getOrigin();
    // The model's z runs along the drawing's x: an origin with y = 400 and z = 1500 shifts the log
    // by (1500, 400).
    localFrame = math::geometry2D::Affine::translation(origin.z(), origin.y());
    for (Point& p : outline)
        p = localFrame.apply(p);
    for (int i = 0; i < 2; ++i) {
        startCutLine[i] = localFrame.apply(start.cutLine[i]);
        startFlatCutEnds[i] = localFrame.apply(start.flatCutEnds[i]);
        finishCutLine[i] = localFrame.apply(finish.cutLine[i]);
        finishFlatCutEnds[i] = localFrame.apply(finish.flatCutEnds[i]);
    }
    notchContours = log_outline::notchContours(*beam, m);
    tooLong = m.length > logic_model::getProjectParams().basic.maxLogLength;
    CompositeView::updateGeometry();
    // Repeated points would form edges of almost no length, so they are dropped before the
    // self-intersection test.
    mergeRepeatedPoints(outline);
    outlineSelfIntersecting = math::geometry2D::isSelfIntersecting(outline);
    rebuildSegments();
    rebuildPrimitives();
}

// Offers the two end edges of the log and, for a slant end cut from above or below, one sloping
// edge, all in the course frame.
void ChildBeamView::rebuildSegments()
{
    clearSegments();
    const auto mapped = [this](const Point& p) { return localFrame.apply(p); };
    // As the slant code below uses them, vertices 0 and 1 are the top and bottom at the finish, 2
    // and 3 the bottom and top at the start.
    addSegment({mapped(logRect.vertices[0]), mapped(logRect.vertices[1])});
    addSegment({mapped(logRect.vertices[2]), mapped(logRect.vertices[3])});
    const logic_model::BeamEnd* ends[2] = {beam->getStartEnd(), beam->getFinishEnd()};
    for (int i = 0; i < 2; ++i) {
        const logic_model::BeamEnd* end = ends[i];
        if (!end || end->getKind() != logic_model::BeamEnd::kSlant)
            continue;
        const bool atStart = i == 0;
        // The sign makes w point into the log from either end, so one formula serves both.
        const double w = (atStart ? 1.0 : -1.0) * end->paramValue(logic_model::beam_end_names::kWidth);
        const double h = end->paramValue(logic_model::beam_end_names::kHeight);
        if (end->getCutType() == logic_model::BeamEnd::kFromAbove) {
            const Point top = logRect.vertices[atStart ? 3 : 0];
            // With the top at (0, 200), w = 150 and h = 80 the edge runs from (0, 110) to (150,
            // 190).
            addSegment({mapped(top + Vector(0.0, -(h + kEdge))), mapped(top + Vector(w, -kEdge))});
        } else if (end->getCutType() == logic_model::BeamEnd::kFromBelow) {
            const Point bottom = logRect.vertices[atStart ? 2 : 1];
            // The mirror image of the case above: from a bottom at (0, 0) the same sizes give (0,
            // 90) to (150, 10).
            addSegment({mapped(bottom + Vector(0.0, h + kEdge)), mapped(bottom + Vector(w, kEdge))});
        }
    }
}

// Refills the cache from the geometry of the last updateGeometry, but reads end kinds, notches,
// dowels and flat cuts straight from the beam, so it belongs after updateGeometry when the beam
// has changed. The order of pushing is the order in which the getters hand the primitives out.
void ChildBeamView::rebuildPrimitives()
{
    cachedPrimitives_.clear();
    if (!beam)
        return;
    const Color color = stateColor();
    PrimitiveList& out = cachedPrimitives_;
    for (const NotchContour& contour : notchContours) {
        if (!contour.visible)
            continue;
        auto polygon = boost::make_shared<Polygon2D>(color, false, 1.0, contour.solid ? kSolidStipple : kDotted);
        polygon->reservePoints(contour.points.size());
        for (const Point& p : contour.points)
            polygon->addPoint(p);
        out.push_back(polygon);
    }

    auto body = boost::make_shared<Polygon2D>(color, true, 2.0, kSolidStipple);
    body->reservePoints(outline.size());
    for (const Point& p : outline)
        body->addPoint(p);
    body->setFillColor(tooLong ? tooLongFill() : woodFill());
    // An outline that crosses itself is not triangulated.
    if (!outlineSelfIntersecting && fillsBody())
        body->triangulate(true);
    out.push_back(body);

    const logic_model::BeamEnd* start = beam->getStartEnd();
    if (start && isRectOrDovetailEnd(start->getKind())) {
        const int kind = start->getKind();
        const bool slot = kind == logic_model::BeamEnd::kRectSlot || kind == logic_model::BeamEnd::kDovetailSlot;
        out.push_back(line(startCutLine[0], startCutLine[1], color, slot ? kDotted : kSolidStipple));
    }
    const logic_model::BeamEnd* finish = beam->getFinishEnd();
    if (finish && isRectOrDovetailEnd(finish->getKind())) {
        const int kind = finish->getKind();
        const bool slot = kind == logic_model::BeamEnd::kRectSlot || kind == logic_model::BeamEnd::kDovetailSlot;
        out.push_back(line(finishCutLine[0], finishCutLine[1], color, slot ? kDotted : kSolidStipple));
    }

    appendAngledNotchMarks(out, color);
    appendDowels(out, color);
    appendFlatCuts(out, color);
}

// Marks each angled notch with dashed lines: a round log gets the clipped section of the crossing
// log, any other log gets square brackets.
void ChildBeamView::appendAngledNotchMarks(PrimitiveList& out, const Color& color) const
{
    const LogMeasures m = LogMeasures::of(*beam);
    const logic_model::BeamProfile* own = beam->getBeamProfile();
    const bool roundLog = own && own->round;
    const double H = m.height;
    const double RH = m.rowHeight;
    const double d = m.notchLine;
    const double oz = m.originZ;
    for (std::size_t i = 0; i < beam->getDishCount(); ++i) {
        const logic_model::Dish& notch = *beam->getDish(i);
        // The cast drops the fraction, so 89.9 counts as 89 and is still marked, while 90 is
        // skipped.
        const int a = static_cast<int>(notch.getAngle());
        const double w = notch.getWidth();
        const double s = notch.getPosition() - w / 2.0;
        // s is the notch's left edge. Notches near an end are left out: with w = 200 and a length
        // of 3000, s must lie strictly between 200 and 2800.
        if (a < -89 || a > 89 || !(w < s && s < m.length - w))
            continue;
        const int off = log_outline::truncatedAngleShift(notch.getAngle(), m.width);
        // mid is the notch's centre. With s = 900, w = 200, off = 40 and oz = 0 the bracket spans
        // 940 to 1140, centred on 1040, and the joining line runs from 960 to 1040.
        const double mid = s + w / 2.0 + oz;
        if (roundLog) {
            const logic_model::BeamProfile* cross = log_outline::crossingSection(notch);
            if (!cross)
                continue;
            std::vector<Point> contour = log_outline::clipUpper(cross->outline, H, cross->getRowHeight() / 2.0, w);
            for (Point& p : contour)
                p.x += s + off + oz;
            out.push_back(polyline(contour, color, kDashed));
            const logic_model::BeamProfile* upperHalf =
                notch.getProfileConst()->getBeamProfile(logic_model::Profile::kUpperHalfSection);
            // The fraction is dropped here: a row height of 187.6 puts the line at 187.
            const double y = static_cast<int>(upperHalf->getRowHeight());
            out.push_back(line(Point(mid - off, y), Point(mid + off, y), color, kDashed));
            continue;
        }
        const int k = notch.getKind();
        const double x1 = s + off + oz;
        const double x2 = s + w + off + oz;
        // A kBowl passes both this test and the next and gets two brackets. With RH = 180, H = 200
        // and d = 90 this one rises from 10 to 90 and the other comes down from 190 to 90.
        if (k == logic_model::Dish::kLowerHalfBowl || k == logic_model::Dish::kBowl) {
            out.push_back(polyline({Point(x1, kEdge), Point(x1, RH - d), Point(x2, RH - d), Point(x2, kEdge)}, color,
                                   kDashed));
            out.push_back(line(Point(mid - off, RH - d), Point(mid + off, RH - d), color, kDashed));
        }
        if (k == logic_model::Dish::kUpperHalfBowl || k == logic_model::Dish::kBowl) {
            out.push_back(polyline({Point(x1, H - kEdge), Point(x1, d), Point(x2, d), Point(x2, H - kEdge)}, color,
                                   kDashed));
            out.push_back(line(Point(mid - off, d), Point(mid + off, d), color, kDashed));
        }
    }
}

// Draws the two sides of each hole. The diameter comes from the project, not the hole: position
// 500, origin 1000 and diameter 30 give lines at 1485 and 1515.
void ChildBeamView::appendDowels(PrimitiveList& out, const Color& color) const
{
    const double H = beam->getHeight();
    const double oz = beam->getOrigin().z();
    const double r = logic_model::getProjectParams().nagel.diameter / 2.0;
    for (const logic_model::DowelHole& hole : beam->getDowels()) {
        const double x = hole.position + oz;
        out.push_back(line(Point(x - r, kEdge), Point(x - r, H - kEdge), color, kDotted));
        out.push_back(line(Point(x + r, kEdge), Point(x + r, H - kEdge), color, kDotted));
    }
}

void ChildBeamView::appendFlatCuts(PrimitiveList& out, const Color& color) const
{
    const double H = beam->getHeight();
    // A third of the height left between the two 10-unit margins: H = 200 gives t = 60 and mark
    // points at 10, 70, 130 and 190.
    const double t = (H - 20.0) / 3.0;
    for (const logic_model::FlatCut& cut : beam->getFlatCuts()) {
        // Cuts that are not inner are passed over here; those of the two ends are drawn from the
        // BeamEnd objects below.
        if (!cut.isInner())
            continue;
        const double o = cut.getOffset();
        const double w = cut.getWidth();
        const int stipple = cut.getType() == logic_model::FlatCut::kBack ? kDotted : kSolidStipple;
        // The pair bulges away from the cut: for o = 500 and w = 300 the middle points lie at 490
        // and 810.
        std::vector<Point> first{Point(o, kEdge), Point(o - 10, kEdge + t), Point(o - 10, kEdge + 2 * t),
                                 Point(o, kEdge + 3 * t)};
        std::vector<Point> second{Point(o + w, kEdge), Point(o + w + 10, kEdge + t),
                                  Point(o + w + 10, kEdge + 2 * t), Point(o + w, kEdge + 3 * t)};
        for (auto* points : {&first, &second}) {
            // Offsets are measured in the log's own frame, so the points are mapped before
            // drawing.
            for (Point& p : *points)
                p = localFrame.apply(p);
            out.push_back(polyline(*points, color, stipple));
        }
    }
    // dx turns the bulge into the log from either end. The end points were already mapped by
    // updateGeometry and must not go through localFrame again.
    const struct {
        const logic_model::BeamEnd* end;
        const Point* ends;
        double dx;
    } endCuts[2] = {{beam->getStartEnd(), startFlatCutEnds, 10.0}, {beam->getFinishEnd(), finishFlatCutEnds, -10.0}};
    for (const auto& endCut : endCuts) {
        if (!endCut.end || endCut.end->getFlatCut().getType() == logic_model::FlatCut::kNone)
            continue;
        const int stipple = endCut.end->getFlatCut().getType() == logic_model::FlatCut::kBack ? kDotted : kSolidStipple;
        const Point& a = endCut.ends[0];
        out.push_back(polyline({a, a + Vector(endCut.dx, t), a + Vector(endCut.dx, 2 * t), endCut.ends[1]}, color,
                               stipple));
    }
}

// Works on clones, so the state's colour never reaches the cache.
void ChildBeamView::getPrimitives(PrimitiveList& out) const
{
    const Color color = stateColor();
    // One width replaces the cached ones, so even the body, cached at 2, is drawn at 1 unless it
    // is enabled and highlighted or selected.
    const double width = isEnabled() && (isHighlighted() || isSelected()) ? 2.0 : 1.0;
    for (const auto& cached : cachedPrimitives_) {
        boost::shared_ptr<BaseObject2D> copy(cached->clone().release());
        copy->setColor(color);
        copy->setLineWidth(width);
        out.push_back(copy);
    }
}

// Ignores the view's state and keeps the cached widths, so the body stays heavier than its marks.
void ChildBeamView::getReportPrimitives(PrimitiveList& out) const
{
    for (const auto& cached : cachedPrimitives_) {
        boost::shared_ptr<BaseObject2D> copy(cached->clone().release());
        copy->setColor(Color::black());
        if (auto* polygon = dynamic_cast<Polygon2D*>(copy.get()))
            polygon->setFilled(false);
        out.push_back(copy);
    }
}

bool ChildBeamView::hitTest(const Point& p) const
{
    return logRect.contains(getWorldTransform().inverse().apply(p));
}

math::Extent ChildBeamView::getExtent() const { return logRect.getExtent(); }

bool ChildBeamView::hitTestRect(const math::Extent& e) const
{
    const math::geometry2D::Affine toLocal = getWorldTransform().inverse();
    // Mapping two opposite corners describes the same box only while the world transform keeps its
    // sides parallel to the axes.
    return boxCatchesRect(logRect, toLocal.apply(Point(e.left, e.bottom)), toLocal.apply(Point(e.right, e.top)));
}

}  // namespace View2D
