/*
 * Works out where a group's marking line meets its joists and draws that line with its mark.
 * updateGeometry resolves the joist indices through house and slab, stores the crossings followed
 * by the base point, and derives the label place and the pick box from them. Drawing and picking
 * read only these stored results, except that the mark's text is taken from the group at each
 * draw.
 */
#include "view2d/elements/slabs/slab_group_view.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/rect.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/core/slab_beams_group.h"
#include "model/walls/cover_beam.h"
#include "view2d/elements/box_picking.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;
using P3 = math::geometry3D::Point;

namespace {

// Half the height of the marking line's box: what a click on the line may miss by.
constexpr double kLineBoxHalfHeight = 15.0;
// The mark stands this far off the base point, clear of the line.
constexpr double kLabelOffset = 10.0;

// The house whose slabs the group's indices name: the one that holds the
// group, else the project's.
const logic_model::House* owningHouse(const logic_model::SlabBeamsGroup& group)
{
    // A parent that is not a slab, or a slab without a house, falls through to the project's
    // house, which may be null; the caller checks for that.
    if (const auto* slab = dynamic_cast<const logic_model::Slab*>(group.getParent()))
        if (const logic_model::House* house = slab->getOwningHouse())
            return house;
    return logic_model::ProjectSingleton::Instance().getHouse();
}

}  // namespace

// A full turn in steps of 90 degrees gives the marker four corners, hence the diamond. It serves
// as a template that getPrimitives copies.
SlabGroupView::SlabGroupView(logic_model::SlabBeamsGroup* g)
    : marker(std::make_unique<Arc2D>(Point(), 20.0, 0.0, 360.0, 90.0)), group(g)
{
    setKey(group);
    updateGeometry();
}

void SlabGroupView::updateGeometry()
{
    points.clear();
    extent_ = math::Extent();
    if (!group)
        return;
    const P3 base = group->getPosition();
    const math::Extent e = group->getExtent();
    const bool alongX = group->getOrientation();
    // The ends of the marking line, which passes through the base point and spans the group's
    // extent in one direction.
    P3 o, t;
    if (alongX) {
        o = P3(e.left, base.y(), 0.0);
        // When the extent has no width the far end becomes the base point, so the line keeps a
        // length as long as the base lies elsewhere.
        t = math::isEqual(e.right, e.left, 0.00001) ? base : P3(e.right, base.y(), 0.0);
    } else {
        o = P3(base.x(), e.bottom, 0.0);
        t = math::isEqual(e.top, e.bottom, 0.00001) ? base : P3(base.x(), e.top, 0.0);
    }
    const logic_model::House* house = owningHouse(*group);
    const logic_model::Slab* slab = house ? house->getSlab(group->getSlabIndex()) : nullptr;
    if (slab)
        for (int index : *group->getBeamIndices()) {
            const logic_model::CoverBeam* joist = slab->getCoverBeam(index);
            if (!joist)
                continue;
            // Both lines are flattened to height 0, so joists and marking line meet in one plane
            // whatever their level.
            const Point g1 = toPlanPoint(joist->getStartPoint());
            const Point g2 = toPlanPoint(joist->getEndPoint());
            // A line of no length gives no point: the crossing stays at the origin.
            P3 crossing(0.0, 0.0, 0.0);
            if (math::geometry3D::intersectSegments(P3(g1.x, g1.y, 0.0), P3(g2.x, g2.y, 0.0), o, t, nullptr, nullptr,
                                                    &crossing) == -1) {
                // On a result of -1 the point is set by hand, half the joist's length along the
                // marking line from its start: with o at x 1000 and a joist 4000 long, it lands at
                // x 3000.
                const double half = joist->getLength() / 2.0;
                crossing = alongX ? P3(o.x() + half, o.y(), 0.0) : P3(o.x(), o.y() + half, 0.0);
            }
            points.emplace_back(crossing.x(), crossing.y());
        }
    if (alongX) {
        labelAngle = 0;
        labelPosition = Point(base.x(), base.y() + kLabelOffset);
    } else {
        labelAngle = 90;
        labelPosition = Point(base.x() - kLabelOffset, base.y());
    }
    // The base point must stay last: getPrimitives puts a diamond on each point except the final
    // one.
    points.emplace_back(base.x(), base.y());
    extent_ = extentOfPoints(points);
    // The points normally lie on one line, so their box has no thickness to click on. It is
    // widened across the line only: a line at y 2000 is caught from 1985 to 2015.
    if (alongX) {
        extent_.top += kLineBoxHalfHeight;
        extent_.bottom -= kLineBoxHalfHeight;
    } else {
        extent_.left -= kLineBoxHalfHeight;
        extent_.right += kLineBoxHalfHeight;
    }
}

void SlabGroupView::getPrimitives(PrimitiveList& out) const
{
    if (!group)
        return;
    const Color colour = colorByState(Color::black());
    auto label = boost::make_shared<Label2D>();
    label->setHorizontalAlignment(1);
    label->setText(group->getText());
    TextStyle style;
    style.face = "Arial";
    style.height = 30;
    label->setTextStyle(style);
    label->setAngle(labelAngle);
    label->setPosition(labelPosition);
    label->setColor(colour);
    out.push_back(label);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Each crossing gets its own copy, because centre and colour are set per diamond and the
        // template must stay unchanged.
        auto diamond = boost::make_shared<Arc2D>(*marker);
        diamond->setCenter(points[i]);
        diamond->setColor(colour);
        diamond->setFillColor(colour);
        diamond->setFilled(true);
        out.push_back(diamond);
    }
    auto line = boost::make_shared<Polyline2D>(colour, 1.0, kSolidStipple);
    // The points are joined in stored order, crossings in member order and then the base, not
    // sorted along the line.
    for (const Point& p : points)
        line->addPoint(p);
    out.push_back(line);
}

bool SlabGroupView::hitTest(const Point& p) const
{
    return Rect(Point(extent_.left, extent_.bottom), Point(extent_.right, extent_.top)).contains(p);
}

bool SlabGroupView::hitTestRect(const math::Extent& e) const
{
    const Rect shape(Point(extent_.left, extent_.bottom), Point(extent_.right, extent_.top));
    return boxCatchesRect(shape, Point(e.left, e.bottom), Point(e.right, e.top));
}

}  // namespace View2D
