#include "report/sheet_text_clearance.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include <boost/make_shared.hpp>

#include "report/output/label_metrics.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace logic_model {
namespace report {
namespace {

using math::AlignRect;
using math::geometry2D::Point;

// Sheet units (0.01 mm) per page unit (0.1 mm), the unit texts are measured in.
constexpr double kSheetPerPage = 10.0;
// A text keeps this far (0.2 mm) from a stroke beside it: the printed line's
// own width and a visible gap.
constexpr double kTextClearance = 20.0;
// Pieces shorter than this (0.5 mm) are not drawn: a stub between two
// texts reads as a stray mark, not as part of its line.
constexpr double kShortestPiece = 50.0;
// A stroke rising less than this per unit along the text runs with it (a
// course's edge above or below the label) and is no obstacle to moving it.
constexpr double kAlongText = 0.18;
// The cells the strokes are filed under (5 mm square).
constexpr double kCell = 500.0;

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

AlignRect grown(const AlignRect& r, double by) { return AlignRect(r.left - by, r.bottom - by, r.right + by, r.top + by); }

// The part [t0, t1] of the segment a-b inside the box (Liang-Barsky); false
// when it misses the box or only touches it.
bool clipToBox(const Point& a, const Point& b, const AlignRect& r, double& t0, double& t1)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.bottom, r.top - a.y};
    t0 = 0.0;
    t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}

// The x range [x0, x1] of the segment within the band y0..y1; false when it
// stays outside the band.
bool rangeInBand(const Segment& s, double y0, double y1, double& x0, double& x1)
{
    double t0 = 0.0, t1 = 1.0;
    if (!clipToBox(s.a, s.b, AlignRect(std::min(s.a.x, s.b.x) - 1.0, y0, std::max(s.a.x, s.b.x) + 1.0, y1), t0, t1))
        return false;
    const double xa = s.a.x + (s.b.x - s.a.x) * t0, xb = s.a.x + (s.b.x - s.a.x) * t1;
    x0 = std::min(xa, xb);
    x1 = std::max(xa, xb);
    return true;
}

// The strokes that run across upright texts, filed by the cells they pass.
class StrokeIndex {
public:
    explicit StrokeIndex(const View2D::PrimitiveList& drawing)
    {
        for (const auto& primitive : drawing)
            if (primitive)
                forEachStroke(*primitive, [this](const Point& a, const Point& b) {
                    if (std::fabs(b.y - a.y) > kAlongText * std::fabs(b.x - a.x))
                        add({a, b});
                });
        seen_.assign(segments_.size(), 0);
    }

    // Each stroke whose cells meet the box, once.
    template <class F>
    void forEachNear(const AlignRect& box, F&& f)
    {
        ++stamp_;
        for (long long i = cellOf(box.left); i <= cellOf(box.right); ++i)
            for (long long j = cellOf(box.bottom); j <= cellOf(box.top); ++j) {
                const auto found = cells_.find(key(i, j));
                if (found == cells_.end())
                    continue;
                for (const std::size_t k : found->second)
                    if (seen_[k] != stamp_) {
                        seen_[k] = stamp_;
                        f(segments_[k]);
                    }
            }
    }

private:
    static long long cellOf(double v) { return static_cast<long long>(std::floor(v / kCell)); }
    static long long key(long long i, long long j) { return i * 2000003LL + j; }

    void add(const Segment& s)
    {
        const std::size_t k = segments_.size();
        segments_.push_back(s);
        for (long long i = cellOf(std::min(s.a.x, s.b.x)); i <= cellOf(std::max(s.a.x, s.b.x)); ++i)
            for (long long j = cellOf(std::min(s.a.y, s.b.y)); j <= cellOf(std::max(s.a.y, s.b.y)); ++j)
                cells_[key(i, j)].push_back(k);
    }

    std::vector<Segment> segments_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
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

// The text boxes, grown by the gap a line keeps from them, filed by cells.
class TextIndex {
public:
    TextIndex(const std::vector<AlignRect>& texts, double gap)
    {
        for (const AlignRect& text : texts) {
            const AlignRect box = grown(text, gap);
            if (box.width() <= 0.0 || box.height() <= 0.0)
                continue;
            const std::size_t k = boxes_.size();
            boxes_.push_back(box);
            for (long long i = cellOf(box.left); i <= cellOf(box.right); ++i)
                for (long long j = cellOf(box.bottom); j <= cellOf(box.top); ++j)
                    cells_[key(i, j)].push_back(k);
        }
    }

    // The parts [t0, t1] of the segment a-b inside some box, in order and
    // merged where they meet.
    std::vector<std::pair<double, double>> struckParts(const Point& a, const Point& b) const
    {
        std::vector<std::pair<double, double>> parts;
        std::vector<std::size_t> near;
        for (long long i = cellOf(std::min(a.x, b.x)); i <= cellOf(std::max(a.x, b.x)); ++i)
            for (long long j = cellOf(std::min(a.y, b.y)); j <= cellOf(std::max(a.y, b.y)); ++j) {
                const auto found = cells_.find(key(i, j));
                if (found != cells_.end())
                    near.insert(near.end(), found->second.begin(), found->second.end());
            }
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const std::size_t k : near) {
            double t0 = 0.0, t1 = 0.0;
            if (clipToBox(a, b, boxes_[k], t0, t1))
                parts.emplace_back(t0, t1);
        }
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

private:
    static long long cellOf(double v) { return static_cast<long long>(std::floor(v / kCell)); }
    static long long key(long long i, long long j) { return i * 2000003LL + j; }

