// The house's axis grid on a roof plan: bubbles outside the plan's rectangle
// and the chains between neighbouring straight axes.
#include <cmath>
#include <functional>
#include <limits>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "mediator2d/annotations_mediator.h"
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

}  // namespace

void AnnotationsMediator::addRoofAxes(math::Extent extent, bool withEdgeDimensions,
                                      model_editor::EditorViewSet& set) const
{
    const logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    const double lx = extent.left, rx = extent.right, by = extent.bottom, ty = extent.top;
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
        axis->setStart(Point(lx, by));
        axis->setEnd(Point(rx, ty));

        if (houseAxis.getKind() == 1) {
            const double x = s.x;
            if (!atMost(lx, x) || !atMost(x, rx) || (below(s.y, by) && below(e.y, by)) ||
                (below(ty, s.y) && below(ty, e.y)))
                continue;
            axis->setPosition(Point(x, by));
            axis->setAngle(90.0);
            if (vertical.count == 0)
                vertical.first = x;
            else
                addTierDimension(Point(x, by), Point(vertical.last, by), 1, set);
            ++vertical.count;
            vertical.last = x;
            xAxes.push_back(axis);
        } else if (houseAxis.getKind() == 0) {
            const double y = s.y;
            if (!atMost(by, y) || !atMost(y, ty) || (below(s.x, lx) && below(e.x, lx)) ||
                (below(rx, s.x) && below(rx, e.x)))
                continue;
            axis->setPosition(Point(lx, y));
            axis->setAngle(0.0);
            if (horizontal.count == 0)
                horizontal.first = y;
            else
                addTierDimension(Point(lx, horizontal.last), Point(lx, y), 1, set);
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
            axis->setAngle((s - axis->getPosition()).angle());
        }
    }

    layChains(vertical, lx, rx, [by](double x) { return Point(x, by); }, false, withEdgeDimensions, xAxes, set);
    layChains(horizontal, by, ty, [lx](double y) { return Point(lx, y); }, true, withEdgeDimensions, yAxes, set);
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
