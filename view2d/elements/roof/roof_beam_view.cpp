/*
 * Builds a rafter's closed side outline in its own frame, carries it into the truss plane and
 * draws it with the rafter's label. updateGeometry does the reading and the transforming and
 * stores the outline, label place, angle and text; getPrimitives only emits what is stored, so a
 * changed rafter needs updateGeometry first.
 */
#include "view2d/elements/roof/roof_beam_view.h"

#include <boost/make_shared.hpp>

#include "model/roof/roof_beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_end_kinds.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;
using P3 = math::geometry3D::Point;
using logic_model::BeamEnd;

namespace {

// The slant's width and height when the end is a slant cut of a known type.
const logic_model::SlantBeamEnd* slant(const BeamEnd* end)
{
    // The result is null for a missing end, another kind or a failed cast, so callers must test it
    // before reading the width and height.
    if (!end || end->getKind() != BeamEnd::kSlant)
        return nullptr;
    return dynamic_cast<const logic_model::SlantBeamEnd*>(end);
}

// A missing end counts as a square one, so a rafter without end objects still gets its full
// rectangle.
bool isPlain(const BeamEnd* end) { return !end || end->getKind() == BeamEnd::kDefault; }

// The rafter's frame in the truss plane: its length along x, its height along y.
math::geometry3D::Affine trussPlaneFrame(const logic_model::RoofBeam& rafter)
{
    math::geometry3D::Affine t = rafter.localTransform();
    t.rotate(-90.0, 0.0, 1.0, 0.0);
    return t;
}

}  // namespace

RoofBeamView::RoofBeamView(logic_model::RoofBeam* rafter) : beam(rafter)
{
    setKey(beam);
    updateGeometry();
}

std::vector<Point> RoofBeamView::sideOutline(const logic_model::RoofBeam& rafter)
{
    const double L = rafter.getLength();
    const double H = rafter.getHeight();
    std::vector<Point> points;
    // The start gives its points from the top down and the finish from the bottom up, so together
    // they run once round the outline. An end that is neither plain nor a known slant adds none.
    const BeamEnd* start = rafter.getStartEnd();
    if (isPlain(start)) {
        points.insert(points.end(), {Point(0, H), Point(0, 0)});
    } else if (const auto* s = slant(start)) {
        // With H = 200, w = 100 and h = 50, a cut from above gives (100, 200), (0, 150), (0, 0).
        const double w = s->getWidth(), h = s->getHeight();
        if (s->getCutType() == BeamEnd::kFromAbove)
            points.insert(points.end(), {Point(w, H), Point(0, H - h), Point(0, 0)});
        else if (s->getCutType() == BeamEnd::kFromBelow)
            points.insert(points.end(), {Point(0, H), Point(0, h), Point(w, 0)});
    }
    const BeamEnd* finish = rafter.getFinishEnd();
    if (isPlain(finish)) {
        points.insert(points.end(), {Point(L, 0), Point(L, H)});
    } else if (const auto* s = slant(finish)) {
        // Mirrored at the far end: with L = 3000, H = 200, w = 100 and h = 50, a cut from below
        // gives (2900, 0), (3000, 50), (3000, 200).
        const double w = s->getWidth(), h = s->getHeight();
        if (s->getCutType() == BeamEnd::kFromAbove)
            points.insert(points.end(), {Point(L, 0), Point(L, H - h), Point(L - w, H)});
        else if (s->getCutType() == BeamEnd::kFromBelow)
            points.insert(points.end(), {Point(L - w, 0), Point(L, h), Point(L, H)});
    }
    // The guard matters because front() on an empty vector is undefined.
    if (!points.empty())
        points.push_back(points.front());
    return points;
}

void RoofBeamView::updateGeometry()
{
    // Cleared ahead of the null check, so a view without a rafter keeps no outline or segments.
    outline.clear();
    clearSegments();
    if (!beam)
        return;
    const math::geometry3D::Affine t = trussPlaneFrame(*beam);
    for (const Point& p : sideOutline(*beam)) {
        const P3 q = t.apply(P3(p.x, p.y, 0.0));
        outline.emplace_back(q.x(), q.y());
    }
    const double L = beam->getLength();
    const P3 middle = t.apply(P3(L / 2.0, beam->getHeight() / 2.0, 0.0));
    labelPosition = Point(middle.x(), middle.y());
    // Read from the start to the finish: the text runs along the rafter.
    labelAngle = (t.apply(P3(0, 0, 0)) - t.apply(P3(L, 0, 0))).angleXY() + 180.0;
    labelText = beam->getLabel();
    // The closing point is already in the outline, so a plain rafter's 5 points give its 4 sides.
    // Writing i + 1 < size, not i < size - 1, keeps an empty outline from wrapping the unsigned
    // count.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i)
        addSegment(model_editor::Segment{outline[i], outline[i + 1]});
}

void RoofBeamView::getPrimitives(PrimitiveList& out) const
{
    auto line = boost::make_shared<Polyline2D>(Color::black(), 1.0, kSolidStipple);
    for (const Point& p : outline)
        line->addPoint(p);
    out.push_back(line);
    auto label = boost::make_shared<Label2D>();
    label->setHorizontalAlignment(1);
    label->setVerticalAlignment(1);
    label->setPosition(labelPosition);
    label->setAngle(labelAngle);
    label->setText(labelText);
    label->setFlags(0, Label2D::kRunsAlongItsMember);
    out.push_back(label);
}

}  // namespace View2D
