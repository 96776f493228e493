/*
 * Draws the notch from above: the log as a horizontal band as high as its width, the crossing
 * member laid over it at the notch's angle, both axes, the angle and the entry depth. Each call
 * works everything out afresh from the borrowed notch and sections. The angle and the entry length
 * first fix the axis points and edge offsets, and the notch shape, the centre lines and the
 * dimensions are then built on these. Angles along the log are turned away before the
 * trigonometry, which would divide by nearly zero.
 */
#include "view2d/elements/report/dish_up_view.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "geometry/values/numeric.h"
#include "geometry/values/vector2d.h"
#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/dish.h"
#include "model/walls/dish_dovetail.h"
#include "view2d/elements/report/drawing_kit.h"

namespace View2D {

using math::geometry2D::Point;
using math::geometry2D::Vector;
using namespace drawing_kit;

namespace {

constexpr double kShortestPiece = 1000.0;
constexpr double kSame = 0.00001;
// A crossing closer than this to the log's own direction has no drawing.
constexpr double kAlongTheLog = 1e-6;

boost::shared_ptr<Polyline2D> outline(const std::vector<Point>& points) { return polyline(points, 2.0); }
boost::shared_ptr<Polyline2D> arrowhead(const Point& a, const Point& tip, const Point& b) { return polyline({a, tip, b}); }

// The sign and whole half turns are folded away, so 0, -180 and 360 all count as along the log,
// and so does 179.9999999. A non-finite angle needs its own test, as comparisons with NaN are
// false.
bool crossesAlongTheLog(double degrees)
{
    const double rest = std::fmod(std::fabs(degrees), 180.0);
    return !std::isfinite(degrees) || rest < kAlongTheLog || 180.0 - rest < kAlongTheLog;
}

// Each end lying beyond an edge of the log band 0 <= y <= top is moved along
// the segment onto that edge; ends inside stay.
void clipToBand(Point& p, Point& q, double top)
{
    const auto clipEnd = [top](Point& end, const Point& other) {
        if (end.y >= 0.0 && end.y <= top)
            return;
        // With top = 200, the end (0, -50) of a segment to (100, 150) has t = 50 / 200 = 0.25 and
        // moves to (25, 0).
        const double edge = end.y < 0.0 ? 0.0 : top;
        const double dy = other.y - end.y;
        // A level segment never meets the edge; leaving it as it is also avoids dividing by zero.
        if (dy == 0.0)
            return;
        const double t = (edge - end.y) / dy;
        // Outside 0..1 the segment does not reach the edge, as when both ends lie beyond the same
        // one; the end then stays.
        if (t >= 0.0 && t <= 1.0)
            end = Point(end.x + t * (other.x - end.x), edge);
    };
    // The second call sees the first end already moved, which does no harm: it is still on the
    // same line.
    clipEnd(p, q);
    clipEnd(q, p);
}

// Whole degrees without the sign, so -60 reads as 60; the side on which the arc is drawn shows the
// direction.
std::string degreesText(double degrees)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::fabs(degrees));
    return std::string(text) + "\u00B0";
}

}  // namespace

DishUpView::DishUpView(const DishAndSection* s) : source(s) {}

