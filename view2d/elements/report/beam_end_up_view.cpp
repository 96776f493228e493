/*
 * Draws the same 600 by 300 piece of beam from above, with its slot, tenon or dovetail and the
 * flat cuts along its edges. updateGeometry walks the outline from top right to bottom right,
 * calling appendEndShape between the two edges, and caches the size texts; getPrimitives adds the
 * dimension lines that carry them. The end's dimensions and those of the flat cuts go to opposite
 * sides of the beam, since both use the same distances from it. Kind, cut type and flat cut are
 * read again while drawing, so updateGeometry must run after the end changes, and the end must
 * outlive the use of the view.
 */
#include "view2d/elements/report/beam_end_up_view.h"

#include "model/walls/beam_end.h"
#include "view2d/elements/report/drawing_kit.h"

namespace View2D {

using math::geometry2D::Point;
using logic_model::BeamEnd;
using logic_model::FlatCut;
using namespace drawing_kit;
using namespace beam_end_detail;

namespace {

// A front cut shapes the edge at y = 0 and a back cut the edge at y = 300. kBoth passes both
// tests, so it shapes both edges.
bool cutsBelow(int flatCut) { return flatCut == FlatCut::kFront || flatCut == FlatCut::kBoth; }
bool cutsAbove(int flatCut) { return flatCut == FlatCut::kBack || flatCut == FlatCut::kBoth; }

}  // namespace

BeamEndUpView::BeamEndUpView(const logic_model::BeamEnd* e) : end(e) { updateGeometry(); }

void BeamEndUpView::updateGeometry()
{
    namespace names = logic_model::beam_end_names;
    // Assigning the first point drops the outline of an earlier call; everything after it is
    // appended in path order.
    outline = {Point(600, 300)};
    const int kind = end ? end->getKind() : BeamEnd::kDefault;
    const int cut = end ? end->getCutType() : BeamEnd::kFromBelow;
    const int flatCut = end ? end->getFlatCut().getType() : FlatCut::kNone;
    // A tenon stands out of the face at x = 100.
    const double x0 = kind == BeamEnd::kRectTenon || kind == BeamEnd::kDovetailTenon ? 100.0 : 0.0;
    if (cutsAbove(flatCut)) {
        // The edge leaves y = 300 at x = 300, follows an arc of radius 50 about (250, 300) down to
        // (250, 250), and runs on to the face at x0. The cut below mirrors this in the opposite
        // order, ending at (300, 0).
        const Points arc = reversedArc(50, 270, 360, 250, 300);
        outline.insert(outline.end(), arc.begin(), arc.end());
        outline.push_back(Point(x0, 250));
    } else {
        outline.push_back(Point(x0, 300));
    }
    // Must stand between the two edges: the path reaches the face from above here and leaves it
    // downwards afterwards.
    appendEndShape(kind, cut);
    if (cutsBelow(flatCut)) {
        outline.push_back(Point(x0, 50));
        const Points arc = reversedArc(50, 0, 90, 250, 0);
        outline.insert(outline.end(), arc.begin(), arc.end());
    } else {
        outline.push_back(Point(x0, 0));
    }
    outline.push_back(Point(600, 0));
    breakLine = beam_end_detail::breakLine();

    if (!end)
        return;
    if (kind == BeamEnd::kRectSlot || kind == BeamEnd::kRectTenon) {
        depthText = sizeText(end->paramValue(names::kDepth));
        widthText = sizeText(end->paramValue(names::kWidth));
    } else if (kind == BeamEnd::kDovetailSlot || kind == BeamEnd::kDovetailTenon) {
        depthText = sizeText(end->paramValue(names::kDepth));
        // The neck is the narrow part of the dovetail, drawn between y 100 and 200 like the width
        // of a plain slot or tenon, so both kinds share one text and one set of lines.
        widthText = sizeText(end->paramValue(names::kNeckWidth));
        bevelText = sizeText(end->paramValue(names::kBevelWidth));
    }
    if (cutsBelow(flatCut) || cutsAbove(flatCut)) {
        // The three texts are filled under the same condition that getPrimitives uses before
        // drawing them. With kBoth the one flat cut object gives the sizes for both edges.
        const FlatCut& cutAtEnd = end->getFlatCut();
        flatCutWidthText = sizeText(cutAtEnd.getWidth());
        flatCutDepthText = sizeText(cutAtEnd.getDepth());
        flatCutRadiusText = "R" + sizeText(cutAtEnd.getRadius());
    }
}

// The slot or tenon between y 100 and 200; a dovetail flares by 25 on the
// sides its cut type bevels.
void BeamEndUpView::appendEndShape(int kind, int cut)
{
    switch (kind) {
    case BeamEnd::kRectSlot:
        // With x0 = 0 the path goes in from the face to x = 100 and back. The tenon below starts
        // from x0 = 100 and goes out to x = 0 instead, so the two shapes mirror each other.
        outline.insert(outline.end(), {Point(0, 200), Point(100, 200), Point(100, 100), Point(0, 100)});
        break;
    case BeamEnd::kRectTenon:
        outline.insert(outline.end(), {Point(100, 200), Point(0, 200), Point(0, 100), Point(100, 100)});
        break;
    case BeamEnd::kDovetailSlot:
        // A slot flares at its bottom, x = 100: kLeft moves the lower corner from 100 to 75,
        // kRight the upper one from 200 to 225, kSymmetric both. Another cut type leaves a plain
        // face.
        if (cut == BeamEnd::kLeft)
            outline.insert(outline.end(), {Point(0, 200), Point(100, 200), Point(100, 75), Point(0, 100)});
        else if (cut == BeamEnd::kRight)
            outline.insert(outline.end(), {Point(0, 200), Point(100, 225), Point(100, 100), Point(0, 100)});
        else if (cut == BeamEnd::kSymmetric)
            outline.insert(outline.end(), {Point(0, 200), Point(100, 225), Point(100, 75), Point(0, 100)});
        else
            outline.insert(outline.end(), {Point(0, 200), Point(0, 100)});
        break;
    case BeamEnd::kDovetailTenon:
        // The tenon takes the same offsets at its free end, x = 0, and keeps its neck of 100 at
        // the shoulder.
        if (cut == BeamEnd::kLeft)
            outline.insert(outline.end(), {Point(100, 200), Point(0, 200), Point(0, 75), Point(100, 100)});
        else if (cut == BeamEnd::kRight)
            outline.insert(outline.end(), {Point(100, 200), Point(0, 225), Point(0, 100), Point(100, 100)});
        else if (cut == BeamEnd::kSymmetric)
            outline.insert(outline.end(), {Point(100, 200), Point(0, 225), Point(0, 75), Point(100, 100)});
        else
            outline.insert(outline.end(), {Point(100, 200), Point(100, 100)});
        break;
    default:
        break;
    }
}

void BeamEndUpView::getPrimitives(PrimitiveList& out) const
{
    append(out, {polyline(outline, 2.0), polyline(breakLine)});
    if (!end)
        return;
    // The kind is also compared as a range further down, which relies on the slot and tenon kinds
    // being numbered together from kRectSlot to kDovetailTenon.
    const int kind = end->getKind();
    const int flatCut = end->getFlatCut().getType();
    if (kind == BeamEnd::kSlant || kind == BeamEnd::kStep || kind == BeamEnd::kArc) {
        // The line stops at the flat cuts, which at x = 150 have already narrowed the beam: with
        // both of them it runs from y 50 to 250 instead of 0 to 300.
        const double y0 = cutsBelow(flatCut) ? 50.0 : 0.0;
        const double y1 = cutsAbove(flatCut) ? 250.0 : 300.0;
        // A cut from below is hidden when seen from above, so its line is dashed.
        out.push_back(polyline({Point(150, y0), Point(150, y1)}, 1.0,
                               end->getCutType() == BeamEnd::kFromBelow ? kDashed : kSolidStipple));
    }
    // A flat cut above alone sends the end's sizes below.
    if (kind >= BeamEnd::kRectSlot && kind <= BeamEnd::kDovetailTenon)
        appendEndDimensions(out, flatCut == FlatCut::kBack);
    // This is the opposite of the side given to the end's sizes: a back cut alone is dimensioned
    // above, while kFront and kBoth are dimensioned below. Change the two conditions together.
    if (cutsBelow(flatCut) || cutsAbove(flatCut))
        appendFlatCutDimensions(out, flatCut != FlatCut::kBack);
}

void BeamEndUpView::appendEndDimensions(PrimitiveList& out, bool below) const
{
    // One polyline draws the whole dimension by going back over itself: out along the first
    // extension line, back by 10, along the dimension line, then the second extension line. The
    // tail to x = -100 carries the text, for which the depth itself is too short.
    if (below)
        append(out, {polyline({Point(0, -10), Point(0, -170), Point(0, -160), Point(-100, -160), Point(100, -160),
                               Point(100, -170), Point(100, -10)}),
                     label(depthText, Point(-10, -150), 0, 2)});
    else
        append(out, {polyline({Point(0, 310), Point(0, 470), Point(0, 460), Point(-100, 460), Point(100, 460),
                               Point(100, 470), Point(100, 310)}),
                     label(depthText, Point(-10, 470), 0, 2)});
    // The anchor of the width text changes with the side, since the flat cut's depth text stands
    // in the same column at x = -180.
    append(out, {polyline({Point(-10, 100), Point(-170, 100), Point(-160, 100), Point(-160, 200), Point(-170, 200),
                           Point(-10, 200)}),
                 below ? label(widthText, Point(-180, 200), 0, 2, 90.0) : label(widthText, Point(-180, 100), 2, 2, 90.0)});
    const int kind = end->getKind();
    if (kind != BeamEnd::kDovetailSlot && kind != BeamEnd::kDovetailTenon)
        return;
    // A left bevel is measured at y 75 to 100. For the other cut types the upper flare, 200 to
    // 225, is used, so a symmetric dovetail shows its bevel size once.
    const double y0 = end->getCutType() == BeamEnd::kLeft ? 75.0 : 200.0;
    const double y1 = y0 + 25.0;
    // The dimension line is drawn on past the beam to Y, so that the bevel text can stand along it
    // outside the outline.
    const double Y = below ? -150.0 : 450.0;
    append(out, {polyline({Point(110, y0), Point(270, y0), Point(260, y0), Point(260, Y), Point(260, y1),
                           Point(270, y1), Point(110, y1)}),
                 below ? label(bevelText, Point(250, -20), 0, 2, 90.0) : label(bevelText, Point(250, 320), 2, 2, 90.0)});
}

void BeamEndUpView::appendFlatCutDimensions(PrimitiveList& out, bool below) const
{
    // Both branches measure the cut's width from the end face to x = 300, where the arc meets the
    // edge, and its depth of 50 at the left. The radius leader starts at the arc's centre, (250,
    // 0) or (250, 300).
    if (below)
        append(out, {polyline({Point(0, -10), Point(0, -170), Point(0, -160), Point(300, -160), Point(300, -170),
                               Point(300, -10)}),
                     label(flatCutWidthText, Point(150, -150), 1, 2),
                     polyline({Point(-10, 0), Point(-170, 0), Point(-160, 0), Point(-160, 50), Point(-170, 50),
                               Point(-10, 50)}),
                     label(flatCutDepthText, Point(-180, 50), 0, 2, 90.0),
                     polyline({Point(250, 0), Point(350, 150), Point(450, 150)}),
                     label(flatCutRadiusText, Point(350, 160), 2, 2)});
    else
        append(out, {polyline({Point(0, 310), Point(0, 470), Point(0, 460), Point(300, 460), Point(300, 470),
                               Point(300, 310)}),
                     label(flatCutWidthText, Point(150, 460), 1, 2),
                     polyline({Point(-10, 250), Point(-170, 250), Point(-160, 250), Point(-160, 300), Point(-170, 300),
                               Point(-10, 300)}),
                     label(flatCutDepthText, Point(-180, 250), 2, 2, 90.0),
                     polyline({Point(250, 300), Point(350, 150), Point(450, 150)}),
                     label(flatCutRadiusText, Point(350, 160), 2, 2)});
}

}  // namespace View2D
