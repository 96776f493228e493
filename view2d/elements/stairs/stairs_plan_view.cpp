/*
 * Draws a straight, quarter-turn or half-turn staircase in plan and keeps its footprint for
 * picking. A rebuild reads the sizes, lets one of three routines fill the cached list in the
 * stairs' own frame, and stores the footprint already placed in the plan. Each draw then clones
 * the cached lines, colours them and moves them by the current plan transform.
 */
#include "view2d/elements/stairs/stairs_plan_view.h"

#include <initializer_list>

#include <boost/make_shared.hpp>

#include "geometry/polygons/polygon2d.h"
#include "model/core/stairs.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

using math::geometry2D::Point;
using logic_model::Stairs;

namespace {

// A side line of a flight; a railing over it is drawn heavier.
constexpr double kSideWidth = 2.0;
constexpr double kRailedSideWidth = 5.0;
// The arrowhead of the walking line: its length along the line and half its spread.
constexpr double kArrowLength = 200.0;
constexpr double kArrowHalfWidth = 50.0;

// Appends black lines to a list it does not own; the list must outlive this object.
class Drawing {
public:
    explicit Drawing(PrimitiveList& out) : out_(out) {}

    void line(const Point& a, const Point& b, double width = 1.0)
    {
        auto l = boost::make_shared<Line2D>(Color::black(), width, kSolidStipple);
        l->setPoints(a, b);
        out_.push_back(l);
    }
    void polyline(std::initializer_list<Point> points, double width = 1.0)
    {
        auto p = boost::make_shared<Polyline2D>(Color::black(), width, kSolidStipple);
        for (const Point& q : points)
            p->addPoint(q);
        out_.push_back(p);
    }

private:
    PrimitiveList& out_;
};

double sideWidth(bool railed) { return railed ? kRailedSideWidth : kSideWidth; }

// The stairs' sizes in its own frame, and the widths of the side lines
// through x = 0 (the outer side of a turn) and x = F.
struct Sizes {
    // In the drawing W is measured along x and Lg along y, although the stairs call them extentZ
    // and extentX.
    explicit Sizes(const Stairs& s)
        : W(s.extentZ), Lg(s.extentX), F(s.width), g(s.getStepGoing()), n(s.stepCount), c(s.landingStep),
          firstSide(sideWidth(s.railingSide == Stairs::FirstSide || s.railingSide == Stairs::BothSides)),
          secondSide(sideWidth(s.railingSide == Stairs::SecondSide || s.railingSide == Stairs::BothSides))
    {
    }
    double W, Lg, F, g;
    int n, c;
    double firstSide, secondSide;
};

void drawStraight(const Sizes& s, Drawing& d)
{
    const double Lg = s.Lg, F = s.F, g = s.g;
    d.line(Point(0, 0), Point(0, Lg), s.firstSide);
    d.line(Point(F, 0), Point(F, Lg), s.secondSide);
    // The loop includes n, since n goings need n + 1 lines to bound them.
    for (int k = 0; k <= s.n; ++k)
        d.line(Point(0, k * g), Point(F, k * g));
    d.line(Point(F / 2, 0), Point(F / 2, Lg));
    d.line(Point(F / 2 - kArrowHalfWidth, Lg - kArrowLength), Point(F / 2, Lg));
    d.line(Point(F / 2 + kArrowHalfWidth, Lg - kArrowLength), Point(F / 2, Lg));
}

void drawQuarterTurn(const Sizes& s, Drawing& d)
{
    const double W = s.W, Lg = s.Lg, F = s.F, g = s.g;
    // The outer side goes round the corner at (0, Lg), while the inner one turns at (F, Lg - F);
    // both end at x = W, where the second flight leaves.
    d.polyline({Point(0, 0), Point(0, Lg), Point(W, Lg)}, s.firstSide);
    d.polyline({Point(F, 0), Point(F, Lg - F), Point(W, Lg - F)}, s.secondSide);
    for (int k = 0; k <= s.n; ++k) {
        if (k <= s.c) {
            d.line(Point(0, k * g), Point(F, k * g));
        } else {
            const double x = F + (k - s.c - 1) * g;
            d.line(Point(x, Lg - F), Point(x, Lg));
        }
    }
    d.polyline({Point(F / 2, 0), Point(F / 2, Lg - F / 2), Point(W, Lg - F / 2)});
    d.polyline({Point(W - kArrowLength, Lg - F / 2 + kArrowHalfWidth), Point(W, Lg - F / 2),
                Point(W - kArrowLength, Lg - F / 2 - kArrowHalfWidth)});
}

void drawHalfTurn(const Sizes& s, Drawing& d)
{
    const double W = s.W, Lg = s.Lg, F = s.F, g = s.g;
    const int n = s.n, c = s.c;
    const double downX = W - F / 2;  // the walking line of the second flight
    // The longer flight runs the whole length: when it is the first, the
    // second ends above the floor (at y1); else the first starts above it (at y0).
    const bool firstIsLonger = n * 0.5 <= c;
    const double y0 = firstIsLonger ? 0.0 : Lg - F - c * g;
    const double y1 = firstIsLonger ? Lg - F - g * (n - c - 1) : 0.0;
    d.polyline({Point(0, y0), Point(0, Lg), Point(W, Lg), Point(W, y1)}, s.firstSide);
    // One line serves as the inner side of both flights, because the second fills the strip from x
    // = F to W.
    d.line(Point(F, 0), Point(F, Lg - F), s.secondSide);
    for (int k = 0; k <= n; ++k) {
        if (k <= c) {
            d.line(Point(0, y0 + k * g), Point(F, y0 + k * g));
        } else {
            // The second flight runs back towards y = 0, so its lines count down from the landing,
            // the last one (k = n) falling on y1 when the second flight is the shorter.
            const double y = Lg - F - (k - c - 1) * g;
            d.line(Point(F, y), Point(W, y));
        }
    }
    d.polyline({Point(F / 2, y0), Point(F / 2, Lg - F / 2), Point(downX, Lg - F / 2), Point(downX, y1)});
    // The arrowhead opens towards larger y, since the walking line ends going down the drawing.
    d.polyline({Point(downX - kArrowHalfWidth, y1 + kArrowLength), Point(downX, y1),
                Point(downX + kArrowHalfWidth, y1 + kArrowLength)});
}

}  // namespace

