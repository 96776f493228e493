#include "report/sheet_layout/drawing_pieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>

#include <boost/make_shared.hpp>

#include "geometry/lines/segment_box_clip.h"
#include "geometry/values/spans.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace logic_model {
namespace report {
namespace {

using math::AlignRect;
using math::Span;
using math::geometry2D::Point;
using View2D::PrimitiveList;

// Sheet units: closer than this is one place.
constexpr double kSamePlace = 1e-6;
// A text moved off a cut keeps this far (3 mm) from its break line, clear
// of the zigzag too.
constexpr double kBreakClearance = 300.0;
// A part of a drawing showing no more than this shows nothing of its own
// lines: a section line's runs, an outline's sides, a level's mark.
constexpr int kBareStrokes = 5;
constexpr int kBareTexts = 8;

// A rectangle's span along one axis, and the rectangle with that span
// along it replaced.
Span spanOf(const AlignRect& r, bool alongX) { return alongX ? Span{r.left, r.right} : Span{r.bottom, r.top}; }

AlignRect withSpan(AlignRect r, bool alongX, const Span& s)
{
    (alongX ? r.left : r.bottom) = s.from;
    (alongX ? r.right : r.top) = s.to;
    return r;
}

// The texts' spans along one axis, merged where they meet, in order.
std::vector<Span> occupied(const std::vector<AlignRect>& texts, bool alongX)
{
    std::vector<Span> spans;
    spans.reserve(texts.size());
    for (const AlignRect& t : texts)
        spans.push_back(spanOf(t, alongX));
    return math::mergedSpans(std::move(spans));
}

// The span that a cut at c would run through; null where c is clear.
const Span* spanAt(const std::vector<Span>& spans, double c)
{
    auto after = std::upper_bound(spans.begin(), spans.end(), c, [](double v, const Span& s) { return v < s.from; });
    if (after == spans.begin())
        return nullptr;
    const Span& s = *std::prev(after);
    return c < s.to ? &s : nullptr;
}

// A cut near `end`, back by at most `reach`, where it and the neighbour's
// edge `overlap` before it are clear; `end` when there is none.
double clearCut(const std::vector<Span>& spans, double end, double reach, double overlap)
{
    double c = end;
    // Each step passes one span, so the texts bound the steps.
    for (std::size_t step = 0; step <= 2 * spans.size() + 2 && c >= end - reach; ++step) {
        if (const Span* s = spanAt(spans, c)) {
            c = s->from - kSamePlace;
            continue;
        }
        if (const Span* s = spanAt(spans, c - overlap)) {
            c = s->from - kSamePlace + overlap;
            continue;
        }
        return c;
    }
    return end;
}

// The same forward: a cut past `end`, by at most `reach`, where it and the
// edge `overlap` before it are clear; `end` when there is none.
double clearCutForward(const std::vector<Span>& spans, double end, double reach, double overlap)
{
    double c = end;
    for (std::size_t step = 0; step <= 2 * spans.size() + 2 && c <= end + reach; ++step) {
        if (const Span* s = spanAt(spans, c)) {
            c = s->to + kSamePlace;
            continue;
        }
        if (const Span* s = spanAt(spans, c - overlap)) {
            c = s->to + kSamePlace + overlap;
            continue;
        }
        return c;
    }
    return end;
}

struct Window1D {
    Span window, own;
};

// The windows covering [from, to], each at most `length` long and reaching
// `overlap` back into the one before. The windows share the length evenly,
// so that no piece is left with a sliver of the drawing; a cut moves back to
// clear a text only as far as the windows after it can still cover the rest,
// else forward as far as its window may reach.
std::vector<Window1D> windowsAlong(double from, double to, double length, double overlap,
                                   const std::vector<Span>& texts)
{
    std::vector<Window1D> windows;
    // Each window must reach past the overlap before it.
    overlap = std::min(overlap, length / 4.0);
    const double step = length - overlap;
    double start = from, ownFrom = from;
    while (true) {
        const double rest = to - start;
        if (rest <= length + kSamePlace) {
            windows.push_back({{start, to}, {ownFrom, to}});
            return windows;
        }
        const double needed = std::ceil((rest - overlap) / step - kSamePlace);
        const double even = (rest + (needed - 1.0) * overlap) / needed;
        // How far back the cut may go with `needed - 1` windows after it.
        const double slack = (needed - 1.0) * step - (rest - even);
        const double end = start + even;
        double cut = clearCut(texts, end, std::min(even / 3.0, std::max(0.0, slack)), overlap);
        if (cut == end || cut - overlap <= start + kSamePlace)
            cut = clearCutForward(texts, end, length - even, overlap);
        windows.push_back({{start, cut}, {ownFrom, cut - overlap / 2.0}});
        ownFrom = cut - overlap / 2.0;
        start = cut - overlap;
    }
}

Point along(const Point& a, const Point& b, double t) { return Point(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t); }

bool inside(const Point& p, const AlignRect& r)
{
    return p.x >= r.left - kSamePlace && p.x <= r.right + kSamePlace && p.y >= r.bottom - kSamePlace &&
           p.y <= r.top + kSamePlace;
}

// The runs of the path inside the rectangle, as open polylines of its style.
void appendClippedPath(const View2D::Polyline2D& path, std::vector<Point> points, const AlignRect& r,
                       PrimitiveList& out)
{
    boost::shared_ptr<View2D::Polyline2D> run;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point& a = points[i];
        const Point& b = points[i + 1];
        double t0 = 0.0, t1 = 0.0;
        if (!math::clipSegmentToBox(a, b, r, t0, t1)) {
            run.reset();
            continue;
        }
        if (!run || t0 > 0.0) {
            run = boost::make_shared<View2D::Polyline2D>(path.getColor(), path.getLineWidth(), path.getStipple());
            run->addPoint(along(a, b, t0));
            out.push_back(run);
        }
        run->addPoint(along(a, b, t1));
        if (t1 < 1.0)
            run.reset();
    }
}

// Sutherland-Hodgman against one side of the rectangle.
std::vector<Point> clipPolygonSide(const std::vector<Point>& in, int side, const AlignRect& r)
{
    const auto keeps = [&](const Point& p) {
        switch (side) {
        case 0: return p.x >= r.left;
        case 1: return p.x <= r.right;
        case 2: return p.y >= r.bottom;
        default: return p.y <= r.top;
        }
    };
    const auto crossing = [&](const Point& a, const Point& b) {
        const double t = side == 0   ? (r.left - a.x) / (b.x - a.x)
                         : side == 1 ? (r.right - a.x) / (b.x - a.x)
                         : side == 2 ? (r.bottom - a.y) / (b.y - a.y)
                                     : (r.top - a.y) / (b.y - a.y);
        return along(a, b, t);
    };
    std::vector<Point> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % in.size()];
        if (keeps(b)) {
            if (!keeps(a))
                out.push_back(crossing(a, b));
            out.push_back(b);
        } else if (keeps(a)) {
            out.push_back(crossing(a, b));
        }
    }
    return out;
}

