#include "report/sheet_layout/sheet_text_clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include <boost/make_shared.hpp>

#include "geometry/lines/segment_box_clip.h"
#include "report/output/line_widths.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/polyline_2d.h"
#include "view2d/framework/text/label_metrics.h"

namespace logic_model {
namespace report {
namespace {

using math::AlignRect;
using math::geometry2D::Point;

// Sheet units (0.01 mm) per page unit (0.1 mm), the unit texts are measured in.
constexpr double kSheetPerPage = 10.0;
// A text keeps this far (0.3 mm) from a stroke beside it: half the printed
// line's width and a gap the eye sees.
constexpr double kTextClearance = 30.0;
// Pieces shorter than this (0.5 mm) are not drawn: a stub between two
// texts reads as a stray mark, not as part of its line.
constexpr double kShortestPiece = 50.0;
// A stroke rising less than this per unit along the text runs with it (a
// course's edge above or below the label) and is no obstacle to moving it.
constexpr double kAlongText = 0.18;
// Two words of one line stand at least a blank of their font apart (its
// width in font sizes), or they read as one: "850150".
constexpr double kBlank = 0.278;
// The cells things are filed under: at most 5 mm square, at least 0.5 mm.
constexpr double kCell = 500.0;
constexpr double kSmallestCell = 50.0;

struct Segment {
    Point a, b;
};

template <class F>
void forEachStroke(const View2D::BaseObject2D& primitive, F&& f)
{
    switch (primitive.getTypeId()) {
    case View2D::kLine2D: {
        const auto& line = static_cast<const View2D::Line2D&>(primitive);
        f(line.getStart(), line.getEnd());
        break;
    }
    case View2D::kPolyline2D:
    case View2D::kArc2D:
    case View2D::kPolygon2D: {
        const auto& points = static_cast<const View2D::Polyline2D&>(primitive).getPoints();
        for (std::size_t i = 1; i < points.size(); ++i)
            f(points[i - 1], points[i]);
        // The page closes a polygon's outline (an arc's it leaves open).
        if (primitive.getTypeId() == View2D::kPolygon2D && points.size() > 2)
            f(points.back(), points.front());
        break;
    }
    default:
        break;
    }
}

// The x range [x0, x1] of the segment within the band y0..y1; false when it
// stays outside the band.
bool rangeInBand(const Segment& s, double y0, double y1, double& x0, double& x1)
{
    double t0 = 0.0, t1 = 1.0;
    if (!math::clipSegmentToBox(s.a, s.b, AlignRect(std::min(s.a.x, s.b.x) - 1.0, y0, std::max(s.a.x, s.b.x) + 1.0, y1), t0, t1))
        return false;
    const double xa = s.a.x + (s.b.x - s.a.x) * t0, xb = s.a.x + (s.b.x - s.a.x) * t1;
    x0 = std::min(xa, xb);
    x1 = std::max(xa, xb);
    return true;
}

// Things (given by their boxes) filed by the cells of a square grid laid
// over the rectangle where they are looked for; whatever lies outside it is
// filed in its border cells, so that nothing is missed.
class CellGrid {
public:
    // Cells of about the size given (within 0.5 and 5 mm), fewer and larger
    // on a sheet too big for them or for a few things there: a grid of far
    // more cells than things costs more to lay out than it saves in looking.
    CellGrid(const AlignRect& over, const std::vector<AlignRect>& items, double size) : over_(over)
    {
        constexpr double kMostCellsAlong = 512.0;
        constexpr double kMostCellsPerThing = 4.0;
        const double fewest =
            std::sqrt(std::max(0.0, over.width() * over.height()) / (kMostCellsPerThing * static_cast<double>(items.size() + 1)));
        cell_ = std::max({std::clamp(size, kSmallestCell, kCell), over.width() / kMostCellsAlong,
                          over.height() / kMostCellsAlong, fewest});
        columns_ = static_cast<int>(over.width() / cell_) + 1;
        rows_ = static_cast<int>(over.height() / cell_) + 1;
        // Each cell's things lie together: counted, then placed.
        starts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
        for (const AlignRect& box : items)
            forEachCell(box, [&](std::size_t c) { ++starts_[c + 1]; });
        for (std::size_t c = 1; c < starts_.size(); ++c)
            starts_[c] += starts_[c - 1];
        things_.resize(starts_.back());
        std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
        for (std::size_t k = 0; k < items.size(); ++k)
            forEachCell(items[k], [&](std::size_t c) { things_[next[c]++] = k; });
    }
    const AlignRect& area() const { return over_; }

    // The things of every cell the box meets; one may come more than once.
    template <class F>
    void forEachIn(const AlignRect& box, F&& f) const
    {
        forEachCell(box, [&](std::size_t c) {
            for (std::size_t n = starts_[c]; n < starts_[c + 1]; ++n)
                f(things_[n]);
        });
    }

private:
    template <class F>
    void forEachCell(const AlignRect& box, F&& f) const
    {
        const int j0 = row(box.bottom), j1 = row(box.top), i0 = column(box.left), i1 = column(box.right);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                f(static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(i));
    }
    int column(double x) const
    {
        return std::clamp(static_cast<int>(std::floor((x - over_.left) / cell_)), 0, columns_ - 1);
    }
    int row(double y) const
    {
        return std::clamp(static_cast<int>(std::floor((y - over_.bottom) / cell_)), 0, rows_ - 1);
    }

