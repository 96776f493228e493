#include "view2d/elements/report/blank_with_beams_view.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <boost/make_shared.hpp>

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cut_length.h"
#include "view2d/elements/report/beam_with_dimensions_view.h"
#include "view2d/elements/report/circled_marks.h"
#include "view2d/elements/report/dimension_rows.h"
#include "view2d/elements/report/drawing_kit.h"
#include "view2d/elements/report/free_band.h"
#include "view2d/elements/single_precision.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/page_fonts.h"

namespace View2D {

using math::geometry2D::Point;
using namespace drawing_kit;

namespace {

// At the design lettering (lettering.h):
// cut and notch marks run at least this far below the stock log;
constexpr double kMarkDepth = -400.0;
// the notch marks' first row, as over a single part;
constexpr double kNotchMarkY = 320.0;
// the height of the bar's own texts: the parts' marks and the positions.
constexpr int kTextHeight = 16;

bool isNotchOnTheFaces(int kind)
{
    using logic_model::Dish;
    return kind == Dish::kLowerHalfBowl || kind == Dish::kUpperHalfBowl || kind == Dish::kBowl ||
           kind == Dish::kEndHalfBowl || kind == Dish::kEndHalfBowlMirrored;
}

// The bar's own texts.
Lettering barLettering(const Lettering& lettering) { return Lettering(lettering.height(kTextHeight)); }

// Every stroke of the primitive as segments.
template <class F>
void forEachStroke(const BaseObject2D& primitive, F&& f)
{
    switch (primitive.getTypeId()) {
    case kLine2D: {
        const auto& l = static_cast<const Line2D&>(primitive);
        f(l.getStart(), l.getEnd());
        break;
    }
    case kPolyline2D:
    case kArc2D:
    case kPolygon2D: {
        const auto& points = static_cast<const Polyline2D&>(primitive).getPoints();
        for (std::size_t i = 1; i < points.size(); ++i)
            f(points[i - 1], points[i]);
        if (primitive.getTypeId() == kPolygon2D && points.size() > 2)
            f(points.back(), points.front());
        break;
    }
    default:
        break;
    }
}

// One part as it lies on the bar: its drawing moved to its place and what
// is written about it.
struct PartOnBar {
    double start = 0.0;  // drawn
    double length = 0.0;
    double height = 0.0;
    PrimitiveList drawing;
    std::string mark;
    std::vector<dimension_rows::Span> chain;
    std::vector<circled_marks::Mark> marks;
};

// A position written along its line below the bar: at the cut ends of the
// parts, at notches on request, at the bar's start and its stock end.
struct Position {
    double x = 0.0;
    std::string text;
    bool right = false;  // written right of its line (the stock end)
    int row = 0;
    double anchorX = 0.0;
};

double sectionHeight(const logic_model::CommonBeam& part)
{
    const logic_model::BeamProfile* section = part.getBeamProfile();
    return section ? section->getRowHeight() : 0.0;
}

void moveAll(PrimitiveList& list, double by)
{
    for (const auto& primitive : list)
        primitive->transform(math::geometry2D::translation(by, 0.0));
}

// A turned text's box beside its line: a text turned along a line prints
// from 0.588 to 1.705 of its size left of its anchor; on the right of the
// line it stands as far from it.
double anchorBeside(double x, bool right, double fontSize) { return right ? x + (0.588 + 1.705) * fontSize : x; }
double boxLeftOf(double anchor, double fontSize) { return anchor - 1.705 * fontSize; }
double boxWidth(double fontSize) { return (1.705 - 0.588) * fontSize; }

template <class Primitive>
boost::shared_ptr<Primitive> moved(boost::shared_ptr<Primitive> primitive, double by)
{
    primitive->transform(math::geometry2D::translation(by, 0.0));
    return primitive;
}

// Which row each position's text stands in and where, rows from the chain
// down: each text on its own side of its line, or on the other, or a row
// lower. Kept clear of the lines that run on down through the row, where
// those leave room for any; else (or asked not to keep clear) as the
// row's other texts leave room, the lines opened behind it.
struct PositionRows {
    int rows = 0;
    std::vector<int> row;
    std::vector<double> anchorX;
    std::vector<bool> opened;
};
PositionRows positionRows(const std::vector<Position>& positions, double g, double f, bool clearOfLines);

PartOnBar placePart(logic_model::CommonBeam& part, double drawn, double sawCuts, bool notchPositions,
                    const Lettering& lettering, std::vector<Position>& positions);
double appendPartMarks(PrimitiveList& out, const std::vector<PartOnBar>& onBar, const Lettering& lettering);
void appendNotchMarks(PrimitiveList& out, const std::vector<PartOnBar>& onBar, double top, const Lettering& lettering);
void appendPositions(PrimitiveList& out, const std::vector<PartOnBar>& onBar, std::vector<Position>& positions,
                     const Lettering& lettering);

}  // namespace

BlankWithBeamsView::BlankWithBeamsView(const Bar& bar)
    : stockLength(bar.stockLength), remainingLength(bar.remainingLength), thirdValue(bar.thirdValue),
      parts(bar.parts)
{
    const logic_model::ProjectParamsOptimization& settings = logic_model::getProjectParams().optimization;
    sawCutWidth = settings.sawCut;
    endTrim = settings.endTrim;
    notchPositions = settings.optimizationFlag2 != 0;
}

Color BlankWithBeamsView::remainderFill()
{
    return Color(single(0.7f), single(0.7f), single(0.7f), 1.0);
}

void BlankWithBeamsView::getPrimitives(PrimitiveList& out) const
{
    std::vector<PartOnBar> onBar;
    std::vector<Position> positions{{0.0, wholeNumber(0.0)}};
    double drawn = 0.0;
    double sawCuts = 0.0;
    double height = 0.0;
    for (logic_model::CommonBeam* part : parts) {
        if (!part)
            continue;
        onBar.push_back(placePart(*part, drawn, sawCuts, notchPositions, lettering, positions));
        height = part->getHeight();
        drawn += cutLength(*part);
        positions.push_back({drawn, wholeNumber(drawn + sawCuts)});
        sawCuts += sawCutWidth;
    }
    const double r = remainingLength;
    if (r > 0.0) {
        auto rest = polygon({Point(0, 0), Point(0, height), Point(r, height), Point(r, 0)});
        rest->setFilled(true);
        rest->setFillColor(remainderFill());
        out.push_back(moved(rest, drawn));
        // The stock length closes the bar beyond its end line, where no
        // other position stands.
        positions.push_back({drawn + r, wholeNumber(stockLength - endTrim), true});
    }
    const double top = appendPartMarks(out, onBar, lettering);
    appendNotchMarks(out, onBar, top, lettering);
    appendPositions(out, onBar, positions, lettering);
    for (PartOnBar& part : onBar)
        out.splice(out.end(), part.drawing);
}

namespace {

PartOnBar placePart(logic_model::CommonBeam& part, double drawn, double sawCuts, bool notchPositions,
                    const Lettering& lettering, std::vector<Position>& positions)
{
    PartOnBar placed;
    placed.start = drawn;
    placed.length = cutLength(part);
    placed.mark = part.getLabel() + (part.isReversed() ? "*" : "");
    const double L = placed.length;
    auto* log = part.getKind() == logic_model::CommonBeam::kLogKind ? dynamic_cast<logic_model::Beam*>(&part)
                                                                     : nullptr;
    if (!log) {
        placed.height = sectionHeight(part);
        const double h = placed.height;
        placed.drawing.push_back(polyline({Point(0, 0), Point(0, h), Point(L, h), Point(L, 0), Point(0, 0)}));
        placed.chain.push_back({drawn, drawn + L, wholeNumber(L)});
        moveAll(placed.drawing, drawn);
        return placed;
    }
    placed.height = part.getHeight();
    const BeamWithDimensionsView view(log, 1.0, 0, BeamWithDimensionsView::kAllNotchMarks, 1);
    view.appendLogDrawing(placed.drawing);
    moveAll(placed.drawing, drawn);
    const auto drawnAt = [&](double position) { return log->isReversed() ? L - position : position; };

    // The chain of the notches along the part, as the part's own drawing
    // measures it.
    std::set<double> along{0.0, L};
    for (double p : view.getPositions())
        along.insert(drawnAt(p));
    for (auto b = std::next(along.begin()); b != along.end(); ++b) {
        const double a = *std::prev(b);
        placed.chain.push_back({drawn + a, drawn + *b, wholeNumber(*b - a)});
    }

    const double g = lettering.gap();
    const auto markAt = [&](const std::string& text, double x) {
        // A mark may give way as far as its own size, within its own part.
        const double reach = circled_marks::radiusFor(text, lettering) + g;
        placed.marks.push_back({text, x, std::min(x, std::max(x - reach, drawn)),
                                std::max(x, std::min(x + reach, drawn + L))});
    };
    for (const auto& notch : log->getDishes()) {
        if (notch->getKind() == logic_model::Dish::kSlabSeat)
            continue;
        markAt(notch->getMark(), drawn + drawnAt(notch->getPosition()));
    }
    // A kind of slab seat is marked over its first seat.
    for (const logic_model::Dish* type : view.getSlabNotchTypes())
        markAt(type->getMark(), drawn + drawnAt(type->getPosition()));

    if (notchPositions)
        for (const auto& notch : log->getDishes()) {
            const double p = notch->getPosition();
            if (!isNotchOnTheFaces(notch->getKind()) || !(10.0 < p && p < L - 10.0))
                continue;
            // Where the notch lies on the bar, the part turned or not.
            const double x = drawnAt(p);
            positions.push_back({drawn + x, wholeNumber(drawn + sawCuts + x)});
        }
    return placed;
}

double appendPartMarks(PrimitiveList& out, const std::vector<PartOnBar>& onBar, const Lettering& lettering)
{
    const Lettering own = barLettering(lettering);
    const double f = own.fontSize();
    const double g = own.gap();
    double top = 0.0;
    for (const PartOnBar& part : onBar) {
        top = std::max(top, part.height);
        for (const auto& primitive : part.drawing)
            forEachStroke(*primitive, [&](const Point& a, const Point& b) { top = std::max({top, a.y, b.y}); });
    }
    // A mark stands in its part, in the middle of it or as near as the
    // strokes of the part (notches, seats, dowels, ends) leave it room;
    // one that finds none stands over its part, in rows above the bar.
    std::vector<FreeBand> rows;
    const double pitch = (0.612 + 0.505) * f + g;
    for (const PartOnBar& part : onBar) {
        if (part.mark.empty())
            continue;
        auto text = label(part.mark, Point(0, 0), 1, 1, 0.0, own.textHeight());
        const math::AlignRect box = Text::printedRect(*text);
        const double w = box.width();
        const double middle = part.start + part.length / 2.0;
        const double y = part.height / 2.0;
        // Strokes above and below the letters may pass closer than those
        // beside them: the letters' own ascent and descent are room enough.
        FreeBand inside(y + box.bottom - 0.1 * f, y + box.top + 0.1 * f);
        for (const auto& primitive : part.drawing)
            forEachStroke(*primitive, [&](const Point& a, const Point& b) { inside.blockSegment(a, b, g); });
        double at = 0.0;
        if (inside.nearestFree(middle - w / 2.0, w, part.start + g, part.start + part.length - g - w, at)) {
            text->setPosition(Point(at + w / 2.0, y));
            out.push_back(text);
            continue;
        }
        for (std::size_t n = 0;; ++n) {
            if (n == rows.size()) {
                const double bottom = top + g + pitch * static_cast<double>(n);
                rows.emplace_back(bottom, bottom + pitch - g);
            }
            if (!rows[n].nearestFree(middle - w / 2.0, w, middle - w / 2.0, middle - w / 2.0, at))
                continue;
            rows[n].block(at - g, at + w + g);
            text->setPosition(Point(middle, rows[n].bottom() - box.bottom));
            out.push_back(text);
            break;
        }
    }
    return rows.empty() ? top : rows.back().top();
}

void appendNotchMarks(PrimitiveList& out, const std::vector<PartOnBar>& onBar, double top, const Lettering& lettering)
{
    std::vector<circled_marks::Mark> marks;
    for (const PartOnBar& part : onBar)
        marks.insert(marks.end(), part.marks.begin(), part.marks.end());
    double largest = circled_marks::leastRadius(lettering);
    for (const circled_marks::Mark& mark : marks)
        largest = std::max(largest, circled_marks::radiusFor(mark.text, lettering));
    const double base = std::max(lettering.scaled(kNotchMarkY),
                                 top + 0.1 * lettering.fontSize() + circled_marks::halfHeight(largest));
    circled_marks::layOut(out, marks, base, lettering.gap(), lettering);
}

void appendPositions(PrimitiveList& out, const std::vector<PartOnBar>& onBar, std::vector<Position>& positions,
                     const Lettering& lettering)
{
    std::sort(positions.begin(), positions.end(), [](const Position& a, const Position& b) { return a.x < b.x; });
    // One text for a place written twice (notches over and under the log).
    positions.erase(std::unique(positions.begin(), positions.end(),
                                [](const Position& a, const Position& b) {
                                    return std::fabs(a.x - b.x) < 0.5 && a.text == b.text;
                                }),
                    positions.end());
    std::vector<double> lines;
    for (const Position& p : positions)
        lines.push_back(p.x);

    // The chain of every part on one row; texts too wide for their spans
    // below it, clear of the position lines that run down through, or
    // where those stand too close, with the lines opened behind them.
    std::vector<dimension_rows::Span> chain;
    for (const PartOnBar& part : onBar)
        chain.insert(chain.end(), part.chain.begin(), part.chain.end());
    std::vector<math::AlignRect> openings;
    const double lowest =
        dimension_rows::appendChain(out, chain, -dimension_rows::rowStep(lettering), lines, lettering, &openings);

    // The positions turned along their lines, in rows below the chain.
    const Lettering own = barLettering(lettering);
    const double f = own.fontSize();
    const double g = own.gap();
    double longest = 0.0;
    for (const Position& p : positions)
        longest = std::max(longest, f * Text::PageFonts::standard().advance(p.text));
    // Whole units, as a text's anchor is: each line ends at its text's foot.
    const double pitch = std::ceil(longest + g);
    const double firstFoot = std::floor(std::min(lettering.scaled(kMarkDepth), lowest - g - longest));
    const PositionRows clear = positionRows(positions, g, f, true);
    const PositionRows packed = positionRows(positions, g, f, false);
    // Lines kept whole read best, unless they cost more than a row.
    const PositionRows& chosen = clear.rows <= packed.rows + 1 ? clear : packed;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions[i].row = chosen.row[i];
        positions[i].anchorX = chosen.anchorX[i];
        if (!chosen.opened[i])
            continue;
        const double foot = firstFoot - pitch * positions[i].row;
        const double left = boxLeftOf(positions[i].anchorX, f);
        openings.emplace_back(left, foot, left + boxWidth(f),
                              foot + f * Text::PageFonts::standard().advance(positions[i].text));
    }
    for (const Position& p : positions) {
        const double foot = firstFoot - pitch * p.row;
        appendOpenedLine(out, Point(p.x, 0), Point(p.x, foot), openings, g);
        out.push_back(label(p.text, Point(p.anchorX, foot), 2, 2, 90.0, own.textHeight()));
    }
}

PositionRows positionRows(const std::vector<Position>& positions, double g, double f, bool clearOfLines)
{
    PositionRows out;
    out.row.assign(positions.size(), 0);
    out.anchorX.assign(positions.size(), 0.0);
    out.opened.assign(positions.size(), false);
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < positions.size(); ++i)
        pending.push_back(i);
    for (int row = 0; !pending.empty(); ++row) {
        // The row's texts, and those with the lines that run on through it.
        FreeBand texts(0.0, 1.0), withLines(0.0, 1.0);
        if (clearOfLines)
            for (const std::size_t i : pending)
                withLines.block(positions[i].x - g, positions[i].x + g);
        const auto tryPlace = [&](std::size_t i, const FreeBand& in) {
            for (const bool right : {positions[i].right, !positions[i].right}) {
                const double anchor = anchorBeside(positions[i].x, right, f);
                const double left = boxLeftOf(anchor, f);
                double at = 0.0;
                if (in.nearestFree(left, boxWidth(f), left, left, at)) {
                    texts.block(at - g, at + boxWidth(f) + g);
                    withLines.block(at - g, at + boxWidth(f) + g);
                    out.anchorX[i] = anchor;
                    out.row[i] = row;
                    return true;
                }
            }
            return false;
        };
        std::vector<std::size_t> later;
        for (const std::size_t i : pending)
            if (!tryPlace(i, clearOfLines ? withLines : texts))
                later.push_back(i);
        if (later.size() == pending.size()) {
            // No line leaves room: as many as the row's texts leave room
            // for, the lines opened behind them.
            later.clear();
            for (const std::size_t i : pending) {
                if (tryPlace(i, texts))
                    out.opened[i] = true;
                else
                    later.push_back(i);
            }
        }
        if (!clearOfLines)
            for (const std::size_t i : pending)
                out.opened[i] = true;
        pending.swap(later);
        out.rows = row + 1;
    }
    return out;
}

}  // namespace
}  // namespace View2D
