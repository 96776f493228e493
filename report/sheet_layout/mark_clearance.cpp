#include "report/sheet_layout/mark_clearance.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include "geometry/values/affine2d.h"
#include "geometry/values/box_index.h"
#include "report/output/line_widths.h"
#include "report/sheet_layout/rows_out.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"
#include "view2d/framework/text/letter_metrics.h"

namespace logic_model {
namespace report {
namespace {

using math::AlignRect;
using math::geometry2D::Point;
using math::geometry2D::Vector;

// Printed line widths are in tenths of a millimetre.
constexpr double kSheetPerPage = 10.0;
// The page font's blank, in font sizes.
constexpr double kBlank = 0.278;
// How far a word's advance may reach past its ink at either end (the first
// and last glyphs' side bearings), in font sizes: a blank between two words
// is read between their advances.
constexpr double kSideBearing = 0.1;
// Candidate places step by this share of the letters' height.
constexpr double kStep = 0.1;
// Two marks that read the same keep this many of their letters' sizes apart
// (their ink, the font's height above and below it left to spare), unless
// they stand on one line, a blank apart.
constexpr double kSameMarksApart = 0.8;
constexpr double kOneLine = 0.1;
// A mark set out beyond the outline tries this many rows at most, and in
// each this many steps further out.
constexpr std::size_t kRowsOut = 6;
constexpr int kStepsOut = 40;
// A leader's line width (a thin line, as an axis's leader).
constexpr double kLeaderWidth = 1.0;
// How far about its member a mark closed in by chains may stand, in its
// letters' heights.
constexpr double kNearReach = 8.0;

// One stroked path of the page as its points, with half its printed width.
struct Path {
    std::vector<Point> points;
    bool closed = false;
    double halfInk = 0.0;
    AlignRect box;
};

bool pathOf(const View2D::BaseObject2D& primitive, Path& path)
{
    switch (primitive.getTypeId()) {
    case View2D::kLine2D: {
        const auto& line = static_cast<const View2D::Line2D&>(primitive);
        path.points = {line.getStart(), line.getEnd()};
        break;
    }
    case View2D::kPolyline2D:
    case View2D::kArc2D:
    case View2D::kPolygon2D:
        path.points = static_cast<const View2D::Polyline2D&>(primitive).getPoints();
        // The page closes a polygon's outline (an arc's it leaves open).
        path.closed = primitive.getTypeId() == View2D::kPolygon2D && path.points.size() > 2;
        if (path.closed)
            path.points.push_back(path.points.front());
        break;
    default:
        return false;
    }
    if (path.points.size() < 2)
        return false;
    path.halfInk = kSheetPerPage * report_output::printedLineWidth(primitive.getLineWidth()) / 2.0;
    double left = path.points.front().x, right = left, low = path.points.front().y, high = low;
    for (const Point& p : path.points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        low = std::min(low, p.y), high = std::max(high, p.y);
    }
    path.box = AlignRect(left - path.halfInk, low - path.halfInk, right + path.halfInk, high + path.halfInk);
    return true;
}

bool boxesMeet(const AlignRect& a, const AlignRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

AlignRect grown(const AlignRect& box, double by)
{
    return AlignRect(box.left - by, box.bottom - by, box.right + by, box.top + by);
}

// A leader drawn as one thin straight line from its member to its mark.
Path straightLeader(const Point& from, const Point& to, double halfInk)
{
    Path leader;
    leader.points = {from, to};
    leader.halfInk = halfInk;
    leader.box = grown(AlignRect(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                                 std::max(from.y, to.y)),
                       halfInk);
    return leader;
}

// The distance of a point in the frame's coordinates from its box.
double fromBox(const TextFrame& f, const Point& p)
{
    const double ds = std::max({f.s0 - p.x, 0.0, p.x - f.s1});
    const double dt = std::max({f.t0 - p.y, 0.0, p.y - f.t1});
    return std::hypot(ds, dt);
}

bool entersBox(const TextFrame& f, const Point& p, const Point& q)
{
    double enter = 0.0, leave = 1.0;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const std::pair<double, double> sides[] = {
        {-dx, p.x - f.s0}, {dx, f.s1 - p.x}, {-dy, p.y - f.t0}, {dy, f.t1 - p.y}};
    for (const auto& [direction, room] : sides) {
        if (std::fabs(direction) < 1e-12) {
            if (room < 0.0)
                return false;
            continue;
        }
        const double t = room / direction;
        if (direction < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    // A line that only touches the box (a leader ending on its corner)
    // strikes nothing.
    return (leave - enter) * std::hypot(dx, dy) > 1.0;
}

// Whether the path runs past the frame's box within the gap (its own half
// width added): its nearest point to the box lies between its ends.
bool pathRunsPast(const TextFrame& ink, const Path& path, double gap)
{
    const std::size_t n = path.points.size();
    double nearest = 1e300;
    bool between = false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point p = ink.local(path.points[i]), q = ink.local(path.points[i + 1]);
        if (entersBox(ink, p, q))
            return true;
        const double dx = q.x - p.x, dy = q.y - p.y;
        const double length2 = dx * dx + dy * dy;
        double best = fromBox(ink, p), at = 0.0;
        const double end = fromBox(ink, q);
        if (end < best)
            best = end, at = 1.0;
        if (length2 > 0.0)
            for (const Point& c : {Point(ink.s0, ink.t0), Point(ink.s1, ink.t0), Point(ink.s1, ink.t1),
                                   Point(ink.s0, ink.t1)}) {
                const double u = std::clamp(((c.x - p.x) * dx + (c.y - p.y) * dy) / length2, 0.0, 1.0);
                const double d = std::hypot(p.x + u * dx - c.x, p.y + u * dy - c.y);
                if (d < best - 1e-9)
                    best = d, at = u;
            }
        if (best >= nearest)
            continue;
        nearest = best;
        const bool atFirst = at <= 1e-9 && i == 0 && !path.closed;
        const bool atLast = at >= 1.0 - 1e-9 && i + 2 == n && !path.closed;
        between = !(atFirst || atLast);
    }
    return between && nearest < gap + path.halfInk;
}

// Whether the segments cross, each passing the other's line between its ends
// (a line ending on the other, or running along it, does not).
bool segmentsCross(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, qx = d.x - c.x, qy = d.y - c.y;
    const double lr = std::hypot(rx, ry), lq = std::hypot(qx, qy);
    const double denominator = rx * qy - ry * qx;
    if (lr <= 0.0 || lq <= 0.0 || std::fabs(denominator) < 1e-9 * lr * lq)
        return false;
    const double cx = c.x - a.x, cy = c.y - a.y;
    const double t = (cx * qy - cy * qx) / denominator, u = (cx * ry - cy * rx) / denominator;
    // A sheet unit's rounding at either end.
    const double slackT = 1.0 / lr, slackU = 1.0 / lq;
    return t > slackT && t < 1.0 - slackT && u > slackU && u < 1.0 - slackU;
}

TextFrame shifted(const TextFrame& frame, const Vector& by)
{
    TextFrame moved = frame;
    moved.origin = frame.origin + by;
    return moved;
}

TextFrame grownFrame(const TextFrame& frame, double by)
{
    TextFrame g = frame;
    g.s0 -= by, g.s1 += by, g.t0 -= by, g.t1 += by;
    return g;
}

bool onOneLine(const TextFrame& a, const TextFrame& b)
{
    return std::fabs(a.along.x * b.along.y - a.along.y * b.along.x) < 1e-3 && a.along.dot(b.along) > 0.0 &&
           std::fabs(b.local(a.origin).y) < kOneLine * std::max(a.size, b.size);
}

bool inside(const AlignRect& box, const AlignRect& area)
{
    return box.left >= area.left && box.right <= area.right && box.bottom >= area.bottom && box.top <= area.top;
}

// A text of the page as it stands, a mark's where it has moved to, its
// frame's upright box kept beside it: the boxes are what most look-ups ask,
// and a frame's box costs its corners each time.
struct PlacedText {
    const View2D::Label2D* label;
    TextFrame frame;
    AlignRect box;
};

// What stands near a place a mark may take: the strokes, the other texts,
// and which of those read the same as the mark.
struct Surroundings {
    std::vector<const Path*> near;
    std::vector<const PlacedText*> others;
    std::vector<bool> same;
};

// The page a sheet's marks are set on: its strokes and its texts, each
// filed once in a box index. A moved mark's new box is kept aside, its filed
// one passed over.
class MarkPage {
public:
    MarkPage(const std::vector<const View2D::PrimitiveList*>& page, Text::LetterMetrics& letters)
    {
        for (const View2D::PrimitiveList* list : page)
            for (const auto& item : *list) {
                if (!item)
                    continue;
                if (item->getTypeId() == View2D::kLabel2D) {
                    const auto* text = static_cast<const View2D::Label2D*>(item.get());
                    TextFrame frame;
                    if (printedLetterFrame(*text, letters, frame))
                        texts_.push_back({text, frame, frame.bounds()});
                    continue;
                }
                Path path;
                if (pathOf(*item, path))
                    paths_.push_back(std::move(path));
            }
        std::vector<AlignRect> boxes;
        boxes.reserve(paths_.size());
        for (const Path& p : paths_)
            boxes.push_back(p.box);
        pathIndex_ = math::BoxIndex(boxes);
        boxes.clear();
        for (std::size_t k = 0; k < texts_.size(); ++k) {
            boxes.push_back(texts_[k].box);
            ofLabel_.emplace(texts_[k].label, k);
        }
        textIndex_ = math::BoxIndex(boxes);
        moved_.assign(texts_.size(), false);
    }

    // The text's place in the page's list; npos for a label the page does not
    // print.
    std::size_t find(const View2D::Label2D* label) const
    {
        const auto it = ofLabel_.find(label);
        return it == ofLabel_.end() ? std::string::npos : it->second;
    }

    // What stands within the box but the text `own` (the leaders set so far
    // among the strokes).
    Surroundings around(std::size_t own, const AlignRect& box) const
    {
        Surroundings s;
        pathIndex_.forEachMeeting(box, [&](std::size_t k) { s.near.push_back(&paths_[k]); });
        for (const Path& leader : leaders_)
            if (boxesMeet(leader.box, box))
                s.near.push_back(&leader);
        const auto add = [&](std::size_t k) {
            if (k == own || !boxesMeet(texts_[k].box, box))
                return;
            s.others.push_back(&texts_[k]);
            s.same.push_back(texts_[k].label->getText() == texts_[own].label->getText());
        };
        textIndex_.forEachMeeting(box, [&](std::size_t k) {
            if (!moved_[k])
                add(k);
        });
        for (std::size_t k : movedList_)
            add(k);
        return s;
    }

    // Whether a mark standing at `at` keeps clear of what surrounds it,
    // inside the area unless it stood outside it already.
    bool clear(const TextFrame& at, const AlignRect& inkBox, const Surroundings& s, const AlignRect& area,
               MarkRoom keptClearOf) const
    {
        if (!inside(at.bounds(), area) && inside(inkBox, area))
            return false;
        const TextFrame room = grownFrame(at, kMarkClearance);
        const AlignRect roomBox = room.bounds();
        // Beside another text on its line a mark keeps a blank's width,
        // lest the two read as one word; a member's mark keeps most of a
        // letter's size from one that reads the same, lest the two read as
        // one printed twice (a log's label, in its course under the same
        // label of the log below, does not).
        TextFrame word = room;
        const double apart = std::max(kMarkClearance, (kBlank + 2.0 * kSideBearing) * at.size);
        word.s0 = at.s0 - apart;
        word.s1 = at.s1 + apart;
        const AlignRect wordBox = word.bounds();
        const double sameApart = std::max(kMarkClearance, kSameMarksApart * at.size);
        const TextFrame twice = grownFrame(at, sameApart);
        const AlignRect twiceBox = twice.bounds();
        for (std::size_t k = 0; k < s.others.size(); ++k) {
            const PlacedText* other = s.others[k];
            if (boxesMeet(other->box, wordBox) && (room.overlaps(other->frame) || word.overlaps(other->frame)))
                return false;
            if (s.same[k] && keptClearOf == MarkRoom::kClearOfLinesAndTexts && boxesMeet(other->box, twiceBox) &&
                !onOneLine(at, other->frame) &&
                twice.overlaps(other->frame))
                return false;
        }
        if (keptClearOf == MarkRoom::kClearOfTexts)
            return true;
        for (const Path* p : s.near)
            if (boxesMeet(p->box, grown(roomBox, p->halfInk)) && pathRunsPast(at, *p, kMarkClearance))
                return false;
        return true;
    }

    // Whether the leader passes every text but `own` clear, and but those
    // of `leaving` that still stand where they stood: marks piled with it,
    // set out after it.
    bool leaderClear(std::size_t own, const Path& leader, const std::vector<std::size_t>& leaving = {}) const
    {
        const Surroundings s = around(own, grown(leader.box, kMarkClearance));
        return std::none_of(s.others.begin(), s.others.end(), [&](const PlacedText* other) {
            const std::size_t k = static_cast<std::size_t>(other - texts_.data());
            if (!moved_[k] && std::find(leaving.begin(), leaving.end(), k) != leaving.end())
                return false;
            return pathRunsPast(other->frame, leader, kMarkClearance);
        });
    }

    // Sets the mark, whose ink was `ink`, `offset` away.
    void move(std::size_t k, View2D::Label2D* mark, const TextFrame& ink, const Vector& offset)
    {
        mark->transform(math::geometry2D::translation(offset.x, offset.y));
        texts_[k].frame = shifted(ink, offset);
        texts_[k].box = texts_[k].frame.bounds();
        if (!moved_[k])
            movedList_.push_back(k);
        moved_[k] = true;
    }

    void addLeader(Path leader) { leaders_.push_back(std::move(leader)); }

    // The drawing's dimension chains: their strokes, and the band between
    // each line and its figure's top.
    void takeChains(const DimensionChains& chains)
    {
        if (chains.strokes)
            for (const auto& item : *chains.strokes) {
                Path path;
                if (item && item->getTypeId() != View2D::kLabel2D && pathOf(*item, path))
                    chainPaths_.push_back(std::move(path));
            }
        bands_ = chainBands(chains);
    }

    void takeBands(const std::vector<TextFrame>& bands) { bands_ = bands; }

    bool inChainBand(const TextFrame& at) const
    {
        return std::any_of(bands_.begin(), bands_.end(), [&](const TextFrame& band) { return at.overlaps(band); });
    }

    // Whether the leader crosses a chain's stroke anywhere (one ending on it
    // does not).
    bool crossesChain(const Point& from, const Point& to) const
    {
        const AlignRect whole(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                              std::max(from.y, to.y));
        for (const Path& path : chainPaths_) {
            if (!boxesMeet(path.box, whole))
                continue;
            for (std::size_t i = 0; i + 1 < path.points.size(); ++i)
                if (segmentsCross(from, to, path.points[i], path.points[i + 1]))
                    return true;
        }
        return false;
    }

    // Whether a leader from `from` to `to` crosses another set so far, or
    // its stretch from `beyond` on a stroke of the page (one ending on it
    // does not).
    bool leaderCrosses(const Point& from, const Point& beyond, const Point& to) const
    {
        const auto crosses = [](const Path& path, const Point& p, const Point& q) {
            for (std::size_t i = 0; i + 1 < path.points.size(); ++i)
                if (segmentsCross(p, q, path.points[i], path.points[i + 1]))
                    return true;
            return false;
        };
        const AlignRect whole(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                              std::max(from.y, to.y));
        for (const Path& leader : leaders_)
            if (boxesMeet(leader.box, whole) && crosses(leader, from, to))
                return true;
        const AlignRect stretch(std::min(beyond.x, to.x), std::min(beyond.y, to.y), std::max(beyond.x, to.x),
                                std::max(beyond.y, to.y));
        bool crossed = false;
        pathIndex_.forEachMeeting(stretch, [&](std::size_t k) { crossed = crossed || crosses(paths_[k], beyond, to); });
        return crossed;
    }


private:
    std::vector<Path> paths_;
    math::BoxIndex pathIndex_;
    std::vector<Path> leaders_;
    std::vector<Path> chainPaths_;
    std::vector<TextFrame> bands_;
    std::vector<PlacedText> texts_;
    math::BoxIndex textIndex_;
    std::unordered_map<const View2D::Label2D*, std::size_t> ofLabel_;
    std::vector<bool> moved_;
    std::vector<std::size_t> movedList_;
};

// The places within reach of a mark, nearest first, along its line before
// off it, as steps along and across its letters: they hang on its size
// alone, so that marks of one size share them.
using Steps = std::vector<std::pair<double, double>>;

const Steps& placesWithinReach(double height, double length)
{
    thread_local std::map<std::pair<double, double>, Steps> known;
    const auto found = known.find({height, length});
    if (found != known.end())
        return found->second;
    const double reachAlong = length + kMarkReachAlong * height;
    const double reachAcross = kMarkReachAcross * height;
    std::vector<std::pair<double, std::pair<double, double>>> places;
    const double step = kStep * height;
    const int alongSteps = static_cast<int>(std::ceil(reachAlong / step));
    const int acrossSteps = static_cast<int>(std::ceil(reachAcross / step));
    for (int i = -alongSteps; i <= alongSteps; ++i)
        for (int j = -acrossSteps; j <= acrossSteps; ++j) {
            if (i == 0 && j == 0)
                continue;
            const double s = i * step, t = j * step;
            places.push_back({s * s + 2.25 * t * t, {s, t}});
        }
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Few sizes come: a sheet's marks are lettered alike.
    if (known.size() > 256)
        known.clear();
    Steps& steps = known[{height, length}];
    steps.reserve(places.size());
    for (const auto& place : places)
        steps.push_back(place.second);
    return steps;
}

}  // namespace

std::vector<TextFrame> chainBands(const DimensionChains& chains)
{
    std::vector<TextFrame> bands;
    Text::LetterMetrics& letters = Text::LetterMetrics::ofThisThread();
    for (const ChainFigure& f : chains.figures) {
        TextFrame figure;
        if (!f.figure || !f.line || !printedLetterFrame(*f.figure, letters, figure))
            continue;
        const Point a = figure.local(f.line->getStart()), b = figure.local(f.line->getEnd());
        const double length = std::fabs(b.x - a.x);
        const double line = (a.y + b.y) / 2.0;
        // A figure standing on its line, read along it.
        if (length <= 0.0 || std::fabs(b.y - a.y) > 0.05 * length || line > figure.t1 ||
            figure.t0 - line > figure.size)
            continue;
        TextFrame band = figure;
        band.s0 = std::min(a.x, b.x) - figure.size, band.s1 = std::max(a.x, b.x) + figure.size;
        band.t0 = line;
        band.size = 0.0;
        bands.push_back(band);
    }
    return bands;
}

std::vector<View2D::Label2D*> setMarksClear(const std::vector<View2D::Label2D*>& marks,
                                            const std::vector<const View2D::PrimitiveList*>& page,
                                            const AlignRect& area, MarkRoom keptClearOf,
                                            const std::vector<TextFrame>* bands)
{
    std::vector<View2D::Label2D*> unplaced;
    Text::LetterMetrics& letters = Text::LetterMetrics::ofThisThread();
    MarkPage sheet(page, letters);
    if (bands)
        sheet.takeBands(*bands);
    for (View2D::Label2D* mark : marks) {
        const std::size_t own = mark ? sheet.find(mark) : std::string::npos;
        TextFrame ink;
        if (own == std::string::npos || !printedLetterFrame(*mark, letters, ink))
            continue;
        const double height = std::max(ink.t1 - ink.t0, 1.0);
        const double length = ink.s1 - ink.s0;
        const double reachAlong = length + kMarkReachAlong * height;
        const double reachAcross = kMarkReachAcross * height;
        const AlignRect reachBox = grown(ink.bounds(), reachAlong + reachAcross + kMarkClearance);
        const Surroundings around = sheet.around(own, reachBox);
        const AlignRect inkBox = ink.bounds();
        if (sheet.clear(ink, inkBox, around, area, keptClearOf) && !sheet.inChainBand(ink))
            continue;
        bool placed = false;
        for (const auto& [s, t] : placesWithinReach(height, length)) {
            const Vector offset = ink.along * s + ink.up * t;
            const TextFrame at = shifted(ink, offset);
            if (!sheet.clear(at, inkBox, around, area, keptClearOf) || sheet.inChainBand(at))
                continue;
            sheet.move(own, mark, ink, offset);
            placed = true;
            break;
        }
        if (!placed)
            unplaced.push_back(mark);
    }
    return unplaced;
}


std::vector<View2D::Label2D*> setMarksOut(const std::vector<View2D::Label2D*>& marks,
                                          const std::vector<const View2D::PrimitiveList*>& page,
                                          const AlignRect& outline, const AlignRect& area,
                                          View2D::PrimitiveList& leaders, MarkRows* taken,
                                          const DimensionChains* chains)
{
    if (taken)
        taken->fill(0.0);
    std::vector<View2D::Label2D*> left;
    if (marks.empty())
        return left;
    Text::LetterMetrics& letters = Text::LetterMetrics::ofThisThread();
    MarkPage sheet(page, letters);
    if (chains)
        sheet.takeChains(*chains);
    // Each mark goes out past the side of the outline nearest to it; where
    // the area leaves no room there, past the next nearest. (Sheet y runs
    // down: the low side is the one above.)
    enum Side { kLeft = kMarksLeft, kRight = kMarksRight, kLow = kMarksAbove, kHigh = kMarksBelow };
    struct Out {
        View2D::Label2D* mark;
        std::size_t own;
        TextFrame ink;
        Point from;
        std::array<int, 4> sides;
        int side = kLeft;
        double along = 0.0;
        std::vector<std::size_t> piledWith = {};
    };
    std::vector<Out> pending;
    for (View2D::Label2D* mark : marks) {
        const std::size_t own = mark ? sheet.find(mark) : std::string::npos;
        TextFrame ink;
        if (own == std::string::npos || !printedLetterFrame(*mark, letters, ink)) {
            if (mark)
                left.push_back(mark);
            continue;
        }
        const Point from = ink.at((ink.s0 + ink.s1) / 2.0, (ink.t0 + ink.t1) / 2.0);
        const std::array<double, 4> away = {from.x - outline.left, outline.right - from.x, from.y - outline.bottom,
                                            outline.top - from.y};
        Out o{mark, own, ink, from, {kLeft, kRight, kLow, kHigh}};
        std::stable_sort(o.sides.begin(), o.sides.end(), [&](int a, int b) { return away[a] < away[b]; });
        pending.push_back(o);
    }
    // Marks piled one over another (members meeting at one point, each
    // number set by it) go out together: each one's leader starts in the
    // others' letters, which leave their place too. While they stand there
    // no leader of the pile is stopped by them.
    for (Out& o : pending) {
        const TextFrame room = grownFrame(o.ink, kMarkClearance);
        for (const Out& other : pending)
            if (other.own != o.own && room.overlaps(other.ink))
                o.piledWith.push_back(other.own);
    }
    const double halfLeader = kSheetPerPage * report_output::printedLineWidth(kLeaderWidth) / 2.0;
    const double gap = 2.0 * kMarkClearance;
    std::array<RowsOut, 4> rows = {RowsOut(gap), RowsOut(gap), RowsOut(gap), RowsOut(gap)};
    // The mark moved by the offset, on a leader from its member to the
    // point: only where the leader's ink keeps clear of the other marks.
    const auto setOnLeader = [&](const Out& o, const Point& to, const Vector& offset) {
        Path leader = straightLeader(o.from, to, halfLeader);
        if (!sheet.leaderClear(o.own, leader, o.piledWith))
            return false;
        sheet.move(o.own, o.mark, o.ink, offset);
        leaders.push_back(View2D::makeLine(o.from, to, o.mark->getColor()));
        sheet.addLeader(std::move(leader));
        return true;
    };
    // Sets the mark out past its side, in the nearest row that takes it.
    const auto setOut = [&](const Out& o) {
        const bool upright = o.side == kLeft || o.side == kRight;
        const double sign = o.side == kLeft || o.side == kLow ? -1.0 : 1.0;
        const double edge = o.side == kLeft    ? outline.left
                            : o.side == kRight ? outline.right
                            : o.side == kLow   ? outline.bottom
                                               : outline.top;
        const AlignRect box = o.ink.bounds();
        const double half = (upright ? box.height() : box.width()) / 2.0;
        const double depth = upright ? box.width() : box.height();
        // The side of its box that faces the outline, as it stands.
        const double facing = sign < 0.0 ? (upright ? box.right : box.top) : (upright ? box.left : box.bottom);
        const double height = std::max(o.ink.t1 - o.ink.t0, 1.0);
        const double step = kStep * height;
        // Where no row takes it straight out (a chain's extension line runs
        // out past its place), it may stand aside along a row, by up to its
        // length and a letter's height, its leader slanting to it.
        const int asideSteps = static_cast<int>(std::ceil((2.0 * half + kMarkReachAlong * height) / step));
        for (int pass = 0; pass < 2; ++pass)
        for (std::size_t r = 0; r < kRowsOut; ++r) {
            for (int k = 0; k <= kStepsOut; ++k) {
                const double out = gap + static_cast<double>(r) * (depth + gap) + k * step;
                const double by = edge + sign * out - facing;
                bool beyondArea = true;
                for (int j = pass; j <= (pass == 0 ? 0 : 2 * asideSteps); ++j) {
                    const double aside = (j % 2 == 0 ? 1.0 : -1.0) * ((j + 1) / 2) * step;
                    if (!rows[o.side].clears(r, o.along + aside, half))
                        continue;
                    const Vector offset = upright ? Vector(by, aside) : Vector(aside, by);
                    const TextFrame at = shifted(o.ink, offset);
                    const AlignRect atBox = at.bounds();
                    if (!inside(atBox, area))
                        continue;
                    beyondArea = false;
                    const Surroundings s =
                        sheet.around(o.own, grown(atBox, 2.0 * at.size + 2.0 * kMarkClearance));
                    if (!sheet.clear(at, box, s, area, MarkRoom::kClearOfLinesAndTexts) || sheet.inChainBand(at))
                        continue;
                    // The leader runs from where the mark stood, on its
                    // member, to the side of its box facing it: beyond the
                    // outline it crosses no line (a chain's, an axis's, another
                    // leader).
                    const double reach = edge + sign * (out - kMarkClearance / 2.0);
                    const Point to = upright ? Point(reach, o.from.y + aside) : Point(o.from.x + aside, reach);
                    const double across = upright ? to.x - o.from.x : to.y - o.from.y;
                    const double atEdge = std::clamp((edge - (upright ? o.from.x : o.from.y)) / across, 0.0, 1.0);
                    const Point out0(o.from.x + (to.x - o.from.x) * atEdge, o.from.y + (to.y - o.from.y) * atEdge);
                    if (sheet.leaderCrosses(o.from, out0, to) || sheet.crossesChain(o.from, to))
                        continue;
                    if (!setOnLeader(o, to, offset))
                        continue;
                    rows[o.side].take(r, o.along + aside, half);
                    if (taken)
                        (*taken)[o.side] = std::max((*taken)[o.side], out + depth + gap);
                    return true;
                }
                if (beyondArea)
                    break;
            }
        }
        return false;
    };
    // Closed in by chains past its nearest side, a mark stands in the
    // nearest clear room about its member, within a few of its letters'
    // heights, rather than on a leader running the drawing's length past a
    // far side (down a truss's middle it reads as a post).
    const auto setNear = [&](const Out& o) {
        const AlignRect box = o.ink.bounds();
        const double height = std::max(o.ink.t1 - o.ink.t0, 1.0);
        const double step = kStep * height;
        const int reach = static_cast<int>(std::ceil(kNearReach / kStep));
        std::vector<std::pair<double, Vector>> places;
        for (int i = -reach; i <= reach; ++i)
            for (int j = -reach; j <= reach; ++j)
                if (i != 0 || j != 0)
                    places.push_back({std::hypot(i, j), Vector(i * step, j * step)});
        std::stable_sort(places.begin(), places.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& place : places) {
            const Vector& offset = place.second;
            const TextFrame at = shifted(o.ink, offset);
            const AlignRect atBox = at.bounds();
            if (!inside(atBox, area))
                continue;
            const Surroundings s = sheet.around(o.own, grown(atBox, 2.0 * at.size + 2.0 * kMarkClearance));
            if (!sheet.clear(at, box, s, area, MarkRoom::kClearOfLinesAndTexts) || sheet.inChainBand(at))
                continue;
            // The leader points at the middle of the mark's letters, ending
            // short of them.
            const Point middle = at.at((at.s0 + at.s1) / 2.0, (at.t0 + at.t1) / 2.0);
            double enter = 0.0, leave = 0.0;
            if (!at.clip(o.from, middle, kMarkClearance / 2.0, enter, leave) || enter <= 0.0)
                continue;
            const Point to = o.from + (middle - o.from) * enter;
            if (sheet.crossesChain(o.from, to) || sheet.leaderCrosses(o.from, to, to))
                continue;
            if (setOnLeader(o, to, offset))
                return true;
        }
        return false;
    };
    for (std::size_t choice = 0; choice < 4 && !pending.empty(); ++choice) {
        for (Out& o : pending) {
            o.side = o.sides[choice];
            o.along = o.side == kLeft || o.side == kRight ? o.from.y : o.from.x;
        }
        // Along each side in the order their members stand, so that the
        // leaders run side by side.
        std::stable_sort(pending.begin(), pending.end(), [](const Out& a, const Out& b) {
            return a.side != b.side ? a.side < b.side : a.along < b.along;
        });
        std::vector<Out> unset;
        for (const Out& o : pending)
            if (!setOut(o) && !(chains && choice == 0 && setNear(o)))
                unset.push_back(o);
        pending = std::move(unset);
    }
    for (const Out& o : pending)
        left.push_back(o.mark);
    return left;
}

}  // namespace report
}  // namespace logic_model