    AlignRect over_;
    double cell_ = kCell;
    int columns_ = 1, rows_ = 1;
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> things_;
};

bool boxesMeet(const AlignRect& a, const AlignRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

AlignRect boxOf(const Point& a, const Point& b) { return AlignRect(a, b); }

AlignRect grown(const AlignRect& r, double by) { return AlignRect(r.left - by, r.bottom - by, r.right + by, r.top + by); }

// Twice the boxes' mean height: a cell then holds a text's line or two,
// whatever scale the sheet prints at.
double cellFor(const std::vector<AlignRect>& boxes)
{
    double heights = 0.0;
    for (const AlignRect& box : boxes)
        heights += box.height();
    return boxes.empty() ? kCell : 2.0 * heights / static_cast<double>(boxes.size());
}

AlignRect unionOf(const std::vector<AlignRect>& boxes)
{
    AlignRect all = boxes.empty() ? AlignRect() : boxes.front();
    for (const AlignRect& box : boxes)
        all = AlignRect(std::min(all.left, box.left), std::min(all.bottom, box.bottom), std::max(all.right, box.right),
                        std::max(all.top, box.top));
    return all;
}

// The strokes of a drawing that run across upright texts within the places
// where texts are looked for.
class StrokeIndex {
public:
    StrokeIndex(const View2D::PrimitiveList& drawing, const std::vector<AlignRect>& places)
        : segments_(strokesWithin(drawing, unionOf(places))),
          grid_(unionOf(places), boxesOf(segments_), cellFor(places))
    {
        seen_.assign(segments_.size(), 0);
    }

    // Each stroke filed where the box lies, once.
    template <class F>
    void forEachNear(const AlignRect& box, F&& f)
    {
        ++stamp_;
        grid_.forEachIn(box, [&](std::size_t k) {
            if (seen_[k] != stamp_) {
                seen_[k] = stamp_;
                f(segments_[k]);
            }
        });
    }

private:
    static std::vector<Segment> strokesWithin(const View2D::PrimitiveList& drawing, const AlignRect& area)
    {
        std::vector<Segment> segments;
        for (const auto& primitive : drawing)
            if (primitive)
                forEachStroke(*primitive, [&](const Point& a, const Point& b) {
                    if (std::fabs(b.y - a.y) > kAlongText * std::fabs(b.x - a.x) && boxesMeet(boxOf(a, b), area))
                        segments.push_back({a, b});
                });
        return segments;
    }
    static std::vector<AlignRect> boxesOf(const std::vector<Segment>& segments)
    {
        std::vector<AlignRect> boxes;
        boxes.reserve(segments.size());
        for (const Segment& s : segments)
            boxes.push_back(boxOf(s.a, s.b));
        return boxes;
    }

    std::vector<Segment> segments_;
    CellGrid grid_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

// The least shift along x, within reach on the side the sign gives, that is
// in none of the open intervals; false when there is none.
bool leastFreeShift(const std::vector<std::pair<double, double>>& blocked, double sign, double reach, double& shift)
{
    std::vector<double> candidates{0.0};
    for (const auto& [low, high] : blocked)
        candidates.push_back(sign > 0.0 ? high : low);
    std::sort(candidates.begin(), candidates.end(),
              [sign](double l, double r) { return sign * l < sign * r; });
    for (const double d : candidates) {
        if (sign * d < 0.0)
            continue;
        if (sign * d > reach)
            return false;
        const bool free = std::none_of(blocked.begin(), blocked.end(),
                                       [d](const auto& b) { return b.first < d && d < b.second; });
        if (free) {
            shift = d;
            return true;
        }
    }
    return false;
}

bool isUpright(const View2D::Label2D& label) { return std::fmod(label.getAngle(), 360.0) == 0.0; }

// Where a label may stand: its line as far as it may move either way.
AlignRect reachOf(const AlignRect& box)
{
    const double reach = 2.0 * box.width() + kTextClearance;
    return AlignRect(box.left - reach, box.bottom, box.right + reach, box.top);
}

// The text boxes a stroke strikes (grown by the gap all round) and the boxes
// it is opened over once it strikes one (as far again from the text's
// letters, every way, as the gap there asks), filed by cells.
class TextIndex {
public:
    TextIndex(const std::vector<TextFrame>& texts, double gap, double gapAtEnds)
        : strikes_(grownFrames(texts, gap)), strikeBoxes_(boundsOf(strikes_)),
          opened_(openedFrames(strikes_, std::max(0.0, gapAtEnds - gap))),
          grid_(unionOf(boundsOf(opened_)), boundsOf(opened_), cellFor(strikeBoxes_))
    {
        seen_.assign(strikes_.size(), 0);
    }

    // The parts [t0, t1] of the segment a-b to open for the texts it
    // strikes, in order and merged where they meet; a stroke whose ink
    // reaches `ink` either side of its line strikes what that ink meets.
    std::vector<std::pair<double, double>> struckParts(const Point& a, const Point& b, double ink) const
    {
        std::vector<std::pair<double, double>> parts;
        const AlignRect reach = grown(boxOf(a, b), ink);
        if (!boxesMeet(reach, grid_.area()))
            return parts;
        ++stamp_;
        grid_.forEachIn(reach, [&](std::size_t k) {
            double t0 = 0.0, t1 = 0.0;
            if (seen_[k] != stamp_ && boxesMeet(reach, strikeBoxes_[k]) && strikes_[k].clip(a, b, ink, t0, t1) &&
                opened_[k].clip(a, b, 0.0, t0, t1))
                parts.emplace_back(t0, t1);
            seen_[k] = stamp_;
        });
        if (parts.size() < 2)
            return parts;
        std::sort(parts.begin(), parts.end());
        std::vector<std::pair<double, double>> merged;
        for (const auto& part : parts) {
            if (!merged.empty() && part.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, part.second);
            else
                merged.push_back(part);
        }
        return merged;
    }

    // Whether the segment strikes any text: struckParts would not be empty.
    bool strikes(const Point& a, const Point& b, double ink) const
    {
        const AlignRect reach = grown(boxOf(a, b), ink);
        if (!boxesMeet(reach, grid_.area()))
            return false;
        bool struck = false;
        grid_.forEachIn(reach, [&](std::size_t k) {
            double t0 = 0.0, t1 = 0.0;
            struck = struck || (boxesMeet(reach, strikeBoxes_[k]) && strikes_[k].clip(a, b, ink, t0, t1) &&
                                opened_[k].clip(a, b, 0.0, t0, t1));
        });
        return struck;
    }

private:
    static std::vector<TextFrame> grownFrames(const std::vector<TextFrame>& texts, double gap)
    {
        std::vector<TextFrame> frames;
        for (TextFrame frame : texts) {
            frame.s0 -= gap;
            frame.s1 += gap;
            frame.t0 -= gap;
            frame.t1 += gap;
            if (frame.s1 > frame.s0 && frame.t1 > frame.t0)
                frames.push_back(frame);
        }
        return frames;
    }
    static std::vector<TextFrame> openedFrames(const std::vector<TextFrame>& strikes, double further)
    {
        std::vector<TextFrame> frames = strikes;
        for (TextFrame& frame : frames) {
            frame.s0 -= further;
            frame.s1 += further;
            frame.t0 -= further;
            frame.t1 += further;
        }
        return frames;
    }
    static std::vector<AlignRect> boundsOf(const std::vector<TextFrame>& frames)
    {
        std::vector<AlignRect> boxes;
        boxes.reserve(frames.size());
        for (const TextFrame& frame : frames)
            boxes.push_back(frame.bounds());
        return boxes;
    }

    std::vector<TextFrame> strikes_;
    // Their upright boxes, kept: looked at for every stroke near them.
    std::vector<AlignRect> strikeBoxes_;
    std::vector<TextFrame> opened_;
    CellGrid grid_;
    mutable std::vector<unsigned> seen_;
    mutable unsigned stamp_ = 0;
};

// The runs of a path that keep clear of the boxes, each as its points; a
// path no box strikes gives nothing (false).
bool clearRuns(const std::vector<Point>& path, const TextIndex& boxes, double ink,
               std::vector<std::vector<Point>>& runs)
{
    bool struck = false;
    std::vector<Point> run;
    run.reserve(path.size() + 1);
    auto flush = [&] {
        if (run.size() > 1)
            runs.push_back(run);
        run.clear();
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point a = path[i - 1], b = path[i];
        const auto parts = boxes.struckParts(a, b, ink);
        struck = struck || !parts.empty();
        const auto at = [&](double t) { return a + (b - a) * t; };
        double from = 0.0;
        for (const auto& [t0, t1] : parts) {
            if (t0 > from) {
                if (run.empty())
                    run.push_back(at(from));
                run.push_back(at(t0));
            }
            flush();
            from = std::max(from, t1);
        }
        if (from < 1.0) {
            if (run.empty())
                run.push_back(at(from));
            run.push_back(b);
        }
    }
    flush();
    return struck;
}

double runLength(const std::vector<Point>& run)
{
    double length = 0.0;
    for (std::size_t i = 1; i < run.size(); ++i)
        length += (run[i] - run[i - 1]).length();
    return length;
}

// The pieces of a stroked primitive that keep clear of the boxes; false
// (nothing to change) when no box strikes it or it is no stroke. A filled
// outline is left whole: its fill would be lost with it.
bool brokenAtTexts(const View2D::BaseObject2D& primitive, const TextIndex& boxes, Reach reach,
                   std::vector<View2D::PrimitiveList::value_type>& pieces)
{
    const double ink =
        reach == Reach::kInk ? kSheetPerPage * report_output::printedLineWidth(primitive.getLineWidth()) / 2.0 : 0.0;
    const int type = primitive.getTypeId();
    if (type == View2D::kPolygon2D && static_cast<const View2D::Polygon2D&>(primitive).isFilled())
        return false;
    // Most strokes strike no text: they are passed over before their points
    // are copied and cut into runs.
    bool struck = false;
    forEachStroke(primitive, [&](const Point& a, const Point& b) { struck = struck || boxes.strikes(a, b, ink); });
    if (!struck)
        return false;
    std::vector<Point> path;
    int stipple = View2D::kSolidStipple;
    if (type == View2D::kLine2D) {
        const auto& line = static_cast<const View2D::Line2D&>(primitive);
        path = {line.getStart(), line.getEnd()};
        stipple = line.getStipple();
    } else if (type == View2D::kPolyline2D || type == View2D::kArc2D || type == View2D::kPolygon2D) {
        const auto& polyline = static_cast<const View2D::Polyline2D&>(primitive);
        path = polyline.getPoints();
        if (type == View2D::kPolygon2D && path.size() > 2)
            path.push_back(path.front());
        stipple = polyline.getStipple();
    } else {
        return false;
    }
    std::vector<std::vector<Point>> runs;
    if (!clearRuns(path, boxes, ink, runs))
        return false;
    // An outline is a loop: its last run goes on into its first.
    if (type == View2D::kPolygon2D && runs.size() > 1 && runs.front().front() == path.front() &&
        runs.back().back() == path.back()) {
        runs.back().insert(runs.back().end(), runs.front().begin() + 1, runs.front().end());
        runs.erase(runs.begin());
    }
    for (const auto& run : runs) {
        if (runLength(run) < kShortestPiece)
            continue;
        if (type == View2D::kLine2D) {
            auto line = boost::make_shared<View2D::Line2D>(static_cast<const View2D::Line2D&>(primitive));
            line->setPoints(run.front(), run.back());
            pieces.push_back(line);
            continue;
        }
        auto piece = boost::make_shared<View2D::Polyline2D>(primitive.getColor(), primitive.getLineWidth(), stipple);
        for (const Point& p : run)
            piece->addPoint(p);
        pieces.push_back(piece);
    }
    return true;
}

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
// A line runs with a text when its direction is within this (as a sine).
constexpr double kRunsWith = 0.02;
// A figure a row apart stands across its line, beyond the reach of the
// extension lines past it, at most this many of its letters' heights
// further off; it is tried after every place on its own side.
constexpr double kFurthestRowApart = 1.0;
constexpr int kRowApartPreference = 4;

// Every stroke and every text of a page, as obstacles to figures: the
// strokes filed by cells, the texts in their frames (a figure's own one
// moves with it).
class PageObstacles {
public:
    PageObstacles(const std::vector<const View2D::PrimitiveList*>& page, const AlignRect& area)
    {
        // Most primitives draw a stroke or more: room for one each at least.
        std::size_t primitives = 0;
        for (const View2D::PrimitiveList* list : page)
            primitives += list->size();
        segments_.reserve(primitives);
        inks_.reserve(primitives);
        for (const View2D::PrimitiveList* list : page)
            for (const auto& primitive : *list) {
                if (!primitive)
                    continue;
                const double ink = inkBeyondThin(*primitive);
                forEachStroke(*primitive, [&](const Point& a, const Point& b) {
                    segments_.push_back({a, b});
                    inks_.push_back(ink);
                    widest_ = std::max(widest_, ink);
                });
                TextFrame frame;
                if (primitive->getTypeId() == View2D::kLabel2D &&
                    printedSheetFrame(static_cast<const View2D::Label2D&>(*primitive), frame)) {
                    texts_.push_back(frame);
                    owners_.push_back(static_cast<const View2D::Label2D*>(primitive.get()));
                }
            }
        std::vector<AlignRect> boxes;
        boxes.reserve(segments_.size());
        for (const Segment& s : segments_)
            boxes.push_back(boxOf(s.a, s.b));
        textBoxes_.reserve(texts_.size());
        for (const TextFrame& t : texts_)
            textBoxes_.push_back(t.bounds());
        grid_ = std::make_unique<CellGrid>(area, boxes, cellFor(textBoxes_));
        seen_.assign(segments_.size(), 0);
    }

    void addStroke(const Point& a, const Point& b) { added_.push_back({a, b}); }
    // Whether the segment runs through a text other than the owner's.
    bool strikesText(const Point& a, const Point& b, const View2D::Label2D* owner) const
    {
        double from = 0.0, to = 0.0;
        const AlignRect reach = boxOf(a, b);
        for (std::size_t k = 0; k < texts_.size(); ++k)
            if (owners_[k] != owner && boxesMeet(textBoxes_[k], reach) && texts_[k].clip(a, b, 0.0, from, to))
                return true;
        return false;
    }
    void moveText(const View2D::Label2D* owner, const TextFrame& frame)
    {
        for (std::size_t k = 0; k < owners_.size(); ++k)
            if (owners_[k] == owner) {
                texts_[k] = frame;
                textBoxes_[k] = frame.bounds();
            }
    }

    // Whether the figure's box `clear` (its letters and the gap round them)
    // meets no stroke and its letters `letters` no other text.
    bool isClear(const TextFrame& clear, const TextFrame& letters, const View2D::Label2D* owner)
    {
        double from = 0.0, to = 0.0;
        bool struck = false;
        const AlignRect box = clear.bounds();
        const AlignRect reach = grown(box, widest_);
        ++stamp_;
        grid_->forEachIn(reach, [&](std::size_t k) {
            if (struck || seen_[k] == stamp_)
                return;
            seen_[k] = stamp_;
            const Segment& s = segments_[k];
            struck = boxesMeet(boxOf(s.a, s.b), grown(box, inks_[k])) && clear.clip(s.a, s.b, inks_[k], from, to);
        });
        for (const Segment& s : added_)
            struck = struck || clear.clip(s.a, s.b, 0.0, from, to);
        return !struck && !overPrints(box, letters, owner);
    }
    // Whether the letters print over a text other than the owner's, looked
    // for within the box.
    // A text running with the letters keeps a blank off either end of them.
    bool overPrints(const AlignRect& box, const TextFrame& letters, const View2D::Label2D* owner) const
    {
        const double blank = kBlank * letters.size;
        TextFrame spaced = letters;
        spaced.s0 -= blank;
        spaced.s1 += blank;
        const AlignRect reach = grown(box, blank);
        for (std::size_t k = 0; k < texts_.size(); ++k) {
            if (owners_[k] == owner || !boxesMeet(textBoxes_[k], reach))
                continue;
            const bool runsWith = std::fabs(texts_[k].along.x * letters.along.y - texts_[k].along.y * letters.along.x) < kRunsWith;
            if (texts_[k].overlaps(runsWith ? spaced : letters))
                return true;
        }
        return false;
    }

private:
    // How far a stroke's ink reaches beyond a thin line's either side: a
    // thick outline (a roof's edge, a wall's) keeps the gap from a figure
    // with its ink, not only with its middle, so that it need not open
    // behind the figure afterwards.
    static double inkBeyondThin(const View2D::BaseObject2D& primitive)
    {
        const double thin = report_output::printedLineWidth(1.0);
        return kSheetPerPage * std::max(0.0, report_output::printedLineWidth(primitive.getLineWidth()) - thin) / 2.0;
    }

    std::vector<Segment> segments_;
    std::vector<double> inks_;
    double widest_ = 0.0;
    std::vector<Segment> added_;
    std::vector<TextFrame> texts_;
    // Their upright boxes, kept with them: looked at for every place tried.
    std::vector<AlignRect> textBoxes_;
    std::vector<const View2D::Label2D*> owners_;
    std::unique_ptr<CellGrid> grid_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
};

// A place a figure may take: its shift along its line and off it, and, past
// an end of its line, how far the line is to be drawn on under it.
struct FigurePlace {
    int preference;  // lower first
    double cost;
    double along, off;
    bool beyondEnd;
};

// The most preferred place where the figure fits, the places tried best
// first and the earlier of two alike first. Most figures fit at one of their
// first few places, so only as many of the best as are tried are sorted: the
// next best few picked out of the rest, a batch four times the last each time.
template <class Fits>
std::vector<FigurePlace>::iterator placeFirstFitting(std::vector<FigurePlace>& places, Fits&& fits)
{
    struct Rank {
        int preference;
        double cost;
        std::size_t index;
        bool operator<(const Rank& other) const
        {
            if (preference != other.preference)
                return preference < other.preference;
            if (cost != other.cost)
                return cost < other.cost;
            return index < other.index;
        }
    };
    std::vector<Rank> ranks;
    ranks.reserve(places.size());
    for (std::size_t k = 0; k < places.size(); ++k)
        ranks.push_back({places[k].preference, places[k].cost, k});
    constexpr std::size_t kFirstBatch = 64;
    for (std::size_t from = 0, batch = kFirstBatch; from < ranks.size(); from += batch, batch *= 4) {
        const auto begin = ranks.begin() + static_cast<std::ptrdiff_t>(from);
        const auto end = ranks.begin() + static_cast<std::ptrdiff_t>(std::min(ranks.size(), from + batch));
        std::nth_element(begin, end - 1, ranks.end());
        std::sort(begin, end);
        for (auto rank = begin; rank != end; ++rank)
            if (fits(places[rank->index]))
                return places.begin() + static_cast<std::ptrdiff_t>(rank->index);
    }
    return places.end();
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

TextFrame shifted(TextFrame frame, double along, double off)
{
    frame.origin = frame.at(along, off);
    return frame;
}

// A text's frame in page units about the label's anchor, y upwards, as the
// sheet holds it: sheet units, y downwards.
TextFrame onSheet(const View2D::Label2D& label, const Text::PrintedTextFrame& printed)
{
    TextFrame frame;
    frame.origin = label.getPosition() + math::geometry2D::Vector(kSheetPerPage * printed.x, -kSheetPerPage * printed.y);
    frame.along = math::geometry2D::Vector(printed.cosA, -printed.sinA);
    frame.up = math::geometry2D::Vector(-printed.sinA, -printed.cosA);
    frame.s0 = 0.0;
    frame.s1 = kSheetPerPage * printed.width;
    frame.t0 = kSheetPerPage * printed.low;
    frame.t1 = kSheetPerPage * printed.high;
    frame.size = kSheetPerPage * printed.size;
    return frame;
}

}  // namespace

TextFrame TextFrame::of(const math::AlignRect& box)
{
    TextFrame frame;
    frame.origin = Point(box.left, box.bottom);
    frame.s1 = box.right - box.left;
    frame.t1 = box.top - box.bottom;
    return frame;
}

Point TextFrame::local(const Point& p) const
{
    const math::geometry2D::Vector d = p - origin;
    return Point(d.x * along.x + d.y * along.y, d.x * up.x + d.y * up.y);
}

math::AlignRect TextFrame::bounds() const
{
    const Point corners[] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
    AlignRect box(corners[0], corners[0]);
    for (const Point& c : corners)
        box = AlignRect(std::min(box.left, c.x), std::min(box.bottom, c.y), std::max(box.right, c.x),
                        std::max(box.top, c.y));
    return box;
}

bool TextFrame::clip(const Point& a, const Point& b, double grow, double& from, double& to) const
{
    return math::clipSegmentToBox(local(a), local(b), AlignRect(s0 - grow, t0 - grow, s1 + grow, t1 + grow), from,
                                  to);
}

bool TextFrame::overlaps(const TextFrame& other) const
{
    const auto apart = [&](const math::geometry2D::Vector& axis) {
        const auto span = [&](const TextFrame& f) {
            double low = std::numeric_limits<double>::infinity(), high = -low;
            for (const Point& c : {f.at(f.s0, f.t0), f.at(f.s1, f.t0), f.at(f.s1, f.t1), f.at(f.s0, f.t1)}) {
                const double d = c.x * axis.x + c.y * axis.y;
                low = std::min(low, d);
                high = std::max(high, d);
            }
            return std::make_pair(low, high);
        };
        const auto [aLow, aHigh] = span(*this);
        const auto [bLow, bHigh] = span(other);
        return aHigh <= bLow || bHigh <= aLow;
    };
    return !(apart(along) || apart(up) || apart(other.along) || apart(other.up));
}

bool printedSheetFrame(const View2D::Label2D& label, TextFrame& frame)
{
    Text::PrintedTextFrame printed;
    if (!Text::printedTextFrame(label, printed))
        return false;
    frame = onSheet(label, printed);
    return true;
}

bool printedLetterFrame(const View2D::Label2D& label, Text::LetterMetrics& letters, TextFrame& frame)
{
    Text::PrintedTextFrame printed;
    if (!letters.letterFrame(label, printed))
        return false;
    frame = onSheet(label, printed);
    return true;
}

bool printedLetterBox(const View2D::Label2D& label, Text::LetterMetrics& letters, math::AlignRect& box)
{
    TextFrame frame;
    if (!printedLetterFrame(label, letters, frame))
        return false;
    box = frame.bounds();
    return true;
}

void appendPrintedLetterFrames(const View2D::PrimitiveList& primitives, Text::LetterMetrics& letters,
                               std::vector<TextFrame>& out)
{
    TextFrame frame;
    for (const auto& primitive : primitives)
        if (primitive && primitive->getTypeId() == View2D::kLabel2D &&
            printedLetterFrame(static_cast<const View2D::Label2D&>(*primitive), letters, frame))
            out.push_back(frame);
}

bool printedSheetBox(const View2D::Label2D& label, math::AlignRect& box)
{
    if (label.getText().empty())
        return false;
    // Page units run upwards from the anchor, sheet units downwards.
    const math::Extent printed = Text::printedTextBox(label);
    const Point& at = label.getPosition();
    box = AlignRect(at.x + kSheetPerPage * printed.left, at.y - kSheetPerPage * printed.top,
                    at.x + kSheetPerPage * printed.right, at.y - kSheetPerPage * printed.bottom);
    return true;
}

void appendPrintedSheetBoxes(const View2D::PrimitiveList& primitives, std::vector<math::AlignRect>& out)
{
    AlignRect box;
    for (const auto& primitive : primitives)
        if (primitive && primitive->getTypeId() == View2D::kLabel2D &&
            printedSheetBox(static_cast<const View2D::Label2D&>(*primitive), box))
            out.push_back(box);
}

void appendPrintedSheetFrames(const View2D::PrimitiveList& primitives, std::vector<TextFrame>& out)
{
    TextFrame frame;
    for (const auto& primitive : primitives)
        if (primitive && primitive->getTypeId() == View2D::kLabel2D &&
            printedSheetFrame(static_cast<const View2D::Label2D&>(*primitive), frame))
            out.push_back(frame);
}

void setLabelsClearOfStrokes(const std::vector<View2D::Label2D*>& labels, const View2D::PrimitiveList& drawing,
                             const math::AlignRect& area)
{
    std::vector<View2D::Label2D*> movable;
    std::vector<AlignRect> boxes, places;
    // How far apart two labels of one course stand: a blank of the larger
    // font, the clearance at least.
    std::vector<double> apart;
    for (View2D::Label2D* label : labels) {
        AlignRect box;
        TextFrame frame;
        if (!label || !isUpright(*label) || !printedSheetBox(*label, box) || !printedSheetFrame(*label, frame))
            continue;
        movable.push_back(label);
        boxes.push_back(box);
        places.push_back(reachOf(box));
        apart.push_back(std::max(kTextClearance, kBlank * frame.size));
    }
    if (movable.empty())
        return;
    StrokeIndex strokes(drawing, places);
    // Shifts d of a box along x at which a stroke would come nearer than the
    // clearance: the stroke's x range within the text's band. One list,
    // refilled for each label.
    std::vector<std::pair<double, double>> blocked;
    for (std::size_t n = 0; n < movable.size(); ++n) {
        View2D::Label2D* label = movable[n];
        const AlignRect box = boxes[n];
        // As far as twice its length, and never out of the drawing area (or
        // further out, for a text the rounded scale left on its edge).
        const double reach = 2.0 * box.width();
        double reachAhead = std::min(reach, std::max(0.0, area.right - box.right));
        double reachBack = std::min(reach, std::max(0.0, box.left - area.left));
        blocked.clear();
        strokes.forEachNear(places[n], [&](const Segment& s) {
            double x0 = 0.0, x1 = 0.0;
            if (rangeInBand(s, box.bottom, box.top, x0, x1))
                blocked.emplace_back(x0 - kTextClearance - box.right, x1 + kTextClearance - box.left);
        });
        // Nor may it print over another label of its course as that one
        // stands now, nor pass it: a log too short for its label keeps it
        // rather than set it beyond the next log's. The labels of the
        // courses above and below share no more than the font's spare room
        // with it.
        for (std::size_t k = 0; k < movable.size(); ++k) {
            const AlignRect& other = boxes[k];
            if (k == n || std::min(other.top, box.top) - std::max(other.bottom, box.bottom) <= 0.5 * box.height() ||
                !boxesMeet(other, places[n]))
                continue;
            const double gap = std::max(apart[n], apart[k]);
            blocked.emplace_back(other.left - gap - box.right, other.right + gap - box.left);
            if (other.left > box.left || (other.left == box.left && k > n))
                reachAhead = std::min(reachAhead, other.left - gap - box.right);
            else
                reachBack = std::min(reachBack, box.left - other.right - gap);
        }
        if (blocked.empty())
            continue;
        // The text moves the way it runs from its anchor: off the joint the
        // anchor marks. A centred one goes the shorter way.
        const int alignment = label->getHorizontalAlignment();
        double ahead = 0.0, back = 0.0;
        const bool canAhead = alignment != 0 && leastFreeShift(blocked, 1.0, reachAhead, ahead);
        const bool canBack = alignment != 2 && leastFreeShift(blocked, -1.0, reachBack, back);
        double shift = 0.0;
        if (canAhead && canBack)
            shift = ahead <= -back ? ahead : back;
        else if (canAhead)
            shift = ahead;
        else if (canBack)
            shift = back;
        if (shift != 0.0) {
            label->setPosition(label->getPosition() + math::geometry2D::Vector(shift, 0.0));
            boxes[n] = AlignRect(box.left + shift, box.bottom, box.right + shift, box.top);
        }
    }
}

void breakStrokesAtTexts(View2D::PrimitiveList& primitives, const std::vector<math::AlignRect>& texts, double gap,
                         double gapAtEnds, Strokes which, Reach reach)
{
    std::vector<TextFrame> frames;
    frames.reserve(texts.size());
    for (const AlignRect& box : texts)
        frames.push_back(TextFrame::of(box));
    breakStrokesAtTexts(primitives, frames, gap, gapAtEnds, which, reach);
}

void breakStrokesAtTexts(View2D::PrimitiveList& primitives, const std::vector<TextFrame>& texts, double gap,
                         double gapAtEnds, Strokes which, Reach reach)
{
    if (texts.empty())
        return;
    const TextIndex boxes(texts, gap, gapAtEnds);
    for (auto it = primitives.begin(); it != primitives.end();) {
        std::vector<View2D::PrimitiveList::value_type> pieces;
        const bool eligible = *it && (which == Strokes::kAll || (*it)->getTypeId() == View2D::kLine2D);
        if (eligible && brokenAtTexts(**it, boxes, reach, pieces)) {
            for (auto& piece : pieces)
                primitives.insert(it, std::move(piece));
            it = primitives.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<View2D::Label2D*> setFiguresClear(const std::vector<DimensionFigure>& figures,
                                              const std::vector<const View2D::PrimitiveList*>& page,
                                              const math::AlignRect& area, View2D::PrimitiveList& extensions)
{
    std::vector<View2D::Label2D*> unplaced;
    if (figures.empty())
        return unplaced;
    PageObstacles obstacles(page, area);
    for (const DimensionFigure& figure : spanFirst(figures)) {
        TextFrame letters;
        if (!figure.text || !printedSheetFrame(*figure.text, letters) || letters.size <= 0.0)
            continue;
        // What must stay clear: the letters from the baseline up (the
        // figure's own line runs under it) and the gap round them.
        TextFrame clear = letters;
        clear.s0 -= kLineGapToText;
        clear.s1 += kLineGapToText;
        clear.t0 = 0.0;
        clear.t1 += kLineGapToText;
        letters.t0 = std::max(letters.t0, 0.0);
        const auto fitsAt = [&](double along, double off) {
            const TextFrame moved = shifted(clear, along, off);
            const AlignRect box = moved.bounds();
            return box.left >= area.left && box.right <= area.right && box.bottom >= area.bottom &&
                   box.top <= area.top && obstacles.isClear(moved, shifted(letters, along, off), figure.text);
        };
        const auto fits = [&](const FigurePlace& place) { return fitsAt(place.along, place.off); };
        if (fitsAt(0.0, 0.0) || (!figure.line && !figure.alongItself))
            continue;
        const double step = kFigureStep * letters.size;
        std::vector<FigurePlace> places;
        if (!figure.line) {
            // Along the member, and across it as far as a member's width
            // leaves room (the mark may have been set off its middle); a
            // mark longer than every free stretch of its member (a short
            // piece at the apex between two rafters) stands beside it, as
            // far off as a dimension's figure stands off its line.
            const double reach = 2.0 * (letters.s1 - letters.s0);
            const double across = figure.across * letters.size;
            const double beside = std::max(across, kFurthestOffLine * letters.size);
            for (double along = 0.0; along <= reach; along += step)
                for (double off = 0.0; off <= beside; off += step)
                    for (const double sign : {1.0, -1.0})
                        for (const double side : {1.0, -1.0})
                            places.push_back(
                                {off <= across ? 0 : 1, along + 2.0 * off, sign * along, side * off, false});
            const auto found = placeFirstFitting(places, fits);
            if (found == places.end()) {
                unplaced.push_back(figure.text);
                continue;
            }
            figure.text->setPosition(figure.text->getPosition() + letters.along * found->along +
                                     letters.up * found->off);
            obstacles.moveText(figure.text, shifted(letters, found->along, found->off));
            continue;
        }
        const Point a = letters.local(figure.line->getStart()), b = letters.local(figure.line->getEnd());
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length <= 0.0 || std::fabs(b.y - a.y) > kRunsWith * length) {
            unplaced.push_back(figure.text);
            continue;
        }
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
            const Point end = past == (a.x > b.x) ? figure.line->getStart() : figure.line->getEnd();
            return std::make_pair(end, end + letters.along * (reach - (past ? lineTo : lineFrom)));
        };
        const auto fitsOnLine = [&](const FigurePlace& place) {
            if (!fitsAt(place.along, place.off))
                return false;
            if (!place.beyondEnd)
                return true;
            const auto [end, to] = extensionOf(place);
            return !obstacles.strikesText(end, to, figure.text);
        };
        // Off the line on the side the figure stands.
        const double side = (a.y + b.y) / 2.0 <= 0.0 ? 1.0 : -1.0;
        places.clear();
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
        for (double off = crossed; off <= crossed + kFurthestRowApart * letters.size; off += step) {
            const double along = (std::max(lineFrom, alongFrom) + std::min(lineTo, alongTo) - clear.s0 - clear.s1) / 2.0;
            places.push_back({kRowApartPreference, off, along, -side * off, false});
        }
        const auto onLine = placeFirstFitting(places, fitsOnLine);
        if (onLine == places.end()) {
            // Where lines cross the whole run (axis lines across a chain of
            // close axes) no place is clear of them: the figure still keeps
            // off the other figures, a row apart where its neighbour stands,
            // and the lines open behind it.
            // The whole printed box, descenders too, and the gap round it.
            TextFrame apart = letters;
            printedSheetFrame(*figure.text, apart);
            apart.s0 -= kLineGapToText;
            apart.s1 += kLineGapToText;
            apart.t0 -= kLineGapToText;
            apart.t1 += kLineGapToText;
            const double row = apart.t1 - apart.t0;
            const double middle = (std::max(lineFrom, alongFrom) + std::min(lineTo, alongTo) - clear.s0 - clear.s1) / 2.0;
            for (const double off : {0.0, side * row, -side * row, side * 2.0 * row}) {
                const double along = off == 0.0 ? 0.0 : middle;
                const TextFrame moved = shifted(apart, along, off);
                const AlignRect box = moved.bounds();
                if (box.left < area.left || box.right > area.right || box.bottom < area.bottom || box.top > area.top ||
                    obstacles.overPrints(box, moved, figure.text))
                    continue;
                figure.text->setPosition(figure.text->getPosition() + letters.along * along + letters.up * off);
                obstacles.moveText(figure.text, shifted(letters, along, off));
                break;
            }
            unplaced.push_back(figure.text);
            continue;
        }
        const math::geometry2D::Vector shift = letters.along * onLine->along + letters.up * onLine->off;
        figure.text->setPosition(figure.text->getPosition() + shift);
        obstacles.moveText(figure.text, shifted(letters, onLine->along, onLine->off));
        if (onLine->beyondEnd) {
            const auto [end, to] = extensionOf(*onLine);
            auto piece = boost::make_shared<View2D::Line2D>(*figure.line);
            piece->setPoints(end, to);
            obstacles.addStroke(end, to);
            extensions.push_back(piece);
        }
    }
    return unplaced;
}

}  // namespace report
}  // namespace logic_model
