// The house's axis grid on a roof plan: bubbles outside the plan's rectangle
// and the chains between neighbouring straight axes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/walls/house_axis.h"
#include "view2d/annotations/axis.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using AxisList = std::vector<boost::shared_ptr<Service::Axis>>;

// Bubbles of oblique axes stand on lines this far outside the plan, clear of
// the tier dimensions of the straight axes.
constexpr double kMargin = 400.0;
// Length of the reference pieces an oblique axis must pass through when it
// only crosses the plan: an axis that runs past the plan's corner region
// names nothing on it.
constexpr double kReferencePiece = 10.0;
constexpr double kTolerance = 0.00001;
constexpr double kFarAway = std::numeric_limits<double>::infinity();

bool near(double a, double b) { return std::fabs(a - b) <= kTolerance; }
bool atMost(double a, double b) { return a <= b + kTolerance; }
bool below(double a, double b) { return !atMost(b, a); }

// Where an oblique axis meets one margin line: how far along the axis line
// from the nearer of its ends (in axis lengths; infinitely far for a line it
// runs parallel to), the crossing point, and whether the axis piece passes
// through the margin's reference piece.
struct MarginCrossing {
    double distance = kFarAway;
    Point at;
    int result = 0;
};

MarginCrossing crossMargin(const Point& s, const Point& e, const Point& pieceStart, const Point& pieceEnd)
{
    MarginCrossing crossing;
    double t = std::numeric_limits<double>::quiet_NaN();
    crossing.result = math::geometry2D::intersectSegments(s, e, pieceStart, pieceEnd, &t, nullptr, &crossing.at);
    if (crossing.result != -1 && std::isfinite(t))
        crossing.distance = std::min(std::fabs(t), std::fabs(1.0 - t));
    return crossing;
}


// The rectangle the annotations stand outside of.
struct Frame {
    double left, bottom, right, top;
};

Frame frameAround(const math::Extent& plan, const std::optional<math::Extent>& drawing)
{
    Frame f{plan.left, plan.bottom, plan.right, plan.top};
    if (drawing) {
        f.left = std::min(f.left, drawing->left);
        f.bottom = std::min(f.bottom, drawing->bottom);
        f.right = std::max(f.right, drawing->right);
        f.top = std::max(f.top, drawing->top);
    }
    return f;
}

// An oblique axis's bubble point moved along the axis line (from s to e)
// onto the margin line of its side outside the frame; where it was when the
// line runs along that margin.
Point beyond(const Frame& f, int side, const Point& s, const Point& e, const Point& at)
{
    const math::geometry2D::Vector d = e - s;
    const bool level = side == 0 || side == 1;
    const double along = level ? d.y : d.x;
    if (std::fabs(along) < kTolerance)
        return at;
    double target = 0.0;
    switch (side) {
    case 0: target = f.top + kMargin; break;
    case 1: target = f.bottom - kMargin; break;
    case 2: target = f.left - kMargin; break;
    default: target = f.right + kMargin; break;
    }
    const double t = (target - (level ? at.y : at.x)) / along;
    return at + d * t;
}

}  // namespace

