#include "report/sheet_layout/clearance/stroke_breaking.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <boost/make_shared.hpp>

#include "report/output/line_widths.h"
#include "report/sheet_layout/clearance/sheet_strokes.h"
#include "report/sheet_layout/clearance/struck_texts.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/polyline_2d.h"

namespace logic_model {
namespace report {
namespace {

using clearance::forEachStroke;
using clearance::kSheetPerPage;
using clearance::StruckTexts;
using math::AlignRect;
using math::geometry2D::Point;

// Pieces shorter than this (0.5 mm) are not drawn: a stub between two
// texts reads as a stray mark, not as part of its line.
constexpr double kShortestPiece = 50.0;

// The runs of a path that keep clear of the boxes, each as its points; a
// path no box strikes gives nothing (false).
bool clearRuns(const std::vector<Point>& path, const StruckTexts& boxes, double ink,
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
bool brokenAtTexts(const View2D::BaseObject2D& primitive, const StruckTexts& boxes, Reach reach,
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

}  // namespace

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
    const StruckTexts boxes(texts, gap, gapAtEnds);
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

}  // namespace report
}  // namespace logic_model
