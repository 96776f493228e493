// A course's cuts: a gap cut out of a log, the logs cut between two edges of an
// outline, logs joined or lengthened over a gap, and the course following a
// move of its wall's start or end. New log ends get their kinds here, and flat
// cuts and dowels go to the piece they lie on.
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/values/vector3d.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/course_span.h"

namespace logic_model {

using course_span::endOf;
using course_span::lessOrNear;
using course_span::near;
using course_span::startOf;

namespace {

// Height of the slanted face of a log end: the row height plus the overlap
// (half of it for a round log, whose overlap is a curved seam).
double slantHeight(const CommonBeam& log)
{
    const BeamProfile* section = log.getBeamProfile();
    if (!section)
        return 0.0;
    // With a row height of 200 and an overlap of 20 this gives 220, or 210 for a round section.
    return section->getRowHeight() + (section->round ? section->overlap / 2.0 : section->overlap);
}

double rowHeightOf(const CommonBeam& log)
{
    const BeamProfile* section = log.getBeamProfile();
    // Zero stands for a log without a profile; splitOff tests for it before dividing by the row
    // height.
    return section ? section->getRowHeight() : 0.0;
}

BeamEnd* endAt(Beam& log, bool atFinish) { return atFinish ? log.getFinishEnd() : log.getStartEnd(); }

void setEndKind(Beam& log, bool atFinish, int kind)
{
    if (atFinish)
        log.setFinishEndKind(kind);
    else
        log.setStartEndKind(kind);
}

// The end made at a cut edge: plain, a rectangular-notch end for a key
// groove, and the edge's flat cut (on a plain end object when there is none).
void giveEdgeEnd(Beam& log, const CutEdge& edge, bool atFinish)
{
    setEndKind(log, atFinish, BeamEnd::kPlain);
    if (edge.notchEnd)
        setEndKind(log, atFinish, BeamEnd::kRectSlot);
    if (edge.flatCutEnd) {
        // A plain end can leave the log without an end object, and the flat cut needs one to be
        // stored on.
        if (!endAt(log, atFinish))
            setEndKind(log, atFinish, BeamEnd::kDefault);
        endAt(log, atFinish)->getFlatCut().setType(edge.flatCutType);
    }
}

void giveSlantEnd(Beam& log, bool atFinish, double height, double width, int cutType)
{
    setEndKind(log, atFinish, BeamEnd::kSlant);
    // The sizes are set only when the log's end really is a slant object; any other end is left as
    // it is.
    if (auto* slant = dynamic_cast<SlantBeamEnd*>(endAt(log, atFinish))) {
        slant->setHeight(height);
        slant->setWidth(width);
        slant->setCutType(cutType);
    }
}

// The end at atFinish, made a plain end object when the log has none.
BeamEnd& endObject(Beam& log, bool atFinish)
{
    if (!endAt(log, atFinish))
        setEndKind(log, atFinish, BeamEnd::kDefault);
    return *endAt(log, atFinish);
}

void putEndFlatCut(Beam& log, bool atFinish, const FlatCut& cut, double width)
{
    FlatCut& target = endObject(log, atFinish).getFlatCut();
    target.setType(cut.getType());
    target.setWidth(width);
    target.setDepth(cut.getDepth());
    target.setRadius(cut.getRadius());
    // The cut now belongs to the end itself, so its old offset along the log no longer applies;
    // the caller's width alone says how far it reaches in.
    target.setOffset(0.0);
}

// Moves the log's start (atFinish false) or finish along the log by d.
void moveLogEnd(Beam& log, bool atFinish, double d)
{
    // The step runs along the log's own z axis, and the global transform turns it into the space
    // of the end points it is added to.
    const math::geometry3D::Vector along = log.globalTransform().applyToVector(math::geometry3D::Vector(0.0, 0.0, d));
    if (atFinish)
        log.setEndPoint(log.getEndPoint() + along);
    else
        log.setStartPoint(log.getStartPoint() + along);
}

void addDowels(Beam& log, const std::vector<DowelHole>& dowels, double shift)
{
    // Dowel positions count from the log's start, so a start moved forward by shift makes each one
    // smaller by shift; a moved finish passes 0.
    for (const DowelHole& dowel : dowels)
        log.addDowel(dowel.position - shift, dowel.kind);
}

}  // namespace

void BeamsRow::cutGap(CommonBeam* log, double offset, double width)
{
    // The offset counts from this log's start while cut edges are course positions, hence the
    // added start below. A log that is not in this course is left alone.
    const auto found = findLog(log);
    if (found == logs.end())
        return;
    CutEdge a;
    CutEdge b;
    a.position = startOf(*found) + offset;
    b.position = a.position + width;
    splitBeam(*found, a, b, false);
}
void BeamsRow::splitBeam(Beam& log, const CutEdge& a, const CutEdge& b, bool slant)
{
    splitOff(log, a, b, slant);
}
// The given log lives on as the piece after the gap, and a new log becomes the piece before it,
// which is returned so that cutBetweenEdges can visit it. For a log from 1000 to 5000 cut at 2000
// and 2500, firstLength is 1000 and gapEnd 1500, both measured from the old start.
Beam& BeamsRow::splitOff(Beam& log, const CutEdge& a, const CutEdge& b, bool slant)
{
    UpdateGuard guard(this);
    const double s = startOf(log);
    const double firstLength = a.position - s;
    const double gapEnd = b.position - s;
    const double h = slantHeight(log);
    const double r = rowHeightOf(log);

    Beam& left = addBeam(s, firstLength);
    fitNotches(left);
    // Copied while the positions still count from the old start, which the next line moves; the
    // last loop deals the dowels out from this copy.
    const std::vector<DowelHole> dowels = log.getDowels();
    moveLogEnd(log, false, gapEnd);

    giveEdgeEnd(left, a, true);
    // The run is scaled from the row height to the taller slant face: a face of 220, a row of 200
    // and a run of 100 give a width of 110. Testing r keeps a log without a profile from dividing
    // by zero.
    if (slant && r > 0.0)
        giveSlantEnd(left, true, h, h / r * a.slantRun, a.slantSide ? 1 : 0);
    // The old start end has to reach the first piece before giveEdgeEnd replaces it on the second.
    if (log.getStartEnd())
        left.setStartEnd(log.getStartEnd()->clone());

    giveEdgeEnd(log, b, false);
    if (slant && r > 0.0) {
        // The width is passed as a positive number, so the cut type alone carries the direction of
        // the lean; slantSide decides which sign of the run gives 1.
        const bool cutType = b.slantSide ? b.slantRun < 0.0 : b.slantRun > 0.0;
        giveSlantEnd(log, false, h, std::fabs(h / r * b.slantRun), cutType ? 1 : 0);
    }

    // Each inner flat cut goes to the piece it lies on; one that runs into the
    // second piece from before the gap's far edge becomes two end flat cuts.
    const std::vector<FlatCut> cuts = log.getFlatCuts();
    // The copied cuts keep offsets from the old start. The log's list is emptied so that only cuts
    // of the second piece return to it, counted from the new start.
    while (!log.getFlatCuts().empty())
        log.removeFlatCut(0);
    for (FlatCut cut : cuts) {
        const double o = cut.getOffset();
        const double fw = cut.getWidth();
        if (o + fw <= gapEnd) {
            left.addFlatCut(cut);
        } else if (o >= gapEnd) {
            cut.setOffset(o - gapEnd);
            log.addFlatCut(cut);
        } else {
            // With firstLength 1000 and gapEnd 1500, a cut at 900 of width 800 ends at 1700: the
            // first piece gets an end cut 100 wide and the second one 200 wide.
            putEndFlatCut(left, true, cut, firstLength - o);
            putEndFlatCut(log, false, cut, o + fw - gapEnd);
        }
    }

    for (const DowelHole& dowel : dowels) {
        if (left.getLength() > dowel.position)
            left.addDowel(dowel.position, dowel.kind);
        else
            log.addDowel(dowel.position - gapEnd, dowel.kind);
    }
    return left;
}
void BeamsRow::cutBetweenEdges(const CutEdge& a, const CutEdge& b, bool slant)
{
    // Equal edges leave no gap, but with a slant the sloping faces can still touch logs beside
    // that position, so the pass goes on.
    if (near(a.position, b.position) && !slant)
        return;
    // The logs in list order, then each first piece a split of this pass
    // makes, in the order made (the list itself is re-sorted as logs report).
    UpdateGuard guard(this);
    std::vector<Beam*> visit;
    for (Beam& log : logs)
        visit.push_back(&log);
    const double A = a.position;
    const double B = b.position;
    // Case 4 appends to the vector while this loop runs, so the size is read again on each turn
    // and an index is used, which a reallocation does not invalidate.
    for (std::size_t v = 0; v < visit.size(); ++v) {
        Beam& log = *visit[v];
        const double s = startOf(log);
        const double e = endOf(log);
        // The tests are not exclusive: a later match overwrites an earlier one. With A 1000 and B
        // 2000, a log from 500 to 1500 is case 1, 1500 to 3000 case 2, 1200 to 1800 case 3 and 500
        // to 3000 case 4.
        int kase = 0;
        const bool endsInside = lessOrNear(A, e) && lessOrNear(e, B);
        const bool startsInside = lessOrNear(A, s) && lessOrNear(s, B);
        if (endsInside)
            kase = 1;
        if (startsInside)
            kase = 2;
        if (endsInside && startsInside)
            kase = 3;
        if (s < A && e > B && !near(s, A) && !near(e, B))
            kase = 4;
        // Cases 5 and 6 are logs that stop clear of the gap but within the run of its sloping
        // edge; they keep their length and only change the shape of that end. With B 2000 and a
        // run of 100, a log starting at 2050 is case 5.
        if (lessOrNear(A, s) && B < s && s < B + b.slantRun)
            kase = 5;
        if (A - a.slantRun < e && e < A && lessOrNear(e, B))
            kase = 6;

        const double h = slantHeight(log);
        const int finishCutType = (a.slantSide && a.slantRun > 0.0) ? 1 : 0;
        const int startCutType = (b.slantSide && b.slantRun > 0.0) ? 0 : 1;
        switch (kase) {
        case 1:
            log.shiftFinish(A - e);
            giveEdgeEnd(log, a, true);
            if (slant)
                giveSlantEnd(log, true, h, a.slantRun, finishCutType);
            break;
        case 2:
            log.shiftStart(B - s);
            giveEdgeEnd(log, b, false);
            if (slant)
                giveSlantEnd(log, false, h, b.slantRun, startCutType);
            break;
        case 3:
            // The log must not be used after this call. Its pointer stays in the vector, but each
            // log is entered there once, so it is not visited again.
            removeBeam(&log);
            break;
        case 4:
            visit.push_back(&splitOff(log, a, b, slant));
            break;
        case 5:
            if (slant)
                giveSlantEnd(log, false, h, b.slantRun, startCutType);
            break;
        case 6:
            if (slant)
                giveSlantEnd(log, true, h, a.slantRun, finishCutType);
            break;
        default:
            break;
        }
    }
}
void BeamsRow::joinBeams(const std::vector<Beam>& copies)
{
    if (copies.size() < 2)
        return;
    UpdateGuard guard(this);
    const Beam* first = &copies.front();
    const Beam* last = &copies.front();
    for (const Beam& log : copies) {
        if (startOf(log) < startOf(*first))
            first = &log;
        if (endOf(log) > endOf(*last))
            last = &log;
    }
    const double start = startOf(*first);
    const double end = endOf(*last);
    // The outer ends of the outermost logs are carried over to the joined log; they are cloned
    // because the copies are const and keep their own.
    std::unique_ptr<BeamEnd> startEnd = first->getStartEnd() ? first->getStartEnd()->clone() : nullptr;
    std::unique_ptr<BeamEnd> finishEnd = last->getFinishEnd() ? last->getFinishEnd()->clone() : nullptr;

    for (auto it = logs.begin(); it != logs.end();) {
        const double s = startOf(*it);
        const double e = endOf(*it);
        // A log that merely touches the span stays: joining 0 to 5000 keeps a log from 5000 to
        // 6000 but removes one from 4000 to 6000, whose start lies within.
        const bool startWithin = start <= s && s < end && !near(s, end);
        const bool endWithin = start < e && e <= end && !near(e, start);
        if (startWithin || endWithin)
            it = logs.erase(it);
        else
            ++it;
    }
    Beam& joined = addBeam(start, end - start);
    joined.setStartEnd(std::move(startEnd));
    joined.setFinishEnd(std::move(finishEnd));
}
void BeamsRow::closeGapAfter(std::size_t index)
{
    UpdateGuard guard(this);
    const std::size_t n = logs.size();
    if (n == 0) {
        addBeam(getOrigin().z(), getWallLength());
        return;
    }
    if (index == n - 1) {
        Beam& last = logs.back();
        last.shiftFinish((getWallLength() - startOf(last)) - last.getLength());
        return;
    }
    if (index < n - 1) {
        Beam& log = *getBeam(index);
        Beam& next = *getBeam(index + 1);
        const double s = startOf(log);
        const double nextStart = startOf(next);
        // All that is needed from the next log is read before it is removed. A log from 0 to 2000
        // and a next one from 2500 to 4000 give a reach of 2000, and a flat cut at 100 on the next
        // log moves to 2600.
        const double reach = (nextStart + next.getLength()) - (s + log.getLength());
        log.setFinishEnd(next.getFinishEnd() ? next.getFinishEnd()->clone() : nullptr);
        for (FlatCut cut : next.getFlatCuts()) {
            cut.setOffset(cut.getOffset() + (nextStart - s));
            log.addFlatCut(cut);
        }
        removeBeamAt(index + 1);
        log.shiftFinish(reach);
        return;
    }
    // An index of n or more ends up here, including -1 converted to size_t: the gap before the
    // first log is closed by moving its start to the course's origin.
    Beam& first = logs.front();
    first.shiftStart(getOrigin().z() - startOf(first));
}
void BeamsRow::coverSpan(double from, double to)
{
    if (lessOrNear(to - from, 0.0))
        return;
    UpdateGuard guard(this);
    if (logs.empty()) {
        addBeam(from, to - from);
        return;
    }
    const double first = startOf(logs.front());
    const double last = endOf(logs.back());
    // A span clear of the outermost logs gets a log of its own; one that touches or overlaps them
    // stretches the end logs instead. With logs from 1000 to 4000, a span from 4000 to 5000
    // lengthens the last log, while 5000 to 6000 adds one.
    if ((to < first && !near(to, first)) || (from > last && !near(from, last))) {
        addBeam(from, to - from);
        return;
    }
    if (from < first && !near(from, first))
        logs.front().shiftStart(from - first);
    if (to > last && !near(to, last))
        logs.back().shiftFinish(to - last);
}
void BeamsRow::trimStart(double x)
{
    if (logs.empty())
        return;
    UpdateGuard guard(this);
    // A positive x shortens the course at its start: logs ending by x go, and one lying across x
    // is cut there. A cut of 300 takes a dowel from 500 to 200; an x of -300 lengthens the first
    // log and takes it to 800.
    if (x > 0.0) {
        while (!logs.empty() && endOf(logs.front()) <= x)
            logs.pop_front();
        if (!logs.empty() && x > startOf(logs.front())) {
            Beam& first = logs.front();
            const double cut = x - startOf(first);
            const std::vector<DowelHole> dowels = first.getDowels();
            moveLogEnd(first, false, cut);
            addDowels(first, dowels, cut);
        }
    } else {
        Beam& first = logs.front();
        const std::vector<DowelHole> dowels = first.getDowels();
        moveLogEnd(first, false, x);
        addDowels(first, dowels, x);
    }
    // Course positions count from the wall's start, so once the cutting is done in the old
    // positions everything moves back by x. This runs even when no log is left, since the notches
    // move too.
    shiftAlong(-x);
}
void BeamsRow::trimEnd(double x)
{
    if (logs.empty())
        return;
    UpdateGuard guard(this);
    if (x < 0.0) {
        // When shortening, x only picks the branch: the cut is made at the wall's length, which
        // must already be the new one when this is called.
        const double wallLength = getWallLength();
        while (!logs.empty() && (startOf(logs.back()) > wallLength || near(startOf(logs.back()), wallLength)))
            logs.pop_back();
        if (!logs.empty() && endOf(logs.back()) > wallLength) {
            Beam& last = logs.back();
            const std::vector<DowelHole> dowels = last.getDowels();
            moveLogEnd(last, true, wallLength - endOf(last));
            addDowels(last, dowels, 0.0);
        }
    } else {
        Beam& last = logs.back();
        const std::vector<DowelHole> dowels = last.getDowels();
        moveLogEnd(last, true, x);
        addDowels(last, dowels, 0.0);
    }
}
void BeamsRow::shiftAlong(double dz)
{
    const math::geometry3D::Affine shift = math::geometry3D::translation(0.0, 0.0, dz);
    // The shift stands on the left of the product, so it applies after the log's own transform,
    // along the z axis of the parent. Notches store plain positions on that axis and take the same
    // step.
    for (Beam& log : logs)
        log.setLocalTransform(shift * log.localTransform());
    for (const std::unique_ptr<Dish>& notch : notches)
        notch->setPosition(notch->getPosition() + dz);
}

}  // namespace logic_model
