#include "model/walls/beams_row.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "geometry/numeric.h"
#include "geometry/tolerances.h"
#include "geometry/vector3d.h"
#include "model/core/profile.h"
#include "model/core/profile_position.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beam_profile.h"
#include "model/walls/dish_dovetail.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

constexpr double kEps = math::kPointTolerance;

bool near(double a, double b) { return math::isEqual(a, b, kEps); }
bool lessOrNear(double a, double b) { return a < b || near(a, b); }

double startOf(const CommonBeam& log) { return log.getOrigin().z(); }
double endOf(const CommonBeam& log) { return startOf(log) + log.getLength(); }

// Height of the slanted face of a log end: the row height plus the overlap
// (half of it for a round log, whose overlap is a curved seam).
double slantHeight(const CommonBeam& log)
{
    const BeamProfile* section = log.getBeamProfile();
    if (!section)
        return 0.0;
    return section->getRowHeight() + (section->round ? section->overlap / 2.0 : section->overlap);
}

double rowHeightOf(const CommonBeam& log)
{
    const BeamProfile* section = log.getBeamProfile();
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
        if (!endAt(log, atFinish))
            setEndKind(log, atFinish, BeamEnd::kDefault);
        endAt(log, atFinish)->getFlatCut().setType(edge.flatCutType);
    }
}

void giveSlantEnd(Beam& log, bool atFinish, double height, double width, int cutType)
{
    setEndKind(log, atFinish, BeamEnd::kSlant);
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
    target.setOffset(0.0);
}

// Moves the log's start (atFinish false) or finish along the log by d.
void moveLogEnd(Beam& log, bool atFinish, double d)
{
    const math::geometry3D::Vector along = log.globalTransform().applyToVector(math::geometry3D::Vector(0.0, 0.0, d));
    if (atFinish)
        log.setEndPoint(log.getEndPoint() + along);
    else
        log.setStartPoint(log.getStartPoint() + along);
}

void addDowels(Beam& log, const std::vector<DowelHole>& dowels, double shift)
{
    for (const DowelHole& dowel : dowels)
        log.addDowel(dowel.position - shift, dowel.kind);
}

NotchRequest requestFrom(const Dish& notch, double position)
{
    NotchRequest r;
    r.position = position;
    r.width = notch.getWidth();
    r.depth = notch.getDepth();
    r.profile = notch.getProfile();
    r.angle = notch.getAngle();
    r.kind = notch.getKind();
    r.size1 = notch.getSize1();
    r.size2 = notch.getSize2();
    r.flag = notch.getFlag() ? 1 : 0;
    if (const auto* dovetail = dynamic_cast<const DishDovetail*>(&notch)) {
        r.size3 = dovetail->getSize3();
        r.size4 = dovetail->getSize4();
        r.code = dovetail->getCode();
    } else {
        r.size3 = 0.0;
        r.size4 = 0.0;
        r.code = 4;
    }
    return r;
}

}  // namespace

BeamsRow::BeamsRow() { resetUpdateState(); }

BeamsRow::BeamsRow(ModelElement* parent) : ModelElement(nullptr)
{
    resetUpdateState();
    setParent(parent);
}

BeamsRow::BeamsRow(const BeamsRow& other) : ModelElement(other), LogCourse(other)
{
    resetUpdateState();
    assign(other);
}

BeamsRow& BeamsRow::operator=(const BeamsRow& other)
{
    assign(other);
    return *this;
}

BeamsRow::~BeamsRow() { clearDishes(); }

void BeamsRow::assign(const BeamsRow& other)
{
    if (&other != this)
        ModelElement::operator=(other);
    mode = other.mode;
    frame = other.localTransform();
    if (&other != this)
        logs = other.logs;
    relinkChildren();
}

math::geometry3D::Affine BeamsRow::localTransform() const { return frame; }

void BeamsRow::onChildChanged(ModelElement* source)
{
    const auto found = std::find_if(logs.begin(), logs.end(), [source](const Beam& log) { return &log == source; });
    if (found == logs.end())
        return;
    sortLogs();
    fitNotches(*found);
    notifyParent();
}

void BeamsRow::relinkChildren()
{
    for (Beam& log : logs)
        log.setParent(this);
}

const BeamProfile* BeamsRow::getLogSection() const
{
    const Wall* wall = getWall();
    return wall ? wall->getCourseSection(mode) : nullptr;
}

Profile* BeamsRow::getLogLibraryProfile() const
{
    const Wall* wall = getWall();
    return wall ? wall->getLinkedProfile() : nullptr;
}

void BeamsRow::cutGap(CommonBeam* log, double offset, double width)
{
    const auto found = findLog(log);
    if (found == logs.end())
        return;
    CutEdge a;
    CutEdge b;
    a.position = startOf(*found) + offset;
    b.position = a.position + width;
    splitBeam(*found, a, b, false);
}

