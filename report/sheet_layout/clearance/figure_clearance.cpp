#include "report/sheet_layout/clearance/figure_clearance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include <boost/make_shared.hpp>

#include "report/sheet_layout/clearance/figure_places.h"
#include "report/sheet_layout/clearance/page_obstacles.h"
#include "report/sheet_layout/clearance/stroke_breaking.h"
#include "report/sheet_layout/clearance/text_frame.h"

namespace logic_model {
namespace report {
namespace {

using clearance::FigurePlace;
using clearance::kRunsWith;
using clearance::PageObstacles;
using clearance::placeFirstFitting;
using math::AlignRect;
using math::geometry2D::Point;

// Figures move in steps of a quarter of their letters' height, and off
// their line at most one and a half heights: further they no longer read as
// the line's.
constexpr double kFigureStep = 0.25;
constexpr double kFurthestOffLine = 1.5;
// Beyond a line's end a figure tries this many steps out, past the ticks and
// extension lines that stand there.
constexpr int kStepsBeyondEnd = 12;
// The most places tried between a line's ends: a sheet's length in steps of
// a figure's size with room to spare.
constexpr double kMostStepsAlongLine = 4000.0;
// A figure a row apart stands across its line, beyond the reach of the
// extension lines past it, at most this many of its letters' heights
// further off; it is tried after every place on its own side.
constexpr double kFurthestRowApart = 1.0;
constexpr int kRowApartPreference = 4;

TextFrame shifted(TextFrame frame, double along, double off)
{
    frame.origin = frame.at(along, off);
    return frame;
}

bool within(const AlignRect& box, const AlignRect& area)
{
    return box.left >= area.left && box.right <= area.right && box.bottom >= area.bottom && box.top <= area.top;
}

// The figures that fit between their line's ends come first, the crowded
// ones after them: a span wide enough for its figure keeps it, and a
// neighbour too wide for its own span makes room round it.
std::vector<DimensionFigure> spanFirst(const std::vector<DimensionFigure>& figures)
{
    std::vector<DimensionFigure> ordered = figures;
    std::stable_partition(ordered.begin(), ordered.end(), [](const DimensionFigure& figure) {
        TextFrame letters;
        return !figure.line || !figure.text || !printedSheetFrame(*figure.text, letters) ||
               letters.s1 - letters.s0 + 2.0 * kLineGapToText <=
                   (figure.line->getEnd() - figure.line->getStart()).length();
    });
    return ordered;
}

// One figure being set: its letters from the baseline up (the figure's own
// line runs under them), the box that must stay clear (the letters and the
// gap round them), and the page it must keep clear of.
struct FigureSetting {
    const DimensionFigure& figure;
    TextFrame letters;
    TextFrame clear;
    const AlignRect& area;
    PageObstacles& obstacles;
    const std::vector<TextFrame>* chainBands = nullptr;