void appendClippedFill(const View2D::Polygon2D& polygon, const AlignRect& r, PrimitiveList& out)
{
    std::vector<Point> points = polygon.getPoints();
    for (int side = 0; side < 4 && points.size() >= 3; ++side)
        points = clipPolygonSide(points, side, r);
    if (points.size() < 3)
        return;
    auto clipped = boost::make_shared<View2D::Polygon2D>(polygon.getColor(), true, polygon.getLineWidth(),
                                                         polygon.getStipple());
    clipped->setFillColor(polygon.getFillColor());
    for (const Point& p : points)
        clipped->addPoint(p);
    clipped->triangulate(true);
    out.push_back(clipped);
}

bool within(const AlignRect& box, const AlignRect& r)
{
    return inside(Point(box.left, box.bottom), r) && inside(Point(box.right, box.top), r);
}

// Whether the piece shows the text of that box: one inside its window, or
// one across its edge whose middle the piece owns.
bool showsText(const AlignRect& box, const DrawingPiece& piece)
{
    return within(box, piece.window) || piece.own.contains(box.center());
}

// How far a text of that box moves to lie wholly in the piece, clear of the
// break line at each side the drawing is cut at (where the piece's own part
// stops short of its window); nothing for a text wider than the room.
math::geometry2D::Vector intoPiece(const AlignRect& box, const DrawingPiece& piece)
{
    const auto into = [](double from, double to, double low, double high) {
        if (to - from > high - low)
            return 0.0;
        return from < low ? low - from : (to > high ? high - to : 0.0);
    };
    const double far = std::numeric_limits<double>::max();
    const AlignRect& r = piece.window;
    const AlignRect& own = piece.own;
    const double dx = into(box.left, box.right, own.left > r.left + kSamePlace ? r.left + kBreakClearance : -far,
                           own.right < r.right - kSamePlace ? r.right - kBreakClearance : far);
    const double dy = into(box.bottom, box.top, own.bottom > r.bottom + kSamePlace ? r.bottom + kBreakClearance : -far,
                           own.top < r.top - kSamePlace ? r.top - kBreakClearance : far);
    return {dx, dy};
}

