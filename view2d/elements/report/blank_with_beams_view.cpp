#include "view2d/elements/report/blank_with_beams_view.h"

#include <boost/make_shared.hpp>

#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/walls/beam.h"
#include "view2d/elements/report/beam_with_dimensions_view.h"
#include "view2d/elements/report/common_beam_view.h"
#include "view2d/elements/report/drawing_kit.h"
#include "view2d/elements/single_precision.h"

namespace View2D {

using math::geometry2D::Point;
using namespace drawing_kit;

namespace {

// Cut and notch marks run this far below the stock log.
constexpr double kMarkDepth = -400.0;

bool isNotchOnTheFaces(int kind)
{
    using logic_model::Dish;
    return kind == Dish::kLowerHalfBowl || kind == Dish::kUpperHalfBowl || kind == Dish::kBowl ||
           kind == Dish::kEndHalfBowl || kind == Dish::kEndHalfBowlMirrored;
}

// A position text standing along its mark.
boost::shared_ptr<Label2D> markText(double value, const Point& at) { return label(wholeNumber(value), at, 2, 2, 90.0); }

// How far right of its anchor a mark text stands so that it prints beside a
// line at the anchor, not on it. Turned along its mark, a text prints on the
// left of its anchor, from 0.59 to 1.71 of its font size off it; the font
// size is 0.6 of the style's height in tenths of a millimetre, ten drawing
// units each at the drawing's own scale. Moved right by its far side and as
// much again as the near side, it clears the line as the cut positions clear
// theirs on the other side.
double besideTheLine(const Label2D& text)
{
    const double fontSize = 6.0 * text.getTextStyle().height;
    return (1.71 + 0.59) * fontSize;
}

template <class Primitive>
boost::shared_ptr<Primitive> moved(boost::shared_ptr<Primitive> primitive, double by)
{
    primitive->transform(math::geometry2D::translation(by, 0.0));
    return primitive;
}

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
    double drawn = 0.0;
    double sawCuts = 0.0;
    double height = 0.0;
    append(out, {line(Point(0, 0), Point(0, kMarkDepth)), markText(0.0, Point(0, kMarkDepth))});
    for (logic_model::CommonBeam* part : parts) {
        if (!part)
            continue;
        appendPart(out, *part, drawn, sawCuts);
        height = part->getHeight();
        drawn += part->getLength();
        append(out, {line(Point(drawn, 0), Point(drawn, kMarkDepth)),
                     moved(markText(drawn + sawCuts, Point(0, kMarkDepth)), drawn)});
        sawCuts += sawCutWidth;
    }
    const double r = remainingLength;
    if (r > 0.0) {
        auto rest = polygon({Point(0, 0), Point(0, height), Point(r, height), Point(r, 0)});
        rest->setFilled(true);
        rest->setFillColor(remainderFill());
        // The stock length closes the bar beyond its end line, where no other
        // position stands.
        auto stock = markText(stockLength - endTrim, Point(drawn + r, kMarkDepth));
        append(out, {moved(rest, drawn), line(Point(drawn + r, 0), Point(drawn + r, kMarkDepth)),
                     moved(stock, besideTheLine(*stock))});
    }
}

void BlankWithBeamsView::appendPart(PrimitiveList& out, logic_model::CommonBeam& part, double drawn,
                                    double sawCuts) const
{
    const double L = part.getLength();
    PrimitiveList own;
    auto* log = part.getKind() == logic_model::CommonBeam::kLogKind ? dynamic_cast<logic_model::Beam*>(&part)
                                                                     : nullptr;
    if (log) {
        BeamWithDimensionsView(log, 1.0, 0, BeamWithDimensionsView::kAllNotchMarks, 1).getPrimitives(own);
        if (notchPositions)
            for (const auto& notch : log->getDishes()) {
                const double p = notch->getPosition();
                if (!isNotchOnTheFaces(notch->getKind()) || !(10.0 < p && p < L - 10.0))
                    continue;
                append(out, {line(Point(drawn + p, 0), Point(drawn + p, kMarkDepth)),
                             moved(markText(drawn + sawCuts + p, Point(p, kMarkDepth)), drawn)});
            }
    } else {
        CommonBeamView(&part).getPrimitives(own);
    }
    for (const auto& primitive : own)
        primitive->transform(math::geometry2D::translation(drawn, 0.0));
    out.splice(out.end(), own);
    const std::string text = part.getLabel() + (part.isReversed() ? "*" : "");
    out.push_back(moved(label(text, Point(L / 2.0, part.getHeight() / 2.0), 1, 1), drawn));
}

}  // namespace View2D