StairsPlanView::StairsPlanView(Stairs* s) : stairs(s)
{
    setKey(stairs);
    updateGeometry();
}

void StairsPlanView::rebuildPrimitives()
{
    // Everything is cleared before the early returns, so missing stairs or an unknown type leave
    // nothing to draw or pick.
    cachedPrimitives_.clear();
    outline.clear();
    extent_ = math::Extent();
    if (!stairs)
        return;
    const Sizes sizes(*stairs);
    const double W = sizes.W, Lg = sizes.Lg, F = sizes.F;
    Drawing drawing(cachedPrimitives_);
    std::vector<Point> local;
    switch (stairs->stairsType) {
        case Stairs::Straight:
            drawStraight(sizes, drawing);
            local = {Point(0, 0), Point(0, Lg), Point(W, Lg), Point(W, 0)};
            break;
        case Stairs::QuarterTurn:
            drawQuarterTurn(sizes, drawing);
            // Six corners follow the L shape, so a click in the empty corner inside the turn
            // misses.
            local = {Point(0, 0), Point(0, Lg), Point(W, Lg), Point(W, Lg - F), Point(F, Lg - F), Point(F, 0)};
            break;
        case Stairs::HalfTurn:
            drawHalfTurn(sizes, drawing);
            // The footprint is the full rectangle, so the gap in front of the shorter flight also
            // counts as a hit.
            local = {Point(0, 0), Point(0, Lg), Point(W, Lg), Point(W, 0)};
            break;
        default:
            return;
    }
    // The footprint is placed now but the drawing only at each draw. After the stairs move, a
    // rebuild is needed, or the picture follows while picking and extent stay behind.
    const math::geometry2D::Affine t = stairs->getPlanTransform();
    for (const Point& p : local)
        outline.push_back(t.apply(p));
    extent_ = extentOfPoints(outline);
}

void StairsPlanView::getPrimitives(PrimitiveList& out) const
{
    if (!stairs)
        return;
    Color colour = Color::black();
    // The disabled state is tested first, so it wins over selection.
    if (!isEnabled())
        colour = getDisabledColor();
    else if (isSelected())
        colour = getSelectedColor();
    const math::geometry2D::Affine t = stairs->getPlanTransform();
    for (const auto& cached : cachedPrimitives_) {
        // Colouring and placing change the object, so they are done on a clone; on the cached one
        // the transform would add up with each draw. The shared pointer takes ownership of the
        // clone.
        boost::shared_ptr<BaseObject2D> copy(cached->clone());
        copy->setColor(colour);
        copy->transform(t);
        out.push_back(copy);
    }
}

bool StairsPlanView::hitTest(const Point& p) const
{
    return !outline.empty() && math::geometry2D::isInsideOrOnPolygon(p, outline);
}

}  // namespace View2D