void DishUpView::getPrimitives(PrimitiveList& out) const
{
    if (!source || !source->notch || !source->section)
        return;
    using logic_model::Dish;
    const Dish& notch = *source->notch;
    const double A = notch.getAngle();
    const double Wl = source->section->getWidth();
    const logic_model::Profile* profile = notch.getProfileConst();
    const logic_model::BeamProfile* crossing =
        profile ? profile->getBeamProfile(logic_model::Profile::kFullSection) : nullptr;
    const double Wc = crossing ? crossing->getWidth() : 0.0;
    const double e = notch.getSize2();
    const bool front = notch.getFlag();
    const int k = notch.getKind();

    if (crossesAlongTheLog(A)) {
        const double infinite = std::numeric_limits<double>::infinity();
        out.push_back(polygon({Point(0, 0), Point(0, Wl), Point(infinite, Wl), Point(infinite, 0)}, 2.0));
        return;
    }

    // The offsets of the crossing's edges from its axis: d is half its width measured along the
    // log's face, n the same half square to the axis. At 45 degrees and a width of 200, d is 141.4
    // and n is (70.7, -70.7). For a negative angle d is negative too, hence the length taken for
    // the span.
    const double r = math::pi * A / 180.0;
    const double t = 100.0 / std::tan(r);
    const double d = (Wc / 2.0) / std::sin(r);
    const Vector n = Vector(std::sin(r), -std::cos(r)) * (Wc / 2.0);
    const double g = r > 0.0 ? 1.0 : -1.0;
    // The entry is measured along the crossing's axis; this is its depth across the log. An entry
    // of 100 at 30 degrees goes 50 deep.
    const double Ey = e * std::fabs(std::sin(r));
    const double span = 2.0 * (Vector(d, 0.0).length() + std::fabs(t));
    // A flat angle stretches the piece: at 10 degrees and a width of 200 the span is about 2286,
    // while at 45 degrees it is 483 and the least length of 1000 holds.
    const double L = span > kShortestPiece ? span : kShortestPiece;
    const double c = L / 2.0;

    // The member's axis inside the log, and the entry case.
    const double inside = Wl / std::fabs(std::sin(r));
    // No entry length means right through, as does one that reaches the far face. For a log 200
    // wide at 30 degrees the axis is 400 long inside, so 0, 400 and 500 all go through and 150
    // stops within.
    const bool through = std::fabs(e) < kSame || e > inside || std::fabs(e - inside) < kSame;
    Point a, b, p0, p1;
    Vector u, v;
    if (through) {
        a = Point(c - t, 0);
        b = Point(c + t, Wl);
        u = Vector(d, 0);
        v = n;
        p0 = a;
        p1 = b;
    } else if (front) {
        // The crossing enters at y = 0 and stops at b. Its edges begin on the face, offset along
        // it by d, and end square to the axis, offset by n; this pairing keeps them parallel to
        // the axis. The points p0 and p1 still span the whole log for the centre line.
        a = Point(c, 0);
        b = Point(c + g * e * std::cos(r), Ey);
        u = Vector(d, 0);
        v = n;
        p0 = Point(c, 0);
        p1 = Point(c + Wl / std::tan(r), Wl);
    } else {
        // The mirror case, entering at y = Wl: now a is the inner end, so the two offsets change
        // places.
        a = Point(c - g * e * std::cos(r), Wl - Ey);
        b = Point(c, Wl);
        u = n;
        v = Vector(d, 0);
        p0 = Point(c - Wl / std::tan(r), 0);
        p1 = Point(c, Wl);
    }

    out.push_back(polygon({Point(0, 0), Point(0, Wl), Point(L, Wl), Point(L, 0)}, 2.0));

    const bool noEntry = std::fabs(e) < kSame;
    if (noEntry && k == Dish::kEndHalfBowlMirrored) {
        out.push_back(outline({Point(c - Wc / 2, Wl), Point(c - Wc / 2, Wl / 2), Point(c + Wc / 2, Wl / 2),
                               Point(c + Wc / 2, Wl)}));
    } else if (noEntry && k == Dish::kEndHalfBowl) {
        out.push_back(outline({Point(c - Wc / 2, 0), Point(c - Wc / 2, Wl / 2), Point(c + Wc / 2, Wl / 2),
                               Point(c + Wc / 2, 0)}));
    } else if (noEntry) {
        // Zero entry took the through branch above, so u runs along the log and both edges end
        // exactly on its faces.
        append(out, {outline({a - u, b - u}), outline({a + u, b + u})});
    } else if (k == Dish::kDovetail) {
        // A notch of another class yields code 0, which leaves both sides flared, and figures of
        // 0.
        const auto* dovetail = dynamic_cast<const logic_model::DishDovetail*>(&notch);
        const int code = dovetail ? dovetail->getCode() : 0;
        const double q = Wl / 4.0;
        const double entry = front ? 0.0 : Wl;
        const double far = front ? e : Wl - e;
        // The code's meaning for left and right swaps with the face of entry. With c = 500 and a
        // log 200 wide, the neck runs from 450 to 550 and the flare from 400 to 600; a straight
        // side stays at the neck's abscissa.
        const int straightLeft = front ? 3 : 2;
        const int straightRight = front ? 2 : 3;
        const double xl = code == straightLeft ? c - q : c - Wl / 2.0;
        const double xr = code == straightRight ? c + q : c + Wl / 2.0;
        append(out, {outline({Point(c - q, entry), Point(xl, far)}), outline({Point(xl, far), Point(xr, far)}),
                     outline({Point(xr, far), Point(c + q, entry)})});
        // The neck below the log, the flare above it.
        append(out, {line(Point(c - q, 0), Point(c - q, -200)), line(Point(c + q, 0), Point(c + q, -200)),
                     line(Point(c - q - 50, -200), Point(c + q + 150, -200)),
                     label(wholeNumber(dovetail ? dovetail->getSize4() : 0.0), Point(c + q + 50, -200), 2, 2),
                     arrowhead(Point(c - q - 18, -230), Point(c - q, -200), Point(c - q - 18, -170)),
                     arrowhead(Point(c + q + 18, -230), Point(c + q, -200), Point(c + q + 18, -170))});
        // The interval is only a quarter of the log's width, so the arrowheads stand outside it,
        // pointing inwards.
        append(out, {line(Point(c - q, Wl), Point(c - q, Wl + 200)), line(Point(c - Wl / 2, Wl), Point(c - Wl / 2, Wl + 200)),
                     line(Point(c - q + 50, Wl + 200), Point(c - Wl / 2 - 150, Wl + 200)),
                     label(wholeNumber(dovetail ? dovetail->getSize3() : 0.0), Point(c - Wl / 2 - 150, Wl + 200), 2, 2),
                     arrowhead(Point(c - Wl / 2 - 18, Wl + 170), Point(c - Wl / 2, Wl + 200),
                               Point(c - Wl / 2 - 18, Wl + 230)),
                     arrowhead(Point(c - q + 18, Wl + 170), Point(c - q, Wl + 200), Point(c - q + 18, Wl + 230))});
    } else {
        const Point end = front ? b : a;
        // The two sides of the crossing and the line that closes its inner end.
        const Point edges[3][2] = {{a - u, b - v}, {a + u, b + v}, {end - n, end + n}};
        for (const auto& edge : edges) {
            Point from = edge[0], to = edge[1];
            // The square end can stick out of the log at a short entry: at 45 degrees, a width of
            // 200 and an entry of 50, one corner falls at 35.4 - 70.7 = -35.3 and is cut back to
            // 0.
            clipToBand(from, to, Wl);
            out.push_back(outline({from, to}));
        }
    }

    out.push_back(polyline({Point(-100, Wl / 2), Point(L + 100, Wl / 2)}, 1.0, kDashDot));
    // The sign makes U point upwards for either angle, from p0 towards p1. The axis runs 500 past
    // the log for a positive angle, beyond the arc of radius 250 at p1, and 100 for a negative
    // one.
    const Vector U = Vector(std::cos(r), std::sin(r)) * (100.0 * g);
    const double m = 3.0 + 2.0 * g;
    out.push_back(polyline({p0 - U * m, p1 + U * m}, 1.0, kDashDot));

    // The arc opens to the right of the axis, above the log for a positive angle and below it for
    // a negative one; -60 is drawn from 300 degrees round to 0.
    const Point vertex = r > 0.0 ? p1 : p0;
    out.push_back(r > 0.0 ? arc(vertex, 250.0, 0.0, A, 5.0) : arc(vertex, 250.0, A + 360.0, 0.0, 5.0));
    // On the bisector of the angle and just outside the arc; at 60 degrees the offset is (275,
    // 158.8).
    out.push_back(label(degreesText(A), vertex + Vector(275.0, 275.0 * std::tan(r / 2.0)), 2, 1, 0.0, 20));

    // The figure is the depth across the log, not the length along the crossing, and it is
    // measured from the face of entry: 50 deep in a log 200 wide spans 0 to 50 in front, 200 down
    // to 150 otherwise.
    if (e > 0.0) {
        const std::string text = wholeNumber(Ey);
        if (front)
            append(out, {line(Point(0, 0), Point(-200, 0)), line(Point(-150, 0), Point(-150, Ey + 225)),
                         line(Point(-200, Ey), Point(0, Ey)), label(text, Point(-160, Ey + 10), 2, 2, 90.0),
                         arrowhead(Point(-168, -30), Point(-150, 0), Point(-132, -30)),
                         arrowhead(Point(-168, Ey + 30), Point(-150, Ey), Point(-132, Ey + 30))});
        else
            append(out, {line(Point(0, Wl), Point(-200, Wl)), line(Point(-150, Wl), Point(-150, Wl - Ey - 225)),
                         line(Point(-200, Wl - Ey), Point(0, Wl - Ey)),
                         label(text, Point(-160, Wl - Ey - 225), 2, 2, 90.0),
                         arrowhead(Point(-168, Wl + 30), Point(-150, Wl), Point(-132, Wl + 30)),
                         arrowhead(Point(-168, Wl - Ey - 30), Point(-150, Wl - Ey), Point(-132, Wl - Ey - 30))});
    }
}

}  // namespace View2D