Wall* BeamsRow::getWall() const { return dynamic_cast<Wall*>(getParent()); }

double BeamsRow::getWallLength() const
{
    const Wall* wall = getWall();
    return wall ? wall->getLength() : 0.0;
}

void BeamsRow::setMode(int m)
{
    if (m != mode)
        mode = m;
}

math::geometry3D::Point BeamsRow::getOrigin() const { return frame.apply(math::geometry3D::Point()); }

double BeamsRow::getHeight() const
{
    const BeamProfile* section = getLogSection();
    return section ? section->getRowHeight() : 0.0;
}

double BeamsRow::getWidth() const
{
    const BeamProfile* section = getLogSection();
    return section ? section->getWidth() : 0.0;
}

Beam* BeamsRow::getBeam(std::size_t index)
{
    if (index >= logs.size())
        return nullptr;
    return &*std::next(logs.begin(), static_cast<std::ptrdiff_t>(index));
}

const Beam* BeamsRow::getBeam(std::size_t index) const
{
    if (index >= logs.size())
        return nullptr;
    return &*std::next(logs.begin(), static_cast<std::ptrdiff_t>(index));
}

std::size_t BeamsRow::indexOf(const CommonBeam* log) const
{
    std::size_t index = 0;
    for (const Beam& entry : logs) {
        if (&entry == log)
            return index;
        ++index;
    }
    return index;
}

double BeamsRow::getTotalLength() const
{
    double total = 0.0;
    for (const Beam& log : logs)
        total += log.getLength();
    return total;
}

bool BeamsRow::getFirstAndLast(Beam*& first, Beam*& last)
{
    if (logs.empty()) {
        first = nullptr;
        last = nullptr;
        return false;
    }
    first = &logs.front();
    last = &logs.back();
    return true;
}

int BeamsRow::getIndexInWall() const
{
    const Wall* wall = getWall();
    if (!wall)
        return 0;
    int index = 0;
    for (const BeamsRow& course : wall->getRows()) {
        if (&course == this)
            return index;
        ++index;
    }
    return index;
}

std::string BeamsRow::getNumberText() const { return std::to_string(getIndexInWall() + 1); }

Beam& BeamsRow::addBeam(double start, double length)
{
    // The new log's first report waits until it is in the list.
    UpdateGuard guard(this);
    logs.emplace_back(this, length, math::geometry3D::Point(0.0, 0.0, start));
    return logs.back();
}

Beam& BeamsRow::appendBeam(const Beam& log)
{
    UpdateGuard guard(this);
    logs.push_back(log);
    Beam& copy = logs.back();
    copy.setParent(this);
    copy.notifyParent();
    return copy;
}

void BeamsRow::removeBeam(const CommonBeam* log)
{
    const auto found = findLog(log);
    if (found == logs.end())
        return;
    UpdateGuard guard(this);
    logs.erase(found);
}

void BeamsRow::removeBeamAt(std::size_t index)
{
    if (index >= logs.size())
        return;
    UpdateGuard guard(this);
    logs.erase(std::next(logs.begin(), static_cast<std::ptrdiff_t>(index)));
}

void BeamsRow::clear()
{
    UpdateGuard guard(this);
    logs.clear();
}

void BeamsRow::clearDishes()
{
    for (Beam& log : logs)
        log.clearDishes();
    notches.clear();
}

void BeamsRow::relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    for (const std::unique_ptr<Dish>& notch : notches)
        notch->setProfile(relinkedProfile(notch->getProfile(), oldLibrary, newLibrary));
    for (Beam& log : logs)
        log.relinkDishProfiles(newLibrary, oldLibrary);
}

void BeamsRow::resolveProfileLinks(const ProfileLibrary& library)
{
    for (const std::unique_ptr<Dish>& notch : notches)
        notch->resolveProfileLink(library);
    for (Beam& log : logs)
        log.resolveDishProfiles(library);
}

int BeamsRow::classifyPosition(double x) const
{
    int result = kOnNoLog;
    for (const Beam& log : logs) {
        const double s = startOf(log);
        const double e = endOf(log);
        if (near(s, x)) {
            if (result == kAtLogEnd)
                return kInsideLog;
            result = kAtLogStart;
        } else if (near(x, e)) {
            result = kAtLogEnd;
        } else if (s < x && x < e) {
            return kInsideLog;
        }
    }
    return result;
}

