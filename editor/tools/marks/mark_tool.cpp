/*
 * Collects the selected elements once, in the constructor, and turns the clicks into one common
 * offset for their labels. Beams and trusses become plan segments, whose shared x and y ranges
 * give the bands; the first click in a band yields one crossing per segment. Columns supply their
 * points directly, compute no bands and start in the rubber-band state. labels_, elements_ and
 * markPoints_ are matched by index, so they must be filled in the same order. The last click goes
 * through the inherited finish, which calls apply and then cancel.
 */
#include "editor/tools/marks/mark_tool.h"

#include <boost/make_shared.hpp>

#include "editor/feedback/mark_tool_view.h"
#include "editor/model_editor.h"
#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/roof/truss.h"
#include "model/walls/common_beam.h"
#include "view2d/framework/view_kind.h"

namespace model_editor {

namespace {

using math::geometry2D::Point;

constexpr double kZero = 0.00001;

Point planPoint(const math::geometry3D::Point& p) { return View2D::Logic2DMediatorImpl::toPlanPoint(p); }

}  // namespace

// Narrows lo and hi in place even when it returns false, so after a failure they no longer
// describe a usable range. Ranges 0 to 10 and 4 to 20 leave 4 to 10 and succeed; 0 to 4 and 4 to 8
// leave 4 to 4 and fail.
bool narrowInterval(double& lo, double& hi, double otherLo, double otherHi)
{
    lo = std::max(lo, otherLo);
    hi = std::min(hi, otherHi);
    return hi - lo > kZero;
}

MarkTool::MarkTool(int kind, ModelEditor& editor) : LineTool(editor), kind_(kind) { collectElements(); }

boost::shared_ptr<View> MarkTool::createView() { return boost::make_shared<View2D::MarkToolView>(this); }

// Keeps null elements, which collectElements skips; a selected view without an element therefore
// makes the two lists differ, and apply places nothing.
std::vector<const void*> MarkTool::selectedElements() const
{
    ViewList views;
    getEditor().getSelectedViews(kind_, views);
    std::vector<const void*> elements;
    for (const auto& view : views)
        elements.push_back(view->getModelElement());
    return elements;
}

void MarkTool::collectElements()
{
    ViewList views;
    getEditor().getSelectedViews(kind_, views);
    for (const auto& view : views) {
        const void* element = view->getModelElement();
        if (!element)
            continue;
        // The element pointer is untyped, so kind_ alone decides the cast; each case must name the
        // type that views of that kind really hold.
        switch (kind_) {
            case kEndaBeamKind:
            case kRidgeBeamKind: {
                const auto* beam = static_cast<const logic_model::CommonBeam*>(element);
                segments_.emplace_back(planPoint(beam->getStartPoint()), planPoint(beam->getEndPoint()));
                labels_.push_back(beam->getLabel());
                break;
            }
            case kTrussKind: {
                const auto* truss = static_cast<const logic_model::Truss*>(element);
                segments_.emplace_back(planPoint(truss->getStartPoint()), planPoint(truss->getEndPoint()));
                labels_.push_back(truss->getName());
                break;
            }
            case kColumnKind: {
                const auto* column = static_cast<const logic_model::CommonBeam*>(element);
                const Point at = planPoint(column->getStartPoint());
                markPoints_.push_back(at);
                labels_.push_back(column->getLabel());
                // The last column is the drag origin: the gesture has begun.
                setStart(at);
                setEnd(at);
                setState(kRubberBand);
                break;
            }
            default:
                // Continues the loop over the views, so an unhandled kind adds nothing to
                // elements_ either and the lists stay in step.
                continue;
        }
        elements_.push_back(element);
    }
    computeBands();
}

void MarkTool::computeBands()
{
    if (segments_.empty())
        return;
    double xLo = std::min(segments_.front().first.x, segments_.front().second.x);
    double xHi = std::max(segments_.front().first.x, segments_.front().second.x);
    double yLo = std::min(segments_.front().first.y, segments_.front().second.y);
    double yHi = std::max(segments_.front().first.y, segments_.front().second.y);
    overall_.set(segments_.front().first, segments_.front().second);
    bool sharedX = xHi - xLo > kZero;
    bool sharedY = yHi - yLo > kZero;
    for (const auto& s : segments_) {
        const math::AlignRect box(s.first, s.second);
        overall_.set(std::min(overall_.left, box.left), std::min(overall_.bottom, box.bottom),
                     std::max(overall_.right, box.right), std::max(overall_.top, box.top));
        // Once a range fails, && stops further narrowing and that band stays unavailable. Segments
        // (0, 0)-(10, 0) and (4, 5)-(20, 5) share x 4 to 10 but no y range, so the vertical band
        // covers x 4 to 10 over the overall height 0 to 5.
        sharedX = sharedX && narrowInterval(xLo, xHi, box.left, box.right);
        sharedY = sharedY && narrowInterval(yLo, yHi, box.bottom, box.top);
    }
    verticalBand_ = sharedX ? math::AlignRect(xLo, overall_.bottom, xHi, overall_.top) : math::AlignRect();
    horizontalBand_ = sharedY ? math::AlignRect(overall_.left, yLo, overall_.right, yHi) : math::AlignRect();

    const bool vWidth = !math::isZero(verticalBand_.width(), kZero);
    const bool vHeight = !math::isZero(verticalBand_.height(), kZero);
    const bool hWidth = !math::isZero(horizontalBand_.width(), kZero);
    const bool hHeight = !math::isZero(horizontalBand_.height(), kZero);
    if (vWidth && vHeight && hWidth && hHeight)
        bandMode_ = kBothBands;
    else if (hHeight)
        bandMode_ = kHorizontalBand;
    else if (vWidth)
        bandMode_ = kVerticalBand;
}

void MarkTool::updateBandFlags(const Point& p)
{
    // The flag of a band that does not exist is not touched here and keeps its initial false.
    if (bandMode_ == kVerticalBand || bandMode_ == kBothBands)
        inVerticalBand_ = verticalBand_.left < p.x && p.x < verticalBand_.right;
    if (bandMode_ == kHorizontalBand || bandMode_ == kBothBands)
        inHorizontalBand_ = horizontalBand_.bottom < p.y && p.y < horizontalBand_.top;
}

void MarkTool::onMouseMove(double x, double y, int)
{
    const Point p(x, y);
    setEnd(p);
    // After the first click the flags stay fixed, so dragging the labels out of the band does not
    // change them.
    if (getState() == kWaitingForStart)
        updateBandFlags(p);
}

void MarkTool::onLButtonDown(double x, double y, int)
{
    const Point p(x, y);
    if (getState() == kRubberBand) {
        setEnd(p);
        // finish ends in cancel, after which the tool may no longer exist, so nothing but the
        // return may follow.
        finish();
        return;
    }
    if (getState() != kWaitingForStart || !(inVerticalBand_ || inHorizontalBand_))
        return;
    setStart(p);
    setEnd(p);
    updateBandFlags(p);
    computeMarkPoints(p);
    setState(kRubberBand);
}

void MarkTool::computeMarkPoints(const Point& p)
{
    markPoints_.clear();
    Point guideEnd;
    // Inside both bands at once the horizontal guide wins. A segment (0, 0)-(10, 10) with p at
    // (20, 5) then gives the crossing (5, 5). Every segment spans more than kZero across the
    // guide's direction, because the band is a range they all share, so none is parallel to the
    // guide.
    if (inHorizontalBand_)
        guideEnd = p + math::geometry2D::Vector(100.0, 0.0);
    else if (inVerticalBand_)
        guideEnd = p + math::geometry2D::Vector(0.0, 100.0);
    else
        return;
    for (const auto& s : segments_) {
        // The point on the element's line, whether or not inside the element.
        Point at;
        math::geometry2D::intersectSegments(s.first, s.second, p, guideEnd, nullptr, nullptr, &at);
        markPoints_.push_back(at);
    }
}

void MarkTool::apply()
{
    if (markPoints_.empty() || elements_.size() != markPoints_.size())
        return;
    // The mediator pairs point i with the i-th selected view: a selection
    // changed meanwhile would pin labels to the wrong elements.
    if (selectedElements() != elements_)
        return;
    if (View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance())
        m->roof->placeMarks(getEnd() - getStart(), markPoints_, kind_);
}

void MarkTool::cancel()
{
    // Fetched before setTool, since getEditor reads a member of the tool.
    ModelEditor& editor = getEditor();
    editor.setTool(2);
    // The tool may be gone from the editor now: only the editor is touched.
    editor.clearSelection();
    editor.update();
}

std::string MarkTool::prompt() const
{
    const char* of = "стропил";
    // The initial word serves trusses, so only the other kinds need a case below.
    switch (kind_) {
    case kColumnKind:
        of = "столбов";
        break;
    case kRidgeBeamKind:
        of = "коньков";
        break;
    case kEndaBeamKind:
        of = "ендовых балок";
        break;
    default:
        break;
    }
    return nextPointPrompt(std::string(getState() == kWaitingForStart ? "Укажите, откуда вынести марки "
                                                                      : "Укажите, куда вынести марки ") +
                           of);
}

}  // namespace model_editor
