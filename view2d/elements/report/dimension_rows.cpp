#include "view2d/elements/report/dimension_rows.h"

#include <algorithm>
#include <cmath>

#include "view2d/elements/report/drawing_kit.h"
#include "view2d/elements/report/free_band.h"
#include "view2d/framework/text/page_fonts.h"

namespace View2D {
namespace dimension_rows {

using math::geometry2D::Point;
using namespace drawing_kit;

namespace {

// The page face's ascent and descent, in font sizes.
double ascent() { return Text::PageFonts::standard().ascent({}); }
double descent() { return Text::PageFonts::standard().descent({}); }

double widthOf(const std::string& text, const Lettering& lettering)
{
    return lettering.fontSize() * Text::PageFonts::standard().advance(text);
}

}  // namespace

double rowStep(const Lettering& lettering) { return lettering.scaled(200.0); }
double dimensionLine(const Lettering& lettering) { return lettering.scaled(30.0); }
double textLift(const Lettering& lettering) { return lettering.scaled(35.0); }
double textTop(const Lettering& lettering) { return textLift(lettering) + ascent() * lettering.fontSize(); }
double textBottom(const Lettering& lettering) { return textLift(lettering) - descent() * lettering.fontSize(); }

void appendLines(PrimitiveList& out, double from, double to, double y, const Lettering& lettering)
{
    const double dimension = y + dimensionLine(lettering);
    append(out, {line(Point(from, 0.0), Point(from, y)), line(Point(to, 0.0), Point(to, y)),
                 line(Point(to, dimension), Point(from, dimension))});
}

double appendChain(PrimitiveList& out, const std::vector<Span>& spans, double y, const std::vector<double>& crossing,
                   const Lettering& lettering, std::vector<math::AlignRect>* openings)
{
    const double f = lettering.fontSize();
    const double g = lettering.gap();
    const int height = lettering.textHeight();
    // On the row, a text stands between its extension lines, clear of
    // them and of the lines that run on down through the row.
    FreeBand row(y + textBottom(lettering), y + textTop(lettering));
    for (const Span& span : spans) {
        row.block(span.from - g, span.from + g);
        row.block(span.to - g, span.to + g);
    }
    for (const double x : crossing)
        row.block(x - g, x + g);
    std::vector<const Span*> below;
    for (const Span& span : spans) {
        appendLines(out, span.from, span.to, y, lettering);
        const double left = std::min(span.from, span.to), right = std::max(span.from, span.to);
        const double w = widthOf(span.text, lettering);
        double at = 0.0;
        if (row.nearestFree((left + right - w) / 2.0, w, left, right - w, at)) {
            out.push_back(label(span.text, Point(at + w / 2.0, y + textLift(lettering)), 1, 2, 0.0, height));
            row.block(at - g, at + w + g);
        } else {
            below.push_back(&span);
        }
    }
    double lowest = y;
    // Rows of texts under the chain, the first clear of its extension lines'
    // feet; each row a text's height and the gap apart. Each row is kept
    // twice: its texts and the crossing lines, and its texts alone.
    std::vector<FreeBand> rows, textsOnly;
    const double tall = (ascent() + descent()) * f;
    const double pitch = tall + g;
    const auto addRow = [&] {
        const double top = y - g - pitch * static_cast<double>(rows.size());
        rows.emplace_back(top - tall, top);
        textsOnly.emplace_back(top - tall, top);
        for (const double x : crossing)
            rows.back().block(x - g, x + g);
    };
    const auto place = [&](const Span& span, double w, std::size_t n, double at) {
        const double baseline = rows[n].bottom() + descent() * f;
        out.push_back(label(span.text, Point(at + w / 2.0, baseline), 1, 2, 0.0, height));
        rows[n].block(at - g, at + w + g);
        textsOnly[n].block(at - g, at + w + g);
        lowest = std::min(lowest, rows[n].bottom());
    };
    for (const Span* span : below) {
        const double w = widthOf(span->text, lettering);
        const double left = std::min(span->from, span->to), right = std::max(span->from, span->to);
        const double middle = (left + right) / 2.0;
        // Under its span, or beside it as far as its own width.
        const double lo = left - w - g, hi = right + g;
        double at = 0.0;
        std::size_t n = 0;
        while (n < rows.size() && !rows[n].nearestFree(middle - w / 2.0, w, lo, hi, at))
            ++n;
        if (n == rows.size()) {
            // A new row is free but for the crossing lines: one that holds
            // no room for it, no row below holds either.
            addRow();
            if (!rows.back().nearestFree(middle - w / 2.0, w, lo, hi, at)) {
                rows.pop_back();
                textsOnly.pop_back();
                n = rows.size() + 1;
            }
        }
        if (n < rows.size()) {
            place(*span, w, n, at);
            continue;
        }
        if (!openings) {
            // Under its span a row below every other.
            addRow();
            place(*span, w, rows.size() - 1, middle - w / 2.0);
            continue;
        }
        // The crossing lines leave no room: among the texts alone, the
        // lines opened behind it.
        for (n = 0;; ++n) {
            if (n == rows.size())
                addRow();
            if (textsOnly[n].nearestFree(middle - w / 2.0, w, lo, hi, at))
                break;
        }
        place(*span, w, n, at);
        const double baseline = rows[n].bottom() + descent() * f;
        openings->emplace_back(at, baseline - descent() * f, at + w, baseline + ascent() * f);
    }
    return lowest;
}

}  // namespace dimension_rows
}  // namespace View2D