AlignRect moved(const AlignRect& box, const math::geometry2D::Vector& by)
{
    return AlignRect(box.left + by.x, box.bottom + by.y, box.right + by.x, box.top + by.y);
}

bool overlaps(const AlignRect& a, const AlignRect& b)
{
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

void appendClipped(const boost::shared_ptr<View2D::BaseObject2D>& item, const AlignRect& itemBox,
                   const DrawingPiece& piece, PrimitiveList& out, std::vector<const View2D::Label2D*>* moved)
{
    const AlignRect& r = piece.window;
    switch (item->getTypeId()) {
    case View2D::kLabel2D: {
        const AlignRect& box = itemBox;
        if (!showsText(box, piece))
            return;
        boost::shared_ptr<View2D::BaseObject2D> copy(item->clone().release());
        // A text the cut runs through is moved wholly into the piece that
        // owns its middle, clear of the break line: a mark reads anywhere
        // along its log, a figure beside its cut.
        const math::geometry2D::Vector shift = intoPiece(box, piece);
        if (!within(box, r) && (shift.x != 0.0 || shift.y != 0.0)) {
            copy->transform(math::geometry2D::translation(shift.x, shift.y));
            if (moved)
                moved->push_back(static_cast<const View2D::Label2D*>(copy.get()));
        }
        out.push_back(copy);
        return;
    }
    case View2D::kLine2D: {
        const auto& line = static_cast<const View2D::Line2D&>(*item);
        double t0 = 0.0, t1 = 0.0;
        if (!math::clipSegmentToBox(line.getStart(), line.getEnd(), r, t0, t1) || t1 - t0 <= 0.0)
            return;
        auto clipped = boost::make_shared<View2D::Line2D>(line);
        clipped->setPoints(along(line.getStart(), line.getEnd(), t0), along(line.getStart(), line.getEnd(), t1));
        out.push_back(clipped);
        return;
    }
    case View2D::kPolyline2D:
    case View2D::kPolygon2D:
    case View2D::kArc2D: {
        const auto& path = static_cast<const View2D::Polyline2D&>(*item);
        const std::vector<Point>& points = path.getPoints();
        if (std::all_of(points.begin(), points.end(), [&](const Point& p) { return inside(p, r); })) {
            out.push_back(boost::shared_ptr<View2D::BaseObject2D>(item->clone().release()));
            return;
        }
        const bool closed = item->getTypeId() != View2D::kPolyline2D;
        if (closed && static_cast<const View2D::Polygon2D&>(*item).isFilled()) {
            appendClippedFill(static_cast<const View2D::Polygon2D&>(*item), r, out);
            return;
        }
        std::vector<Point> walk = points;
        if (closed && !walk.empty())
            walk.push_back(walk.front());
        appendClippedPath(path, walk, r, out);
        return;
    }
    default: {
        const math::Extent e = item->getExtent();
        if (r.contains(e.center()))
            out.push_back(boost::shared_ptr<View2D::BaseObject2D>(item->clone().release()));
        return;
    }
    }
}

}  // namespace

double PieceRoom::columnsFor(double drawingWidth) const
{
    return width > 0.0 ? std::max(1.0, std::ceil(drawingWidth / width - 1e-9)) : 1.0;
}

double PieceRoom::rowsFor(double drawingHeight) const
{
    if (oneRow)
        return 1.0;
    return height > 0.0 ? std::max(1.0, std::ceil(drawingHeight / height - 1e-9)) : 1.0;
}

PieceRoom pieceRoom(const math::Extent& area, double drawingHeight)
{
    PieceRoom room;
    room.width = area.width() - kBreakLineZigzag;
    room.oneRow = drawingHeight <= area.height() - kContinuationNoteBand;
    room.height = std::max(area.height() - kContinuationNoteBand * (room.oneRow ? 1.0 : 2.0), kContinuationNoteBand);
    return room;
}

