// The axis grid of the plans: each house axis becomes a bubble on the border
// of the layout, and the straight axes of each family are dimensioned from
// neighbour to neighbour along the bottom and left edges, where the chains of
// a building drawing run.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/walls/house_axis.h"
#include "view2d/annotations/axis.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using AxisPtr = boost::shared_ptr<Service::Axis>;

constexpr double kTolerance = 0.00001;
// The chains run below and to the left of the plan; bubbles of the other two
// sides only need room for themselves.
constexpr double kChainMargin = 1200.0;
constexpr double kBubbleMargin = 400.0;

enum Side { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

bool same(double a, double b) { return std::fabs(a - b) <= kTolerance; }

struct AxisExtent {
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
};

AxisExtent axisExtent(const std::list<logic_model::HouseAxis>& axes)
{
    AxisExtent e;
    bool first = true;
    for (const logic_model::HouseAxis& axis : axes) {
        for (const Point& p : {Logic2DMediatorImpl::toPlanPoint(axis.getStartPoint()),
                               Logic2DMediatorImpl::toPlanPoint(axis.getEndPoint())}) {
            if (first) {
                e.xmin = e.xmax = p.x;
                e.ymin = e.ymax = p.y;
                first = false;
            }
            e.xmin = std::min(e.xmin, p.x);
            e.xmax = std::max(e.xmax, p.x);
            e.ymin = std::min(e.ymin, p.y);
            e.ymax = std::max(e.ymax, p.y);
        }
    }
    return e;
}

// Where an oblique axis line reaches the border first, looking both ways from
// its start: false when it meets no side.
bool nearestBorderCrossing(const Point& start, const Point& end, const AxisExtent& e, int& side, Point& at)
{
    const double left = e.xmin - kChainMargin, right = e.xmax + kBubbleMargin;
    const double bottom = e.ymin - kChainMargin, top = e.ymax + kBubbleMargin;
    const Point sides[4][2] = {{Point(left, bottom), Point(right, bottom)},
                               {Point(left, top), Point(right, top)},
                               {Point(left, bottom), Point(left, top)},
                               {Point(right, bottom), Point(right, top)}};
    const int codes[4] = {kBottom, kTop, kLeft, kRight};
    double distance[4];
    Point crossing[4];
    for (int i = 0; i < 4; ++i) {
        distance[i] = std::numeric_limits<double>::infinity();
        double ta = 0.0, tb = 0.0;
        Point p;
        const int found = math::geometry2D::intersectLines(start, end, sides[i][0], sides[i][1], &ta, &tb, nullptr, &p);
        if (found == -1 || (found == 0 && !std::isfinite(ta)))
            continue;
        if (tb < -kTolerance || tb > 1.0 + kTolerance)
            continue;
        distance[i] = std::fabs(ta);
        crossing[i] = p;
    }
    const double b = distance[0], t = distance[1], l = distance[2], r = distance[3];
    int winner = -1;
    if (b <= t + kTolerance && b <= l + kTolerance && b <= r + kTolerance)
        winner = 0;
    else if (t <= l + kTolerance && t <= r + kTolerance)
        winner = 1;
    else if (l <= r + kTolerance)
        winner = 2;
    else if (r < l)
        winner = 3;
    if (winner < 0 || !std::isfinite(distance[winner]))
        return false;
    side = codes[winner];
    at = crossing[winner];
    return true;
}

struct Family {
    std::vector<AxisPtr> axes;
    int straight = 0;
    double first = 0.0;
    double last = 0.0;
};

void noteStraight(Family& family, double coordinate)
{
    if (family.straight == 0)
        family.first = coordinate;
    family.last = coordinate;
    ++family.straight;
}

}  // namespace