    double step() const { return kFigureStep * letters.size; }
    bool fitsAt(double along, double off) const
    {
        const TextFrame moved = shifted(clear, along, off);
        if (!within(moved.bounds(), area) || !obstacles.isClear(moved, shifted(letters, along, off), figure.text))
            return false;
        if (!chainBands || !figure.alongItself)
            return true;
        const TextFrame ink = shifted(letters, along, off);
        return std::none_of(chainBands->begin(), chainBands->end(),
                            [&](const TextFrame& band) { return ink.overlaps(band); });
    }
    bool fits(const FigurePlace& place) const { return fitsAt(place.along, place.off); }
    void moveBy(double along, double off) const
    {
        figure.text->setPosition(figure.text->getPosition() + letters.along * along + letters.up * off);
        obstacles.moveText(figure.text, shifted(letters, along, off));
    }
};

FigureSetting settingOf(const DimensionFigure& figure, const TextFrame& printed, const AlignRect& area,
                        PageObstacles& obstacles)
{
    TextFrame clear = printed;
    clear.s0 -= kLineGapToText;
    clear.s1 += kLineGapToText;
    clear.t0 = 0.0;
    clear.t1 += kLineGapToText;
    TextFrame letters = printed;
    letters.t0 = std::max(letters.t0, 0.0);
    return {figure, letters, clear, area, obstacles};
}

// Along the member, and across it as far as a member's width leaves room
// (the mark may have been set off its middle); a mark longer than every
// free stretch of its member (a short piece at the apex between two
// rafters) stands beside it, as far off as a dimension's figure stands off
// its line. False when it fits nowhere.
bool setAlongMember(const FigureSetting& setting)
{
    const TextFrame& letters = setting.letters;
    const double step = setting.step();
    const double reach = 2.0 * (letters.s1 - letters.s0);
    const double across = setting.figure.across * letters.size;
    const double beside = std::max(across, kFurthestOffLine * letters.size);
    std::vector<FigurePlace> places;
    for (double along = 0.0; along <= reach; along += step)
        for (double off = 0.0; off <= beside; off += step)
            for (const double sign : {1.0, -1.0})
                for (const double side : {1.0, -1.0})
                    places.push_back({off <= across ? 0 : 1, along + 2.0 * off, sign * along, side * off, false});
    const auto found = placeFirstFitting(places, [&](const FigurePlace& place) { return setting.fits(place); });
    if (found == places.end())
        return false;
    setting.moveBy(found->along, found->off);
    return true;
}

// Where lines cross the whole run (axis lines across a chain of close axes)
// no place is clear of them: the figure still keeps off the other figures,
// a row apart where its neighbour stands (`middle` along its line, on the
// side it stands first), and the lines open behind it.
void setApartFromFigures(const FigureSetting& setting, double middle, double side)
{
    // The whole printed box, descenders too, and the gap round it.
    TextFrame apart = setting.letters;
    printedSheetFrame(*setting.figure.text, apart);
    apart.s0 -= kLineGapToText;
    apart.s1 += kLineGapToText;
    apart.t0 -= kLineGapToText;
    apart.t1 += kLineGapToText;
    const double row = apart.t1 - apart.t0;
    for (const double off : {0.0, side * row, -side * row, side * 2.0 * row}) {
        const double along = off == 0.0 ? 0.0 : middle;
        const TextFrame moved = shifted(apart, along, off);
        const AlignRect box = moved.bounds();
        if (!within(box, setting.area) || setting.obstacles.overPrints(box, moved, setting.figure.text))
            continue;
        setting.moveBy(along, off);
        break;
    }
}

// A dimension's figure on its line, past an end of it or off it; false when
// it stays where it was (a line across the text, or no place clear).
bool setOnLine(const FigureSetting& setting, View2D::PrimitiveList& extensions)
{
    const View2D::Line2D& line = *setting.figure.line;
    const TextFrame& letters = setting.letters;
    const TextFrame& clear = setting.clear;
    const AlignRect& area = setting.area;
    const double step = setting.step();
    const Point a = letters.local(line.getStart()), b = letters.local(line.getEnd());
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0.0 || std::fabs(b.y - a.y) > kRunsWith * length)
        return false;
    const double lineFrom = std::min(a.x, b.x), lineTo = std::max(a.x, b.x);
    // Only places inside the drawing area can fit, so the search along
    // the line keeps within the area's reach, in a bounded number of
    // steps: a line far longer than its figure (a drawing laid out at a
    // tiny scale) would otherwise give it places without end.
    double areaFrom = std::numeric_limits<double>::infinity(), areaTo = -areaFrom;
    for (const Point& corner : {Point(area.left, area.bottom), Point(area.right, area.bottom),
                                Point(area.right, area.top), Point(area.left, area.top)}) {
        areaFrom = std::min(areaFrom, letters.local(corner).x);
        areaTo = std::max(areaTo, letters.local(corner).x);
    }
    const double alongFrom = std::max(lineFrom, areaFrom), alongTo = std::min(lineTo, areaTo);
    const double alongStep = std::max(step, (alongTo - alongFrom) / kMostStepsAlongLine);
    // Past an end the line goes on from that end to under the figure's
    // far end: that piece must not run through another text either (a
    // course scale's figure beside a level mark).
    const auto extensionOf = [&](const FigurePlace& place) {
        const bool past = place.along > 0.0;
        const double reach = past ? place.along + letters.s1 : place.along + letters.s0;
        const Point end = past == (a.x > b.x) ? line.getStart() : line.getEnd();
        return std::make_pair(end, end + letters.along * (reach - (past ? lineTo : lineFrom)));
    };
    const auto fitsOnLine = [&](const FigurePlace& place) {
        if (!setting.fits(place))
            return false;
        if (!place.beyondEnd)
            return true;
        const auto [end, to] = extensionOf(place);
        return !setting.obstacles.strikesText(end, to, setting.figure.text);
    };
    // Off the line on the side the figure stands.
    const double side = (a.y + b.y) / 2.0 <= 0.0 ? 1.0 : -1.0;
    // The middle of the line's span within the area.
    const double middle = (std::max(lineFrom, alongFrom) + std::min(lineTo, alongTo) - clear.s0 - clear.s1) / 2.0;
    std::vector<FigurePlace> places;
    // Wholly over the line between its ends.
    // Counted, not summed: far from the origin a step may be too small
    // to change the sum.
    const double first = alongFrom - clear.s0, last = alongTo - clear.s1;
    const double steps = last >= first ? std::floor((last - first) / alongStep) : -1.0;
    places.reserve(static_cast<std::size_t>(kFurthestOffLine / kFigureStep + 1.0) *
                   static_cast<std::size_t>(std::max(0.0, steps + 1.0) + 2.0 * kStepsBeyondEnd));
    for (double off = 0.0; off <= kFurthestOffLine * letters.size; off += step) {
        const int offPreference = off > 0.0 ? 2 : 0;
        for (double k = 0.0; k <= steps; ++k) {
            const double along = first + k * alongStep;
            places.push_back({offPreference, std::fabs(along) + off, along, side * off, false});
        }
        // Just past either end.
        for (int k = 0; k < kStepsBeyondEnd; ++k) {
            const double out = k * step;
            places.push_back({offPreference + 1, out + off, lineTo - clear.s0 + out, side * off, true});
            places.push_back({offPreference + 1, out + off, lineFrom - clear.s1 - out, side * off, true});
        }
    }
    // A figure wider than its span in a close chain has its own
    // extension lines through it on its side: it goes a row apart, to
    // the line's other side past the extension lines' ends, between its
    // own ticks. The next figure of the chain, no longer printed over,
    // keeps its place and has its lines opened behind it, so that the
    // figures of a crowded run alternate about the line.
    const double crossed = clear.t1 - clear.t0;
    for (double off = crossed; off <= crossed + kFurthestRowApart * letters.size; off += step)
        places.push_back({kRowApartPreference, off, middle, -side * off, false});
    const auto onLine = placeFirstFitting(places, fitsOnLine);
    if (onLine == places.end()) {
        setApartFromFigures(setting, middle, side);
        return false;
    }
    const math::geometry2D::Vector shift = letters.along * onLine->along + letters.up * onLine->off;
    setting.figure.text->setPosition(setting.figure.text->getPosition() + shift);
    setting.obstacles.moveText(setting.figure.text, shifted(letters, onLine->along, onLine->off));
    if (onLine->beyondEnd) {
        const auto [end, to] = extensionOf(*onLine);
        auto piece = boost::make_shared<View2D::Line2D>(line);
        piece->setPoints(end, to);
        setting.obstacles.addStroke(end, to);
        extensions.push_back(piece);
    }
    return true;
}

}  // namespace

std::vector<View2D::Label2D*> setFiguresClear(const std::vector<DimensionFigure>& figures,
                                              const std::vector<const View2D::PrimitiveList*>& page,
                                              const math::AlignRect& area, View2D::PrimitiveList& extensions,
                                              const std::vector<TextFrame>* chainBands)
{
    std::vector<View2D::Label2D*> unplaced;
    if (figures.empty())
        return unplaced;
    PageObstacles obstacles(page);
    for (const DimensionFigure& figure : spanFirst(figures)) {
        TextFrame printed;
        if (!figure.text || !printedSheetFrame(*figure.text, printed) || printed.size <= 0.0)
            continue;
        FigureSetting setting = settingOf(figure, printed, area, obstacles);
        setting.chainBands = chainBands;
        if (setting.fitsAt(0.0, 0.0) || (!figure.line && !figure.alongItself))
            continue;
        const bool placed = figure.line ? setOnLine(setting, extensions) : setAlongMember(setting);
        if (!placed)
            unplaced.push_back(figure.text);
    }
    return unplaced;
}

}  // namespace report
}  // namespace logic_model