    std::vector<AlignRect> boxes_;
    std::unordered_map<long long, std::vector<std::size_t>> cells_;
};

// The runs of a path that keep clear of the boxes, each as its points; a
// path no box strikes gives nothing (false).
bool clearRuns(const std::vector<Point>& path, const TextIndex& boxes, std::vector<std::vector<Point>>& runs)
{
    bool struck = false;
    std::vector<Point> run;
    auto flush = [&] {
        if (run.size() > 1)
            runs.push_back(run);
        run.clear();
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point a = path[i - 1], b = path[i];
        const auto parts = boxes.struckParts(a, b);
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
bool brokenAtTexts(const View2D::BaseObject2D& primitive, const TextIndex& boxes,
                   std::vector<View2D::PrimitiveList::value_type>& pieces)
{
    std::vector<Point> path;
    int stipple = View2D::kSolidStipple;
    const int type = primitive.getTypeId();
    if (type == View2D::kLine2D) {
        const auto& line = static_cast<const View2D::Line2D&>(primitive);
        path = {line.getStart(), line.getEnd()};
        stipple = line.getStipple();
    } else if (type == View2D::kPolyline2D || type == View2D::kArc2D || type == View2D::kPolygon2D) {
        const auto& polyline = static_cast<const View2D::Polyline2D&>(primitive);
        if (type == View2D::kPolygon2D && static_cast<const View2D::Polygon2D&>(primitive).isFilled())
            return false;
        path = polyline.getPoints();
        if (type == View2D::kPolygon2D && path.size() > 2)
            path.push_back(path.front());
        stipple = polyline.getStipple();
    } else {
        return false;
    }
    std::vector<std::vector<Point>> runs;
    if (!clearRuns(path, boxes, runs))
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

}  // namespace

bool printedSheetBox(const View2D::Label2D& label, math::AlignRect& box)
{
    if (label.getText().empty())
        return false;
    // Page units run upwards from the anchor, sheet units downwards.
    const math::Extent printed = report_output::printedTextBox(label);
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

void setLabelsClearOfStrokes(const std::vector<View2D::Label2D*>& labels, const View2D::PrimitiveList& drawing)
{
    StrokeIndex strokes(drawing);
    for (View2D::Label2D* label : labels) {
        AlignRect box;
        if (!label || !isUpright(*label) || !printedSheetBox(*label, box))
            continue;
        const double reach = 2.0 * box.width();
        // Shifts d of the box along x at which a stroke would come nearer
        // than the clearance: the stroke's x range within the text's band.
        std::vector<std::pair<double, double>> blocked;
        strokes.forEachNear(AlignRect(box.left - reach - kTextClearance, box.bottom,
                                      box.right + reach + kTextClearance, box.top),
                            [&](const Segment& s) {
                                double x0 = 0.0, x1 = 0.0;
                                if (rangeInBand(s, box.bottom, box.top, x0, x1))
                                    blocked.emplace_back(x0 - kTextClearance - box.right,
                                                         x1 + kTextClearance - box.left);
                            });
        if (blocked.empty())
            continue;
        // The text moves the way it runs from its anchor: off the joint the
        // anchor marks. A centred one goes the shorter way.
        const int alignment = label->getHorizontalAlignment();
        double ahead = 0.0, back = 0.0;
        const bool canAhead = alignment != 0 && leastFreeShift(blocked, 1.0, reach, ahead);
        const bool canBack = alignment != 2 && leastFreeShift(blocked, -1.0, reach, back);
        double shift = 0.0;
        if (canAhead && canBack)
            shift = ahead <= -back ? ahead : back;
        else if (canAhead)
            shift = ahead;
        else if (canBack)
            shift = back;
        if (shift != 0.0)
            label->setPosition(label->getPosition() + math::geometry2D::Vector(shift, 0.0));
    }
}

void breakStrokesAtTexts(View2D::PrimitiveList& primitives, const std::vector<math::AlignRect>& texts, double gap,
                         Strokes which)
{
    if (texts.empty())
        return;
    const TextIndex boxes(texts, gap);
    for (auto it = primitives.begin(); it != primitives.end();) {
        std::vector<View2D::PrimitiveList::value_type> pieces;
        const bool eligible = *it && (which == Strokes::kAll || (*it)->getTypeId() == View2D::kLine2D);
        if (eligible && brokenAtTexts(**it, boxes, pieces)) {
            for (auto& piece : pieces)
                primitives.insert(it, std::move(piece));
            it = primitives.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace report
}  // namespace logic_model