void WallsMediator::makeAxisViews(model_editor::EditorViewSet& set, int variant,
                                  const std::optional<math::Extent>& drawing)
{
    const logic_model::House& house = *logic_model::currentHouse();
    const std::list<logic_model::HouseAxis>& houseAxes = house.getAxes();
    if (houseAxes.empty())
        return;
    AnnotationsMediator& annotations = *mediator->annotations;
    const AxisExtent e = axisExtent(houseAxes);
    // The lines the bottom and left chains are measured from: the outer axes,
    // or the drawing's edge where the walls' outer faces (or anything else
    // drawn: a roof's eaves) stand beyond them, so that the chains and
    // bubbles keep their tiers clear of every line drawn; the bubbles of the
    // top and right sides stand beyond the drawing's edges as well.
    AxisExtent base = e;
    if (drawing) {
        base.xmin = std::min(e.xmin, drawing->left);
        base.ymin = std::min(e.ymin, drawing->bottom);
        base.xmax = std::max(e.xmax, drawing->right);
        base.ymax = std::max(e.ymax, drawing->top);
    }
    const double by = base.ymin, lx = base.xmin;

    Family vertical, horizontal;
    for (const logic_model::HouseAxis& houseAxis : houseAxes) {
        auto axis = boost::make_shared<Service::Axis>(false);
        axis->setName(houseAxis.getName());
        axis->setStart(Point(lx, by));
        axis->setEnd(Point(base.xmax, base.ymax));
        const Point start = Logic2DMediatorImpl::toPlanPoint(houseAxis.getStartPoint());
        const Point end = Logic2DMediatorImpl::toPlanPoint(houseAxis.getEndPoint());
        switch (houseAxis.getKind()) {
        case 1:
            axis->setPosition(Point(start.x, by));
            axis->setAngle(90.0);
            if (vertical.straight > 0)
                annotations.addTierDimension(Point(start.x, by), Point(vertical.last, by), 1, set);
            noteStraight(vertical, start.x);
            vertical.axes.push_back(axis);
            break;
        case 0:
            axis->setPosition(Point(lx, start.y));
            axis->setAngle(0.0);
            if (horizontal.straight > 0)
                annotations.addTierDimension(Point(lx, horizontal.last), Point(lx, start.y), 1, set);
            noteStraight(horizontal, start.y);
            horizontal.axes.push_back(axis);
            break;
        case 2: {
            int side = kLeft;
            Point at;
            if (!nearestBorderCrossing(start, end, base, side, at))
                break;
            axis->setPosition(at);
            axis->setAngle((start - at).angle());
            axis->setSide(side);
            if (side == kTop || side == kRight)
                axis->setIndex(1);
            (side == kTop || side == kBottom ? vertical : horizontal).axes.push_back(axis);
            break;
        }
        default:
            break;
        }
    }

    // The vertical family is dimensioned along the bottom edge.
    if (e.xmin < e.xmax) {
        int tiers = 1;
        const double f = vertical.first, l = vertical.last;
        if (variant == 1 && vertical.straight > 0) {
            if (!same(f, e.xmin) && !same(f, e.xmax))
                annotations.addTierDimension(Point(f, by), Point(e.xmin, by), 1, set);
            if (!same(l, e.xmin) && !same(l, e.xmax))
                annotations.addTierDimension(Point(e.xmax, by), Point(l, by), 1, set);
        }
        const bool twoOnTheEdges = same(f, e.xmin) && same(l, e.xmax) && vertical.straight == 2;
        if (!twoOnTheEdges) {
            if (variant == 1) {
                annotations.addTierDimension(Point(e.xmax, by), Point(e.xmin, by), 2, set);
                tiers = 2;
            } else if (vertical.straight >= 3) {
                annotations.addTierDimension(Point(l, by), Point(f, by), 2, set);
                tiers = 2;
            }
        }
        for (const AxisPtr& axis : vertical.axes) {
            if (axis->getIndex() != 1)
                axis->setIndex(tiers + 1);
            annotations.addPlanAxis(axis, set);
        }
    }
    // The horizontal family along the left edge.
    if (e.ymin < e.ymax) {
        int tiers = 1;
        const double f = horizontal.first, l = horizontal.last;
        if (variant == 1 && horizontal.straight > 0) {
            if (!same(f, e.ymin) && !same(f, e.ymax))
                annotations.addTierDimension(Point(lx, e.ymin), Point(lx, f), 1, set);
            if (!same(l, e.ymin) && !same(l, e.ymax))
                annotations.addTierDimension(Point(lx, l), Point(lx, e.ymax), 1, set);
        }
        const bool twoOnTheEdges = same(f, e.ymin) && same(l, e.ymax) && horizontal.straight == 2;
        if (!twoOnTheEdges) {
            if (variant == 1) {
                annotations.addTierDimension(Point(lx, e.ymin), Point(lx, e.ymax), 2, set);
                tiers = 2;
            } else if (horizontal.straight >= 3) {
                annotations.addTierDimension(Point(lx, f), Point(lx, l), 2, set);
                tiers = 2;
            }
        }
        for (const AxisPtr& axis : horizontal.axes) {
            if (axis->getIndex() != 1)
                axis->setIndex(tiers + 1);
            annotations.addPlanAxis(axis, set);
        }
    }
}

}  // namespace View2D