void BeamsRow::addNotch(const NotchRequest& request)
{
    UpdateGuard guard(this);
    const double p0 = request.position;
    const double w = request.width;
    const double d = request.depth;
    const double hw = w / 2.0;
    int kind = request.kind;
    bool keep = true;
    bool scan = true;
    if (mode == kUpperHalfCourse && !logs.empty()) {
        // No log of a top half course takes an upper half-bowl; a bowl there is
        // only its lower half.
        if (kind == Dish::kUpperHalfBowl)
            scan = false;
        else if (kind == Dish::kBowl)
            kind = Dish::kLowerHalfBowl;
    }
    const double theta = math::degToRad(request.angle);
    const double sectionWidth = getWidth();
    const double rowHeight = getHeight();
    for (auto it = logs.begin(); scan && it != logs.end(); ++it) {
        Beam& log = *it;
        const double s = startOf(log);
        const double e = endOf(log);
        if (s > p0 + hw && !near(s, p0 + hw))
            break;
        if (e < p0 - hw && !near(e, p0 - hw))
            continue;
        const bool through = lessOrNear(sectionWidth, std::fabs(std::sin(theta)) * request.size2) &&
                             lessOrNear(request.size1, 0.0) && lessOrNear(rowHeight, d + request.size1);
        if (through) {
            keep = false;
            const double g = w / std::fabs(std::sin(theta)) - sectionWidth / std::fabs(std::tan(theta));
            const double p = p0 - g / 2.0;
            if (e > p && p > s && !near(s, p + g))
                cutGap(&log, p - s, g);
            continue;
        }
        NotchRequest local = request;
        local.position = p0 - s;
        local.kind = kind;
        log.addDish(local);
    }
    if (!keep)
        return;
    NotchRequest recorded = request;
    recorded.kind = kind;
    notches.push_back(makeDish(recorded));
    std::stable_sort(notches.begin(), notches.end(), [](const std::unique_ptr<Dish>& x, const std::unique_ptr<Dish>& y) {
        return x->getPosition() < y->getPosition();
    });
}

void BeamsRow::fitNotches(Beam& log)
{
    const double s = startOf(log);
    const double e = endOf(log);
    log.clearDishes();
    for (const std::unique_ptr<Dish>& notch : notches) {
        const double p = notch->getPosition();
        const double hw = notch->getWidth() / 2.0;
        if (p - hw > e && !near(p - hw, e))
            break;
        if (p + hw < s && !near(p + hw, s))
            continue;
        log.addDish(requestFrom(*notch, p - s));
    }
}

void BeamsRow::splitBeam(Beam& log, const CutEdge& a, const CutEdge& b, bool slant)
{
    splitOff(log, a, b, slant);
}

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
    const std::vector<DowelHole> dowels = log.getDowels();
    moveLogEnd(log, false, gapEnd);

    giveEdgeEnd(left, a, true);
    if (slant && r > 0.0)
        giveSlantEnd(left, true, h, h / r * a.slantRun, a.slantSide ? 1 : 0);
    if (log.getStartEnd())
        left.setStartEnd(log.getStartEnd()->clone());

    giveEdgeEnd(log, b, false);
    if (slant && r > 0.0) {
        const bool cutType = b.slantSide ? b.slantRun < 0.0 : b.slantRun > 0.0;
        giveSlantEnd(log, false, h, std::fabs(h / r * b.slantRun), cutType ? 1 : 0);
    }

    // Each inner flat cut goes to the piece it lies on; one that runs into the
    // second piece from before the gap's far edge becomes two end flat cuts.
    const std::vector<FlatCut> cuts = log.getFlatCuts();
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
    for (std::size_t v = 0; v < visit.size(); ++v) {
        Beam& log = *visit[v];
        const double s = startOf(log);
        const double e = endOf(log);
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
    std::unique_ptr<BeamEnd> startEnd = first->getStartEnd() ? first->getStartEnd()->clone() : nullptr;
    std::unique_ptr<BeamEnd> finishEnd = last->getFinishEnd() ? last->getFinishEnd()->clone() : nullptr;

    for (auto it = logs.begin(); it != logs.end();) {
        const double s = startOf(*it);
        const double e = endOf(*it);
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
    Beam& first = logs.front();
    first.shiftStart(getOrigin().z() - startOf(first));
}

void BeamsRow::trimStart(double x)
{
    if (logs.empty())
        return;
    UpdateGuard guard(this);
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
    shiftAlong(-x);
}

void BeamsRow::trimEnd(double x)
{
    if (logs.empty())
        return;
    UpdateGuard guard(this);
    if (x < 0.0) {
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
    for (Beam& log : logs)
        log.setLocalTransform(shift * log.localTransform());
    for (const std::unique_ptr<Dish>& notch : notches)
        notch->setPosition(notch->getPosition() + dz);
}

void BeamsRow::onAfterLoad(unsigned)
{
    // Re-linking a loaded log is no change of the course.
    SerializingScope scope;
    relinkChildren();
}

void BeamsRow::sortLogs()
{
    logs.sort([](const Beam& x, const Beam& y) { return startOf(x) < startOf(y); });
}

std::list<Beam>::iterator BeamsRow::findLog(const CommonBeam* log)
{
    return std::find_if(logs.begin(), logs.end(), [log](const Beam& entry) { return &entry == log; });
}

}  // namespace logic_model