PieceGrid cutIntoPieces(const AlignRect& drawing, double width, double height, double overlap,
                        const std::vector<AlignRect>& texts)
{
    const std::vector<Window1D> columns =
        windowsAlong(drawing.left, drawing.right, width, overlap, occupied(texts, true));
    const std::vector<Window1D> rows =
        windowsAlong(drawing.bottom, drawing.top, height, overlap, occupied(texts, false));
    PieceGrid grid;
    grid.columns = static_cast<int>(columns.size());
    grid.rows = static_cast<int>(rows.size());
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < columns.size(); ++i) {
            DrawingPiece piece;
            piece.column = static_cast<int>(i);
            piece.row = static_cast<int>(j);
            piece.window = AlignRect(columns[i].window.from, rows[j].window.from, columns[i].window.to,
                                     rows[j].window.to);
            piece.own = AlignRect(columns[i].own.from, rows[j].own.from, columns[i].own.to, rows[j].own.to);
            grid.pieces.push_back(piece);
        }
    return grid;
}

PieceSource::PieceSource(const PrimitiveList& items, const std::vector<FigureOnLine>& figures)
{
    std::unordered_map<const View2D::BaseObject2D*, const FigureOnLine*> lines;
    for (const FigureOnLine& figure : figures)
        if ((figure.to - figure.from).length() > kSamePlace)
            lines.emplace(figure.text, &figure);
    items_.reserve(items.size());
    for (const auto& item : items) {
        if (!item)
            continue;
        Item entry;
        entry.object = item;
        if (item->getTypeId() == View2D::kLabel2D) {
            // A text is placed by the box it prints in; one that prints
            // nothing shows on no piece.
            if (!printedSheetBox(static_cast<const View2D::Label2D&>(*item), entry.box))
                continue;
            texts_.push_back(entry.box);
            if (const auto line = lines.find(item.get()); line != lines.end()) {
                entry.figure = true;
                entry.from = line->second->from;
                entry.to = line->second->to;
            }
        } else {
            const math::Extent e = item->getExtent();
            entry.box = AlignRect(e.left, e.bottom, e.right, e.top);
        }
        items_.push_back(entry);
    }
}

void PieceSource::appendRepeatedFigure(const Item& item, const DrawingPiece& piece, PrimitiveList& out) const
{
    // The room the piece gives a text: its window, less the strip by the
    // break line at each side the drawing is cut at.
    const AlignRect& r = piece.window;
    const AlignRect& own = piece.own;
    const AlignRect room(own.left > r.left + kSamePlace ? r.left + kBreakClearance : r.left,
                         own.bottom > r.bottom + kSamePlace ? r.bottom + kBreakClearance : r.bottom,
                         own.right < r.right - kSamePlace ? r.right - kBreakClearance : r.right,
                         own.top < r.top - kSamePlace ? r.top - kBreakClearance : r.top);
    double t0 = 0.0, t1 = 0.0;
    if (room.left >= room.right || room.bottom >= room.top ||
        !math::clipSegmentToBox(item.from, item.to, room, t0, t1) || t1 - t0 <= 0.0)
        return;
    const math::geometry2D::Vector line = item.to - item.from;
    const double length = line.length();
    const math::geometry2D::Vector u = line / length;
    const AlignRect& box = item.box;
    const Point centre = box.center();
    // Where the figure stands along its line, and how far off it.
    const double at = (centre - item.from).dot(u);
    const math::geometry2D::Vector off = (centre - item.from) - u * at;
    // The figure keeps within the part of its line the piece shows, a
    // letter's gap in from its ends (where the next link's extension line
    // stands); a part too short for it leaves the figure to the sheets that
    // show more of the line.
    const double gap = std::min(box.width(), box.height()) / 2.0;
    const double half = (std::fabs(u.x) * box.width() + std::fabs(u.y) * box.height()) / 2.0 + gap;
    const double from = t0 * length + half;
    const double to = t1 * length - half;
    if (to < from)
        return;
    // The middle of the part shown first, then steps out either way along
    // it to the first place clear of the piece's other texts by a gap.
    const double middle = (from + to) / 2.0;
    std::vector<double> places{middle};
    const double step = std::max(gap, (to - from) / 16.0);
    for (double d = step; d <= (to - from) / 2.0 + kSamePlace; d += step) {
        places.push_back(std::max(from, middle - d));
        places.push_back(std::min(to, middle + d));
    }
    for (double place : places) {
        const math::geometry2D::Vector shift = (item.from + u * place + off) - centre;
        const AlignRect there = moved(box, shift);
        const AlignRect clearance(there.left - gap, there.bottom - gap, there.right + gap, there.top + gap);
        const bool clear = within(there, room) && std::none_of(texts_.begin(), texts_.end(), [&](const AlignRect& text) {
                               return !(text == box) && showsText(text, piece) && overlaps(text, clearance);
                           });
        if (!clear || crossedByStroke(there, item))
            continue;
        boost::shared_ptr<View2D::BaseObject2D> copy(item.object->clone().release());
        copy->transform(math::geometry2D::translation(shift.x, shift.y));
        out.push_back(copy);
        return;
    }
}

