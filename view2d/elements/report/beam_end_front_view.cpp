/*
 * Draws a fixed 600 by 300 piece of beam from the side, its worked end at x = 0. updateGeometry
 * caches the outline, the break line and the dimension texts, and the constructor runs it once;
 * getPrimitives turns them into lines and labels and leaves the sizes of slants and steps to
 * appendCutDimensions. Kind, cut type and flat cut are read from the end again while drawing, so
 * updateGeometry must run after the end changes, or the cached shape and texts no longer match the
 * lines around them. The end is a bare pointer and must stay alive as long as the view is used.
 */
#include "view2d/elements/report/beam_end_front_view.h"

#include "model/walls/beam_end.h"
#include "view2d/elements/report/drawing_kit.h"

namespace View2D {

using math::geometry2D::Point;
using logic_model::BeamEnd;
using namespace drawing_kit;
using namespace beam_end_detail;

BeamEndFrontView::BeamEndFrontView(const logic_model::BeamEnd* e) : end(e) { updateGeometry(); }

void BeamEndFrontView::updateGeometry()
{
    namespace names = logic_model::beam_end_names;
    // The outline is an open path from the top right corner, over the end, to the bottom right.
    // Assigning it here also drops the points of an earlier call.
    outline = {Point(600, 300)};
    const int kind = end ? end->getKind() : BeamEnd::kDefault;
    const int cut = end ? end->getCutType() : BeamEnd::kFromBelow;
    const bool fromAbove = cut == BeamEnd::kFromAbove;
    const bool cornerCut = cut == BeamEnd::kFromBelow || fromAbove;
    switch (kind) {
    case BeamEnd::kDefault:
    case BeamEnd::kRectSlot:
    case BeamEnd::kRectTenon:
    case BeamEnd::kDovetailSlot:
    case BeamEnd::kDovetailTenon:
        outline.insert(outline.end(), {Point(0, 300), Point(0, 0)});
        break;
    case BeamEnd::kSlant:
    case BeamEnd::kStep:
        widthText = sizeText(end->paramValue(names::kWidth));
        heightText = sizeText(end->paramValue(names::kHeight));
        if (!cornerCut)
            break;
        {
            // Each list has to run from top to bottom, because it continues the path from (600,
            // 300). A slant from above gives (600, 300), (300, 300), (0, 150), (0, 0), (600, 0); a
            // step adds (300, 150) for its square inner corner.
            const Points shape =
                kind == BeamEnd::kSlant
                    ? (fromAbove ? Points{Point(300, 300), Point(0, 150), Point(0, 0)}
                                 : Points{Point(0, 300), Point(0, 150), Point(300, 0)})
                    : (fromAbove ? Points{Point(300, 300), Point(300, 150), Point(0, 150), Point(0, 0)}
                                 : Points{Point(0, 300), Point(0, 150), Point(300, 150), Point(300, 0)});
            outline.insert(outline.end(), shape.begin(), shape.end());
        }
        break;
    case BeamEnd::kArc:
        radiusText = "R" + sizeText(end->paramValue(names::kRadius));
        if (fromAbove) {
            // The arc of radius 150 about the corner (0, 300) is taken reversed, from (150, 300)
            // to (0, 150), to follow the direction of the path.
            const Points arc = reversedArc(150, 270, 360, 0, 300);
            outline.insert(outline.end(), arc.begin(), arc.end());
            outline.push_back(Point(0, 0));
        } else if (cornerCut) {
            outline.push_back(Point(0, 300));
            const Points arc = reversedArc(150, 0, 90, 0, 0);
            outline.insert(outline.end(), arc.begin(), arc.end());
        }
        break;
    default:
        break;
    }
    outline.push_back(Point(600, 0));
    breakLine = beam_end_detail::breakLine();
}

void BeamEndFrontView::getPrimitives(PrimitiveList& out) const
{
    append(out, {polyline(outline, 2.0), polyline(breakLine)});
    if (!end)
        return;
    switch (end->getKind()) {
    case BeamEnd::kSlant:
    case BeamEnd::kStep:
        appendCutDimensions(out);
        break;
    case BeamEnd::kArc: {
        const double corner = end->getCutType() == BeamEnd::kFromAbove ? 300.0 : 0.0;
        append(out, {polyline({Point(0, corner), Point(200, 150), Point(300, 150)}),
                     label(radiusText, Point(200, 160), 2, 2)});
        break;
    }
    case BeamEnd::kRectSlot:
    case BeamEnd::kDovetailSlot:
        // The bottom of a slot lies inside the beam at x = 100 and is hidden from the side, hence
        // the dashes; the shoulder of a tenon at the same x is in view.
        out.push_back(line(Point(100, 0), Point(100, 300), 1.0, kDashed));
        break;
    case BeamEnd::kRectTenon:
    case BeamEnd::kDovetailTenon:
        out.push_back(line(Point(100, 0), Point(100, 300)));
        break;
    default:
        break;
    }
    const int flatCut = end->getFlatCut().getType();
    // With flat cuts on both sides the front one is in view, so the curve is dashed just for a cut
    // at the back alone.
    if (flatCut != logic_model::FlatCut::kNone)
        out.push_back(polyline({Point(400, 0), Point(420, 100), Point(420, 200), Point(400, 300)}, 1.0,
                               flatCut == logic_model::FlatCut::kBack ? kDashed : kSolidStipple));
}

// The width along the cut's side, the height at the end.
void BeamEndFrontView::appendCutDimensions(PrimitiveList& out) const
{
    // Needs an end: getPrimitives returns before this call when there is none.
    const int cut = end->getCutType();
    if (cut != BeamEnd::kFromAbove && cut != BeamEnd::kFromBelow)
        return;
    const bool above = cut == BeamEnd::kFromAbove;
    if (above)
        append(out, {line(Point(0, 310), Point(0, 470)), line(Point(0, 460), Point(300, 460)),
                     line(Point(300, 470), Point(300, 310)), label(widthText, Point(150, 460), 1, 2)});
    else
        append(out, {line(Point(0, -10), Point(0, -170)), line(Point(0, -160), Point(300, -160)),
                     line(Point(300, -170), Point(300, -10)), label(widthText, Point(150, -150), 1, 2)});
    // The cut takes the upper or lower half of the end, so its height is measured from y 150 to
    // 300 for a cut from above and from 0 to 150 for one from below.
    const double dy = above ? 150.0 : 0.0;
    append(out, {line(Point(-10, dy), Point(-170, dy)), line(Point(-160, dy), Point(-160, dy + 150)),
                 line(Point(-170, dy + 150), Point(-10, dy + 150)),
                 label(heightText, Point(-180, dy + 75), 1, 2, 90.0)});
}

}  // namespace View2D
