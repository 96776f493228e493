#include "view2d/elements/report/dimension_rows.h"

#include <algorithm>
#include <cmath>

#include "view2d/elements/report/drawing_kit.h"
#include "view2d/elements/report/free_band.h"
#include "view2d/elements/report/printed_text.h"

namespace View2D {
namespace dimension_rows {

using math::geometry2D::Point;
using namespace drawing_kit;

namespace {

constexpr double kAscent = 0.905;
constexpr double kDescent = 0.212;

double widthOf(const std::string& text) { return fontSize() * printed_text::advance(text); }

}  // namespace

double fontSize() { return 6.0 * kTextHeight; }
double gap() { return 0.25 * fontSize(); }
double textTop() { return kTextLift + kAscent * fontSize(); }

void appendLines(PrimitiveList& out, double from, double to, double y)
{
    append(out, {line(Point(from, 0.0), Point(from, y)), line(Point(to, 0.0), Point(to, y)),
                 line(Point(to, y + kDimensionLine), Point(from, y + kDimensionLine))});
}

double appendChain(PrimitiveList& out, const std::vector<Span>& spans, double y, const std::vector<double>& crossing)
{
    const double f = fontSize();
    const double g = gap();
    // On the row, a text stands between its extension lines, clear of
    // them and of the lines that run on down through the row.
    FreeBand row(y + kTextLift - kDescent * f, y + textTop());
    for (const Span& span : spans) {
        row.block(span.from - g, span.from + g);
        row.block(span.to - g, span.to + g);
    }
    for (const double x : crossing)
        row.block(x - g, x + g);
    std::vector<const Span*> below;
    for (const Span& span : spans) {
        appendLines(out, span.from, span.to, y);
        const double left = std::min(span.from, span.to), right = std::max(span.from, span.to);
        const double w = widthOf(span.text);
        double at = 0.0;
        if (row.nearestFree((left + right - w) / 2.0, w, left, right - w, at)) {
            out.push_back(label(span.text, Point(at + w / 2.0, y + kTextLift), 1, 2, 0.0, kTextHeight));
            row.block(at - g, at + w + g);
        } else {
            below.push_back(&span);
        }
    }
    double lowest = y;
    // Rows of texts under the chain, the first clear of its extension lines'
    // feet; each row a text's height and the gap apart.
    std::vector<FreeBand> rows;
    const double pitch = (kAscent + kDescent) * f + g;
    for (const Span* span : below) {
        const double w = widthOf(span->text);
        const double left = std::min(span->from, span->to), right = std::max(span->from, span->to);
        const double middle = (left + right) / 2.0;
        for (std::size_t n = 0;; ++n) {
            if (n == rows.size()) {
                const double top = y - g - pitch * static_cast<double>(n);
                rows.emplace_back(top - (kAscent + kDescent) * f, top);
                for (const double x : crossing)
                    rows.back().block(x - g, x + g);
            }
            FreeBand& row = rows[n];
            double at = 0.0;
            // Under its span, or beside it as far as its own width.
            if (!row.nearestFree(middle - w / 2.0, w, left - w - g, right + g, at) && n < spans.size())
                continue;
            if (n >= spans.size())
                at = middle - w / 2.0;
            const double baseline = row.bottom() + kDescent * f;
            out.push_back(label(span->text, Point(at + w / 2.0, baseline), 1, 2, 0.0, kTextHeight));
            row.block(at - g, at + w + g);
            lowest = std::min(lowest, row.bottom());
            break;
        }
    }
    return lowest;
}

}  // namespace dimension_rows
}  // namespace View2D
