/*
 * Draws the side view of a notch on a schematic log piece. The geometry update picks one draw case
 * from the notch's kind, the crossing section and the log's height, then caches the outline, any
 * separate cut and, in some cases, a width dimension. Drawing clones that cache in black and, for
 * a slab seat, adds dimensions read from the model at that moment. The chosen case is cached too,
 * so after a change of the model the geometry must be updated before the next drawing.
 */
#include "view2d/elements/report/dish_front_view.h"

#include <cmath>

#include "geometry/values/fast_sqrt.h"
#include "geometry/values/numeric.h"
#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/dish.h"
#include "view2d/elements/report/drawing_kit.h"

namespace View2D {

using math::geometry2D::Point;
using namespace drawing_kit;

namespace {

// These sizes belong to the drawing, not the model: a real notch width reaches the drawing only as
// the figure of its dimension.
constexpr double kPieceLength = 1000.0;  // the schematic log piece
constexpr double kNotchWidth = 250.0;
constexpr double kLeft = (kPieceLength - kNotchWidth) / 2.0;  // 375
constexpr double kRight = kLeft + kNotchWidth;                // 625
constexpr double kRoundPieceHeight = 200.0;
// Tolerance for lengths, so that a seat reaching the log's bottom or top counts as reaching it
// despite rounding.
constexpr double kSame = 0.00001;

// Null when the notch has no profile; callers then take the crossing as not round and its width as
// 0.
const logic_model::BeamProfile* crossingSection(const logic_model::Dish& notch)
{
    const logic_model::Profile* profile = notch.getProfileConst();
    return profile ? profile->getBeamProfile(logic_model::Profile::kFullSection) : nullptr;
}

// An open arrowhead: the tip is the middle point, so swapping the two wings changes nothing in the
// shape.
boost::shared_ptr<Polyline2D> arrowhead(const Point& a, const Point& tip, const Point& b)
{
    return polyline({a, tip, b});
}

}  // namespace

DishFrontView::DishFrontView(const DishAndSection* s) : source(s) { updateGeometry(); }

// Nine points in steps of 31.25, from (625, 0) over (500, 125) to (375, 0). They run right to left
// because the outline of the round crossing case arrives from the log's lower right corner and
// goes on with them.
std::vector<Point> DishFrontView::roundBite()
{
    std::vector<Point> bite;
    for (int i = 4; i >= -4; --i) {
        const double dx = 31.25 * i;
        bite.emplace_back(500.0 + dx, static_cast<double>(math::heronSqrt(static_cast<float>(125.0 * 125.0 - dx * dx))));
    }
    return bite;
}

// Reads the notch and the log's section unchecked, so it may run only after the null tests of
// updateGeometry.
int DishFrontView::chooseCase() const
{
    using logic_model::Dish;
    const Dish& notch = *source->notch;
    const int k = notch.getKind();
    const logic_model::BeamProfile* crossing = crossingSection(notch);
    const bool round = crossing && crossing->round;
    // A round crossing decides the case before the kind does, even for bowls and slab seats; a
    // dovetail alone keeps its own shape.
    if (round && k != Dish::kDovetail) {
        if (k == Dish::kEndHalfBowlMirrored)
            return kRoundPocketBehind;
        if (k == Dish::kEndHalfBowl)
            return kRoundPocketInFront;
        return kUnderRoundCrossing;
    }
    if (k == Dish::kLowerHalfBowl)
        return kOpenBelow;
    if (k == Dish::kUpperHalfBowl)
        return kOpenAbove;
    if (k == Dish::kBowl)
        return kBothSides;
    if (k == Dish::kSlabSeat || k == Dish::kDovetail) {
        // Seats and dovetails are sorted by where they lie in the height: size 1 is their bottom
        // above the log's bottom, the depth goes up from there. With a row height of 200 and a
        // depth of 80, a bottom at 0 is open below, at 120 open above (80 + 120 = 200) and at 50
        // closed inside.
        const double h = source->section->getRowHeight();
        const double d = notch.getDepth();
        const double o = notch.getSize1();
        const bool fromBottom = o < 0.0 || math::isEqual(o, 0.0, kSame);
        const bool toTop = h < d + o || math::isEqual(d + o, h, kSame);
        if (fromBottom)
            return toTop ? kThroughHeight : kOpenBelow;
        return toTop ? kOpenAbove : kClosedInside;
    }
    return kNoCase;
}

// Clears everything first, so a missing notch or section leaves an empty view and not the previous
// drawing.
void DishFrontView::updateGeometry()
{
    cachedPrimitives_.clear();
    outline.clear();
    drawCase = kNoCase;
    if (!source || !source->notch || !source->section)
        return;
    drawCase = chooseCase();
    const double h = source->section->getRowHeight();
    const double F = kPieceLength;
    const double R = kRoundPieceHeight;
    switch (drawCase) {
    case kUnderRoundCrossing:
        outline = {Point(0, 0), Point(0, R), Point(F, R), Point(F, 0)};
        // The bite continues from the lower right corner; closing the polygon then runs from (375,
        // 0) back to the origin.
        for (const Point& p : roundBite())
            outline.push_back(p);
        appendWidthDimension(kLeft, 0.0, -1);
        break;
    case kOpenBelow:
        // Clockwise from the lower left corner, with the cut met on the way back along the bottom.
        // It is drawn to half the height whatever the real depth.
        outline = {Point(0, 0),         Point(0, h),           Point(F, h),          Point(F, 0),
                   Point(kRight, 0),    Point(kRight, h / 2),  Point(kLeft, h / 2),  Point(kLeft, 0)};
        appendWidthDimension(kLeft, 0.0, -1);
        break;
    case kOpenAbove:
        outline = {Point(0, 0),           Point(0, h),          Point(kLeft, h),  Point(kLeft, h / 2),
                   Point(kRight, h / 2),  Point(kRight, h),     Point(F, h),      Point(F, 0)};
        appendWidthDimension(kLeft, h, 1);
        break;
    case kBothSides:
        // Leaves the middle third of the height standing, with a cut of one third from above and
        // one from below.
        outline = {Point(0, 0),          Point(0, h),              Point(kLeft, h),      Point(kLeft, 2 * h / 3),
                   Point(kRight, 2 * h / 3), Point(kRight, h),     Point(F, h),          Point(F, 0),
                   Point(kRight, 0),     Point(kRight, h / 3),     Point(kLeft, h / 3),  Point(kLeft, 0)};
        appendWidthDimension(kLeft, h, 1);
        break;
    case kClosedInside:
        outline = {Point(0, 0), Point(0, h), Point(F, h), Point(F, 0)};
        // The cut touches no edge of the log, so it is a rectangle of its own and the outline
        // stays whole.
        cachedPrimitives_.push_back(polygon(
            {Point(kLeft, h / 3), Point(kLeft, 2 * h / 3), Point(kRight, 2 * h / 3), Point(kRight, h / 3)}, 2.0));
        break;
    case kThroughHeight:
        outline = {Point(0, 0), Point(0, h), Point(F, h), Point(F, 0)};
        cachedPrimitives_.push_back(polygon({Point(kLeft, 0), Point(kLeft, h), Point(kRight, h), Point(kRight, 0)}, 2.0));
        break;
    case kRoundPocketBehind:
    case kRoundPocketInFront:
        outline = {Point(0, 0), Point(0, R), Point(F, R), Point(F, 0)};
        // The pocket does not cut the outline: it is laid over the log, dashed when it lies behind
        // and solid when in front.
        cachedPrimitives_.push_back(
            polyline(roundBite(), 2.0, drawCase == kRoundPocketBehind ? kDashed : kSolidStipple));
        break;
    default:
        break;
    }
    cachedPrimitives_.push_back(polygon(outline, 2.0));
}

// The drawn notch is always 250 wide while the figure gives the real width. The line starts at x =
// 0, not at the notch, to carry the figure at x = 50, left of the notch. Above a log 200 high, the
// extension lines end at 400, the line lies at 350 and the text at 360.
void DishFrontView::appendWidthDimension(double x0, double y0, int side)
{
    const bool below = side < 0;
    const double reach = below ? y0 - 300.0 : y0 + 200.0;
    const double lineY = below ? y0 - 250.0 : y0 + 150.0;
    const double textY = below ? y0 - 240.0 : y0 + 160.0;
    append(cachedPrimitives_,
           {line(Point(x0, y0), Point(x0, reach)), line(Point(x0 + kNotchWidth, y0), Point(x0 + kNotchWidth, reach)),
            line(Point(0, lineY), Point(x0 + kNotchWidth, lineY)),
            label(wholeNumber(source->notch->getWidth()), Point(50, textY), 2, 2)});
}

void DishFrontView::getPrimitives(PrimitiveList& out) const
{
    // Clones are handed out because the colour is set on them: the cached primitives keep theirs,
    // and the caller may alter what it receives.
    for (const auto& cached : cachedPrimitives_) {
        boost::shared_ptr<BaseObject2D> copy(cached->clone().release());
        copy->setColor(Color::black());
        out.push_back(copy);
    }
    // These dimensions are not cached. The height dimension depends on the draw case and adds
    // nothing for a round crossing or a seat through the whole height; the crossing's width is
    // given for every slab seat.
    if (source && source->notch && source->section && source->notch->getKind() == logic_model::Dish::kSlabSeat) {
        appendSlabHeightDimension(out);
        appendCrossingWidthDimension(out);
    }
}

// Left of the log; the texts give the real sizes while the drawn heights are
// the fixed fractions of the schematic piece.
void DishFrontView::appendSlabHeightDimension(PrimitiveList& out) const
{
    const logic_model::Dish& notch = *source->notch;
    const double h = source->section->getRowHeight();
    const double H = source->section->getFullHeight();
    const double d = notch.getDepth();
    const double o = notch.getSize1();
    const auto text = [](double value, const Point& at) { return label(wholeNumber(value), at, 2, 2, 90.0); };
    switch (drawCase) {
    // The figure is the seat's top above the log's bottom: with a bottom at -20 and a depth of 100
    // it reads 80.
    case kOpenBelow:
        append(out, {line(Point(-50, 0), Point(-250, 0)), line(Point(-200, -150), Point(-200, h / 2)),
                     line(Point(-250, h / 2), Point(-50, h / 2)), text(d + o, Point(-210, -150)),
                     arrowhead(Point(-215, -28), Point(-200, 0), Point(-185, -28)),
                     arrowhead(Point(-215, h / 2 + 28), Point(-200, h / 2), Point(-185, h / 2 + 28))});
        break;
    case kOpenAbove:
        // Here the figure runs from the seat's bottom up to the log's full height, not the row
        // height that the drawing is scaled by.
        append(out, {line(Point(-50, h), Point(-250, h)), line(Point(-200, h + 150), Point(-200, h / 2)),
                     line(Point(-250, h / 2), Point(-50, h / 2)), text(H - o, Point(-210, h + 28)),
                     arrowhead(Point(-215, h / 2 - 28), Point(-200, h / 2), Point(-185, h / 2 - 28)),
                     arrowhead(Point(-215, h + 28), Point(-200, h), Point(-185, h + 28))});
        break;
    case kClosedInside:
        // Two dimensions share the line at x = -200: the wood left under the seat (size 1) and,
        // above it, the seat's own depth.
        append(out, {line(Point(-50, 0), Point(-250, 0)), line(Point(-200, -150), Point(-200, h / 3)),
                     line(Point(-250, h / 3), Point(-50, h / 3)), text(o, Point(-210, -150)),
                     line(Point(-50, h / 3), Point(-250, h / 3)), line(Point(-200, h / 3), Point(-200, 2 * h / 3 + 150)),
                     line(Point(-250, 2 * h / 3), Point(-50, 2 * h / 3)), text(d, Point(-210, 2 * h / 3 + 28)),
                     arrowhead(Point(-215, -28), Point(-200, 0), Point(-185, -28)),
                     arrowhead(Point(-215, h / 3 + 28), Point(-200, h / 3), Point(-185, h / 3 + 28)),
                     arrowhead(Point(-215, h / 3 - 28), Point(-200, h / 3), Point(-185, h / 3 - 28)),
                     arrowhead(Point(-215, 2 * h / 3 + 28), Point(-200, 2 * h / 3), Point(-185, 2 * h / 3 + 28))});
        break;
    default:
        break;
    }
}

// Below the log, arrows inside the interval pointing outwards.
void DishFrontView::appendCrossingWidthDimension(PrimitiveList& out) const
{
    // The figure is the width of the crossing section, not the notch's own width; without a
    // crossing section it reads 0.
    const logic_model::BeamProfile* crossing = crossingSection(*source->notch);
    const double Wc = crossing ? crossing->getWidth() : 0.0;
    append(out, {line(Point(kLeft, 0), Point(kLeft, -200)), line(Point(kLeft, -150), Point(kRight, -150)),
                 line(Point(kRight, -200), Point(kRight, 0)), label(wholeNumber(Wc), Point(431, -250), 2, 2),
                 arrowhead(Point(403, -165), Point(kLeft, -150), Point(403, -135)),
                 arrowhead(Point(597, -135), Point(kRight, -150), Point(597, -165))});
}

}  // namespace View2D