bool PieceSource::crossedByStroke(const AlignRect& box, const Item& figure) const
{
    const math::geometry2D::Vector u = (figure.to - figure.from) / (figure.to - figure.from).length();
    // The figure's own dimension line, broken behind texts into runs along
    // it, is what it stands beside, not a stroke through it.
    const auto crosses = [&](const Point& a, const Point& b) {
        const math::geometry2D::Vector d = b - a;
        const math::geometry2D::Vector normal(-u.y, u.x);
        if (std::fabs(d.dot(normal)) < kSamePlace + 1e-9 * d.length() &&
            std::fabs((a - figure.from).dot(normal)) < 1.0)
            return false;
        double t0 = 0.0, t1 = 0.0;
        return math::clipSegmentToBox(a, b, box, t0, t1);
    };
    for (const Item& item : items_) {
        if (item.object->getTypeId() == View2D::kLabel2D || !overlaps(item.box, box))
            continue;
        if (item.object->getTypeId() == View2D::kLine2D) {
            const auto& line = static_cast<const View2D::Line2D&>(*item.object);
            if (crosses(line.getStart(), line.getEnd()))
                return true;
            continue;
        }
        if (item.object->getTypeId() == View2D::kPolyline2D || item.object->getTypeId() == View2D::kPolygon2D) {
            const std::vector<Point>& points = static_cast<const View2D::Polyline2D&>(*item.object).getPoints();
            const bool closed = item.object->getTypeId() == View2D::kPolygon2D;
            for (std::size_t i = 0; i + 1 < points.size() + (closed ? 1 : 0); ++i)
                if (crosses(points[i], points[(i + 1) % points.size()]))
                    return true;
        }
    }
    return false;
}

PrimitiveList PieceSource::clippedTo(const DrawingPiece& piece, std::vector<const View2D::Label2D*>* moved) const
{
    PrimitiveList out;
    const AlignRect& r = piece.window;
    for (const Item& item : items_) {
        const AlignRect& b = item.box;
        if (item.figure && !showsText(b, piece)) {
            appendRepeatedFigure(item, piece, out);
            continue;
        }
        // Most of a long drawing lies wholly off a piece or wholly on it:
        // only what its window's edge runs through is clipped.
        if (b.right < r.left - kSamePlace || b.left > r.right + kSamePlace || b.top < r.bottom - kSamePlace ||
            b.bottom > r.top + kSamePlace)
            continue;
        const bool whole = b.left >= r.left - kSamePlace && b.right <= r.right + kSamePlace &&
                           b.bottom >= r.bottom - kSamePlace && b.top <= r.top + kSamePlace;
        if (whole && item.object->getTypeId() != View2D::kLabel2D)
            out.push_back(boost::shared_ptr<View2D::BaseObject2D>(item.object->clone().release()));
        else
            appendClipped(item.object, b, piece, out, moved);
    }
    return out;
}

bool PieceSource::bareIn(const AlignRect& part, AlignRect& content, bool& empty) const
{
    DrawingPiece alone;
    alone.window = part;
    alone.own = part;
    int strokes = 0, texts = 0;
    empty = true;
    for (const auto& item : clippedTo(alone)) {
        const bool text = item->getTypeId() == View2D::kLabel2D;
        AlignRect box;
        if (text) {
            if (!printedSheetBox(static_cast<const View2D::Label2D&>(*item), box))
                continue;
        } else {
            const math::Extent e = item->getExtent();
            box = AlignRect(e.left, e.bottom, e.right, e.top);
        }
        ++(text ? texts : strokes);
        if (empty)
            content = box;
        else
            content = AlignRect(std::min(content.left, box.left), std::min(content.bottom, box.bottom),
                                std::max(content.right, box.right), std::max(content.top, box.top));
        empty = false;
    }
    return strokes <= kBareStrokes && texts <= kBareTexts;
}