void AnnotationsMediator::addRoofAxes(math::Extent extent, bool withEdgeDimensions, model_editor::EditorViewSet& set,
                                      const std::optional<math::Extent>& drawing) const
{
    const logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    const double lx = extent.left, rx = extent.right, by = extent.bottom, ty = extent.top;
    // The edges the chains and bubbles stand beyond: the rectangle's, or the
    // drawing's where it reaches further (the walls of the rest of the house
    // under a wing's roof), so that no line of it runs through them. Which
    // axes are shown and what the chains measure stay the rectangle's.
    const Frame out = frameAround(extent, drawing);
    auto inside = [&](const Point& p) {
        return atMost(lx, p.x) && atMost(p.x, rx) && atMost(by, p.y) && atMost(p.y, ty);
    };

    AxisList xAxes, yAxes;
    StraightRun vertical, horizontal;
    for (const logic_model::HouseAxis& houseAxis : house->getAxes()) {
        const Point s = Logic2DMediatorImpl::toPlanPoint(houseAxis.getStartPoint());
        const Point e = Logic2DMediatorImpl::toPlanPoint(houseAxis.getEndPoint());
        auto axis = boost::make_shared<Service::Axis>(false);
        axis->setName(houseAxis.getName());
        axis->setStart(Point(out.left, out.bottom));
        axis->setEnd(Point(out.right, out.top));

        if (houseAxis.getKind() == 1) {
            const double x = s.x;
            if (!atMost(lx, x) || !atMost(x, rx) || (below(s.y, by) && below(e.y, by)) ||
                (below(ty, s.y) && below(ty, e.y)))
                continue;
            axis->setPosition(Point(x, out.bottom));
            axis->setAngle(90.0);
            if (vertical.count == 0)
                vertical.first = x;
            else
                addTierDimension(Point(x, out.bottom), Point(vertical.last, out.bottom), 1, set);
            ++vertical.count;
            vertical.last = x;
            xAxes.push_back(axis);
        } else if (houseAxis.getKind() == 0) {
            const double y = s.y;
            if (!atMost(by, y) || !atMost(y, ty) || (below(s.x, lx) && below(e.x, lx)) ||
                (below(rx, s.x) && below(rx, e.x)))
                continue;
            axis->setPosition(Point(out.left, y));
            axis->setAngle(0.0);
            if (horizontal.count == 0)
                horizontal.first = y;
            else
                addTierDimension(Point(out.left, horizontal.last), Point(out.left, y), 1, set);
            ++horizontal.count;
            horizontal.last = y;
            yAxes.push_back(axis);
        } else {
            const double bottomLine = by - kMargin, topLine = ty + kMargin;
            const double leftLine = lx - kMargin, rightLine = rx + kMargin;
            const MarginCrossing b =
                crossMargin(s, e, Point(leftLine, bottomLine), Point(leftLine + kReferencePiece, bottomLine));
            const MarginCrossing t =
                crossMargin(s, e, Point(leftLine, topLine), Point(leftLine + kReferencePiece, topLine));
            const MarginCrossing l =
                crossMargin(s, e, Point(leftLine, bottomLine), Point(leftLine, bottomLine + kReferencePiece));
            const MarginCrossing r =
                crossMargin(s, e, Point(rightLine, bottomLine), Point(rightLine, bottomLine + kReferencePiece));
            if (!inside(s) && !inside(e) && b.result == 0 && t.result == 0 && l.result == 0 && r.result == 0)
                continue;
            const double dB = b.distance, dT = t.distance, dL = l.distance, dR = r.distance;
            if (atMost(dB, dL) && atMost(dB, dT) && atMost(dB, dR)) {
                axis->setPosition(Point(b.at.x, bottomLine));
                axis->setSide(1);
                xAxes.push_back(axis);
            } else if (atMost(dT, dL) && atMost(dT, dR) && below(dT, dB)) {
                axis->setPosition(Point(t.at.x, topLine));
                axis->setSide(0);
                axis->setIndex(1);
                xAxes.push_back(axis);
            } else if (atMost(dL, dR) && below(dL, dT) && below(dL, dB)) {
                axis->setPosition(Point(leftLine, l.at.y));
                axis->setSide(2);
                yAxes.push_back(axis);
            } else if (below(dR, dL) && below(dR, dT) && below(dR, dB)) {
                axis->setPosition(Point(rightLine, r.at.y));
                axis->setSide(3);
                axis->setIndex(1);
                yAxes.push_back(axis);
            } else {
                continue;
            }
            axis->setPosition(beyond(out, axis->getSide(), s, e, axis->getPosition()));
            axis->setAngle((s - axis->getPosition()).angle());
        }
    }

    layChains(vertical, lx, rx, [&out](double x) { return Point(x, out.bottom); }, false, withEdgeDimensions, xAxes,
              set);
    layChains(horizontal, by, ty, [&out](double y) { return Point(out.left, y); }, true, withEdgeDimensions, yAxes,
              set);
}

void AnnotationsMediator::layChains(const StraightRun& run, double low, double high,
                                    const std::function<math::geometry2D::Point(double)>& at, bool upwards,
                                    bool withEdgeDimensions, const std::vector<boost::shared_ptr<Service::Axis>>& axes,
                                    model_editor::EditorViewSet& set) const
{
    // The bottom chain runs leftwards and the left one upwards, so that both
    // stand outside the plan.
    auto dimension = [&](double from, double to, int tier) {
        if (upwards)
            addTierDimension(at(to), at(from), tier, set);
        else
            addTierDimension(at(from), at(to), tier, set);
    };
    int tier = 1;
    if (low < high) {
        const bool firstInside = !near(run.first, low) && !near(run.first, high);
        const bool lastInside = !near(run.last, low) && !near(run.last, high);
        if (run.count > 0 && withEdgeDimensions && firstInside)
            dimension(run.first, low, 1);
        if (run.count > 0 && withEdgeDimensions && lastInside)
            dimension(high, run.last, 1);
        if (near(run.first, low) && near(run.last, high) && run.count == 2) {
            tier = 1;
        } else if (withEdgeDimensions) {
            dimension(high, low, 2);
            tier = 2;
        } else if (run.count > 2) {
            dimension(run.last, run.first, 2);
            tier = 2;
        }
    }
    // The bubbles stand one tier beyond the outermost chain; those of oblique
    // axes on the far margin keep their index 1.
    for (const auto& axis : axes) {
        if (axis->getIndex() != 1)
            axis->setIndex(tier + 1);
        addPlanAxis(axis, set);
    }
}

}  // namespace View2D
