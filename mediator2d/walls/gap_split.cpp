// After logs were cut, shortened or removed a wall can fall apart into runs
// of logs with a stretch between them that no course fills. Such a wall is
// split there: the old wall keeps what lies before the stretch, a new wall on
// the same line takes what lies after it, and the new wall is searched again.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "geometry/values/numeric.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/walls/beam.h"
#include "model/walls/beams_row.h"
#include "model/walls/embrasure.h"
#include "model/walls/wall.h"

namespace View2D {

namespace {

constexpr double kEps = 0.00001;

using LogIterator = std::list<logic_model::Beam>::const_iterator;

double startOf(const logic_model::Beam& log) { return log.getOrigin().z(); }
double endOf(const logic_model::Beam& log) { return log.getOrigin().z() + log.getLength(); }

bool isAbove(double a, double b) { return !math::isLessOrEqual(a, b, kEps); }
bool isBelow(double a, double b) { return !math::isGreaterOrEqual(a, b, kEps); }
bool isWithin(double v, double lo, double hi)
{
    return math::isGreaterOrEqual(v, lo, kEps) && math::isLessOrEqual(v, hi, kEps);
}
bool isStrictlyWithin(double v, double lo, double hi) { return isAbove(v, lo) && isBelow(v, hi); }

// A stretch along the wall, start K and end L, that every course may leave free.
struct Gap {
    double start = 0.0;
    double end = 0.0;
};

// Whether a course of two or more logs leaves the gap free, narrowing it to
// the free stretch met.
bool multiLogRowLeavesFree(const std::list<logic_model::Beam>& logs, Gap& gap)
{
    const logic_model::Beam& first = logs.front();
    const logic_model::Beam& last = logs.back();
    bool counts = false;
    for (LogIterator it = logs.begin(); it != logs.end(); ++it) {
        const logic_model::Beam& log = *it;
        const double s = startOf(log);
        const double e = endOf(log);
        const bool isFirst = it == logs.begin();
        const bool isLast = std::next(it) == logs.end();
        double d;
        double c;
        if (isFirst && isAbove(s, gap.start)) {
            d = gap.start;
            c = s;
        } else if (isLast) {
            if (isAbove(e, gap.end))
                break;
            d = e;
            c = gap.end;
        } else {
            d = e;
            c = startOf(*std::next(it));
        }
        if (math::isGreaterOrEqual(d, c, kEps))
            continue;
        const bool overlaps = isWithin(d, gap.start, gap.end) || isWithin(c, gap.start, gap.end) ||
                              (isBelow(d, gap.start) && isAbove(c, gap.end));
        const bool sameAsFirst = log.isSameShape(first);
        const bool sameAsLast = log.isSameShape(last);
        const bool bordersGap = (isAbove(s, gap.start) && sameAsFirst) || (isBelow(e, gap.end) && sameAsLast);
        if (!overlaps && !bordersGap)
            continue;
        counts = true;
        if (isStrictlyWithin(e, gap.start, gap.end) && sameAsLast)
            gap.start = e;
        else if (isWithin(d, gap.start, gap.end))
            gap.start = d;
        if (isStrictlyWithin(s, gap.start, gap.end) && sameAsFirst)
            gap.end = s;
        else if (isWithin(c, gap.start, gap.end))
            gap.end = c;
    }
    return counts;
}

// Whether every course leaves the candidate free; the candidate is narrowed
// on the way.
bool isCommonGap(const logic_model::Wall& wall, Gap& gap)
{
    int freeRows = 0;
    for (const logic_model::BeamsRow& row : wall.getRows()) {
        const std::list<logic_model::Beam>& logs = row.getBeamsConst();
        if (logs.empty()) {
            ++freeRows;
        } else if (logs.size() == 1) {
            const double d = startOf(logs.front());
            const double c = endOf(logs.front());
            if (math::isGreaterOrEqual(c, gap.end, kEps) && math::isLessOrEqual(d, gap.start, kEps))
                continue;
            ++freeRows;
            if (isStrictlyWithin(c, gap.start, gap.end))
                gap.start = c;
            if (isStrictlyWithin(d, gap.start, gap.end))
                gap.end = d;
        } else if (multiLogRowLeavesFree(logs, gap)) {
            ++freeRows;
        }
    }
    return gap.end > gap.start && freeRows == wall.getRowCount();
}

// Every course's free stretches in turn, bottom course first; the first that
// all courses leave free.
bool findCommonGap(const logic_model::Wall& wall, Gap& found)
{
    Gap gap{0.0, wall.getLength()};
    for (const logic_model::BeamsRow& row : wall.getRows()) {
        const std::list<logic_model::Beam>& logs = row.getBeamsConst();
        for (LogIterator it = logs.begin(); it != logs.end(); ++it) {
            const double s = startOf(*it);
            const double e = endOf(*it);
            if (isAbove(s, gap.start) && it == logs.begin())
                gap = Gap{gap.start, s};
            else if (std::next(it) == logs.end())
                gap = math::isLessOrEqual(s, gap.start, kEps) ? Gap{e, gap.end} : Gap{gap.start, s};
            else
                gap = Gap{e, startOf(*std::next(it))};
            if (isCommonGap(wall, gap)) {
                found = gap;
                return true;
            }
        }
    }
    return false;
}

// What an opening is re-added from.
struct OpeningRecord {
    logic_model::EmbrasurePlacement placement;
    logic_model::EmbrasureContour contour;
    int kind = 0;
    int orientation = 0;
};

std::vector<OpeningRecord> takeOpenings(logic_model::Wall& wall)
{
    std::vector<OpeningRecord> records;
    for (const logic_model::Embrasure& opening : wall.getEmbrasures())
        records.push_back(OpeningRecord{opening.getPlacement(), opening.getContour(), opening.getKind(),
                                        opening.getOrientation()});
    std::stable_sort(records.begin(), records.end(), [](const OpeningRecord& a, const OpeningRecord& b) {
        return a.placement.offset < b.placement.offset;
    });
    wall.clearEmbrasures();
    return records;
}

// A door keeps the way it swings: the orientation is no part of what the wall
// is given.
void addOpening(logic_model::Wall& wall, const OpeningRecord& record)
{
    if (wall.addEmbrasure(record.placement, record.contour, record.kind))
        wall.getEmbrasures().back().setOrientation(record.orientation);
}

// The logs from the first one starting beyond the gap's start to the course's end.
void dropLogsAfter(logic_model::BeamsRow& row, double gapStart)
{
    std::vector<const logic_model::Beam*> dropped;
    bool beyond = false;
    for (const logic_model::Beam& log : row.getBeamsConst()) {
        beyond = beyond || isAbove(startOf(log), gapStart);
        if (beyond)
            dropped.push_back(&log);
    }
    for (const logic_model::Beam* log : dropped)
        row.removeBeam(log);
}

void dropLogsUpTo(logic_model::BeamsRow& row, double gapStart)
{
    std::vector<const logic_model::Beam*> dropped;
    for (const logic_model::Beam& log : row.getBeamsConst()) {
        if (math::isLessOrEqual(startOf(log), gapStart, kEps))
            dropped.push_back(&log);
    }
    for (const logic_model::Beam* log : dropped)
        row.removeBeam(log);
}

// The new wall on the old one's line, from `from` to `to`, with the old
// wall's profile and type. The house's drawing of a wall would take the
// active profile (and build nothing without one) and pick the half course by
// the crossings; the piece of a wall must stay what the wall was.
logic_model::Wall* addWallPiece(logic_model::House& house, const logic_model::Wall& old,
                                const math::geometry3D::Point& from, const math::geometry3D::Point& to,
                                int firstFilledRow, int lastFilledRow)
{
    const math::geometry3D::Vector v = to - from;
    const math::geometry3D::Vector across(-v.z, -v.y, v.x);
    math::geometry3D::Point start = from + across * (old.getWidth() * 0.5 / across.length());
    start.setY(0.0);
    const double angle = math::radToDeg(std::atan2(v.x, v.z));
    const int type = old.getWallType();
    const bool halfStart = type == logic_model::Wall::kBottomHalf || type == logic_model::Wall::kBothHalves;
    if (!house.addWall(start, angle, v.length(), halfStart, firstFilledRow, lastFilledRow, old.getLinkedProfile()))
        return nullptr;
    logic_model::Wall* piece = house.getWall(house.getWallsCount() - 1);
    piece->setWallType(type);
    piece->setGuidePoints(from, to);
    return piece;
}

}  // namespace

bool WallsMediator::splitWallAtGap(logic_model::Wall* wall)
{
    logic_model::House* house = logic_model::currentHouse();
    bool split = false;
    while (wall && house) {
        if (!hasLogGap(wall) || !wall->getLinkedProfile())
            return split;
        Gap gap;
        if (!findCommonGap(*wall, gap))
            return split;
        logic_model::Wall* piece = nullptr;
        {
            logic_model::HouseUpdateGuard guard;
            std::list<logic_model::BeamsRow> rows = wall->getRows();
            const math::geometry3D::Point a = wall->getStartPoint();
            const math::geometry3D::Point b = wall->getEndPoint();
            const int firstFilled = wall->getFirstFilledRow();
            const int lastFilled = wall->getLastFilledRow();

            for (logic_model::BeamsRow& row : wall->getRows()) {
                dropLogsAfter(row, gap.start);
                row.relinkChildren();
                wall->refitRows(&row);
            }
            for (logic_model::BeamsRow& row : rows) {
                dropLogsUpTo(row, gap.start);
                row.shiftAlong(-gap.end);
            }
            const math::geometry3D::Point from = a + (b - a).getNormalized() * gap.end;
            piece = addWallPiece(*house, *wall, from, b, firstFilled, lastFilled);
            if (!piece)
                return split;
            piece->setRows(std::move(rows));

            for (const OpeningRecord& opening : takeOpenings(*wall)) {
                if (math::isLessOrEqual(opening.placement.offset, gap.start, kEps)) {
                    addOpening(*wall, opening);
                } else {
                    OpeningRecord moved = opening;
                    moved.placement.offset -= gap.end;
                    addOpening(*piece, moved);
                }
            }
        }
        split = true;
        editorManager().updateCurrentEditor();
        wall = piece;
    }
    return split;
}

}  // namespace View2D