bool PieceSource::runsThrough(const AlignRect& part, bool alongX) const
{
    const Span length = spanOf(part, alongX), across = spanOf(part, !alongX);
    const auto strictlyIn = [&](const Point& p) {
        const double at = alongX ? p.x : p.y;
        return at > length.from + kSamePlace && at < length.to - kSamePlace;
    };
    for (const Item& item : items_) {
        const Span l = spanOf(item.box, alongX), a = spanOf(item.box, !alongX);
        if (l.to <= length.from || l.from >= length.to || a.to < across.from || a.from > across.to)
            continue;
        switch (item.object->getTypeId()) {
        case View2D::kLine2D: {
            const auto& line = static_cast<const View2D::Line2D&>(*item.object);
            if (strictlyIn(line.getStart()) || strictlyIn(line.getEnd()))
                return false;
            break;
        }
        case View2D::kPolyline2D:
        case View2D::kPolygon2D: {
            const std::vector<Point>& points = static_cast<const View2D::Polyline2D&>(*item.object).getPoints();
            if (std::any_of(points.begin(), points.end(), strictlyIn))
                return false;
            break;
        }
        default:
            // A text, an arc, a mark: something of its own stands there.
            return false;
        }
    }
    return true;
}

namespace {

// A drawing of one row of pieces, or of one column, shortened to its two
// ends on one sheet, side by side or one above the other within `width` ×
// `height`, where its lines run on unchanged between them.
std::optional<SheetPiece> shortened(const PieceGrid& grid, const PieceSource& source, double width, double height)
{
    const bool alongX = grid.rows == 1;
    if (alongX ? grid.columns < 2 : grid.columns != 1 || grid.rows < 2)
        return std::nullopt;
    const AlignRect& first = grid.pieces.front().window;
    const AlignRect& last = grid.pieces.back().window;
    const double end = ((alongX ? width : height) - kShorteningGap) / 2.0;
    if (end <= 0.0)
        return std::nullopt;
    const double from = spanOf(first, alongX).from + end, to = spanOf(last, alongX).to - end;
    if (!(from < to) || !source.runsThrough(withSpan(first, alongX, {from, to}), alongX))
        return std::nullopt;
    SheetPiece sheet;
    sheet.piece.window = sheet.piece.own = withSpan(first, alongX, {spanOf(first, alongX).from, from});
    DrawingPiece farEnd;
    farEnd.column = grid.columns - 1;
    farEnd.row = grid.rows - 1;
    farEnd.window = farEnd.own = withSpan(last, alongX, {to, spanOf(last, alongX).to});
    sheet.farEnd = farEnd;
    sheet.cut[alongX ? SheetPiece::kRight : SheetPiece::kBottom] = true;
    return sheet;
}

// The grid's neighbour of a piece across that side; -1 at the grid's edge.
int neighbourAcross(const PieceGrid& grid, int index, int side)
{
    const DrawingPiece& p = grid.pieces[static_cast<std::size_t>(index)];
    const int column = p.column + (side == SheetPiece::kLeft ? -1 : side == SheetPiece::kRight ? 1 : 0);
    const int row = p.row + (side == SheetPiece::kTop ? -1 : side == SheetPiece::kBottom ? 1 : 0);
    if (column < 0 || column >= grid.columns || row < 0 || row >= grid.rows)
        return -1;
    return row * grid.columns + column;
}

int opposite(int side) { return side ^ 1; }

// The window reaching from its side facing the neighbour towards it, over
// `content`, as far as `room` long along that axis.
AlignRect grownTowards(const AlignRect& window, int side, const AlignRect& content, double room)
{
    AlignRect grown = window;
    switch (side) {
    case SheetPiece::kLeft: grown.left = std::min(window.left, std::max(content.left, window.right - room)); break;
    case SheetPiece::kRight: grown.right = std::max(window.right, std::min(content.right, window.left + room)); break;
    case SheetPiece::kTop: grown.bottom = std::min(window.bottom, std::max(content.bottom, window.top - room)); break;
    default: grown.top = std::max(window.top, std::min(content.top, window.bottom + room)); break;
    }
    return grown;
}

// The own part grown with its window on that side; short of the window's
// edge by a hair where the drawing stays cut there, so that a text across the
// cut moves in clear of its break line.
AlignRect ownGrown(const AlignRect& own, const AlignRect& window, int side, bool cut)
{
    const double hair = cut ? 1.0 : 0.0;
    AlignRect grown = own;
    switch (side) {
    case SheetPiece::kLeft: grown.left = std::min(own.left, window.left + hair); break;
    case SheetPiece::kRight: grown.right = std::max(own.right, window.right - hair); break;
    case SheetPiece::kTop: grown.bottom = std::min(own.bottom, window.bottom + hair); break;
    default: grown.top = std::max(own.top, window.top - hair); break;
    }
    return grown;
}

// Whether the pieces still going on sheets, but the one left aside, reach
// each other side to side.
bool stayJoined(const PieceGrid& grid, const std::vector<int>& host, int aside)
{
    constexpr int kOnSheet = -1;
    std::vector<bool> reached(host.size(), false);
    int start = -1, count = 0;
    for (std::size_t i = 0; i < host.size(); ++i)
        if (host[i] == kOnSheet && static_cast<int>(i) != aside) {
            ++count;
            if (start < 0)
                start = static_cast<int>(i);
        }
    if (count == 0)
        return false;
    std::queue<int> next;
    next.push(start);
    reached[static_cast<std::size_t>(start)] = true;
    int seen = 1;
    while (!next.empty()) {
        const int at = next.front();
        next.pop();
        for (int side = 0; side < 4; ++side) {
            const int n = neighbourAcross(grid, at, side);
            if (n < 0 || n == aside || host[static_cast<std::size_t>(n)] != kOnSheet ||
                reached[static_cast<std::size_t>(n)])
                continue;
            reached[static_cast<std::size_t>(n)] = true;
            ++seen;
            next.push(n);
        }
    }
    return seen == count;
}

// Whether the piece lies between two others, side by side or one above the
// other.
bool between(const PieceGrid& grid, int index)
{
    const auto across = [&](int before, int after) {
        return neighbourAcross(grid, index, before) >= 0 && neighbourAcross(grid, index, after) >= 0;
    };
    return across(SheetPiece::kLeft, SheetPiece::kRight) || across(SheetPiece::kTop, SheetPiece::kBottom);
}

}  // namespace

