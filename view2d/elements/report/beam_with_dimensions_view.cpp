#include "view2d/elements/report/beam_with_dimensions_view.h"

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "geometry/values/numeric.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_profile.h"
#include "view2d/elements/report/drawing_kit.h"

namespace View2D {

using math::geometry2D::Point;
using namespace drawing_kit;

namespace {

constexpr int kTextHeight = 20;
constexpr double kRowStep = 200.0;       // between dimension rows
constexpr double kDimensionLine = 30.0;  // above the row's foot
constexpr double kTextLift = 35.0;
constexpr double kNotchMarkY = 320.0;
constexpr double kEndMarkGap = 250.0;
constexpr double kMarkRadius = 130.0;
constexpr double kSameSize = 0.00001;

// Equal slab seats share one dimension row and one type mark.
bool sameSlabSeat(const logic_model::Dish& a, const logic_model::Dish& b)
{
    return std::fabs(a.getAngle() - b.getAngle()) < kSameSize && std::fabs(a.getDepth() - b.getDepth()) < kSameSize &&
           std::fabs(a.getWidth() - b.getWidth()) < kSameSize && std::fabs(a.getSize1() - b.getSize1()) < kSameSize &&
           std::fabs(a.getSize2() - b.getSize2()) < kSameSize && a.getProfileConst() == b.getProfileConst() &&
           a.getFlag() == b.getFlag() && a.getKind() == b.getKind();
}

// A mark in a hexagon: the circle is centred on the label's whole-unit anchor.
void appendCircledMark(PrimitiveList& out, const std::string& text, const Point& at)
{
    auto mark = label(text, at, 1, 1, 0.0, kTextHeight);
    out.push_back(mark);
    out.push_back(arc(mark->getPosition(), kMarkRadius, 0.0, 360.0, 60.0));
}

// One dimension: extension lines at both drawn ends down to the row, the
// dimension line 30 above the row and the text over it.
void appendDimension(PrimitiveList& out, double xFrom, double xTo, double y, double textX, const std::string& text,
                     int alignment)
{
    append(out, {line(Point(xFrom, 0.0), Point(xFrom, y)), line(Point(xTo, 0.0), Point(xTo, y)),
                 line(Point(xTo, y + kDimensionLine), Point(xFrom, y + kDimensionLine)),
                 label(text, Point(textX, y + kTextLift), alignment, 2, 0.0, kTextHeight)});
}

}  // namespace

BeamWithDimensionsView::BeamWithDimensionsView(logic_model::Beam* b, double scale, int fromEndCode, int markMode,
                                               int chain)
    : xScale(scale), chainMode(chain != 0), fromEnd(fromEndCode == 1), notchMarkMode(markMode)
{
    beam = b;
    setKey(beam);
    updateGeometry();
}

void BeamWithDimensionsView::updateGeometry()
{
    if (!beam)
        return;
    ChildBeamView::updateGeometry();
    extent = ChildBeamView::getExtent();
    const double L = beam->getLength();

    positions.clear();
    slabNotchTypes.clear();
    slabGroups.clear();
    for (const auto& owned : beam->getDishes()) {
        const logic_model::Dish& notch = *owned;
        const double p = notch.getPosition();
        if (notch.getKind() != logic_model::Dish::kSlabSeat) {
            if (p > 0.0 && math::round(p, 0) != 0.0 && p < L)
                positions.push_back(p);
            continue;
        }
        auto group = slabGroups.begin();
        auto type = slabNotchTypes.begin();
        for (; type != slabNotchTypes.end(); ++type, ++group)
            if (sameSlabSeat(**type, notch))
                break;
        if (type != slabNotchTypes.end()) {
            group->push_back(p);
        } else {
            slabNotchTypes.push_back(&notch);
            slabGroups.push_back({p});
        }
    }
    if (!chainMode)
        for (const logic_model::DowelHole& hole : beam->getDowels())
            if (hole.position > 0.0 && hole.position < L)
                positions.push_back(hole.position);
    positions.push_back(L);
    positions.sort();
    positions.unique();
}

double BeamWithDimensionsView::drawnX(double position) const
{
    const double L = beam->getLength();
    return xScale * (beam->isReversed() ? L - position : position);
}

void BeamWithDimensionsView::getPrimitives(PrimitiveList& out) const
{
    if (!beam)
        return;
    PrimitiveList own;
    appendLog(own);
    if (!chainMode)
        appendSlabRows(own);
    appendMainRow(own);
    if (notchMarkMode != kNoNotchMarks)
        appendNotchMarks(own);
    if (!chainMode)
        appendEndMarks(own);
    out.splice(out.end(), own);
}

void BeamWithDimensionsView::appendLog(PrimitiveList& out) const
{
    PrimitiveList log;
    getReportPrimitives(log);
    math::geometry2D::Affine toDrawing = localFrame.inverse();
    if (beam->isReversed())
        toDrawing = math::geometry2D::translation(beam->getLength(), 0.0) * math::geometry2D::scaling(-1.0, 1.0) *
                    toDrawing;
    toDrawing = math::geometry2D::scaling(xScale, 1.0) * toDrawing;
    for (const auto& primitive : log) {
        primitive->transform(toDrawing);
        primitive->setLineWidth(2.0);
    }
    out.splice(out.end(), log);
}

void BeamWithDimensionsView::appendSlabRows(PrimitiveList& out) const
{
    int k = 0;
    for (const std::list<double>& group : slabGroups) {
        const double y = -kRowStep * ++k;
        double previousX = 0.0;
        double previousValue = 0.0;
        for (double p : group) {
            const double x = xScale * p;
            appendDimension(out, previousX, x, y, previousX + (x - previousX) / 2.0, wholeNumber(p - previousValue), 1);
            previousX = x;
            previousValue = p;
        }
    }
}

void BeamWithDimensionsView::appendMainRow(PrimitiveList& out) const
{
    const double L = beam->getLength();
    double y = chainMode ? -kRowStep : -kRowStep * (static_cast<double>(slabGroups.size()) + 1.0);
    std::list<double> values = positions;
    double start = 0.0;
    const bool fromFinish = beam->isReversed() || fromEnd;
    if (fromFinish) {
        values.reverse();
        values.pop_front();
        values.push_back(0.0);
        start = L;
    }
    double previous = start;
    for (double N : values) {
        const double O = chainMode ? previous : start;
        previous = N;
        const double xO = drawnX(O);
        const double xN = drawnX(N);
        if (drawOption && std::fabs(std::fabs(xO - xN) - L) < 1.0)
            continue;
        std::string text;
        int alignment = 1;
        if (chainMode) {
            const double distance = std::fabs(N - O);
            text = wholeNumber(distance);
            if (distance < kRowStep) {
                if (O == 0.0)
                    alignment = 2;
                if (N == L)
                    alignment = 0;
            }
        } else {
            text = wholeNumber((fromFinish ? L - N : N) + ordinateOffset);
        }
        appendDimension(out, xO, xN, y, drawnX((N + O) / 2.0), text, alignment);
        if (!chainMode)
            y -= kRowStep;
    }
}

void BeamWithDimensionsView::appendNotchMarks(PrimitiveList& out) const
{
    for (const auto& owned : beam->getDishes()) {
        const logic_model::Dish& notch = *owned;
        if (notch.getKind() == logic_model::Dish::kSlabSeat)
            continue;
        if (notchMarkMode == kAngledNotchMarks && math::round(std::fabs(notch.getAngle()), 0) == 90.0)
            continue;
        appendCircledMark(out, notch.getMark(), Point(drawnX(notch.getPosition()), kNotchMarkY));
    }
    int k = 0;
    for (const logic_model::Dish* type : slabNotchTypes) {
        auto mark = label(type->getMark(), Point(-300.0, 200.0 - 300.0 * ++k), 1, 1, 0.0, kTextHeight);
        out.push_back(mark);
        auto circle = boost::make_shared<Arc2D>();
        circle->setColor(Color::black());
        circle->setRadius(kMarkRadius);
        circle->setCenter(mark->getPosition());
        out.push_back(circle);
    }
}

void BeamWithDimensionsView::appendEndMarks(PrimitiveList& out) const
{
    const logic_model::BeamProfile* section = beam->getBeamProfile();
    const double middle = section ? section->getRowHeight() / 2.0 : 0.0;
    const double L = beam->getLength();
    const double before = xScale * -kEndMarkGap;
    const double after = xScale * (L + kEndMarkGap);
    const bool reversed = beam->isReversed();
    const logic_model::BeamEnd* start = beam->getStartEnd();
    if (start && !start->getMark().empty())
        appendCircledMark(out, start->getMark(), Point(reversed ? after : before, middle));
    const logic_model::BeamEnd* finish = beam->getFinishEnd();
    if (finish && !finish->getMark().empty())
        appendCircledMark(out, finish->getMark(), Point(reversed ? before : after, middle));
}

}  // namespace View2D
