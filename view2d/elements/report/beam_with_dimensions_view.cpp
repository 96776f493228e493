/*
 * Builds the dimensioned drawing of one log: the log itself, rows of dimensions below it and
 * circled marks around it. updateGeometry sorts the log's notches into slab seat groups and a
 * sorted list of main positions, and getPrimitives lays all rows and marks out from these. Rows
 * are stacked downwards, each needing the y that the one above leaves, and marks beside the log
 * are placed before the main row, whose texts avoid them. The lettering takes effect at drawing
 * time, but positions, groups and the pointers to seats are refreshed by updateGeometry alone, so
 * it must run after the beam changes.
 */
#include "view2d/elements/report/beam_with_dimensions_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <boost/make_shared.hpp>

#include "geometry/values/numeric.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cut_length.h"
#include "view2d/elements/report/circled_marks.h"
#include "view2d/elements/report/dimension_rows.h"
#include "view2d/elements/report/drawing_kit.h"
#include "view2d/elements/report/free_band.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/page_fonts.h"

namespace View2D {

using math::geometry2D::Point;
using namespace drawing_kit;

namespace {

// At the design lettering (lettering.h).
constexpr double kNotchMarkY = 320.0;
// A least distance: a mark whose radius and gap need more room moves further out.
constexpr double kEndMarkGap = 250.0;
// Negative because the type marks stand left of the log; it is negated again where it is compared
// with the room a mark needs.
constexpr double kTypeMarkX = -300.0;
constexpr double kTypeMarkStep = 300.0;
// The step is taken off before the first mark is placed, so at the design lettering the first mark
// stands at 200 - 300 = -100 and the next at -400, unless the marks need more room.
constexpr double kFirstTypeMarkY = 200.0;
// Differences below this count as equal, for angles as well as lengths.
constexpr double kSameSize = 0.00001;

// Equal slab seats share one dimension row and one type mark.
bool sameSlabSeat(const logic_model::Dish& a, const logic_model::Dish& b)
{
    // The seat's mark and position are not compared, so seats with different marks can share a
    // group; the mark drawn is that of the group's first seat.
    return std::fabs(a.getAngle() - b.getAngle()) < kSameSize && std::fabs(a.getDepth() - b.getDepth()) < kSameSize &&
           std::fabs(a.getWidth() - b.getWidth()) < kSameSize && std::fabs(a.getSize1() - b.getSize1()) < kSameSize &&
           std::fabs(a.getSize2() - b.getSize2()) < kSameSize && a.getProfileConst() == b.getProfileConst() &&
           a.getFlag() == b.getFlag() && a.getKind() == b.getKind();
}

// A circled mark and the box its hexagon takes.
math::AlignRect appendMark(PrimitiveList& out, const std::string& text, const Point& at, const Lettering& lettering)
{
    // The returned box is what later marks and texts must keep clear of. It is taken about the
    // point rounded down to whole units: (-250.5, 75.5) gives a centre of (-251, 75).
    circled_marks::append(out, text, at, lettering);
    const double r = circled_marks::radiusFor(text, lettering);
    const double h = circled_marks::halfHeight(r);
    const Point placed(std::floor(at.x), std::floor(at.y));
    return math::AlignRect(placed.x - r, placed.y - h, placed.x + r, placed.y + h);
}

}  // namespace

BeamWithDimensionsView::BeamWithDimensionsView(logic_model::Beam* b, double scale, int fromEndCode, int markMode,
                                               int chain)
    : xScale(scale), chainMode(chain != 0), fromEnd(fromEndCode == 1), notchMarkMode(markMode)
{
    // The beam has to be set before updateGeometry, which does nothing without one. Called from a
    // constructor, it runs this class's version even if a class is derived from this one.
    beam = b;
    setKey(beam);
    updateGeometry();
}

void BeamWithDimensionsView::updateGeometry()
{
    if (!beam)
        return;
    // The base class goes first, because the extent is taken from its result.
    ChildBeamView::updateGeometry();
    extent = ChildBeamView::getExtent();
    const double L = logic_model::cutLength(*beam);

    // These three are rebuilt from nothing. The seat pointers refer to the beam's own notches, so
    // they are good until those are removed or replaced.
    positions.clear();
    slabNotchTypes.clear();
    slabGroups.clear();
    for (const auto& owned : beam->getDishes()) {
        const logic_model::Dish& notch = *owned;
        const double p = notch.getPosition();
        if (notch.getKind() != logic_model::Dish::kSlabSeat) {
            // A notch at either end of the log, or one that rounds to 0, gets no dimension of its
            // own. With L = 4000, notches at 0.3, 500 and 3000 leave 500, 3000 and, from below,
            // 4000.
            if (p > 0.0 && math::round(p, 0) != 0.0 && p < L)
                positions.push_back(p);
            continue;
        }
        // Both iterators advance together, so the group found belongs to the type found. Each seat
        // is compared with the first seat of a type; one that matches none starts a new type and a
        // new group, which keeps the two containers the same length.
        auto group = slabGroups.begin();
        auto type = slabNotchTypes.begin();
        for (; type != slabNotchTypes.end(); ++type, ++group)
            if (sameSlabSeat(**type, notch))
                break;
        if (type != slabNotchTypes.end()) {
            group->push_back(p);
        } else {
            slabNotchTypes.push_back(&notch);
            slabGroups.push_back({p});
        }
    }
    // Dowels are dimensioned as ordinates but not in a chain. The mode is read here, so after
    // setChainMode the dowels change with the next updateGeometry.
    if (!chainMode)
        for (const logic_model::DowelHole& hole : beam->getDowels())
            if (hole.position > 0.0 && hole.position < L)
                positions.push_back(hole.position);
    // The length is always there, so the main row is never empty, and as the other positions are
    // below L it sorts last. mainRowValues relies on both.
    positions.push_back(L);
    positions.sort();
    // Removes neighbours that are exactly equal, which is why the sort must come first; a dowel in
    // the middle of a notch then gives one dimension.
    positions.unique();
}

double BeamWithDimensionsView::drawnX(double position) const
{
    // With L = 4000 and a scale of 0.5, position 1000 is drawn at 500, or at 1500 when the log
    // lies reversed.
    const double L = logic_model::cutLength(*beam);
    return xScale * (beam->isReversed() ? L - position : position);
}

void BeamWithDimensionsView::getPrimitives(PrimitiveList& out) const
{
    if (!beam)
        return;
    // Everything is collected in a list of its own and moved to the end of the caller's list in
    // one step.
    PrimitiveList own;
    appendLogDrawing(own);
    // The marks beside the log stand where they stand; the dimension texts
    // keep clear of them.
    std::vector<math::AlignRect> beside;
    if (!chainMode)
        appendEndMarks(own, beside);
    // Must follow the end marks: the type marks start below the one standing at the left, which
    // they find in beside.
    if (notchMarkMode != kNoNotchMarks)
        appendSlabTypeMarks(own, beside);
    // A chain takes the first row, as it is drawn without slab rows. Otherwise the slab rows come
    // first and return the y left for the main row.
    const double mainRow = chainMode ? -dimension_rows::rowStep(lettering) : appendSlabRows(own);
    appendMainRow(own, mainRow, beside);
    if (notchMarkMode != kNoNotchMarks)
        appendNotchMarks(own);
    out.splice(out.end(), own);
}

void BeamWithDimensionsView::appendLogDrawing(PrimitiveList& out) const
{
    if (!beam)
        return;
    // A separate list keeps the transform and line width below from touching primitives already in
    // the caller's list.
    PrimitiveList log;
    getReportPrimitives(log);
    // The factors apply from right to left: into the log's own frame, then the mirroring x to L -
    // x if reversed, then the scale along the length. Heights are not scaled. The result for x has
    // to agree with drawnX, or the dimensions miss the notches.
    math::geometry2D::Affine toDrawing = localFrame.inverse();
    if (beam->isReversed())
        toDrawing = math::geometry2D::translation(logic_model::cutLength(*beam), 0.0) * math::geometry2D::scaling(-1.0, 1.0) *
                    toDrawing;
    toDrawing = math::geometry2D::scaling(xScale, 1.0) * toDrawing;
    for (const auto& primitive : log) {
        primitive->transform(toDrawing);
        primitive->setLineWidth(2.0);
    }
    out.splice(out.end(), log);
}

std::vector<double> BeamWithDimensionsView::mainRowValues(double& start) const
{
    const double L = logic_model::cutLength(*beam);
    std::vector<double> values(positions.begin(), positions.end());
    start = 0.0;
    // Measuring from the finish end turns the order round and swaps the closing value: 500, 3000,
    // 4000 becomes 3000, 500, 0 with the origin at 4000. The erased first value is L, which
    // updateGeometry puts last.
    if (beam->isReversed() || fromEnd) {
        std::reverse(values.begin(), values.end());
        values.erase(values.begin());
        values.push_back(0.0);
        start = L;
    }
    return values;
}

double BeamWithDimensionsView::appendSlabRows(PrimitiveList& out) const
{
    // The lines of every row below a row run down through the texts that row
    // puts under itself.
    std::vector<std::vector<double>> rowLines;
    for (const std::list<double>& group : slabGroups) {
        rowLines.emplace_back();
        for (double p : group)
            rowLines.back().push_back(xScale * p);
    }
    double start = 0.0;
    const std::vector<double> values = mainRowValues(start);
    // The main row lies below all slab rows, so its origin line and all its value lines pass
    // through each of them.
    std::vector<double> mainLines{drawnX(start)};
    for (double N : values)
        mainLines.push_back(drawnX(N));
    const double step = dimension_rows::rowStep(lettering);
    double y = -step;
    for (std::size_t k = 0; k < rowLines.size(); ++k) {
        std::vector<dimension_rows::Span> spans;
        double previousX = 0.0;
        double previousValue = 0.0;
        auto value = slabGroups.begin();
        std::advance(value, static_cast<long>(k));
        for (double p : *value) {
            const double x = xScale * p;
            // Each text gives the distance from the seat before, the first one from 0: seats at
            // 500, 1700 and 2900 read 500, 1200 and 1200.
            spans.push_back({previousX, x, wholeNumber(p - previousValue)});
            previousX = x;
            previousValue = p;
        }
        std::vector<double> crossing = mainLines;
        // Rows further down have lines that pass through this row; those of the rows above end
        // before it and need no room.
        for (std::size_t deeper = k + 1; deeper < rowLines.size(); ++deeper)
            crossing.insert(crossing.end(), rowLines[deeper].begin(), rowLines[deeper].end());
        crossing.push_back(0.0);
        const double lowest = dimension_rows::appendChain(out, spans, y, crossing, lettering);
        // The next row goes one step down, or further when this row had to put texts below itself,
        // so that its own texts start under the lowest of them.
        y = std::min(y - step, lowest - lettering.gap() - dimension_rows::textTop(lettering));
    }
    return y;
}

void BeamWithDimensionsView::appendMainRow(PrimitiveList& out, double y,
                                           const std::vector<math::AlignRect>& beside) const
{
    const double L = logic_model::cutLength(*beam);
    double start = 0.0;
    const std::vector<double> values = mainRowValues(start);
    const bool fromFinish = beam->isReversed() || fromEnd;
    if (chainMode) {
        std::vector<dimension_rows::Span> spans;
        double previous = start;
        for (double N : values) {
            const double O = previous;
            // Moved on before the test, so that the next span starts at this value even when this
            // one is left out. From 0, the values 500, 3000, 4000 read 500, 2500, 1000.
            previous = N;
            if (drawOption && std::fabs(std::fabs(drawnX(O) - drawnX(N)) - L) < 1.0)
                continue;
            spans.push_back({drawnX(O), drawnX(N), wholeNumber(std::fabs(N - O))});
        }
        dimension_rows::appendChain(out, spans, y, {}, lettering);
        return;
    }
    // Ordinates: every row's lines start at the same origin, so the lines of
    // the rows below a row cross its texts' band at their own ends.
    std::vector<double> ends;
    // The test is the same as in the loop below, so that ends[row] is the line of the row being
    // drawn. If one test changes, the other has to follow.
    for (double N : values)
        if (!(drawOption && std::fabs(std::fabs(drawnX(start) - drawnX(N)) - L) < 1.0))
            ends.push_back(drawnX(N));
    const double f = lettering.fontSize();
    const double g = lettering.gap();
    std::size_t row = 0;
    for (double N : values) {
        const double xO = drawnX(start);
        const double xN = drawnX(N);
        if (drawOption && std::fabs(std::fabs(xO - xN) - L) < 1.0)
            continue;
        // The text gives the distance from the end measured from, while N stays a position from
        // the start: with L = 4000 and an offset of 200, N = 3000 reads 3200, or 1200 from the
        // finish end.
        const std::string text = wholeNumber((fromFinish ? L - N : N) + ordinateOffset);
        const double w = f * Text::PageFonts::standard().advance(text);
        const double left = std::min(xO, xN), right = std::max(xO, xN);
        double at = (left + right) / 2.0 - w / 2.0;
        // The text needs a gap on both sides: with a width of 100 and a gap of 20, a span of 120
        // is too narrow, since 140 is needed.
        if (w + 2.0 * g > right - left) {
            // Too wide for its own span: beside it, on its own line drawn on,
            // where no line of this row or of a row below and no mark is.
            FreeBand band(y + dimension_rows::textBottom(lettering), y + dimension_rows::textTop(lettering));
            band.block(xO - g, xO + g);
            // Starts at this row, since the lines of the rows above end higher up. The origin line
            // is blocked separately because all rows share it.
            for (std::size_t k = row; k < ends.size(); ++k)
                band.block(ends[k] - g, ends[k] + g);
            for (const math::AlignRect& mark : beside)
                band.blockBox(mark, g);
            double free = 0.0;
            // If no free place is found, the text stays centred on its span.
            if (band.nearestFree(at, w, left - w - 3.0 * g, right + 3.0 * g, free))
                at = free;
        }
        // The dimension line is lengthened to reach under a text that stands beside its span.
        append(out, {line(Point(xO, 0.0), Point(xO, y)), line(Point(xN, 0.0), Point(xN, y)),
                     line(Point(std::max(right, at + w), y + dimension_rows::dimensionLine(lettering)),
                          Point(std::min(left, at), y + dimension_rows::dimensionLine(lettering))),
                     label(text, Point(at + w / 2.0, y + dimension_rows::textLift(lettering)), 1, 2, 0.0,
                           lettering.textHeight())});
        y -= dimension_rows::rowStep(lettering);
        ++row;
    }
}

void BeamWithDimensionsView::appendNotchMarks(PrimitiveList& out) const
{
    std::vector<circled_marks::Mark> marks;
    for (const auto& owned : beam->getDishes()) {
        const logic_model::Dish& notch = *owned;
        if (notch.getKind() == logic_model::Dish::kSlabSeat)
            continue;
        // In this mode square notches go unmarked: angles of 90, -90 or 89.7 are skipped, while 45
        // gets its mark.
        if (notchMarkMode == kAngledNotchMarks && math::round(std::fabs(notch.getAngle()), 0) == 90.0)
            continue;
        const double x = drawnX(notch.getPosition());
        const double r = circled_marks::radiusFor(notch.getMark(), lettering);
        // Each mark carries the range it needs along the log, its radius and a gap on both sides,
        // for layOut to work with. Notches at the log's ends are marked too, although they get no
        // dimension.
        marks.push_back({notch.getMark(), x, x - r - lettering.gap(), x + r + lettering.gap()});
    }
    circled_marks::layOut(out, marks, notchMarkBase(), lettering.gap(), lettering);
}

double BeamWithDimensionsView::notchMarkBase() const
{
    // Over the log's top, clear of it.
    double top = 0.0;
    for (const auto& point : {logRect.vertices[0], logRect.vertices[3]})
        top = std::max(top, point.y);
    // Marks are centred on their y, so half a mark's height is added to the log's top. A low log
    // keeps the usual height, a tall one pushes the marks up.
    return std::max(lettering.scaled(kNotchMarkY),
                    top + 0.1 * lettering.fontSize() + circled_marks::halfHeight(circled_marks::leastRadius(lettering)));
}

void BeamWithDimensionsView::appendSlabTypeMarks(PrimitiveList& out, std::vector<math::AlignRect>& beside) const
{
    // Down the left of the log, below the mark of its start end when that
    // stands there.
    double floor = std::numeric_limits<double>::max();
    // A box whose right side is below 0 stands left of the log. If there is none, floor stays at
    // the largest double and the fixed step alone decides.
    for (const math::AlignRect& mark : beside)
        if (mark.right < 0.0)
            floor = std::min(floor, mark.bottom);
    const double g = lettering.gap();
    double y = lettering.scaled(kFirstTypeMarkY);
    for (const logic_model::Dish* type : slabNotchTypes) {
        const double r = circled_marks::radiusFor(type->getMark(), lettering);
        const double h = circled_marks::halfHeight(r);
        // Hexagons one above the other keep a narrow gap, as notch marks do.
        y = std::min(y - lettering.scaled(kTypeMarkStep), floor - 0.1 * lettering.fontSize() - h);
        // The mark moves further left when its radius and two gaps exceed the usual distance. Its
        // box joins beside, so the texts of the main row keep clear of it.
        beside.push_back(appendMark(out, type->getMark(),
                                    Point(-std::max(-lettering.scaled(kTypeMarkX), r + 2.0 * g), y), lettering));
        floor = y - h;
    }
}

void BeamWithDimensionsView::appendEndMarks(PrimitiveList& out, std::vector<math::AlignRect>& beside) const
{
    const logic_model::BeamProfile* section = beam->getBeamProfile();
    // The marks stand at half the row height of the profile, or on the base line when the beam has
    // no profile.
    const double middle = section ? section->getRowHeight() / 2.0 : 0.0;
    const double L = logic_model::cutLength(*beam);
    const bool reversed = beam->isReversed();
    const auto place = [&](const logic_model::BeamEnd* end, bool left) {
        // An end that is missing or has no mark text is passed over and takes no room in beside.
        if (!end || end->getMark().empty())
            return;
        // Beside the log's end, clear of it however wide the mark grows.
        const double off =
            std::max(lettering.scaled(kEndMarkGap), circled_marks::radiusFor(end->getMark(), lettering) + lettering.gap());
        beside.push_back(appendMark(out, end->getMark(), Point(xScale * (left ? -off : L + off), middle), lettering));
    };
    // A reversed log is drawn mirrored, so its start end is on the right and its finish end on the
    // left.
    place(beam->getStartEnd(), !reversed);
    place(beam->getFinishEnd(), reversed);
}

}  // namespace View2D