std::vector<SheetPiece> piecesOnSheets(const PieceGrid& grid, const PieceSource& source, double width, double height)
{
    // What became of each piece: on a sheet of its own, joined to the one
    // of that index, left off, showing nothing at all, or passed over, its
    // lines running on unchanged between the pieces either side of it.
    constexpr int kOnSheet = -1, kLeftOff = -2, kNothing = -3, kPassedOver = -4;
    const int n = static_cast<int>(grid.pieces.size());
    std::vector<int> host(grid.pieces.size(), kOnSheet);
    std::vector<DrawingPiece> pieces = grid.pieces;
    std::vector<bool> bare(grid.pieces.size(), false);
    std::vector<bool> empty(grid.pieces.size(), true);
    std::vector<AlignRect> content(grid.pieces.size());
    bool any = false;
    for (int i = 0; n > 1 && i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        bool nothing = true;
        bare[k] = source.bareIn(grid.pieces[k].own, content[k], nothing);
        empty[k] = nothing;
        any = any || !bare[k];
    }
    // A drawing none of whose pieces shows its own lines is shortened where
    // its lines run on unchanged between its ends, else keeps them all.
    if (n > 1 && !any)
        if (const std::optional<SheetPiece> ends = shortened(grid, source, width, height))
            return {*ends};
    for (int i = 0; any && i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!bare[k])
            continue;
        if (empty[k] && stayJoined(grid, host, i)) {
            host[k] = kNothing;
            continue;
        }
        // Each neighbour with its own lines reaches over this piece's share
        // as far as its sheet holds; the first to reach over all of it
        // takes it whole.
        std::array<AlignRect, 4> grown;
        std::array<bool, 4> grows{};
        int whole = -1;
        for (int side = 0; side < 4; ++side) {
            const int m = neighbourAcross(grid, i, side);
            if (m < 0 || bare[static_cast<std::size_t>(m)] || host[static_cast<std::size_t>(m)] != kOnSheet)
                continue;
            const AlignRect& window = pieces[static_cast<std::size_t>(m)].window;
            const int towards = opposite(side);
            grown[static_cast<std::size_t>(side)] = grownTowards(
                window, towards, content[k], towards == SheetPiece::kLeft || towards == SheetPiece::kRight ? width : height);
            grows[static_cast<std::size_t>(side)] = true;
            if (whole < 0 && within(content[k], grown[static_cast<std::size_t>(side)]))
                whole = side;
        }
        // A piece the drawing cannot do without to stay in one, between a
        // piece at one side and one at the other, is passed over as a
        // shortened drawing's gap is: those two read on to each other across
        // their break lines, and what it showed (a roof's line over the gap
        // between two wings' walls) is left off, as a roof's ridge above the
        // walls' sheet is.
        if (whole < 0 && !stayJoined(grid, host, i)) {
            if (between(grid, i))
                host[k] = kPassedOver;
            continue;
        }
        for (int side = 0; side < 4; ++side) {
            if (!grows[static_cast<std::size_t>(side)] || (whole >= 0 && side != whole))
                continue;
            DrawingPiece& neighbour = pieces[static_cast<std::size_t>(neighbourAcross(grid, i, side))];
            neighbour.window = grown[static_cast<std::size_t>(side)];
            neighbour.own = ownGrown(neighbour.own, neighbour.window, opposite(side), whole < 0);
        }
        host[k] = whole >= 0 ? neighbourAcross(grid, i, whole) : kLeftOff;
    }

    std::vector<int> page(grid.pieces.size(), -1);
    std::vector<SheetPiece> out;
    for (int i = 0; i < n; ++i)
        if (host[static_cast<std::size_t>(i)] == kOnSheet) {
            page[static_cast<std::size_t>(i)] = static_cast<int>(out.size());
            out.push_back({pieces[static_cast<std::size_t>(i)], {}, {}, std::nullopt});
        }
    for (int i = 0; i < n; ++i) {
        const int at = page[static_cast<std::size_t>(i)];
        if (at < 0)
            continue;
        SheetPiece& sheet = out[static_cast<std::size_t>(at)];
        for (int side = 0; side < 4; ++side) {
            // Past a piece passed over, or one this piece took in whole, the
            // drawing goes on with the piece beyond.
            int m = neighbourAcross(grid, i, side);
            while (m >= 0 && (host[static_cast<std::size_t>(m)] == kPassedOver || host[static_cast<std::size_t>(m)] == i))
                m = neighbourAcross(grid, m, side);
            if (m < 0)
                continue;
            const int fate = host[static_cast<std::size_t>(m)];
            const int shownOn = fate == kOnSheet ? m : fate;
            if (fate == kNothing || shownOn == i)
                continue;
            sheet.cut[static_cast<std::size_t>(side)] = true;
            if (fate != kLeftOff)
                sheet.pagesAway[static_cast<std::size_t>(side)] = page[static_cast<std::size_t>(shownOn)] - at;
        }
    }
    return out;
}

