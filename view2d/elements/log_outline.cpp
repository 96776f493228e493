/*
 * Turns one log into the points of its elevation drawing. LogMeasures::of collects the sizes
 * first, and the routines take them as an argument and share no other state. buildOutline walks
 * once round the log: down the start, along the lower edge, up the finish and back along the upper
 * edge, so each helper must append its points in that direction or the contour crosses itself.
 * Notches that do not cut this contour are left to notchContours, which returns them as separate
 * contours moved by originZ; endMarks gives the lines inside the ends.
 */
#include "view2d/elements/log_outline.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "model/core/profile.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_profile.h"
#include "model/walls/dish.h"
#include "model/walls/dish_dovetail.h"
#include "view2d/framework/arc_2d.h"

namespace View2D {

using math::geometry2D::Point;

LogMeasures LogMeasures::of(const logic_model::Beam& log)
{
    LogMeasures m;
    m.length = log.getLength();
    m.height = log.getHeight();
    m.originZ = log.getOrigin().z();
    if (const logic_model::BeamProfile* section = log.getBeamProfile()) {
        m.rowHeight = section->getRowHeight();
        m.width = section->getWidth();
        // With a half part the line depends on the row height, 200 giving (200 - 10) / 2 = 95.
        // Without one it depends on the log's own height, 200 giving 0.75 * 200 - 5 = 145.
        m.notchLine = section->halfPart != 0 ? (m.rowHeight - 10.0) / 2.0 : 0.75 * m.height - 5.0;
    } else {
        // Without a section rowHeight and width also keep their initial 0.
        m.notchLine = 0.75 * m.height - 5.0;
    }
    return m;
}

namespace log_outline {

namespace {

constexpr double kEdge = 10.0;        // the free band at the bottom and the top of a course
constexpr double kTolerance = 1e-5;   // of the comparisons with the log's ends

// Here and below s is the left edge of a notch and w its width. The tolerance lets an edge that
// misses the log's end by a rounding error still count as touching it.
bool atOrBeforeStart(double s) { return s <= kTolerance; }
bool atOrBeyondFinish(double s, double w, double length) { return s + w >= length - kTolerance; }
// Kinds that never change the outline and never take an end's place.
bool drawnApart(int kind) { return kind >= logic_model::Dish::kSlabSeat && kind <= logic_model::Dish::kEndHalfBowlMirrored; }

int shiftOf(int degrees, double width)
{
    if (degrees < -89 || degrees > 89)
        return 0;
    const double radians = degrees * M_PI / 180.0;
    // The cast drops the fraction towards zero: a width of 200 at 60 degrees gives 57.7, hence 57,
    // and at -60 degrees -57.
    return static_cast<int>((width / 2.0) * std::cos(radians) / std::sin(radians));
}

Points sectionOutline(const logic_model::BeamProfile* section) { return section ? section->outline : Points(); }

// Quarter arc of radius r about the corner, appended from the end angle back
// to the start angle.
void appendArc(Points& out, const Point& corner, double radius, double from, double to)
{
    // The arc is built about the origin and then moved to the corner. Copying it backwards makes
    // the quarter run the way the outline runs at that end.
    Arc2D arc(Point(), radius, from, to, 18.0);
    arc.setCenter(corner);
    const Points& points = arc.getPoints();
    out.insert(out.end(), points.rbegin(), points.rend());
}

// Lower notch under a round crossing section, the clipped contour running 0..w.
void appendRoundLowerNotch(Points& out, const Points& contour, double s, double w, int off, double length)
{
    // The notch overhangs the start: points at or left of x = 0 are dropped, and the first one
    // kept is preceded by a point at x = 0 of the same height. With s = -50, a contour point at x
    // = 60 yields points at x = 0 and x = 10.
    if (s < 0.0) {
        bool first = true;
        for (const Point& c : contour) {
            if (s + c.x <= 0.0)
                continue;
            if (first)
                out.emplace_back(0.0, c.y);
            first = false;
            out.emplace_back(s + c.x, c.y);
        }
    } else if (length < s + w) {
        // The notch runs past the finish: it ends at the log's end, at the height
        // of the last point drawn. A contour that already starts beyond the end
        // has drawn nothing, so nothing marks the end either.
        bool drawn = false;
        double lastY = 0.0;
        for (const Point& c : contour) {
            if (s + c.x > length) {
                if (drawn)
                    out.emplace_back(length, lastY);
                return;
            }
            out.emplace_back(s + c.x, c.y);
            lastY = c.y;
            drawn = true;
        }
    } else {
        // Only a notch lying wholly within the log is moved by the angle shift; one that overhangs
        // an end stays where it is, so that it still meets that end.
        for (const Point& c : contour)
            out.emplace_back(s - off + c.x, c.y);
    }
}

// The lower notch rises from the free band to u. With a row height of 200 and a notch line of 145,
// u is 55. A notch within 1 of an end is drawn open on that side, running to the end itself
// without the shift, because its outer side wall would coincide with the log's end.
void appendRectLowerNotch(Points& out, double s, double w, int off, const LogMeasures& m)
{
    const double u = m.rowHeight - m.notchLine;
    if (s <= 1.0 + kTolerance) {
        out.insert(out.end(), {Point(0.0, u), Point(s + w, u), Point(s + w, kEdge)});
    } else if (s + w >= m.length - 1.0 - kTolerance) {
        out.insert(out.end(), {Point(s, kEdge), Point(s, u), Point(m.length, u)});
    } else {
        const double a = s - off;
        out.insert(out.end(), {Point(a, kEdge), Point(a, u), Point(a + w, u), Point(a + w, kEdge)});
    }
}

void appendRectUpperNotch(Points& out, double s, double w, int off, const LogMeasures& m)
{
    const double top = m.height - kEdge;
    const double d = m.notchLine;
    if (s <= 1.0 + kTolerance) {
        out.insert(out.end(), {Point(s + w, top), Point(s + w, d), Point(0.0, d)});
    } else if (s + w >= m.length - 1.0 - kTolerance) {
        out.insert(out.end(), {Point(m.length, d), Point(s, d), Point(s, top)});
    } else {
        const double a = s - off;
        out.insert(out.end(), {Point(a + w, top), Point(a + w, d), Point(a, d), Point(a, top)});
    }
}

// The clipped contour of a notch under a round crossing section; empty otherwise.
Points roundNotchContour(const logic_model::Dish& notch, const LogMeasures& m)
{
    const logic_model::BeamProfile* cross = crossingSection(notch);
    if (!cross || !cross->round)
        return Points();
    // Lowering the crossing section by half its row height leaves its upper half standing on the
    // bottom of this log, which is the part that makes the notch.
    return clipUpper(cross->outline, m.rowHeight, cross->getRowHeight() / 2.0, notch.getWidth());
}

// The slab occupies the height from b to b + t, limited to the drawn band. Its outline depends on
// which band limits it reaches: only the bottom gives the upper clip, only the top gives the lower
// clip, and both or neither give a plain rectangle.
NotchContour slabContour(const logic_model::Dish& notch, const LogMeasures& m)
{
    const double H = m.height;
    const double w = notch.getWidth();
    const double s = notch.getPosition() - w / 2.0;
    const double b = notch.getSize1();
    const double t = notch.getDepth();
    const double y0 = b > kEdge ? b : kEdge;
    const double y1 = b + t < H - kEdge ? b + t : H - kEdge;
    const Points section = sectionOutline(crossingSection(notch));
    NotchContour contour;
    // The exact comparisons work because a limited y0 or y1 was assigned the very value it is
    // compared with. In this branch y1 is b + t, so the shift t - y1 equals -b and the section is
    // raised by b.
    if (y0 == kEdge && y1 < H - kEdge)
        contour.points = clipUpper(section, H, t - y1, w);
    else if (y0 > kEdge && y1 == H - kEdge)
        contour.points = clipLower(section, H, y1 - y0, w);
    else
        contour.points = {Point(0.0, y0), Point(0.0, y1), Point(w, y1), Point(w, y0)};
    // The clipped points start at x = 0 of the notch, so both the notch's left edge and the log's
    // place in the course are added.
    for (Point& p : contour.points)
        p.x += s + m.originZ;
    contour.solid = notch.getFlag();
    return contour;
}

NotchContour closedRectangle(double x0, double x1, double y0, double y1, bool solid)
{
    NotchContour contour;
    contour.solid = solid;
    contour.points = {Point(x0, y0), Point(x0, y1), Point(x1, y1), Point(x1, y0), Point(x0, y0)};
    return contour;
}

// Yields two rectangles of equal height, the wide one first and the narrow one after it. A notch
// of this kind that is not a DishDovetail object adds nothing.
void appendDovetailContours(std::vector<NotchContour>& out, const logic_model::Dish& notch, const LogMeasures& m)
{
    const auto* dovetail = dynamic_cast<const logic_model::DishDovetail*>(&notch);
    if (!dovetail)
        return;
    const double offset = dovetail->getSize1();
    const double depth = dovetail->getDepth();
    // An offset of 0 or less starts at the free band. At height 200, offset 0 with depth 120 spans
    // 10 to 120, and offset 60 with depth 200 spans 60 to 190.
    const double y0 = offset > 0.0 ? offset : kEdge;
    const double y1 = offset + depth < m.height ? offset + depth : m.height - kEdge;
    const double p = dovetail->getPosition();
    const double n = dovetail->getSize4();
    const double b = dovetail->getSize3();
    const bool front = dovetail->getFlag();
    const int code = dovetail->getCode();
    const double narrow0 = p - n / 2.0 + m.originZ;
    const double narrow1 = p + n / 2.0 + m.originZ;
    double wide0 = p - b - n / 2.0 + m.originZ;
    double wide1 = p + b + n / 2.0 + m.originZ;
    // Codes 2 and 3 make the wide rectangle flush with the narrow one on one side, and the flag
    // swaps that side. With p = 1000, n = 100, b = 30 and originZ = 0 the narrow one spans 950 to
    // 1050 and the wide one 920 to 1080; code 2 with the flag set trims the wide one to 920 to
    // 1050.
    if ((code == 2 && !front) || (code == 3 && front))
        wide0 = narrow0;
    if ((code == 2 && front) || (code == 3 && !front))
        wide1 = narrow1;
    out.push_back(closedRectangle(wide0, wide1, y0, y1, false));
    out.push_back(closedRectangle(narrow0, narrow1, y0, y1, front));
}

// Uses the same clipped section as a round lower notch but applies no angle shift, and closes the
// contour along the log's end where it overhangs. Without a round crossing section the contour has
// no points.
NotchContour roundLogContour(const logic_model::Dish& notch, const LogMeasures& m)
{
    const double w = notch.getWidth();
    const double s = notch.getPosition() - w / 2.0;
    const double L = m.length;
    const Points clipped = roundNotchContour(notch, m);
    NotchContour contour;
    contour.solid = notch.getKind() == logic_model::Dish::kEndHalfBowl;
    Points& out = contour.points;
    if (s < 0.0) {
        bool first = true;
        for (const Point& c : clipped) {
            if (s + c.x <= 0.0)
                continue;
            if (first)
                out.emplace_back(0.0, c.y);
            first = false;
            out.emplace_back(s + c.x, c.y);
        }
        // Brings the contour back down to the band at x = 0, so that its cut side runs along the
        // log's start.
        if (!clipped.empty())
            out.emplace_back(0.0, clipped.back().y);
    } else if (L < s + w) {
        for (std::size_t i = 0; i < clipped.size(); ++i) {
            // The first point beyond the finish ends the contour: one point at the height reached
            // so far, then one at the height of the first point, both at x = L.
            if (s + clipped[i].x > L) {
                // A contour that starts beyond the end has no point before it.
                out.emplace_back(L, clipped[i > 0 ? i - 1 : 0].y);
                out.emplace_back(L, clipped.front().y);
                break;
            }
            out.emplace_back(s + clipped[i].x, clipped[i].y);
        }
    } else {
        for (const Point& c : clipped)
            out.emplace_back(s + c.x, c.y);
    }
    for (Point& p : out)
        p.x += m.originZ;
    return contour;
}

}  // namespace

// Rounding and truncating part ways between whole degrees. For a width of 200, 59.6 degrees counts
// as 60 here and gives 57, while truncatedAngleShift takes 59 and gives 60.
int angleShift(double angle, double width)
{
    return shiftOf(static_cast<int>(math::round(angle, 0)), width);
}

int truncatedAngleShift(double angle, double width) { return shiftOf(static_cast<int>(angle), width); }

const logic_model::BeamProfile* crossingSection(const logic_model::Dish& notch)
{
    const logic_model::Profile* profile = notch.getProfileConst();
    return profile ? profile->getBeamProfile(logic_model::Profile::kFullSection) : nullptr;
}

// Points on or outside the band limits are dropped, and no crossing point is computed, so the
// contour runs straight from the band to the first point kept. With height 200 and shift 100, a
// point at 150 lands at 50 and stays, while one at 105 lands at 5 and goes.
Points clipUpper(const Points& contour, double height, double shift, double end)
{
    Points result{Point(0.0, kEdge)};
    for (const Point& c : contour) {
        const double y = c.y - shift;
        if (kEdge < y && y < height - kEdge)
            result.emplace_back(c.x, y);
    }
    result.emplace_back(end, kEdge);
    return result;
}

// Here shift is the depth of the clipped part below the top of the band. With height 200 and shift
// 70 its foot lies at 200 - 70 - 10 = 120, and a section point at 30 ends up at 150, that is 30
// above the foot.
Points clipLower(const Points& contour, double height, double shift, double end)
{
    Points result{Point(0.0, height - kEdge), Point(end, height - kEdge)};
    // A contour of six points is replaced by a plain rectangle down to the foot, whatever its
    // coordinates.
    if (contour.size() == 6) {
        result.emplace_back(end, height - shift - kEdge);
        result.emplace_back(0.0, height - shift - kEdge);
        return result;
    }
    for (const Point& c : contour) {
        const double depth = shift - c.y;
        if (kEdge < depth && depth < height - kEdge)
            result.emplace_back(c.x, height - depth - kEdge);
    }
    return result;
}

// The start is listed from top to bottom and the finish from bottom to top, to fit the walk of
// buildOutline. Slots and tenons get the same straight edge as a default end, since their depth is
// shown by endMarks.
void appendEndShape(Points& out, const logic_model::BeamEnd* end, bool start, const LogMeasures& m)
{
    const int kind = end ? end->getKind() : logic_model::BeamEnd::kDefault;
    const double L = m.length;
    const double RH = m.rowHeight;
    const double low = kEdge;
    const double high = RH - kEdge;
    switch (kind) {
    case logic_model::BeamEnd::kDefault:
    case logic_model::BeamEnd::kRectSlot:
    case logic_model::BeamEnd::kRectTenon:
    case logic_model::BeamEnd::kDovetailSlot:
    case logic_model::BeamEnd::kDovetailTenon:
        if (start)
            out.insert(out.end(), {Point(0.0, high), Point(0.0, low)});
        else
            out.insert(out.end(), {Point(L, low), Point(L, high)});
        return;
    default:
        break;
    }
    // From here on end is not null, because a null end counts as kDefault and has already
    // returned. Later kinds, and cut types other than the two below, add no points at all.
    if (kind > logic_model::BeamEnd::kArc)
        return;
    const int cut = end->getCutType();
    if (cut != logic_model::BeamEnd::kFromBelow && cut != logic_model::BeamEnd::kFromAbove)
        return;
    const bool fromAbove = cut == logic_model::BeamEnd::kFromAbove;
    const double w = end->paramValue(logic_model::beam_end_names::kWidth);
    double h = end->paramValue(logic_model::beam_end_names::kHeight);
    // With a row height of 200 the limit is 180. A slant of height 60 from above then meets the
    // end at 130, and one from below at 70, each 60 away from its edge of the band.
    if (kind == logic_model::BeamEnd::kSlant) {
        // A slant steeper than the drawn band would leave the band.
        if (h > RH - 2 * kEdge)
            h = RH - 2 * kEdge;
        if (start && fromAbove)
            out.insert(out.end(), {Point(w, high), Point(0.0, RH - h - kEdge), Point(0.0, low)});
        else if (start)
            out.insert(out.end(), {Point(0.0, high), Point(0.0, h + kEdge), Point(w, low)});
        else if (fromAbove)
            out.insert(out.end(), {Point(L, low), Point(L, RH - h - kEdge), Point(L - w, high)});
        else
            out.insert(out.end(), {Point(L - w, low), Point(L, h + kEdge), Point(L, high)});
    } else if (kind == logic_model::BeamEnd::kStep) {
        if (start && fromAbove)
            out.insert(out.end(),
                       {Point(w, high), Point(w, RH - h - kEdge), Point(0.0, RH - h - kEdge), Point(0.0, low)});
        else if (start)
            out.insert(out.end(), {Point(0.0, high), Point(0.0, h + kEdge), Point(w, h + kEdge), Point(w, low)});
        else if (fromAbove)
            out.insert(out.end(),
                       {Point(L, low), Point(L, RH - h - kEdge), Point(L - w, RH - h - kEdge), Point(L - w, high)});
        else
            out.insert(out.end(), {Point(L - w, low), Point(L - w, h + kEdge), Point(L, h + kEdge), Point(L, high)});
    } else {
        const double r = end->paramValue(logic_model::beam_end_names::kRadius);
        if (start && fromAbove) {
            appendArc(out, Point(0.0, high), r, 270.0, 360.0);
            out.emplace_back(0.0, low);
        } else if (start) {
            out.emplace_back(0.0, high);
            appendArc(out, Point(0.0, low), r, 0.0, 90.0);
        } else if (fromAbove) {
            out.emplace_back(L, low);
            appendArc(out, Point(L, high), r, 180.0, 270.0);
        } else {
            appendArc(out, Point(L, low), r, 90.0, 180.0);
            out.emplace_back(L, high);
        }
    }
}

// The notches have to be listed from start to finish, because their points are appended in list
// order and the start shape is settled at the first one.
Points buildOutline(const logic_model::Beam& log, const LogMeasures& m)
{
    Points out;
    const std::size_t count = log.getDishCount();
    if (count == 0) {
        appendEndShape(out, log.getStartEnd(), true, m);
        appendEndShape(out, log.getFinishEnd(), false, m);
        return out;
    }
    const double L = m.length;
    const double RH = m.rowHeight;
    bool startPending = true;
    bool finishPending = true;
    // Lower edge, left to right.
    for (std::size_t i = 0; i < count; ++i) {
        const logic_model::Dish& notch = *log.getDish(i);
        const int k = notch.getKind();
        const double w = notch.getWidth();
        const double s = notch.getPosition() - w / 2.0;
        const logic_model::BeamProfile* cross = crossingSection(notch);
        const bool round = cross && cross->round;
        const int off = angleShift(notch.getAngle(), m.width);
        // A notch that covers the start replaces the end's shape. A lower half notch leaves the
        // edge above it standing, so the top corner is added before the notch's own points.
        if (atOrBeforeStart(s)) {
            if (!drawnApart(k))
                startPending = false;
            if (k == logic_model::Dish::kLowerHalfBowl)
                out.emplace_back(0.0, RH - kEdge);
        }
        // Reached at the first notch at the latest, which puts the start shape ahead of the lower
        // edge and draws it only once.
        if (startPending) {
            appendEndShape(out, log.getStartEnd(), true, m);
            startPending = false;
        }
        if (round && k == logic_model::Dish::kLowerHalfBowl)
            appendRoundLowerNotch(out, roundNotchContour(notch, m), s, w, off, L);
        else if (k == logic_model::Dish::kLowerHalfBowl || k == logic_model::Dish::kBowl)
            appendRectLowerNotch(out, s, w, off, m);
        if (atOrBeyondFinish(s, w, L)) {
            if (!drawnApart(k))
                finishPending = false;
            if (k == logic_model::Dish::kLowerHalfBowl)
                out.emplace_back(L, RH - kEdge);
        }
        // The finish shape waits for the last notch, since any notch in the list may still cover
        // the finish.
        if (finishPending && i + 1 == count) {
            appendEndShape(out, log.getFinishEnd(), false, m);
            finishPending = false;
        }
    }
    // Upper edge, right to left.
    for (std::size_t i = count; i-- > 0;) {
        const logic_model::Dish& notch = *log.getDish(i);
        const int k = notch.getKind();
        const double w = notch.getWidth();
        const double s = notch.getPosition() - w / 2.0;
        const logic_model::BeamProfile* cross = crossingSection(notch);
        const bool round = cross && cross->round;
        // An upper half notch at the finish has suppressed the end's shape, so the bottom corner
        // is supplied here, before the notch; at the start the same corner follows the notch.
        if (atOrBeyondFinish(s, w, L) && k == logic_model::Dish::kUpperHalfBowl)
            out.emplace_back(L, kEdge);
        // Round crossing sections do not cut the upper edge.
        if (!round && (k == logic_model::Dish::kUpperHalfBowl || k == logic_model::Dish::kBowl))
            appendRectUpperNotch(out, s, w, angleShift(notch.getAngle(), m.width), m);
        if (atOrBeforeStart(s) && k == logic_model::Dish::kUpperHalfBowl)
            out.emplace_back(0.0, kEdge);
    }
    return out;
}

// The direction makes widths and depths count inwards from either end: with x0 = 4000 and
// direction -1, a depth of 50 puts the line at 3950. The two marks are independent, and an end may
// have both.
EndMarks endMarks(const logic_model::BeamEnd* end, double x0, double direction, const LogMeasures& m)
{
    EndMarks marks;
    if (!end)
        return marks;
    const double high = m.rowHeight - kEdge;
    const int kind = end->getKind();
    // The range test relies on the slot and tenon kinds having consecutive values.
    if (kind >= logic_model::BeamEnd::kRectSlot && kind <= logic_model::BeamEnd::kDovetailTenon) {
        const double x = x0 + direction * end->paramValue(logic_model::beam_end_names::kDepth);
        marks.cutLine[0] = Point(x, kEdge);
        marks.cutLine[1] = Point(x, high);
    }
    if (end->getFlatCut().getType() != 0) {
        const double x = x0 + direction * end->getFlatCut().getWidth();
        marks.flatCutEnds[0] = Point(x, kEdge);
        marks.flatCutEnds[1] = Point(x, high);
    }
    return marks;
}

// The result does not match the notches one to one: a dovetail adds two contours, a round-log
// notch may add one without points, and kinds drawn in the outline add none.
std::vector<NotchContour> notchContours(const logic_model::Beam& log, const LogMeasures& m)
{
    std::vector<NotchContour> out;
    for (std::size_t i = 0; i < log.getDishCount(); ++i) {
        const logic_model::Dish& notch = *log.getDish(i);
        switch (notch.getKind()) {
        case logic_model::Dish::kSlabSeat:
            out.push_back(slabContour(notch, m));
            break;
        case logic_model::Dish::kDovetail:
            appendDovetailContours(out, notch, m);
            break;
        case logic_model::Dish::kEndHalfBowl:
        case logic_model::Dish::kEndHalfBowlMirrored:
            out.push_back(roundLogContour(notch, m));
            break;
        default:
            break;
        }
    }
    return out;
}

}  // namespace log_outline

}  // namespace View2D