PrimitiveList clippedToPiece(const PrimitiveList& items, const DrawingPiece& piece)
{
    return PieceSource(items).clippedTo(piece);
}

void appendBreakLine(const Point& from, const Point& to, double zig, PrimitiveList& out, double at)
{
    const math::geometry2D::Vector d = to - from;
    const double length = d.length();
    auto line = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 1.0, View2D::kSolidStipple);
    line->addPoint(from);
    if (length > 3.0 * zig) {
        const math::geometry2D::Vector u = d / length;
        const math::geometry2D::Vector n(-u.y, u.x);
        const Point middle = from + u * std::clamp(at * length, zig, length - zig);
        line->addPoint(middle - u * (zig / 2.0));
        line->addPoint(middle - u * (zig / 4.0) + n * (zig / 2.0));
        line->addPoint(middle + u * (zig / 4.0) - n * (zig / 2.0));
        line->addPoint(middle + u * (zig / 2.0));
    }
    line->addPoint(to);
    out.push_back(line);
}

double clearZigzagPlace(const Point& from, const Point& to, double zig, const std::vector<AlignRect>& texts,
                        double gap)
{
    const math::geometry2D::Vector d = to - from;
    const double length = d.length();
    if (length <= 3.0 * zig)
        return 0.5;
    const math::geometry2D::Vector u = d / length;
    const math::geometry2D::Vector n(-u.y, u.x);
    const auto clear = [&](double place) {
        const Point c = from + u * place;
        const Point a = c - u * (zig / 2.0 + gap) - n * (zig / 2.0 + gap);
        const Point b = c + u * (zig / 2.0 + gap) + n * (zig / 2.0 + gap);
        const AlignRect room(a, b);
        return std::none_of(texts.begin(), texts.end(), [&](const AlignRect& t) { return overlaps(t, room); });
    };
    // Out from the middle either way, a quarter zigzag at a step, and last
    // as far out as the zigzag may stand: across a narrow piece the note
    // at its cut may leave room only there.
    const double step = zig / 4.0, reach = length / 2.0 - zig;
    for (double off = 0.0;; off = std::min(off + step, reach)) {
        for (const double place : {length / 2.0 - off, length / 2.0 + off})
            if (clear(place))
                return place / length;
        if (off >= reach)
            return 0.5;
    }
}

}  // namespace report
}  // namespace logic_model
